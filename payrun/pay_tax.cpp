#include "payrun/pay_tax.h"

#include <cmath>

#include "common/text.h"
#include "common/money/dorvilb.h"
#include "common/pay_period.h"
#include "platform/dos/dos.h"

namespace payrun {

namespace {

using common::Currency;
using common::kWeeksPerMonth;
using common::NumberText;
using common::NumberValue;
using common::UpperIs;

// 0.99 added to a whole dollar amount: the Currency 0.99, and the single 0.99 inside a
// floating step (whose Currency result still ends in .99).
constexpr Currency kCurrency99 = Currency::FromRaw(9900);
constexpr double kSingle99 = static_cast<double>(0.99f);
// The rebate rates and the monthly divisor of the rebate, held as singles.
constexpr double kRebateWeekly = static_cast<double>(0.019f);
constexpr double kRebateFortnightly = static_cast<double>(0.038f);
constexpr double kRebateMonthly = static_cast<double>(0.083f);
constexpr double kRebateWeeksPerMonth = static_cast<double>(4.33333f);
// The leave loading free of tax in a year.
constexpr float kLoadingExemption = 320.0f;

constexpr Currency kZero{};

Currency Cur(double value) { return Currency::From(value); }
double D(Currency value) { return value.ToDouble(); }
// A Currency value held as a single.
float Single(Currency value) { return static_cast<float>(value.ToLongDouble()); }
// The value of the plain number text of a single: what the single reads as.
double SingleTextValue(float value) { return NumberValue(NumberText(value)); }

struct Coefficients {
  Currency a;
  Currency b;
};

// The first bracket in use whose limit lies above the whole part of the figure.
Coefficients FindBracket(const common::TaxScaleRecord& scale, Currency figure) {
  Currency whole = figure.Int();
  for (const common::TaxBracket& bracket : scale.brackets) {
    if (bracket.limit != kZero && whole < bracket.limit) return {bracket.a, bracket.b};
  }
  return {};
}

// x x a - b on the whole dollars of the figure plus 99 cents, rounded to five cents.
Currency BracketTax(const common::TaxScaleRecord& scale, Currency figure) {
  Coefficients c = FindBracket(scale, figure);
  return common::RoundToFiveCents(((figure.Int() + kCurrency99) * c.a) - c.b);
}

// The same for the leave tax: formed in floating point from a whole dollar amount and held
// as a single, then rounded to five cents through the single's text.
float LeaveBracketTax(const common::TaxScaleRecord& scale, double wholeDollars) {
  Coefficients c = FindBracket(scale, Cur(wholeDollars));
  float tax = Single(Cur((wholeDollars + kSingle99) * D(c.a)) - c.b);
  return static_cast<float>(NumberValue(common::RoundToFiveCents(NumberText(tax))));
}

bool LeaveBeyondPeriod(const PayWork& w, Currency normalHours) {
  const std::string& f = w.PayFrequency;
  bool withLeave = w.HoursWithLeave > w.HoursWithoutLeave;
  return ((f == "W" && w.HoursWithoutLeave < normalHours) ||
          (f == "F" && w.HoursWithoutLeave < normalHours * 2)) &&
         withLeave;
}

bool MonthlyLeaveBeyondPeriod(const PayWork& w) {
  return w.PayFrequency == "M" && w.HoursWithoutLeave < w.MonthlyNormalHours &&
         w.HoursWithLeave > w.HoursWithoutLeave;
}

}  // namespace

void ReadTaxScale(PayCalc& calc, int scale) {
  calc.taxScale = common::TaxScaleRecord::Decode(calc.dos.Get(calc.taxFile.number, scale));
}

void CalcPeriodTax(PayCalc& calc, std::string_view leaveFlag) {
  const common::EmployeeRecord& e = calc.employee;
  common::PayRecord& p = calc.pay;
  PayWork& w = calc.work;
  const Currency nh = calc.award.normalHours;
  const Currency rate = e.hourlyRate;
  const bool casual = e.employmentType == "C";

  w.LeaveWeeksHecs = kZero;
  w.LeavePartHecs = kZero;
  std::string leaveTax = "0";
  if (common::UpperCase(leaveFlag) == "Y" && !casual && p.holidayPay > kZero) {
    CalcLeaveTax(calc, leaveTax);
  }

  // The leave taxed apart comes out of the figure; a casual's whole taxable gross is taxed.
  Currency g = p.grossPay;
  if (!casual) {
    if (LeaveBeyondPeriod(w, nh)) {
      Currency hours = e.payRdos == "Y" ? w.HoursWithLeave - w.HoursWithoutLeave
                                        : w.HoursWithLeave - w.CountedHours;
      g = g - (hours * rate) - p.holidayLoadingPay;
    } else if (MonthlyLeaveBeyondPeriod(w)) {
      g = g - ((w.HoursWithLeave - w.CountedHours) * rate) - p.holidayLoadingPay;
    } else {
      g = g - (p.alPublicHolidayHours * rate) - p.holidayLoadingPay - p.holidayPay;
    }
  }

  // The weekly figure.
  if (w.PayFrequency == "F") {
    g = Cur(std::floor(D(g) / 2.0) + kSingle99);
  } else if (w.PayFrequency == "M") {
    g = common::RoundToCents(g);
    if (common::ToWhole16((g - g.Int()) * 100) == 33) g = g + Currency::FromRaw(100);
    g = Cur(std::floor(D(g * 3) / 13.0) + kSingle99);
  }
  p.grossPay = g;
  const Currency x = g;

  int scale = e.taxGenExemption != "Y" ? 1 : (casual ? 7 : 2);
  if (NumberValue(e.taxFileNumber) == 0.0) scale = 4;
  ReadTaxScale(calc, scale);
  Currency tax = BracketTax(calc.taxScale, x);

  const bool rebateScale = scale == 2 || scale == 5 || scale == 6 || scale == 7;
  Currency periodRebate;
  if (e.rebateClaimed > kZero && rebateScale) RebatePerPeriod(calc, periodRebate);

  if (UpperIs(e.medicareVariation, "Y") && (scale == 2 || scale == 7)) {
    std::string adjusted = "0";
    MedicareLevyAdjustment(calc, x, NumberText(tax), adjusted);
    tax = Cur(NumberValue(adjusted));
  }

  // Back to the pay period.
  if (w.PayFrequency == "F") {
    tax = tax * 2;
  } else if (w.PayFrequency == "M") {
    tax = common::RoundToFiveCents(Cur(D(tax * 13) / 3.0));
  }

  if (e.hecs == "Y") {
    CalcHecs(calc);
  } else {
    w.HecsAmount = kZero;
  }

  Currency total = common::RoundToFiveCents(Cur(NumberValue(leaveTax)) + tax - periodRebate + w.HecsAmount);
  w.CalculatedTax = total < kZero ? kZero : total;
}

void CalcHecs(PayCalc& calc) {
  PayWork& w = calc.work;
  ReadTaxScale(calc, 8);
  Currency hecs = BracketTax(calc.taxScale, calc.pay.grossPay);
  if (w.PayFrequency == "F") {
    hecs = hecs * 2;
  } else if (w.PayFrequency == "M") {
    hecs = Cur(D(hecs * 13) / 3.0);
  }
  hecs = common::RoundToFiveCents(hecs);
  w.HecsAmount = hecs < kZero ? kZero : hecs;
}

void CalcHecsOnAmount(PayCalc& calc, Currency weeklyAmount) {
  ReadTaxScale(calc, 8);
  Currency hecs = BracketTax(calc.taxScale, weeklyAmount);
  calc.work.HecsAmount = hecs < kZero ? kZero : hecs;
}

void RebatePerPeriod(PayCalc& calc, Currency& count) {
  const common::EmployeeRecord& e = calc.employee;
  if (e.taxGenExemption != "Y") {
    count = kZero;
    return;
  }
  const double annual = D(e.rebateClaimed);
  const std::string frequency = common::UpperCase(e.payFrequency);
  const bool perPeriod = count == kZero;
  float r = 0.0f;
  bool countRemains = false;
  if (frequency == "W") {
    r = static_cast<float>(annual * kRebateWeekly);
    countRemains = !perPeriod;
  } else if (frequency == "F") {
    r = static_cast<float>(annual * (perPeriod ? kRebateFortnightly : kRebateWeekly));
    countRemains = !perPeriod;
  } else if (frequency == "M") {
    r = perPeriod ? static_cast<float>(annual * kRebateMonthly)
                  : static_cast<float>(D(count) * annual * kRebateMonthly / kRebateWeeksPerMonth);
  }
  Currency rebate = countRemains ? Cur(D(count) * static_cast<double>(r)) : Cur(static_cast<double>(r));
  rebate = common::RoundToCents(common::RoundToFiveCents(rebate));
  count = rebate < kZero ? kZero : rebate;
}

void MedicareLevyAdjustment(PayCalc& calc, Currency weeklyFigure, std::string_view tax,
                            std::string& multiplier) {
  const common::EmployeeRecord& e = calc.employee;
  const common::TaxScaleRecord& s = calc.taxScale;
  const std::string taxText(tax);
  // A scale without its divisors (an empty record) gives no adjustment.
  if (s.wftDivisor == kZero || s.sopDivisor == kZero) {
    multiplier = taxText;
    return;
  }

  Currency familyThreshold;
  if (UpperIs(e.question9, "Y") && UpperIs(e.question11, "N")) {
    familyThreshold = common::RoundToCents(Cur(D(s.familyThreshold) / D(s.wftDivisor)));
  } else if (UpperIs(e.question11, "Y")) {
    Currency annual = (s.additionalChild * static_cast<int>(e.children)) + s.familyThreshold;
    familyThreshold = common::RoundToCents(Cur(D(annual) / D(s.wftDivisor)));
  }
  const Currency shadeOutPoint =
      Cur(std::floor(D(familyThreshold * s.sopMultiplier) / D(s.sopDivisor)));

  const Currency whole = weeklyFigure.Int();
  const Currency y = whole + kCurrency99;
  Currency adjustment;
  if (y < s.shadeInThreshold) {
    adjustment = ((whole - s.wlaFactor) + kCurrency99) * s.sopMultiplier;
  } else if (y < familyThreshold) {
    adjustment = y * s.medicareLevy;
  } else if (y < shadeOutPoint) {
    adjustment = (familyThreshold * s.medicareLevy) -
                 (((whole - familyThreshold) + kCurrency99) * s.sopDivisor);
  }

  const double part = NumberValue(multiplier);
  if (adjustment > kZero && part != 0.0) adjustment = Cur(part * D(adjustment));
  adjustment = common::RoundToFiveCentsUp(adjustment);

  if (adjustment > kZero) {
    multiplier = NumberText(Cur(NumberValue(taxText)) - adjustment);
  } else {
    multiplier = taxText;
  }
}

void CalcLeaveTax(PayCalc& calc, std::string& leaveTax) {
  const common::EmployeeRecord& e = calc.employee;
  const common::PayRecord& p = calc.pay;
  const common::AllowanceRecord& allowances = calc.allowances;
  PayWork& w = calc.work;
  const Currency nh = calc.award.normalHours;
  const Currency leaveHours = p.annualLeaveHours + p.alPublicHolidayHours;
  const std::string frequency = common::UpperCase(w.PayFrequency);

  int scale = e.taxGenExemption != "Y" ? 1 : 2;
  if (NumberValue(e.taxFileNumber) == 0.0) scale = 4;

  // The weeks of leave taxed apart: the hours taken out of the period's figure, in weeks of
  // the award's normal hours.
  auto inWeeks = [&](Currency hours) { return nh == kZero ? kZero : Cur(D(hours) / D(nh)); };
  Currency leaveWeeks;
  if (LeaveBeyondPeriod(w, nh)) {
    leaveWeeks = e.payRdos == "Y" ? inWeeks(w.HoursWithLeave - w.HoursWithoutLeave)
                                  : inWeeks(w.HoursWithLeave - w.CountedHours);
  } else if (MonthlyLeaveBeyondPeriod(w)) {
    leaveWeeks = inWeeks(w.HoursWithLeave - w.CountedHours);
  } else {
    leaveWeeks = inWeeks(leaveHours);
  }
  const Currency wholeWeeks = leaveWeeks.Int();
  const Currency partWeek = leaveWeeks - wholeWeeks;

  // The leave pay of one week.
  const Currency alPublicHolidayPay = p.alPublicHolidayHours * e.hourlyRate;
  const float yearLoading = Single(calc.yearToDate.holidayLoadingPay + p.holidayLoadingPay);
  auto perWeek = [&](Currency leavePay) {
    if (leaveHours == kZero) return 0.0f;
    return static_cast<float>(D(leavePay) * D(nh) / D(leaveHours));
  };
  float weekFigure = 0.0f;
  if (scale == 2 && yearLoading > kLoadingExemption) {
    float taxableLoading = yearLoading - kLoadingExemption;
    if (Cur(static_cast<double>(yearLoading) - 320.0) > p.holidayLoadingPay) {
      taxableLoading = Single(p.holidayLoadingPay);
    }
    weekFigure = perWeek(Cur(static_cast<double>(taxableLoading)) + p.holidayPay + alPublicHolidayPay);
  } else if (scale == 2) {
    weekFigure = perWeek(alPublicHolidayPay + p.holidayPay);
  } else {
    weekFigure = perWeek(p.holidayPay + p.holidayLoadingPay + alPublicHolidayPay);
  }
  for (std::size_t k = 0; k < 5; ++k) {
    const common::AllowanceEntry& entry = allowances.entries[k];
    if (!UpperIs(entry.holidayPaid, "Y") || !UpperIs(entry.taxable, "N")) continue;
    const Currency amount = p.allowancePay[k];
    if (frequency == "W") {
      weekFigure = Single(Cur(static_cast<double>(weekFigure)) - amount);
    } else if (frequency == "F") {
      weekFigure = static_cast<float>(static_cast<double>(weekFigure) - D(amount) / 2.0);
    } else if (frequency == "M") {
      weekFigure = static_cast<float>(static_cast<double>(weekFigure) - D(amount) / kWeeksPerMonth);
    }
  }

  // The whole weeks.
  const double weekValue = SingleTextValue(weekFigure);
  const Currency weekAmount = Cur(weekValue);
  ReadTaxScale(calc, scale);
  float weekTax = LeaveBracketTax(calc.taxScale, std::floor(weekValue));

  Currency wholeRebate;
  if (e.rebateClaimed > kZero && wholeWeeks > kZero) {
    wholeRebate = wholeWeeks;
    RebatePerPeriod(calc, wholeRebate);
  }
  if (UpperIs(e.medicareVariation, "Y") && scale == 2) {
    std::string adjusted = "0";
    MedicareLevyAdjustment(calc, weekAmount, NumberText(weekTax), adjusted);
    weekTax = static_cast<float>(NumberValue(adjusted));
  }
  if (e.hecs == "Y") {
    CalcHecsOnAmount(calc, weekAmount);
    w.LeaveWeeksHecs = wholeWeeks * w.HecsAmount;
    w.HecsAmount = kZero;
  } else {
    w.HecsAmount = kZero;
    w.LeaveWeeksHecs = kZero;
  }
  const std::string wholeWeeksTax = NumberText(
      Cur(D(wholeWeeks) * SingleTextValue(weekTax)) + w.LeaveWeeksHecs - wholeRebate);

  // The part week, taxed as a week whose earnings are the part's figure.
  std::string partFigure = NumberText(static_cast<double>(weekFigure) * D(partWeek));
  for (std::size_t k = 0; k < 5; ++k) {
    if (!UpperIs(allowances.entries[k].taxable, "N")) continue;
    const Currency amount = p.allowancePay[k];
    if (frequency == "W") {
      partFigure = NumberText(Cur(NumberValue(partFigure)) - partWeek * amount);
    } else if (frequency == "F") {
      partFigure = NumberText(NumberValue(partFigure) - D(amount) * D(partWeek) / 2.0);
    } else if (frequency == "M") {
      partFigure = NumberText(NumberValue(partFigure) - D(amount) * D(partWeek) / kWeeksPerMonth);
    }
  }
  const double partValue = NumberValue(partFigure);
  const Currency partAmount = Cur(partValue);
  ReadTaxScale(calc, scale);
  float partTax = LeaveBracketTax(calc.taxScale, std::floor(partValue));

  Currency partRebate;
  if (e.rebateClaimed > kZero && partWeek > kZero) {
    partRebate = partWeek;
    RebatePerPeriod(calc, partRebate);
  }
  if (UpperIs(e.medicareVariation, "Y") && scale == 2 && partAmount > kZero) {
    std::string adjusted = NumberText(partWeek);
    MedicareLevyAdjustment(calc, partAmount, NumberText(partTax), adjusted);
    partTax = static_cast<float>(NumberValue(adjusted));
  }
  if (e.hecs == "Y") {
    CalcHecsOnAmount(calc, partAmount);
    w.LeavePartHecs = w.HecsAmount;
    w.HecsAmount = kZero;
  } else {
    w.HecsAmount = kZero;
    w.LeavePartHecs = kZero;
  }
  const std::string partWeekTax =
      NumberText(Cur(SingleTextValue(partTax)) - partRebate + w.LeavePartHecs);

  leaveTax = NumberText(NumberValue(wholeWeeksTax) + NumberValue(partWeekTax));
}

}  // namespace payrun
