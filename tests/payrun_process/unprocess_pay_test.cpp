// Un-processing: the undo set copied back over the data files.

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "payrun/process_pay.h"
#include "payrun/unprocess_pay.h"
#include "platform/forms/forms.h"
#include "tests/kit/faulty_host.h"
#include "tests/payrun_process/fixture.h"

namespace payrun_test {
namespace {

namespace fs = std::filesystem;

const char* const kWarning =
    " *** WARNING ***\rChanges made since then are undone too.\r\rEnter Y to proceed\r\r    ... OR ...\r\rClick OK or Cancel or Press Enter or Esc to exit.";

class UnProcessPayTest : public ::testing::Test {
 protected:
  UnProcessPayTest() { WriteFixturePeriod(data); }

  void Process() {
    PayRunSession session(data, "{ENTER}");
    payrun::ProcessPay(session.Run(), session.Forms());
  }

  struct Seen {
    std::vector<term::LogEntry> messages, inputs;
  };
  Seen UnProcess(const char* keys, const char* displayDirectory = "\\PAY") {
    PayRunSession session(data, keys);
    session.Run().displayDirectory = displayDirectory;
    payrun::UnProcessPay(session.Run(), session.Forms());
    EXPECT_EQ(session.System().Backend().Remaining(), 0u);
    return {session.Messages(), session.Inputs()};
  }

  bool AnySavedFile() const {
    for (const auto& [name, bytes] : data.Snapshot()) {
      if (name.size() > 4 && name.substr(name.size() - 4) == ".sav") return true;
    }
    return false;
  }

  PayData data;
};

TEST_F(UnProcessPayTest, RightAfterProcessingRestoresEveryFileByteForByte) {
  for (const char* keys : {"Y{ENTER}", "y{ENTER}"}) {
    SCOPED_TRACE(keys);
    const auto before = data.Snapshot();
    Process();
    ASSERT_NE(data.Snapshot().at("eeytddat"), before.at("eeytddat"));
    const Seen seen = UnProcess(keys);
    ASSERT_EQ(seen.inputs.size(), 1u);
    EXPECT_EQ(seen.inputs[0].title, "Un-Process Pay");
    EXPECT_EQ(seen.inputs[0].text, kWarning);
    EXPECT_EQ(seen.inputs[0].defaultText, "N");
    EXPECT_TRUE(seen.messages.empty()) << "no message reports the restore";
    EXPECT_EQ(data.Snapshot(), before) << "every file as before, and no .sav file left";
  }
}

TEST_F(UnProcessPayTest, NamesStoredInCapitalsAreSavedAndRestoredAlike) {
  // Data files copied from a DOS disk carry capital names; DOS names ignore case.
  for (const auto& [name, bytes] : data.Snapshot()) {
    std::string capitals = name;
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fs::rename(data.DataDir() / name, data.DataDir() / capitals);
  }
  const auto before = data.Snapshot();
  Process();
  const auto processed = data.Snapshot();
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(processed.count(name + ".sav")) << name;
    EXPECT_EQ(processed.at(name + ".sav"), bytes) << name;
  }
  EXPECT_NE(processed.at("EEYTDDAT"), before.at("EEYTDDAT"));
  UnProcess("Y{ENTER}");
  EXPECT_EQ(data.Snapshot(), before) << "every file back under its own name, and no .sav file left";
}

TEST_F(UnProcessPayTest, AnyOtherAnswerChangesNothing) {
  Process();
  const auto processed = data.Snapshot();
  for (const char* keys : {"N{ENTER}", "Yes{ENTER}", "{ENTER}", "{ESC}", "{BS}{ENTER}"}) {
    SCOPED_TRACE(keys);
    const Seen seen = UnProcess(keys);
    EXPECT_EQ(seen.inputs.size(), 1u);
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_EQ(data.Snapshot(), processed) << "the data and the undo set stay";
  }
}

TEST_F(UnProcessPayTest, WithoutAValidSetItSaysSoAndLeavesNoEmptyCopyBehind) {
  struct Case {
    const char* name;
    const char* displayDirectory;
    const char* message;
  };
  for (const Case& c : {Case{"no set", "\\PAY", "There are no valid Processed Pay Files in C:\\PAY"},
                        Case{"root directory", "\\", "There are no valid Processed Pay Files in C:\\"}}) {
    SCOPED_TRACE(c.name);
    const auto before = data.Snapshot();
    const Seen seen = UnProcess("{ENTER}", c.displayDirectory);
    EXPECT_TRUE(seen.inputs.empty());
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_EQ(seen.messages[0].title, "Un-Process Pay");
    EXPECT_EQ(seen.messages[0].text, c.message);
    EXPECT_EQ(seen.messages[0].flags, forms::kOkOnly | forms::kExclamation);
    EXPECT_EQ(data.Snapshot(), before);
  }
}

TEST_F(UnProcessPayTest, ASecondUnProcessingFindsNoSet) {
  Process();
  UnProcess("Y{ENTER}");
  const Seen seen = UnProcess("{ENTER}");
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0].text, "There are no valid Processed Pay Files in C:\\PAY");
  EXPECT_FALSE(AnySavedFile());
}

TEST_F(UnProcessPayTest, AnInvalidSetIsNotRestoredAndItsOtherFilesStay) {
  Process();
  data.Write("paypdata.sav", 377, 1, std::string(377, '\0'));
  const auto before = data.Snapshot();
  const Seen seen = UnProcess("{ENTER}");
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0].text, "There are no valid Processed Pay Files in C:\\PAY");
  auto expected = before;
  expected.erase("paypdata.sav");
  EXPECT_EQ(data.Snapshot(), expected);
}

TEST_F(UnProcessPayTest, AFailedCopyBackIsReportedAndTheSetKept) {
  Process();
  const auto processed = data.Snapshot();
  kit::FaultyHost host;
  auto run = [&](int failAt) {
    PayRunSession session(data, "Y{ENTER}{ENTER}", &host);
    host.ResetCount();
    if (failAt > 0) host.FailAt(failAt, EACCES);
    payrun::UnProcessPay(session.Run(), session.Forms());
    return session.Messages();
  };
  // Counted once, then the data put back as processing left it.
  run(0);
  const std::vector<std::string> trace = host.Trace();
  fs::remove_all(data.DataDir());
  fs::create_directories(data.DataDir());
  for (const auto& [name, bytes] : processed) std::ofstream(data.DataDir() / name, std::ios::binary) << bytes;
  // The disk refuses the third file copied back.
  int failAt = 0;
  for (std::size_t i = 0, writes = 0; i < trace.size() && failAt == 0; ++i) {
    if (trace[i].rfind("write .dorvi-set-", 0) == 0 && ++writes == 3) failAt = static_cast<int>(i) + 1;
  }
  ASSERT_GT(failAt, 0);
  const auto messages = run(failAt);
  host.Disarm();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Un-Process Pay");
  EXPECT_EQ(messages[0].flags, forms::kOkOnly | forms::kCritical);
  EXPECT_EQ(messages[0].text,
            "The Processed Pay Files in C:\\PAY could not all be copied back.\rPermission denied.\r\r"
            "The saved files have been kept: run Un-Process Pay again once the problem is put right.");
  EXPECT_EQ(data.Snapshot(), processed) << "nothing copied back, nothing deleted";

  // Once the disk takes it, the set is still there to restore.
  UnProcess("Y{ENTER}");
  EXPECT_FALSE(AnySavedFile());
  for (const auto& [name, bytes] : processed) {
    if (name.size() > 4 && name.substr(name.size() - 4) == ".sav") {
      EXPECT_EQ(data.Snapshot().at(name.substr(0, name.size() - 4)), bytes) << name;
    }
  }
}

TEST_F(UnProcessPayTest, LaterEditsAreUndoneAndLaterFilesStay) {
  const auto before = data.Snapshot();
  Process();
  // An aged file made after the set, and a pay edited after processing.
  data.Write("eemtdold", 246, 1, common::TotalsRecord::Initial(1).Encode());
  common::PayRecord p = data.Pay(1);
  p.grossPay = payrun_test::Money("1");
  data.Put("paypdata", 1, p);
  UnProcess("Y{ENTER}");
  auto now = data.Snapshot();
  EXPECT_EQ(now.count("eemtdold"), 1u);
  now.erase("eemtdold");
  EXPECT_EQ(now, before);
}

}  // namespace
}  // namespace payrun_test
