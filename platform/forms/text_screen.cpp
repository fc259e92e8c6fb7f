// The plain text screen under the forms.

#include <algorithm>

#include "platform/forms/forms.h"

namespace forms {

TextScreen::TextScreen(Engine& engine) : engine_(&engine) {
  for (auto& c : buffer_.cells) c = term::Cell{' ', 7, 0};
}

void TextScreen::Cls() {
  for (auto& c : buffer_.cells)
    c = term::Cell{' ', static_cast<std::uint8_t>(fore_ & 15), static_cast<std::uint8_t>(back_ & 15)};
  row_ = 1;
  col_ = 1;
  engine_->Present();
}

void TextScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, term::kScreenHeight);
  col_ = std::clamp(col, 1, term::kScreenWidth);
}

void TextScreen::Color(int fore, int back) {
  fore_ = fore & 15;
  back_ = back & 15;
}

// Rows 1 to 24 scroll; row 25 is a line of its own, as on the DOS screen.
void TextScreen::NewLine() {
  col_ = 1;
  if (row_ >= term::kScreenHeight) return;
  if (row_ < term::kScreenHeight - 1) {
    ++row_;
    return;
  }
  for (int r = 0; r < term::kScreenHeight - 2; ++r)
    for (int c = 0; c < term::kScreenWidth; ++c) buffer_.At(r, c) = buffer_.At(r + 1, c);
  for (int c = 0; c < term::kScreenWidth; ++c)
    buffer_.At(term::kScreenHeight - 2, c) =
        term::Cell{' ', static_cast<std::uint8_t>(fore_), static_cast<std::uint8_t>(back_)};
}

void TextScreen::Write(std::string_view text) {
  for (char ch : text) {
    if (col_ > term::kScreenWidth) NewLine();
    buffer_.At(row_ - 1, col_ - 1) =
        term::Cell{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(fore_), static_cast<std::uint8_t>(back_)};
    ++col_;
  }
  engine_->Present();
}

void TextScreen::Print(std::string_view text) {
  Write(text);
  NewLine();
  engine_->Present();
}

Keystroke TextScreen::ReadKey() {
  engine_->textCursor_ = true;
  struct Off {
    Engine* e;
    ~Off() { e->textCursor_ = false; }
  } off{engine_};
  for (;;) {
    engine_->Present();
    term::InputEvent ev = engine_->backend().ReadEvent();
    if (ev.kind == term::InputEvent::Kind::Key) return Keystroke{ev.ascii, ev.keyCode, ev.shift};
  }
}

std::string TextScreen::InKey() {
  for (;;) {
    term::InputEvent ev = engine_->backend().PollEvent();
    if (ev.kind == term::InputEvent::Kind::None) return {};
    if (ev.kind != term::InputEvent::Kind::Key) continue;
    if (ev.ascii != 0) return std::string(1, static_cast<char>(ev.ascii));
    return std::string{'\0', static_cast<char>(ev.keyCode)};
  }
}

}  // namespace forms
