#pragma once
// A test of the installed system in a real terminal (tmux, 80 x 25): the checks that what the
// run needs is there, a directory of the test's own, and the README's run command taken to the
// main window over initialised files. Only for test executables: the build's folders come from
// the test target's definitions.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/kit/tmux.h"

#if !defined(DORVI_PROGRAM_DIR) || !defined(DORVI_SOURCE_DIR)
#error "terminal_fixture.h is for a dorvi_test executable"
#endif

namespace harness {

class TerminalTest : public testing::Test {
 protected:
  static std::filesystem::path ProgramsDir() { return DORVI_PROGRAM_DIR; }
  static std::filesystem::path BuildDir() { return std::filesystem::path(DORVI_PROGRAM_DIR).parent_path(); }
  static std::filesystem::path SourceDir() { return DORVI_SOURCE_DIR; }

  // Fails when tmux, one of the programs or the installation step is missing; otherwise starts
  // the run command in a new directory named after the tag, enters the date ("" keeps the one
  // offered) and initialises the files, failing with the screen when a step does not come.
  testing::AssertionResult StartInitialised(std::string_view tag, const std::vector<std::string>& programs,
                                            std::string_view date = "15031996") {
    if (!HaveTmux()) return testing::AssertionFailure() << "tmux is needed: the README's commands install it";
    for (const std::string& program : programs) {
      if (!std::filesystem::exists(ProgramsDir() / program)) {
        return testing::AssertionFailure() << program << " is not built";
      }
    }
    if (!std::filesystem::exists(BuildDir() / "tools" / "dorvi_setup")) {
      return testing::AssertionFailure() << "the installation step is not built";
    }
    root_ = std::make_unique<TerminalDir>(tag);
    tmux_ = std::make_unique<harness::Tmux>(root_->Path() / "tmux.sock");
    return tmux_->StartInitialised(SourceDir(), BuildDir(), RunDir(), date);
  }

  // The terminal of the run (only after StartInitialised).
  harness::Tmux& Terminal() { return *tmux_; }
  // Kills the tmux server, as when a test reads the files only after the run has gone.
  void EndTerminal() { tmux_.reset(); }

  std::filesystem::path RunDir() const { return root_->Path() / "run"; }
  std::filesystem::path DataDir() const { return RunDir() / "drives" / "c" / "PAY"; }
  std::filesystem::path PrinterPort() const { return RunDir() / "ports" / "lpt1"; }

 private:
  // The server goes before its directory.
  std::unique_ptr<TerminalDir> root_;
  std::unique_ptr<harness::Tmux> tmux_;
};

}  // namespace harness
