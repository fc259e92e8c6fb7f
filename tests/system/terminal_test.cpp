// Runs of the installed executables in a real terminal (tmux, 80 x 25): the run command, the
// ncursesw screen, the exec chain between programs and the one-run-at-a-time lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/records.h"
#include "tests/kit/harness.h"
#include "tests/kit/tmux.h"

namespace {

namespace fs = std::filesystem;
using harness::FileBytes;
using harness::Ran;
using harness::RunToEnd;
using harness::Tmux;

const fs::path kProgramsDir = DORVI_PROGRAM_DIR;
const fs::path kBuildDir = fs::path(DORVI_PROGRAM_DIR).parent_path();
const fs::path kSourceDir = DORVI_SOURCE_DIR;

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::HaveTmux()) << "tmux is needed: the README's commands install it";
    if (!fs::exists(kProgramsDir / "dorvi32") || !fs::exists(kBuildDir / "tools" / "dorvi_setup")) {
      FAIL() << "the executables are not built";
    }
    root_ = std::make_unique<harness::TerminalDir>("terminal");
    tmux_ = std::make_unique<Tmux>(Root() / "tmux.sock");
  }
  void TearDown() override {
    tmux_.reset();
    root_.reset();
  }
  // The README's run command, over this build, making its program directory in the test's folder.
  bool StartRunCommand() { return tmux_->StartRunCommand(kSourceDir, kBuildDir, RunDir()); }
  const fs::path& Root() const { return root_->Path(); }
  fs::path RunDir() const { return Root() / "run"; }

  std::unique_ptr<harness::TerminalDir> root_;
  std::unique_ptr<Tmux> tmux_;
};

TEST_F(TerminalTest, RunCommandShowsTheDateQuestionThenTheMainWindowAndAltUOpensUtilities) {
  ASSERT_TRUE(StartRunCommand());
  ASSERT_TRUE(tmux_->WaitFor("Set Dorvi System Date")) << tmux_->Screen();
  EXPECT_TRUE(tmux_->WaitFor("Enter New System Date as dd/mm/yyyy")) << tmux_->Screen();
  tmux_->Text("01031995");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Date = 01/03/1995")) << tmux_->Screen();
  const std::string window = tmux_->Screen();
  EXPECT_NE(window.find("Dorvi Payroll System V 3.2"), std::string::npos) << window;
  EXPECT_NE(window.find("Data = C:\\PAY"), std::string::npos) << window;
  EXPECT_EQ(FileBytes(RunDir() / "dosdate").substr(0, 10), "03-01-1995");

  tmux_->Keys({"M-u"});
  ASSERT_TRUE(tmux_->WaitFor("Initialize Files")) << tmux_->Screen();
  EXPECT_NE(tmux_->Screen().find("Window to DOS"), std::string::npos);

  // Esc closes the menu; Quit > Exit Dorvi ends the run and puts the true date back.
  tmux_->Keys({"Escape"});
  ASSERT_TRUE(tmux_->WaitGone("Window to DOS")) << tmux_->Screen();
  ASSERT_TRUE(tmux_->ExitDorvi());
  EXPECT_FALSE(fs::exists(RunDir() / "dosdate"));
  // The installation the run command made on first use.
  EXPECT_TRUE(fs::is_regular_file(RunDir() / "ports" / "lpt1"));
  EXPECT_TRUE(fs::is_regular_file(RunDir() / "drives" / "c" / "PAY" / "codata32"));
  EXPECT_TRUE(fs::is_regular_file(RunDir() / "dorvi32.HLP"));

  // Run again: the same program directory is used, its data kept; Esc at the date ends it.
  const std::string employer = FileBytes(RunDir() / "drives" / "c" / "PAY" / "codata32");
  tmux_ = std::make_unique<Tmux>(Root() / "tmux-again.sock");
  ASSERT_TRUE(StartRunCommand());
  ASSERT_TRUE(tmux_->WaitFor("Set Dorvi System Date")) << tmux_->Screen();
  tmux_->Keys({"Escape"});
  ASSERT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
  EXPECT_EQ(FileBytes(RunDir() / "drives" / "c" / "PAY" / "codata32"), employer);
  EXPECT_FALSE(fs::exists(RunDir() / "dosdate"));
}

// A click on the main window's control box (an X10 mouse report of button 1 pressed and
// released at column 10, row 3, as tmux's terminal sends it) ends the run as Exit Dorvi does.
TEST_F(TerminalTest, ClosingTheMainWindowByItsControlBoxPutsTheTrueDateBack) {
  ASSERT_TRUE(StartRunCommand());
  ASSERT_TRUE(tmux_->EnterPayrollDate("01031995"));
  ASSERT_TRUE(fs::exists(RunDir() / "dosdate"));
  // The box stands at columns 9 to 11 of row 3: "[", the square, "]".
  const std::string screen = tmux_->Screen();
  const std::size_t row3 = screen.find('\n', screen.find('\n') + 1) + 1;
  const std::string corner = "       \xE2\x94\x8C[\xE2\x96\xA0]";
  ASSERT_EQ(screen.compare(row3, corner.size(), corner), 0) << screen;
  tmux_->Keys({"-H", "1b", "5b", "4d", "20", "2a", "23"});
  tmux_->Keys({"-H", "1b", "5b", "4d", "23", "2a", "23"});
  ASSERT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
  EXPECT_FALSE(fs::exists(RunDir() / "dosdate"));
}

// On a terminal without colours (vt100) the menu bar's access letters are underlined, as the
// pane's contents with their attributes show, and the letters after them are not.
TEST_F(TerminalTest, AccessLettersAreUnderlinedOnAVt100) {
  const Ran setup = RunToEnd({(kBuildDir / "tools" / "dorvi_setup").string(), RunDir().string()});
  ASSERT_EQ(setup.status, 0) << setup.out;
  // tmux sets TERM in its pane: the program is given its own.
  ASSERT_TRUE(tmux_->Start(RunDir(), {"env", "TERM=vt100", "./dorvi32"}));
  ASSERT_TRUE(tmux_->EnterPayrollDate("01031995"));
  const Ran captured =
      RunToEnd({"tmux", "-S", (Root() / "tmux.sock").string(), "capture-pane", "-e", "-p", "-t", "dorvi"});
  ASSERT_EQ(captured.status, 0) << captured.out;
  const std::size_t bar = captured.out.find("ge  ");
  ASSERT_NE(bar, std::string::npos) << captured.out;
  const std::string row = captured.out.substr(captured.out.rfind('\n', bar) + 1,
                                              captured.out.find('\n', bar) - captured.out.rfind('\n', bar) - 1);
  for (const char* letter : {"A", "C", "E", "P", "Q", "U", "H"}) {
    const std::size_t at = row.find(std::string("\x1b[4m") + letter);
    EXPECT_NE(at, std::string::npos) << letter << " in " << row;
  }
  EXPECT_EQ(row.find("\x1b[4mg"), std::string::npos) << row;
  ASSERT_TRUE(tmux_->ExitDorvi());
}

TEST_F(TerminalTest, InitializeFilesChainsToDv32InAndBackAndASecondStartIsRefused) {
  if (!fs::exists(kProgramsDir / "dv32_IN")) FAIL() << "dv32_IN is not built";
  ASSERT_TRUE(StartRunCommand());
  ASSERT_TRUE(tmux_->WaitFor("Set Dorvi System Date")) << tmux_->Screen();
  const std::string control = FileBytes(RunDir() / "codata32.reg");

  // While this run holds the program directory, another start is refused and changes nothing.
  const Ran second = RunToEnd({(RunDir() / "dorvi32").string()}, RunDir());
  EXPECT_EQ(second.status, 1) << second.out;
  EXPECT_NE(second.out.find("Dorvi is already running in"), std::string::npos) << second.out;
  EXPECT_EQ(FileBytes(RunDir() / "codata32.reg"), control);
  EXPECT_TRUE(tmux_->WaitFor("Set Dorvi System Date"));

  ASSERT_TRUE(tmux_->EnterPayrollDate(""));  // today's date
  // dv32_IN hands back: dorvi32 again, straight to the menu (the lock went along the chain).
  ASSERT_TRUE(tmux_->InitializeFiles());
  EXPECT_EQ(fs::file_size(RunDir() / "drives" / "c" / "PAY" / "eefile"), 99u * 238u);
  EXPECT_EQ(fs::file_size(RunDir() / "drives" / "c" / "PAY" / "coytddat"), 246u);
  const Ran third = RunToEnd({(RunDir() / "dorvi32").string()}, RunDir());
  EXPECT_EQ(third.status, 1) << third.out;

  ASSERT_TRUE(tmux_->ExitDorvi());
  EXPECT_FALSE(fs::exists(RunDir() / "dosdate"));
}

TEST_F(TerminalTest, ASubProgramStartedFromTheCommandLinePrintsTheRefusal) {
  if (!fs::exists(kProgramsDir / "dv32_EEE")) FAIL() << "dv32_EEE is not built";
  const Ran setup = RunToEnd({(kBuildDir / "tools" / "dorvi_setup").string(), RunDir().string()});
  ASSERT_EQ(setup.status, 0) << setup.out;
  for (int start = 1; start <= 2; ++start) {
    tmux_ = std::make_unique<Tmux>(Root() / ("tmux" + std::to_string(start) + ".sock"));
    ASSERT_TRUE(tmux_->Start(RunDir(), {"./dv32_EEE"}));
    ASSERT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
    EXPECT_NE(tmux_->Screen().find("This is a sub-programme of dorvi32.exe"), std::string::npos) << tmux_->Screen();
    const common::ControlRecord record = common::ControlRecord::Decode(FileBytes(RunDir() / "codata32.reg"));
    EXPECT_EQ(record.startFlag, 0);
  }
}

// The curses library inside the programs reads the system's terminal descriptions: each of
// these terminal types draws the first screen and takes a key.
TEST_F(TerminalTest, TheProgramsFindTheSystemsTerminalDescriptions) {
  const Ran setup = RunToEnd({(kBuildDir / "tools" / "dorvi_setup").string(), RunDir().string()});
  ASSERT_EQ(setup.status, 0) << setup.out;
  for (const char* type : {"xterm-256color", "screen", "tmux-256color", "vt100"}) {
    SCOPED_TRACE(type);
    tmux_ = std::make_unique<Tmux>(Root() / (std::string("tmux-") + type + ".sock"));
    ASSERT_TRUE(tmux_->Start(RunDir(), {"/usr/bin/env", std::string("TERM=") + type, "./dorvi32"}));
    ASSERT_TRUE(tmux_->WaitFor("Enter New System Date as dd/mm/yyyy")) << tmux_->Screen();
    EXPECT_NE(tmux_->Screen().find("Set Dorvi System Date"), std::string::npos) << tmux_->Screen();
    tmux_->Keys({"Escape"});
    EXPECT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
  }
}

// dorvi32 started from a directory that was removed under it cannot take the program
// directory's lock; it says so, and does not claim that another run holds it.
TEST(Executables, DorviInADirectoryThatIsGoneSaysWhyItCannotStart) {
  if (!fs::exists(kProgramsDir / "dorvi32")) FAIL() << "dorvi32 is not built";
  const harness::TerminalDir root("gone");
  const fs::path gone = root.Path() / "gone";
  fs::create_directories(gone);
  const fs::path outPath = root.Path() / "out";
  const std::string program = (kProgramsDir / "dorvi32").string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(126);
    if (::chdir(gone.c_str()) != 0 || ::rmdir(gone.c_str()) != 0) ::_exit(125);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), argv);
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string out = FileBytes(outPath);
  EXPECT_EQ(out.find("already running"), std::string::npos) << out;
  EXPECT_NE(out.find("Dorvi cannot start"), std::string::npos) << out;
}

}  // namespace
