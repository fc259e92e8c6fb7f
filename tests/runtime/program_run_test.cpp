// platform::ProgramRun: every ending of a program (a return, a chain, an End, an error, an
// exception) ends the run alike: files closed and the print job delivered; a delivery that
// fails is the run's error when the program finished, and is lost when it chained or failed.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"
#include "platform/printer/printer.h"
#include "platform/runtime/program_run.h"
#include "platform/term/headless.h"
#include "tests/kit/faulty_host.h"

namespace {

namespace fs = std::filesystem;
using Kind = platform::Ending::Kind;

class ProgramRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "dorvi-run-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::create_directories(dir_ / "drives" / "c");
    fs::create_directories(dir_ / "ports");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // LPT1 as a file that receives jobs, or as a program that rejects every job.
  void PortReceives() { std::ofstream(dir_ / "ports" / "lpt1"); }
  void PortRejects() {
    std::ofstream(dir_ / "ports" / "lpt1") << "#!/bin/sh\ncat >/dev/null\nexit 1\n";
    ::chmod((dir_ / "ports" / "lpt1").c_str(), 0755);
  }
  std::string Printed() const {
    std::ifstream in(dir_ / "ports" / "lpt1", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Runs the entry after it opened a file and started a print job; `filesClosed` tells
  // whether the run closed the file.
  platform::Ending Run(const std::function<void(platform::System&)>& then) {
    term::HeadlessBackend backend;
    dos::Dos::Options options;
    options.programDir = dir_;
    platform::ProgramRun run(backend, options);
    const platform::Ending ending = run.Run([&](platform::System& sys) {
      sys.dos.Open("C:\\DATA", 8);
      sys.printer.PrintLine("a line");
      then(sys);
    });
    filesClosed = run.system().dos.FreeFile() == 1;
    return ending;
  }

  fs::path dir_;
  bool filesClosed = false;
};

TEST_F(ProgramRunTest, EachEndingEndsTheRunWithItsFilesClosedAndTheJobDelivered) {
  struct Case {
    const char* what;
    std::function<void(platform::System&)> then;
    Kind kind;
    const char* program;
    int errorNumber;
  };
  const Case cases[] = {
      {"returns", [](platform::System&) {}, Kind::Returned, "", 0},
      {"ends", [](platform::System& sys) { sys.dos.End(); }, Kind::Ended, "", 0},
      {"chains", [](platform::System& sys) { sys.dos.Chain("dv32_CAL.exe"); }, Kind::Chained, "dv32_CAL.exe", 0},
      {"fails", [](platform::System&) { dos::Raise(dos::kFileNotFound); }, Kind::Error, "", 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PortReceives();
    const platform::Ending ending = Run(c.then);
    EXPECT_EQ(ending.kind, c.kind);
    EXPECT_EQ(ending.program, c.program);
    EXPECT_EQ(ending.errorNumber, c.errorNumber);
    EXPECT_FALSE(ending.exception);
    EXPECT_TRUE(filesClosed);
    EXPECT_NE(Printed().find("a line"), std::string::npos) << "the job delivered";
  }
}

TEST_F(ProgramRunTest, AJobThatCannotBeDeliveredAtTheFinishIsTheRunsErrorButIsLostQuietlyWithAChain) {
  PortRejects();
  platform::Ending ending = Run([](platform::System&) {});
  EXPECT_EQ(ending.kind, Kind::Error);
  EXPECT_EQ(ending.errorNumber, 25);  // Device fault
  EXPECT_EQ(ending.errorText, dos::ErrorText(25));
  EXPECT_TRUE(filesClosed);

  ending = Run([](platform::System& sys) { sys.dos.Chain("dv32_PRN.exe"); });
  EXPECT_EQ(ending.kind, Kind::Chained);
  EXPECT_EQ(ending.program, "dv32_PRN.exe");
  EXPECT_TRUE(filesClosed);
}

// A real run starts the next program right where the chain is asked for: nothing of the
// program is unwound first, but its job is delivered and its files are closed. Should the
// start fail (the call returns), the run ends as a chain all the same.
TEST_F(ProgramRunTest, AChainInPlaceComesAfterTheJobAndTheFilesWithoutUnwinding) {
  PortReceives();
  term::HeadlessBackend backend;
  dos::Dos::Options options;
  options.programDir = dir_;
  platform::ProgramRun* running = nullptr;
  bool unwound = false;
  std::string started, printedThen;
  bool closedThen = false;
  options.chainInPlace = [&](std::string_view program) {
    started = std::string(program);
    printedThen = Printed();
    closedThen = running->system().dos.FreeFile() == 1;
    EXPECT_FALSE(unwound) << "the program was unwound before the next one started";
  };
  platform::ProgramRun run(backend, options);
  running = &run;
  const platform::Ending ending = run.Run([&](platform::System& sys) {
    struct Scope {
      bool& left;
      ~Scope() { left = true; }
    } scope{unwound};
    sys.dos.Open("C:\\DATA", 8);
    sys.printer.PrintLine("a line");
    sys.dos.Chain("dv32_CAL.exe");
  });
  EXPECT_EQ(started, "dv32_CAL.exe");
  EXPECT_NE(printedThen.find("a line"), std::string::npos) << "the job delivered before the start";
  EXPECT_TRUE(closedThen);
  EXPECT_EQ(ending.kind, Kind::Chained);
  EXPECT_EQ(ending.program, "dv32_CAL.exe");
}

TEST_F(ProgramRunTest, AnExceptionIsAnErrorThatKeepsTheExceptionForTheCaller) {
  PortReceives();
  const platform::Ending ending = Run([](platform::System&) { throw std::runtime_error("out of script"); });
  EXPECT_EQ(ending.kind, Kind::Error);
  EXPECT_EQ(ending.errorNumber, 0);
  EXPECT_EQ(ending.errorText, "out of script");
  ASSERT_TRUE(ending.exception);
  EXPECT_THROW(std::rethrow_exception(ending.exception), std::runtime_error);
  EXPECT_TRUE(filesClosed);
  EXPECT_NE(Printed().find("a line"), std::string::npos) << "the job delivered";
}

TEST_F(ProgramRunTest, TheEventLoopRunsUntilNoFormIsLoaded) {
  PortReceives();
  term::HeadlessBackend backend("{ENTER}");
  dos::Dos::Options options;
  options.programDir = dir_;
  platform::ProgramRun run(backend, options);
  bool clicked = false;
  struct Box : forms::Form {
    explicit Box(forms::Engine& e) : Form(e, "Box") {}
    forms::CommandButton ok{*this, "ok"};
  };
  std::unique_ptr<Box> box;
  const platform::Ending ending = run.Run([&](platform::System& sys) {
    box = std::make_unique<Box>(sys.forms);
    box->ok.Default = true;
    box->ok.onClick = [&] {
      clicked = true;
      box->Unload();
    };
    box->Show();  // modeless: the entry returns, the loop goes on
  });
  EXPECT_EQ(ending.kind, Kind::Returned);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(backend.Remaining(), 0u);
}

// A change of several files that a crash stopped after its commit point is finished before
// the program's entry runs, and the user told once; one that cannot be finished is said too,
// and the program still runs.
TEST_F(ProgramRunTest, TheRecoveryRunsBeforeTheEntryAndSaysWhatItDid) {
  PortReceives();
  std::ofstream(dir_ / "drives" / "c" / "eefile") << "old";
  kit::FaultyHost host;
  {
    dos::Dos::Options options;
    options.programDir = dir_;
    options.host = &host;
    dos::Dos dos(options);
    dos::FileSet set(dos, "C:\\", "Age End of Month");
    set.Write("eefile", "new");
    host.CrashAt(5);  // the rename, after the journal's sync
    EXPECT_THROW(set.Commit(), kit::HostCrash);
  }
  host.Reboot();
  for (const char* expected : {"Age End of Month was interrupted. It has now been completed.", ""}) {
    term::HeadlessBackend backend(*expected ? "{SNAP}{ENTER}" : "");
    dos::Dos::Options options;
    options.programDir = dir_;
    platform::ProgramRun run(backend, options);
    std::string seen;
    const platform::Ending ending = run.Run([&](platform::System&) {
      std::ifstream in(dir_ / "drives" / "c" / "eefile");
      std::getline(in, seen);
    });
    EXPECT_EQ(ending.kind, Kind::Returned);
    EXPECT_EQ(seen, "new");
    if (*expected) {
      ASSERT_EQ(backend.Snapshots().size(), 1u);
      EXPECT_NE(backend.Snapshots()[0].find(expected), std::string::npos) << backend.Snapshots()[0];
      EXPECT_NE(backend.Snapshots()[0].find("Age End of Month"), std::string::npos);
    }
    EXPECT_EQ(backend.Remaining(), 0u);
  }
}

}  // namespace
