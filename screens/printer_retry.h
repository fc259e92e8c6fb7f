#pragma once
// The printer question of the record screens, the pay slips and the report form: a print
// that fails with a printer error asks "There is a problem with the printer." (Retry and
// Cancel, no icon) under the caller's title; Retry prints again, Cancel gives up.

#include <functional>
#include <string_view>

#include "platform/runtime/system.h"

namespace screens {

inline constexpr const char* kPrinterProblemText = "There is a problem with the printer.";

// The errors the question answers: 24 "Device timeout", 25 "Device fault", 27 "Out of
// paper", 57 "Device I/O error", 68 "Device unavailable".
bool IsPrinterError(int errorNumber);

// The Retry and Cancel question of an error (no icon) under the title: the mouse pointer is
// the arrow while it asks and the hourglass again after Retry. True for Retry.
bool AskRetry(platform::System& sys, std::string_view text, std::string_view title);

// Runs job until it succeeds (true) or the user answers Cancel to the printer question
// (false). Before the question the mouse pointer becomes the arrow; Retry sets the hourglass
// and runs job again. Other errors pass to the caller.
bool PrinterErrorRetry(platform::System& sys, std::string_view title, const std::function<void()>& job);

}  // namespace screens
