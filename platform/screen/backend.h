#pragma once
// The terminal side of the forms engine: an 80 x 25 buffer of (CP850 character, colour)
// cells goes out, keys and mouse events come in. The engine never talks to a terminal
// itself; a backend does (the real one on ncursesw, the headless one for tests).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace term {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

// One screen cell: a CP850 byte and the colours of the 16-colour text palette
// (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
// 8 dark grey, 9 light blue, ... 15 white).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fore = 7;
  std::uint8_t back = 0;
  // The access character of a caption: its colour marks it, and a terminal without colours
  // underlines it.
  bool access = false;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct ScreenBuffer {
  std::array<Cell, kScreenWidth * kScreenHeight> cells{};
  Cell& At(int row, int col) { return cells[static_cast<std::size_t>(row * kScreenWidth + col)]; }
  const Cell& At(int row, int col) const { return cells[static_cast<std::size_t>(row * kScreenWidth + col)]; }
  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;
};

// Where the terminal's cursor stands (the caret of the focused text box), if anywhere.
struct Cursor {
  bool visible = false;
  int row = 0;
  int col = 0;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

// Key codes in the original numbering (the KeyUp/KeyDown key code).
namespace key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
// '0'..'9' are 48..57, 'A'..'Z' are 65..90 (the same code with or without Shift).
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F11 = 122;
constexpr int F12 = 123;
}  // namespace key

// Shift state bits of KeyUp/KeyDown/MouseUp.
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Mouse buttons (MouseUp's button argument).
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

struct InputEvent {
  enum class Kind { None, Key, MousePress, MouseRelease, Resize };
  Kind kind = Kind::None;
  // Key: the key code (original numbering), the shift state and the character code
  // (CP850 byte, or 0 for a key that gives no character: arrows, F-keys, Alt+letter).
  int keyCode = 0;
  int shift = 0;
  int ascii = 0;
  // Mouse: the screen cell (0-based), the button and 1 or 2 for a single or double press.
  int row = 0;
  int col = 0;
  int button = kLeftButton;
  int clicks = 1;
};

// A typed character (a CP850 byte, 32 and above) as its key, the same from every backend:
// a letter by its capital's code (Shift for a capital), a digit and the blank by their own
// code, punctuation by the code of the key that types it on the PC keyboard (";" 186,
// "=" 187, "," 188, "-" 189, "." 190, "/" 191, "`" 192, "[" 219, "\\" 220, "]" 221, "'" 222;
// the shifted ones with Shift: "(" is '9' with Shift), so that no character reads as an
// arrow or page key of the same number; any other byte by itself.
InputEvent CharacterKey(int cp850);

// Mouse pointer shapes (Screen.MousePointer).
constexpr int kPointerDefault = 0;
constexpr int kPointerArrow = 1;
constexpr int kPointerHourglass = 11;

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the buffer; a real terminal writes only the cells that changed since the last call.
  virtual void Present(const ScreenBuffer& screen, const Cursor& cursor) = 0;
  // Waits for the next key or mouse event. Never returns Kind::None.
  virtual InputEvent ReadEvent() = 0;
  // A key that is already waiting, without blocking (Kind::None when there is none).
  virtual InputEvent PollEvent() = 0;
  // Hands the terminal back for an outside program (the shell window) and takes it again.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // The mouse pointer shape changed (a terminal may show it or not).
  virtual void PointerChanged(int /*pointer*/) {}
  virtual void Beep() {}
};

}  // namespace term
