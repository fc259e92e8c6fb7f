// The group certificates: the amounts, words, period and payee as tables of cases, the
// 37-line certificate at its columns, the selection, the options form, the screen form and
// the printer question.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "common/text.h"
#include "reports/group_certificates.h"
#include "tests/kit/harness.h"
#include "tests/reports_print/print_fixture.h"

namespace print_test {
namespace {

using common::Currency;
using common::FieldText;

// A printed line: texts at their columns.
std::string At(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string line;
  for (const auto& [col, text] : parts) {
    line.resize(static_cast<std::size_t>(col - 1), ' ');
    line += text;
  }
  return line;
}

// The bytes of a run of certificates: each one's 37 lines, then one form feed.
std::string Printed(const std::vector<std::map<int, std::string>>& certificates) {
  std::string bytes;
  for (const auto& lines : certificates) {
    for (int i = 1; i <= 37; ++i) {
      auto it = lines.find(i);
      bytes += (it == lines.end() ? std::string() : it->second) + "\r\n";
    }
  }
  return bytes + "\f";
}

std::map<int, std::string> CertificateA() {
  return {
      {6, At({{8, "123 456 789"}})},
      {8, At({{5, "Citizen"}})},
      {10, At({{5, "John  Paul"}})},
      {12, At({{5, "1 Main St Hobart TAS 7000"}})},
      {16, At({{5, "14/09/1995"}, {25, "30/06/1996"}})},
      {17, At({{54, "UNIONA"}})},
      {19, At({{5, "Tool Allowance"}, {22, "120"}, {54, "520"}})},
      {23, At({{54, "780"}})},
      {26, At({{54, "123.45"}})},
      {27, At({{22, "120"}})},
      {29, At({{5, "123 456 78"}, {32, "Zero"}, {45, "One"}, {56, "Two"}, {64, "Three"}, {71, "45"}})},
      {31, At({{5, "Acme Pty Ltd"}})},
      {33, At({{5, "987654321"}})},
      {35, At({{5, "ID - 05"}})},
  };
}

reports::GroupCertOptions Options(int taxYear = 1996, std::string port = "LPT1") {
  reports::GroupCertOptions o;
  o.printTo = "P";
  o.employerDetails = "Y";
  o.printerPort = std::move(port);
  o.taxYear = static_cast<std::int16_t>(taxYear);
  return o;
}

PrintRun PrintCertificates(const ReportsFixture& fx, const screens::PaySelection& pick, std::string_view keys = "",
                      reports::GroupCertOptions options = Options()) {
  return RunWithPick(fx, pick, keys, [&](reports::ReportsRun& run) {
    reports::PrintGroupCertificates(run, options, options.printTo, options.employerDetails);
  });
}

// Employee 6: John's records under another number.
void WriteJohnAsSix(const ReportsFixture& fx) {
  common::EmployeeRecord six = John();
  six.key = "06";
  fx.SetEmployee(6, six);
  fx.SetTotals(common::kEmployeeYtdFile, 6, JohnYtd());
  SetAllowances(fx, 6, ToolAllowance(6));
}

// The certificate of one employee worked out from records alone.
std::vector<std::string> LinesOf(const common::EmployeeRecord& e, const common::TotalsRecord& ytd,
                                 const common::TermPayRecord& term, int taxYear = 1996) {
  const common::AllowanceRecord allowances = ToolAllowance(5);
  common::EmployerRecord employer;
  employer.groupTaxNumber = FieldText("123 456 78", 10);
  return reports::CertificateLines({e, allowances, ytd, term, employer, taxYear});
}

// ---- the amounts ----

TEST(NumberWordsTable, WordsTensAndHundredsMarks) {
  struct Case {
    int t, u;
    const char* word;
  } cases[] = {{0, 0, "Zero"},     {0, 7, "Seven"},        {1, 0, "Ten"},      {1, 9, "Nineteen"},
               {2, 0, "Twenty"},   {2, 3, "Twenty-Three"}, {4, 0, "Forty"},    {9, 9, "Ninety-Nine"},
               {10, 0, ""},        {10, 1, "100 + "},      {10, 9, "900 + "},  {11, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(reports::NumberWords(c.t, c.u), c.word) << c.t << "," << c.u;
}

TEST(TaxInWords, DigitsIntoTheFiveColumnsAndTheCents) {
  struct Case {
    double tax;
    const char *thousands, *hundreds, *tens, *units, *cents;
  } cases[] = {
      {4321.00, "Four", "Three", "Two", "One", "00"},
      {950.50, "Zero", "Nine", "Five", "Zero", "50"},
      {0.05, "Zero", "Zero", "Zero", "Zero", "05"},
      {123456.78, "100 + Twenty-Three", "Four", "Five", "Six", "78"},
      {99999.995, "100 + Zero", "Zero", "Zero", "Zero", "00"},  // the cent rounding carries into the words
      {999999.99, "900 + Ninety-Nine", "Nine", "Nine", "Nine", "99"},
      {1000000.00, "", "", "", "", ""},  // more digits than the boxes: the words are left empty
  };
  for (const Case& c : cases) {
    const reports::TaxInWords w = reports::TaxWords(M(c.tax));
    EXPECT_EQ(w.thousands, c.thousands) << c.tax;
    EXPECT_EQ(w.hundreds, c.hundreds) << c.tax;
    EXPECT_EQ(w.tens, c.tens) << c.tax;
    EXPECT_EQ(w.units, c.units) << c.tax;
    EXPECT_EQ(w.cents, c.cents) << c.tax;
  }
}

TEST(TaxInWords, WordsThatPassTheirColumnFollowAfterOneBlank) {
  common::TotalsRecord ytd = JohnYtd();
  ytd.taxPayable = M(123456.78);
  const auto lines = LinesOf(John(), ytd, common::TermPayRecord::Initial(5));
  EXPECT_EQ(lines[28], At({{5, "123 456 78"}, {32, "100 + Twenty-Three Four"}, {56, "Five"}, {64, "Six"}, {71, "78"}}));
  ytd.taxPayable = M(1234567);
  EXPECT_EQ(LinesOf(John(), ytd, common::TermPayRecord::Initial(5))[28], At({{5, "123 456 78"}}));
  EXPECT_EQ(LinesOf(John(), ytd, common::TermPayRecord::Initial(5))[25], At({{54, "1234567.00"}}));
}

TEST(GroupTaxNumber, EveryBlankGoesBeforeItIsSplit) {
  struct Case {
    const char *stored, *printed;
  } cases[] = {{"123 456 78", "123 456 78"}, {"12345678  ", "123 456 78"}, {"  12 34 5678", "123 456 78"},
               {"1 2 3 4 5 6 7 8", "123 456 78"}};
  for (const Case& c : cases) EXPECT_EQ(reports::GroupTaxNumberText(c.stored), c.printed) << c.stored;
}

TEST(CertificateAmounts, TerminationAmountsComeOutOfTheGross) {
  common::TotalsRecord ytd = common::TotalsRecord::Initial(2);
  ytd.grossPay = M(10000);
  common::TermPayRecord t = TerminationPay();
  t.bonaFideRedundancy = "Y";
  reports::CertificateAmounts a = reports::WorkOutCertificateAmounts(ytd, t);
  EXPECT_EQ(a.lumpTotal, 3763);
  EXPECT_EQ(a.gross, 3825);
  EXPECT_EQ(a.lumpSumA, 1763);
  EXPECT_EQ(a.lumpSumB, 0);
  EXPECT_EQ(a.lumpSumC, 2000);
  EXPECT_EQ(a.lumpSumD, 3000);

  const auto lines = LinesOf(John(), ytd, t);
  EXPECT_EQ(lines[18], At({{34, "1763"}}));
  EXPECT_EQ(lines[20], "");  // lump sum B of 0 prints nothing
  EXPECT_EQ(lines[22], At({{34, "2000"}, {54, "3825"}}));
  EXPECT_EQ(lines[24], At({{34, "3000"}}));

  // Not a bona fide redundancy: lump sum A is the pre-1993 leave.
  t.bonaFideRedundancy = "N";
  EXPECT_EQ(reports::WorkOutCertificateAmounts(ytd, t).lumpSumA, 1175);
  // Never taken into a pay: no lump sum A at all.
  t.processedFlag = 0;
  EXPECT_EQ(reports::WorkOutCertificateAmounts(ytd, t).lumpSumA, 0);
}

TEST(CertificateAmounts, FloorForAllowancesNearestWithHalvesToEvenForTheGross) {
  struct Case {
    double gross, allowance, union_, super;
    std::int32_t allowanceFloor, grossOut, deductions;
  } cases[] = {
      {900.00, 120.60, 520.00, 0, 120, 780, 520},
      {900.50, 0, 0.50, 0, 0, 900, 0},     // 900.5 and 0.5 go to the even whole number
      {901.50, 0, 1.50, 0, 0, 902, 2},
      {100.00, -0.25, 0, 0, -1, 101, 0},   // floor of a negative amount is the next lower number
  };
  for (const Case& c : cases) {
    common::TotalsRecord ytd = common::TotalsRecord::Initial(1);
    ytd.grossPay = M(c.gross);
    ytd.allowancePay[0] = M(c.allowance);
    ytd.unionDues = M(c.union_);
    ytd.employeeSuper = M(c.super);
    const auto a = reports::WorkOutCertificateAmounts(ytd, common::TermPayRecord::Initial(1));
    EXPECT_EQ(a.allowance[0], c.allowanceFloor) << c.gross;
    EXPECT_EQ(a.gross, c.grossOut) << c.gross;
    EXPECT_EQ(a.deductionsTotal, c.deductions) << c.gross;
  }
}

TEST(PeriodOfEmployment, FromTheStartOrTheFirstOfJulyToTheEndOrTheThirtiethOfJune) {
  struct Case {
    const char *start, *terminated, *from, *to;
  } cases[] = {
      {"14/09/1995", "31/01/1996", "14/09/1995", "31/01/1996"},
      {"14/09/1995", "01/01/1753", "14/09/1995", "30/06/1996"},
      {"01/02/1990", "31/01/1996", "01/07/1995", "31/01/1996"},
      {"01/02/1990", "01/01/1753", "", ""},
      {"01/07/1995", "01/01/1753", "01/07/1995", "30/06/1996"},  // the first day of the year is within it
      {"14/09/1995", "14/09/1995", "", ""},                      // a termination not after the start
      {"14/09/1995", "          ", "14/09/1995", "30/06/1996"},  // an unreadable termination is none
  };
  for (const Case& c : cases) {
    common::EmployeeRecord e = John();
    e.startDate = c.start;
    e.terminationDate = c.terminated;
    const reports::EmploymentPeriod p = reports::PeriodOfEmployment(e, 1996);
    EXPECT_EQ(p.from, c.from) << c.start << " " << c.terminated;
    EXPECT_EQ(p.to, c.to) << c.start << " " << c.terminated;
  }
  // Started before the 1997 tax year and still employed: the whole year.
  EXPECT_EQ(LinesOf(John(), JohnYtd(), common::TermPayRecord::Initial(5), 1997)[15], "");
}

TEST(DeductionPayee, ChosenByWhichOfUnionAndSuperAreAboveZero) {
  struct Case {
    double union_, super;
    const char *payee, *amount;
  } cases[] = {
      {520.00, 0, "UNIONA", "520"},
      {520.40, 0, "UNIONA", "520"},  // cents in the union dues still name the union
      {0, 100.00, "SUPERB", "100"},
      {520.00, 100.00, "Various", "620"},
      {0, 0, "", ""},
  };
  for (const Case& c : cases) {
    common::TotalsRecord ytd = JohnYtd();
    ytd.unionDues = M(c.union_);
    ytd.employeeSuper = M(c.super);
    const auto a = reports::WorkOutCertificateAmounts(ytd, common::TermPayRecord::Initial(5));
    const reports::DeductionPayee d = reports::ChooseDeductionPayee(John(), ytd, a.deductionsTotal);
    EXPECT_EQ(d.payee, c.payee) << c.union_ << " " << c.super;
    EXPECT_EQ(d.amount, c.amount) << c.union_ << " " << c.super;
    const auto lines = LinesOf(John(), ytd, common::TermPayRecord::Initial(5));
    EXPECT_EQ(lines[16], *c.payee ? At({{54, c.payee}}) : "");
  }
}

// ---- the printed run ----

TEST(GroupCertificatesRun, CertificateAPrintsItsValuesAtTheirLinesAndColumns) {
  ReportsFixture fx;
  WriteJohn(fx);
  const PrintRun r = PrintCertificates(fx, Pick("ALL"));
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  EXPECT_EQ(fx.Printed(), Printed({CertificateA()}));
  EXPECT_TRUE(harness::Contains(r.screen, " Dorvi is printing Group Certificates. "));
  EXPECT_EQ(r.screen.find(" Dorvi is printing"), 11u * 81u + 20u);  // row 12, column 21
  for (int row : {10, 11, 12}) {  // white on blue, with a line of blanks above and below
    EXPECT_EQ(r.cells.At(row, 20).fore, 7);
    EXPECT_EQ(r.cells.At(row, 20).back, 1);
    EXPECT_EQ(r.cells.At(row, 58).back, 1);
  }
  // Nothing is written.
  EXPECT_EQ(fx.Read<common::EmployeeRecord>(common::kEmployeeFile, 5), John());
}

TEST(GroupCertificatesRun, SelectionByUsedSlotStartDateGrossAndGroup) {
  ReportsFixture fx;
  WriteJohn(fx);
  auto employee = [](int n, const char* status, const char* frequency, const char* start) {
    common::EmployeeRecord e = John();
    e.key = common::RecordKey(n);
    e.status = status;
    e.payFrequency = frequency;
    e.startDate = start;
    return e;
  };
  common::TotalsRecord ytd = JohnYtd();
  fx.SetEmployee(6, employee(6, "T", "W", "14/09/1995"));  // terminated: still a certificate
  fx.SetEmployee(7, employee(7, "A", "F", "14/09/1995"));  // fortnightly
  fx.SetEmployee(8, employee(8, "A", "W", "01/01/1753"));  // no start date: none
  fx.SetEmployee(9, employee(9, "A", "W", "14/09/1995"));  // no gross: none
  for (int n : {6, 7, 8}) fx.SetTotals(common::kEmployeeYtdFile, n, ytd);

  struct Case {
    const char* group;
    int first;
    const char* answer;
    std::vector<std::string> ids;
  } cases[] = {
      {"ALL", 1, "", {"ID - 05", "ID - 06", "ID - 07"}},
      {"W", 1, "", {"ID - 05", "ID - 06"}},
      {"F", 1, "", {"ID - 07"}},
      {"ALL", 6, "", {"ID - 06"}},
      {"SA", 0, "6{ENTER}", {"ID - 06", "ID - 07"}},
      {"SA", 0, "150{ENTER}", {"ID - 05", "ID - 06", "ID - 07"}},
      {"SA", 0, "{ESC}", {"ID - 05", "ID - 06", "ID - 07"}},
  };
  for (const Case& c : cases) {
    fx.ClearPrinted();
    PrintCertificates(fx, Pick(c.group, c.first, c.first == 6 ? 6 : 99), c.answer);
    std::vector<std::string> ids;
    for (const std::string& line : reports_test::PrintedLines(fx.Printed()))
      if (line.rfind("    ID - ", 0) == 0) ids.push_back(line.substr(4));
    EXPECT_EQ(ids, c.ids) << c.group << " " << c.answer;
  }
}

TEST(GroupCertificatesRun, NoCertificateNoOutput) {
  ReportsFixture fx;
  WriteEmployer(fx);
  PrintCertificates(fx, Pick("ALL"));
  EXPECT_EQ(fx.Printed(), "");
}

TEST(GroupCertificatesRun, AnEmployeeWhoseFiguresCannotBeWorkedOutIsPassedOver) {
  ReportsFixture fx;
  WriteJohn(fx);
  common::EmployeeRecord broken = John();
  broken.key = "04";
  broken.startDate = "99/99/9999";  // no date: his period cannot be known
  fx.SetEmployee(4, broken);
  fx.SetTotals(common::kEmployeeYtdFile, 4, JohnYtd());
  common::EmployeeRecord huge = John();
  huge.key = "06";
  fx.SetEmployee(6, huge);
  common::TotalsRecord ytd = JohnYtd();
  ytd.grossPay = M(5e12);  // more whole dollars than the certificate's figures hold
  fx.SetTotals(common::kEmployeeYtdFile, 6, ytd);
  PrintCertificates(fx, Pick("ALL"));
  EXPECT_EQ(fx.Printed(), Printed({CertificateA()}));
}

TEST(GroupCertificatesRun, AnEmployeeWhoseFiguresCannotBeWorkedOutIsNotShownOnTheScreen) {
  ReportsFixture fx;
  WriteJohn(fx);
  common::EmployeeRecord broken = John();
  broken.key = "06";
  broken.startDate = "99/99/9999";
  fx.SetEmployee(6, broken);
  fx.SetTotals(common::kEmployeeYtdFile, 6, JohnYtd());
  reports::GroupCertOptions o = Options();
  o.printTo = "S";
  // A key after John's certificate: the run ends without waiting again, nothing of employee 6 shown.
  const PrintRun r = PrintCertificates(fx, Pick("ALL"), "{SNAP}x{SNAP}", o);
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_TRUE(harness::Contains(r.snapshots[0], "Employee 5 Group Certificate as at  15/03/1996"));
  EXPECT_FALSE(harness::Contains(r.screen, "Employee 6")) << r.screen;
  EXPECT_FALSE(harness::Contains(r.screen, "ID - 06")) << r.screen;
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
}

TEST(GroupCertificatesRun, EmployerDetailsNoStillPrintsTheEmployersFields) {
  ReportsFixture fx;
  WriteJohn(fx);
  reports::GroupCertOptions o = Options();
  o.employerDetails = "N";
  PrintCertificates(fx, Pick("ALL"), "", o);
  EXPECT_EQ(fx.Printed(), Printed({CertificateA()}));
}

TEST(GroupCertificatesRun, ThePortChosenReceivesTheRun) {
  ReportsFixture fx;
  WriteJohn(fx);
  std::ofstream(fx.dir / "ports" / "lpt2", std::ios::binary);
  PrintCertificates(fx, Pick("ALL"), "", Options(1996, "LPT2"));
  EXPECT_EQ(fx.Printed(), "");
  EXPECT_EQ(harness::FileBytes(fx.dir / "ports" / "lpt2"), Printed({CertificateA()}));
}

TEST(GroupCertificatesRun, PrinterErrorRetryPrintsTheWholeRunAgain) {
  ReportsFixture fx;
  WriteJohn(fx);
  WriteJohnAsSix(fx);
  std::map<int, std::string> six = CertificateA();
  six[35] = At({{5, "ID - 06"}});
  // The printer takes the run, then reports a fault: Retry prints every certificate again.
  FailingPort(fx, 1, true);
  const PrintRun r = PrintCertificates(fx, Pick("ALL"), "r");
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].title, "Print Group Certificates");
  EXPECT_EQ(r.boxes[0].text, "There is a problem with the printer.");
  EXPECT_EQ(r.boxes[0].flags, forms::kRetryCancel);
  const std::string run = Printed({CertificateA(), six});
  EXPECT_EQ(Accepted(fx), run + run);
}

TEST(GroupCertificatesRun, PrinterErrorCancelEndsTheRun) {
  ReportsFixture fx;
  WriteJohn(fx);
  FailingPort(fx, 5);
  const PrintRun r = PrintCertificates(fx, Pick("ALL"), "c");
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].answer, "Cancel");
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  EXPECT_EQ(Accepted(fx), "");
}

// ---- the screen form ----

TEST(GroupCertificatesScreen, ShowsEachCertificateAtItsRowsUntilEsc) {
  ReportsFixture fx;
  WriteJohn(fx);
  WriteJohnAsSix(fx);
  reports::GroupCertOptions o = Options();
  o.printTo = "S";
  const PrintRun r = PrintCertificates(fx, Pick("ALL"), "{SNAP}{ESC}", o);
  EXPECT_EQ(fx.Printed(), "");
  ASSERT_EQ(r.snapshots.size(), 1u);
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = r.snapshots[0].find('\n', start);
    rows.push_back(r.snapshots[0].substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ASSERT_EQ(rows.size(), 25u);
  auto row = [&](int n) { return common::TrimTrailingBlanks(rows[static_cast<std::size_t>(n - 1)]); };
  EXPECT_EQ(row(2), At({{20, "Employee 5 Group Certificate as at  15/03/1996"}}));
  EXPECT_EQ(row(4), At({{8, "123 456 789"}}));
  EXPECT_EQ(row(9), At({{5, "14/09/1995"}, {25, "30/06/1996"}}));
  EXPECT_EQ(row(11), At({{5, "Tool Allowance"}, {22, "120"}, {54, "520"}}));
  EXPECT_EQ(row(15), At({{54, "780"}}));
  EXPECT_EQ(row(20), At({{5, "123 456 78"}, {32, "Zero"}, {45, "One"}, {56, "Two"}, {64, "Three"}, {71, "45"}}));
  EXPECT_EQ(row(23), At({{5, "ID - 05"}}));
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(row(25), At({{2, "Press ESC to exit... OR ...any other key to continue..."}}));
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  // White on blue, the whole screen.
  for (int rowIndex : {0, 1, 24}) {
    EXPECT_EQ(r.cells.At(rowIndex, 79).back, 1);
    EXPECT_EQ(r.cells.At(rowIndex, 19).fore, 7);
  }
}

TEST(GroupCertificatesScreen, AnyOtherKeyGoesOnToTheNextEmployee) {
  ReportsFixture fx;
  WriteJohn(fx);
  WriteJohnAsSix(fx);
  reports::GroupCertOptions o = Options();
  o.printTo = "S";
  const PrintRun r = PrintCertificates(fx, Pick("ALL"), "x{SNAP} ", o);
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_TRUE(harness::Contains(r.snapshots[0], "Employee 6 Group Certificate as at  15/03/1996"));
  EXPECT_TRUE(harness::Contains(r.snapshots[0], "ID - 06"));
  EXPECT_FALSE(harness::Contains(r.snapshots[0], "ID - 05"));
}

// ---- the options form ----

// The options form opened as the pick opens it; its OK button is at row 17, column 50 of the
// screen (from 0), its control box at row 4, column 14.
constexpr const char* kClickOk = "{CLICK 17,50}";

PrintRun ShowOptions(const ReportsFixture& fx, std::string_view keys) {
  return RunWithPick(fx, Pick("ALL"), keys, [](reports::ReportsRun& run) { reports::ShowPrnGrpCertsOptions(run); });
}

std::string PrintedLine(const ReportsFixture& fx, int line) {
  const auto lines = reports_test::PrintedLines(fx.Printed());
  return lines.size() >= static_cast<std::size_t>(line) ? lines[static_cast<std::size_t>(line - 1)] : "(none)";
}

TEST(GroupCertOptionsForm, ShowsItsDefaultsAndOkAtOnceUsesThePayrollYear) {
  ReportsFixture fx;
  WriteJohn(fx);
  const PrintRun r = ShowOptions(fx, std::string("{SNAP}") + kClickOk);
  ASSERT_EQ(r.snapshots.size(), 1u);
  const std::string& screen = r.snapshots[0];
  EXPECT_TRUE(harness::Contains(screen, "Print Group Certificate Options"));
  EXPECT_TRUE(harness::Contains(screen, "Tax Year Ending"));
  EXPECT_TRUE(harness::Contains(screen, "1996"));
  EXPECT_TRUE(harness::Contains(screen, "Print Employer Details"));
  EXPECT_TRUE(harness::Contains(screen, "Printer Port"));
  EXPECT_TRUE(harness::Contains(screen, "Print To"));
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  EXPECT_EQ(PrintedLine(fx, 16), At({{5, "14/09/1995"}, {25, "30/06/1996"}}));
}

TEST(GroupCertOptionsForm, TheTaxYearTypedCountsAtOkOrOnLeavingTheBox) {
  // Started 14/09/1994: within the 1995 tax year; the 1996 one he worked whole (no period).
  const std::string in1995 = At({{5, "14/09/1994"}, {25, "30/06/1995"}});
  struct Case {
    const char* typed;
    std::string line16;
  } cases[] = {
      {"1995", in1995},       // typed, then OK clicked at once
      {"1995{TAB}", in1995},  // typed, then the box left
      {"95{TAB}", ""},        // not four characters: the payroll date's year
      {"abcd", ""},           // no value above 0: the same
  };
  for (const Case& c : cases) {
    ReportsFixture fx;
    WriteJohn(fx);
    common::EmployeeRecord e = John();
    e.startDate = "14/09/1994";
    fx.SetEmployee(5, e);
    ShowOptions(fx, std::string(c.typed) + kClickOk);
    EXPECT_EQ(PrintedLine(fx, 16), c.line16) << c.typed;
    EXPECT_EQ(PrintedLine(fx, 35), At({{5, "ID - 05"}})) << c.typed;
  }
}

TEST(GroupCertOptionsForm, TheScreenOptionShowsInsteadOfPrinting) {
  ReportsFixture fx;
  WriteJohn(fx);
  // Tab to the options: Yes, LPT 1, Printer; Down picks Screen.
  const PrintRun r = ShowOptions(fx, std::string("{TAB}{TAB}{TAB}{DOWN}") + kClickOk + "{SNAP}{ESC}");
  EXPECT_EQ(fx.Printed(), "");
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_TRUE(harness::Contains(r.snapshots[0], "Employee 5 Group Certificate as at  15/03/1996"));
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
}

TEST(GroupCertOptionsForm, PrintEmployerDetailsNoPrintsTheSameCertificate) {
  ReportsFixture fx;
  WriteJohn(fx);
  // Tab to the "Yes" option; Right picks "No".
  const PrintRun r = ShowOptions(fx, std::string("{TAB}{RIGHT}") + kClickOk);
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  EXPECT_EQ(fx.Printed(), Printed({CertificateA()}));
}

TEST(GroupCertOptionsForm, ClosingByTheControlBoxPrintsNothing) {
  ReportsFixture fx;
  WriteJohn(fx);
  const PrintRun r = ShowOptions(fx, "{CLICK 4,15}");
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  EXPECT_EQ(fx.Printed(), "");
}

TEST(GroupCertOptionsForm, ADamagedPayrollYearIsAnOverflowAndPrintsNothing) {
  ReportsFixture fx;
  WriteJohn(fx);
  const PrintRun r = RunWithPick(fx, Pick("ALL"), kClickOk, [](reports::ReportsRun& run) {
    run.payrollDate = "15/03/9E99";
    reports::ShowPrnGrpCertsOptions(run);
  });
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Error);
  EXPECT_EQ(r.result.errorNumber, 6);
  EXPECT_EQ(fx.Printed(), "");
}

// ---- through the program ----

TEST(GroupCertificatesProgram, PrintMenuCodeTwentySixPrintsAndHandsBack) {
  ReportsFixture fx;
  WriteJohn(fx);
  fx.HandOver(26);
  // "All Employees" is the second line of the list.
  const ReportsFixture::Run r = fx.RunReports(std::string("{DOWN}{DOWN}{ENTER}") + kClickOk);
  EXPECT_TRUE(r.HandedBack());
  EXPECT_EQ(fx.Printed(), Printed({CertificateA()}));
}

}  // namespace
}  // namespace print_test
