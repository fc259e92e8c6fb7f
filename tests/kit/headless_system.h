#pragma once
// The headless system that every screen test runs a program on: the headless terminal with
// its key script, a fresh DOS layer, forms engine, printers and help for each program run,
// and a log of the message boxes, input boxes, help calls and endings it saw.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"
#include "platform/printer/printer.h"
#include "platform/runtime/program_run.h"
#include "platform/runtime/system.h"
#include "platform/term/headless.h"

namespace term {

// What the harness saw, in order.
struct LogEntry {
  enum class Kind { MessageBox, InputBox, Help, Chain, End, Error };
  Kind kind = Kind::MessageBox;
  std::string title;        // message box / input box title
  std::string text;         // message text, input prompt, help argument, program chained to, error text
  std::string defaultText;  // input box default answer
  std::string answer;       // input box answer; message box button ("OK", "Cancel", "Yes", "No", "Retry", ...);
                            // help call ("HelpRegister", "HelpShowTopic", "HelpSearch", "HelpClose")
  int flags = 0;            // message box flags
  bool cancelled = false;   // input box closed by Cancel or Esc
  int number = 0;           // error number
};

struct RunResult {
  enum class Outcome { Returned, Chained, Ended, Error };
  Outcome outcome = Outcome::Returned;
  std::string program;  // Chained: the name as the program gave it ("dv32_CAL.exe")
  int errorNumber = 0;  // Error: the DosError nobody trapped
  std::string errorText;
};

class HeadlessSystem : public forms::EngineObserver, public help::HelpObserver {
 public:
  struct Options {
    std::filesystem::path programDir;
    dos::Date today{1996, 3, 15};  // the host's "today"
    std::string keys;
    dos::Host* host = nullptr;  // the host's file calls (null: the real host)
  };
  explicit HeadlessSystem(Options options);
  ~HeadlessSystem() override;
  HeadlessSystem(const HeadlessSystem&) = delete;
  HeadlessSystem& operator=(const HeadlessSystem&) = delete;

  // The system of the current program run. Each Run after the first starts a fresh one (new
  // DOS layer, engine, printers and help), as a new program would; the key script, the
  // screen and the log carry on.
  platform::System& System();
  dos::Dos& Dos() { return System().dos; }
  forms::Engine& Engine();
  printer::Printers& Printers();
  help::Help& Help();
  HeadlessBackend& Backend() { return backend_; }

  void Type(std::string_view keys) { backend_.Type(keys); }

  // Runs the entry and the event loop until no form is loaded, a chain or an End, and ends
  // the run as the real programs do (platform::ProgramRun). An untrapped DosError, or a print
  // job that cannot be delivered at the end, gives Outcome::Error; any other exception
  // (ScriptExhausted) passes through once the run is ended.
  // (Any callable taking the System: a program's entry routine or a test's lambda.)
  RunResult Run(const std::function<void(platform::System&)>& entry);

  // The screen as last drawn.
  std::string ScreenText() const { return term::ScreenText(backend_.Screen()); }
  std::string Row(int row) const { return term::ScreenRow(backend_.Screen(), row); }
  std::string ScreenUtf8() const { return term::ScreenTextUtf8(backend_.Screen()); }
  Cell CellAt(int row, int col) const { return backend_.Screen().At(row, col); }
  const std::vector<std::string>& Snapshots() const { return backend_.Snapshots(); }

  const std::vector<LogEntry>& Log() const { return log_; }
  std::vector<LogEntry> Entries(LogEntry::Kind kind) const;
  std::vector<LogEntry> MessageBoxes() const { return Entries(LogEntry::Kind::MessageBox); }
  std::vector<LogEntry> InputBoxes() const { return Entries(LogEntry::Kind::InputBox); }
  std::vector<LogEntry> HelpCalls() const { return Entries(LogEntry::Kind::Help); }

  // EngineObserver, HelpObserver.
  void MessageBoxAnswered(std::string_view title, std::string_view text, int flags, forms::Answer answer) override;
  void InputBoxAnswered(std::string_view title, std::string_view prompt, std::string_view defaultText,
                        const forms::InputResult& result) override;
  void HelpCalled(std::string_view call, std::string_view argument) override;

 private:
  void Fresh();
  Options options_;
  HeadlessBackend backend_;
  std::unique_ptr<platform::ProgramRun> run_;
  bool used_ = false;
  std::vector<LogEntry> log_;
};

}  // namespace term
