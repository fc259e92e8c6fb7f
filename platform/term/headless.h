#pragma once
// The headless terminal: input from a key script, output to a screen buffer that a test reads.
//
// A key script is a string: plain characters are typed as they stand (UTF-8, turned into
// CP850 as the real terminal does), tokens in braces are keys:
//   {ENTER} {TAB} {S-TAB} {ESC} {BS} {DEL} {INS} {UP} {DOWN} {LEFT} {RIGHT} {HOME} {END}
//   {PGUP} {PGDN} {SPACE} {F1}..{F12}; modifiers before a key name: S- (Shift), C- (Ctrl),
//   A- (Alt), e.g. {S-F1} {C-S-F1} {S-LEFT}; {ALT-x} and {CTRL-x} for a letter x;
//   {CLICK r,c} {DCLICK r,c} {RCLICK r,c}: a mouse click, double click or right click on the
//   screen cell of row r, column c (both from 0);
//   {SNAP}: keeps a copy of the screen text at that moment (Snapshots());
//   {{ types a "{".
// A wait for input with the script used up throws ScriptExhausted at once (with the screen
// in its message), so a test fails instead of hanging; so does TextScreen::InKey, which
// would otherwise poll for ever.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/backend.h"

namespace term {

class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One step of a key script: an input event, or a snapshot request.
struct ScriptStep {
  bool snapshot = false;
  InputEvent event;
};
// Throws std::invalid_argument for a token it does not know.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);

// The 25 rows of a screen as CP850 text joined by '\n' (NUL drawn as a blank).
std::string ScreenText(const ScreenBuffer& screen);
// One row (0..24), 80 characters.
std::string ScreenRow(const ScreenBuffer& screen, int row);
// The same text as UTF-8.
std::string ScreenTextUtf8(const ScreenBuffer& screen);

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::string_view script = {});
  // Appends more keys to the script.
  void Type(std::string_view script);
  std::size_t Remaining() const { return steps_.size() - next_; }

  void Present(const ScreenBuffer& screen, const Cursor& cursor) override;
  InputEvent ReadEvent() override;
  InputEvent PollEvent() override;
  void Suspend() override { ++suspends_; }
  void Resume() override {}
  void PointerChanged(int pointer) override { pointer_ = pointer; }

  const ScreenBuffer& Screen() const { return screen_; }
  const Cursor& CursorNow() const { return cursor_; }
  const std::vector<std::string>& Snapshots() const { return snapshots_; }
  int Pointer() const { return pointer_; }
  int Presents() const { return presents_; }
  int Suspends() const { return suspends_; }

 private:
  void TakeSnapshots();
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  ScreenBuffer screen_;
  Cursor cursor_;
  std::vector<std::string> snapshots_;
  int pointer_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
};

}  // namespace term
