// The engine: forms on the screen, focus, keys, mouse and the event loop.

#include <algorithm>

#include "platform/forms/forms.h"
#include "platform/forms/forms_internal.h"
#include "platform/forms/menu_state.h"

namespace forms {

namespace {

template <class V, class T>
bool Contains(const V& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

template <class V, class T>
void Erase(V& v, const T& x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// Counts the handlers running, so that an unloaded form is destroyed only once none of
// its code can still be on the stack.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

bool IsWithin(const Control* c, const Control* maybeAncestor) {
  for (const Control* p = c; p != nullptr;) {
    if (p == maybeAncestor) return true;
    p = p->ContainerOf().AsControl();
  }
  return false;
}

constexpr int kMinimisedWidth = 20;

// A key code that Alt can make an access key of: a letter or a digit.
bool IsAccessCode(int keyCode) { return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'); }

}  // namespace

void Control::FocusOther(Control* c, bool byKeyboard) { EngineOf()->Focus(c, byKeyboard); }

// ---------------------------------------------------------------- Screen

void Screen::PropertyChanged(const void* which) {
  if (which == &MousePointer) engine_->backend().PointerChanged(MousePointer);
}

Form* Screen::ActiveForm() const { return engine_->ActiveForm(); }

Control* Screen::ActiveControl() const {
  Form* f = engine_->ActiveForm();
  return f != nullptr ? f->ActiveControl() : nullptr;
}

// ---------------------------------------------------------------- Engine

Engine::Engine(term::Backend& backend, dos::Dos& dos)
    : screen(*this), text(*this), backend_(&backend), dos_(&dos), menu_(std::make_unique<MenuState>()) {}

Engine::~Engine() {
  // Program state first: its forms tell the engine they are going.
  while (!owned_.empty()) owned_.pop_back();
  graveyard_.clear();
}

void Engine::Bury(std::unique_ptr<Form> form) {
  if (form) graveyard_.push_back(std::move(form));
}

void Engine::CollectGarbage() {
  if (depth_ == 0 && !graveyard_.empty()) graveyard_.clear();
}

void Engine::FormLoaded(Form* f) {
  if (!Contains(loaded_, f)) loaded_.push_back(f);
}

void Engine::FormUnloaded(Form* f) {
  Erase(loaded_, f);
  Erase(zorder_, f);
  Erase(hidden_by_screen_, f);
  if (menu_->form == f) menu_->Close(*this);
  if (titlePressForm_ == f) titlePressForm_ = nullptr;
  Invalidate();
}

void Engine::FormDestroyed(Form* f) {
  Erase(loaded_, f);
  Erase(zorder_, f);
  Erase(hidden_by_screen_, f);
  Erase(modal_, f);
  if (menu_ && menu_->form == f) menu_->Close(*this);
  if (titlePressForm_ == f) titlePressForm_ = nullptr;
  if (pressed_ != nullptr && &pressed_->Parent() == f) pressed_ = nullptr;
  Invalidate();
}

void Engine::ControlDestroyed(Control* c) {
  if (pressed_ == c) pressed_ = nullptr;
}

void Engine::FormShown(Form* f) {
  Erase(zorder_, f);
  zorder_.push_back(f);
  Erase(hidden_by_screen_, f);
  if (menu_->form != nullptr && menu_->form != f) menu_->Close(*this);
  Invalidate();
}

void Engine::FormHidden(Form* f) {
  Erase(zorder_, f);
  Erase(hidden_by_screen_, f);
  if (menu_->form == f) menu_->Close(*this);
  Invalidate();
}

void Engine::FormEnabledChanged(Form*) { Invalidate(); }

void Engine::BringToFront(Form* f) {
  if (!Contains(zorder_, f)) return;
  Erase(zorder_, f);
  zorder_.push_back(f);
  Invalidate();
}

bool Engine::Drawn(const Form* f) const {
  return Contains(zorder_, f) && !Contains(hidden_by_screen_, f);
}

bool Engine::AcceptsInput(const Form* f) const {
  if (modal_.empty()) return true;
  auto modal = std::find(zorder_.begin(), zorder_.end(), modal_.back());
  if (modal == zorder_.end()) return true;
  auto it = std::find(zorder_.begin(), zorder_.end(), f);
  return it != zorder_.end() && it >= modal;
}

Form* Engine::ActiveForm() const {
  for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it)
    if (Drawn(*it)) return *it;
  return nullptr;
}

void Engine::HideAllForms() {
  for (Form* f : zorder_)
    if (!Contains(hidden_by_screen_, f)) hidden_by_screen_.push_back(f);
  menu_->Close(*this);
  Invalidate();
}

void Engine::ShowAllForms() {
  hidden_by_screen_.clear();
  Invalidate();
}

void Engine::RunOutside(const std::function<void()>& fn) {
  menu_->Close(*this);
  backend_->Suspend();
  struct Back {
    Engine* e;
    ~Back() {
      e->backend_->Resume();
      e->Invalidate();
    }
  } back{this};
  fn();
}

// ---- the loop ----

void Engine::RunAsHandler(const std::function<void()>& fn) {
  {
    DepthGuard guard(depth_);
    fn();
  }
  CollectGarbage();
}

void Engine::Run() {
  while (AnyFormLoaded()) ProcessEvent();
  CollectGarbage();
}

void Engine::RunUntil(const std::function<bool()>& done) {
  while (!done()) ProcessEvent();
}

void Engine::RunModal(Form* f) {
  modal_.push_back(f);
  struct Pop {
    Engine* e;
    Form* f;
    ~Pop() {
      auto it = std::find(e->modal_.rbegin(), e->modal_.rend(), f);
      if (it != e->modal_.rend()) e->modal_.erase(std::next(it).base());
    }
  } pop{this, f};
  // The form is alive while it is loaded and shown (both lists drop it when it goes).
  RunUntil([this, f] { return !Contains(zorder_, f) || !Contains(loaded_, f); });
}

term::InputEvent Engine::NextEvent() { return backend_->ReadEvent(); }

void Engine::ProcessEvent() {
  Present();
  term::InputEvent ev = NextEvent();
  Dispatch(ev);
  CollectGarbage();
}

// ---- drawing ----

int Engine::MinimisedSlot(const Form* f) const {
  int slot = 0;
  for (const Form* g : zorder_) {
    if (g == f) return slot;
    if (g->WindowState == kMinimized) ++slot;
  }
  return slot;
}

void Engine::DrawMinimised(Canvas& canvas, const Form& f, int slot) const {
  const int col = (slot * kMinimisedWidth) % term::kScreenWidth;
  const int row = term::kScreenHeight - 1 - (slot * kMinimisedWidth) / term::kScreenWidth;
  canvas.Fill(col, row, kMinimisedWidth, 1, ' ', f.ForeColor, f.BackColor);
  canvas.Put(col, row, '[', f.ForeColor, f.BackColor);
  canvas.Text(col + 1, row, f.Caption(), f.ForeColor, f.BackColor, kMinimisedWidth - 3);
  canvas.Put(col + kMinimisedWidth - 2, row, detail::kMaximiseMark, f.ForeColor, f.BackColor);
  canvas.Put(col + kMinimisedWidth - 1, row, ']', f.ForeColor, f.BackColor);
}

const term::ScreenBuffer& Engine::Compose() {
  Canvas canvas(term::kScreenWidth, term::kScreenHeight);
  canvas.Load(text.Buffer());
  for (Form* f : zorder_) {
    if (!Drawn(f)) continue;
    if (f->WindowState == kMinimized) DrawMinimised(canvas, *f, MinimisedSlot(f));
    else f->Draw(canvas, f->Left, f->Top);
  }
  cursor_ = {};
  if (menu_->Open() && Drawn(menu_->form)) {
    menu_->Draw(canvas);
  } else if (Form* a = ActiveForm(); a != nullptr && a->WindowState != kMinimized) {
    Control* c = a->ActiveControl();
    int x = 0, y = 0;
    if (c != nullptr && c->CaretPosition(x, y)) {
      for (const auto& p : detail::LayoutControls(*a, a->Left, a->Top)) {
        if (p.control != c) continue;
        int col = p.col + x, row = p.row + y;
        if (col >= p.rect.left && col < p.rect.right && row >= p.rect.top && row < p.rect.bottom && col >= 0 &&
            col < term::kScreenWidth && row >= 0 && row < term::kScreenHeight)
          cursor_ = {true, row, col};
        break;
      }
    }
  } else if (textCursor_) {
    cursor_ = {true, text.Row() - 1, std::min(text.Col(), term::kScreenWidth) - 1};
  }
  canvas.Store(composed_);
  dirty_ = false;
  return composed_;
}

const term::ScreenBuffer& Engine::Present() {
  Compose();
  backend_->Present(composed_, cursor_);
  return composed_;
}

// ---- focus ----

std::vector<Control*> Engine::TabOrder(Form& form) const {
  std::vector<Control*> order;
  for (Control* c : form.AllControls())
    if (c->CanTakeFocus() && c->TabStop && c->EffectivelyVisible() && c->EffectivelyEnabled()) order.push_back(c);
  std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
  // An option group is one stop: its chosen button (or its first), or the one with the focus.
  std::vector<Control*> out;
  for (Control* c : order) {
    if (c->Kind() != ControlKind::OptionButton) {
      out.push_back(c);
      continue;
    }
    auto* o = static_cast<OptionButton*>(c);
    Control* stop = nullptr;
    Control* first = nullptr;
    bool focusInGroup = false;
    for (Control* d : order) {
      if (d->Kind() != ControlKind::OptionButton || &d->ContainerOf() != &o->ContainerOf()) continue;
      if (first == nullptr) first = d;
      if (static_cast<OptionButton*>(d)->Value && stop == nullptr) stop = d;
      if (d == form.ActiveControl()) focusInGroup = true;
    }
    if (focusInGroup) stop = form.ActiveControl();
    if (stop == nullptr) stop = first;
    if (stop == c) out.push_back(c);
  }
  return out;
}

void Engine::Focus(Control* c, bool byKeyboard) {
  if (c == nullptr) return;
  Form& f = c->Parent();
  Control* old = f.ActiveControl();
  if (old == c && f.FocusRaised()) return;
  f.NoteFocus(c);
  Invalidate();
  if (old != nullptr && old != c && Contains(f.AllControls(), old)) old->RaiseLostFocus();
  if (f.ActiveControl() != c) return;  // LostFocus moved it on
  if (byKeyboard) c->FocusedByKeyboard();
  c->RaiseGotFocus();
}

bool Engine::FocusFirst(Form& form) {
  auto order = TabOrder(form);
  if (order.empty()) {
    form.DropFocus();
    return false;
  }
  Focus(order.front(), true);
  return true;
}

void Engine::FocusOnShow(Form* f) {
  Control* c = f->ActiveControl();
  if (c != nullptr && c->CanTakeFocus() && c->EffectivelyVisible() && c->EffectivelyEnabled()) {
    if (!f->FocusRaised()) Focus(c, false);
    return;
  }
  FocusFirst(*f);
}

void Engine::MoveFocus(Form& form, bool forward) {
  auto order = TabOrder(form);
  if (order.empty()) return;
  Control* cur = form.ActiveControl();
  auto it = std::find(order.begin(), order.end(), cur);
  Control* next = nullptr;
  if (it == order.end()) {
    if (cur == nullptr) {
      next = forward ? order.front() : order.back();
    } else if (forward) {
      auto after = std::find_if(order.begin(), order.end(), [&](Control* c) { return c->TabIndex > cur->TabIndex; });
      next = after != order.end() ? *after : order.front();
    } else {
      auto before = std::find_if(order.rbegin(), order.rend(), [&](Control* c) { return c->TabIndex < cur->TabIndex; });
      next = before != order.rend() ? *before : order.back();
    }
  } else {
    std::ptrdiff_t i = it - order.begin();
    std::ptrdiff_t n = static_cast<std::ptrdiff_t>(order.size());
    next = order[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
  }
  Focus(next, true);
}

void Engine::ControlChanged(Control* c, const void* which) {
  Invalidate();
  Form& f = c->Parent();
  if (which != &c->Visible && which != &c->Enabled) return;
  Control* focus = f.ActiveControl();
  if (focus == nullptr || !IsWithin(focus, c)) return;
  if (focus->EffectivelyVisible() && focus->EffectivelyEnabled()) return;
  if (!f.IsLoaded() || !f.Visible) {
    f.DropFocus();
    return;
  }
  auto order = TabOrder(f);
  if (order.empty()) {
    f.DropFocus();
    return;
  }
  MoveFocus(f, true);
}

bool Engine::TryAccessKey(Form& form, int letter) {
  if (letter == 0) return false;
  std::vector<Control*> all;
  for (Control* c : form.AllControls())
    if (c->EffectivelyVisible() && c->EffectivelyEnabled()) all.push_back(c);
  std::stable_sort(all.begin(), all.end(), [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
  for (Control* c : all) {
    if (c->AccessKey() != letter) continue;
    switch (c->Kind()) {
      case ControlKind::CommandButton:
        Focus(c, true);
        static_cast<CommandButton*>(c)->Press();
        return true;
      case ControlKind::OptionButton:
        Focus(c, true);
        static_cast<OptionButton*>(c)->Value = true;
        return true;
      case ControlKind::CheckBox: {
        Focus(c, true);
        auto* k = static_cast<CheckBox*>(c);
        k->Value = k->Value == kChecked ? kUnchecked : kChecked;
        return true;
      }
      default: {
        // A label or frame gives the focus to the control after it in the tab order.
        auto pos = std::find(all.begin(), all.end(), c);
        for (auto it = std::next(pos); it != all.end(); ++it) {
          Control* o = *it;
          if (o->CanTakeFocus() && o->TabStop) {
            Focus(o, true);
            return true;
          }
        }
        auto order = TabOrder(form);
        if (!order.empty()) Focus(order.front(), true);
        return true;
      }
    }
  }
  return false;
}

// ---- input ----

void Engine::Dispatch(const term::InputEvent& ev) {
  DepthGuard guard(depth_);
  switch (ev.kind) {
    case term::InputEvent::Kind::Key: {
      Form* f = ActiveForm();
      if (menu_->Open()) {
        if (menu_->form == f) {
          menu_->HandleKey(*this, ev);
          return;
        }
        if (!Drawn(menu_->form)) menu_->Close(*this);
      }
      if (f == nullptr) {
        backend_->Beep();
        return;
      }
      if (f->WindowState == kMinimized) {
        if (ev.keyCode == term::key::Enter) f->WindowState = kNormal;
        return;
      }
      if (f->OfferKey(ev)) return;
      DispatchKey(*f, ev);
      return;
    }
    case term::InputEvent::Kind::MousePress:
    case term::InputEvent::Kind::MouseRelease:
      DispatchMouse(ev);
      return;
    case term::InputEvent::Kind::Resize:
      Invalidate();
      return;
    case term::InputEvent::Kind::None:
      return;
  }
}

void Engine::DispatchKey(Form& form, const term::InputEvent& ev) {
  int keyCode = ev.keyCode;
  const int shift = ev.shift;
  const bool alt = (shift & term::kAltMask) != 0;
  const bool ctrl = (shift & term::kCtrlMask) != 0;
  Control* c = form.ActiveControl();
  if (c != nullptr && (!c->EffectivelyVisible() || !c->EffectivelyEnabled())) c = nullptr;

  // The menu bar: F10, Alt+letter.
  if (form.HasMenuBar()) {
    if (keyCode == term::key::F10 && shift == 0) {
      menu_->OpenBar(*this, form);
      return;
    }
    if (alt && !ctrl && IsAccessCode(keyCode)) {
      int i = MenuState::BarIndexForKey(form, keyCode);
      if (i >= 0) {
        menu_->Drop(*this, form, i);
        return;
      }
    }
  }
  // Closing the window.
  if (keyCode == term::key::F4 && (ctrl || alt) && form.ControlBox) {
    form.Unload();
    return;
  }
  if (alt && !ctrl && IsAccessCode(keyCode)) {
    if (!TryAccessKey(form, keyCode)) backend_->Beep();
    return;
  }
  if (keyCode == term::key::Tab && !alt && !ctrl) {
    MoveFocus(form, (shift & term::kShiftMask) == 0);
    return;
  }

  auto alive = [&](Control* x) { return x != nullptr && Contains(form.AllControls(), x) && form.IsLoaded(); };

  if (c != nullptr) {
    c->RaiseKeyDown(keyCode, shift);
    if (!alive(c)) return;
    if (keyCode == 0) return;
  }
  int ascii = ev.ascii;
  bool handled = false;
  // Enter presses the default button (a focused button presses itself), Esc the cancel button.
  if (ascii == 13 && (c == nullptr || c->Kind() != ControlKind::CommandButton)) {
    for (Control* d : form.AllControls()) {
      if (d->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(d)->Default &&
          d->EffectivelyVisible() && d->EffectivelyEnabled()) {
        static_cast<CommandButton*>(d)->Press();
        handled = true;
        break;
      }
    }
  } else if (ascii == 27) {
    for (Control* d : form.AllControls()) {
      if (d->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(d)->Cancel &&
          d->EffectivelyVisible() && d->EffectivelyEnabled()) {
        static_cast<CommandButton*>(d)->Press();
        handled = true;
        break;
      }
    }
  }
  if (!handled && ascii != 0) {
    if (c != nullptr) c->RaiseKeyPress(ascii);
    else if (form.onKeyPress) form.onKeyPress(ascii);
    if (c != nullptr && !alive(c)) return;
    if (!form.IsLoaded()) return;
    if (ascii == 0) handled = true;
  }
  if (!handled && c != nullptr && form.ActiveControl() == c) {
    term::InputEvent e2 = ev;
    e2.ascii = ascii;
    handled = c->HandleKey(e2);
    if (!alive(c)) return;
  }
  if (!handled && ascii > 32 && ascii < 127 && !ctrl &&
      (c == nullptr || (c->Kind() != ControlKind::TextBox && c->Kind() != ControlKind::ListBox &&
                        c->Kind() != ControlKind::FileListBox))) {
    TryAccessKey(form, UpperAscii(ascii));
  }
  // Terminals send no key-up: it follows every key, to the control that had the key.
  if (c != nullptr) {
    if (alive(c) && form.ActiveControl() == c) c->RaiseKeyUp(keyCode, shift);
  } else if (form.IsLoaded() && form.onKeyUp) {
    form.onKeyUp(keyCode, shift);
  }
}

Form* Engine::FormAt(int row, int col) const {
  for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
    Form* f = *it;
    if (!Drawn(f)) continue;
    if (f->WindowState == kMinimized) {
      int slot = MinimisedSlot(f);
      int c0 = (slot * kMinimisedWidth) % term::kScreenWidth;
      int r0 = term::kScreenHeight - 1 - (slot * kMinimisedWidth) / term::kScreenWidth;
      if (row == r0 && col >= c0 && col < c0 + kMinimisedWidth) return f;
      continue;
    }
    if (col >= f->Left && col < f->Left + f->Width && row >= f->Top && row < f->Top + f->Height) return f;
  }
  return nullptr;
}

Control* Engine::ControlAt(Form& form, int row, int col, int& x, int& y) const {
  auto placed = detail::LayoutControls(form, form.Left, form.Top);
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    const auto& p = *it;
    if (col >= p.rect.left && col < p.rect.right && row >= p.rect.top && row < p.rect.bottom) {
      x = col - p.col;
      y = row - p.row;
      return p.control;
    }
  }
  return nullptr;
}

void Engine::DispatchMouse(const term::InputEvent& ev) {
  const bool press = ev.kind == term::InputEvent::Kind::MousePress;
  if (menu_->Open()) {
    if (menu_->HandleMouse(*this, ev)) return;
  }
  Form* f = FormAt(ev.row, ev.col);
  if (f == nullptr) {
    pressed_ = nullptr;
    return;
  }
  if (!AcceptsInput(f)) {
    if (press) backend_->Beep();
    return;
  }
  if (press && f != ActiveForm()) BringToFront(f);
  if (f->WindowState == kMinimized) {
    if (!press) f->WindowState = kNormal;
    return;
  }
  const int fx = ev.col - f->Left;
  const int fy = ev.row - f->Top;
  // The top border: control box, minimise and maximise buttons.
  if (fy == 0 && f->BorderStyle != kBorderNone) {
    if (press) {
      titlePressForm_ = f;
      titlePressCol_ = fx;
      return;
    }
    if (titlePressForm_ != f || titlePressCol_ != fx) return;
    titlePressForm_ = nullptr;
    int lastFree = f->Width - 2;
    int maxCol = -1, minCol = -1;
    if (f->MaxButton) maxCol = lastFree--;
    if (f->MinButton) minCol = lastFree--;
    if (f->ControlBox && fx >= 1 && fx <= 3) {
      f->Unload();
    } else if (fx == maxCol) {
      f->WindowState = f->WindowState == kMaximized ? kNormal : kMaximized;
    } else if (fx == minCol) {
      f->WindowState = kMinimized;
    }
    return;
  }
  // The menu bar.
  if (f->HasMenuBar() && fy == detail::MenuBarRow(*f)) {
    if (!press) return;
    auto bars = detail::LayoutMenuBar(*f);
    for (std::size_t i = 0; i < bars.size(); ++i)
      if (fx >= bars[i].col && fx < bars[i].col + bars[i].width) {
        menu_->Drop(*this, *f, static_cast<int>(i));
        return;
      }
    return;
  }
  int x = 0, y = 0;
  Control* c = ControlAt(*f, ev.row, ev.col, x, y);
  auto alive = [&](Control* k) { return k != nullptr && Contains(f->AllControls(), k) && f->IsLoaded(); };
  if (press) {
    pressed_ = c;
    if (c == nullptr || !c->EffectivelyEnabled()) return;
    bool gaveFocus = false;
    if (c->CanTakeFocus() && f->ActiveControl() != c) {
      Focus(c, false);
      if (!alive(c)) return;
      gaveFocus = true;
    }
    if (!(gaveFocus && c->Kind() == ControlKind::TextBox)) c->HandleMouse(ev, x, y);
    return;
  }
  Control* wasPressed = pressed_;
  pressed_ = nullptr;
  if (c == nullptr) {
    if (wasPressed == nullptr && f->onClick) f->onClick();
    return;
  }
  if (c != wasPressed || !c->EffectivelyEnabled()) return;
  c->HandleMouse(ev, x, y);
  if (alive(c)) c->RaiseMouseUp(ev.button, ev.shift, x, y);
}

}  // namespace forms
