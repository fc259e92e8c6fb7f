#include "screens/printer_retry.h"

#include "platform/dos/dos_error.h"
#include "platform/forms/forms.h"

namespace screens {

bool IsPrinterError(int errorNumber) {
  switch (errorNumber) {
    case dos::kDeviceTimeout:
    case dos::kDeviceFault:
    case dos::kOutOfPaper:
    case dos::kDeviceIoError:
    case dos::kDeviceUnavailable:
      return true;
    default:
      return false;
  }
}

bool AskRetry(platform::System& sys, std::string_view text, std::string_view title) {
  sys.forms.screen.MousePointer = forms::kArrow;
  if (sys.forms.MsgBox(text, forms::kRetryCancel, title) != forms::Answer::Retry) return false;
  sys.forms.screen.MousePointer = forms::kHourglass;
  return true;
}

bool PrinterErrorRetry(platform::System& sys, std::string_view title, const std::function<void()>& job) {
  for (;;) {
    try {
      job();
      return true;
    } catch (const dos::DosError& error) {
      if (!IsPrinterError(error.Number())) throw;
    }
    if (!AskRetry(sys, kPrinterProblemText, title)) return false;
  }
}

}  // namespace screens
