// The bank transfer file and its copy to the bank's disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "payrun/eft_file.h"
#include "platform/forms/forms.h"
#include "tests/payrun_process/fixture.h"

namespace payrun_test {
namespace {

namespace fs = std::filesystem;

// Worked out by hand from the fixture period: employees 1 (687.65, answered Yes), 2 (1447.50)
// and 3 (3863.23); 4 is deactivated and 6 has no account.
std::string Golden() {
  PayData none;
  return none.FileBytes(fs::path(DORVI_SOURCE_DIR) / "tests/payrun_process/golden/fixture_all.dat");
}

// The three opening questions accepted, the new-or-varied question for 1, 2, 3, then the drive
// and the file name.
constexpr const char* kDefaults = "{ENTER}{ENTER}{ENTER}";
constexpr const char* kVaried = "YN{ENTER}";

std::string Prompt(const char* question, const char* exit) {
  return std::string(question) + "\r\r    ... OR ...\rClick OK or Press Enter to accept the default\r    ... OR ...\r" + exit;
}

class EftFileTest : public ::testing::Test {
 protected:
  EftFileTest() { WriteFixturePeriod(data); }

  struct Seen {
    std::vector<term::LogEntry> messages, inputs;
    std::string textScreen;  // what the plain text screen under the questions shows
  };
  Seen Produce(const std::string& keys, const char* group = "ALL") {
    PayRunSession session(data, keys);
    session.Select(1, 99, group);
    payrun::ProduceEftFile(session.Run(), session.Forms());
    EXPECT_EQ(session.System().Backend().Remaining(), 0u);
    return {session.Messages(), session.Inputs(), term::ScreenText(session.Forms().text.Buffer())};
  }

  std::string BankFile() const { return data.FileBytes(data.DataDir() / "EFTDATA.DAT"); }
  // Record n (from 1) of the bank file, without its CR LF.
  std::string Record(int n) const { return BankFile().substr(static_cast<std::size_t>(n - 1) * 122, 120); }
  static std::string At(const std::string& record, int from, int to) {
    return record.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
  }

  PayData data;
};

TEST_F(EftFileTest, TheFixturePeriodGivesTheGoldenFileOnTheDefaultDisk) {
  const fs::path driveA = data.Drive('a');
  const Seen seen = Produce(std::string(kDefaults) + kVaried + "{ENTER}{ENTER}");

  EXPECT_EQ(BankFile(), Golden());
  EXPECT_EQ(PayData::Snapshot(driveA), (std::map<std::string, std::string>{{"WBC.AB1", Golden()}}));
  EXPECT_NE(seen.textScreen.find("        1 file(s) copied"), std::string::npos);

  ASSERT_EQ(seen.inputs.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {Prompt("Enter Bank User Name", "Click Cancel or Press Esc to exit."), "Acme Trading"},
      {Prompt("Enter Description of Entries", "Click Cancel or Press Esc to Exit."), "WAGES"},
      {Prompt("Enter Date to be Processed as ddmmyy", "Click Cancel or Press Esc to exit."), "150396"},
      {Prompt("Enter drive letter for desired Disk(ette)", "Click Cancel or Press Esc to Exit."), "A"},
      {"Enter desired File Name\r\r... OR ...\r\rClick OK or Press Enter to accept the default.", "WBC.AB1"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen.inputs[i].title, "Produce EFT File");
    EXPECT_EQ(seen.inputs[i].text, expected[i].first);
    EXPECT_EQ(seen.inputs[i].defaultText, expected[i].second);
  }
  ASSERT_EQ(seen.messages.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    const term::LogEntry& m = seen.messages[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(m.title, "Produce EFT File : Employee  " + std::to_string(n) + ".");
    EXPECT_EQ(m.text, "Is this a NEW or VARIED Account Name,\r\nAccount Number or BSB number ?");
    EXPECT_EQ(m.flags, forms::kYesNo | forms::kDefaultButton2);
  }
}

TEST_F(EftFileTest, TypedAnswersAndAGroup) {
  const fs::path driveA = data.Drive('a');
  // A long user name, a long description, a date as typed, the fortnightly group, a typed name.
  Produce("  my company pty ltd and sons extra  {ENTER}fortnight pay run{ENTER}010496x{ENTER}Y{ENTER}bank.dat{ENTER}", "F");
  ASSERT_EQ(BankFile().size(), 3u * 122);
  const std::string d = Record(1), one = Record(2), total = Record(3);
  EXPECT_EQ(At(d, 31, 56), "MY COMPANY PTY LTD AND SON");
  EXPECT_EQ(At(d, 63, 74), "FORTNIGHT PA");
  EXPECT_EQ(At(d, 75, 80), "010496");
  EXPECT_EQ(At(one, 1, 30), "1063-111987654321N530000144750");
  EXPECT_EQ(At(one, 63, 80), "2                 ");
  EXPECT_EQ(At(one, 97, 112), "MY COMPANY PTY L");
  EXPECT_EQ(At(total, 21, 50), "000014475000001447500000000000");
  EXPECT_EQ(At(total, 75, 80), "000001");
  EXPECT_EQ(PayData::Snapshot(driveA), (std::map<std::string, std::string>{{"BANK.DAT", BankFile()}}));
}

TEST_F(EftFileTest, ABlankUserNameIsTaken) {
  data.Drive('a');
  Produce("   {ENTER}{ENTER}{ENTER}NNN{ENTER}{ENTER}");
  EXPECT_EQ(At(Record(1), 31, 56), std::string(26, ' '));
  EXPECT_EQ(At(Record(2), 97, 112), std::string(16, ' '));
}

TEST_F(EftFileTest, TheDriveAnswerPicksTheFolder) {
  struct Case {
    const char* answer;
    char drive;
  };
  for (const Case& c : {Case{"b", 'b'}, Case{"B", 'b'}, Case{" e ", 'e'}, Case{"C", 'c'}, Case{"A:", 'a'},
                        Case{"b:", 'a'}, Case{"Z", 'a'}}) {
    SCOPED_TRACE(c.answer);
    PayData fresh;
    WriteFixturePeriod(fresh);
    for (char letter : {'a', 'b', 'e'}) fresh.Drive(letter);
    PayRunSession session(fresh, std::string(kDefaults) + "NNN" + c.answer + "{ENTER}{ENTER}");
    payrun::ProduceEftFile(session.Run(), session.Forms());
    EXPECT_TRUE(fs::exists(fresh.ProgramDir() / "drives" / std::string(1, c.drive) / "WBC.AB1"));
    EXPECT_FALSE(fs::exists(fresh.ProgramDir() / "drives" / std::string(1, c.drive) / "testfile.tmp"));
    EXPECT_TRUE(session.Messages().size() == 3u) << "no drive problem";
  }
}

TEST_F(EftFileTest, AMissingDriveGivesTheDriveMessageAndTheQuestionAgain) {
  // No drives/a: the message, then the drive asked again; "b" then copies there.
  const fs::path driveB = data.Drive('b');
  const Seen seen = Produce(std::string(kDefaults) + "NNN" + "{ENTER}{ENTER}" + "{ENTER}" + "b{ENTER}{ENTER}");
  ASSERT_EQ(seen.messages.size(), 4u);
  EXPECT_EQ(seen.messages[3].title, "Produce EFT File");
  EXPECT_EQ(seen.messages[3].text, "There is a problem with drive A.");
  EXPECT_EQ(seen.messages[3].flags, forms::kOkOnly | forms::kExclamation);
  ASSERT_EQ(seen.inputs.size(), 7u);
  EXPECT_EQ(seen.inputs[5].defaultText, "A") << "the drive is asked again with the default A";
  EXPECT_TRUE(fs::exists(driveB / "WBC.AB1"));
  EXPECT_FALSE(fs::exists(data.ProgramDir() / "drives" / "a"));
}

TEST_F(EftFileTest, ANameThatIsNotAPlainFileNameGoesTheWayOfTheDriveError) {
  for (const char* name : {"..\\X.AB1", "A:X.AB1", "*.AB1", "SUB\\X.AB1", "X?.AB1", "X/Y", "   ", ".", "..", "sub"}) {
    SCOPED_TRACE(name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    const fs::path driveA = fresh.Drive('a');
    fs::create_directory(driveA / "sub");
    PayRunSession session(fresh, std::string(kDefaults) + "NNN{ENTER}{BS}" + name + "{ENTER}{ENTER}{ESC}");
    payrun::ProduceEftFile(session.Run(), session.Forms());
    ASSERT_EQ(session.Messages().size(), 4u);
    EXPECT_EQ(session.Messages()[3].text, "There is a problem with drive A.");
    EXPECT_EQ(term::ScreenText(session.Forms().text.Buffer()).find("copied"), std::string::npos)
        << "nothing is reported copied";
    EXPECT_TRUE(PayData::Snapshot(driveA).empty());
    EXPECT_TRUE(PayData::Snapshot(driveA / "sub").empty());
    EXPECT_TRUE(PayData::Snapshot(fresh.ProgramDir() / "drives" / "c").empty());
  }
}

TEST_F(EftFileTest, AFileOnTheDiskIsReplacedOnlyWhenAsked) {
  const fs::path driveA = data.Drive('a');
  const std::string old = "last period's bank file\r\n";
  {
    std::ofstream(driveA / "WBC.AB1", std::ios::binary) << old;
    std::ofstream(driveA / "testfile.tmp", std::ios::binary) << "the user's own file";
  }
  // No, twice: the name is asked again each time; then another name is copied to.
  const Seen no = Produce(std::string(kDefaults) + kVaried + "{ENTER}" + "{ENTER}N" + "{ENTER}N" + "new.ab1{ENTER}");
  EXPECT_EQ(data.FileBytes(driveA / "WBC.AB1"), old) << "kept byte for byte";
  EXPECT_EQ(data.FileBytes(driveA / "NEW.AB1"), Golden());
  ASSERT_EQ(no.messages.size(), 5u);
  for (std::size_t i : {3u, 4u}) {
    EXPECT_EQ(no.messages[i].title, "Produce EFT File");
    EXPECT_EQ(no.messages[i].text, "A:\\WBC.AB1 already exists.\rDo you want to replace it?");
    EXPECT_EQ(no.messages[i].flags, forms::kYesNo | forms::kExclamation | forms::kDefaultButton2);
  }
  ASSERT_EQ(no.inputs.size(), 7u);
  for (std::size_t i : {5u, 6u}) EXPECT_EQ(no.inputs[i].defaultText, "WBC.AB1") << "the name asked again";

  // Yes replaces it; a name not on the disk is not asked about.
  const Seen yes = Produce(std::string(kDefaults) + kVaried + "{ENTER}" + "{ENTER}Y");
  EXPECT_EQ(data.FileBytes(driveA / "WBC.AB1"), Golden());
  EXPECT_EQ(yes.messages.size(), 4u);
  EXPECT_EQ(yes.inputs.size(), 5u);
  EXPECT_NE(yes.textScreen.find("        1 file(s) copied"), std::string::npos);
  // The write test of the disk touched no file of the user's, and left none of its own.
  EXPECT_EQ(PayData::Snapshot(driveA),
            (std::map<std::string, std::string>{{"NEW.AB1", Golden()}, {"WBC.AB1", Golden()},
                                                {"testfile.tmp", "the user's own file"}}));
}

TEST_F(EftFileTest, AnEmptyNameCopiesUnderTheFilesOwnName) {
  const fs::path driveA = data.Drive('a');
  Produce(std::string(kDefaults) + "NNN{ENTER}{BS}{ENTER}");
  EXPECT_EQ(PayData::Snapshot(driveA), (std::map<std::string, std::string>{{"EFTDATA.DAT", BankFile()}}));
}

TEST_F(EftFileTest, CancellingLeavesAnEmptyOrAnUncopiedFile) {
  struct Case {
    const char* name;
    std::string keys;
    std::size_t inputs;
    std::size_t size;
  };
  const Case cases[] = {
      {"user name", "{ESC}", 1, 0},
      {"user name emptied", "{BS}{ENTER}", 1, 0},
      {"description", "{ENTER}{ESC}", 2, 0},
      {"date", "{ENTER}{ENTER}{ESC}", 3, 0},
      {"date of blanks", "{ENTER}{ENTER}      {ENTER}", 3, 0},
      {"drive", std::string(kDefaults) + "NNN{ESC}", 4, 610},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    const fs::path driveA = fresh.Drive('a');
    fresh.Write("EFTDATA.DAT", 122, 1, std::string(122, 'x'));  // last period's file
    PayRunSession session(fresh, c.keys);
    payrun::ProduceEftFile(session.Run(), session.Forms());
    EXPECT_EQ(session.Inputs().size(), c.inputs);
    EXPECT_EQ(fs::file_size(fresh.DataDir() / "EFTDATA.DAT"), c.size);
    EXPECT_TRUE(PayData::Snapshot(driveA).empty());
  }
}

TEST_F(EftFileTest, ANetPayTooLargeForTheAmountFieldIsRefused) {
  const fs::path driveA = data.Drive('a');
  common::PayRecord p = data.Pay(2);
  p.netPay = Money("100000000");
  data.Put("paypdata", 2, p);
  const Seen seen = Produce(std::string(kDefaults) + "N{ENTER}");
  ASSERT_EQ(seen.messages.size(), 2u);
  EXPECT_EQ(seen.messages[1].title, "Produce EFT File");
  EXPECT_NE(seen.messages[1].text.find("Employee  2 (Mary Jones)"), std::string::npos) << seen.messages[1].text;
  EXPECT_EQ(seen.inputs.size(), 3u) << "no drive question";
  EXPECT_EQ(fs::file_size(data.DataDir() / "EFTDATA.DAT"), 0u);
  EXPECT_TRUE(PayData::Snapshot(driveA).empty());
}

TEST_F(EftFileTest, TheLargestAmountFitsButNotATotalBeyondTenDigits) {
  data.Drive('a');
  common::PayRecord p = data.Pay(3);
  p.netPay = Money("99999999.99");
  data.Put("paypdata", 3, p);
  // The monthly group alone: the amount and the totals are ten nines.
  Produce(std::string(kDefaults) + "N{ENTER}{ENTER}", "M");
  EXPECT_EQ(At(Record(2), 21, 30), "9999999999");
  EXPECT_EQ(At(Record(3), 21, 40), "99999999999999999999");
  // With the others the net total needs eleven digits: refused, nothing copied.
  PayData all;
  WriteFixturePeriod(all);
  all.Put("paypdata", 3, p);
  const fs::path driveA = all.Drive('a');
  PayRunSession session(all, std::string(kDefaults) + "NNN{ENTER}");
  payrun::ProduceEftFile(session.Run(), session.Forms());
  ASSERT_EQ(session.Messages().size(), 4u);
  EXPECT_EQ(session.Messages()[3].title, "Produce EFT File");
  EXPECT_EQ(fs::file_size(all.DataDir() / "EFTDATA.DAT"), 0u);
  EXPECT_TRUE(PayData::Snapshot(driveA).empty());
}

TEST_F(EftFileTest, WhoIsPaid) {
  struct Case {
    const char* name;
    std::string firstName;
    const char* status;
    const char* bsb;
    const char* netPay;
    bool paid;
  };
  const Case cases[] = {
      {"paid", "John", "A", "062-000", "687.65", true},
      {"no account", "John", "A", "000-000", "687.65", false},
      {"BSB beginning 000", "John", "A", "000-123", "687.65", false},
      {"BSB read to the hyphen", "John", "A", "1-00000", "687.65", true},
      {"net pay 0", "John", "A", "062-000", "0", false},
      {"net pay 5 cents", "John", "A", "062-000", "0.05", true},
      {"deactivated", "John", "D", "062-000", "687.65", false},
      {"terminated", "John", "T", "062-000", "687.65", false},
      {"free number", std::string("\xEA") + "Blank", "A", "062-000", "687.65", false},
      {"blank first name", "", "A", "062-000", "687.65", false},
      {"first name read past the end", std::string(10, '\0'), "A", "062-000", "687.65", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    common::EmployeeRecord e = fresh.Employee(1);
    e.firstName = c.firstName;
    e.status = c.status;
    e.bsb = c.bsb;
    fresh.Put("eefile", 1, e);
    common::PayRecord p = fresh.Pay(1);
    p.netPay = Money(c.netPay);
    fresh.Put("paypdata", 1, p);
    PayRunSession session(fresh, std::string(kDefaults) + (c.paid ? "NNN" : "NN") + "{ESC}");
    payrun::ProduceEftFile(session.Run(), session.Forms());
    const std::string file = fresh.FileBytes(fresh.DataDir() / "EFTDATA.DAT");
    const std::string total = file.substr(file.size() - 122, 120);
    EXPECT_EQ(At(total, 75, 80), c.paid ? "000003" : "000002");
    if (c.paid) {
      EXPECT_EQ(At(file.substr(122, 120), 2, 8), c.bsb);
      if (std::string(c.netPay) == "0.05") {
        EXPECT_EQ(At(file.substr(122, 120), 21, 30), "0000000005");
      }
    }
  }
}

TEST(EftFormatTest, Amounts) {
  struct Case {
    const char* text;
    const char* amount;
  };
  for (const Case& c : {Case{" 123456", "0000123456"}, Case{" 5", "0000000005"}, Case{" 0", "0000000000"},
                        Case{"-123", "0000000123"}, Case{" 9999999999", "9999999999"},
                        Case{" 10000000000", "0000000000"}, Case{"", "0000000000"}}) {
    EXPECT_EQ(payrun::FormatEftAmount(c.text), c.amount) << c.text;
  }
}

TEST(EftFormatTest, AccountNumbers) {
  struct Case {
    std::string stored;
    const char* written;
  };
  for (const Case& c : {Case{"12-345678", " 12345678"}, Case{"000000000", "000000000"},
                        Case{"  5551234", "  5551234"}, Case{"1234-5678", " 12345678"},
                        Case{std::string("12\0 34-56", 9), "   123456"}, Case{std::string(9, '\0'), "         "}}) {
    EXPECT_EQ(payrun::CleanAccountNumber(c.stored), c.written) << c.stored;
  }
}

TEST(EftFormatTest, PlainFileNames) {
  for (const char* name : {"WBC.AB1", "BANK.DAT", "AB .AB1", "X", "EFT-96.01"}) {
    EXPECT_TRUE(payrun::IsPlainFileName(name)) << name;
  }
  for (std::string name : {std::string(""), std::string("   "), std::string("."), std::string(".."),
                           std::string("..\\X"), std::string("A:X"), std::string("*.AB1"), std::string("X?"),
                           std::string("SUB\\X"), std::string("X/Y"), std::string("X\tY"), std::string("X\0Y", 3)}) {
    EXPECT_FALSE(payrun::IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace payrun_test
