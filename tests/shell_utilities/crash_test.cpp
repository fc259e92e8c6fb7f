// The changes of several data files (the four ageing runs, the backup and the restore) crashed
// at every host call they make, with what was not synced lost, then the start-up recovery:
// every directory they change holds wholly its files before or wholly its files after, byte
// for byte, nothing missing, no temporary left, and a second recovery changes nothing. A disk
// full or a refusal at any call is the operation's error with nothing changed, or no change
// missing.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_set.h"
#include "tests/kit/faulty_host.h"
#include "tests/kit/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::FileBytes;
using Files = std::map<std::string, std::string>;

Files FilesOf(const fs::path& dir) {
  Files files;
  if (!fs::exists(dir)) return files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = FileBytes(e.path());
  return files;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The notes of pending changes in the program directory.
int Notes(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().rfind(".dorvi-pending-", 0) == 0;
  return n;
}

// The names whose bytes differ between two states, for a failure's message.
std::string Differing(const std::map<std::string, Files>& a, const std::map<std::string, Files>& b) {
  std::string out;
  for (const auto& [d, files] : a) {
    const Files& other = b.count(d) ? b.at(d) : Files{};
    for (const auto& [name, bytes] : files)
      if (!other.count(name) || other.at(name) != bytes) out += " " + d + "/" + name;
    for (const auto& [name, bytes] : other)
      if (!files.count(name)) out += " " + d + "/" + name + "(missing)";
  }
  return out;
}

struct Operation {
  const char* name;
  const char* title;
  const char* prepareKeys;  // a run before, with the real host ("" none)
  bool changeAfterPrepare;  // an employee changed after that run (so a backup or restore changes something)
  const char* keys;
  std::vector<const char*> watched;  // directories below drives/, each wholly before or after
};
void PrintTo(const Operation& o, std::ostream* os) { *os << o.name; }

class CrashAtEveryCall : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override {
    inst_.SetHandOver(3);
    harness::WholeRun init(inst_, "y{ENTER}");
    ASSERT_EQ(init.Chain("dv32_IN", 1).Last().outcome, term::RunResult::Outcome::Chained);
    fs::create_directories(inst_.Dir() / "drives" / "b" / "BACKUP");
    const Operation& op = GetParam();
    if (*op.prepareKeys != '\0') Run(op.prepareKeys, nullptr);
    if (op.changeAfterPrepare) {
      auto employee = harness::ReadRecord<common::EmployeeRecord>(inst_.DataDir(), common::kEmployeeFile, 1);
      employee.surname = common::FieldText("Changed", 20);
      harness::WriteRecord(inst_.DataDir(), common::kEmployeeFile, 1, employee);
    }
    for (const char* d : op.watched) saved_[d] = FilesOf(Watched(d));
    control_ = FileBytes(inst_.Dir() / "codata32.reg");
    before_ = State();
  }

  fs::path Watched(const char* d) const { return inst_.Dir() / "drives" / d; }
  std::map<std::string, Files> State() const {
    std::map<std::string, Files> state;
    for (const char* d : GetParam().watched) state[d] = FilesOf(Watched(d));
    return state;
  }
  // Back to the state before the operation, durable as it stands.
  void Reset(kit::FaultyHost& host) {
    for (const auto& [d, files] : saved_) {
      fs::remove_all(Watched(d.c_str()));
      fs::create_directories(Watched(d.c_str()));
      for (const auto& [name, bytes] : files) WriteBytes(Watched(d.c_str()) / name, bytes);
    }
    WriteBytes(inst_.Dir() / "codata32.reg", control_);
    for (const auto& e : fs::directory_iterator(inst_.Dir()))
      if (e.path().filename().string().rfind(".dorvi-pending-", 0) == 0) fs::remove(e.path());
    host.Settle();
  }
  harness::ChainResult Run(std::string_view keys, dos::Host* host) {
    inst_.SetHandedBack();
    run_ = std::make_unique<harness::WholeRun>(inst_, keys, dos::Date{1996, 3, 15}, host);
    return run_->Chain("dorvi32", 1);
  }
  // Runs the operation once through `host` to count its calls; the state it leaves in `after`.
  int CountCalls(kit::FaultyHost& host, std::map<std::string, Files>& after) {
    host.ResetCount();
    Run(GetParam().keys, &host);
    after = State();
    return host.Calls();
  }
  std::vector<dos::Recovered> Recover() {
    dos::Dos::Options options;
    options.programDir = inst_.Dir();
    dos::Dos dos(options);
    return dos::RecoverInterrupted(dos);
  }

  harness::Installation inst_;
  std::unique_ptr<harness::WholeRun> run_;
  std::map<std::string, Files> saved_;
  std::string control_;
  std::map<std::string, Files> before_;
};

TEST_P(CrashAtEveryCall, IsWhollyBeforeOrWhollyAfterOnceRecovered) {
  const Operation& op = GetParam();
  kit::FaultyHost host;
  std::map<std::string, Files> after;
  const int calls = CountCalls(host, after);
  ASSERT_NE(after, before_) << "the operation changed nothing";
  ASSERT_GT(calls, 0);
  int beforeCount = 0, afterCount = 0;
  // The disk may keep the renames since the last sync or lose them (removals kept).
  for (int m = 0; m < 2 * calls; ++m) {
    const int n = m % calls + 1;
    host.LoseRenames(m >= calls);
    SCOPED_TRACE(std::string(op.name) + ": crash at call " + std::to_string(n) + " of " + std::to_string(calls) +
                 (m >= calls ? ", the unsynced renames lost" : ""));
    Reset(host);
    host.CrashAt(n);
    EXPECT_THROW(Run(op.keys, &host), kit::HostCrash);
    host.Reboot();
    const std::vector<dos::Recovered> told = Recover();
    const auto now = State();
    const bool isBefore = now == before_, isAfter = now == after;
    EXPECT_TRUE(isBefore || isAfter) << "differ from before:" << Differing(now, before_)
                                     << "; from after:" << Differing(now, after);
    beforeCount += isBefore;
    afterCount += isAfter;
    EXPECT_EQ(Notes(inst_.Dir()), 0);
    for (const dos::Recovered& r : told) {
      EXPECT_EQ(r.title, op.title);
      EXPECT_FALSE(r.failed) << r.text;
      if (isAfter) {
        EXPECT_EQ(r.text, std::string(op.title) + " was interrupted. It has now been completed.");
      }
    }
    EXPECT_TRUE(Recover().empty());
    EXPECT_EQ(State(), now);
  }
  host.LoseRenames(false);
  EXPECT_GT(beforeCount, 0);
  EXPECT_GT(afterCount, 0);

  // The same table with the syncs lost must break somewhere, or it shows nothing about them.
  int broken = 0;
  host.LoseSyncs(true, true);
  for (int n = 1; n <= calls && broken == 0; ++n) {
    Reset(host);
    host.CrashAt(n);
    EXPECT_THROW(Run(op.keys, &host), kit::HostCrash);
    host.Reboot();
    Recover();
    const auto now = State();
    broken += (now != before_ && now != after) || Notes(inst_.Dir()) != 0;
  }
  host.LoseSyncs(false, false);
  EXPECT_GT(broken, 0) << op.name;
}

TEST_P(CrashAtEveryCall, AFullDiskOrARefusalAtAnyCallIsTheErrorWithNothingChanged) {
  const Operation& op = GetParam();
  kit::FaultyHost host;
  std::map<std::string, Files> after;
  const int calls = CountCalls(host, after);
  for (const int err : {ENOSPC, EACCES}) {
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE(std::string(op.name) + ": errno " + std::to_string(err) + " at call " + std::to_string(n));
      Reset(host);
      host.FailAt(n, err);
      const harness::ChainResult result = Run(op.keys, &host);
      host.Disarm();
      const auto now = State();
      EXPECT_EQ(Notes(inst_.Dir()), 0);
      if (now == after) continue;
      EXPECT_TRUE(now == before_) << "differ from before:" << Differing(now, before_)
                                  << "; from after:" << Differing(now, after);
      // The failure was said: under the operation's title, or as the program's error.
      const std::string number = err == ENOSPC ? "61" : "70";
      bool said = !result.runs.empty() && result.Last().outcome == term::RunResult::Outcome::Error;
      for (const auto& box : run_->System().MessageBoxes()) {
        said = said || box.text.rfind("An error number " + number + " has occurred.", 0) == 0;
      }
      // A box still open when the keys ran out.
      said = said || result.exhaustedScreen.find("An error number " + number + " has occurred.") != std::string::npos;
      std::string boxes;
      for (const auto& box : run_->System().MessageBoxes()) boxes += box.title + "|" + box.text + "; ";
      EXPECT_TRUE(said) << host.Trace().at(static_cast<std::size_t>(n - 1)) << " -> " << boxes << result.exhaustedScreen;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CrashAtEveryCall,
    ::testing::Values(
        Operation{"AgeMonth", "Age End of Month", "", false, "{ALT-a}my{ENTER}", {"c/PAY"}},
        Operation{"AgeYear", "Age End of Year", "", false, "{ALT-a}yy{ENTER}", {"c/PAY"}},
        Operation{"UnAgeMonth", "Un-Age End of Month", "{ALT-a}my{ENTER}", false, "{ALT-a}uy{ENTER}", {"c/PAY"}},
        Operation{"UnAgeYear", "Un-Age End of Year", "{ALT-a}yy{ENTER}", false, "{ALT-a}ny{ENTER}", {"c/PAY"}},
        Operation{"Backup", "Backup Data", "{ALT-u}bb{ENTER}backup{ENTER}{ENTER}", true,
                  "{ALT-u}bb{ENTER}backup{ENTER}{ENTER}", {"c/PAY", "b/BACKUP"}},
        Operation{"Restore", "Restore Data", "{ALT-u}bb{ENTER}backup{ENTER}{ENTER}", true,
                  "{ALT-u}rb{ENTER}backup{ENTER}{ENTER}", {"c/PAY", "b/BACKUP"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
