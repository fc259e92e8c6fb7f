#pragma once
// Message boxes and input boxes: their flags, answers and the observer told of each.

#include <string>
#include <string_view>

namespace forms {

// MsgBox buttons, icons and default button (add them up).
constexpr int kOkOnly = 0;
constexpr int kOkCancel = 1;
constexpr int kAbortRetryIgnore = 2;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kRetryCancel = 5;
constexpr int kCritical = 16;  // the stop icon
constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kDefaultButton1 = 0;
constexpr int kDefaultButton2 = 256;
constexpr int kDefaultButton3 = 512;

// The button that closed a message box.
enum class Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// What an input box returns: the text typed (empty when cancelled) and whether Cancel or Esc
// closed it.
struct InputResult {
  std::string text;
  bool cancelled = false;
};

// Told of every message box and input box with its answer (the test harness logs them).
class EngineObserver {
 public:
  virtual ~EngineObserver() = default;
  virtual void MessageBoxAnswered(std::string_view title, std::string_view text, int flags, Answer answer) = 0;
  virtual void InputBoxAnswered(std::string_view title, std::string_view prompt, std::string_view defaultText,
                                const InputResult& result) = 0;
};

}  // namespace forms
