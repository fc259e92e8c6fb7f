// Menus: the bar, drop-downs and cascaded submenus, by keyboard and mouse.

#include <algorithm>

#include "platform/forms/forms.h"
#include "platform/forms/forms_internal.h"
#include "platform/forms/menu_state.h"

namespace forms {

void ControlArrayBase::Adopt(MenuItem& m, int index) {
  m.index_ = index;
  m.array_ = this;
}

namespace {
constexpr int kMenuFore = 0;
constexpr int kMenuBack = 7;
constexpr int kMenuDisabled = 8;
}  // namespace

// ---------------------------------------------------------------- MenuItem

MenuItem::MenuItem(Form& form, std::string name) : name_(std::move(name)), form_(&form) {
  form.menus_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name) : name_(std::move(name)), form_(parent.form_), parent_(&parent) {
  parent.items_.push_back(this);
}

MenuItem::~MenuItem() {
  auto& list = parent_ != nullptr ? parent_->items_ : form_->menus_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  Engine& e = form_->engine();
  if (e.menu_ && e.menu_->form == form_) e.menu_->Close(e);
}

int MenuItem::AccessKey() const { return detail::ParseMnemonic(Caption()).accessKey; }

void MenuItem::RaiseClick() {
  if (!form_->IsLoaded()) return;
  if (onClick) onClick();
  else if (array_ != nullptr && array_->onClick) array_->onClick(index_);
}

void MenuItem::PropertyChanged(const void*) { form_->engine().Invalidate(); }

// ---------------------------------------------------------------- MenuState

bool Engine::MenuState::HasItems(const MenuItem* m) {
  return std::any_of(m->Items().begin(), m->Items().end(), [](MenuItem* i) { return i->Visible(); });
}

int Engine::MenuState::BarIndexForKey(const Form& f, int letter) {
  auto bars = detail::LayoutMenuBar(f);
  for (std::size_t i = 0; i < bars.size(); ++i)
    if (bars[i].item->AccessKey() == letter && letter != 0) return static_cast<int>(i);
  return -1;
}

bool Engine::MenuState::Still(Engine& e, Form* f) const {
  return form == f && f != nullptr && f->IsLoaded() && e.Drawn(f);
}

Engine::MenuState::Level Engine::MenuState::MakeLevel(MenuItem* owner, int col, int row) const {
  Level l;
  l.owner = owner;
  int widest = 0;
  bool sub = false;
  for (MenuItem* m : owner->Items()) {
    if (!m->Visible) continue;
    l.items.push_back(m);
    widest = std::max(widest, static_cast<int>(detail::ParseMnemonic(m->Caption()).text.size()));
    if (HasItems(m)) sub = true;
  }
  l.width = std::min(term::kScreenWidth, std::max(8, widest + 4 + (sub ? 2 : 0)));
  l.height = std::min(term::kScreenHeight, static_cast<int>(l.items.size()) + 2);
  l.col = std::clamp(col, 0, term::kScreenWidth - l.width);
  l.row = std::clamp(row, 0, term::kScreenHeight - l.height);
  for (std::size_t i = 0; i < l.items.size(); ++i)
    if (Selectable(l.items[i])) {
      l.highlight = static_cast<int>(i);
      break;
    }
  return l;
}

void Engine::MenuState::Move(Level& level, int step) const {
  const int n = static_cast<int>(level.items.size());
  if (n == 0) return;
  int i = level.highlight < 0 ? (step > 0 ? -1 : n) : level.highlight;
  for (int k = 0; k < n; ++k) {
    i = (i + step + n) % n;
    if (Selectable(level.items[static_cast<std::size_t>(i)])) {
      level.highlight = i;
      return;
    }
  }
}

void Engine::MenuState::OpenBar(Engine& e, Form& f) {
  form = &f;
  dropped = false;
  bar = 0;
  levels.clear();
  e.Invalidate();
}

void Engine::MenuState::Close(Engine& e) {
  form = nullptr;
  dropped = false;
  levels.clear();
  e.Invalidate();
}

void Engine::MenuState::Drop(Engine& e, Form& f, int i) {
  auto bars = detail::LayoutMenuBar(f);
  if (i < 0 || i >= static_cast<int>(bars.size())) return;
  form = &f;
  bar = i;
  levels.clear();
  dropped = true;
  MenuItem* top = bars[static_cast<std::size_t>(i)].item;
  if (!top->Enabled) {
    dropped = false;
    e.Invalidate();
    return;
  }
  if (!HasItems(top)) {
    // A title without items is a command of its own.
    Close(e);
    top->RaiseClick();
    return;
  }
  top->RaiseClick();
  if (!Still(e, &f)) return;
  bars = detail::LayoutMenuBar(f);
  if (i >= static_cast<int>(bars.size()) || bars[static_cast<std::size_t>(i)].item != top || !HasItems(top)) {
    Close(e);
    return;
  }
  levels.push_back(MakeLevel(top, f.Left + bars[static_cast<std::size_t>(i)].col, f.Top + detail::MenuBarRow(f) + 1));
  e.Invalidate();
}

void Engine::MenuState::OpenSub(Engine& e, MenuItem* item) {
  Form* f = form;
  const std::size_t depth = levels.size();
  item->RaiseClick();
  if (!Still(e, f) || levels.size() != depth || !HasItems(item)) return;
  const Level& parent = levels.back();
  int rowOfItem = parent.row + 1 + parent.highlight;
  int col = parent.col + parent.width;
  Level sub = MakeLevel(item, col, rowOfItem - 1);
  if (col + sub.width > term::kScreenWidth) sub.col = std::max(0, parent.col - sub.width);
  levels.push_back(std::move(sub));
  e.Invalidate();
}

void Engine::MenuState::Activate(Engine& e, MenuItem* item) {
  if (item == nullptr || !item->Enabled || item->IsSeparator()) {
    e.backend().Beep();
    return;
  }
  if (HasItems(item)) {
    OpenSub(e, item);
    return;
  }
  Close(e);
  item->RaiseClick();
}

bool Engine::MenuState::HandleKey(Engine& e, const term::InputEvent& ev) {
  Form& f = *form;
  auto bars = detail::LayoutMenuBar(f);
  if (bars.empty()) {
    Close(e);
    return true;
  }
  const int n = static_cast<int>(bars.size());
  const bool alt = (ev.shift & term::kAltMask) != 0;
  int letter = 0;
  if (alt && ((ev.keyCode >= 'A' && ev.keyCode <= 'Z') || (ev.keyCode >= '0' && ev.keyCode <= '9'))) letter = ev.keyCode;
  else if (ev.ascii > 32 && ev.ascii < 127) letter = UpperAscii(ev.ascii);

  if (ev.keyCode == term::key::F10 || (ev.keyCode == term::key::Escape && (!dropped || levels.size() <= 1))) {
    Close(e);
    return true;
  }
  if (!dropped) {
    switch (ev.keyCode) {
      case term::key::Left: bar = (bar + n - 1) % n; e.Invalidate(); return true;
      case term::key::Right: bar = (bar + 1) % n; e.Invalidate(); return true;
      case term::key::Enter: case term::key::Down: case term::key::Up: Drop(e, f, bar); return true;
      default: break;
    }
    if (letter != 0) {
      int i = BarIndexForKey(f, letter);
      if (i >= 0) Drop(e, f, i);
      else e.backend().Beep();
    }
    return true;
  }
  if (levels.empty()) {
    Close(e);
    return true;
  }
  Level& level = levels.back();
  MenuItem* current =
      (level.highlight >= 0 && level.highlight < static_cast<int>(level.items.size())) ? level.items[static_cast<std::size_t>(level.highlight)] : nullptr;
  switch (ev.keyCode) {
    case term::key::Up: Move(level, -1); e.Invalidate(); return true;
    case term::key::Down: Move(level, 1); e.Invalidate(); return true;
    case term::key::Home: level.highlight = -1; Move(level, 1); e.Invalidate(); return true;
    case term::key::End: level.highlight = -1; Move(level, -1); e.Invalidate(); return true;
    case term::key::Escape: levels.pop_back(); e.Invalidate(); return true;
    case term::key::Enter: Activate(e, current); return true;
    case term::key::Right:
      if (current != nullptr && HasItems(current) && current->Enabled) OpenSub(e, current);
      else Drop(e, f, (bar + 1) % n);
      return true;
    case term::key::Left:
      if (levels.size() > 1) {
        levels.pop_back();
        e.Invalidate();
      } else {
        Drop(e, f, (bar + n - 1) % n);
      }
      return true;
    default: break;
  }
  if (letter != 0) {
    for (std::size_t i = 0; i < level.items.size(); ++i) {
      MenuItem* m = level.items[i];
      if (Selectable(m) && m->AccessKey() == letter) {
        level.highlight = static_cast<int>(i);
        Activate(e, m);
        return true;
      }
    }
    if (alt) {
      int i = BarIndexForKey(f, letter);
      if (i >= 0) {
        Drop(e, f, i);
        return true;
      }
    }
    e.backend().Beep();
  }
  return true;
}

bool Engine::MenuState::HandleMouse(Engine& e, const term::InputEvent& ev) {
  if (ev.kind != term::InputEvent::Kind::MousePress) return true;
  for (std::size_t k = levels.size(); k-- > 0;) {
    Level& l = levels[k];
    if (ev.col >= l.col && ev.col < l.col + l.width && ev.row >= l.row && ev.row < l.row + l.height) {
      levels.resize(k + 1);
      int i = ev.row - l.row - 1;
      if (i >= 0 && i < static_cast<int>(levels[k].items.size()) && Selectable(levels[k].items[static_cast<std::size_t>(i)])) {
        levels[k].highlight = i;
        Activate(e, levels[k].items[static_cast<std::size_t>(i)]);
      }
      e.Invalidate();
      return true;
    }
  }
  Form& f = *form;
  if (ev.row == f.Top + detail::MenuBarRow(f)) {
    auto bars = detail::LayoutMenuBar(f);
    for (std::size_t i = 0; i < bars.size(); ++i) {
      int c = f.Left + bars[i].col;
      if (ev.col >= c && ev.col < c + bars[i].width) {
        if (dropped && bar == static_cast<int>(i)) Close(e);
        else Drop(e, f, static_cast<int>(i));
        return true;
      }
    }
  }
  Close(e);
  return true;
}

void Engine::MenuState::Draw(Canvas& canvas) const {
  if (form == nullptr) return;
  const Form& f = *form;
  auto bars = detail::LayoutMenuBar(f);
  if (bar >= 0 && bar < static_cast<int>(bars.size())) {
    const auto& b = bars[static_cast<std::size_t>(bar)];
    const int row = f.Top + detail::MenuBarRow(f);
    const int col = f.Left + b.col;
    auto m = detail::ParseMnemonic(b.item->Caption());
    canvas.Fill(col, row, b.width, 1, ' ', kMenuBack, kMenuFore);
    detail::DrawMnemonic(canvas, col + 1, row, m, b.item->Enabled ? kMenuBack : kMenuDisabled, kMenuFore,
                         b.item->Enabled, b.width - 2);
  }
  for (const Level& l : levels) {
    canvas.Fill(l.col, l.row, l.width, l.height, ' ', kMenuFore, kMenuBack);
    canvas.Box(l.col, l.row, l.width, l.height, false, kMenuFore, kMenuBack);
    for (std::size_t i = 0; i < l.items.size() && static_cast<int>(i) < l.height - 2; ++i) {
      const MenuItem* item = l.items[i];
      const int row = l.row + 1 + static_cast<int>(i);
      if (item->IsSeparator()) {
        canvas.Put(l.col, row, detail::kSingleTeeLeft, kMenuFore, kMenuBack);
        for (int c = l.col + 1; c < l.col + l.width - 1; ++c) canvas.Put(c, row, detail::kSingleHorizontal, kMenuFore, kMenuBack);
        canvas.Put(l.col + l.width - 1, row, detail::kSingleTeeRight, kMenuFore, kMenuBack);
        continue;
      }
      const bool lit = static_cast<int>(i) == l.highlight;
      const bool enabled = item->Enabled;
      int fore = enabled ? kMenuFore : kMenuDisabled;
      int back = kMenuBack;
      if (lit) {
        fore = enabled ? kMenuBack : kMenuDisabled;
        back = kMenuFore;
      }
      canvas.Fill(l.col + 1, row, l.width - 2, 1, ' ', fore, back);
      if (item->Checked) canvas.Put(l.col + 1, row, detail::kCheckMark, fore, back);
      auto m = detail::ParseMnemonic(item->Caption());
      detail::DrawMnemonic(canvas, l.col + 2, row, m, fore, back, enabled, l.width - 4);
      if (HasItems(item)) canvas.Put(l.col + l.width - 3, row, detail::kSubmenuMark, fore, back);
    }
  }
}

}  // namespace forms
