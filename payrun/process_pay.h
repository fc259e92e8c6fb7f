#pragma once
// Process Pay (command code 4): posts the stored pays of the pay selection into the month-to-date
// and year-to-date totals of the employees and the employer, works out the employer super and the
// award other, and takes the leave used out of the credits and accrues leave. The undo set is
// made first (see unprocess_pay.h).

#include "common/currency.h"
#include "common/records.h"

namespace forms { class Engine; }

namespace payrun {

class PayRun;

// Processes the pays of run.selection in run.dataPath and shows the run's messages.
void ProcessPay(PayRun& run, forms::Engine& forms);

// The leave accrual of one processed pay, on the records as processing holds them:
// normalHours is the pay's hours at the five normal rates. Changes accum and
// employee.serviceYear.
void AccrueLeave(common::Currency normalHours, common::EmployeeRecord& employee,
                 common::AccumRecord& accum, const common::AwardRecord& award);

}  // namespace payrun
