#pragma once
// The working values of the pay calculation. One object belongs to a run of the pay program;
// the calculation fills it and the pay screen, the hours check and the termination screen read
// it afterwards. Between calculations it describes the employee calculated last.

#include <string>

#include "common/currency.h"

namespace payrun {

struct PayWork {
  std::string PayFrequency;              // the employee's pay frequency, "W", "F" or "M"
  common::Currency NormalHoursTotal;     // the five normal hours
  common::Currency HoursWithoutLeave;    // normal, sick, absent and public holiday hours
  common::Currency HoursWithLeave;       // that plus annual leave and A/L public holiday hours
  common::Currency CountedHours;         // the hours the total hours check compares
  common::Currency MonthlyNormalHours;   // weekly normal hours x 4.333333, set for a monthly pay
  common::Currency PeriodNormalHours;    // the normal hours of the pay period
  std::string LeaveFlag = "N";           // "Y" when the pay holds annual leave
  common::Currency CalculatedTax;
  common::Currency HecsAmount;           // HECS of the period
  common::Currency LeaveWeeksHecs;       // HECS of the whole weeks of leave
  common::Currency LeavePartHecs;        // HECS of the part week of leave
  // Within one calculation:
  common::Currency TerminationTotal;     // the nine termination amounts
  common::Currency TaxableGross;
  common::Currency OrdinaryTax;          // the period tax without the termination payments
};

}  // namespace payrun
