// Whole pay periods on the in-process chain, through the main menu only: the payroll date,
// Initialize Files, an award, a tax scale and two employees typed into the editors, the hours of
// the period on the pay screen, Process Pay, the bank file copied to drive A: and Un-Process
// Pay; then the next week on top of the first. The files are checked after each step against
// amounts worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/forms/forms.h"
#include "tests/kit/headless_system.h"
#include "tests/kit/harness.h"

namespace {

namespace fs = std::filesystem;
using common::Currency;
using harness::Contains;
using harness::FileBytes;
using harness::ReadRecord;
using harness::Tabs;
using Outcome = term::RunResult::Outcome;
using Programs = std::vector<std::string>;

// An amount in ten-thousandths of a dollar, as the files hold it (60.575 is Raw(605750)).
constexpr Currency Raw(std::int64_t raw) { return Currency::FromRaw(raw); }
// An amount in whole cents (666.25 is Cents(66625)).
constexpr Currency Cents(std::int64_t cents) { return Currency::FromRaw(cents * 100); }

// ---- the key scripts ----

// A fresh start with the payroll date 08/03/1996; Utilities > Initialize Files answered "y".
const std::string kStartWeek1 = "08031996{ENTER}{ALT-u}fy{ENTER}";

// Edit > Awards, on the free award 1: normal hours 38, normal rates 2 to 4, overtime rates 1 to
// 4, 152 hours of annual leave at 17.5 % loading, 40 sick hours a year, 9 % super to AUSSUPER
// with 5.00 a week and a 450.00 minimum, 2.00 a week of award other; the name last.
const std::string kAward = "{ALT-e}a"
                           "38{TAB}{TAB}1.25{TAB}{TAB}1.5{TAB}{TAB}2{TAB}{TAB}{TAB}{TAB}"
                           "1.5{TAB}2{TAB}2.5{TAB}3{TAB}{TAB}"
                           "152{TAB}17.5{TAB}{TAB}"
                           "40{TAB}40{TAB}40{TAB}40{TAB}"
                           "AUSSUPER{TAB}9{TAB}5{TAB}450{TAB}{TAB}2" +
                           Tabs(6) + "General Award{ALT-r}{ALT-e}";

// Edit > Tax Scales, Next to scale 2 (threshold claimed, not casual), three brackets: below 100
// no tax, below 400 x * 0.2 - 20, below 2000 x * 0.35 - 80.
const std::string kTaxScale = "{ALT-e}t{ALT-n}{TAB}{TAB}"
                              "100{TAB}0{TAB}0{TAB}400{TAB}0.2{TAB}20{TAB}2000{TAB}0.35{TAB}80{ALT-r}{ALT-e}";

// Edit > Employee > Base Data. Walsh over the free number 1: active, full time, weekly, the
// threshold claimed (the free number's own choices), 16.25 an hour, a bank account. Next to the
// free number 2 (from Next, three Tabs reach the first name): Nguyen, part time, fortnightly,
// 20.00 an hour, a rebate of 500 a year, no bank account.
const std::string kEmployees =
    "{ALT-e}eb"
    "Karen{TAB}Lee{TAB}Walsh{TAB}Fitter{TAB}12051970{TAB}4 Bay Rd{TAB}Geelong{TAB}VIC{TAB}3220{TAB}"
    "052 221234{TAB}1/7/1994{TAB}{TAB}123456782{TAB}16.25{TAB}{TAB}{TAB}{TAB}AMWU{TAB}AUSSUPER{TAB}"
    "062000{TAB}12345678{ALT-r}"
    "{ALT-n}{TAB}{TAB}{TAB}"
    "Brian{TAB}{TAB}Nguyen{TAB}Clerk{TAB}03111975{TAB}7 Hill St{TAB}Belmont{TAB}VIC{TAB}3216{TAB}{TAB}"
    "15/1/1996{TAB}{TAB}234567891{TAB}20{TAB}{TAB}500"
    "{CLICK 10,50}{CLICK 15,50}{ALT-r}{ALT-e}";

// Calc > Normal Pay. Each employee comes up with no hours: the hours warning, OK. Walsh: 38
// normal hours, 2 hours of overtime at 1.5 and 5.00 union dues, Record (so that the stored pay
// is the pay of these hours); Next (the warning for Nguyen, OK; two Tabs from Next reach the
// normal hours): 76 hours, Record; Exit.
const std::string kPayWeek1 = "{ALT-c}n{ENTER}"
                              "38" + Tabs(5) + "2" + Tabs(11) + "5{ALT-r}{SNAP}"
                              "{ALT-n}{ENTER}{TAB}{TAB}76{ALT-r}{SNAP}{ALT-e}";

// Calc > Process Pay: the first line, All Employees, highlighted and picked; OK.
const std::string kProcessAll = "{ALT-c}p{DOWN}{ENTER}{ENTER}";

// Calc > Produce EFT File: All Employees; the user name, description and date as offered; Yes,
// Walsh's account is new; drive A:; the file name typed.
const std::string kBankFileAll = "{ALT-c}e{DOWN}{ENTER}{ENTER}{ENTER}{ENTER}y{ENTER}wages.aba{ENTER}";

const std::string kUnprocess = "{ALT-c}uy{ENTER}";
const std::string kQuit = "{ALT-q}e";

// The next week, a fresh start on 15/03/1996. Nguyen has opened a bank account: Next to him,
// 22 Tabs from Next to the BSB. Walsh works 26 hours, is sick 4 and takes 8 hours of annual
// leave, no overtime; Record, Exit. Only the weekly pays are processed and banked (Nguyen is
// paid fortnightly); No to the new-account question. Then Un-Process Pay twice: the second
// finds no undo set.
const std::string kStartWeek2 = "15031996{ENTER}";
const std::string kNguyenBank = "{ALT-e}eb{ALT-n}" + Tabs(22) + "083004{TAB}987654321{ALT-r}{ALT-e}";
const std::string kPayWeek2 = "{ALT-c}n"
                              "26" + Tabs(5) + "0" + Tabs(5) + "4" + Tabs(3) + "8{ALT-r}{SNAP}{ALT-e}";
const std::string kProcessWeekly = "{ALT-c}p{DOWN}{DOWN}{ENTER}{ENTER}";
const std::string kBankFileWeekly = "{ALT-c}e{DOWN}{DOWN}{ENTER}{ENTER}{ENTER}{ENTER}n{ENTER}wages2.aba{ENTER}";
const std::string kUnprocessTwice = "{ALT-c}uy{ENTER}{ALT-c}u{ENTER}";

// The chains of programs the menu commands make.
const Programs kWeek1SetUp{"dorvi32", "dv32_IN", "dorvi32", "dv32_ATE", "dorvi32",
                           "dv32_ATE", "dorvi32", "dv32_EEE", "dorvi32", "dv32_CAL"};
const Programs kOneCommand{"dorvi32", "dv32_CAL"};

// ---- the files ----

using Files = std::map<std::string, std::string>;

// Every file of a folder with its bytes.
Files FolderFiles(const fs::path& dir) {
  Files files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
  }
  return files;
}

// The data files of a data directory: the files without an extension.
Files DataFiles(const fs::path& dir) {
  Files files = FolderFiles(dir);
  std::erase_if(files, [](const auto& file) { return file.first.find('.') != std::string::npos; });
  return files;
}

std::string Names(const Files& files) {
  std::string names;
  for (const auto& [name, bytes] : files) names += name + " ";
  return names;
}

// The names of the files that differ between two sets of the same files.
std::string Changed(const Files& before, const Files& after) {
  std::string names;
  for (const auto& [name, bytes] : before) {
    if (!after.count(name) || after.at(name) != bytes) names += name + " ";
  }
  return names;
}

const char* const kDataFileNames =
    "allowdat awards codata32 comtddat coytddat eecumdat eefile eemtddat eeytddat paypdata taxfile termpay ";

// Every field of a record as "name value" lines, so that a difference reads as the field's.
class Lines {
 public:
  Lines& operator()(const char* name, Currency value) { return Add(name, common::NumberText(value)); }
  Lines& operator()(const char* name, int value) { return Add(name, std::to_string(value)); }
  Lines& operator()(const char* name, const std::string& text) { return Add(name, "[" + text + "]"); }
  const std::string& str() const { return text_; }

 private:
  Lines& Add(const char* name, const std::string& value) {
    text_ += std::string(name) + " " + value + "\n";
    return *this;
  }
  std::string text_;
};

std::string Show(const common::PayRecord& p) {
  Lines l;
  l("key", p.key);
  for (std::size_t i = 0; i < 5; ++i) {
    l("normalHoursAt", p.normalHoursAt[i])("overtimeHoursAt", p.overtimeHoursAt[i]);
    l("allowanceUnits", p.allowanceUnits[i])("allowancePay", p.allowancePay[i]);
  }
  l("sickHours", p.sickHours)("absentHours", p.absentHours)("publicHolidayHours", p.publicHolidayHours);
  l("annualLeaveHours", p.annualLeaveHours)("alPublicHolidayHours", p.alPublicHolidayHours);
  l("normalPay", p.normalPay)("sickPay", p.sickPay)("payRdo", p.payRdo)("rdoPay", p.rdoPay);
  l("preCalcPay", p.preCalcPay)("overtimePay", p.overtimePay)("holidayPay", p.holidayPay);
  l("holidayLoadingPay", p.holidayLoadingPay)("publicHolidayPay", p.publicHolidayPay)("grossPay", p.grossPay);
  l("enteredTax", p.enteredTax)("taxPayable", p.taxPayable)("hecsAmount", p.hecsAmount);
  l("unionDues", p.unionDues)("employeeSuper", p.employeeSuper)("otherDeductions", p.otherDeductions);
  l("netPay", p.netPay);
  for (std::int32_t count : p.coinCounts) l("coinCount", count);
  return l("crlf", p.crlf).str();
}

std::string Show(const common::TotalsRecord& t) {
  Lines l;
  l("key", t.key)("normalHours", t.normalHours)("overtimeHours", t.overtimeHours)("sickHours", t.sickHours);
  l("absentHours", t.absentHours)("publicHolidayHours", t.publicHolidayHours)("annualLeaveHours", t.annualLeaveHours);
  l("normalPay", t.normalPay)("sickPay", t.sickPay)("rdoPay", t.rdoPay)("overtimePay", t.overtimePay);
  l("preCalcPay", t.preCalcPay);
  for (Currency a : t.allowancePay) l("allowancePay", a);
  l("holidayPay", t.holidayPay)("holidayLoadingPay", t.holidayLoadingPay)("publicHolidayPay", t.publicHolidayPay);
  l("lsTermPay", t.lsTermPay)("alTermPay", t.alTermPay)("eligibleTermPay", t.eligibleTermPay);
  l("grossPay", t.grossPay)("taxPayable", t.taxPayable)("unionDues", t.unionDues);
  l("employeeSuper", t.employeeSuper)("employerSuper", t.employerSuper)("otherDeductions", t.otherDeductions);
  l("netPay", t.netPay)("awardOther", t.awardOther)("paysProcessed", t.paysProcessed);
  return l("crlf", t.crlf).str();
}

std::string Show(const common::AccumRecord& a) {
  Lines l;
  l("key", a.key)("hoursSinceUpdate", a.hoursSinceUpdate)("absentHoursSinceUpdate", a.absentHoursSinceUpdate);
  l("normalPaySinceUpdate", a.normalPaySinceUpdate)("annualLeaveCredit", a.annualLeaveCredit);
  l("sickLeaveCredit", a.sickLeaveCredit)("rdoHours", a.rdoHours)("rdoCredit", a.rdoCredit);
  return l("crlf", a.crlf).str();
}

// Record n of a data file, shown field by field.
template <class R>
std::string Stored(const fs::path& dataDir, const common::DataFile& file, int n) {
  return Show(ReadRecord<R>(dataDir, file, n));
}

// ---- what the weeks should give, worked out by hand ----

common::EmployeeRecord ExpectedWalsh() {
  common::EmployeeRecord e = common::EmployeeRecord::Initial(1);
  e.firstName = "Karen";
  e.middleName = "Lee";
  e.surname = "Walsh";
  e.position = "Fitter";
  e.birthDate = "12/05/1970";
  e.street = "4 Bay Rd";
  e.suburb = "Geelong";
  e.state = "VIC";
  e.postcode = "3220";
  e.telephone = "052 221234";
  e.startDate = "01/07/1994";
  e.taxFileNumber = "123456782";
  e.hourlyRate = Cents(1625);
  e.unionName = "AMWU";
  e.superFund = "AUSSUPER";
  e.bsb = "062-000";
  e.accountNumber = " 12345678";
  return e;
}

common::EmployeeRecord ExpectedNguyen() {
  common::EmployeeRecord e = common::EmployeeRecord::Initial(2);
  e.firstName = "Brian";
  e.middleName = "";
  e.surname = "Nguyen";
  e.position = "Clerk";
  e.birthDate = "03/11/1975";
  e.street = "7 Hill St";
  e.suburb = "Belmont";
  e.state = "VIC";
  e.postcode = "3216";
  e.telephone = "";
  e.startDate = "15/01/1996";
  e.taxFileNumber = "234567891";
  e.employmentType = "P";
  e.payFrequency = "F";
  e.hourlyRate = Cents(2000);
  e.rebateClaimed = Cents(50000);
  return e;
}

// Walsh, week 1: 38 x 16.25 = 617.50; overtime 2 x (1.5 x 16.25) = 48.75; gross 666.25.
// Scale 2, bracket "below 2000": (666 + 0.99) x 0.35 - 80 = 153.4465, to five cents 153.45.
// Net 666.25 - 153.45 - 5.00 dues = 507.80: 5 x $100, $5, $2, 50c, 20c, 10c.
common::PayRecord WalshPayWeek1() {
  common::PayRecord p = common::PayRecord::Initial(1);
  p.normalHoursAt[0] = Cents(3800);
  p.overtimeHoursAt[0] = Cents(200);
  p.unionDues = Cents(500);
  p.normalPay = Cents(61750);
  p.overtimePay = Cents(4875);
  p.grossPay = Cents(66625);
  p.taxPayable = Cents(15345);
  p.enteredTax = Cents(15345);  // the tax box as it was last shown
  p.netPay = Cents(50780);
  p.coinCounts = {5, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0};
  return p;
}

// Nguyen, fortnightly: 76 x 20.00 = 1520.00. Weekly figure INT(1520 / 2) + 0.99 = 760.99:
// 760.99 x 0.35 - 80 = 186.3465, 186.35, doubled 372.70; less the rebate 500 x 0.038 = 19.00:
// tax 353.70, net 1166.30: 11 x $100, $50, $10, $5, $1, 20c, 10c.
common::PayRecord NguyenPay() {
  common::PayRecord p = common::PayRecord::Initial(2);
  p.normalHoursAt[0] = Cents(7600);
  p.normalPay = Cents(152000);
  p.grossPay = Cents(152000);
  p.taxPayable = Cents(35370);
  p.enteredTax = Cents(35370);
  p.netPay = Cents(116630);
  p.coinCounts = {11, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0};
  return p;
}

// Walsh, week 2: 26 x 16.25 = 422.50; sick 4 x 16.25 = 65.00; leave 8 x 16.25 = 130.00 with
// 17.5 % loading 22.75; gross 640.25. The 38 hours fill the week, so no week of leave is taxed
// apart; the loading (under the year's 320 free on scale 2) comes out of the figure: 617.50,
// (617 + 0.99) x 0.35 - 80 = 136.2965, tax 136.30. Net 640.25 - 136.30 - 5.00 = 498.95.
common::PayRecord WalshPayWeek2() {
  common::PayRecord p = common::PayRecord::Initial(1);
  p.normalHoursAt[0] = Cents(2600);
  p.sickHours = Cents(400);
  p.annualLeaveHours = Cents(800);
  p.unionDues = Cents(500);
  p.normalPay = Cents(42250);
  p.sickPay = Cents(6500);
  p.holidayPay = Cents(13000);
  p.holidayLoadingPay = Cents(2275);
  p.grossPay = Cents(64025);
  p.taxPayable = Cents(13630);
  p.enteredTax = Cents(13630);
  p.netPay = Cents(49895);
  p.coinCounts = {4, 1, 2, 0, 1, 1, 1, 1, 2, 0, 1};
  return p;
}

// Employer super of a pay: 9 % of the gross less overtime and loading, plus the award's 5.00 a
// week, doubled for a fortnightly pay. Award other: 2.00 a week, doubled likewise.
//   Walsh week 1: 9 x 617.50 / 100 = 55.575 + 5.00 = 60.575; week 2: 9 x (640.25 - 22.75) / 100,
//   the same 60.575. Nguyen: 9 x 1520.00 / 100 = 136.80 + 10.00 = 146.80.
common::TotalsRecord WalshTotalsWeek1() {
  common::TotalsRecord t = common::TotalsRecord::Initial(1);
  t.normalHours = Cents(3800);
  t.overtimeHours = Cents(200);
  t.normalPay = Cents(61750);
  t.overtimePay = Cents(4875);
  t.grossPay = Cents(66625);
  t.taxPayable = Cents(15345);
  t.unionDues = Cents(500);
  t.employerSuper = Raw(605750);
  t.netPay = Cents(50780);
  t.awardOther = Cents(200);
  t.paysProcessed = 1;
  return t;
}

common::TotalsRecord NguyenTotals() {
  common::TotalsRecord t = common::TotalsRecord::Initial(2);
  t.normalHours = Cents(7600);
  t.normalPay = Cents(152000);
  t.grossPay = Cents(152000);
  t.taxPayable = Cents(35370);
  t.employerSuper = Cents(14680);
  t.netPay = Cents(116630);
  t.awardOther = Cents(400);
  t.paysProcessed = 1;
  return t;
}

// The employer after week 1: Walsh's and Nguyen's pays, one run.
common::TotalsRecord EmployerTotalsWeek1() {
  common::TotalsRecord t = common::TotalsRecord::InitialEmployer();
  t.normalHours = Cents(11400);
  t.overtimeHours = Cents(200);
  t.normalPay = Cents(213750);
  t.overtimePay = Cents(4875);
  t.grossPay = Cents(218625);
  t.taxPayable = Cents(50715);
  t.unionDues = Cents(500);
  t.employerSuper = Raw(2073750);
  t.netPay = Cents(167410);
  t.awardOther = Cents(600);
  t.paysProcessed = 1;
  return t;
}

// Walsh after both weeks.
common::TotalsRecord WalshTotalsWeek2() {
  common::TotalsRecord t = common::TotalsRecord::Initial(1);
  t.normalHours = Cents(6400);
  t.overtimeHours = Cents(200);
  t.sickHours = Cents(400);
  t.annualLeaveHours = Cents(800);
  t.normalPay = Cents(104000);
  t.sickPay = Cents(6500);
  t.overtimePay = Cents(4875);
  t.holidayPay = Cents(15275);  // the leave with its loading
  t.holidayLoadingPay = Cents(2275);
  t.grossPay = Cents(130650);
  t.taxPayable = Cents(28975);
  t.unionDues = Cents(1000);
  t.employerSuper = Cents(12115);
  t.netPay = Cents(100675);
  t.awardOther = Cents(400);
  t.paysProcessed = 2;
  return t;
}

// The employer after both weeks: week 1 and Walsh's second pay, two runs.
common::TotalsRecord EmployerTotalsWeek2() {
  common::TotalsRecord t = common::TotalsRecord::InitialEmployer();
  t.normalHours = Cents(14000);
  t.overtimeHours = Cents(200);
  t.sickHours = Cents(400);
  t.annualLeaveHours = Cents(800);
  t.normalPay = Cents(256000);
  t.sickPay = Cents(6500);
  t.overtimePay = Cents(4875);
  t.holidayPay = Cents(15275);
  t.holidayLoadingPay = Cents(2275);
  t.grossPay = Cents(282650);
  t.taxPayable = Cents(64345);
  t.unionDues = Cents(1000);
  t.employerSuper = Cents(26795);
  t.netPay = Cents(217305);
  t.awardOther = Cents(800);
  t.paysProcessed = 2;
  return t;
}

// Leave: 40 sick hours a year of 38 x 52 = 1976 hours, accrued on the normal hours.
//   Walsh week 1: 40 x 38 / 1976 = 0.7692. Nguyen: 40 x 76 / 1976 = 1.5385.
//   Walsh week 2: 0.7692 - 4 taken + 40 x 26 / 1976 (0.5263) = -2.7045; 8 hours of annual
//   leave taken from a credit of 0.
common::AccumRecord WalshAccumWeek1() {
  common::AccumRecord a = common::AccumRecord::Initial(1);
  a.hoursSinceUpdate = Cents(3800);
  a.normalPaySinceUpdate = Cents(61750);
  a.sickLeaveCredit = Raw(7692);
  return a;
}

common::AccumRecord NguyenAccum() {
  common::AccumRecord a = common::AccumRecord::Initial(2);
  a.hoursSinceUpdate = Cents(7600);
  a.normalPaySinceUpdate = Cents(152000);
  a.sickLeaveCredit = Raw(15385);
  return a;
}

common::AccumRecord WalshAccumWeek2() {
  common::AccumRecord a = common::AccumRecord::Initial(1);
  a.hoursSinceUpdate = Cents(7600);
  a.normalPaySinceUpdate = Cents(104000);
  a.annualLeaveCredit = -Cents(800);
  a.sickLeaveCredit = -Raw(27045);
  return a;
}

// The bank file of one payment to Walsh (user name and description as offered, the employer
// as installed: no bank code, no account): descriptive record, detail record, file total.
std::string BankFileOfWalsh(std::string_view ddmmyy, std::string_view indicator, std::string_view cents) {
  const std::string blanks(40, ' ');
  const std::string descriptive = "0" + blanks.substr(0, 17) + "01" + "   " + blanks.substr(0, 7) +
                                  "HARNESS TEST              " + "000000" + "WAGES       " + std::string(ddmmyy) +
                                  blanks;
  const std::string detail = std::string("1") + "062-000" + " 12345678" + std::string(indicator) + "53" +
                             std::string(cents) + "WALSH. KAREN                    " + "1                 " +
                             "000-000" + "000000000" + "HARNESS TEST    " + "00000000";
  const std::string total = std::string("7") + "999-999" + blanks.substr(0, 12) + std::string(cents) +
                            std::string(cents) + "0000000000" + blanks.substr(0, 24) + "000001" + blanks;
  return descriptive + "\r\n" + detail + "\r\n" + total + "\r\n";
}

// The message and input boxes of the pay-run commands, by title, in the order shown.
std::vector<std::string> PayRunDialogs(const term::HeadlessSystem& system) {
  std::vector<std::string> seen;
  for (const std::string& d : harness::DialogTitles(system)) {
    for (const char* title : {"Process Pay|", "Produce EFT File : ", "Un-Process Pay|"}) {
      if (d.rfind(title, 0) == 0) seen.push_back(d);
    }
  }
  return seen;
}

const char* const kUnprocessWarning =
    "Un-Process Pay| *** WARNING ***\rChanges made since then are undone too.\r\rEnter Y to proceed\r\r    ... OR ...\r\r"
    "Click OK or Cancel or Press Enter or Esc to exit.";
const char* const kNewOrVaried = "Is this a NEW or VARIED Account Name,\r\nAccount Number or BSB number ?";


TEST(PayPeriod, SetUpPayProcessBankAndUndoThroughTheMainMenu) {
  harness::Installation inst;
  const fs::path data = inst.DataDir();
  harness::WholeRun run(inst, kStartWeek1 + kAward + kTaxScale + kEmployees + kPayWeek1 + kProcessAll + kBankFileAll +
                                  kUnprocess + "{SNAP}" + kQuit);

  // ---- set up and pay: up to the pay screen handing back to the menu ----
  const harness::ChainResult setUp = run.Chain("dorvi32", static_cast<int>(kWeek1SetUp.size()));
  ASSERT_EQ(setUp.programs, kWeek1SetUp) << setUp.exhaustedScreen;
  ASSERT_EQ(setUp.Last().outcome, Outcome::Chained) << setUp.Last().errorText;

  EXPECT_EQ(ReadRecord<common::EmployeeRecord>(data, common::kEmployeeFile, 1).Encode(), ExpectedWalsh().Encode());
  EXPECT_EQ(ReadRecord<common::EmployeeRecord>(data, common::kEmployeeFile, 2).Encode(), ExpectedNguyen().Encode());
  EXPECT_EQ(Stored<common::PayRecord>(data, common::kPayFile, 1), Show(WalshPayWeek1()));
  EXPECT_EQ(Stored<common::PayRecord>(data, common::kPayFile, 2), Show(NguyenPay()));
  EXPECT_EQ(Stored<common::PayRecord>(data, common::kPayFile, 3), Show(common::PayRecord::Initial(3)));
  // No termination pay: each calculation wrote the empty termination record back as it was.
  for (int n : {1, 2}) {
    EXPECT_EQ(ReadRecord<common::TermPayRecord>(data, common::kTermPayFile, n).Encode(),
              common::TermPayRecord::Initial(n).Encode());
  }
  {
    const auto& snaps = run.System().Snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_TRUE(Contains(snaps[0], "Tax Calculated = $153.45")) << snaps[0];
    EXPECT_TRUE(Contains(snaps[0], "NET PAY            $507.80")) << snaps[0];
    EXPECT_TRUE(Contains(snaps[1], "Tax Calculated = $353.70")) << snaps[1];
    EXPECT_TRUE(Contains(snaps[1], "NET PAY           $1166.30")) << snaps[1];
  }
  const Files beforeProcessing = FolderFiles(data);
  ASSERT_EQ(Names(beforeProcessing), kDataFileNames);

  // ---- Process Pay, All Employees ----
  const harness::ChainResult processed = run.Chain(setUp.Last().program, 2);
  ASSERT_EQ(processed.programs, kOneCommand) << processed.exhaustedScreen;
  ASSERT_EQ(processed.Last().outcome, Outcome::Chained) << processed.Last().errorText;

  for (const common::DataFile* file : {&common::kEmployeeMtdFile, &common::kEmployeeYtdFile}) {
    SCOPED_TRACE(file->name);
    EXPECT_EQ(Stored<common::TotalsRecord>(data, *file, 1), Show(WalshTotalsWeek1()));
    EXPECT_EQ(Stored<common::TotalsRecord>(data, *file, 2), Show(NguyenTotals()));
    EXPECT_EQ(Stored<common::TotalsRecord>(data, *file, 3), Show(common::TotalsRecord::Initial(3)));
  }
  for (const common::DataFile* file : {&common::kEmployerMtdFile, &common::kEmployerYtdFile}) {
    SCOPED_TRACE(file->name);
    EXPECT_EQ(Stored<common::TotalsRecord>(data, *file, 1), Show(EmployerTotalsWeek1()));
    // The employer's totals are the sums of the stored pays.
    const auto employer = ReadRecord<common::TotalsRecord>(data, *file, 1);
    const auto one = ReadRecord<common::PayRecord>(data, common::kPayFile, 1);
    const auto two = ReadRecord<common::PayRecord>(data, common::kPayFile, 2);
    EXPECT_EQ(common::NumberText(employer.grossPay), common::NumberText(one.grossPay + two.grossPay));
    EXPECT_EQ(common::NumberText(employer.taxPayable), common::NumberText(one.taxPayable + two.taxPayable));
    EXPECT_EQ(common::NumberText(employer.netPay), common::NumberText(one.netPay + two.netPay));
  }
  EXPECT_EQ(Stored<common::AccumRecord>(data, common::kAccumFile, 1), Show(WalshAccumWeek1()));
  EXPECT_EQ(Stored<common::AccumRecord>(data, common::kAccumFile, 2), Show(NguyenAccum()));

  // Only the totals and the accumulated data changed; the undo set holds the data as it was.
  const Files afterProcessing = FolderFiles(data);
  EXPECT_EQ(Changed(beforeProcessing, DataFiles(data)), "comtddat coytddat eecumdat eemtddat eeytddat ");
  for (const auto& [name, bytes] : beforeProcessing) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(afterProcessing.count(name + ".sav"));
    EXPECT_TRUE(afterProcessing.at(name + ".sav") == bytes);
  }
  ASSERT_TRUE(afterProcessing.count("paystamp.prc"));
  EXPECT_EQ(afterProcessing.size(), 2 * beforeProcessing.size() + 1) << "the data, the undo set and the stamp";

  // ---- Produce EFT File, All Employees: Walsh only (Nguyen has no BSB) ----
  const harness::ChainResult banked = run.Chain(processed.Last().program, 2);
  ASSERT_EQ(banked.programs, kOneCommand) << banked.exhaustedScreen;
  ASSERT_EQ(banked.Last().outcome, Outcome::Chained) << banked.Last().errorText;
  // The copy's report on the plain text screen under the questions; the arrow is back.
  EXPECT_TRUE(Contains(term::ScreenText(run.System().Engine().text.Buffer()), "1 file(s) copied"));
  EXPECT_EQ(run.System().Backend().Pointer(), forms::kArrow);
  const std::string bankFile = FileBytes(data / "EFTDATA.DAT");
  EXPECT_EQ(bankFile, BankFileOfWalsh("080396", "N", "0000050780"));
  ASSERT_EQ(bankFile.size(), 3u * 122);
  // The detail amount is Walsh's stored net pay in cents, and so is the file's total.
  EXPECT_EQ(bankFile.substr(122 + 20, 10), "0000050780");
  EXPECT_EQ(bankFile.substr(2 * 122 + 20, 10), "0000050780");
  EXPECT_EQ(FolderFiles(inst.Dir() / "drives" / "a"), (Files{{"WAGES.ABA", bankFile}}));
  Files afterBank = FolderFiles(data);
  afterBank.erase("EFTDATA.DAT");
  EXPECT_TRUE(afterBank == afterProcessing) << "the bank file writes no data file";

  // ---- Un-Process Pay, then Quit ----
  const harness::ChainResult undone = run.Chain(banked.Last().program);
  ASSERT_EQ(undone.programs, (Programs{"dorvi32", "dv32_CAL", "dorvi32"})) << undone.exhaustedScreen;
  EXPECT_EQ(undone.Last().outcome, Outcome::Ended);
  const Files afterUndo = FolderFiles(data);
  EXPECT_EQ(Names(afterUndo), "EFTDATA.DAT " + std::string(kDataFileNames)) << "no undo set is left";
  EXPECT_EQ(Changed(beforeProcessing, afterUndo), "");

  EXPECT_EQ(PayRunDialogs(run.System()),
            (std::vector<std::string>{"Process Pay| 2  Pays were processed in this run.",
                                      std::string("Produce EFT File : Employee  1.|") + kNewOrVaried,
                                      kUnprocessWarning}));
  // Back at the menu after the undo; at the end the true date is back and the control record at rest.
  EXPECT_TRUE(Contains(run.System().Snapshots().back(), "Date = 08/03/1996")) << run.System().Snapshots().back();
  EXPECT_EQ(inst.HeldDate(), "");
  EXPECT_EQ(inst.Control().menuChoice, 0);
  EXPECT_EQ(inst.Control().startFlag, 0);
}

TEST(PayPeriod, TheNextWeekWithLeaveProcessesTheWeeklyGroupAndItsUndoKeepsTheFirstWeek) {
  harness::Installation inst;
  const fs::path data = inst.DataDir();
  harness::WholeRun run(inst, kStartWeek1 + kAward + kTaxScale + kEmployees + kPayWeek1 + kProcessAll + kBankFileAll +
                                  kQuit + kStartWeek2 + kNguyenBank + kPayWeek2 + kProcessWeekly + kBankFileWeekly +
                                  kUnprocessTwice + kQuit);

  // ---- week 1, processed and banked; Quit ----
  const harness::ChainResult week1 = run.Chain("dorvi32");
  Programs expected = kWeek1SetUp;
  expected.insert(expected.end(), {"dorvi32", "dv32_CAL", "dorvi32", "dv32_CAL", "dorvi32"});
  ASSERT_EQ(week1.programs, expected) << week1.exhaustedScreen;
  ASSERT_EQ(week1.Last().outcome, Outcome::Ended);
  const Files week1Bank = FolderFiles(inst.Dir() / "drives" / "a");

  // ---- week 2: a fresh start, Nguyen's account, Walsh's hours ----
  const harness::ChainResult paid = run.Chain("dorvi32", 4);
  ASSERT_EQ(paid.programs, (Programs{"dorvi32", "dv32_EEE", "dorvi32", "dv32_CAL"})) << paid.exhaustedScreen;
  ASSERT_EQ(paid.Last().outcome, Outcome::Chained) << paid.Last().errorText;
  common::EmployeeRecord nguyen = ExpectedNguyen();
  nguyen.bsb = "083-004";
  nguyen.accountNumber = "987654321";
  EXPECT_EQ(ReadRecord<common::EmployeeRecord>(data, common::kEmployeeFile, 2).Encode(), nguyen.Encode());
  EXPECT_EQ(Stored<common::PayRecord>(data, common::kPayFile, 1), Show(WalshPayWeek2()));
  EXPECT_EQ(Stored<common::PayRecord>(data, common::kPayFile, 2), Show(NguyenPay())) << "not shown, not stored";
  ASSERT_FALSE(run.System().Snapshots().empty());
  const std::string& walshScreen = run.System().Snapshots().back();
  EXPECT_TRUE(Contains(walshScreen, "Employee  1  Weekly Pay Data @ 15/03/1996")) << walshScreen;
  EXPECT_TRUE(Contains(walshScreen, "$130.00      $22.75")) << walshScreen;
  EXPECT_TRUE(Contains(walshScreen, "NET PAY            $498.95")) << walshScreen;
  const Files beforeProcessing = DataFiles(data);

  // ---- Process Pay, Weekly Pays: Walsh alone ----
  const harness::ChainResult processed = run.Chain(paid.Last().program, 2);
  ASSERT_EQ(processed.programs, kOneCommand) << processed.exhaustedScreen;
  ASSERT_EQ(processed.Last().outcome, Outcome::Chained) << processed.Last().errorText;
  for (const common::DataFile* file : {&common::kEmployeeMtdFile, &common::kEmployeeYtdFile}) {
    SCOPED_TRACE(file->name);
    EXPECT_EQ(Stored<common::TotalsRecord>(data, *file, 1), Show(WalshTotalsWeek2()));
    EXPECT_EQ(Stored<common::TotalsRecord>(data, *file, 2), Show(NguyenTotals()));
  }
  for (const common::DataFile* file : {&common::kEmployerMtdFile, &common::kEmployerYtdFile}) {
    SCOPED_TRACE(file->name);
    EXPECT_EQ(Stored<common::TotalsRecord>(data, *file, 1), Show(EmployerTotalsWeek2()));
  }
  EXPECT_EQ(Stored<common::AccumRecord>(data, common::kAccumFile, 1), Show(WalshAccumWeek2()));
  EXPECT_EQ(Stored<common::AccumRecord>(data, common::kAccumFile, 2), Show(NguyenAccum()));
  // The undo set now holds week 2 before processing, in place of week 1's.
  const Files afterProcessing = FolderFiles(data);
  for (const auto& [name, bytes] : beforeProcessing) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(afterProcessing.count(name + ".sav"));
    EXPECT_TRUE(afterProcessing.at(name + ".sav") == bytes);
  }

  // ---- Produce EFT File, Weekly Pays: Walsh, not the fortnightly Nguyen ----
  const harness::ChainResult banked = run.Chain(processed.Last().program, 2);
  ASSERT_EQ(banked.programs, kOneCommand) << banked.exhaustedScreen;
  const std::string bankFile = FileBytes(data / "EFTDATA.DAT");
  EXPECT_EQ(bankFile, BankFileOfWalsh("150396", " ", "0000049895"));
  Files disk = week1Bank;
  disk["WAGES2.ABA"] = bankFile;
  EXPECT_EQ(FolderFiles(inst.Dir() / "drives" / "a"), disk);

  // ---- Un-Process Pay: back to week 2 before processing, week 1 still posted; then none left ----
  const harness::ChainResult undone = run.Chain(banked.Last().program);
  ASSERT_EQ(undone.programs, (Programs{"dorvi32", "dv32_CAL", "dorvi32", "dv32_CAL", "dorvi32"}))
      << undone.exhaustedScreen;
  EXPECT_EQ(undone.Last().outcome, Outcome::Ended);
  EXPECT_EQ(Names(FolderFiles(data)), "EFTDATA.DAT " + std::string(kDataFileNames));
  EXPECT_EQ(Changed(beforeProcessing, DataFiles(data)), "");
  EXPECT_EQ(Stored<common::TotalsRecord>(data, common::kEmployeeYtdFile, 1), Show(WalshTotalsWeek1()));
  EXPECT_EQ(Stored<common::TotalsRecord>(data, common::kEmployerYtdFile, 1), Show(EmployerTotalsWeek1()));
  EXPECT_EQ(Stored<common::PayRecord>(data, common::kPayFile, 1), Show(WalshPayWeek2()));

  EXPECT_EQ(PayRunDialogs(run.System()),
            (std::vector<std::string>{"Process Pay| 2  Pays were processed in this run.",
                                      std::string("Produce EFT File : Employee  1.|") + kNewOrVaried,
                                      "Process Pay| 1  Pays were processed in this run.\r\rNot processed:\r"
                                      "Employee  2  Brian Nguyen: not this pay frequency",
                                      std::string("Produce EFT File : Employee  1.|") + kNewOrVaried,
                                      kUnprocessWarning,
                                      "Un-Process Pay|There are no valid Processed Pay Files in C:\\PAY"}));
  EXPECT_EQ(inst.HeldDate(), "");
}

// Age > Reconcile Accounts after the first week was processed into empty totals: on every line
// the employees' sums equal the company's totals, month and year alike; printed, Exit, Quit.
TEST(PayPeriod, TheReconciliationAfterTheFirstWeekHasEqualEmployeeAndCompanyColumns) {
  harness::Installation inst;
  harness::WholeRun run(inst, kStartWeek1 + kAward + kTaxScale + kEmployees + kPayWeek1 + kProcessAll +
                                  "{ALT-a}r{ALT-p}{ALT-e}" + kQuit);
  const harness::ChainResult chain = run.Chain("dorvi32");
  ASSERT_FALSE(chain.waitingForInput) << chain.exhaustedScreen;
  ASSERT_EQ(chain.Last().outcome, Outcome::Ended) << chain.Last().errorText;

  const std::string printed = FileBytes(inst.Dir() / "ports" / "lpt1");
  // Each amount line ends with four figures: employee and company month, employee and company year.
  int amountLines = 0;
  for (const std::string& line : harness::PrintedLines(printed)) {
    std::istringstream in(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (words.size() < 5 || words.back().find('.') == std::string::npos) continue;
    const auto n = words.size();
    if (words[n - 4].find('.') == std::string::npos) continue;
    ++amountLines;
    SCOPED_TRACE(line);
    EXPECT_EQ(words[n - 4], words[n - 3]);
    EXPECT_EQ(words[n - 2], words[n - 1]);
    EXPECT_EQ(words[n - 4], words[n - 2]) << "one period into empty totals: the month is the year";
  }
  EXPECT_EQ(amountLines, 30) << printed;
  // Walsh's 38 hours and Nguyen's 76.
  EXPECT_TRUE(Contains(printed, " Normal Hours             114.00       114.00        114.00       114.00\r\n"))
      << printed;
  EXPECT_TRUE(Contains(printed, "Employee totals are for 2 Employees")) << printed;
}

}  // namespace
