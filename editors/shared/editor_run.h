#pragma once
// What one run of an editor program keeps while its screen is open: the program's state of
// the record-screen pattern (command code, view mode, help flag, hand-over values, the number
// shown) and one buffer per record type, shared by the program's modules. A program's run
// derives from it to hold its forms.

#include <memory>

#include "common/records.h"
#include "screens/program_state.h"
#include "platform/forms/forms.h"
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

  // The handle of one of the program's forms: the form is made at its first touch, with this
  // run and the further arguments given to its constructor.
  template <class Form, class... Args>
  forms::FormHandle<Form> FormOf(Args... args) {
    return forms::FormHandle<Form>(sys.forms, [this, args...] { return std::make_unique<Form>(*this, args...); });
  }
};

}  // namespace editors
