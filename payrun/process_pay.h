#pragma once
// Process Pay (command code 4): posts the stored pays of the pay selection into the month-to-date
// and year-to-date totals of the employees and the employer, works out the employer super and the
// award other, and takes the leave used out of the credits and accrues leave. The undo set is
// made first (see unprocess_pay.h).

#include <string_view>

#include "common/currency.h"
#include "common/records.h"

namespace dos { class Dos; }
namespace forms { class Engine; }

namespace payrun {

class PayRun;

// Processes the pays of run.selection in run.dataPath and shows the run's messages. Every new
// record is worked out before the first write; the undo set and the new records are then
// written as one change. Pays processed before and not entered again since are processed
// again only when the user says so.
void ProcessPay(PayRun& run, forms::Engine& forms);

// The stamp of the pays processed last, beside the data files (its extension keeps it out of
// the undo set and the backups).
inline constexpr std::string_view kPayStampFile = "paystamp.prc";

// The pays are being entered again: the stamp goes (a failure to remove it is not reported).
void ForgetProcessedPays(dos::Dos& dos, std::string_view dataPath);

// The leave accrual of one processed pay, on the records as processing holds them:
// normalHours is the pay's hours at the five normal rates. Changes accum and
// employee.serviceYear.
void AccrueLeave(common::Currency normalHours, common::EmployeeRecord& employee,
                 common::AccumRecord& accum, const common::AwardRecord& award);

}  // namespace payrun
