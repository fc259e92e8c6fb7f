#pragma once
// dv32_CAL's pay selection: the form SelectEE (screens/select_ee_form.h) filled
// for processing or for the bank file; a pick runs the command, Cancel hands back.

#include "screens/select_ee_form.h"

namespace payrun {

class PayRun;

// dv32_CAL, code 4: SelectEE with the group lines and the used employees of eefile, shown
// modal; a pick unloads it and runs the processing.
void ListEmployeesForProcess(PayRun& run);
// dv32_CAL, code 6: SelectEE with the four group lines only, shown modal; a pick unloads it,
// hides every form and runs the bank file.
void ListPayGroups(PayRun& run);

}  // namespace payrun
