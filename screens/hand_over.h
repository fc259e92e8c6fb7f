#pragma once
// The sub-programs' side of the hand-over (AcceptHandOver, ReturnToMain) and the
// initialisation test of a screen with its message: what every sub-program does at its start
// and at its end, over the control record of common/control.h.

#include "common/control.h"
#include "platform/runtime/system.h"

namespace screens {

// The first step of every sub-program. Refused (not started by the main program, or started a
// second time): writes the start flag 0, prints the refusal on the plain text screen and ends
// the program (dos End: throws dos::EndRequest). Accepted: writes the start flag 0 at once and
// returns the hand-over.
common::HandOver AcceptHandOver(platform::System& sys);

// Marks the control record handed back (menuChoice -1), closes every file and starts the main
// program. Never returns (dos Chain).
[[noreturn]] void ReturnToMain(platform::System& sys);

// The initialisation test of a screen, on its open key file: returns when record 1 has the key
// "01"; otherwise closes every file, shows "Data file not Initialized." and returns to the main
// program (never returns to the caller).
void CheckDataInitialised(platform::System& sys, int keyFileNumber);

}  // namespace screens
