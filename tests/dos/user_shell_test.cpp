// The DOS window's shell: the user's own, /bin/sh when that one cannot be started, an error
// only when neither starts, and no exit status made up when it cannot be learnt.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"

namespace {

namespace fs = std::filesystem;

class UserShell : public testing::Test {
 protected:
  UserShell() {
    std::string templ = (fs::temp_directory_path() / "dorvi-shell-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp");
    dir_ = templ;
    const char* shell = std::getenv("SHELL");
    if (shell != nullptr) savedShell_ = shell;
  }
  ~UserShell() override {
    if (savedShell_) ::setenv("SHELL", savedShell_->c_str(), 1);
    else ::unsetenv("SHELL");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // SHELL as given (unset for nullptr).
  static void SetShell(const char* shell) {
    if (shell == nullptr) ::unsetenv("SHELL");
    else ::setenv("SHELL", shell, 1);
  }

  // Runs the shell in `where` with the commands as its standard input.
  int Run(const fs::path& where, const std::string& commands) {
    const fs::path input = dir_ / "input";
    std::ofstream(input) << commands << "\n";
    const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int saved = ::dup(0);
    ::dup2(in, 0);
    ::close(in);
    struct Restore {
      int saved;
      ~Restore() {
        ::dup2(saved, 0);
        ::close(saved);
      }
    } restore{saved};
    return dos::RunUserShell(where);
  }

  std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  std::optional<std::string> savedShell_;
};

TEST_F(UserShell, AShellThatCannotBeStartedGivesWayToBinSh) {
  const fs::path notExecutable = dir_ / "plain.txt";
  std::ofstream(notExecutable) << "echo never\n";
  const fs::path notAProgram = dir_ / "garbage";
  std::ofstream(notAProgram) << "\x7f" "ELF no program at all";
  fs::permissions(notAProgram, fs::perms::owner_all);
  struct Case {
    const char* what;
    std::optional<std::string> shell;
  };
  const Case cases[] = {{"unset", std::nullopt},
                        {"empty", std::string()},
                        {"missing", std::string("/nonexistent")},
                        {"not executable", notExecutable.string()},
                        {"a directory", dir_.string()},
                        {"no program", notAProgram.string()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetShell(c.shell ? c.shell->c_str() : nullptr);
    const fs::path out = dir_ / "where";
    fs::remove(out);
    EXPECT_EQ(Run(dir_, "pwd > '" + out.string() + "'; exit 7"), 7);
    EXPECT_EQ(fs::path(Read(out).substr(0, Read(out).find('\n'))), fs::canonical(dir_));
  }
}

TEST_F(UserShell, TheUsersOwnShellRunsWhenItCan) {
  const fs::path mine = dir_ / "mine.sh";
  const fs::path out = dir_ / "mine.out";
  std::ofstream(mine) << "#!/bin/sh\necho mine > '" << out.string() << "'\nexit 3\n";
  fs::permissions(mine, fs::perms::owner_all);
  SetShell(mine.c_str());
  EXPECT_EQ(Run(dir_, "exit 0"), 3);
  EXPECT_EQ(Read(out), "mine\n");
}

// Neither shell can start in a directory that is gone: the error, for the caller to say so.
TEST_F(UserShell, NoShellThatCanStartIsAnError) {
  for (const char* shell : {"/nonexistent", "/bin/sh"}) {
    SCOPED_TRACE(shell);
    SetShell(shell);
    EXPECT_THROW(Run(dir_ / "gone", "exit 0"), dos::DosError);
  }
}

// SIGCHLD ignored: the shell's end is reaped by the system, its status is unknown, not 0.
TEST_F(UserShell, AnExitStatusThatCannotBeLearntIsNoSuccess) {
  SetShell("/bin/sh");
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGCHLD, &ignore, &old);
  const int status = Run(dir_, "exit 0");
  ::sigaction(SIGCHLD, &old, nullptr);
  EXPECT_EQ(status, -1);
}

}  // namespace
