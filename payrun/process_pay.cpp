#include "payrun/process_pay.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/pay_period.h"
#include "common/text.h"
#include "payrun/pay_run.h"
#include "payrun/unprocess_pay.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"

namespace payrun {

namespace {

using common::AccumRecord;
using common::AllowanceRecord;
using common::AwardRecord;
using common::Currency;
using common::EmployeeRecord;
using common::PayRecord;
using common::TermPayRecord;
using common::TotalsRecord;

// The factors are the single-precision values the pays were always worked out with.
constexpr double kRdoAccrualRate = static_cast<double>(0.05f);
constexpr double kRdoDayShare = static_cast<double>(0.2f);

constexpr const char* kTitle = "Process Pay";

// A floating result stored as Currency (nearest 1/10000, ties to even).
Currency Cur(double value) { return Currency::From(value); }

// The files of one processing run, closed however the run ends.
class RunFiles {
 public:
  RunFiles(dos::Dos& dos, const std::string& dataPath) : dos_(dos) {
    employee = Open(dataPath, common::kEmployeeFile);
    pay = Open(dataPath, common::kPayFile);
    accum = Open(dataPath, common::kAccumFile);
    employeeMtd = Open(dataPath, common::kEmployeeMtdFile);
    employeeYtd = Open(dataPath, common::kEmployeeYtdFile);
    employerMtd = Open(dataPath, common::kEmployerMtdFile);
    employerYtd = Open(dataPath, common::kEmployerYtdFile);
    award = Open(dataPath, common::kAwardFile);
    allowance = Open(dataPath, common::kAllowanceFile);
    termPay = Open(dataPath, common::kTermPayFile);
  }
  ~RunFiles() {
    for (int file : opened_) {
      try {
        dos_.Close(file);
      } catch (const dos::DosError&) {
      }
    }
  }
  RunFiles(const RunFiles&) = delete;
  RunFiles& operator=(const RunFiles&) = delete;

  int employee = 0, pay = 0, accum = 0, employeeMtd = 0, employeeYtd = 0, employerMtd = 0,
      employerYtd = 0, award = 0, allowance = 0, termPay = 0;

 private:
  int Open(const std::string& dataPath, const common::DataFile& file) {
    int number = dos_.Open(dataPath + std::string(file.name), file.recordLength);
    opened_.push_back(number);
    return number;
  }
  dos::Dos& dos_;
  std::vector<int> opened_;
};

// The records of employee n as processing reads them.
struct EmployeePay {
  EmployeeRecord employee;
  AccumRecord accum;
  TotalsRecord employeeMtd, employeeYtd;
  PayRecord pay;
  AllowanceRecord allowance;
  TermPayRecord termPay;
  AwardRecord award;
};

EmployeePay ReadEmployeePay(dos::Dos& dos, const RunFiles& f, int n) {
  EmployeePay r;
  r.employee = EmployeeRecord::Decode(dos.Get(f.employee, n));
  r.accum = AccumRecord::Decode(dos.Get(f.accum, n));
  r.employeeMtd = TotalsRecord::Decode(dos.Get(f.employeeMtd, n));
  r.employeeYtd = TotalsRecord::Decode(dos.Get(f.employeeYtd, n));
  r.pay = PayRecord::Decode(dos.Get(f.pay, n));
  r.allowance = AllowanceRecord::Decode(dos.Get(f.allowance, n));
  r.termPay = TermPayRecord::Decode(dos.Get(f.termPay, n));
  // Only a damaged file holds an award number below 1; it is read as award 1.
  const int award = r.employee.awardNumber > 0 ? r.employee.awardNumber : 1;
  r.award = AwardRecord::Decode(dos.Get(f.award, award));
  return r;
}

Currency Sum(const std::array<Currency, 5>& values) {
  Currency total;
  for (Currency v : values) total += v;
  return total;
}

// Every amount of the table of totals, one field each; paysProcessed is counted apart.
void AddInto(TotalsRecord& to, const TotalsRecord& add) {
  to.normalHours += add.normalHours;
  to.overtimeHours += add.overtimeHours;
  to.sickHours += add.sickHours;
  to.absentHours += add.absentHours;
  to.publicHolidayHours += add.publicHolidayHours;
  to.annualLeaveHours += add.annualLeaveHours;
  to.normalPay += add.normalPay;
  to.sickPay += add.sickPay;
  to.rdoPay += add.rdoPay;
  to.overtimePay += add.overtimePay;
  to.preCalcPay += add.preCalcPay;
  for (std::size_t k = 0; k < to.allowancePay.size(); ++k) to.allowancePay[k] += add.allowancePay[k];
  to.holidayPay += add.holidayPay;
  to.holidayLoadingPay += add.holidayLoadingPay;
  to.publicHolidayPay += add.publicHolidayPay;
  to.lsTermPay += add.lsTermPay;
  to.alTermPay += add.alTermPay;
  to.eligibleTermPay += add.eligibleTermPay;
  to.grossPay += add.grossPay;
  to.taxPayable += add.taxPayable;
  to.unionDues += add.unionDues;
  to.employeeSuper += add.employeeSuper;
  to.employerSuper += add.employerSuper;
  to.otherDeductions += add.otherDeductions;
  to.netPay += add.netPay;
  to.awardOther += add.awardOther;
}

// Employer super of the pay; award is the copy held for this employee (super dollars doubled
// there for a fortnightly pay).
Currency EmployerSuper(const EmployeePay& r, AwardRecord& award) {
  const PayRecord& pay = r.pay;
  const TermPayRecord& term = r.termPay;
  if (r.employee.payFrequency == "F") award.superDollars = award.superDollars * 2;
  Currency base = pay.grossPay - Sum(pay.allowancePay) - pay.preCalcPay - pay.overtimePay -
                  pay.holidayLoadingPay -
                  (term.alPayPre93 + term.alPayPost93 + term.lslPayPre78 + term.lslPay78To93 +
                   term.lslPayPost93 + term.eligibleTermPay + term.taxFreeRedundancy);
  for (std::size_t k = 0; k < pay.allowancePay.size(); ++k) {
    if (common::UpperCase(r.allowance.entries[k].superable) == "Y") base += pay.allowancePay[k];
  }
  if (r.employee.companySuper != "Y") return Currency();
  return Cur(award.superPercent.ToDouble() * base.ToDouble() / 100) + award.superDollars;
}

Currency AwardOther(const EmployeePay& r, AwardRecord& award) {
  const PayRecord& pay = r.pay;
  if (r.employee.payFrequency == "F") award.otherDollars = award.otherDollars * 2;
  if (award.otherPercent > Currency()) {
    const Currency base = pay.grossPay - pay.preCalcPay - pay.overtimePay - pay.holidayLoadingPay;
    return Cur(award.otherPercent.ToDouble() * base.ToDouble() / 100) + award.otherDollars;
  }
  return award.otherDollars;
}

// The rostered-day-off accrual, for an employee on rostered days off.
void AccrueRdo(const PayRecord& pay, const AwardRecord& award, Currency normalHours,
               AccumRecord& accum) {
  const auto& h = pay.normalHoursAt;
  const Currency hoursAccrued = Cur(normalHours.ToDouble() * kRdoAccrualRate) + accum.rdoHours;
  const Currency weighted = award.NormalRate(2) * h[1] + award.NormalRate(3) * h[2] +
                            award.NormalRate(4) * h[3] + award.NormalRate(5) * h[4] + h[0];
  const Currency creditAccrued = Cur(weighted.ToDouble() * kRdoAccrualRate) + accum.rdoCredit;
  const Currency day = Cur(award.normalHours.ToDouble() * kRdoDayShare);
  if (pay.rdoPay > Currency()) {
    if (day < hoursAccrued) {
      // hoursAccrued is above 0 here unless a damaged award holds negative hours.
      const Currency taken = hoursAccrued == Currency()
                                 ? Currency()
                                 : Cur(day.ToDouble() * creditAccrued.ToDouble() / hoursAccrued.ToDouble());
      accum.rdoHours = hoursAccrued - day;
      accum.rdoCredit = creditAccrued - taken;
    } else {
      accum.rdoHours = Currency();
      accum.rdoCredit = Currency();
    }
  } else {
    accum.rdoHours = hoursAccrued;
    accum.rdoCredit = creditAccrued;
  }
}

std::int16_t PlusOne(std::int16_t value) {
  if (value == INT16_MAX) dos::Raise(dos::kOverflow);
  return static_cast<std::int16_t>(value + 1);
}

// The hours test: a pay counts only when its hours reach the award's weekly hours (80 % of them
// when a rostered day is paid in it).
bool HoursReachAward(const PayRecord& pay, const AwardRecord& award, Currency allHours) {
  if (pay.payRdo == "N") return allHours >= award.normalHours;
  if (pay.payRdo == "Y") return allHours >= Cur(award.normalHours.ToDouble() * common::kRdoWeekShare);
  return false;
}

// The new records of one processed employee.
struct Posted {
  int n = 0;
  EmployeeRecord employee;
  AccumRecord accum;
  TotalsRecord employeeMtd, employeeYtd;
  std::uint64_t printBefore = 0;  // PayPrint with the year's totals as they stood
  std::uint64_t printAfter = 0;   // and as this run leaves them
};

// The whole of a file of the data directory as it stands.
std::string WholeFile(dos::Dos& dos, const std::string& path) {
  const std::uintmax_t length = dos.FileLen(path);
  if (length == 0) return {};
  if (length > static_cast<std::uintmax_t>(INT32_MAX)) dos::Raise(dos::kOverflow);
  const int file = dos.Open(path, static_cast<int>(length));  // one record: the whole file
  std::string bytes;
  try {
    bytes = dos.Get(file, 1);
  } catch (...) {
    dos.Close(file);
    throw;
  }
  dos.Close(file);
  return bytes;
}

// ---- the stamp of the pays processed ----
// A text file beside the data files: a first line "processed pays", then one line
// "n print dd/mm/yyyy" for each employee whose pay was processed since the pay screen was last
// opened for entry (the print of the pay and termination records as processed with the year's
// totals that processing left, and the payroll date of that run). Opening the pay screen for
// entry removes it; so does Un-Process Pay. A year's total changed since (an undo, a restore,
// the year aged) no longer matches it.

constexpr std::string_view kStampHeading = "processed pays";

std::uint64_t PayPrint(const PayRecord& pay, const TermPayRecord& term, const TotalsRecord& year) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const std::string& bytes : {pay.Encode(), term.Encode(), year.Encode()}) {
    for (unsigned char c : bytes) {
      h ^= c;
      h *= 1099511628211ull;
    }
  }
  return h;
}

struct StampedPay {
  std::uint64_t print = 0;
  std::string date;
};
using PayStamp = std::map<int, StampedPay>;

// The stamp of the data directory; empty when there is none or it cannot be read whole.
PayStamp ReadStamp(dos::Dos& dos, const std::string& dataPath) {
  std::string text;
  try {
    const std::string path = dataPath + std::string(kPayStampFile);
    if (!dos.Exists(path)) return {};
    text = WholeFile(dos, path);
  } catch (const dos::DosError&) {
    return {};
  }
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kStampHeading) return {};
  PayStamp stamp;
  while (std::getline(in, line)) {
    int n = 0;
    unsigned long long print = 0;
    char date[11] = {};
    if (std::sscanf(line.c_str(), "%d %llx %10s", &n, &print, date) != 3) return {};
    stamp[n] = {print, date};
  }
  return stamp;
}

// The stamp with this run's pays put in.
std::string StampText(PayStamp stamp, const std::string& date, const std::vector<Posted>& posted) {
  for (const Posted& p : posted) stamp[p.n] = {p.printAfter, date};
  std::string text = std::string(kStampHeading) + "\n";
  char line[64];
  for (const auto& [n, pay] : stamp) {
    std::snprintf(line, sizeof line, "%d %016llx %.10s\n", n, static_cast<unsigned long long>(pay.print),
                  pay.date.c_str());
    text += line;
  }
  return text;
}

// The date when one of the pays to be processed was processed so before (the latest such).
std::optional<std::string> ProcessedBefore(const PayStamp& stamp, const std::vector<Posted>& posted) {
  std::optional<std::string> found;
  std::optional<long> latest;
  for (const Posted& p : posted) {
    auto it = stamp.find(p.n);
    if (it == stamp.end() || it->second.print != p.printBefore) continue;
    const std::optional<long> day = dos::DayNumber(it->second.date);
    if (!found || (day && (!latest || *day > *latest))) {
      found = it->second.date;
      latest = day;
    }
  }
  return found;
}

void Message(forms::Engine& forms, const std::string& text, int flags) {
  forms.screen.MousePointer = forms::kArrow;
  forms.MsgBox(text, flags, kTitle);
}

// The employee picked alone who cannot be processed is told why; true when told.
bool TellWhyNotProcessed(forms::Engine& forms, const EmployeePay& r, int n) {
  forms.screen.MousePointer = forms::kArrow;
  std::string text;
  if (r.employee.status == "D") {
    text = "Employee " + common::NumberText(static_cast<std::int16_t>(n)) + "  has been Deactivated.";
  } else if (r.employee.status == "T") {
    text = "Employee " + common::NumberText(static_cast<std::int16_t>(n)) + "  has been Terminated.";
  } else if (r.pay.grossPay == Currency()) {
    text = "No pay has been calculated for Employee " +
           common::NumberText(static_cast<std::int16_t>(n)) + ".";
  }
  if (!text.empty()) {
    forms.MsgBox(text, forms::kOkOnly | forms::kInformation, kTitle);
  }
  forms.screen.MousePointer = forms::kHourglass;
  return !text.empty();
}

// True when an employee of the range is active with a pay to process: only then is the undo
// set replaced. Neither the group nor the free-number mark is looked at.
bool AnyPayToProcess(const std::vector<EmployeePay>& read) {
  for (const EmployeePay& r : read) {
    if (r.employee.status == "A" && r.pay.grossPay > Currency()) return true;
  }
  return false;
}

// What one processed pay adds to the totals.
TotalsRecord Added(const EmployeePay& r, AwardRecord& award, Currency normalHours) {
  const PayRecord& pay = r.pay;
  TotalsRecord add;
  add.normalHours = normalHours;
  add.overtimeHours = Sum(pay.overtimeHoursAt);
  add.sickHours = pay.sickHours;
  add.absentHours = pay.absentHours;
  add.publicHolidayHours = pay.publicHolidayHours + pay.alPublicHolidayHours;
  add.annualLeaveHours = pay.annualLeaveHours;
  add.allowancePay = pay.allowancePay;
  add.normalPay = pay.normalPay;
  add.sickPay = pay.sickPay;
  add.rdoPay = pay.rdoPay;
  add.overtimePay = pay.overtimePay;
  add.preCalcPay = pay.preCalcPay;
  add.holidayPay = pay.holidayPay + pay.holidayLoadingPay;
  add.holidayLoadingPay = pay.holidayLoadingPay;
  add.publicHolidayPay = pay.publicHolidayPay;
  if (r.termPay.processedFlag == 1) {
    const TermPayRecord& term = r.termPay;
    add.lsTermPay = term.lslPayPre78 + term.lslPay78To93 + term.lslPayPost93;
    add.alTermPay = term.alPayPre93 + term.alBonusPre93 + term.alPayPost93 + term.alBonusPost93;
    add.eligibleTermPay = term.eligibleTermPay;
  }
  add.grossPay = pay.grossPay;
  add.taxPayable = pay.taxPayable;
  add.unionDues = pay.unionDues;
  add.employeeSuper = pay.employeeSuper;
  add.employerSuper = EmployerSuper(r, award);
  add.otherDeductions = pay.otherDeductions;
  add.netPay = pay.netPay;
  add.awardOther = AwardOther(r, award);
  return add;
}

// A pay passed over, and why.
struct PassedOver {
  int n = 0;
  std::string name;
  const char* reason = "";
};

// The whole run worked out before anything is written: an error on the way (an overflow of a
// damaged total) then leaves every file as it was.
struct WorkedOut {
  bool anyPayToProcess = false;
  std::vector<Posted> posted;
  std::vector<PassedOver> passedOver;
  TotalsRecord employerMtd, employerYtd;
};

WorkedOut WorkOut(PayRun& run, forms::Engine& forms, int first, int last, bool onePicked) {
  dos::Dos& dos = run.sys.dos;
  const screens::PaySelection& selection = run.selection;
  WorkedOut w;
  RunFiles files(dos, run.dataPath);
  w.employerMtd = TotalsRecord::Decode(dos.Get(files.employerMtd, 1));
  w.employerYtd = TotalsRecord::Decode(dos.Get(files.employerYtd, 1));
  std::vector<EmployeePay> read;
  for (int n = first; n <= last; ++n) read.push_back(ReadEmployeePay(dos, files, n));
  w.anyPayToProcess = AnyPayToProcess(read);

  for (int n = first; n <= last; ++n) {
    EmployeePay& r = read[static_cast<std::size_t>(n - first)];
    const bool told = onePicked && TellWhyNotProcessed(forms, r, n);

    const PayRecord& pay = r.pay;
    const Currency normalHours = Sum(pay.normalHoursAt);
    const Currency allHours = normalHours + pay.sickHours + pay.absentHours + pay.publicHolidayHours +
                              pay.annualLeaveHours + pay.alPublicHolidayHours;

    const bool freeNumber = r.employee.firstName[0] == common::EmptyRecordMark;
    if (freeNumber || !(pay.grossPay > Currency())) continue;
    const char* reason = nullptr;
    if (r.employee.status != "A") {
      reason = "not active";
    } else if (!selection.TakesFrequency(r.employee.payFrequency)) {
      reason = "not this pay frequency";
    } else if (!HoursReachAward(pay, r.award, allHours)) {
      reason = "hours below the award's";
    }
    if (reason) {
      if (!told) {
        w.passedOver.push_back({n, common::TrimBlanks(r.employee.firstName) + " " + common::TrimBlanks(r.employee.surname),
                                reason});
      }
      continue;
    }

    const std::uint64_t printBefore = PayPrint(r.pay, r.termPay, r.employeeYtd);
    AwardRecord award = r.award;  // this employee's copy: the fortnightly doubling stays in it
    const TotalsRecord add = Added(r, award, normalHours);
    TotalsRecord addEmployer = add;
    // The employer counts absent hours of full-time employees only.
    if (r.employee.employmentType != "F") addEmployer.absentHours = Currency();
    AddInto(r.employeeYtd, add);
    AddInto(r.employeeMtd, add);
    AddInto(w.employerYtd, addEmployer);
    AddInto(w.employerMtd, addEmployer);

    AccumRecord& accum = r.accum;
    if (pay.annualLeaveHours > Currency()) accum.annualLeaveCredit -= pay.annualLeaveHours;
    if (pay.sickHours > Currency()) accum.sickLeaveCredit -= pay.sickHours;
    if (r.employee.payRdos == "Y") AccrueRdo(pay, award, normalHours, accum);
    accum.hoursSinceUpdate += allHours;
    accum.absentHoursSinceUpdate += pay.absentHours;
    accum.normalPaySinceUpdate += pay.normalPay + pay.rdoPay;
    AccrueLeave(normalHours, r.employee, accum, award);

    r.employeeYtd.paysProcessed = PlusOne(r.employeeYtd.paysProcessed);
    r.employeeMtd.paysProcessed = PlusOne(r.employeeMtd.paysProcessed);
    w.posted.push_back({n, r.employee, accum, r.employeeMtd, r.employeeYtd, printBefore,
                        PayPrint(r.pay, r.termPay, r.employeeYtd)});
  }
  if (!w.posted.empty()) {
    // One pay run counted in the employer's totals, whatever the number of pays.
    w.employerYtd.paysProcessed = PlusOne(w.employerYtd.paysProcessed);
    w.employerMtd.paysProcessed = PlusOne(w.employerMtd.paysProcessed);
  }
  return w;
}

// The closing message: the count, then each pay passed over with its reason.
std::string ClosingText(const WorkedOut& w) {
  const int count = static_cast<int>(w.posted.size());
  std::string text = count == 0 ? std::string("No pays were processed in this run.")
                                : common::NumberText(static_cast<std::int16_t>(count)) +
                                      "  Pays were processed in this run.";
  if (w.passedOver.empty()) return text;
  text += "\r\rNot processed:";
  // A long list goes by reason, numbers only, so that it fits the box (a named line may take
  // two of its rows).
  constexpr std::size_t kNamedAtMost = 8;
  if (w.passedOver.size() <= kNamedAtMost) {
    for (const PassedOver& p : w.passedOver) {
      text += "\rEmployee " + common::NumberText(static_cast<std::int16_t>(p.n)) + "  " + p.name + ": " + p.reason;
    }
    return text;
  }
  for (const char* reason : {"not active", "not this pay frequency", "hours below the award's"}) {
    std::string numbers;
    for (const PassedOver& p : w.passedOver) {
      if (std::string_view(p.reason) != reason) continue;
      numbers += (numbers.empty() ? "" : ",") + common::NumberText(static_cast<std::int16_t>(p.n));
    }
    if (!numbers.empty()) text += "\r" + std::string(reason) + ": Employees" + numbers;
  }
  return text;
}

// Each changed record file: its new contents, the file as it stands with the new records in.
void WriteInSet(dos::Dos& dos, dos::FileSet& set, const std::string& dataPath, const common::DataFile& file,
                const std::vector<std::pair<int, std::string>>& records) {
  std::string bytes = WholeFile(dos, dataPath + std::string(file.name));
  const std::size_t length = static_cast<std::size_t>(file.recordLength);
  for (auto [n, record] : records) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * length;
    if (bytes.size() < at + length) bytes.resize(at + length, '\0');
    record.resize(length, '\0');
    bytes.replace(at, length, record);
  }
  set.Write(file.name, bytes);
}

// Writes the run as one change: the undo set (when any pay of the range is active), the new
// records and the stamp. The reason when the change could not be made; nothing was changed
// then. An error after the commit point is raised (the start-up finishes the change).
std::optional<std::string> Post(PayRun& run, const WorkedOut& w) {
  dos::Dos& dos = run.sys.dos;
  if (!w.anyPayToProcess) return std::nullopt;  // nothing to post either
  std::optional<dos::FileSet> set;
  try {
    set.emplace(dos, run.dataPath, kTitle);
    if (w.anyPayToProcess) StageProcessBackup(dos, *set, run.dataPath);
    if (!w.posted.empty()) {
      std::vector<std::pair<int, std::string>> employee, accum, ytd, mtd;
      for (const Posted& p : w.posted) {
        employee.emplace_back(p.n, p.employee.Encode());
        accum.emplace_back(p.n, p.accum.Encode());
        ytd.emplace_back(p.n, p.employeeYtd.Encode());
        mtd.emplace_back(p.n, p.employeeMtd.Encode());
      }
      WriteInSet(dos, *set, run.dataPath, common::kEmployeeFile, employee);
      WriteInSet(dos, *set, run.dataPath, common::kAccumFile, accum);
      WriteInSet(dos, *set, run.dataPath, common::kEmployeeYtdFile, ytd);
      WriteInSet(dos, *set, run.dataPath, common::kEmployeeMtdFile, mtd);
      WriteInSet(dos, *set, run.dataPath, common::kEmployerYtdFile, {{1, w.employerYtd.Encode()}});
      WriteInSet(dos, *set, run.dataPath, common::kEmployerMtdFile, {{1, w.employerMtd.Encode()}});
      set->Write(kPayStampFile, StampText(ReadStamp(dos, run.dataPath), run.payrollDate, w.posted));
    }
    set->Commit();
  } catch (const dos::DosError& error) {
    if (set && set->Committed()) throw;
    return std::string(error.what());
  }
  return std::nullopt;
}

}  // namespace

void AccrueLeave(Currency normalHours, EmployeeRecord& employee, AccumRecord& accum,
                 const AwardRecord& award) {
  const Currency year = award.normalHours * 52;
  const int serviceYear = employee.serviceYear;
  const Currency sick = award.sickHours[serviceYear >= 1 && serviceYear <= 4 ? serviceYear - 1 : 3];
  // An award without normal hours has no year of hours: nothing accrues and no year completes.
  if (year == Currency()) return;
  if (accum.hoursSinceUpdate != Currency() && sick != Currency()) {
    accum.sickLeaveCredit += Cur(sick.ToDouble() * normalHours.ToDouble() / year.ToDouble());
  }
  // The pay's absent hours are already in hoursSinceUpdate, so they count once toward the year.
  if (accum.hoursSinceUpdate != Currency() && accum.hoursSinceUpdate >= year) {
    if (employee.employmentType == "F") {
      accum.annualLeaveCredit += award.annualLeaveHours;
    } else if (employee.employmentType == "P") {
      const Currency worked = (accum.hoursSinceUpdate - accum.absentHoursSinceUpdate) * award.annualLeaveHours;
      accum.annualLeaveCredit += Cur(worked.ToDouble() / year.ToDouble());
    }
    accum.hoursSinceUpdate = Currency();
    accum.absentHoursSinceUpdate = Currency();
    accum.normalPaySinceUpdate = Currency();
    employee.serviceYear = PlusOne(employee.serviceYear);
  }
}

void ProcessPay(PayRun& run, forms::Engine& forms) {
  dos::Dos& dos = run.sys.dos;
  const screens::PaySelection& selection = run.selection;
  // Employee numbers outside the files' records are never read.
  const int first = std::max<int>(selection.firstEmployee, 1);
  const int last = std::min<int>(selection.lastEmployee, common::LastEmployeeNumber);
  const bool onePicked = selection.groupCode == screens::kGroupAll && selection.firstEmployee == selection.lastEmployee;

  forms.screen.MousePointer = forms::kHourglass;
  const WorkedOut w = WorkOut(run, forms, first, last, onePicked);

  if (!w.posted.empty()) {
    if (const std::optional<std::string> date = ProcessedBefore(ReadStamp(dos, run.dataPath), w.posted)) {
      forms.screen.MousePointer = forms::kArrow;
      const forms::Answer again =
          forms.MsgBox("These pays were processed on " + *date + ". Process them again?",
                       forms::kYesNo | forms::kQuestion | forms::kDefaultButton2, kTitle);
      if (again != forms::Answer::Yes) return;
      forms.screen.MousePointer = forms::kHourglass;
    }
  }

  const std::optional<std::string> failure = Post(run, w);
  if (failure) {
    Message(forms,
            "The data files in " + DataDriveOf(run.dataPath) + run.displayDirectory +
                " could not be saved for Un-Process Pay." + "\r" + *failure + "." + "\r" + "\r" +
                "No pays were processed and no file was changed.",
            forms::kOkOnly | forms::kCritical);
    return;
  }
  forms.screen.MousePointer = forms::kArrow;
  forms.MsgBox(ClosingText(w), forms::kOkOnly | forms::kInformation, kTitle);
}

void ForgetProcessedPays(dos::Dos& dos, std::string_view dataPath) {
  try {
    const std::string path = std::string(dataPath) + std::string(kPayStampFile);
    if (dos.Exists(path)) dos.Kill(path);
  } catch (const dos::DosError&) {
    // A stamp left behind only makes the next Process Pay ask once more.
  }
}

}  // namespace payrun
