#pragma once
// The headless terminal and the test kit that every screen test uses.
//
// A key script is a string: plain characters are typed as they stand (UTF-8, turned into
// CP850 as the real terminal does), tokens in braces are keys:
//   {ENTER} {TAB} {S-TAB} {ESC} {BS} {DEL} {INS} {UP} {DOWN} {LEFT} {RIGHT} {HOME} {END}
//   {PGUP} {PGDN} {SPACE} {F1}..{F12}; modifiers before a key name: S- (Shift), C- (Ctrl),
//   A- (Alt), e.g. {S-F1} {C-S-F1} {S-LEFT}; {ALT-x} and {CTRL-x} for a letter x;
//   {CLICK r,c} {DCLICK r,c} {RCLICK r,c}: a mouse click, double click or right click on the
//   screen cell of row r, column c (both from 0);
//   {SNAP}: keeps a copy of the screen text at that moment (Snapshots());
//   {{ types a "{".
// A wait for input with the script used up throws ScriptExhausted at once (with the screen
// in its message), so a test fails instead of hanging; so does TextScreen::InKey, which
// would otherwise poll for ever.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"
#include "platform/printer/printer.h"
#include "platform/system.h"
#include "platform/term/backend.h"

namespace term {

class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One step of a key script: an input event, or a snapshot request.
struct ScriptStep {
  bool snapshot = false;
  InputEvent event;
};
// Throws std::invalid_argument for a token it does not know.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);

// The 25 rows of a screen as CP850 text joined by '\n' (NUL drawn as a blank).
std::string ScreenText(const ScreenBuffer& screen);
// One row (0..24), 80 characters.
std::string ScreenRow(const ScreenBuffer& screen, int row);
// The same text as UTF-8.
std::string ScreenTextUtf8(const ScreenBuffer& screen);

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::string_view script = {});
  // Appends more keys to the script.
  void Type(std::string_view script);
  std::size_t Remaining() const { return steps_.size() - next_; }

  void Present(const ScreenBuffer& screen, const Cursor& cursor) override;
  InputEvent ReadEvent() override;
  InputEvent PollEvent() override;
  void Suspend() override { ++suspends_; }
  void Resume() override {}
  void PointerChanged(int pointer) override { pointer_ = pointer; }

  const ScreenBuffer& Screen() const { return screen_; }
  const Cursor& CursorNow() const { return cursor_; }
  const std::vector<std::string>& Snapshots() const { return snapshots_; }
  int Pointer() const { return pointer_; }
  int Presents() const { return presents_; }
  int Suspends() const { return suspends_; }

 private:
  void TakeSnapshots();
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  ScreenBuffer screen_;
  Cursor cursor_;
  std::vector<std::string> snapshots_;
  int pointer_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
};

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

  // Runs the entry and the event loop until no form is loaded, a chain or an End.
  // An untrapped DosError gives Outcome::Error; ScriptExhausted passes through.
  // (Any callable taking the System: a program's entry routine or a test's lambda.)
  RunResult Run(const std::function<void(platform::System&)>& entry);
  // Runs `first` and every program it chains to (names compared without ".exe" and case),
  // until one returns, ends, fails, chains to a program not in the map, or maxRuns ran.
  std::vector<RunResult> RunChain(const std::map<std::string, platform::ProgramEntry>& programs,
                                  std::string_view first, int maxRuns = 50);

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
  struct Run_;
  void Fresh();
  Options options_;
  HeadlessBackend backend_;
  std::unique_ptr<Run_> run_;
  bool used_ = false;
  std::vector<LogEntry> log_;
};

}  // namespace term
