#pragma once
// What one run of an editor program keeps while its screen is open: the program's state of
// the record-screen pattern (command code, view mode, help flag, hand-over values, the number
// shown) and one buffer per record type, shared by the program's modules. A program's run
// derives from it to hold its forms.

#include "common/records.h"
#include "screens/program_state.h"
#include "platform/runtime/system.h"

namespace editors {

struct EditorRun : screens::ProgramState {
  explicit EditorRun(platform::System& system) : ProgramState(system) {}

  common::EmployeeRecord employee;
  common::AllowanceRecord allowance;
  common::AccumRecord accum;
  common::PayRecord pay;
  common::TermPayRecord termPay;
  common::TotalsRecord employeeMtd;
  common::TotalsRecord employeeYtd;
  common::TotalsRecord employerMtd;
  common::TotalsRecord employerYtd;
  common::AwardRecord award;
  common::TaxScaleRecord taxScale;
  common::EmployerRecord employer;
};

}  // namespace editors
