#pragma once
// The state of one run of dv32_CAL: everything its modules share while the program runs.
// PayRunMain owns one PayRun for the whole run; nothing of it survives the hand-back to
// the main program. Routines of the pay run take a PayRun& and read or set these members
// (the start-up's and the record screens' members come from ProgramState: sys, commandCode,
// viewOnly, helpRegistered, payrollDate, dataPath, displayDirectory, currentEmployee).

#include <cstdint>
#include <memory>
#include <string>

#include "common/records.h"
#include "screens/pay_selection.h"
#include "payrun/pay_work.h"
#include "screens/program_state.h"
#include "payrun/select_ee.h"
#include "platform/forms/forms.h"
#include "platform/runtime/system.h"

namespace payrun {

// The command codes that dv32_CAL carries out (ControlRecord.menuChoice).
enum CommandCode : std::int16_t {
  kNormalPay = 0,
  kApportionLsl = 1,
  kTerminationPay = 2,
  kProcessPay = 4,
  kProduceEftFile = 6,
  kUnProcessPay = 8,
  kPaySlipsOnScreen = 27,
};

class PayRun : public screens::ProgramState {
 public:
  explicit PayRun(platform::System& system)
      : screens::ProgramState(system),
        selectEE(system.forms, [&system] { return std::make_unique<screens::SelectEE>(system.forms); }) {}

  // The pick of SelectEE. The pick also puts its first employee into currentEmployee, which
  // is the same variable in this program.
  screens::PaySelection selection;

  // ---- the record buffers, one per record type, shared by the program's modules ----
  common::EmployeeRecord employee;
  common::PayRecord pay;
  common::AccumRecord accum;
  common::TotalsRecord mtd;        // employee month to date (eemtddat)
  common::TotalsRecord ytd;        // employee year to date (eeytddat)
  common::AllowanceRecord allowance;
  common::TermPayRecord termPay;
  common::AwardRecord award;
  common::TaxScaleRecord taxScale;
  common::EmployerRecord employer;

  // The pay calculation's working values: they describe the employee calculated last.
  PayWork work;

  // ---- the forms of the run ----
  forms::FormHandle<screens::SelectEE> selectEE;  // the pay selection (codes 4 and 6)
  // The record screen that codes 0, 1, 2 and 27 show modeless; it lives until the run ends,
  // its unload handing back to the main program.
  std::unique_ptr<forms::Form> recordScreen;
};

}  // namespace payrun
