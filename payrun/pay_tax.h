#pragma once
// The tax of a pay period by the weekly withholding scales of taxfile: the weekly figure, the
// scale, the bracket, the Medicare levy variation, the rebate, the HECS and the tax on annual
// leave taken apart from the period's other earnings.
//
// PayRecord.grossPay holds the figure taxed: the taxable gross of the period on entry, the
// weekly figure on exit (the pay calculation sets the field back).

#include <string>
#include <string_view>

#include "common/currency.h"
#include "payrun/calc_pay.h"

namespace payrun {

// Leaves the tax of the period in work.CalculatedTax, the period's HECS in work.HecsAmount and
// the leave's HECS in work.LeaveWeeksHecs and work.LeavePartHecs.
void CalcPeriodTax(PayCalc& calc, std::string_view leaveFlag);

// The HECS of the period from the weekly figure in PayRecord.grossPay, into work.HecsAmount.
void CalcHecs(PayCalc& calc);

// The HECS of one week whose earnings are weeklyAmount, into work.HecsAmount.
void CalcHecsOnAmount(PayCalc& calc, common::Currency weeklyAmount);

// count on entry: 0 for the rebate of one pay period, or a number of weeks of leave (whole or
// part); on exit: the rebate.
void RebatePerPeriod(PayCalc& calc, common::Currency& count);

// The weekly tax (text) adjusted for the Medicare levy variation at weekly figure x, using the
// Medicare parameters of the scale in the buffer. multiplier on entry: "0" or a part of a week;
// on exit: the adjusted tax as text (the tax unchanged when there is no adjustment).
void MedicareLevyAdjustment(PayCalc& calc, common::Currency weeklyFigure, std::string_view tax,
                            std::string& multiplier);

// The tax on the annual leave of the pay, as the plain number text of a double, into leaveTax.
void CalcLeaveTax(PayCalc& calc, std::string& leaveTax);

// Reads tax scale s of the open taxfile into the buffer.
void ReadTaxScale(PayCalc& calc, int scale);

}  // namespace payrun
