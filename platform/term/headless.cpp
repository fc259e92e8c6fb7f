// The headless terminal and the test harness.

#include "platform/term/headless.h"

#include <cctype>
#include <charconv>

#include "platform/dos/dos_error.h"
#include "platform/dos/program.h"
#include "platform/term/cp850.h"

namespace term {

namespace {

InputEvent KeyEvent(int keyCode, int shift, int ascii) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.keyCode = keyCode;
  e.shift = shift;
  e.ascii = ascii;
  return e;
}

// A typed character (a CP850 byte) as its key.
InputEvent CharEvent(int ch) {
  switch (ch) {
    case '\r': case '\n': return KeyEvent(key::Enter, 0, 13);
    case '\t': return KeyEvent(key::Tab, 0, 9);
    case 27: return KeyEvent(key::Escape, 0, 27);
    case 8: return KeyEvent(key::Backspace, 0, 8);
    default: break;
  }
  return CharacterKey(ch);
}

std::string Upper(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

bool ParseCell(std::string_view args, int& row, int& col) {
  auto comma = args.find(',');
  if (comma == std::string_view::npos) return false;
  auto trim = [](std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
  };
  auto a = trim(args.substr(0, comma));
  auto b = trim(args.substr(comma + 1));
  auto r1 = std::from_chars(a.data(), a.data() + a.size(), row);
  auto r2 = std::from_chars(b.data(), b.data() + b.size(), col);
  return r1.ec == std::errc() && r2.ec == std::errc() && r1.ptr == a.data() + a.size() &&
         r2.ptr == b.data() + b.size();
}

void AddToken(std::string_view token, std::vector<ScriptStep>& out) {
  const std::string up = Upper(token);
  if (up == "SNAP") {
    ScriptStep s;
    s.snapshot = true;
    out.push_back(s);
    return;
  }
  for (const char* mouse : {"CLICK ", "DCLICK ", "RCLICK "}) {
    std::string_view m(mouse);
    if (up.rfind(m, 0) == 0) {
      int row = 0, col = 0;
      if (!ParseCell(std::string_view(up).substr(m.size()), row, col))
        throw std::invalid_argument("key script: bad mouse token {" + std::string(token) + "}");
      InputEvent e;
      e.row = row;
      e.col = col;
      e.button = m[0] == 'R' ? kRightButton : kLeftButton;
      const int presses = m[0] == 'D' ? 2 : 1;
      for (int p = 1; p <= presses; ++p) {
        e.kind = InputEvent::Kind::MousePress;
        e.clicks = p;
        out.push_back({false, e});
        e.kind = InputEvent::Kind::MouseRelease;
        out.push_back({false, e});
      }
      return;
    }
  }
  int shift = 0;
  std::string_view rest = up;
  for (bool more = true; more;) {
    more = false;
    for (auto [prefix, bit] : {std::pair<const char*, int>{"SHIFT-", kShiftMask}, {"CTRL-", kCtrlMask},
                               {"ALT-", kAltMask}, {"S-", kShiftMask}, {"C-", kCtrlMask}, {"A-", kAltMask}}) {
      std::string_view p(prefix);
      if (rest.size() > p.size() && rest.substr(0, p.size()) == p) {
        shift |= bit;
        rest.remove_prefix(p.size());
        more = true;
        break;
      }
    }
  }
  const bool plainOrShift = (shift & ~kShiftMask) == 0;
  struct Named {
    const char* name;
    int code;
    int ascii;
  };
  static const Named kNames[] = {
      {"ENTER", key::Enter, 13}, {"TAB", key::Tab, 9},       {"ESC", key::Escape, 27},  {"BS", key::Backspace, 8},
      {"DEL", key::Delete, 0},   {"INS", key::Insert, 0},    {"UP", key::Up, 0},        {"DOWN", key::Down, 0},
      {"LEFT", key::Left, 0},    {"RIGHT", key::Right, 0},   {"HOME", key::Home, 0},    {"END", key::End, 0},
      {"PGUP", key::PageUp, 0},  {"PGDN", key::PageDown, 0}, {"SPACE", key::Space, 32},
  };
  for (const auto& n : kNames)
    if (rest == n.name) {
      out.push_back({false, KeyEvent(n.code, shift, plainOrShift ? n.ascii : 0)});
      return;
    }
  if (rest.size() >= 2 && rest[0] == 'F') {
    int n = 0;
    auto r = std::from_chars(rest.data() + 1, rest.data() + rest.size(), n);
    if (r.ec == std::errc() && r.ptr == rest.data() + rest.size() && n >= 1 && n <= 12) {
      out.push_back({false, KeyEvent(key::F1 + n - 1, shift, 0)});
      return;
    }
  }
  if (rest.size() == 1 && shift != 0) {
    // A letter or digit with modifiers: Alt gives no character, Ctrl gives the control code.
    const int ch = static_cast<unsigned char>(token.back());
    const int upper = std::isalpha(ch) ? std::toupper(ch) : CharacterKey(ch).keyCode;
    if ((shift & kAltMask) != 0) {
      out.push_back({false, KeyEvent(upper, shift, 0)});
      return;
    }
    if ((shift & kCtrlMask) != 0 && upper >= 'A' && upper <= 'Z') {
      out.push_back({false, KeyEvent(upper, shift, upper - 'A' + 1)});
      return;
    }
    out.push_back({false, KeyEvent(upper, shift, std::isalpha(ch) ? upper : ch)});
    return;
  }
  throw std::invalid_argument("key script: unknown token {" + std::string(token) + "}");
}

}  // namespace

std::vector<ScriptStep> ParseKeyScript(std::string_view script) {
  std::vector<ScriptStep> out;
  std::size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    if (c == '{') {
      if (i + 1 < script.size() && script[i + 1] == '{') {
        out.push_back({false, CharEvent('{')});
        i += 2;
        continue;
      }
      auto close = script.find('}', i + 1);
      if (close == std::string_view::npos) throw std::invalid_argument("key script: a \"{\" without \"}\"");
      AddToken(script.substr(i + 1, close - i - 1), out);
      i = close + 1;
      continue;
    }
    // One UTF-8 character, typed as its CP850 byte (none: dropped, as the terminal does).
    std::size_t n = 1;
    auto b = static_cast<unsigned char>(c);
    if (b >= 0xF0) n = 4;
    else if (b >= 0xE0) n = 3;
    else if (b >= 0xC0) n = 2;
    std::string cp = Utf8ToCp850(script.substr(i, n));
    i += n;
    for (char ch : cp) out.push_back({false, CharEvent(static_cast<unsigned char>(ch))});
  }
  return out;
}

std::string ScreenRow(const ScreenBuffer& screen, int row) {
  std::string line(kScreenWidth, ' ');
  for (int c = 0; c < kScreenWidth; ++c) {
    std::uint8_t ch = screen.At(row, c).ch;
    line[static_cast<std::size_t>(c)] = ch == 0 ? ' ' : static_cast<char>(ch);
  }
  return line;
}

std::string ScreenText(const ScreenBuffer& screen) {
  std::string out;
  for (int r = 0; r < kScreenHeight; ++r) {
    if (r != 0) out += '\n';
    out += ScreenRow(screen, r);
  }
  return out;
}

std::string ScreenTextUtf8(const ScreenBuffer& screen) {
  std::string out;
  for (int r = 0; r < kScreenHeight; ++r) {
    if (r != 0) out += '\n';
    out += Cp850ToUtf8(ScreenRow(screen, r));
  }
  return out;
}

// ---------------------------------------------------------------- HeadlessBackend

HeadlessBackend::HeadlessBackend(std::string_view script) {
  for (auto& c : screen_.cells) c = Cell{' ', 7, 0};
  Type(script);
}

void HeadlessBackend::Type(std::string_view script) {
  auto more = ParseKeyScript(script);
  steps_.insert(steps_.end(), more.begin(), more.end());
}

void HeadlessBackend::Present(const ScreenBuffer& screen, const Cursor& cursor) {
  screen_ = screen;
  cursor_ = cursor;
  ++presents_;
}

void HeadlessBackend::TakeSnapshots() {
  while (next_ < steps_.size() && steps_[next_].snapshot) {
    snapshots_.push_back(ScreenText(screen_));
    ++next_;
  }
}

InputEvent HeadlessBackend::ReadEvent() {
  TakeSnapshots();
  if (next_ >= steps_.size())
    throw ScriptExhausted("the key script is used up while the program waits for input; the screen:\n" +
                          ScreenTextUtf8(screen_));
  return steps_[next_++].event;
}

InputEvent HeadlessBackend::PollEvent() { return ReadEvent(); }

}  // namespace term
