#pragma once
// dv32_CAL's entry and start-up: one pay-run command per start, handed over by the main
// program in ControlRecord.menuChoice.

#include "payrun/pay_run.h"
#include "platform/runtime/system.h"

namespace payrun {

// The program's entry: one PayRun for the whole run, StartPayRun, then the shown screen
// runs until it is unloaded (its unload hands back to the main program).
void PayRunMain(platform::System& system);

// Accepts the hand-over (a refused start ends the program there), registers the help file
// "DORVI32.HLP" and carries out the command code:
//   0 the pay screen, 1 the long-service-leave screen, 2 the termination screen (modeless;
//   their unload hands back); 4 the processing list, 6 the bank-file list, 8 un-processing
//   (the program hands back when they are done); 27 the pay screen in view mode (pay slips
//   on the screen). Any other code ends the program without starting the main program.
void StartPayRun(PayRun& run);

}  // namespace payrun
