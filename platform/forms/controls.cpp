// The controls: properties, drawing, keys and mouse.

#include <algorithm>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/forms/forms.h"
#include "platform/forms/forms_internal.h"

namespace forms {

using detail::DisabledFore;
using detail::ParseMnemonic;

namespace {

// The background of the control's container.
int EffectiveBackOfContainer(const Control& c) {
  auto* ctl = c.ContainerOf().AsControl();
  if (ctl != nullptr) return ctl->EffectiveBack();
  return c.Parent().BackColor;
}

// Entry fields and lists without colours of their own stand out from their container.
void FieldColours(const Control& c, int& fore, int& back) {
  int container = EffectiveBackOfContainer(c);
  back = c.BackColor >= 0 ? c.BackColor() : (container == 7 ? 15 : 7);
  fore = c.ForeColor >= 0 ? c.ForeColor() : 0;
  if (!c.EffectivelyEnabled()) fore = DisabledFore(back);
}

}  // namespace

// ---------------------------------------------------------------- Container

Container::~Container() = default;

// ---------------------------------------------------------------- Control

Control::Control(Container& container, std::string name, ControlKind kind)
    : name_(std::move(name)), kind_(kind), form_(&container.OwnerForm()), container_(&container) {
  container.children_.push_back(this);
  form_->Register(this);
}

Control::~Control() {
  auto& kids = container_->children_;
  kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
  form_->Unregister(this);
}

bool Control::Loaded() const { return form_->loaded_; }
Engine* Control::EngineOf() const { return form_->engine_; }

void Control::Move(int left, int top) {
  Left = left;
  Top = top;
}

void Control::Move(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool Control::EffectivelyVisible() const {
  if (!Visible) return false;
  for (Container* c = container_; c != form_;) {
    auto* ctl = c->AsControl();
    if (ctl == nullptr) break;
    if (!ctl->Visible) return false;
    c = ctl->container_;
  }
  return true;
}

bool Control::EffectivelyEnabled() const {
  if (!Enabled || !form_->Enabled) return false;
  for (Container* c = container_; c != form_;) {
    auto* ctl = c->AsControl();
    if (ctl == nullptr) break;
    if (!ctl->Enabled) return false;
    c = ctl->container_;
  }
  return true;
}

int Control::EffectiveFore() const {
  if (ForeColor >= 0) return ForeColor;
  if (container_ == form_) return form_->ForeColor;
  auto* ctl = container_->AsControl();
  return ctl != nullptr ? ctl->EffectiveFore() : form_->ForeColor;
}

int Control::EffectiveBack() const {
  if (BackColor >= 0) return BackColor;
  if (container_ == form_) return form_->BackColor;
  auto* ctl = container_->AsControl();
  return ctl != nullptr ? ctl->EffectiveBack() : form_->BackColor;
}

bool Control::HasFocus() const { return form_->focus_ == this; }

void Control::SetFocus() {
  Engine* e = EngineOf();
  if (!CanTakeFocus()) return;
  if (!form_->loaded_ || !form_->Visible) {
    form_->focus_ = this;  // taken when the form shows
    return;
  }
  if (!EffectivelyVisible() || !EffectivelyEnabled()) return;
  e->Focus(this, false);
}

void Control::Refresh() {
  if (Loaded()) EngineOf()->Present();
}

void Control::Redraw() { EngineOf()->Invalidate(); }

void Control::PropertyChanged(const void* which) {
  if (which == &Visible || which == &Enabled) EngineOf()->ControlChanged(this, which);
  OwnPropertyChanged(which);
  Redraw();
}

void Control::RaiseClick() {
  if (!Loaded()) return;
  if (onClick) onClick();
  else if (array_ != nullptr && array_->onClick) array_->onClick(index_);
}
void Control::RaiseDblClick() {
  if (!Loaded()) return;
  if (onDblClick) onDblClick();
  else if (array_ != nullptr && array_->onDblClick) array_->onDblClick(index_);
}
void Control::RaiseChange() {
  if (!Loaded()) return;
  if (onChange) onChange();
  else if (array_ != nullptr && array_->onChange) array_->onChange(index_);
}
void Control::RaiseGotFocus() {
  if (!Loaded()) return;
  if (onGotFocus) onGotFocus();
  else if (array_ != nullptr && array_->onGotFocus) array_->onGotFocus(index_);
}
void Control::RaiseLostFocus() {
  if (!Loaded()) return;
  if (onLostFocus) onLostFocus();
  else if (array_ != nullptr && array_->onLostFocus) array_->onLostFocus(index_);
}
void Control::RaiseKeyPress(int& keyAscii) {
  if (!Loaded()) return;
  if (onKeyPress) onKeyPress(keyAscii);
  else if (array_ != nullptr && array_->onKeyPress) array_->onKeyPress(index_, keyAscii);
}
void Control::RaiseKeyDown(int& keyCode, int shift) {
  if (!Loaded()) return;
  if (onKeyDown) onKeyDown(keyCode, shift);
  else if (array_ != nullptr && array_->onKeyDown) array_->onKeyDown(index_, keyCode, shift);
}
void Control::RaiseKeyUp(int keyCode, int shift) {
  if (!Loaded()) return;
  if (onKeyUp) onKeyUp(keyCode, shift);
  else if (array_ != nullptr && array_->onKeyUp) array_->onKeyUp(index_, keyCode, shift);
}
void Control::RaiseMouseUp(int button, int shift, int x, int y) {
  if (!Loaded()) return;
  if (onMouseUp) onMouseUp(button, shift, x, y);
  else if (array_ != nullptr && array_->onMouseUp) array_->onMouseUp(index_, button, shift, x, y);
}

void ControlArrayBase::NoSuchElement() { throw dos::DosError(340, "Control array element does not exist"); }
void ControlArrayBase::AlreadyLoaded() { throw dos::DosError(360, "Object already loaded"); }

// ---------------------------------------------------------------- Label

Label::Label(Container& container, std::string name) : Control(container, std::move(name), ControlKind::Label) {}

int Label::AccessKey() const { return 0; }

std::vector<std::string> Label::Lines() const {
  return WrapText(Caption(), Width, Height);
}

void Label::OwnPropertyChanged(const void* which) {
  if ((which == &Caption || which == &AutoSize) && AutoSize) {
    int longest = 0;
    for (const auto& line : WrapText(Caption(), 1 << 20)) longest = std::max(longest, static_cast<int>(line.size()));
    Width.SetQuietly(longest);
  }
}

void Label::Draw(Canvas& canvas, int col, int row) const {
  int back = EffectiveBack();
  int fore = EffectivelyEnabled() ? EffectiveFore() : DisabledFore(back);
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  int r = 0;
  for (const auto& line : Lines()) {
    int len = static_cast<int>(line.size());
    int x = col;
    if (Alignment == kRightJustify) x = col + Width - len;
    else if (Alignment == kCenter) x = col + (Width - len) / 2;
    canvas.Text(x, row + r, line, fore, back);
    ++r;
  }
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Container& container, std::string name) : Control(container, std::move(name), ControlKind::TextBox) {}

int TextBox::TextRow() const { return (Height >= 3 && BorderStyle != 0) ? 1 : 0; }
int TextBox::TextWidth() const { return std::max(1, (Height >= 3 && BorderStyle != 0) ? Width - 2 : Width()); }

int TextBox::Caret() const {
  // The moving end of the selection.
  return (anchor_ == SelStart && SelLength > 0) ? SelStart + SelLength : SelStart;
}

void TextBox::ScrollToCaret() {
  int caret = Caret();
  int w = TextWidth();
  if (caret < scroll_) scroll_ = caret;
  if (caret >= scroll_ + w) scroll_ = caret - w + 1;
  // No blank room at the end while text is scrolled off at the start (after deleting).
  scroll_ = std::min(scroll_, std::max(0, static_cast<int>(Text().size()) - w + 1));
  if (scroll_ < 0) scroll_ = 0;
}

std::string TextBox::SelText() const {
  const std::string& t = Text();
  int s = std::clamp(SelStart(), 0, static_cast<int>(t.size()));
  int l = std::clamp(SelLength(), 0, static_cast<int>(t.size()) - s);
  return t.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(l));
}

void TextBox::SetSelText(std::string_view text) { Replace(SelStart, SelLength, text); }

void TextBox::Replace(int start, int length, std::string_view with) {
  std::string t = Text();
  start = std::clamp(start, 0, static_cast<int>(t.size()));
  length = std::clamp(length, 0, static_cast<int>(t.size()) - start);
  std::string insert(with);
  if (MaxLength > 0) {
    int room = MaxLength - (static_cast<int>(t.size()) - length);
    if (room < 0) room = 0;
    if (static_cast<int>(insert.size()) > room) insert.resize(static_cast<std::size_t>(room));
  }
  t.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), insert);
  bool changed = !(t == Text());
  Text.SetQuietly(t);
  SelStart.SetQuietly(start + static_cast<int>(insert.size()));
  SelLength.SetQuietly(0);
  anchor_ = SelStart;
  ScrollToCaret();
  Redraw();
  if (changed) RaiseChange();
}

void TextBox::OwnPropertyChanged(const void* which) {
  const auto len = static_cast<int>(Text().size());
  if (which == &Text) {
    // MaxLength limits typing only: a text set by the program is kept whole.
    SelStart.SetQuietly(0);
    SelLength.SetQuietly(0);
    anchor_ = 0;
    scroll_ = 0;
    RaiseChange();
  } else if (which == &SelStart) {
    SelStart.SetQuietly(std::clamp(SelStart(), 0, len));
    SelLength.SetQuietly(0);
    anchor_ = SelStart;
    ScrollToCaret();
  } else if (which == &SelLength) {
    SelLength.SetQuietly(std::clamp(SelLength(), 0, len - SelStart));
    anchor_ = SelStart;
    ScrollToCaret();
  }
}

void TextBox::FocusedByKeyboard() {
  SelStart.SetQuietly(0);
  SelLength.SetQuietly(static_cast<int>(Text().size()));
  anchor_ = 0;
  scroll_ = 0;
  Redraw();
}

bool TextBox::CaretPosition(int& x, int& y) const {
  x = (TextRow() == 1 ? 1 : 0) + Caret() - scroll_;
  y = TextRow();
  return true;
}

bool TextBox::HandleKey(const term::InputEvent& ev) {
  const int len = static_cast<int>(Text().size());
  const bool shift = (ev.shift & term::kShiftMask) != 0;
  auto moveTo = [&](int pos) {
    pos = std::clamp(pos, 0, len);
    if (shift) {
      // The anchor is the fixed end; the caret is the other one.
      int a = anchor_;
      SelStart.SetQuietly(std::min(a, pos));
      SelLength.SetQuietly(std::abs(pos - a));
      anchor_ = a;
    } else {
      SelStart.SetQuietly(pos);
      SelLength.SetQuietly(0);
      anchor_ = pos;
    }
    ScrollToCaret();
    Redraw();
  };
  const int caret = Caret();
  if (ev.ascii >= 32 && ev.ascii != 127 && (ev.shift & (term::kCtrlMask | term::kAltMask)) == 0) {
    if (Locked) return true;
    Replace(SelStart, SelLength, std::string(1, static_cast<char>(ev.ascii)));
    return true;
  }
  switch (ev.keyCode) {
    case term::key::Backspace:
      if (ev.ascii != 8) return false;
      if (Locked) return true;
      if (SelLength > 0) Replace(SelStart, SelLength, "");
      else if (caret > 0) Replace(caret - 1, 1, "");
      return true;
    case term::key::Delete:
      if (Locked) return true;
      if (SelLength > 0) Replace(SelStart, SelLength, "");
      else if (caret < len) Replace(caret, 1, "");
      return true;
    case term::key::Left:
      if (!shift && SelLength > 0) moveTo(SelStart);
      else moveTo(caret - 1);
      return true;
    case term::key::Right:
      if (!shift && SelLength > 0) moveTo(SelStart + SelLength);
      else moveTo(caret + 1);
      return true;
    case term::key::Home:
      moveTo(0);
      return true;
    case term::key::End:
      moveTo(len);
      return true;
    default:
      return false;
  }
}

void TextBox::HandleMouse(const term::InputEvent& ev, int x, int /*y*/) {
  if (ev.kind != term::InputEvent::Kind::MousePress) return;
  int pos = scroll_ + x - (TextRow() == 1 ? 1 : 0);
  pos = std::clamp(pos, 0, static_cast<int>(Text().size()));
  SelStart.SetQuietly(pos);
  SelLength.SetQuietly(0);
  anchor_ = pos;
  Redraw();
}

void TextBox::Draw(Canvas& canvas, int col, int row) const {
  int fore = 0, back = 0;
  FieldColours(*this, fore, back);
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  int tx = col;
  int ty = row + TextRow();
  if (TextRow() == 1) {
    canvas.Box(col, row, Width, Height, false, fore, back);
    tx = col + 1;
  }
  const std::string& t = Text();
  const int w = TextWidth();
  const bool focused = HasFocus() && Parent().engine().ActiveForm() == &Parent();
  const int selFrom = SelStart, selTo = SelStart + SelLength;
  for (int i = 0; i < w; ++i) {
    int idx = scroll_ + i;
    if (idx >= static_cast<int>(t.size())) break;
    bool sel = focused && idx >= selFrom && idx < selTo;
    canvas.Put(tx + i, ty, static_cast<std::uint8_t>(t[static_cast<std::size_t>(idx)]), sel ? back : fore,
               sel ? fore : back);
  }
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Container& container, std::string name)
    : Control(container, std::move(name), ControlKind::CommandButton) {}

int CommandButton::AccessKey() const { return ParseMnemonic(Caption()).accessKey; }

void CommandButton::OwnPropertyChanged(const void* which) {
  if ((which == &Default && Default) || (which == &Cancel && Cancel)) {
    for (Control* c : Parent().AllControls()) {
      if (c == this || c->Kind() != ControlKind::CommandButton) continue;
      auto* b = static_cast<CommandButton*>(c);
      if (which == &Default) b->Default.SetQuietly(false);
      else b->Cancel.SetQuietly(false);
    }
  }
}

void CommandButton::Press() {
  if (!EffectivelyVisible() || !EffectivelyEnabled()) return;
  RaiseClick();
}

bool CommandButton::HandleKey(const term::InputEvent& ev) {
  if (ev.ascii == ' ' || ev.ascii == 13) {
    Press();
    return true;
  }
  return false;
}

void CommandButton::HandleMouse(const term::InputEvent& ev, int, int) {
  if (ev.kind == term::InputEvent::Kind::MouseRelease && ev.button == term::kLeftButton) Press();
}

void CommandButton::Draw(Canvas& canvas, int col, int row) const {
  int back = BackColor >= 0 ? BackColor() : 7;
  int fore = ForeColor >= 0 ? ForeColor() : 0;
  if (back == EffectiveBackOfContainer(*this)) {
    // A button on a background of its own colour would vanish.
    back = back == 3 ? 7 : 3;
  }
  const bool enabled = EffectivelyEnabled();
  const bool focused = HasFocus() && Parent().engine().ActiveForm() == &Parent();
  if (!enabled) fore = DisabledFore(back);
  if (focused) std::swap(fore, back);
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  auto m = ParseMnemonic(Caption());
  int textRow = row + (Height - 1) / 2;
  int inner = Width;
  int x0 = col;
  if (Height >= 3) {
    canvas.Box(col, row, Width, Height, false, fore, back);
    x0 = col + 1;
    inner = Width - 2;
  } else if (Width >= 3) {
    canvas.Put(col, textRow, '<', fore, back);
    canvas.Put(col + Width - 1, textRow, '>', fore, back);
    x0 = col + 1;
    inner = Width - 2;
  }
  int len = std::min(static_cast<int>(m.text.size()), inner);
  int x = x0 + (inner - len) / 2;
  detail::DrawMnemonic(canvas, x, textRow, m, fore, back, enabled, len);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Container& container, std::string name)
    : Control(container, std::move(name), ControlKind::OptionButton) {}

int OptionButton::AccessKey() const { return ParseMnemonic(Caption()).accessKey; }

std::vector<OptionButton*> OptionButton::Group() const {
  std::vector<OptionButton*> group;
  for (Control* c : ContainerOf().Children())
    if (c->Kind() == ControlKind::OptionButton) group.push_back(static_cast<OptionButton*>(c));
  std::stable_sort(group.begin(), group.end(), [](OptionButton* a, OptionButton* b) { return a->TabIndex < b->TabIndex; });
  return group;
}

void OptionButton::OwnPropertyChanged(const void* which) {
  if (which == &Value && Value) {
    for (OptionButton* o : Group())
      if (o != this && o->Value) {
        o->Value.SetQuietly(false);
        o->Redraw();
      }
    RaiseClick();
  }
}

bool OptionButton::HandleKey(const term::InputEvent& ev) {
  if (ev.ascii == ' ') {
    Value = true;
    return true;
  }
  if (ev.keyCode == term::key::Up || ev.keyCode == term::key::Down || ev.keyCode == term::key::Left ||
      ev.keyCode == term::key::Right) {
    auto group = Group();
    std::vector<OptionButton*> usable;
    for (auto* o : group)
      if (o->EffectivelyVisible() && o->EffectivelyEnabled()) usable.push_back(o);
    auto it = std::find(usable.begin(), usable.end(), this);
    if (usable.size() < 2 || it == usable.end()) return true;
    std::ptrdiff_t i = it - usable.begin();
    bool forward = ev.keyCode == term::key::Down || ev.keyCode == term::key::Right;
    std::ptrdiff_t n = static_cast<std::ptrdiff_t>(usable.size());
    OptionButton* next = usable[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
    FocusOther(next, true);
    next->Value = true;
    return true;
  }
  return false;
}

void OptionButton::HandleMouse(const term::InputEvent& ev, int, int) {
  if (ev.kind == term::InputEvent::Kind::MouseRelease && ev.button == term::kLeftButton) {
    if (Value) RaiseClick();
    else Value = true;
  }
}

void OptionButton::Draw(Canvas& canvas, int col, int row) const {
  int back = EffectiveBack();
  bool enabled = EffectivelyEnabled();
  int fore = enabled ? EffectiveFore() : DisabledFore(back);
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  int r = row + (Height - 1) / 2;
  canvas.Put(col, r, '(', fore, back);
  canvas.Put(col + 1, r, Value ? detail::kOptionMark : ' ', fore, back);
  canvas.Put(col + 2, r, ')', fore, back);
  auto m = ParseMnemonic(Caption());
  bool focused = HasFocus() && Parent().engine().ActiveForm() == &Parent();
  int len = std::max(0, std::min(static_cast<int>(m.text.size()), Width - 4));
  if (focused) detail::DrawMnemonic(canvas, col + 4, r, m, back, fore, enabled, len);
  else detail::DrawMnemonic(canvas, col + 4, r, m, fore, back, enabled, len);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Container& container, std::string name) : Control(container, std::move(name), ControlKind::CheckBox) {}

int CheckBox::AccessKey() const { return ParseMnemonic(Caption()).accessKey; }

void CheckBox::OwnPropertyChanged(const void* which) {
  if (which == &Value) RaiseClick();
}

bool CheckBox::HandleKey(const term::InputEvent& ev) {
  if (ev.ascii == ' ') {
    Value = Value == kChecked ? kUnchecked : kChecked;
    return true;
  }
  return false;
}

void CheckBox::HandleMouse(const term::InputEvent& ev, int, int) {
  if (ev.kind == term::InputEvent::Kind::MouseRelease && ev.button == term::kLeftButton)
    Value = Value == kChecked ? kUnchecked : kChecked;
}

void CheckBox::Draw(Canvas& canvas, int col, int row) const {
  int back = EffectiveBack();
  bool enabled = EffectivelyEnabled();
  int fore = enabled ? EffectiveFore() : DisabledFore(back);
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  int r = row + (Height - 1) / 2;
  canvas.Put(col, r, '[', fore, back);
  canvas.Put(col + 1, r, Value == kChecked ? 'X' : (Value == kGrayed ? '-' : ' '), fore, back);
  canvas.Put(col + 2, r, ']', fore, back);
  auto m = ParseMnemonic(Caption());
  bool focused = HasFocus() && Parent().engine().ActiveForm() == &Parent();
  int len = std::max(0, std::min(static_cast<int>(m.text.size()), Width - 4));
  if (focused) detail::DrawMnemonic(canvas, col + 4, r, m, back, fore, enabled, len);
  else detail::DrawMnemonic(canvas, col + 4, r, m, fore, back, enabled, len);
}

// ---------------------------------------------------------------- Frame and PictureBox

Frame::Frame(Container& container, std::string name) : Control(container, std::move(name), ControlKind::Frame) {}

int Frame::AccessKey() const { return ParseMnemonic(Caption()).accessKey; }

void Frame::Draw(Canvas& canvas, int col, int row) const {
  int back = EffectiveBack();
  bool enabled = EffectivelyEnabled();
  int fore = enabled ? EffectiveFore() : DisabledFore(back);
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  canvas.Box(col, row, Width, Height, false, fore, back);
  auto m = ParseMnemonic(Caption());
  if (m.text.empty() || Width < 3) return;
  int room = Width - 2;
  if (static_cast<int>(m.text.size()) + 2 <= room) {
    canvas.Put(col + 1, row, ' ', fore, back);
    detail::DrawMnemonic(canvas, col + 2, row, m, fore, back, enabled, room);
    canvas.Put(col + 2 + static_cast<int>(m.text.size()), row, ' ', fore, back);
  } else {
    detail::DrawMnemonic(canvas, col + 1, row, m, fore, back, enabled, room);
  }
}

PictureBox::PictureBox(Container& container, std::string name)
    : Control(container, std::move(name), ControlKind::PictureBox) {}

void PictureBox::Draw(Canvas& canvas, int col, int row) const {
  int back = EffectiveBack();
  int fore = EffectiveFore();
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  if (BorderStyle != 0) canvas.Box(col, row, Width, Height, false, fore, back);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Container& container, std::string name) : ListBox(container, std::move(name), ControlKind::ListBox) {}

ListBox::ListBox(Container& container, std::string name, ControlKind kind) : Control(container, std::move(name), kind) {}

void ListBox::AddItem(std::string_view text, int index) {
  const int count = ListCount();
  if (index > count || index < -1) throw dos::DosError(5);
  std::string item(text);
  std::size_t at;
  if (Sorted) {
    at = static_cast<std::size_t>(std::upper_bound(items_.begin(), items_.end(), item,
                                                   [](const std::string& a, const std::string& b) {
                                                     return std::lexicographical_compare(
                                                         a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                                                           return UpperAscii(static_cast<unsigned char>(x)) <
                                                                  UpperAscii(static_cast<unsigned char>(y));
                                                         });
                                                   }) -
                                  items_.begin());
  } else {
    at = index < 0 ? items_.size() : static_cast<std::size_t>(index);
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  if (ListIndex >= 0 && static_cast<int>(at) <= ListIndex) ListIndex.SetQuietly(ListIndex + 1);
  Redraw();
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) throw dos::DosError(5);
  items_.erase(items_.begin() + index);
  if (ListIndex == index) ListIndex.SetQuietly(-1);
  else if (ListIndex > index) ListIndex.SetQuietly(ListIndex - 1);
  if (TopIndex >= ListCount()) TopIndex.SetQuietly(std::max(0, ListCount() - 1));
  Redraw();
}

void ListBox::Clear() {
  items_.clear();
  ListIndex.SetQuietly(-1);
  TopIndex.SetQuietly(0);
  Redraw();
}

const std::string& ListBox::List(int index) const {
  static const std::string empty;
  if (index < 0 || index >= ListCount()) return empty;
  return items_[static_cast<std::size_t>(index)];
}

void ListBox::SetList(int index, std::string_view text) {
  if (index < 0 || index >= ListCount()) throw dos::DosError(381, "Invalid property array index");
  items_[static_cast<std::size_t>(index)] = std::string(text);
  Redraw();
}

std::string ListBox::Text() const { return List(ListIndex); }

int ListBox::VisibleRows() const { return std::max(1, BorderStyle != 0 ? Height - 2 : Height()); }

void ListBox::EnsureVisible() {
  int rows = VisibleRows();
  if (ListIndex < 0) return;
  if (ListIndex < TopIndex) TopIndex.SetQuietly(ListIndex);
  else if (ListIndex >= TopIndex + rows) TopIndex.SetQuietly(ListIndex - rows + 1);
}

void ListBox::OwnPropertyChanged(const void* which) {
  if (which == &ListIndex) {
    if (ListIndex < -1 || ListIndex >= ListCount()) {
      ListIndex.SetQuietly(-1);
      throw dos::DosError(380, "Invalid property value");
    }
    EnsureVisible();
    RaiseClick();
  } else if (which == &TopIndex) {
    TopIndex.SetQuietly(std::clamp(TopIndex(), 0, std::max(0, ListCount() - 1)));
  }
}

bool ListBox::HandleKey(const term::InputEvent& ev) {
  const int count = ListCount();
  const int rows = VisibleRows();
  int target = ListIndex;
  switch (ev.keyCode) {
    case term::key::Up: target = ListIndex <= 0 ? 0 : ListIndex - 1; break;
    case term::key::Down: target = std::min(count - 1, ListIndex + 1); break;
    case term::key::PageUp: target = std::max(0, (ListIndex < 0 ? 0 : ListIndex) - rows); break;
    case term::key::PageDown: target = std::min(count - 1, (ListIndex < 0 ? 0 : ListIndex) + rows); break;
    case term::key::Home: target = 0; break;
    case term::key::End: target = count - 1; break;
    default: {
      // A character that no KeyPress handler took: the next line that starts with it.
      if (ev.ascii > 32 && ev.ascii != 127 && (ev.shift & (term::kCtrlMask | term::kAltMask)) == 0 && count > 0) {
        int want = UpperAscii(ev.ascii);
        for (int k = 1; k <= count; ++k) {
          int i = ((ListIndex < 0 ? -1 : ListIndex) + k) % count;
          if (!items_[static_cast<std::size_t>(i)].empty() &&
              UpperAscii(static_cast<unsigned char>(items_[static_cast<std::size_t>(i)][0])) == want) {
            ListIndex = i;
            break;
          }
        }
        return true;
      }
      return false;
    }
  }
  if (count == 0) return true;
  if (target != ListIndex && target >= 0) ListIndex = target;
  return true;
}

void ListBox::HandleMouse(const term::InputEvent& ev, int x, int y) {
  if (ev.kind != term::InputEvent::Kind::MousePress) return;
  const int off = BorderStyle != 0 ? 1 : 0;
  const int rows = VisibleRows();
  const bool bar = ListCount() > rows;
  const int barCol = Width - 1;
  if (bar && x == barCol && y >= off && y < off + rows) {
    int inner = y - off;
    if (inner == 0) TopIndex = std::max(0, TopIndex - 1);
    else if (inner == rows - 1) TopIndex = std::min(ListCount() - rows, TopIndex + 1);
    else {
      int thumb = 1 + detail::ThumbPosition(TopIndex, 0, ListCount() - rows, rows - 2);
      if (inner < thumb) TopIndex = std::max(0, TopIndex - rows);
      else TopIndex = std::min(ListCount() - rows, TopIndex + rows);
    }
    Redraw();
    return;
  }
  int line = TopIndex + y - off;
  if (y < off || y >= off + rows || line < 0 || line >= ListCount()) return;
  if (line != ListIndex) ListIndex = line;
  if (ev.clicks >= 2) RaiseDblClick();
}

void ListBox::Draw(Canvas& canvas, int col, int row) const {
  int fore = 0, back = 0;
  FieldColours(*this, fore, back);
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  const int off = BorderStyle != 0 ? 1 : 0;
  if (off != 0) canvas.Box(col, row, Width, Height, false, fore, back);
  const int rows = VisibleRows();
  const bool bar = ListCount() > rows;
  int textWidth = Width - 2 * off - ((bar && off == 0) ? 1 : 0);
  for (int r = 0; r < rows; ++r) {
    int i = TopIndex + r;
    if (i >= ListCount()) break;
    bool sel = i == ListIndex;
    int f = sel ? back : fore;
    int b = sel ? fore : back;
    if (sel) canvas.Fill(col + off, row + off + r, textWidth, 1, ' ', f, b);
    canvas.Text(col + off, row + off + r, items_[static_cast<std::size_t>(i)], f, b, std::max(0, textWidth));
  }
  if (bar && rows >= 2) {
    int x = col + Width - 1;
    int y0 = row + off;
    canvas.Put(x, y0, detail::kArrowUp, fore, back);
    canvas.Put(x, y0 + rows - 1, detail::kArrowDown, fore, back);
    for (int r = 1; r < rows - 1; ++r) canvas.Put(x, y0 + r, detail::kTrack, fore, back);
    if (rows > 2) {
      int thumb = detail::ThumbPosition(TopIndex, 0, ListCount() - rows, rows - 2);
      canvas.Put(x, y0 + 1 + thumb, detail::kThumb, fore, back);
    }
  }
}

// ---------------------------------------------------------------- FileListBox

FileListBox::FileListBox(Container& container, std::string name)
    : ListBox(container, std::move(name), ControlKind::FileListBox) {}

void FileListBox::RefreshList() {
  items_.clear();
  ListIndex.SetQuietly(-1);
  TopIndex.SetQuietly(0);
  if (!Path().empty()) {
    for (auto& n : EngineOf()->dos().ListFiles(Path(), Pattern().empty() ? "*.*" : Pattern())) items_.push_back(n);
  }
  Redraw();
}

void FileListBox::OwnPropertyChanged(const void* which) {
  if (which == &Path || which == &Pattern) RefreshList();
  else ListBox::OwnPropertyChanged(which);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Container& container, std::string name, bool vertical)
    : Control(container, std::move(name), vertical ? ControlKind::VScrollBar : ControlKind::HScrollBar),
      vertical_(vertical) {}

void ScrollBar::OwnPropertyChanged(const void* which) {
  if (which == &Value || which == &Min || which == &Max) {
    int lo = std::min(Min(), Max()), hi = std::max(Min(), Max());
    int v = std::clamp(Value(), lo, hi);
    if (v != Value) Value.SetQuietly(v);
    if (which == &Value) RaiseChange();
  }
}

bool ScrollBar::HandleKey(const term::InputEvent& ev) {
  int step = 0;
  switch (ev.keyCode) {
    case term::key::Up: case term::key::Left: step = -SmallChange; break;
    case term::key::Down: case term::key::Right: step = SmallChange; break;
    case term::key::PageUp: step = -LargeChange; break;
    case term::key::PageDown: step = LargeChange; break;
    case term::key::Home: Value = Min(); return true;
    case term::key::End: Value = Max(); return true;
    default: return false;
  }
  Value = Value + step;
  return true;
}

void ScrollBar::HandleMouse(const term::InputEvent& ev, int x, int y) {
  if (ev.kind != term::InputEvent::Kind::MousePress) return;
  int pos = vertical_ ? y : x;
  int length = vertical_ ? Height() : Width();
  if (pos == 0) Value = Value - SmallChange;
  else if (pos == length - 1) Value = Value + SmallChange;
  else {
    int thumb = 1 + detail::ThumbPosition(Value, Min, Max, length - 2);
    Value = Value + (pos < thumb ? -LargeChange : LargeChange);
  }
}

void ScrollBar::Draw(Canvas& canvas, int col, int row) const {
  int back = EffectiveBack();
  int fore = EffectivelyEnabled() ? EffectiveFore() : DisabledFore(back);
  int length = vertical_ ? Height() : Width();
  if (length <= 0) return;
  for (int i = 0; i < length; ++i) {
    std::uint8_t ch = detail::kTrack;
    if (i == 0) ch = vertical_ ? detail::kArrowUp : detail::kArrowLeft;
    else if (i == length - 1) ch = vertical_ ? detail::kArrowDown : detail::kArrowRight;
    if (vertical_) canvas.Put(col, row + i, ch, fore, back);
    else canvas.Put(col + i, row, ch, fore, back);
  }
  if (length > 2) {
    int t = 1 + detail::ThumbPosition(Value, Min, Max, length - 2);
    if (vertical_) canvas.Put(col, row + t, detail::kThumb, fore, back);
    else canvas.Put(col + t, row, detail::kThumb, fore, back);
  }
}

}  // namespace forms
