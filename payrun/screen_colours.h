#pragma once
// The text-palette colours the pay screen and the leave and termination screens mark their
// figures and the employee's status with. A screen takes them as a base, so that its code
// and its tests name them as the screen's own.

namespace payrun {

struct ScreenColours {
  static constexpr int kBlack = 0;
  static constexpr int kRed = 4;
  static constexpr int kMagenta = 5;
};

}  // namespace payrun
