#include "tests/kit/headless_system.h"

#include "common/text.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/program.h"

namespace term {

// ---------------------------------------------------------------- HeadlessSystem

struct HeadlessSystem::Run_ {
  std::unique_ptr<dos::Dos> dos;
  std::unique_ptr<forms::Engine> engine;
  std::unique_ptr<printer::Printers> printers;
  std::unique_ptr<help::Help> help;
  std::unique_ptr<platform::System> system;
  ~Run_() {
    help.reset();
    printers.reset();
    engine.reset();
    dos.reset();
  }
};

HeadlessSystem::HeadlessSystem(Options options) : options_(std::move(options)), backend_(options_.keys) {}

HeadlessSystem::~HeadlessSystem() = default;

void HeadlessSystem::Fresh() {
  run_.reset();
  auto r = std::make_unique<Run_>();
  dos::Dos::Options o;
  o.programDir = options_.programDir;
  o.clock.fixedToday = options_.today;
  r->dos = std::make_unique<dos::Dos>(o);
  r->engine = std::make_unique<forms::Engine>(backend_, *r->dos);
  r->printers = std::make_unique<printer::Printers>(options_.programDir);
  r->help = std::make_unique<help::Help>(*r->engine, *r->dos);
  r->system = std::make_unique<platform::System>(platform::System{*r->dos, *r->engine, *r->printers, *r->help});
  r->engine->SetObserver(this);
  r->help->SetObserver(this);
  run_ = std::move(r);
  used_ = false;
}

platform::System& HeadlessSystem::System() {
  if (!run_) Fresh();
  return *run_->system;
}

forms::Engine& HeadlessSystem::Engine() { return System().forms; }
printer::Printers& HeadlessSystem::Printers() { return System().printer; }
help::Help& HeadlessSystem::Help() { return System().help; }

RunResult HeadlessSystem::Run(const std::function<void(platform::System&)>& entry) {
  if (!run_ || used_) Fresh();
  used_ = true;
  platform::System& sys = *run_->system;
  RunResult result;
  LogEntry entry_log;
  try {
    sys.forms.RunEntry(sys, entry);
    result.outcome = RunResult::Outcome::Returned;
  } catch (const dos::ChainRequest& chain) {
    result.outcome = RunResult::Outcome::Chained;
    result.program = chain.program;
    entry_log.kind = LogEntry::Kind::Chain;
    entry_log.text = chain.program;
    log_.push_back(entry_log);
  } catch (const dos::EndRequest&) {
    result.outcome = RunResult::Outcome::Ended;
    entry_log.kind = LogEntry::Kind::End;
    log_.push_back(entry_log);
  } catch (const dos::DosError& e) {
    result.outcome = RunResult::Outcome::Error;
    result.errorNumber = e.Number();
    result.errorText = e.what();
    entry_log.kind = LogEntry::Kind::Error;
    entry_log.number = e.Number();
    entry_log.text = e.what();
    log_.push_back(entry_log);
  }
  try {
    sys.printer.Flush();
  } catch (const dos::DosError&) {
    // The job is lost with the program, as a printer off line loses it.
  }
  sys.dos.CloseAll();
  return result;
}

std::vector<RunResult> HeadlessSystem::RunChain(const std::map<std::string, platform::ProgramEntry>& programs,
                                                std::string_view first, int maxRuns) {
  auto norm = [](std::string_view name) {
    std::string n = common::UpperCase(name);
    if (n.size() > 4 && n.substr(n.size() - 4) == ".EXE") n.resize(n.size() - 4);
    return n;
  };
  std::map<std::string, platform::ProgramEntry> byName;
  for (const auto& [name, e] : programs) byName[norm(name)] = e;
  std::vector<RunResult> results;
  std::string next(first);
  for (int i = 0; i < maxRuns; ++i) {
    auto it = byName.find(norm(next));
    if (it == byName.end()) break;
    results.push_back(Run(it->second));
    if (results.back().outcome != RunResult::Outcome::Chained) break;
    next = results.back().program;
  }
  return results;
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
