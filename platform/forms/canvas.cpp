// The drawing surface and the small text helpers of the engine.

#include <algorithm>

#include "platform/forms/forms.h"
#include "platform/forms/forms_internal.h"

namespace forms {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(std::max(0, width * height))),
      clip_{0, 0, width, height} {}

void Canvas::Put(int col, int row, std::uint8_t ch, int fore, int back) {
  if (col < clip_.left || col >= clip_.right || row < clip_.top || row >= clip_.bottom) return;
  term::Cell& c = cells_[static_cast<std::size_t>(row * width_ + col)];
  c.ch = ch;
  c.fore = static_cast<std::uint8_t>(fore & 15);
  c.back = static_cast<std::uint8_t>(back & 15);
  c.access = false;
}

void Canvas::MarkAccess(int col, int row) {
  if (col < clip_.left || col >= clip_.right || row < clip_.top || row >= clip_.bottom) return;
  cells_[static_cast<std::size_t>(row * width_ + col)].access = true;
}

void Canvas::Text(int col, int row, std::string_view text, int fore, int back, int maxLength) {
  int n = static_cast<int>(text.size());
  if (maxLength >= 0) n = std::min(n, maxLength);
  for (int i = 0; i < n; ++i) Put(col + i, row, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), fore, back);
}

void Canvas::Fill(int col, int row, int width, int height, std::uint8_t ch, int fore, int back) {
  // The rectangle cut to the clip once, not cell by cell: a form's back is filled whole.
  const int left = std::max(col, clip_.left), right = std::min(col + width, clip_.right);
  const int top = std::max(row, clip_.top), bottom = std::min(row + height, clip_.bottom);
  const term::Cell cell{ch, static_cast<std::uint8_t>(fore & 15), static_cast<std::uint8_t>(back & 15), false};
  for (int r = top; r < bottom; ++r)
    for (int c = left; c < right; ++c) cells_[static_cast<std::size_t>(r * width_ + c)] = cell;
}

void Canvas::Box(int col, int row, int width, int height, bool doubleLines, int fore, int back) {
  if (width <= 0 || height <= 0) return;
  using namespace detail;
  const std::uint8_t tl = doubleLines ? kDoubleTopLeft : kSingleTopLeft;
  const std::uint8_t tr = doubleLines ? kDoubleTopRight : kSingleTopRight;
  const std::uint8_t bl = doubleLines ? kDoubleBottomLeft : kSingleBottomLeft;
  const std::uint8_t br = doubleLines ? kDoubleBottomRight : kSingleBottomRight;
  const std::uint8_t h = doubleLines ? kDoubleHorizontal : kSingleHorizontal;
  const std::uint8_t v = doubleLines ? kDoubleVertical : kSingleVertical;
  const int right = col + width - 1;
  const int bottom = row + height - 1;
  for (int c = col + 1; c < right; ++c) {
    Put(c, row, h, fore, back);
    Put(c, bottom, h, fore, back);
  }
  for (int r = row + 1; r < bottom; ++r) {
    Put(col, r, v, fore, back);
    Put(right, r, v, fore, back);
  }
  Put(col, row, tl, fore, back);
  Put(right, row, tr, fore, back);
  Put(col, bottom, bl, fore, back);
  Put(right, bottom, br, fore, back);
}

const term::Cell& Canvas::At(int col, int row) const {
  return cells_[static_cast<std::size_t>(row * width_ + col)];
}

void Canvas::SetClip(Rect r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, width_);
  r.bottom = std::min(r.bottom, height_);
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  clip_ = r;
}

Canvas::Rect Canvas::Intersect(Rect r) const {
  Rect out{std::max(r.left, clip_.left), std::max(r.top, clip_.top), std::min(r.right, clip_.right),
           std::min(r.bottom, clip_.bottom)};
  if (out.right < out.left) out.right = out.left;
  if (out.bottom < out.top) out.bottom = out.top;
  return out;
}

void Canvas::Load(const term::ScreenBuffer& screen) {
  for (int r = 0; r < std::min(height_, term::kScreenHeight); ++r)
    for (int c = 0; c < std::min(width_, term::kScreenWidth); ++c)
      cells_[static_cast<std::size_t>(r * width_ + c)] = screen.At(r, c);
}

void Canvas::Store(term::ScreenBuffer& screen) const {
  for (int r = 0; r < std::min(height_, term::kScreenHeight); ++r)
    for (int c = 0; c < std::min(width_, term::kScreenWidth); ++c)
      screen.At(r, c) = cells_[static_cast<std::size_t>(r * width_ + c)];
}

int UpperAscii(int ch) { return (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch; }

std::vector<std::string> WrapText(std::string_view text, int width, int maxRows) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  auto full = [&] { return maxRows >= 0 && static_cast<int>(lines.size()) >= maxRows; };
  std::size_t start = 0;
  while (start <= text.size() && !full()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    std::string_view para = text.substr(start, end - start);
    if (para.empty()) {
      lines.emplace_back();
    } else {
      std::size_t pos = 0;
      const auto w = static_cast<std::size_t>(width);
      while (pos < para.size() && !full()) {
        if (para.size() - pos <= w) {
          lines.emplace_back(para.substr(pos));
          break;
        }
        // The last blank that lets the line fit (a blank just past the width counts too).
        std::size_t brk = std::string_view::npos;
        for (std::size_t i = pos + w; i > pos; --i) {
          if (para[i] == ' ') {
            brk = i;
            break;
          }
        }
        if (brk == std::string_view::npos) {
          lines.emplace_back(para.substr(pos, w));
          pos += w;
        } else {
          lines.emplace_back(para.substr(pos, brk - pos));
          pos = brk + 1;
        }
      }
    }
    if (end >= text.size()) break;
    // CR LF is one break.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
    if (start == text.size()) break;  // a closing break adds no empty line
  }
  return lines;
}

namespace detail {

Mnemonic ParseMnemonic(std::string_view caption) {
  Mnemonic m;
  m.text.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    char c = caption[i];
    if (c == '&' && i + 1 < caption.size()) {
      if (caption[i + 1] == '&') {
        m.text += '&';
        ++i;
        continue;
      }
      if (m.accessPos < 0) {
        m.accessPos = static_cast<int>(m.text.size());
        m.accessKey = UpperAscii(static_cast<unsigned char>(caption[i + 1]));
      }
      continue;
    }
    m.text += c;
  }
  return m;
}

int DrawMnemonic(Canvas& canvas, int col, int row, const Mnemonic& m, int fore, int back, bool highlightAccess,
                 int maxLength) {
  int n = std::min(static_cast<int>(m.text.size()), maxLength);
  for (int i = 0; i < n; ++i) {
    const bool access = highlightAccess && i == m.accessPos;
    canvas.Put(col + i, row, static_cast<std::uint8_t>(m.text[static_cast<std::size_t>(i)]),
               access ? AccessFore(back, fore) : fore, back);
    if (access) canvas.MarkAccess(col + i, row);
  }
  return n;
}

int ThumbPosition(int value, int min, int max, int length) {
  if (length <= 1 || max <= min) return 0;
  long long v = std::clamp(value, min, max) - min;
  return static_cast<int>(v * (length - 1) / (max - min));
}

}  // namespace detail
}  // namespace forms
