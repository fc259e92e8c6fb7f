#include "payrun/select_ee.h"

#include "common/control.h"
#include "screens/hand_over.h"
#include "common/records.h"
#include "payrun/eft_file.h"
#include "payrun/pay_run.h"
#include "payrun/process_pay.h"
#include "screens/employee_list.h"
#include "platform/dos/dos.h"

namespace payrun {

namespace {

// What a pick of dv32_CAL's list does, by the command code.
void CarryOutPick(PayRun& run, screens::SelectEE& form, const screens::PaySelection& picked) {
  run.selection = picked;
  if (picked.picked != screens::PickKind::kStartFrom) run.currentEmployee = picked.firstEmployee;
  switch (run.commandCode) {
    case kProcessPay:
      form.Unload();
      ProcessPay(run, run.sys.forms);
      break;
    case kProduceEftFile:
      form.Unload();
      run.sys.forms.HideAllForms();
      ProduceEftFile(run, run.sys.forms);
      break;
    default:
      break;
  }
}

screens::SelectEE& PrepareSelectEE(PayRun& run) {
  screens::SelectEE& form = run.selectEE.Get();
  form.onPick = [&run, &form](const screens::PaySelection& picked) { CarryOutPick(run, form, picked); };
  form.onCancel = [&run] { screens::ReturnToMain(run.sys); };
  return form;
}

}  // namespace

void ListEmployeesForProcess(PayRun& run) {
  dos::Dos& dos = run.sys.dos;
  const int eefile = dos.Open(run.dataPath + std::string(common::kEmployeeFile.name), common::kEmployeeFile.recordLength);
  screens::SelectEE& form = PrepareSelectEE(run);
  // Processing a pick of no line would read record 0: the list waits for a line.
  form.pickNeedsHighlight = true;
  if (form.lstEmployee.ListCount() == 0) form.AddEmployeeLines(screens::UsedEmployeeLines(dos, eefile));
  form.InsertGroupLines();
  dos.Close(eefile);
  form.Show(forms::kModal);
}

void ListPayGroups(PayRun& run) {
  screens::SelectEE& form = PrepareSelectEE(run);
  // The bank file takes only the group: a pick of no line gives "ALL".
  form.pickNeedsHighlight = false;
  form.InsertGroupLines();
  form.Show(forms::kModal);
}

}  // namespace payrun
