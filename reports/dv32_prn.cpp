#include "reports/dv32_prn.h"

#include "common/control.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "reports/group_certificates.h"
#include "reports/name_list.h"
#include "reports/pay_slips.h"
#include "reports/rpt_form.h"
#include "screens/employee_list.h"
#include "screens/hand_over.h"

namespace reports {

void ReportsMain(platform::System& system) {
  ReportsRun run(system);
  StartReports(run);
  screens::ReturnToMain(system);
}

void StartReports(ReportsRun& run) {
  const common::HandOver handOver = screens::AcceptHandOver(run.sys);
  run.reportCode = handOver.commandCode;
  run.dataPath = handOver.dataPath;
  run.dataDrive = handOver.dataDrive;
  run.payrollDate = handOver.payrollDate;
  run.displayDirectory = handOver.displayDirectory;

  switch (run.reportCode) {
    case kCoinageList:
    case kPayPeriodTotals:
    case kBankPaymentList:
    case kPayAnalysis:
      ListPayGroupsForPrint(run);
      break;
    case kBirthdays:
    case kAnniversaries:
      ShowReportScreen(run);
      break;
    case kBirthdaysThenAnniversaries:
      ShowReportScreen(run);
      run.reportCode = kAnniversaries;
      ShowReportScreen(run);
      break;
    case kGroupCertificates:
    case kPaySlips:
      ListEmployeesForPrint(run);
      break;
    case kEmployeeSuper:
    case kEmployerSuper:
    case kUnionDues:
      FillFundNameList(run);
      ShowReportScreen(run);
      break;
    case kEmployeeIdNames:
    case kLeaveLiability:
    case kAwardIdNames:
    case kReconciliation:
      ShowReportScreen(run);
      break;
    default:
      break;
  }
}

void ShowReportScreen(ReportsRun& run) { run.rptForm->Show(forms::kModal); }

namespace {

// What a pick on SelEEprn does, by the report code; it runs inside the pick's event.
void CarryOutPick(ReportsRun& run, screens::SelectEE& form, const screens::PaySelection& picked) {
  run.selection = picked;
  switch (run.reportCode) {
    case kCoinageList:
    case kPayPeriodTotals:
    case kBankPaymentList:
    case kPayAnalysis:
      form.Unload();
      ShowReportScreen(run);
      break;
    case kGroupCertificates:
      form.Unload();
      ShowPrnGrpCertsOptions(run);
      break;
    case kPaySlips:
      form.Unload();
      LoadPrnPaySlips(run);
      break;
    default:
      break;
  }
}

screens::SelectEE& PrepareSelEEprn(ReportsRun& run) {
  screens::SelectEE& form = run.selEEprn.Get();
  form.selection = run.selection;
  form.onPick = [&run, &form](const screens::PaySelection& picked) { CarryOutPick(run, form, picked); };
  form.onCancel = [&form] { form.Unload(); };
  return form;
}

}  // namespace

void ListEmployeesForPrint(ReportsRun& run) {
  dos::Dos& dos = run.sys.dos;
  const int eefile = dos.Open(run.dataPath + std::string(common::kEmployeeFile.name), common::kEmployeeFile.recordLength);
  screens::SelectEE& form = PrepareSelEEprn(run);
  // The pay slips and certificates of no line would read record 0: the list waits for a line.
  form.pickNeedsHighlight = true;
  if (form.lstEmployee.ListCount() == 0) form.AddEmployeeLines(screens::UsedEmployeeLines(dos, eefile));
  form.InsertGroupLines(true);
  dos.Close(eefile);
  form.Show(forms::kModal);
}

void ListPayGroupsForPrint(ReportsRun& run) {
  screens::SelectEE& form = PrepareSelEEprn(run);
  // The group reports take only the group: a pick of no line gives "ALL".
  form.pickNeedsHighlight = false;
  form.InsertGroupLines(false);
  form.Show(forms::kModal);
}

std::vector<std::string> DistinctNames(const std::vector<std::string>& names) {
  constexpr int kNameWidth = 10;
  std::vector<std::string> entries;
  for (const std::string& name : names) {
    const std::string trimmed = common::TrimBlanks(name);
    if (!trimmed.empty()) entries.push_back(common::FieldText(trimmed, kNameWidth));
  }
  const std::string blank(kNameWidth, ' ');
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == blank) continue;
    const std::string upper = common::UpperCase(entries[i]);
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (common::UpperCase(entries[j]) == upper) entries[j] = blank;
  }
  std::vector<std::string> distinct;
  for (const std::string& entry : entries)
    if (entry != blank) distinct.push_back(entry);
  return distinct;
}

void FillFundNameList(ReportsRun& run) {
  dos::Dos& dos = run.sys.dos;
  std::vector<std::string> names;
  if (run.reportCode == kEmployerSuper) {
    const int awards = dos.Open(run.dataPath + std::string(common::kAwardFile.name), common::kAwardFile.recordLength);
    for (int n = 1; n <= common::LastAwardNumber; ++n)
      names.push_back(common::AwardRecord::Decode(dos.Get(awards, n)).superFundName);
  } else {
    const int eefile =
        dos.Open(run.dataPath + std::string(common::kEmployeeFile.name), common::kEmployeeFile.recordLength);
    for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
      const common::EmployeeRecord employee = common::EmployeeRecord::Decode(dos.Get(eefile, n));
      if (!common::NameInUse(employee.firstName)) continue;
      names.push_back(run.reportCode == kUnionDues ? employee.unionName : employee.superFund);
    }
  }
  NameList& form = run.nameList.Get();
  if (form.lstNameList.ListCount() == 0)
    for (const std::string& name : DistinctNames(names)) form.lstNameList.AddItem(name);
  run.sys.forms.screen.MousePointer = forms::kArrow;
  if (form.lstNameList.ListCount() > 0) {
    form.Show(forms::kModal);
  } else {
    run.nameList.Unload();
  }
}

}  // namespace reports
