#include "payrun/dorvi32_p.h"

#include <string_view>

#include "common/control.h"
#include "screens/hand_over.h"
#include "screens/not_available.h"
#include "payrun/pay_screen.h"
#include "payrun/select_ee.h"
#include "payrun/unprocess_pay.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"

namespace payrun {

namespace {

// A command whose screen or routine is not in this version yet: says so and hands back.
[[noreturn]] void NotAvailableYet(PayRun& run, std::string_view title) {
  screens::ShowNotAvailable(run.sys.forms, title);
  screens::ReturnToMain(run.sys);
}

}  // namespace

void PayRunMain(platform::System& system) {
  PayRun run(system);
  StartPayRun(run);
  // The run's forms live in `run`: the program keeps running here while one is loaded.
  system.forms.Run();
}

void StartPayRun(PayRun& run) {
  const common::HandOver handOver = screens::AcceptHandOver(run.sys);
  run.commandCode = handOver.commandCode;
  run.dataPath = handOver.dataPath;
  run.payrollDate = handOver.payrollDate;
  run.displayDirectory = handOver.displayDirectory;

  run.sys.help.HelpRegister("DORVI32.HLP", run.helpRegistered);

  switch (run.commandCode) {
    case kNormalPay:
      run.viewOnly = 0;
      return ShowPayScreen(run);
    case kApportionLsl:
      NotAvailableYet(run, "Apportion Long Service Leave");
    case kTerminationPay:
      NotAvailableYet(run, "Calculate Termination Pay");
    case kProcessPay:
      ListEmployeesForProcess(run);
      screens::ReturnToMain(run.sys);
    case kProduceEftFile:
      ListPayGroups(run);
      screens::ReturnToMain(run.sys);
    case kUnProcessPay:
      UnProcessPay(run, run.sys.forms);
      screens::ReturnToMain(run.sys);
    case kPaySlipsOnScreen:
      run.viewOnly = -1;
      return ShowPayScreen(run);
    default:
      // A code this program does not know: nothing is shown and the main program is not
      // started again.
      return;
  }
}

}  // namespace payrun
