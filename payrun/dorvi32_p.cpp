#include "payrun/dorvi32_p.h"

#include "common/control.h"
#include "screens/hand_over.h"
#include "payrun/calc_lsl.h"
#include "payrun/pay_screen.h"
#include "payrun/process_pay.h"
#include "payrun/term_pay_screen.h"
#include "payrun/select_ee.h"
#include "payrun/unprocess_pay.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"

namespace payrun {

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
      // Pays entered from here on are new pays, not those processed last.
      ForgetProcessedPays(run.sys.dos, run.dataPath);
      return ShowPayScreen(run);
    case kApportionLsl:
      return ShowLslScreen(run);
    case kTerminationPay:
      return ShowTermPayScreen(run);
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
