#pragma once
// A program's state over a headless system of its own, its form shown by the caller and held
// open between key scripts, so that a test can read the form, the state and the files between
// them.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/program.h"
#include "platform/term/headless.h"
#include "tests/kit/harness.h"
#include "tests/kit/headless_system.h"

namespace harness {

// The message boxes shown (input boxes left out), as "title|text".
inline std::vector<std::string> MessageBoxTexts(const term::HeadlessSystem& sys) {
  std::vector<std::string> boxes;
  for (const term::LogEntry& box : sys.MessageBoxes()) boxes.push_back(box.title + "|" + box.text);
  return boxes;
}

// The main program's hand-over of the code to a sub-program, and a fresh system over the
// installation for the sub-program's start-up, with no keys.
inline std::unique_ptr<term::HeadlessSystem> HandedOver(const Installation& inst, int code) {
  inst.SetHandOver(code);
  return std::make_unique<term::HeadlessSystem>(term::HeadlessSystem::Options{inst.Dir(), {1996, 3, 15}, ""});
}

// Run is the program's state, built over the system. The derived fixture shows the form.
template <class Run>
class HeldScreen {
 public:
  // The installation's directory, on 15/03/1996, with keys already typed.
  explicit HeldScreen(const std::filesystem::path& installDir, std::string keys = {})
      : sys_({installDir, {1996, 3, 15}, std::move(keys)}), run_(sys_.System()) {}
  HeldScreen(const HeldScreen&) = delete;
  HeldScreen& operator=(const HeldScreen&) = delete;

  // Types the keys and runs the form until it hands back (true) or waits for more keys.
  bool Keys(std::string_view keys) {
    sys_.Type(keys);
    try {
      sys_.Engine().Run();
    } catch (const term::ScriptExhausted&) {
      return false;
    } catch (const dos::ChainRequest& chain) {
      chainedTo_ = chain.program;
      return true;
    }
    return false;
  }
  // The program the last hand-back chained to ("" before one).
  const std::string& ChainedTo() const { return chainedTo_; }

  Run& R() { return run_; }
  term::HeadlessSystem& Sys() { return sys_; }
  const term::HeadlessSystem& Sys() const { return sys_; }

 protected:
  term::HeadlessSystem sys_;
  Run run_;

 private:
  std::string chainedTo_;
};

}  // namespace harness
