// Process Pay, Un-Process Pay and the bank file with its copy, all or nothing: crashed at every
// host call they make (what was not synced lost, then the start-up recovery), and failed at every
// call with a full disk or a refused write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "payrun/eft_file.h"
#include "payrun/process_pay.h"
#include "payrun/unprocess_pay.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"
#include "tests/kit/faulty_host.h"
#include "tests/payrun_process/fixture.h"

namespace payrun_test {
namespace {

namespace fs = std::filesystem;

// Every file of the data directory and of drive A:, hidden ones included, by "dir/name".
using State = std::map<std::string, std::string>;

State StateOf(const PayData& data) {
  State state;
  for (const char* dir : {"c/pay", "a"}) {
    const fs::path path = data.ProgramDir() / "drives" / dir;
    if (!fs::exists(path)) continue;
    for (const auto& [name, bytes] : PayData::Snapshot(path)) state[std::string(dir) + "/" + name] = bytes;
  }
  return state;
}

// The names of the files that differ between two states (the failures stay short).
std::string Differing(const State& a, const State& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    if (!b.count(name) || b.at(name) != bytes) names += name + " ";
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) names += name + "(new) ";
  }
  return names;
}

void Restore(const PayData& data, const State& state) {
  for (const auto& entry : fs::directory_iterator(data.ProgramDir())) {
    if (entry.path().filename().string().rfind(".dorvi-", 0) == 0) fs::remove(entry.path());
  }
  fs::remove_all(data.DataDir());
  fs::remove_all(data.ProgramDir() / "drives" / "a");
  fs::create_directories(data.DataDir());
  fs::create_directories(data.ProgramDir() / "drives" / "a");
  for (const auto& [where, bytes] : state) {
    std::ofstream(data.ProgramDir() / "drives" / where, std::ios::binary) << bytes;
  }
}

// What a change leaves in the program directory while it runs.
int PendingNotes(const PayData& data) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(data.ProgramDir())) {
    n += entry.path().filename().string().rfind(".dorvi-", 0) == 0 ? 1 : 0;
  }
  return n;
}

struct Operation {
  const char* name;
  std::function<void(const PayData&)> prepare;  // what stands before it runs
  std::string keys;                               // its questions answered
  std::string failureKeys;                        // and a failure's message answered too
  std::function<void(PayRunSession&)> run;
  bool wholeSet;  // every file together before or after; else each file on its own
};

void ProcessOnce(const PayData& data) {
  PayRunSession session(data, "{ENTER}");
  payrun::ProcessPay(session.Run(), session.Forms());
}

void UserFilesOnA(const PayData& data) {
  const fs::path a = data.Drive('a');
  std::ofstream(a / "testfile.tmp") << "the user's own file";
  std::ofstream(a / "WBC.AB1") << "last period's bank file";
}

const Operation kOperations[] = {
    {"ProcessPay", [](const PayData&) {}, "{ENTER}", "",
     [](PayRunSession& s) { payrun::ProcessPay(s.Run(), s.Forms()); }, true},
    // Over an earlier undo set and stamp: the same pays processed again, answered Yes.
    {"ProcessPayAgain", ProcessOnce, "Y{ENTER}", "",
     [](PayRunSession& s) { payrun::ProcessPay(s.Run(), s.Forms()); }, true},
    {"UnProcessPay", ProcessOnce, "Y{ENTER}", "{ENTER}",
     [](PayRunSession& s) { payrun::UnProcessPay(s.Run(), s.Forms()); }, true},
    // The bank file and its copy over last period's on A: (replaced when asked).
    {"ProduceEftFile", UserFilesOnA, "{ENTER}{ENTER}{ENTER}NNN{ENTER}{ENTER}Y", "{ENTER}{ESC}",
     [](PayRunSession& s) { payrun::ProduceEftFile(s.Run(), s.Forms()); }, false},
};

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

class AllOrNothing : public ::testing::TestWithParam<Operation> {
 protected:
  AllOrNothing() {
    WriteFixturePeriod(data);
    data.Drive('a');
    GetParam().prepare(data);
    before = StateOf(data);
    // Once without a fault: its calls are counted and its outcome is "after".
    PayRunSession session(data, GetParam().keys, &host);
    host.ResetCount();
    GetParam().run(session);
    calls = host.Calls();
    trace = testing::PrintToString(host.Trace());
    after = StateOf(data);
  }

  // The start-up recovery, as the next program start runs it.
  std::vector<dos::Recovered> Recover() {
    dos::Dos::Options options;
    options.programDir = data.ProgramDir();
    options.host = &host;
    dos::Dos dos(options);
    return dos::RecoverInterrupted(dos);
  }

  // The files now: wholly before or wholly after, as the operation promises.
  // refusedProbe: a write test whose probe could not be removed again (its own removal refused)
  // leaves that probe; it is no user's file.
  void ExpectBeforeOrAfter(bool refusedProbe = false) {
    State now = StateOf(data);
    if (refusedProbe) std::erase_if(now, [](const auto& file) { return file.first.rfind("a/.dorvi-probe-", 0) == 0; });
    if (GetParam().wholeSet) {
      EXPECT_TRUE(now == before || now == after)
          << "neither before nor after; against before: " << Differing(before, now) << "; against after: " << Differing(after, now);
      return;
    }
    std::set<std::string> names;
    for (const State* s : {static_cast<const State*>(&before), static_cast<const State*>(&after), static_cast<const State*>(&now)}) {
      for (const auto& [name, bytes] : *s) names.insert(name);
    }
    for (const std::string& name : names) {
      auto at = [&](const State& s) { return s.count(name) ? std::optional<std::string>(s.at(name)) : std::nullopt; };
      EXPECT_TRUE(at(now) == at(before) || at(now) == at(after)) << name;
    }
  }

  PayData data;
  kit::FaultyHost host;
  State before, after;
  int calls = 0;
  std::string trace;
};

TEST_P(AllOrNothing, ACrashAtAnyCallIsWhollyBeforeOrAfterOnceRecovered) {
  ASSERT_NE(before, after);
  ASSERT_GT(calls, 5);
  // A crash at call n, the power lost: the disk keeps the renames since the last sync, or
  // loses them (removals kept).
  int sawBefore = 0, sawAfter = 0;
  for (const bool loseRenames : {false, true}) {
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("crash at call " + std::to_string(n) + (loseRenames ? ", the unsynced renames lost," : "") +
                   " of " + trace);
      Restore(data, before);
      host.Settle();
      host.LoseRenames(loseRenames);
      {
        PayRunSession session(data, GetParam().keys, &host);
        host.ResetCount();
        host.CrashAt(n);
        EXPECT_THROW(GetParam().run(session), kit::HostCrash);
      }
      host.Reboot();
      host.Disarm();
      host.LoseRenames(false);
      Recover();
      ExpectBeforeOrAfter();
      sawBefore += StateOf(data) == before ? 1 : 0;
      sawAfter += StateOf(data) == after ? 1 : 0;
      EXPECT_EQ(PendingNotes(data), 0);
      const State recovered = StateOf(data);
      EXPECT_TRUE(Recover().empty()) << "a second recovery finds nothing";
      EXPECT_EQ(Differing(recovered, StateOf(data)), "");
    }
  }
  EXPECT_GT(sawBefore, 0);
  EXPECT_GT(sawAfter, 0);

  // With the syncs lost the table must break somewhere, or it would show nothing about them.
  int broken = 0;
  host.LoseSyncs(true, true);
  for (int n = 1; n <= calls && broken == 0; ++n) {
    Restore(data, before);
    host.Settle();
    {
      PayRunSession session(data, GetParam().keys, &host);
      host.ResetCount();
      host.CrashAt(n);
      EXPECT_THROW(GetParam().run(session), kit::HostCrash);
    }
    host.Reboot();
    host.Disarm();
    Recover();
    const State now = StateOf(data);
    broken += (now != before && now != after) || PendingNotes(data) != 0 ? 1 : 0;
  }
  host.LoseSyncs(false, false);
  EXPECT_GT(broken, 0);
}

TEST_P(AllOrNothing, AFailedCallIsReportedAndChangesNothingItDidNotFinish) {
  int reported = 0;
  for (const int err : {ENOSPC, EACCES}) {
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("call " + std::to_string(n) + " fails with " + std::to_string(err) + " of " + trace);
      Restore(data, before);
      host.Settle();
      std::vector<term::LogEntry> messages;
      bool raised = false;
      {
        PayRunSession session(data, GetParam().keys + GetParam().failureKeys, &host);
        host.ResetCount();
        host.FailAt(n, err);
        try {
          GetParam().run(session);
        } catch (const dos::DosError&) {
          raised = true;  // ends the program with the error's text
        }
        messages = session.Messages();
      }
      host.Disarm();
      constexpr int kIcon = 0x70;
      const bool failureShown =
          GetParam().wholeSet && !messages.empty() && (messages.back().flags & kIcon) == forms::kCritical;
      if (failureShown) {
        ++reported;
        EXPECT_EQ(messages.back().title, GetParam().name == std::string("UnProcessPay") ? "Un-Process Pay" : "Process Pay");
        EXPECT_EQ(Differing(before, StateOf(data)), "") << "reported: nothing changed";
        EXPECT_EQ(PendingNotes(data), 0);
        continue;
      }
      if (!raised && GetParam().wholeSet) {
        EXPECT_EQ(Differing(after, StateOf(data)), "") << "no failure reported: the change was made";
        continue;
      }
      Recover();
      if (raised && GetParam().wholeSet) {
        // Once its set is begun, only a failure after the commit point ends the program (the
        // start-up finishes it); one before it is the operation's own message.
        const std::vector<std::string>& made = host.Trace();
        const bool setBegun = std::any_of(made.begin(), made.begin() + std::min<std::ptrdiff_t>(n - 1, std::ssize(made)),
                                          [](const std::string& call) { return call.rfind("mktemp .dorvi-pending-", 0) == 0; });
        if (setBegun) {
          EXPECT_EQ(Differing(after, StateOf(data)), "") << "an error before the commit point ended the program";
        }
      }
      ExpectBeforeOrAfter(host.Trace().size() >= static_cast<std::size_t>(n) &&
                          host.Trace()[static_cast<std::size_t>(n - 1)].rfind("unlink .dorvi-probe-", 0) == 0);
      EXPECT_EQ(PendingNotes(data), 0);
    }
  }
  if (GetParam().wholeSet) {
    EXPECT_GT(reported, 0) << "the table reaches the operation's own message";
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, AllOrNothing, ::testing::ValuesIn(kOperations),
                         [](const auto& param) { return std::string(param.param.name); });

// Killed between two renames of its set, Process Pay is completed by the next program start,
// which says so once; killed before its commit point, it changed nothing, and what it had
// written was lost with the power, so the start has nothing to say.
TEST(ProcessPayInterrupted, TheNextStartCompletesItOrPutsNothingRightAndSaysSo) {
  kit::FaultyHost host;
  State after;
  std::vector<std::string> trace;
  {
    PayData data;
    WriteFixturePeriod(data);
    PayRunSession session(data, "{ENTER}", &host);
    host.ResetCount();
    payrun::ProcessPay(session.Run(), session.Forms());
    trace = host.Trace();
    after = StateOf(data);
  }
  int firstRename = 0, lastWrite = 0;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].rfind("rename .dorvi-set-", 0) == 0 && firstRename == 0) firstRename = static_cast<int>(i) + 1;
    if (trace[i].rfind("write .dorvi-set-", 0) == 0 && trace[i].find(".jnl") == std::string::npos) lastWrite = static_cast<int>(i) + 1;
  }
  ASSERT_GT(firstRename, 0);
  ASSERT_GT(lastWrite, 0);
  struct Case {
    int crashAt;
    const char* told;
    bool completed;
  };
  for (const Case& c : {Case{firstRename + 1, "Process Pay was interrupted. It has now been completed.", true},
                        Case{lastWrite, "", false}}) {
    SCOPED_TRACE(c.told);
    PayData data;
    WriteFixturePeriod(data);
    const State before = StateOf(data);
    host.Reboot();
    {
      PayRunSession session(data, "{ENTER}", &host);
      host.ResetCount();
      host.CrashAt(c.crashAt);
      EXPECT_THROW(payrun::ProcessPay(session.Run(), session.Forms()), kit::HostCrash);
    }
    host.Reboot();
    host.Disarm();
    // The next program start.
    term::HeadlessSystem::Options options;
    options.programDir = data.ProgramDir();
    options.keys = *c.told ? "{SNAP}{ENTER}" : "";
    term::HeadlessSystem system(options);
    system.Run([](platform::System&) {});
    // The message box over the screen, as the user sees it.
    if (*c.told) {
      ASSERT_EQ(system.Snapshots().size(), 1u);
      EXPECT_NE(system.Snapshots()[0].find(c.told), std::string::npos) << system.Snapshots()[0];
      EXPECT_NE(system.Snapshots()[0].find(" Process Pay "), std::string::npos);
    }
    EXPECT_EQ(system.Backend().Remaining(), 0u);
    EXPECT_EQ(Differing(c.completed ? after : before, StateOf(data)), "");
    EXPECT_EQ(PendingNotes(data), 0);
  }
}

// The bank file's copy: a failure at a call of the copy is the drive's problem, and the user's
// own files on the disk are never touched.
TEST(BankFileCopy, AFailedCopyTellsTheDriveAndKeepsTheUsersFiles) {
  PayData data;
  WriteFixturePeriod(data);
  UserFilesOnA(data);
  const State disk = PayData::Snapshot(data.Drive('a'));
  kit::FaultyHost host;
  int shown = 0;
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE(n);
    {
      PayRunSession session(data, "{ENTER}{ENTER}{ENTER}NNN{ENTER}{ENTER}Y{ENTER}{ESC}", &host);
      host.ResetCount();
      host.FailAt(n, ENOSPC);
      try {
        payrun::ProduceEftFile(session.Run(), session.Forms());
        const auto messages = session.Messages();
        shown += messages.back().text == "There is a problem with drive A." ? 1 : 0;
      } catch (const dos::DosError&) {
        // The bank file of the data directory could not be written: the program's error.
      }
    }
    host.Disarm();
    host.Reboot();
    const State now = PayData::Snapshot(data.Drive('a'));
    EXPECT_EQ(now.at("testfile.tmp"), disk.at("testfile.tmp"));
    for (const auto& [name, bytes] : now) {
      EXPECT_TRUE(name == "testfile.tmp" || name == "WBC.AB1" || name.rfind(".dorvi-probe-", 0) == 0) << name;
    }
    std::ofstream(data.Drive('a') / "WBC.AB1") << "last period's bank file";
    for (const auto& [name, bytes] : now) {
      if (name.rfind(".dorvi-", 0) == 0) fs::remove(data.Drive('a') / name);
    }
  }
  EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace payrun_test
