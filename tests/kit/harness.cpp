#include "tests/kit/harness.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "common/text.h"
#include "editors/ate/editor_main.h"
#include "editors/coe/editor_main.h"
#include "editors/ee2/editor_main.h"
#include "editors/eee/editor_main.h"
#include "init/dv32_i.h"
#include "payrun/dorvi32_p.h"
#include "reports/reports_main.h"
#include "shell/setup/setup.h"
#include "shell/shell.h"

namespace harness {

namespace fs = std::filesystem;

namespace {

std::string BareUpper(std::string_view name) {
  std::string bare(name);
  if (bare.size() > 4 && common::UpperCase(bare.substr(bare.size() - 4)) == ".EXE") bare.resize(bare.size() - 4);
  return common::UpperCase(bare);
}

fs::path NewTemporaryRoot() {
  static std::atomic<int> counter{0};
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("dorvi-harness-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(counter++));
    std::error_code error;
    if (fs::create_directory(candidate, error)) return candidate;
  }
  throw std::runtime_error("cannot make a temporary directory");
}

}  // namespace

const std::vector<Program>& Programs() {
  static const std::vector<Program> programs{
      {"dorvi32", &shell::ShellMain},
      {"dv32_CAL", &payrun::PayRunMain},
      {"dv32_PRN", &reports::ReportsMain},
      {"dv32_EEE", &editors::eee::EditorMain},
      {"dv32_EE2", &editors::ee2::EditorMain},
      {"dv32_COE", &editors::coe::EditorMain},
      {"dv32_ATE", &editors::ate::EditorMain},
      {"dv32_IN", &init::InitializationMain},
  };
  return programs;
}

const Program* FindProgram(std::string_view name) {
  const std::string wanted = BareUpper(name);
  for (const Program& p : Programs()) {
    if (common::UpperCase(p.name) == wanted) return &p;
  }
  return nullptr;
}

platform::ProgramEntry Entry(std::string_view name) {
  const Program* p = FindProgram(name);
  return p != nullptr ? p->entry : nullptr;
}

// ---- Installation ----

Installation::Installation() : Installation(Options{}) {}

Installation::Installation(Options options) : root_(NewTemporaryRoot()), dir_(root_ / "dorvi"), options_(options) {
  const fs::path built = root_ / "built";
  fs::create_directories(built);
  for (const Program& p : Programs()) {
    std::ofstream(built / p.name) << "stand-in for " << p.name << "\n";
  }
  shell::setup::Options setup;
  setup.programDir = dir_;
  setup.programsFrom = built;
  setup.helpFile = fs::path(DORVI_KIT_SOURCE_DIR) / "help" / "dorvi32.HLP";
  setup.companyName = options_.companyName;
  setup.tradingName = options_.tradingName;
  setup.dataDrive = options_.dataDrive;
  setup.dataDirectory = options_.dataDirectory;
  const shell::setup::Result result = shell::setup::Install(setup);
  if (!result.ok) {
    std::error_code error;
    fs::remove_all(root_, error);
    throw std::runtime_error("the installation refused: " + result.message);
  }
}

Installation::~Installation() {
  std::error_code error;
  fs::remove_all(root_, error);
}

fs::path Installation::HostPath(std::string_view dosPath) const {
  dos::Dos dos({dir_, {}});
  return dos.HostPath(dosPath, false);
}

fs::path Installation::DataDir() const {
  dos::Dos dos({dir_, {}});
  return dos.HostPath(options_.dataDrive + options_.dataDirectory, false);
}

void Installation::RemoveProgram(std::string_view name) {
  std::error_code error;
  fs::remove(dos::ExecutablePath(dir_, name), error);
}

void Installation::AddStandIn(std::string_view name) {
  if (!fs::is_regular_file(dos::ExecutablePath(dir_, name))) std::ofstream(dir_ / std::string(name)) << "stand-in\n";
}

common::ControlRecord Installation::Control() const {
  dos::RecordFile file(dir_ / "codata32.reg", common::ControlRecord::kLength);
  return common::ControlRecord::Decode(file.Read(1));
}

void Installation::SetControl(const common::ControlRecord& control) const {
  dos::RecordFile file(dir_ / "codata32.reg", common::ControlRecord::kLength);
  file.Write(1, control.Encode());
}

void Installation::SetHandOver(int code) const {
  common::ControlRecord control = Control();
  control.menuChoice = static_cast<std::int16_t>(code);
  control.startFlag = -2;
  SetControl(control);
}

void Installation::SetHandedBack() const {
  common::ControlRecord control = Control();
  control.menuChoice = -1;
  SetControl(control);
}

void Installation::SetDosDate(std::string_view mmddyyyy) const {
  dos::Dos dos({dir_, {}});
  dos.SetDate(mmddyyyy);
}

std::string Installation::HeldDate() const {
  std::ifstream in(dir_ / "dosdate");
  std::string line;
  std::getline(in, line);
  return line;
}

// ---- WholeRun ----

WholeRun::WholeRun(const Installation& installation, std::string_view keys, dos::Date today, dos::Host* host)
    : system_(term::HeadlessSystem::Options{installation.Dir(), today, std::string(keys), host}) {}

ChainResult WholeRun::Chain(std::string_view first, int maxRuns) {
  ChainResult result;
  const Program* program = FindProgram(first);
  std::string asked(first);
  for (int run = 0; run < maxRuns; ++run) {
    if (program == nullptr) {
      result.missingProgram = asked;
      break;
    }
    result.programs.push_back(program->name);
    try {
      result.runs.push_back(system_.Run(program->entry));
    } catch (const term::ScriptExhausted& e) {
      result.waitingForInput = true;
      result.exhaustedScreen = e.what();
      break;
    }
    if (result.runs.back().outcome != term::RunResult::Outcome::Chained) break;
    asked = result.runs.back().program;
    program = FindProgram(asked);
  }
  return result;
}

term::RunResult WholeRun::RunOne(std::string_view program) {
  platform::ProgramEntry entry = Entry(program);
  if (entry == nullptr) {
    term::RunResult missing;
    missing.outcome = term::RunResult::Outcome::Error;
    missing.program = std::string(program);
    missing.errorText = std::string(program) + " is not present in this build";
    return missing;
  }
  return system_.Run(entry);
}

std::vector<std::string> DialogTitles(const term::HeadlessSystem& system) {
  std::vector<std::string> titles;
  for (const term::LogEntry& e : system.Log()) {
    if (e.kind == term::LogEntry::Kind::MessageBox || e.kind == term::LogEntry::Kind::InputBox) {
      titles.push_back(e.title + "|" + e.text);
    }
  }
  return titles;
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Tabs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{TAB}";
  return keys;
}

std::string NameOf(std::string_view text) {
  std::string name;
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
  }
  return name.empty() ? "empty" : name;
}

ScopedEnv::ScopedEnv(std::string name, const std::string& value) : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) {
    had_ = true;
    old_ = old;
  }
  ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (had_) {
    ::setenv(name_.c_str(), old_.c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

std::vector<std::string> PrintedLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string_view::npos) {
      if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
      return lines;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 2;
  }
}

const std::vector<DataFileSize>& InitialisedFileSizes() {
  static const std::vector<DataFileSize> sizes{
      {"eefile", 99 * 238},  {"allowdat", 99 * 164}, {"paypdata", 99 * 377}, {"termpay", 99 * 136},
      {"eecumdat", 99 * 60}, {"eemtddat", 99 * 246}, {"eeytddat", 99 * 246}, {"awards", 29 * 210},
      {"taxfile", 8 * 292},  {"comtddat", 246},      {"coytddat", 246}};
  return sizes;
}

}  // namespace harness
