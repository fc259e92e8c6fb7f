// The undo set after a run that was killed while it copied: the next Process Pay starts it
// clean, and Un-Process Pay then gives back every data file as it was, with no temporary left.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "payrun/process_pay.h"
#include "payrun/unprocess_pay.h"
#include "platform/dos/dos.h"
#include "tests/payrun_process/fixture.h"

namespace payrun_test {
namespace {

namespace fs = std::filesystem;

bool IsTemporary(const std::string& name) {
  return name.rfind(".dorvi-copy-", 0) == 0 || (name.size() > 4 && name.substr(name.size() - 4) == ".$$$");
}

int Temporaries(const fs::path& dir) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(dir)) n += IsTemporary(entry.path().filename().string()) ? 1 : 0;
  return n;
}

// Runs the undo set's copy in a child process that is killed (SIGKILL) the moment the
// `killAt`-th file of the set is written but not yet renamed into place.
void KillDuringTheUndoSet(const PayData& data, int killAt) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Killed at the sync of the killAt-th copy's temporary.
    struct KillAtSync : dos::Host {
      int killAt = 0;
      int synced = 0;
      std::set<int> copies;
      int MakeTemporary(std::string& pathTemplate) override {
        const int fd = dos::Host::MakeTemporary(pathTemplate);
        if (fs::path(pathTemplate).filename().string().rfind(".dorvi-copy-", 0) == 0) copies.insert(fd);
        return fd;
      }
      int Fsync(int fd) override {
        const int r = dos::Host::Fsync(fd);
        if (copies.count(fd) && ++synced == killAt) ::raise(SIGKILL);
        return r;
      }
    } host;
    host.killAt = killAt;
    dos::Dos::Options options;
    options.programDir = data.ProgramDir();
    options.host = &host;
    dos::Dos dos(options);
    payrun::MakeProcessBackup(dos, "C:\\PAY\\");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the copy ended before it was killed";
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

class UndoSetAfterAKill : public ::testing::TestWithParam<int> {
 protected:
  UndoSetAfterAKill() { WriteFixturePeriod(data); }
  PayData data;
};

TEST_P(UndoSetAfterAKill, ProcessThenUnProcessGivesEveryFileBackAndNoTemporaryIsLeft) {
  const auto before = PayData::Snapshot(data.DataDir());
  KillDuringTheUndoSet(data, GetParam());
  ASSERT_GT(Temporaries(data.DataDir()), 0) << "the killed copy left its temporaries";

  {
    PayRunSession session(data, "{ENTER}");
    payrun::ProcessPay(session.Run(), session.Forms());
  }
  ASSERT_NE(data.Snapshot().at("eeytddat"), before.at("eeytddat")) << "the pay was processed";
  EXPECT_EQ(Temporaries(data.DataDir()), 0) << "Process Pay started its undo set clean";
  {
    PayRunSession session(data, "Y{ENTER}");
    payrun::UnProcessPay(session.Run(), session.Forms());
  }
  EXPECT_EQ(data.Snapshot(), before) << "every data file as it was, no .sav and no temporary left";
}

// Killed in the first file of the set, in its middle and at its last file.
INSTANTIATE_TEST_SUITE_P(KilledAt, UndoSetAfterAKill, ::testing::Values(1, 4, 9));

}  // namespace
}  // namespace payrun_test
