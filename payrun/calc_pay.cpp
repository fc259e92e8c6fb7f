#include "payrun/calc_pay.h"

#include <cmath>
#include <cstdint>

#include "common/text.h"
#include "common/money/dorvilb.h"
#include "common/pay_period.h"
#include "payrun/hours_check.h"
#include "payrun/pay_tax.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/forms/forms.h"

namespace payrun {

namespace {

using common::Currency;
using common::kWeeksPerMonth;
using common::UpperIs;

// Factors held as singles, as the pay has always held them (0.95 is 0.949999988079071).
constexpr double kRdoNormalFactor = static_cast<double>(0.95f);
constexpr double kRdoAccrual = static_cast<double>(0.05f);
constexpr double kRdoDay = static_cast<double>(0.2f);
constexpr double kHalfCent = static_cast<double>(0.005f);
constexpr double kLslPre78Taxed = static_cast<double>(0.05f);
constexpr double kSmallLumpSumRate = static_cast<double>(0.354f);

constexpr Currency kZero{};
const Currency kLoadingFree = Currency::FromInt(320);
const Currency kSmallLumpSum = Currency::FromInt(300);

Currency Cur(double value) { return Currency::From(value); }
double D(Currency value) { return value.ToDouble(); }

// Normal rate k as a multiplier of the hourly rate: 1 for rate 1, the award's for 2 to 5.
Currency NormalMultiplier(const common::AwardRecord& award, int k) {
  return k == 1 ? Currency::FromInt(1) : award.NormalRate(k);
}

Currency Hours(const common::PayRecord& p, int k) { return p.normalHoursAt[static_cast<std::size_t>(k - 1)]; }

Currency TerminationAmounts(const common::TermPayRecord& t) {
  return t.alPayPre93 + t.alBonusPre93 + t.alPayPost93 + t.alBonusPost93 + t.lslPayPre78 +
         t.lslPay78To93 + t.lslPayPost93 + t.eligibleTermPay + t.taxFreeRedundancy;
}

Currency AllowanceTotal(const common::PayRecord& p) {
  Currency total;
  for (Currency amount : p.allowancePay) total += amount;
  return total;
}

// Pays in a year by pay frequency; 0 for a frequency the system does not know.
int PaysPerYear(const std::string& frequency) {
  if (frequency == "W") return 52;
  if (frequency == "F") return 26;
  if (frequency == "M") return 12;
  return 0;
}

// The termination payments taken into the pay once: the last period's annual leave goes into
// the post-17/08/93 amount, with its loading, and the record is marked processed.
void TakeTerminationIntoPay(PayCalc& calc) {
  const common::EmployeeRecord& e = calc.employee;
  const common::AwardRecord& a = calc.award;
  const common::PayRecord& p = calc.pay;
  common::TermPayRecord& t = calc.termPay;
  common::AccumRecord& acc = calc.accum;

  if (a.termFactor == kZero) {
    Currency hours = acc.hoursSinceUpdate + calc.work.NormalHoursTotal - p.absentHours -
                     acc.absentHoursSinceUpdate;
    Currency yearHours = a.normalHours * 52;
    if (yearHours != kZero) {
      acc.annualLeaveCredit += Cur(D(hours * a.annualLeaveHours) / D(yearHours));
    }
    t.alPayPost93 = e.hourlyRate * acc.annualLeaveCredit;
  } else if (a.termFactor != common::ManualTermFactor) {
    Currency periodPay = p.normalPay + p.sickPay + p.rdoPay + p.publicHolidayPay + p.holidayPay +
                         p.holidayLoadingPay + p.preCalcPay + AllowanceTotal(p);
    t.alPayPost93 += periodPay * a.termFactor;
  }
  // The loading is taken from the amount before it is rounded.
  t.alBonusPost93 = UpperIs(t.payAlBonus, "Y")
                        ? common::RoundToCents(Cur(D(t.alPayPost93) * D(a.leaveLoadingPercent) / 100.0))
                        : kZero;
  t.alPayPost93 = common::RoundToCents(t.alPayPost93);
  t.processedFlag = 1;
}

// The tax on the termination payments into TermPayRecord.termPayTax. A lump sum beyond $300
// after 17/08/93 is taxed at the marginal rate: the period tax again with a pay's share of it
// added, the difference taken over a year. Sets taxStepRan when that period tax ran.
void CalcTerminationTax(PayCalc& calc, bool& taxStepRan) {
  common::TermPayRecord& t = calc.termPay;
  PayWork& w = calc.work;
  const Currency lslPre78Taxed = Cur(D(t.lslPayPre78) * kLslPre78Taxed);
  const double taxRate = D(t.termTaxRate);

  if (UpperIs(t.bonaFideRedundancy, "Y")) {
    Currency loadings = t.alBonusPre93 + t.alBonusPost93;
    Currency excess = loadings > kLoadingFree ? loadings - kLoadingFree : kZero;
    Currency taxed = lslPre78Taxed + t.alPayPre93 + t.alPayPost93 + excess + t.lslPay78To93 +
                     t.lslPayPost93;
    t.termPayTax = Cur(D(taxed) * taxRate / 100.0) + t.eligibleTermPayTax;
    return;
  }

  Currency taxedAtRate = lslPre78Taxed + t.alPayPre93 + t.alBonusPre93 + t.lslPay78To93;
  t.termPayTax = Cur(D(taxedAtRate) * taxRate / 100.0) + t.eligibleTermPayTax;

  Currency excess = t.alBonusPost93 > kLoadingFree ? t.alBonusPost93 - kLoadingFree : kZero;
  Currency lumpSum = excess + t.alPayPost93 + t.lslPayPost93;
  int pays = PaysPerYear(w.PayFrequency);
  calc.pay.grossPay = w.TaxableGross + (pays == 0 ? kZero : Cur(D(lumpSum) / pays));
  if (calc.pay.grossPay > kZero) {
    CalcPeriodTax(calc, w.LeaveFlag);
    taxStepRan = true;
  } else {
    w.CalculatedTax = kZero;
  }
  Currency marginal = (w.CalculatedTax - w.OrdinaryTax) * pays;
  if (lumpSum <= kSmallLumpSum) {
    marginal = Cur(D(t.alPayPost93 + t.alBonusPost93 + t.lslPayPost93) * kSmallLumpSumRate);
  }
  marginal = common::RoundToFiveCents(marginal);
  t.termPayTax = common::RoundToFiveCents(marginal + t.termPayTax);
}

// The notes and coins of the net pay rounded to five cents: $100 ... $1, 50c ... 5c.
void CountNotesAndCoins(common::PayRecord& p) {
  // The value of the rounded text, taken as the amount it reads as.
  double value = common::RoundToFiveCents(p.netPay).ToDouble();
  std::int32_t dollars = common::ToWhole32(std::floor(value));
  std::int16_t cents =
      common::ToWhole16(std::floor((value - static_cast<double>(dollars)) * 100.0 + kHalfCent));
  constexpr std::int32_t kNotes[] = {100, 50, 20, 10, 5, 2};
  constexpr std::int32_t kCoins[] = {50, 20, 10, 5};
  std::size_t j = 0;
  std::int32_t rest = dollars;
  for (std::int32_t note : kNotes) {
    p.coinCounts[j++] = rest / note;
    rest %= note;
  }
  p.coinCounts[j++] = rest;
  std::int32_t centsRest = cents;
  for (std::int32_t coin : kCoins) {
    p.coinCounts[j++] = centsRest / coin;
    centsRest %= coin;
  }
}

}  // namespace

std::optional<std::string> FormsPayDialogs::AskText(const std::string& prompt,
                                                    const std::string& title,
                                                    const std::string& defaultAnswer) {
  forms::InputResult result = engine_.InputBox(prompt, title, defaultAnswer);
  if (result.cancelled) return std::nullopt;
  return result.text;
}

void FormsPayDialogs::ShowMessage(const std::string& text, const std::string& title, Icon icon) {
  engine_.MsgBox(text, forms::kOkOnly + (icon == Icon::kStop ? forms::kStop : forms::kExclamation),
                 title);
}

int PayAwardNumber(const common::EmployeeRecord& employee) {
  return employee.awardNumber <= 0 ? 1 : employee.awardNumber;
}

void PromptAllowanceUnits(PayCalc& calc, int k) {
  if (k < 1 || k > 5) return;
  const std::size_t i = static_cast<std::size_t>(k - 1);
  const common::AllowanceEntry& entry = calc.allowances.entries[i];
  common::PayRecord& p = calc.pay;
  const std::string type = common::UpperCase(entry.type);
  if (type == "$") {
    p.allowancePay[i] = entry.amount;
    return;
  }
  std::string firstLine;
  if (type == "H") {
    firstLine = "Enter Number of Hours for";
  } else if (type == "K") {
    firstLine = "Enter Number of Km's for";
  } else if (type == "D") {
    firstLine = "Enter Number of Days for";
  } else {
    return;
  }

  const std::size_t nameLength = common::TrimBlanks(entry.name).size();
  const std::string padding(nameLength < 15 ? 15 - nameLength : 0, ' ');
  const std::string prompt = firstLine + "\r" + "Allowance " + std::to_string(k) + " : " +
                             common::UpperCase(entry.name) + padding + "\r" +
                             "    ... OR ..." + "\r" + "\r" +
                             "Click OK or Cancel or Press Enter or Esc to accept default.";
  const std::string title =
      "Employee " + common::NumberText(static_cast<std::int16_t>(calc.currentEmployee));
  std::optional<std::string> answer =
      calc.dialogs.AskText(prompt, title, common::NumberText(p.allowanceUnits[i]));

  if (answer) {
    // An answer too large for an amount is refused; the units stay as they were.
    try {
      Currency units = Cur(common::NumberValue(*answer));
      Currency pay = units > kZero ? units * entry.amount : kZero;
      p.allowanceUnits[i] = units;
      p.allowancePay[i] = pay;
      return;
    } catch (const dos::DosError& error) {
      if (error.Number() != dos::kOverflow) throw;
      calc.dialogs.ShowMessage(dos::ErrorText(dos::kOverflow), title, PayDialogs::Icon::kExclamation);
    }
  }
  const Currency units = p.allowanceUnits[i];
  p.allowancePay[i] = units > kZero ? units * entry.amount : kZero;
}

void CalcEmployeePay(PayCalc& calc, Currency storedGrossAndNet) {
  common::EmployeeRecord& e = calc.employee;
  common::PayRecord& p = calc.pay;
  common::TermPayRecord& t = calc.termPay;
  const common::AwardRecord& a = calc.award;
  const common::AccumRecord& acc = calc.accum;
  PayWork& w = calc.work;

  if (!common::NameInUse(e.firstName)) return;

  // Hours.
  const Currency nh = a.normalHours;
  w.PayFrequency = e.payFrequency;
  w.LeaveFlag = "N";
  w.NormalHoursTotal = kZero;
  for (Currency h : p.normalHoursAt) w.NormalHoursTotal += h;
  w.HoursWithoutLeave = w.NormalHoursTotal + p.sickHours + p.absentHours + p.publicHolidayHours;
  w.HoursWithLeave = w.HoursWithoutLeave + p.annualLeaveHours + p.alPublicHolidayHours;
  if (w.PayFrequency == "M") w.MonthlyNormalHours = Cur(D(nh) * kWeeksPerMonth);
  if (w.PayFrequency == "W") {
    w.PeriodNormalHours = nh;
  } else if (w.PayFrequency == "F") {
    w.PeriodNormalHours = nh * 2;
  } else {
    w.PeriodNormalHours = w.MonthlyNormalHours;
  }

  // Counted hours: leave beyond the period's normal hours counts as the period.
  w.CountedHours = w.HoursWithoutLeave;
  if (p.annualLeaveHours + p.alPublicHolidayHours > kZero) {
    w.LeaveFlag = "Y";
    bool beyondPeriod = w.HoursWithLeave > w.HoursWithoutLeave && w.HoursWithLeave > w.PeriodNormalHours;
    w.CountedHours = beyondPeriod ? w.PeriodNormalHours : w.HoursWithLeave;
  }

  // A monthly employee never has rostered days off.
  if (w.PayFrequency == "M") e.payRdos = "N";

  if (calc.viewOnly == 0) {
    for (int k = 1; k <= 5; ++k) {
      if (calc.allowances.entries[static_cast<std::size_t>(k - 1)].amount > kZero) {
        PromptAllowanceUnits(calc, k);
      } else {
        p.allowancePay[static_cast<std::size_t>(k - 1)] = kZero;
      }
    }
  }

  // Normal pay; on rostered days off 95 % of each term, the rest accrues.
  const Currency rate = e.hourlyRate;
  if (e.payRdos == "N") {
    Currency normal = rate * Hours(p, 1);
    for (int k = 2; k <= 5; ++k) normal += (rate * NormalMultiplier(a, k)) * Hours(p, k);
    p.normalPay = normal;
  } else if (e.payRdos == "Y") {
    Currency normal = Cur(D(rate) * D(Hours(p, 1)) * kRdoNormalFactor);
    for (int k = 2; k <= 5; ++k) {
      normal += Cur(D(rate) * D(NormalMultiplier(a, k)) * D(Hours(p, k)) * kRdoNormalFactor);
    }
    p.normalPay = normal;
  }
  p.normalPay = common::RoundToCents(p.normalPay);

  // Rostered-day-off pay, with this pay's 5 % accrual.
  Currency weightedHours = Hours(p, 1);
  for (int k = 2; k <= 5; ++k) weightedHours += NormalMultiplier(a, k) * Hours(p, k);
  const Currency creditWithPay = Cur(D(weightedHours) * kRdoAccrual) + acc.rdoCredit;
  const Currency hoursWithPay = Cur(D(w.NormalHoursTotal) * kRdoAccrual) + acc.rdoHours;
  Currency rdoPay;
  if (e.payRdos == "Y" && UpperIs(p.payRdo, "Y")) {
    if (Cur(D(nh) * kRdoDay) < hoursWithPay) {
      // One day at the stored average rate.
      if (acc.rdoHours != kZero) {
        rdoPay = Cur(D(rate) * D(nh) * D(acc.rdoCredit) / D(acc.rdoHours) * kRdoDay);
      }
    } else {
      rdoPay = creditWithPay * rate;
    }
  } else if (e.payRdos == "Y" && t.alPayPost93 + t.lslPayPost93 + t.eligibleTermPay > kZero) {
    rdoPay = creditWithPay * rate;  // a leaving employee takes the whole credit
  }
  p.rdoPay = common::RoundToCents(rdoPay);

  p.sickPay = common::RoundToCents(rate * p.sickHours);

  Currency overtime;
  for (std::size_t k = 0; k < 5; ++k) overtime += (a.overtimeRate[k] * rate) * p.overtimeHoursAt[k];
  p.overtimePay = common::RoundToCents(overtime);

  p.publicHolidayPay = common::RoundToCents((p.publicHolidayHours + p.alPublicHolidayHours) * rate);

  // Holiday pay and leave loading, or a casual's holiday loading.
  if (e.employmentType != "C") {
    Currency holiday = p.annualLeaveHours * rate;
    const std::string frequency = common::UpperCase(w.PayFrequency);
    Currency periodHours;
    if (frequency == "W") {
      periodHours = nh;
    } else if (frequency == "F") {
      periodHours = nh * 2;
    } else if (frequency == "M") {
      periodHours = w.MonthlyNormalHours;
    }
    for (std::size_t k = 0; k < 5; ++k) {
      if (!UpperIs(calc.allowances.entries[k].holidayPaid, "Y") || periodHours == kZero) continue;
      holiday += Cur(D(p.allowancePay[k]) * D(p.annualLeaveHours) / D(periodHours));
    }
    p.holidayPay = common::RoundToCents(holiday);
    p.holidayLoadingPay = common::RoundToCents(Cur(D(p.holidayPay) * D(a.leaveLoadingPercent) / 100.0));
  } else {
    p.holidayPay = kZero;
    p.holidayLoadingPay = kZero;
    const Currency loadRate = e.holidayLoadRate;
    if (a.casualHolidayFixed == "N") {
      Currency loading = loadRate * Hours(p, 1);
      for (int r = 2; r <= 5; ++r) {
        if (a.NoCasualHoliday(r) != "Y") loading += (loadRate * a.NormalRate(r)) * Hours(p, r);
      }
      p.holidayPay = loading;
    } else if (a.casualHolidayFixed == "Y") {
      Currency loading = loadRate * Hours(p, 1);
      for (int r = 2; r <= 5; ++r) {
        if (a.NoCasualHoliday(r) != "Y") loading += loadRate * Hours(p, r);
      }
      p.holidayPay = common::RoundToCents(loading);
    }
  }

  // Termination payments, taken into the pay once.
  if (t.processedFlag == 0 && TerminationAmounts(t) != kZero) TakeTerminationIntoPay(calc);
  w.TerminationTotal = TerminationAmounts(t);

  // Gross and taxable gross.
  const Currency fullGross =
      common::RoundToCents(p.normalPay + p.overtimePay + p.sickPay + p.rdoPay + p.publicHolidayPay +
                   p.holidayPay + p.holidayLoadingPay + p.preCalcPay + AllowanceTotal(p) +
                   w.TerminationTotal);
  Currency taxable = fullGross;
  for (std::size_t k = 0; k < 5; ++k) {
    if (UpperIs(calc.allowances.entries[k].taxable, "N")) taxable -= p.allowancePay[k];
  }
  if (w.TerminationTotal > kZero) taxable -= w.TerminationTotal;
  w.TaxableGross = taxable;

  // Tax: the period's, then the termination payments'.
  bool taxStepRan = false;
  p.grossPay = w.TaxableGross;
  if (w.TaxableGross > kZero) {
    CalcPeriodTax(calc, w.LeaveFlag);
    taxStepRan = true;
  } else {
    w.CalculatedTax = kZero;
  }
  w.OrdinaryTax = w.CalculatedTax;
  Currency terminationTax;
  if (w.TerminationTotal > kZero) {
    CalcTerminationTax(calc, taxStepRan);
    terminationTax = t.termPayTax;  // a cleared record no longer charges its old tax
  }
  w.CalculatedTax = common::RoundToFiveCents(w.OrdinaryTax + terminationTax);
  calc.dos.Put(calc.termPayFile.number, calc.currentEmployee, t.Encode());

  p.grossPay = fullGross;
  if (t.processedFlag == 1) p.enteredTax = w.CalculatedTax;

  // A typed tax stands while the gross comes out as stored.
  if (p.enteredTax != kZero && p.enteredTax != w.CalculatedTax &&
      p.grossPay + p.netPay == storedGrossAndNet) {
    p.taxPayable = p.enteredTax;
  } else {
    p.taxPayable = w.CalculatedTax;
  }

  p.hecsAmount = taxStepRan ? w.HecsAmount + w.LeaveWeeksHecs + w.LeavePartHecs : kZero;

  p.netPay = common::RoundToCents(p.grossPay - p.otherDeductions - p.employeeSuper - p.unionDues -
                          p.taxPayable);
  CountNotesAndCoins(p);

  TotalHoursError(calc);
}

}  // namespace payrun
