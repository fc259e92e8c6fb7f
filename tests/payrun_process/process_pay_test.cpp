// Processing the stored pays into the totals and the leave credits.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/text.h"
#include "payrun/unprocess_pay.h"
#include "platform/dos/dos_error.h"
#include "payrun/process_pay.h"
#include "platform/forms/forms.h"
#include "tests/kit/faulty_host.h"
#include "tests/payrun_process/fixture.h"

namespace payrun_test {
namespace {

using common::AccumRecord;
using common::AwardRecord;
using common::Currency;
using common::EmployeeRecord;
using common::PayRecord;
using common::TotalsRecord;

using TotalsField = Currency& (*)(TotalsRecord&);

// What one processed pay adds to each totals field: the weekly employee 1 (a rostered day paid),
// the fortnightly employee 2 (leave taken, completing a leave year), the monthly casual 3 (no
// company super), and the employer (the three together, absent hours of full-time staff only).
struct AddedRow {
  const char* field;
  TotalsField at;
  const char* weekly;
  const char* fortnightly;
  const char* monthly;
  const char* employer;
};

#define FIELD(name) +[](TotalsRecord& t) -> Currency& { return t.name; }
const AddedRow kAdded[] = {
    {"normalHours", FIELD(normalHours), "30.4", "60", "160", "250.4"},
    {"overtimeHours", FIELD(overtimeHours), "3", "0", "0", "3"},
    {"sickHours", FIELD(sickHours), "0", "8", "0", "8"},
    {"absentHours", FIELD(absentHours), "2", "4", "6", "2"},
    {"publicHolidayHours", FIELD(publicHolidayHours), "0", "0", "8", "8"},
    {"annualLeaveHours", FIELD(annualLeaveHours), "0", "4", "0", "4"},
    {"normalPay", FIELD(normalPay), "628", "1500", "4875.13", "7003.13"},
    {"sickPay", FIELD(sickPay), "0", "200", "0", "200"},
    {"rdoPay", FIELD(rdoPay), "152", "0", "0", "152"},
    {"overtimePay", FIELD(overtimePay), "90", "0", "0", "90"},
    {"preCalcPay", FIELD(preCalcPay), "0", "50", "0", "50"},
    {"allowancePay 1", FIELD(allowancePay[0]), "20", "0", "45", "65"},
    {"allowancePay 2", FIELD(allowancePay[1]), "10", "0", "0", "10"},
    {"allowancePay 3", FIELD(allowancePay[2]), "5.5", "0", "0", "5.5"},
    {"allowancePay 4", FIELD(allowancePay[3]), "0", "0", "0", "0"},
    {"allowancePay 5", FIELD(allowancePay[4]), "0", "0", "0", "0"},
    {"holidayPay", FIELD(holidayPay), "0", "117.5", "0", "117.5"},
    {"holidayLoadingPay", FIELD(holidayLoadingPay), "0", "17.5", "0", "17.5"},
    {"publicHolidayPay", FIELD(publicHolidayPay), "0", "0", "240", "240"},
    {"lsTermPay", FIELD(lsTermPay), "0", "0", "0", "0"},
    {"alTermPay", FIELD(alTermPay), "0", "0", "0", "0"},
    {"eligibleTermPay", FIELD(eligibleTermPay), "0", "0", "0", "0"},
    {"grossPay", FIELD(grossPay), "905.5", "1867.5", "5160.13", "7933.13"},
    {"taxPayable", FIELD(taxPayable), "200.35", "420", "1234.56", "1854.91"},
    {"unionDues", FIELD(unionDues), "5", "0", "12.34", "17.34"},
    {"employeeSuper", FIELD(employeeSuper), "10", "0", "50", "60"},
    // 9 % of 805.50 (gross less allowances 2 and overtime; allowances 1 and 3 are superable) + 5;
    // 9 % of 1800 + 2 x 5; none for 3.
    {"employerSuper", FIELD(employerSuper), "77.495", "172", "0", "249.495"},
    {"otherDeductions", FIELD(otherDeductions), "2.5", "0", "0", "2.5"},
    {"netPay", FIELD(netPay), "687.65", "1447.5", "3863.23", "5998.38"},
    // 1.5 % of 815.50 + 2; 1.5 % of 1800 + 2 x 2; 0.5 % of 5160.13 (25.80065, whose double lies
    // above the half) + 3.
    {"awardOther", FIELD(awardOther), "14.2325", "31", "28.8007", "74.0332"},
};

// The totals records' differences, one line per field that differs from what was expected.
std::string Differences(const TotalsRecord& before, const TotalsRecord& after, int column) {
  std::string out;
  for (const AddedRow& row : kAdded) {
    const char* expected = column == 0 ? row.weekly : column == 1 ? row.fortnightly : column == 2 ? row.monthly : row.employer;
    TotalsRecord b = before, a = after;
    const Currency added = row.at(a) - row.at(b);
    if (added != Money(expected)) out += std::string(row.field) + ": added " + MoneyText(added) + ", expected " + expected + "\n";
  }
  return out;
}

// The leave accumulators and the service year after the run.
struct AccumRow {
  int employee;
  const char *hours, *absent, *normalPay, *annualLeave, *sick, *rdoHours, *rdoCredit;
  int serviceYear;
};
const AccumRow kAccumAfter[] = {
    // 30.4 normal + 2 absent hours; sick 60 x 30.4 / 1976; RDO: 7.2 + 1.52 - 7.6 hours,
    // 7.9 + 1.57 - CUR(7.6 x 9.47 / 8.72) credit.
    {1, "1032.4", "2", "20780", "100", "30.9231", "1.12", "1.2163", 2},
    // The year is complete (2006 hours): part-time leave (2006 - 20) x 152 / 1976 on 50 - 4;
    // sick 20 - 8 + 80 x 60 / 1976 at the year-4 rate; the accumulators start again.
    {2, "0", "0", "0", "198.7692", "14.4291", "0", "0", 8},
    // 160 normal + 8 public holiday + 6 unworked hours; sick 80 x 160 / 2080.
    {3, "674", "6", "19875.13", "0", "16.1538", "0", "0", 1},
};

std::string AccumText(const AccumRecord& a, int serviceYear) {
  return MoneyText(a.hoursSinceUpdate) + " " + MoneyText(a.absentHoursSinceUpdate) + " " +
         MoneyText(a.normalPaySinceUpdate) + " " + MoneyText(a.annualLeaveCredit) + " " +
         MoneyText(a.sickLeaveCredit) + " " + MoneyText(a.rdoHours) + " " + MoneyText(a.rdoCredit) +
         " year " + std::to_string(serviceYear);
}

std::string ExpectedAccumText(const AccumRow& r) {
  return std::string(r.hours) + " " + r.absent + " " + r.normalPay + " " + r.annualLeave + " " + r.sick + " " +
         r.rdoHours + " " + r.rdoCredit + " year " + std::to_string(r.serviceYear);
}

class ProcessPayTest : public ::testing::Test {
 protected:
  ProcessPayTest() { WriteFixturePeriod(data); }

  // Runs processing over the selection; the closing message is answered by Enter.
  std::vector<term::LogEntry> Process(int first, int last, const char* group, const char* keys = "{ENTER}") {
    PayRunSession session(data, keys);
    session.Select(first, last, group);
    payrun::ProcessPay(session.Run(), session.Forms());
    EXPECT_EQ(session.System().Backend().Remaining(), 0u);
    return session.Messages();
  }

  // The records of one employee as bytes (to show that nothing of it was written).
  std::string EmployeeBytes(int n) const {
    std::string all;
    for (auto [file, length] : {std::pair<const char*, int>{"eefile", 238}, {"eecumdat", 60}, {"eemtddat", 246}, {"eeytddat", 246}}) {
      all += data.Read(file, length, n);
    }
    return all;
  }

  // The data directory made to hold exactly these files again.
  void PutBack(const std::map<std::string, std::string>& files) const {
    std::filesystem::remove_all(data.DataDir());
    std::filesystem::create_directories(data.DataDir());
    for (const auto& [name, bytes] : files) {
      std::ofstream(data.DataDir() / name, std::ios::binary) << bytes;
    }
  }

  bool Processed(int n, const TotalsRecord& yearBefore) const {
    return data.Totals("eeytddat", n).paysProcessed == yearBefore.paysProcessed + 1;
  }

  PayData data;
};

TEST_F(ProcessPayTest, AddsEachPayIntoTheFourTotalsAndAccruesTheLeave) {
  const auto before = data.Snapshot();
  std::vector<TotalsRecord> ytd, mtd;
  for (int n = 1; n <= 3; ++n) {
    ytd.push_back(data.Totals("eeytddat", n));
    mtd.push_back(data.Totals("eemtddat", n));
  }
  const TotalsRecord coYtd = data.Totals("coytddat", 1), coMtd = data.Totals("comtddat", 1);

  const auto messages = Process(1, 99, "ALL");

  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("employee " + std::to_string(n));
    EXPECT_EQ(Differences(ytd[n - 1], data.Totals("eeytddat", n), n - 1), "");
    EXPECT_EQ(Differences(mtd[n - 1], data.Totals("eemtddat", n), n - 1), "");
    EXPECT_EQ(data.Totals("eeytddat", n).paysProcessed, ytd[n - 1].paysProcessed + 1);
    EXPECT_EQ(data.Totals("eemtddat", n).paysProcessed, mtd[n - 1].paysProcessed + 1);
    EXPECT_EQ(data.Totals("eeytddat", n).key, common::RecordKey(n));
    EXPECT_EQ(data.Totals("eeytddat", n).crlf, "\r\n");
  }
  EXPECT_EQ(Differences(coYtd, data.Totals("coytddat", 1), 3), "");
  EXPECT_EQ(Differences(coMtd, data.Totals("comtddat", 1), 3), "");
  // One pay run, however many pays.
  EXPECT_EQ(data.Totals("coytddat", 1).paysProcessed, 21);
  EXPECT_EQ(data.Totals("comtddat", 1).paysProcessed, 3);
  EXPECT_EQ(data.Totals("coytddat", 1).key, std::string(2, '\0'));

  for (const AccumRow& row : kAccumAfter) {
    SCOPED_TRACE("employee " + std::to_string(row.employee));
    EXPECT_EQ(AccumText(data.Accum(row.employee), data.Employee(row.employee).serviceYear), ExpectedAccumText(row));
  }

  // Nothing else changed: the deactivated 4, the casual short of hours 6, the free numbers, and
  // the files processing only reads.
  const auto after = data.Snapshot();
  for (const char* file : {"paypdata", "termpay", "awards", "allowdat", "taxfile", "codata32"}) {
    EXPECT_EQ(after.at(file), before.at(file)) << file;
  }
  for (const char* file : {"eefile", "eecumdat", "eemtddat", "eeytddat"}) {
    const int length = std::string(file) == "eefile" ? 238 : std::string(file) == "eecumdat" ? 60 : 246;
    EXPECT_EQ(after.at(file).substr(3 * length), before.at(file).substr(3 * length)) << file;
  }
  // Employee 1's record is written back whole: only what processing changes differs.
  EmployeeRecord one = data.Employee(1);
  EXPECT_EQ(one.Encode(), EmployeeRecord::Decode(before.at("eefile").substr(0, 238)).Encode());

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Process Pay");
  // The deactivated 4 and the casual 6 short of hours are named with the reason.
  EXPECT_EQ(messages[0].text,
            " 3  Pays were processed in this run.\r\rNot processed:\rEmployee  4  Kate Dunn: not active\r"
            "Employee  6  Bob Casual: hours below the award's");
  EXPECT_EQ(messages[0].flags, forms::kOkOnly | forms::kInformation);
}

TEST_F(ProcessPayTest, TakesTheUndoSetOfEveryDataFileBeforeAnyChange) {
  data.Write("eemtdold", 246, 1, common::TotalsRecord::Initial(1).Encode());  // an aged file is in the set too
  std::filesystem::create_directory(data.DataDir() / "subdir");
  const auto before = data.Snapshot();
  Process(1, 99, "ALL");
  const auto after = data.Snapshot();
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name + ".sav")) << name;
    EXPECT_EQ(after.at(name + ".sav"), bytes) << name;
  }
  EXPECT_TRUE(after.count(std::string(payrun::kPayStampFile)));
  EXPECT_EQ(after.size(), 2 * before.size() + 1) << "no file but the data files, their copies and the stamp";
}

TEST_F(ProcessPayTest, ProcessingTwiceAnsweredYesAddsEverythingTwice) {
  const TotalsRecord ytd0 = data.Totals("eeytddat", 2), coMtd0 = data.Totals("comtddat", 1);
  Process(1, 99, "ALL");
  const auto afterFirst = data.Snapshot();
  const TotalsRecord ytd1 = data.Totals("eeytddat", 2), coMtd1 = data.Totals("comtddat", 1);
  const auto second = Process(1, 99, "ALL", "Y{ENTER}");
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].text, "These pays were processed on 15/03/1996. Process them again?");
  const TotalsRecord ytd2 = data.Totals("eeytddat", 2), coMtd2 = data.Totals("comtddat", 1);
  for (const AddedRow& row : kAdded) {
    TotalsRecord a = ytd0, b = ytd1, c = ytd2, d = coMtd0, e = coMtd1, f = coMtd2;
    EXPECT_EQ(row.at(c) - row.at(a), Money(row.fortnightly) + Money(row.fortnightly)) << row.field;
    EXPECT_EQ(row.at(b) - row.at(a), Money(row.fortnightly)) << row.field;
    EXPECT_EQ(row.at(f) - row.at(d), Money(row.employer) + Money(row.employer)) << row.field;
    EXPECT_EQ(row.at(e) - row.at(d), Money(row.employer)) << row.field;
  }
  EXPECT_EQ(ytd2.paysProcessed, ytd0.paysProcessed + 2);
  EXPECT_EQ(coMtd2.paysProcessed, coMtd0.paysProcessed + 2);
  // The second run's undo set is the data as the first run left it.
  const auto now = data.Snapshot();
  for (const auto& [name, bytes] : afterFirst) {
    if (name.size() > 4 && name.substr(name.size() - 4) == ".sav") continue;
    if (name == payrun::kPayStampFile) continue;
    EXPECT_EQ(now.at(name + ".sav"), bytes) << name;
  }
}

TEST_F(ProcessPayTest, AGroupTakesOnlyItsPayFrequency) {
  struct Case {
    const char* group;
    std::vector<int> processed;
    std::string message;
  };
  // The pays of the other frequencies are named, with 4 (deactivated) and 6 (short of hours).
  const std::string four = "\rEmployee  4  Kate Dunn: not active";
  const std::string six = "\rEmployee  6  Bob Casual: hours below the award's";
  const std::string one = "\rEmployee  1  John Smith: not this pay frequency";
  const std::string two = "\rEmployee  2  Mary Jones: not this pay frequency";
  const std::string three = "\rEmployee  3  Peter Brown: not this pay frequency";
  const std::string head = " 1  Pays were processed in this run.\r\rNot processed:";
  for (const Case& c : {Case{"W", {1}, head + two + three + four + six},
                        Case{"F", {2}, head + one + three + four + "\rEmployee  6  Bob Casual: not this pay frequency"},
                        Case{"M", {3}, head + one + two + four + "\rEmployee  6  Bob Casual: not this pay frequency"}}) {
    SCOPED_TRACE(c.group);
    PayData fresh;
    WriteFixturePeriod(fresh);
    std::vector<TotalsRecord> ytd;
    for (int n = 1; n <= 3; ++n) ytd.push_back(fresh.Totals("eeytddat", n));
    PayRunSession session(fresh, "{ENTER}");
    session.Select(1, 99, c.group);
    payrun::ProcessPay(session.Run(), session.Forms());
    for (int n = 1; n <= 3; ++n) {
      const bool expected = std::find(c.processed.begin(), c.processed.end(), n) != c.processed.end();
      EXPECT_EQ(fresh.Totals("eeytddat", n).paysProcessed == ytd[n - 1].paysProcessed + 1, expected) << n;
    }
    ASSERT_EQ(session.Messages().size(), 1u);
    EXPECT_EQ(session.Messages()[0].text, c.message);
  }
}

TEST_F(ProcessPayTest, AWeeklyRunTakesTheUndoSetForAnyActivePayInTheRange) {
  // No weekly pay at all, but the fortnightly employee 2 has one: the set is taken all the same.
  for (int n : {1, 6}) {
    PayRecord p = data.Pay(n);
    p.grossPay = Currency();
    data.Put("paypdata", n, p);
  }
  const auto before = data.Snapshot();
  const auto messages = Process(1, 99, "W");
  const auto after = data.Snapshot();
  EXPECT_EQ(after.at("eeytddat.sav"), before.at("eeytddat"));
  EXPECT_EQ(after.at("eeytddat"), before.at("eeytddat"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "No pays were processed in this run.\r\rNot processed:\rEmployee  2  Mary Jones: not this pay frequency\r"
            "Employee  3  Peter Brown: not this pay frequency\rEmployee  4  Kate Dunn: not active");

  // With no active pay in the range (4 is deactivated, 5 free), no set is taken.
  PayData other;
  WriteFixturePeriod(other);
  PayRunSession session(other, "{ENTER}");
  session.Select(4, 5, "ALL");
  payrun::ProcessPay(session.Run(), session.Forms());
  EXPECT_FALSE(std::filesystem::exists(other.DataDir() / "paypdata.sav"));
  EXPECT_FALSE(std::filesystem::exists(other.DataDir() / "eefile.sav"));
}

// The pay's hours against the award's weekly hours (38 here) for every frequency.
TEST_F(ProcessPayTest, TheHoursTestUsesTheWeeklyHoursOrEightyPercentWithAnRdo) {
  struct Case {
    const char* name;
    const char* frequency;
    const char* type;
    const char* payRdo;
    const char* normal;
    const char* leave;     // annual leave hours
    const char* overtime;  // not counted
    bool processed;
  };
  const Case cases[] = {
      {"fortnightly 40 hours", "F", "P", "N", "40", "0", "0", true},
      {"casual 20 hours", "W", "C", "N", "20", "0", "0", false},
      {"38 hours exactly", "W", "F", "N", "38", "0", "0", true},
      {"leave hours count", "W", "F", "N", "30", "8", "0", true},
      {"overtime does not count", "W", "F", "N", "37", "0", "3", false},
      {"RDO: 80 percent is 30.4", "W", "F", "Y", "30.4", "0", "0", true},
      {"RDO: just below 30.4", "W", "F", "Y", "30.3999", "0", "0", false},
      {"monthly with RDO 30.4", "M", "F", "Y", "30.4", "0", "0", true},
      {"lower-case y is no answer", "W", "F", "y", "40", "0", "0", false},
      {"any other value", "W", "F", "X", "40", "0", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    EmployeeRecord e = fresh.Employee(1);
    e.payFrequency = c.frequency;
    e.employmentType = c.type;
    fresh.Put("eefile", 1, e);
    PayRecord p = fresh.Pay(1);
    p.normalHoursAt = {Money(c.normal), Currency(), Currency(), Currency(), Currency()};
    p.overtimeHoursAt = {Money(c.overtime), Currency(), Currency(), Currency(), Currency()};
    p.absentHours = Currency();
    p.annualLeaveHours = Money(c.leave);
    p.payRdo = c.payRdo;
    fresh.Put("paypdata", 1, p);
    const TotalsRecord ytd = fresh.Totals("eeytddat", 1);
    const std::string untouched = fresh.Read("eecumdat", 60, 1) + fresh.Read("eefile", 238, 1);
    PayRunSession session(fresh, "{ENTER}");
    session.Select(1, 1, "ALL");
    payrun::ProcessPay(session.Run(), session.Forms());
    EXPECT_EQ(fresh.Totals("eeytddat", 1).paysProcessed == ytd.paysProcessed + 1, c.processed);
    if (!c.processed) {
      EXPECT_EQ(fresh.Read("eecumdat", 60, 1) + fresh.Read("eefile", 238, 1), untouched);
    }
    ASSERT_EQ(session.Messages().size(), 1u);
    EXPECT_EQ(session.Messages()[0].text,
              c.processed ? " 1  Pays were processed in this run."
                          : "No pays were processed in this run.\r\rNot processed:\r"
                            "Employee  1  John Smith: hours below the award's");
  }
}

TEST_F(ProcessPayTest, AnEmployeePickedAloneIsToldWhyNothingWasProcessed) {
  struct Case {
    const char* name;
    const char* status;
    const char* gross;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"deactivated", "D", "500", {"Employee  4  has been Deactivated.", "No pays were processed in this run."}},
      {"deactivated without a pay", "D", "0", {"Employee  4  has been Deactivated.", "No pays were processed in this run."}},
      {"terminated", "T", "500", {"Employee  4  has been Terminated.", "No pays were processed in this run."}},
      {"no pay calculated", "A", "0", {"No pay has been calculated for Employee  4.", "No pays were processed in this run."}},
      {"a negative pay is no pay, but not told", "A", "-1", {"No pays were processed in this run."}},
      {"processed", "A", "500", {" 1  Pays were processed in this run."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    EmployeeRecord e = fresh.Employee(4);
    e.status = c.status;
    fresh.Put("eefile", 4, e);
    PayRecord p = fresh.Pay(4);
    p.grossPay = Money(c.gross);
    fresh.Put("paypdata", 4, p);
    PayRunSession session(fresh, c.messages.size() == 2 ? "{ENTER}{ENTER}" : "{ENTER}");
    session.Select(4, 4, "ALL");
    payrun::ProcessPay(session.Run(), session.Forms());
    std::vector<std::string> texts;
    for (const auto& m : session.Messages()) {
      texts.push_back(m.text);
      EXPECT_EQ(m.title, "Process Pay");
      EXPECT_EQ(m.flags, forms::kOkOnly | forms::kInformation);
    }
    EXPECT_EQ(texts, c.messages);
  }
}

TEST_F(ProcessPayTest, OnlyTheFirstByteOfTheFirstNameMarksAFreeNumber) {
  struct Case {
    const char* name;
    std::string firstName;
    bool processed;
  };
  const Case cases[] = {
      {"free number", std::string("\xEA") + "Blank", false},
      {"blank first name", "", true},
      {"zero bytes", std::string(10, '\0'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    EmployeeRecord e = fresh.Employee(1);
    e.firstName = c.firstName;
    fresh.Put("eefile", 1, e);
    const TotalsRecord ytd = fresh.Totals("eeytddat", 1);
    PayRunSession session(fresh, "{ENTER}");
    session.Select(1, 1, "ALL");
    payrun::ProcessPay(session.Run(), session.Forms());
    EXPECT_EQ(fresh.Totals("eeytddat", 1).paysProcessed == ytd.paysProcessed + 1, c.processed);
    // The undo set's search does not look at the mark.
    EXPECT_TRUE(std::filesystem::exists(fresh.DataDir() / "paypdata.sav"));
  }
}

TEST_F(ProcessPayTest, EmployerSuperAndAwardOtherFollowTheFrequencyAndTheFlags) {
  struct Case {
    const char* name;
    const char* frequency;
    const char* companySuper;
    short award;
    const char* employerSuper;
    const char* awardOther;
  };
  // Employee 3's pay (gross 5160.13, allowance 45 superable) under awards 1 and 2.
  const Case cases[] = {
      // 7.5 % of 5160.13 is 387.00975, whose double lies below the half: 387.0097, + 10 once.
      {"monthly, award 2", "M", "Y", 2, "397.0097", "28.8007"},
      {"monthly without company super", "M", "N", 2, "0", "28.8007"},
      // 9 % of 5160.13 + 2 x 5; award other 1.5 % of 5160.13 (77.40195, its double below the
      // half) + 2 x 2.
      {"fortnightly, award 1", "F", "Y", 1, "474.4117", "81.4019"},
      {"weekly, award 1", "W", "Y", 1, "469.4117", "79.4019"},
      {"award 0 is award 1", "W", "Y", 0, "469.4117", "79.4019"},
      {"lower-case y is not company super", "W", "y", 1, "0", "79.4019"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    EmployeeRecord e = fresh.Employee(3);
    e.payFrequency = c.frequency;
    e.companySuper = c.companySuper;
    e.awardNumber = c.award;
    fresh.Put("eefile", 3, e);
    const TotalsRecord before = fresh.Totals("eemtddat", 3), coBefore = fresh.Totals("coytddat", 1);
    const std::string awards = fresh.FileBytes(fresh.DataDir() / "awards");
    PayRunSession session(fresh, "{ENTER}");
    session.Select(3, 3, "ALL");
    payrun::ProcessPay(session.Run(), session.Forms());
    const TotalsRecord after = fresh.Totals("eemtddat", 3), coAfter = fresh.Totals("coytddat", 1);
    EXPECT_EQ(MoneyText(after.employerSuper - before.employerSuper), MoneyText(Money(c.employerSuper)));
    EXPECT_EQ(MoneyText(after.awardOther - before.awardOther), MoneyText(Money(c.awardOther)));
    EXPECT_EQ(MoneyText(coAfter.employerSuper - coBefore.employerSuper), MoneyText(Money(c.employerSuper)));
    EXPECT_EQ(fresh.FileBytes(fresh.DataDir() / "awards"), awards) << "the doubling is never stored";
  }
}

TEST_F(ProcessPayTest, EveryFortnightlyEmployeeGetsTheAwardsDollarsDoubledOnce) {
  // Employees 1 and 2 both fortnightly on award 1 (5 super dollars, 2 other dollars a week):
  // the second must not see the first one's doubling.
  EmployeeRecord e = data.Employee(1);
  e.payFrequency = "F";
  data.Put("eefile", 1, e);
  const TotalsRecord one = data.Totals("eeytddat", 1), two = data.Totals("eeytddat", 2);
  Process(1, 99, "ALL");
  const TotalsRecord oneAfter = data.Totals("eeytddat", 1), twoAfter = data.Totals("eeytddat", 2);
  // 9 % of 805.50 + 10, 1.5 % of 815.50 + 4; 9 % of 1800 + 10, 1.5 % of 1800 + 4.
  EXPECT_EQ(MoneyText(oneAfter.employerSuper - one.employerSuper), "82.495");
  EXPECT_EQ(MoneyText(oneAfter.awardOther - one.awardOther), "16.2325");
  EXPECT_EQ(MoneyText(twoAfter.employerSuper - two.employerSuper), "172");
  EXPECT_EQ(MoneyText(twoAfter.awardOther - two.awardOther), "31");
}

TEST_F(ProcessPayTest, TerminationPayIsAddedOnlyOnceTakenIntoThePay) {
  // Employee 1 leaving: the termination amounts come off the super base whatever the flag.
  for (short flag : {short{1}, short{0}}) {
    SCOPED_TRACE(flag);
    PayData fresh;
    WriteFixturePeriod(fresh);
    common::TermPayRecord t = common::TermPayRecord::Initial(1);
    t.alPayPre93 = Money("100");
    t.alBonusPre93 = Money("17.5");
    t.alPayPost93 = Money("200");
    t.alBonusPost93 = Money("35");
    t.lslPayPre78 = Money("10");
    t.lslPay78To93 = Money("20");
    t.lslPayPost93 = Money("30");
    t.eligibleTermPay = Money("500");
    t.taxFreeRedundancy = Money("1000");
    t.processedFlag = flag;
    fresh.Put("termpay", 1, t);
    PayRecord p = fresh.Pay(1);
    p.grossPay = Money("2905.50");
    fresh.Put("paypdata", 1, p);
    const TotalsRecord before = fresh.Totals("eeytddat", 1);
    PayRunSession session(fresh, "{ENTER}");
    session.Select(1, 1, "ALL");
    payrun::ProcessPay(session.Run(), session.Forms());
    const TotalsRecord after = fresh.Totals("eeytddat", 1);
    EXPECT_EQ(MoneyText(after.lsTermPay - before.lsTermPay), flag ? "60" : "0");
    EXPECT_EQ(MoneyText(after.alTermPay - before.alTermPay), flag ? "352.5" : "0");
    EXPECT_EQ(MoneyText(after.eligibleTermPay - before.eligibleTermPay), flag ? "500" : "0");
    // Base 2905.50 - 35.50 - 90 - 1860 + 25.50 = 945.50: 9 % is 85.095, + 5.
    EXPECT_EQ(MoneyText(after.employerSuper - before.employerSuper), "90.095");
    // The award other takes no termination amount off: 1.5 % of 2815.50 + 2.
    EXPECT_EQ(MoneyText(after.awardOther - before.awardOther), "44.2325");
    EXPECT_EQ(fresh.Read("termpay", 136, 1), t.Encode()) << "the termination record is not written";
  }
}

TEST_F(ProcessPayTest, RosteredDaysOffAccrueAndAPaidDayIsTakenOff) {
  struct Case {
    const char* name;
    const char* payRdos;
    const char* hours, *credit;  // before
    const char* rdoPay;
    const char* hoursAfter, *creditAfter;
    const char* frequency = "W";
  };
  // 38 hours at rate 1 on a 38-hour award: 1.9 hours accrue, a day is 7.6.
  const Case cases[] = {
      {"a day paid", "Y", "7.2", "7.2", "76", "1.5", "1.5"},
      {"no day paid", "Y", "7.2", "7.2", "0", "9.1", "9.1"},
      {"a day paid beyond the hours", "Y", "5", "5", "76", "0", "0"},
      {"a day paid, credit weighted", "Y", "7.2", "8", "76", "1.5", "1.6319"},
      {"not on rostered days off", "N", "7.2", "7.2", "76", "7.2", "7.2"},
      // The pay never holds a day for a monthly employee, but the stored flag still accrues hours.
      {"monthly on rostered days off", "Y", "7.2", "7.2", "0", "9.1", "9.1", "M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayData fresh;
    WriteFixturePeriod(fresh);
    EmployeeRecord e = fresh.Employee(1);
    e.payRdos = c.payRdos;
    e.payFrequency = c.frequency;
    fresh.Put("eefile", 1, e);
    AccumRecord a = fresh.Accum(1);
    a.rdoHours = Money(c.hours);
    a.rdoCredit = Money(c.credit);
    fresh.Put("eecumdat", 1, a);
    PayRecord p = fresh.Pay(1);
    p.normalHoursAt = {Money("38"), Currency(), Currency(), Currency(), Currency()};
    p.payRdo = "N";
    p.rdoPay = Money(c.rdoPay);
    fresh.Put("paypdata", 1, p);
    PayRunSession session(fresh, "{ENTER}");
    session.Select(1, 1, "ALL");
    payrun::ProcessPay(session.Run(), session.Forms());
    EXPECT_EQ(MoneyText(fresh.Accum(1).rdoHours), c.hoursAfter);
    EXPECT_EQ(MoneyText(fresh.Accum(1).rdoCredit), c.creditAfter);
  }
}

TEST_F(ProcessPayTest, AFailedUndoCopyStopsBeforeAnyChange) {
  // An earlier set; then the disk fills while a copy of the new set is written.
  Process(1, 99, "ALL");
  const auto before = data.Snapshot();
  kit::FaultyHost host;
  auto run = [&](int failAt) {
    PayRunSession session(data, "Y{ENTER}", &host);
    host.ResetCount();
    if (failAt > 0) host.FailAt(failAt, ENOSPC);
    payrun::ProcessPay(session.Run(), session.Forms());
    return session.Messages();
  };
  run(0);
  const std::vector<std::string> trace = host.Trace();
  PutBack(before);
  int failAt = 0;
  for (std::size_t i = 0, writes = 0; i < trace.size() && failAt == 0; ++i) {
    if (trace[i].rfind("write .dorvi-set-", 0) == 0 && ++writes == 5) failAt = static_cast<int>(i) + 1;
  }
  ASSERT_GT(failAt, 0);
  auto messages = run(failAt);
  ASSERT_EQ(messages.size(), 2u);
  messages.erase(messages.begin());  // the question: processed before
  EXPECT_EQ(messages[0].title, "Process Pay");
  EXPECT_EQ(messages[0].flags, forms::kOkOnly | forms::kCritical);
  EXPECT_NE(messages[0].text.find("No pays were processed"), std::string::npos) << messages[0].text;
  EXPECT_EQ(data.Snapshot(), before) << "data, the earlier set and no temporary file left";
}

TEST_F(ProcessPayTest, AnOverflowAtTheSecondEmployeeChangesNoFile) {
  // Employee 2's year count is damaged: adding this pay overflows it.
  TotalsRecord damaged = data.Totals("eeytddat", 2);
  damaged.paysProcessed = INT16_MAX;
  data.Put("eeytddat", 2, damaged);
  const auto before = data.Snapshot();
  {
    PayRunSession session(data, "");
    try {
      payrun::ProcessPay(session.Run(), session.Forms());
      ADD_FAILURE() << "the overflow ends the run";
    } catch (const dos::DosError& error) {
      EXPECT_EQ(error.Number(), dos::kOverflow);
      EXPECT_STREQ(error.what(), "Overflow");
    }
    EXPECT_TRUE(session.Messages().empty());
  }
  EXPECT_EQ(data.Snapshot(), before) << "employee 1 not posted, no undo set, no stamp";

  // Mended, the run posts each employee once; Un-Process Pay gives the files back.
  damaged.paysProcessed = 5;
  data.Put("eeytddat", 2, damaged);
  const auto mended = data.Snapshot();
  const std::vector<TotalsRecord> ytd = {data.Totals("eeytddat", 1), data.Totals("eeytddat", 2), data.Totals("eeytddat", 3)};
  const auto messages = Process(1, 99, "ALL");
  ASSERT_EQ(messages.size(), 1u) << "not asked: these pays were never processed";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(data.Totals("eeytddat", n).paysProcessed, ytd[static_cast<std::size_t>(n - 1)].paysProcessed + 1) << n;
    EXPECT_EQ(Differences(ytd[static_cast<std::size_t>(n - 1)], data.Totals("eeytddat", n), n - 1), "") << n;
  }
  PayRunSession undo(data, "Y{ENTER}");
  payrun::UnProcessPay(undo.Run(), undo.Forms());
  EXPECT_EQ(data.Snapshot(), mended);
}

TEST_F(ProcessPayTest, TheSamePaysProcessedAgainAreProcessedOnlyWhenTheUserSaysSo) {
  Process(1, 99, "ALL");
  const auto once = data.Snapshot();
  // Enter takes the default No; so does N. Nothing changes, and nothing more is said.
  for (const char* keys : {"{ENTER}", "N"}) {
    SCOPED_TRACE(keys);
    const auto messages = Process(1, 99, "ALL", keys);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Process Pay");
    EXPECT_EQ(messages[0].text, "These pays were processed on 15/03/1996. Process them again?");
    EXPECT_EQ(messages[0].flags, forms::kYesNo | forms::kQuestion | forms::kDefaultButton2);
    EXPECT_EQ(data.Snapshot(), once) << "every file byte for byte";
  }
  // A weekly run holds employee 1's pay, processed so before: asked too.
  EXPECT_EQ(Process(1, 99, "W", "N").size(), 1u);
  EXPECT_EQ(data.Snapshot(), once);

  // A pay entered again since (employee 2's hours) is a new pay: not asked about; the
  // unchanged pays of 1 and 3 are.
  PayRecord p = data.Pay(2);
  p.normalHoursAt[0] = Money("61");
  data.Put("paypdata", 2, p);
  EXPECT_EQ(Process(2, 2, "ALL").size(), 1u) << "only the closing message";
  const auto afterTwo = data.Snapshot();
  EXPECT_EQ(Process(1, 1, "ALL", "N").size(), 1u) << "employee 1's pay is still the one processed";
  EXPECT_EQ(data.Snapshot(), afterTwo);

  // Opening the pay screen for entry, or Un-Process Pay, forgets the pays processed.
  {
    PayRunSession session(data, "");
    payrun::ForgetProcessedPays(session.Run().sys.dos, "C:\\PAY\\");
  }
  EXPECT_FALSE(std::filesystem::exists(data.DataDir() / std::string(payrun::kPayStampFile)));
  const auto messages = Process(1, 99, "ALL");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.substr(0, 36), " 3  Pays were processed in this run.");
  PayRunSession undo(data, "Y{ENTER}");
  payrun::UnProcessPay(undo.Run(), undo.Forms());
  EXPECT_FALSE(std::filesystem::exists(data.DataDir() / std::string(payrun::kPayStampFile)));
}

TEST_F(ProcessPayTest, DataRestoredFromBeforeTheRunIsNotTakenForProcessed) {
  const auto before = data.Snapshot();
  Process(1, 99, "ALL");
  // The data files put back as they were (a restore of a backup made before the run); the
  // stamp stays beside them.
  for (const auto& [name, bytes] : before) data.Write(name, static_cast<int>(bytes.size()), 1, bytes);
  ASSERT_TRUE(std::filesystem::exists(data.DataDir() / std::string(payrun::kPayStampFile)));
  const auto messages = Process(1, 99, "ALL");
  ASSERT_EQ(messages.size(), 1u) << "not asked: the totals do not hold these pays";
  EXPECT_EQ(messages[0].text.substr(0, 36), " 3  Pays were processed in this run.");
}

TEST_F(ProcessPayTest, AListOfManyPassedOverPaysGoesByReason) {
  // Fifteen deactivated employees with pays, beside the fixture's 4 (deactivated) and 6 (short).
  for (int n = 10; n <= 24; ++n) {
    EmployeeRecord e = data.Employee(4);
    e.key = common::RecordKey(n);
    data.Put("eefile", n, e);
    PayRecord p = data.Pay(4);
    p.key = common::RecordKey(n);
    data.Put("paypdata", n, p);
  }
  const auto messages = Process(1, 99, "ALL");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            " 3  Pays were processed in this run.\r\rNot processed:\rnot active: Employees 4, 10, 11, 12, 13, 14, 15, 16,"
            " 17, 18, 19, 20, 21, 22, 23, 24\rhours below the award's: Employees 6");
}

// The leave accrual on its own, on a 38-hour award (a year of 1976 hours).
TEST(AccrueLeaveTest, SickLeaveLeaveYearAndServiceYear) {
  struct Case {
    const char* name;
    const char* type;
    int serviceYear;
    const char* awardHours;
    const char* hours, *absent;  // since the update, this pay's already in
    const char* normalHours;     // the argument
    const char* annualLeaveAfter, *sickAfter, *hoursAfter;
    int serviceYearAfter;
  };
  // Sick hours by service year 40, 60, 76, 80; annual leave 152 a year; credits start at 10 and 5.
  const Case cases[] = {
      {"year 1 rate", "F", 1, "38", "100", "0", "38", "10", "5.7692", "100", 1},
      {"year 2 rate", "F", 2, "38", "100", "0", "38", "10", "6.1538", "100", 2},
      {"year 3 rate", "F", 3, "38", "100", "0", "38", "10", "6.4615", "100", 3},
      {"year 4 rate", "F", 4, "38", "100", "0", "38", "10", "6.5385", "100", 4},
      {"year 7 takes year 4", "F", 7, "38", "100", "0", "38", "10", "6.5385", "100", 7},
      {"year 0 takes year 4", "F", 0, "38", "100", "0", "38", "10", "6.5385", "100", 0},
      {"nothing since the update", "F", 1, "38", "0", "0", "38", "10", "5", "0", 1},
      {"full time completes a year", "F", 2, "38", "1976", "0", "38", "162", "6.1538", "0", 3},
      {"part time completes a year", "P", 2, "38", "2000", "24", "38", "162", "6.1538", "0", 3},
      {"casual completes a year, no leave", "C", 5, "38", "1980", "0", "38", "10", "6.5385", "0", 6},
      // 1940 hours, 40 of them absent: the absent hours count once, so no year yet.
      {"absent hours count once", "F", 2, "38", "1940", "40", "30", "10", "5.9109", "1940", 2},
      {"an award without hours accrues nothing", "F", 2, "0", "1976", "0", "38", "10", "5", "1976", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmployeeRecord e = EmployeeRecord::Initial(1);
    e.employmentType = c.type;
    e.serviceYear = static_cast<std::int16_t>(c.serviceYear);
    AwardRecord award = AwardRecord::Initial(1);
    award.normalHours = Money(c.awardHours);
    award.annualLeaveHours = Money("152");
    award.sickHours = {Money("40"), Money("60"), Money("76"), Money("80")};
    AccumRecord a = AccumRecord::Initial(1);
    a.hoursSinceUpdate = Money(c.hours);
    a.absentHoursSinceUpdate = Money(c.absent);
    a.normalPaySinceUpdate = Money("1000");
    a.annualLeaveCredit = Money("10");
    a.sickLeaveCredit = Money("5");
    payrun::AccrueLeave(Money(c.normalHours), e, a, award);
    EXPECT_EQ(MoneyText(a.annualLeaveCredit), c.annualLeaveAfter);
    EXPECT_EQ(MoneyText(a.sickLeaveCredit), c.sickAfter);
    EXPECT_EQ(MoneyText(a.hoursSinceUpdate), c.hoursAfter);
    EXPECT_EQ(e.serviceYear, c.serviceYearAfter);
    const bool completed = c.serviceYearAfter != c.serviceYear;
    EXPECT_EQ(MoneyText(a.absentHoursSinceUpdate), completed ? "0" : c.absent);
    EXPECT_EQ(MoneyText(a.normalPaySinceUpdate), completed ? "0" : "1000");
  }
}

}  // namespace
}  // namespace payrun_test
