#pragma once
// Helpers shared by the engine's own files.

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/text_layout.h"

namespace forms::detail {

// Line-drawing characters (CP850).
inline constexpr std::uint8_t kSingleTopLeft = 0xDA, kSingleTopRight = 0xBF, kSingleBottomLeft = 0xC0,
                              kSingleBottomRight = 0xD9, kSingleHorizontal = 0xC4, kSingleVertical = 0xB3,
                              kSingleTeeLeft = 0xC3, kSingleTeeRight = 0xB4;
inline constexpr std::uint8_t kDoubleTopLeft = 0xC9, kDoubleTopRight = 0xBB, kDoubleBottomLeft = 0xC8,
                              kDoubleBottomRight = 0xBC, kDoubleHorizontal = 0xCD, kDoubleVertical = 0xBA;
inline constexpr std::uint8_t kControlBoxMark = 254, kMinimiseMark = 31, kMaximiseMark = 30, kOptionMark = 7,
                              kArrowUp = 24, kArrowDown = 25, kArrowRight = 26, kArrowLeft = 27,
                              kThumb = 219, kTrack = 176, kSubmenuMark = 16, kCheckMark = 7;

// The caption without its "&" marks ("&&" stands for "&"), and the position of the access
// character in that text (-1 when none).
struct Mnemonic {
  std::string text;
  int accessPos = -1;
  int accessKey = 0;  // upper-cased
};
Mnemonic ParseMnemonic(std::string_view caption);

// Disabled text colour on a background.
inline int DisabledFore(int back) { return back == 8 ? 7 : 8; }
// The highlight colour of an access character on a background.
inline int AccessFore(int back, int fore) { return back == 15 ? 4 : (fore == 15 ? 14 : 15); }

// Draws a caption with its access character highlighted; returns the columns used.
int DrawMnemonic(Canvas& canvas, int col, int row, const Mnemonic& m, int fore, int back, bool highlightAccess,
                 int maxLength);

// Scroll-bar geometry: where the thumb stands on a track of `length` cells.
int ThumbPosition(int value, int min, int max, int length);

}  // namespace forms::detail

namespace forms::detail {

// A control as placed on the screen: its cells (clipped by its containers) and its origin.
struct Placed {
  Control* control;
  Canvas::Rect rect;
  int col;
  int row;
};
// Every visible control of the form in drawing order (opened lists last), for a form whose
// top-left cell stands at (formCol, formRow).
std::vector<Placed> LayoutControls(const Form& form, int formCol, int formRow);

// The menus of the menu bar: each title's column (from the form's left) and width.
struct BarItem {
  MenuItem* item;
  int col;
  int width;
};
std::vector<BarItem> LayoutMenuBar(const Form& form);
// The row of the menu bar (from the form's top).
int MenuBarRow(const Form& form);

}  // namespace forms::detail
