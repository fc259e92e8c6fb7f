// Forms: load, show, hide, unload, drawing and the printed image.

#include <algorithm>

#include "platform/forms/forms.h"
#include "platform/forms/forms_internal.h"

namespace forms {

namespace {

bool HasBorder(const Form& f) { return f.BorderStyle != kBorderNone; }

void Collect(const Container& container, int originCol, int originRow, Canvas::Rect clip, bool topPass,
             std::vector<detail::Placed>& out) {
  for (Control* c : container.Children()) {
    if (!c->Visible) continue;
    const int cx = originCol + c->Left;
    const int cy = originRow + c->Top;
    Canvas::Rect own{std::max(cx, clip.left), std::max(cy, clip.top), std::min(cx + c->Width, clip.right),
                     std::min(cy + c->Height, clip.bottom)};
    if (own.right < own.left) own.right = own.left;
    if (own.bottom < own.top) own.bottom = own.top;
    if (c->DrawnOnTop() == topPass) out.push_back({c, own, cx, cy});
    if (const Container* inner = c->AsContainer()) {
      const int ix = cx + inner->InnerLeft();
      const int iy = cy + inner->InnerTop();
      Canvas::Rect in{std::max(ix, own.left), std::max(iy, own.top), std::min(ix + inner->InnerWidth(), own.right),
                      std::min(iy + inner->InnerHeight(), own.bottom)};
      if (in.right < in.left) in.right = in.left;
      if (in.bottom < in.top) in.bottom = in.top;
      Collect(*inner, ix, iy, in, topPass, out);
    }
  }
}

}  // namespace

namespace detail {

std::vector<Placed> LayoutControls(const Form& form, int formCol, int formRow) {
  std::vector<Placed> out;
  const int ix = formCol + form.InnerLeft();
  const int iy = formRow + form.InnerTop();
  Canvas::Rect inner{ix, iy, ix + std::max(0, form.InnerWidth()), iy + std::max(0, form.InnerHeight())};
  Collect(form, ix, iy, inner, false, out);
  Collect(form, ix, iy, inner, true, out);
  return out;
}

int MenuBarRow(const Form& form) { return HasBorder(form) ? 1 : 0; }

std::vector<BarItem> LayoutMenuBar(const Form& form) {
  std::vector<BarItem> out;
  int col = (HasBorder(form) ? 1 : 0) + 1;
  for (MenuItem* m : form.Menus()) {
    if (!m->Visible) continue;
    int w = static_cast<int>(ParseMnemonic(m->Caption()).text.size()) + 2;
    out.push_back({m, col, w});
    col += w;
  }
  return out;
}

}  // namespace detail

// ---------------------------------------------------------------- Form

Form::Form(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Form::~Form() {
  if (engine_ != nullptr) engine_->FormDestroyed(this);
}

void Form::Register(Control* c) { all_.push_back(c); }

void Form::Unregister(Control* c) {
  all_.erase(std::remove(all_.begin(), all_.end(), c), all_.end());
  if (focus_ == c) focus_ = nullptr;
  engine_->ControlDestroyed(c);
}

bool Form::HasMenuBar() const {
  return std::any_of(menus_.begin(), menus_.end(), [](MenuItem* m) { return m->Visible(); });
}

int Form::InnerLeft() const { return HasBorder(*this) ? 1 : 0; }
int Form::InnerTop() const { return (HasBorder(*this) ? 1 : 0) + (HasMenuBar() ? 1 : 0); }
int Form::InnerWidth() const { return Width - (HasBorder(*this) ? 2 : 0); }
int Form::InnerHeight() const { return Height - (HasBorder(*this) ? 2 : 0) - (HasMenuBar() ? 1 : 0); }

void Form::Load() {
  if (loaded_ || loading_) return;
  loading_ = true;
  loaded_ = true;
  unloaded_ = false;
  resized_once_ = false;
  engine_->FormLoaded(this);
  struct Done {
    Form* f;
    ~Done() { f->loading_ = false; }
  } done{this};
  if (onLoad) onLoad();
}

void Form::Show(int modal) {
  Load();
  if (!loaded_) return;  // Form_Load unloaded it
  Visible.SetQuietly(true);
  engine_->FormShown(this);
  if (!resized_once_) {
    resized_once_ = true;
    if (onResize) onResize();
    if (!loaded_) return;
  }
  engine_->FocusOnShow(this);
  if (onActivate) onActivate();
  if (modal != kModeless && loaded_ && Visible) engine_->RunModal(this);
}

void Form::Hide() {
  if (!Visible) return;
  Visible.SetQuietly(false);
  engine_->FormHidden(this);
}

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  struct Done {
    Form* f;
    ~Done() { f->unloading_ = false; }
  } done{this};
  if (onUnload) onUnload();
  if (!loaded_) return;
  Visible.SetQuietly(false);
  engine_->FormHidden(this);
  loaded_ = false;
  unloaded_ = true;
  focus_ = nullptr;
  engine_->FormUnloaded(this);
}

void Form::Move(int left, int top) {
  Left = left;
  Top = top;
}

void Form::Move(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void Form::Refresh() {
  if (loaded_) engine_->Present();
}

void Form::PropertyChanged(const void* which) {
  engine_->Invalidate();
  if (which == &Visible) {
    bool v = Visible;
    Visible.SetQuietly(!v);
    if (v) Show();
    else Hide();
    return;
  }
  if (which == &WindowState) {
    if (WindowState == kMaximized) {
      normal_left_ = Left;
      normal_top_ = Top;
      normal_width_ = Width;
      normal_height_ = Height;
      Left.SetQuietly(0);
      Top.SetQuietly(0);
      Width.SetQuietly(term::kScreenWidth);
      Height.SetQuietly(term::kScreenHeight);
    } else if (WindowState == kNormal && normal_width_ > 0) {
      Left.SetQuietly(normal_left_);
      Top.SetQuietly(normal_top_);
      Width.SetQuietly(normal_width_);
      Height.SetQuietly(normal_height_);
      normal_width_ = 0;
    }
    if (loaded_ && onResize && !resizing_) {
      resizing_ = true;
      struct Done {
        Form* f;
        ~Done() { f->resizing_ = false; }
      } done{this};
      onResize();
    }
    return;
  }
  if ((which == &Width || which == &Height) && loaded_ && Visible && onResize && !resizing_) {
    resizing_ = true;
    struct Done {
      Form* f;
      ~Done() { f->resizing_ = false; }
    } done{this};
    onResize();
  }
  if (which == &Enabled) engine_->FormEnabledChanged(this);
}

void Form::Draw(Canvas& canvas, int col, int row) const {
  const Canvas::Rect saved = canvas.Clip();
  canvas.SetClip(canvas.Intersect({col, row, col + Width, row + Height}));
  const int fore = ForeColor;
  const int back = BackColor;
  canvas.Fill(col, row, Width, Height, ' ', fore, back);
  if (HasBorder(*this) && Width >= 2 && Height >= 2) {
    canvas.Box(col, row, Width, Height, BorderStyle == kBorderDouble, fore, back);
    // The top row: control box, caption, minimise and maximise buttons.
    int firstFree = 1;
    if (ControlBox && Width >= 5) {
      canvas.Put(col + 1, row, '[', fore, back);
      canvas.Put(col + 2, row, detail::kControlBoxMark, fore, back);
      canvas.Put(col + 3, row, ']', fore, back);
      firstFree = 4;
    }
    int lastFree = Width - 2;
    const bool maximised = WindowState == kMaximized;
    if (MaxButton && lastFree >= firstFree) {
      canvas.Put(col + lastFree, row, maximised ? std::uint8_t{18} : detail::kMaximiseMark, fore, back);
      --lastFree;
    }
    if (MinButton && lastFree >= firstFree) {
      canvas.Put(col + lastFree, row, detail::kMinimiseMark, fore, back);
      --lastFree;
    }
    const int room = lastFree - firstFree + 1;
    if (!Caption().empty() && room >= 3) {
      std::string text = Caption();
      if (static_cast<int>(text.size()) + 2 > room) text.resize(static_cast<std::size_t>(room - 2));
      text = " " + text + " ";
      const int len = static_cast<int>(text.size());
      int start = (Width - len) / 2;
      start = std::clamp(start, firstFree, lastFree - len + 1);
      canvas.Text(col + start, row, text, fore, back);
    }
  }
  if (HasMenuBar()) {
    const int barRow = row + detail::MenuBarRow(*this);
    const int barCol = col + (HasBorder(*this) ? 1 : 0);
    canvas.Fill(barCol, barRow, InnerWidth(), 1, ' ', 0, 7);
    for (const auto& b : detail::LayoutMenuBar(*this)) {
      auto m = detail::ParseMnemonic(b.item->Caption());
      const bool enabled = b.item->Enabled;
      detail::DrawMnemonic(canvas, col + b.col + 1, barRow, m, enabled ? 0 : 8, 7, enabled, b.width - 2);
    }
  }
  const Canvas::Rect formClip = canvas.Clip();
  for (const auto& p : detail::LayoutControls(*this, col, row)) {
    canvas.SetClip(canvas.Intersect(p.rect));
    p.control->Draw(canvas, p.col, p.row);
    canvas.SetClip(formClip);
  }
  canvas.SetClip(saved);
}

std::vector<std::string> Form::ImageRows() const {
  const int w = std::max(0, Width());
  const int h = std::max(0, Height());
  Canvas canvas(w, h);
  Draw(canvas, 0, 0);
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(h));
  for (int r = 0; r < h; ++r) {
    std::string line(static_cast<std::size_t>(w), ' ');
    for (int c = 0; c < w; ++c) line[static_cast<std::size_t>(c)] = static_cast<char>(canvas.At(c, r).ch);
    rows.push_back(std::move(line));
  }
  return rows;
}

std::vector<std::string> Form::PrintImage() const {
  auto rows = ImageRows();
  for (auto& row : rows)
    // A zero byte shows as a blank on the screen, and a printer would drop it.
    for (auto& ch : row) ch = ch == '\0' ? ' ' : static_cast<char>(PrintedCharacter(static_cast<std::uint8_t>(ch)));
  return rows;
}

void CentreForm(Form& form) {
  form.Move((term::kScreenWidth - form.Width) / 2, (term::kScreenHeight - form.Height) / 2);
}

std::uint8_t PrintedCharacter(std::uint8_t ch) {
  if (ch >= 32 && ch <= 127) return ch;
  switch (ch) {
    case 0x18: case 0x1E: return '^';
    case 0x19: case 0x1F: return 'v';
    case 0x1A: return '>';
    case 0x1B: return '<';
    case 0xB0: return '#';
    case 0xB3: case 0xB4: case 0xB9: case 0xBA: case 0xC3: case 0xCC: return '|';
    case 0x12: case 0xBB: case 0xBC: case 0xBF: case 0xC0: case 0xC8: case 0xC9: case 0xD9: case 0xDA: return '+';
    case 0xC1: case 0xC4: case 0xCA: case 0xCD: case 0xFE: return '-';
    case 0xDB: return '=';
    case 0x07: return '*';
    default: return ch;
  }
}

}  // namespace forms
