#include "tests/payrun_process/fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "platform/dos/dos.h"

namespace common {
void PrintTo(const Currency& value, std::ostream* out) { *out << payrun_test::MoneyText(value); }
}  // namespace common

namespace payrun_test {

namespace fs = std::filesystem;
using common::Currency;

Currency Money(std::string_view text) {
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  std::int64_t whole = 0, fraction = 0;
  int decimals = 0;
  for (; i < text.size() && text[i] != '.'; ++i) whole = whole * 10 + (text[i] - '0');
  if (i < text.size()) ++i;
  for (; i < text.size(); ++i, ++decimals) fraction = fraction * 10 + (text[i] - '0');
  if (decimals > 4) throw std::invalid_argument("more than four decimals");
  for (; decimals < 4; ++decimals) fraction *= 10;
  const std::int64_t raw = whole * 10000 + fraction;
  return Currency::FromRaw(negative ? -raw : raw);
}

std::string MoneyText(Currency value) {
  std::int64_t raw = value.Raw();
  std::string sign = raw < 0 ? "-" : "";
  if (raw < 0) raw = -raw;
  std::string text = sign + std::to_string(raw / 10000);
  std::string fraction = std::to_string(raw % 10000);
  fraction = std::string(4 - fraction.size(), '0') + fraction;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

PayData::PayData() {
  std::string tmpl = (fs::temp_directory_path() / "dorvi-process-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
  programDir_ = tmpl;
  fs::create_directories(DataDir());
  using namespace common;
  for (int n = 1; n <= LastEmployeeNumber; ++n) {
    Put("eefile", n, EmployeeRecord::Initial(n));
    Put("allowdat", n, AllowanceRecord::Initial(n));
    Put("eecumdat", n, AccumRecord::Initial(n));
    Put("paypdata", n, PayRecord::Initial(n));
    Put("termpay", n, TermPayRecord::Initial(n));
    Put("eemtddat", n, TotalsRecord::Initial(n));
    Put("eeytddat", n, TotalsRecord::Initial(n));
  }
  Put("comtddat", 1, TotalsRecord::InitialEmployer());
  Put("coytddat", 1, TotalsRecord::InitialEmployer());
  for (int n = 1; n <= LastAwardNumber; ++n) Put("awards", n, AwardRecord::Initial(n));
  for (int n = 1; n <= LastTaxScaleNumber; ++n) Put("taxfile", n, TaxScaleRecord::Initial(n));
}

PayData::~PayData() {
  std::error_code ec;
  fs::remove_all(programDir_, ec);
}

fs::path PayData::Drive(char letter) const {
  fs::path dir = programDir_ / "drives" / std::string(1, letter);
  fs::create_directories(dir);
  return dir;
}

std::string PayData::Read(std::string_view file, int recordLength, int n) const {
  dos::RecordFile f(DataDir() / std::string(file), recordLength);
  return f.Read(n);
}

void PayData::Write(std::string_view file, int recordLength, int n, const std::string& bytes) const {
  dos::RecordFile f(DataDir() / std::string(file), recordLength);
  f.Write(n, bytes);
}

std::map<std::string, std::string> PayData::Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

std::string PayData::FileBytes(const fs::path& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFixturePeriod(const PayData& data) {
  using namespace common;

  EmployerRecord employer;
  employer.companyName = "Acme Pty Ltd";
  employer.tradingName = "Acme Trading";
  employer.street = "1 Main St";
  employer.bankCode = "wbc";
  employer.userNumber = "012345";
  employer.bsb = "032-999";
  employer.accountNumber = "1234-5678";
  data.Put("codata32", 1, employer);

  AwardRecord general = AwardRecord::Initial(1);
  general.name = "General";
  general.normalHours = Money("38");
  general.NormalRate(2) = Money("1.5");
  general.NormalRate(3) = Money("2");
  general.NormalRate(4) = Money("1.25");
  general.annualLeaveHours = Money("152");
  general.leaveLoadingPercent = Money("17.5");
  general.sickHours = {Money("40"), Money("60"), Money("76"), Money("80")};
  general.superPercent = Money("9");
  general.superDollars = Money("5");
  general.otherPercent = Money("1.5");
  general.otherDollars = Money("2");
  data.Put("awards", 1, general);

  AwardRecord monthly = AwardRecord::Initial(2);
  monthly.name = "Monthly";
  monthly.normalHours = Money("40");
  monthly.NormalRate(2) = Money("1.25");
  monthly.annualLeaveHours = Money("160");
  monthly.sickHours = {Money("80"), Money("80"), Money("80"), Money("80")};
  monthly.superPercent = Money("7.5");
  monthly.superDollars = Money("10");
  monthly.otherPercent = Money("0.5");
  monthly.otherDollars = Money("3");
  data.Put("awards", 2, monthly);

  // 1: weekly, full time, on rostered days off with a day paid in this pay.
  EmployeeRecord e = EmployeeRecord::Initial(1);
  e.firstName = "John";
  e.middleName = "Albert";
  e.surname = "Smith";
  e.employmentType = "F";
  e.payFrequency = "W";
  e.hourlyRate = Money("20");
  e.awardNumber = 1;
  e.serviceYear = 2;
  e.payRdos = "Y";
  e.companySuper = "Y";
  e.bsb = "062-000";
  e.accountNumber = "12-345678";
  data.Put("eefile", 1, e);
  AllowanceRecord a = AllowanceRecord::Initial(1);
  a.entries[0].name = "Tools";
  a.entries[0].superable = "Y";
  a.entries[1].name = "Meals";
  a.entries[1].superable = "N";
  a.entries[2].name = "Travel";
  a.entries[2].superable = "y";
  data.Put("allowdat", 1, a);
  AccumRecord c = AccumRecord::Initial(1);
  c.hoursSinceUpdate = Money("1000");
  c.normalPaySinceUpdate = Money("20000");
  c.annualLeaveCredit = Money("100");
  c.sickLeaveCredit = Money("30");
  c.rdoHours = Money("7.2");
  c.rdoCredit = Money("7.9");
  data.Put("eecumdat", 1, c);
  PayRecord p = PayRecord::Initial(1);
  p.normalHoursAt = {Money("28.4"), Money("2"), Currency(), Currency(), Currency()};
  p.overtimeHoursAt = {Money("3"), Currency(), Currency(), Currency(), Currency()};
  p.absentHours = Money("2");
  p.allowancePay = {Money("20"), Money("10"), Money("5.5"), Currency(), Currency()};
  p.normalPay = Money("628");
  p.payRdo = "Y";
  p.rdoPay = Money("152");
  p.overtimePay = Money("90");
  p.grossPay = Money("905.50");
  p.taxPayable = Money("200.35");
  p.unionDues = Money("5");
  p.employeeSuper = Money("10");
  p.otherDeductions = Money("2.50");
  p.netPay = Money("687.65");
  data.Put("paypdata", 1, p);
  TotalsRecord t = TotalsRecord::Initial(1);
  t.grossPay = Money("10000");
  t.paysProcessed = 10;
  data.Put("eeytddat", 1, t);
  t.grossPay = Money("905.50");
  t.paysProcessed = 1;
  data.Put("eemtddat", 1, t);

  // 2: fortnightly, part time, completing a leave year in its seventh year of service.
  e = EmployeeRecord::Initial(2);
  e.firstName = "Mary";
  e.middleName = "";
  e.surname = "Jones";
  e.employmentType = "P";
  e.payFrequency = "F";
  e.hourlyRate = Money("25");
  e.awardNumber = 1;
  e.serviceYear = 7;
  e.payRdos = "N";
  e.companySuper = "Y";
  e.bsb = "063-111";
  e.accountNumber = "987654321";
  data.Put("eefile", 2, e);
  c = AccumRecord::Initial(2);
  c.hoursSinceUpdate = Money("1930");
  c.absentHoursSinceUpdate = Money("16");
  c.normalPaySinceUpdate = Money("30000");
  c.annualLeaveCredit = Money("50");
  c.sickLeaveCredit = Money("20");
  data.Put("eecumdat", 2, c);
  p = PayRecord::Initial(2);
  p.normalHoursAt[0] = Money("60");
  p.sickHours = Money("8");
  p.absentHours = Money("4");
  p.annualLeaveHours = Money("4");
  p.normalPay = Money("1500");
  p.sickPay = Money("200");
  p.holidayPay = Money("100");
  p.holidayLoadingPay = Money("17.50");
  p.preCalcPay = Money("50");
  p.grossPay = Money("1867.50");
  p.taxPayable = Money("420");
  p.netPay = Money("1447.50");
  data.Put("paypdata", 2, p);

  // 3: monthly casual without company super.
  e = EmployeeRecord::Initial(3);
  e.firstName = "Peter";
  e.middleName = "Quentin";
  e.surname = "Brown";
  e.employmentType = "C";
  e.payFrequency = "M";
  e.hourlyRate = Money("30");
  e.awardNumber = 2;
  e.serviceYear = 1;
  e.companySuper = "N";
  e.bsb = "064-222";
  e.accountNumber = "  5551234";
  data.Put("eefile", 3, e);
  a = AllowanceRecord::Initial(3);
  a.entries[0].name = "Uniform";
  data.Put("allowdat", 3, a);
  c = AccumRecord::Initial(3);
  c.hoursSinceUpdate = Money("500");
  c.normalPaySinceUpdate = Money("15000");
  c.sickLeaveCredit = Money("10");
  data.Put("eecumdat", 3, c);
  p = PayRecord::Initial(3);
  p.normalHoursAt = {Money("150"), Money("10"), Currency(), Currency(), Currency()};
  p.absentHours = Money("6");
  p.publicHolidayHours = Money("8");
  p.allowancePay[0] = Money("45");
  p.normalPay = Money("4875.13");
  p.publicHolidayPay = Money("240");
  p.grossPay = Money("5160.13");
  p.taxPayable = Money("1234.56");
  p.unionDues = Money("12.34");
  p.employeeSuper = Money("50");
  p.netPay = Money("3863.23");
  data.Put("paypdata", 3, p);

  // 4: deactivated, with a pay.
  e = EmployeeRecord::Initial(4);
  e.firstName = "Kate";
  e.surname = "Dunn";
  e.status = "D";
  e.bsb = "062-111";
  e.accountNumber = "111111111";
  data.Put("eefile", 4, e);
  p = PayRecord::Initial(4);
  p.normalHoursAt[0] = Money("38");
  p.normalPay = Money("500");
  p.grossPay = Money("500");
  p.netPay = Money("400");
  data.Put("paypdata", 4, p);

  // 6: weekly casual short of the award's hours, without a bank account.
  e = EmployeeRecord::Initial(6);
  e.firstName = "Bob";
  e.surname = "Casual";
  e.employmentType = "C";
  data.Put("eefile", 6, e);
  p = PayRecord::Initial(6);
  p.normalHoursAt[0] = Money("20");
  p.normalPay = Money("300");
  p.grossPay = Money("300");
  p.netPay = Money("250");
  data.Put("paypdata", 6, p);

  TotalsRecord employerMonth = TotalsRecord::InitialEmployer();
  employerMonth.grossPay = Money("1000");
  employerMonth.paysProcessed = 2;
  data.Put("comtddat", 1, employerMonth);
  TotalsRecord employerYear = TotalsRecord::InitialEmployer();
  employerYear.grossPay = Money("50000");
  employerYear.paysProcessed = 20;
  data.Put("coytddat", 1, employerYear);
}

PayRunSession::PayRunSession(const PayData& data, std::string_view keys, dos::Host* host) {
  term::HeadlessSystem::Options options;
  options.programDir = data.ProgramDir();
  options.host = host;
  options.keys = std::string(keys);
  system_ = std::make_unique<term::HeadlessSystem>(options);
  run_ = std::make_unique<payrun::PayRun>(system_->System());
  run_->dataPath = "C:\\PAY\\";
  run_->displayDirectory = "\\PAY";
  run_->payrollDate = "15/03/1996";
  Select(1, 99, "ALL");
}

void PayRunSession::Select(int first, int last, std::string_view group) {
  screens::PaySelection& s = run_->selection;
  s.firstEmployee = static_cast<std::int16_t>(first);
  s.lastEmployee = static_cast<std::int16_t>(last);
  s.groupCode = std::string(group);
  s.picked = first == last && group == "ALL" ? screens::PickKind::kOneEmployee
             : group == "ALL"                ? screens::PickKind::kAllEmployees
                                             : screens::PickKind::kPayGroup;
  run_->currentEmployee = s.firstEmployee;
}

}  // namespace payrun_test
