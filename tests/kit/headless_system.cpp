#include "tests/kit/headless_system.h"

#include "platform/dos/dos_error.h"
#include "platform/dos/program.h"

namespace term {

// ---------------------------------------------------------------- HeadlessSystem

HeadlessSystem::HeadlessSystem(Options options) : options_(std::move(options)), backend_(options_.keys) {}

HeadlessSystem::~HeadlessSystem() = default;

void HeadlessSystem::Fresh() {
  run_.reset();
  dos::Dos::Options o;
  o.programDir = options_.programDir;
  o.clock.fixedToday = options_.today;
  o.host = options_.host;
  run_ = std::make_unique<platform::ProgramRun>(backend_, o);
  run_->system().forms.SetObserver(this);
  run_->system().help.SetObserver(this);
  used_ = false;
}

platform::System& HeadlessSystem::System() {
  if (!run_) Fresh();
  return run_->system();
}

forms::Engine& HeadlessSystem::Engine() { return System().forms; }
printer::Printers& HeadlessSystem::Printers() { return System().printer; }
help::Help& HeadlessSystem::Help() { return System().help; }

RunResult HeadlessSystem::Run(const std::function<void(platform::System&)>& entry) {
  if (!run_ || used_) Fresh();
  used_ = true;
  const platform::Ending ending = run_->Run(entry);
  // A failure of the test itself (ScriptExhausted and the like) is the test's, not the program's.
  if (ending.exception) std::rethrow_exception(ending.exception);
  RunResult result;
  LogEntry entry_log;
  switch (ending.kind) {
    case platform::Ending::Kind::Returned:
      result.outcome = RunResult::Outcome::Returned;
      break;
    case platform::Ending::Kind::Chained:
      result.outcome = RunResult::Outcome::Chained;
      result.program = ending.program;
      entry_log.kind = LogEntry::Kind::Chain;
      entry_log.text = ending.program;
      log_.push_back(entry_log);
      break;
    case platform::Ending::Kind::Ended:
      result.outcome = RunResult::Outcome::Ended;
      entry_log.kind = LogEntry::Kind::End;
      log_.push_back(entry_log);
      break;
    case platform::Ending::Kind::Error:
      result.outcome = RunResult::Outcome::Error;
      result.errorNumber = ending.errorNumber;
      result.errorText = ending.errorText;
      entry_log.kind = LogEntry::Kind::Error;
      entry_log.number = ending.errorNumber;
      entry_log.text = ending.errorText;
      log_.push_back(entry_log);
      break;
  }
  return result;
}

std::vector<LogEntry> HeadlessSystem::Entries(LogEntry::Kind kind) const {
  std::vector<LogEntry> out;
  for (const auto& e : log_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

void HeadlessSystem::MessageBoxAnswered(std::string_view title, std::string_view text, int flags,
                                        forms::Answer answer) {
  static const char* const kNames[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
  LogEntry e;
  e.kind = LogEntry::Kind::MessageBox;
  e.title = std::string(title);
  e.text = std::string(text);
  e.flags = flags;
  int a = static_cast<int>(answer);
  e.answer = (a >= 1 && a <= 7) ? kNames[a] : "";
  log_.push_back(std::move(e));
}

void HeadlessSystem::InputBoxAnswered(std::string_view title, std::string_view prompt, std::string_view defaultText,
                                      const forms::InputResult& result) {
  LogEntry e;
  e.kind = LogEntry::Kind::InputBox;
  e.title = std::string(title);
  e.text = std::string(prompt);
  e.defaultText = std::string(defaultText);
  e.answer = result.text;
  e.cancelled = result.cancelled;
  log_.push_back(std::move(e));
}

void HeadlessSystem::HelpCalled(std::string_view call, std::string_view argument) {
  LogEntry e;
  e.kind = LogEntry::Kind::Help;
  e.answer = std::string(call);
  e.text = std::string(argument);
  log_.push_back(std::move(e));
}

}  // namespace term
