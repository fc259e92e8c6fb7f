// The real terminal on ncursesw.

#include "platform/term/ncurses_backend.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/term/cp850.h"

namespace term {

namespace {

// What a signal handler needs to give the terminal back, prepared while the terminal is
// taken (process state: a signal can only find it here). The handler makes only
// async-signal-safe calls: write of the prepared bytes and tcsetattr of the prepared settings.
struct SignalRestore {
  int outFd = -1;      // where the reset bytes go
  int ttyFd = -1;      // the terminal whose settings are put back (-1: none)
  termios settings{};  // as the terminal was, made cooked when it came to us raw
  char reset[512]{};   // leaves the alternate screen, shows the cursor, plain colours, mouse off
  std::size_t resetLength = 0;
};
SignalRestore g_restore;
std::atomic<bool> g_restoreArmed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Every change of the terminal's size is counted, also while the system is busy elsewhere (a
// print waiting for its port): two changes that end at the old size leave the screen as the
// terminal redrew it, which only a whole repaint puts right.
std::atomic<unsigned> g_sizeChanges{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);
struct sigaction g_sizeBefore {};  // the handler found (a caller's), called after counting

void OnSizeChange(int sig, siginfo_t* info, void* context) {
  g_sizeChanges.fetch_add(1);
  if ((g_sizeBefore.sa_flags & SA_SIGINFO) != 0) {
    if (g_sizeBefore.sa_sigaction != nullptr) g_sizeBefore.sa_sigaction(sig, info, context);
  } else if (g_sizeBefore.sa_handler != SIG_DFL && g_sizeBefore.sa_handler != SIG_IGN &&
             g_sizeBefore.sa_handler != nullptr) {
    g_sizeBefore.sa_handler(sig);
  }
}

constexpr int kDoubleClickMs = 400;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Cooked mode as a terminal has it after "stty sane": for a terminal that a chained
// program left raw.
void Sane(termios& t) {
  t.c_iflag |= (BRKINT | ICRNL | IXON);
  t.c_iflag &= ~static_cast<tcflag_t>(INLCR | IGNCR);
  t.c_oflag |= (OPOST | ONLCR);
  t.c_lflag |= (ICANON | ECHO | ECHOE | ECHOK | ISIG | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
}

void MakeSane(int fd) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return;
  Sane(t);
  ::tcsetattr(fd, TCSANOW, &t);
}

// The bytes that give a terminal of this description back after a signal: a CAN first ends
// an escape sequence that the signal cut short, then the description's own strings.
void PrepareReset(SignalRestore& r, bool mouse) {
  std::string bytes = "\x18";
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    char* seq = ::tigetstr(cap);
    if (seq != nullptr && seq != reinterpret_cast<char*>(-1)) bytes += seq;
  }
  if (mouse) bytes += "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
  r.resetLength = std::min(bytes.size(), sizeof r.reset);
  std::memcpy(r.reset, bytes.data(), r.resetLength);
}

void OnSignal(int sig) {
  if (g_restoreArmed.exchange(false)) {
    const SignalRestore& r = g_restore;
    std::size_t done = 0;
    while (r.outFd >= 0 && done < r.resetLength) {
      const ssize_t n = ::write(r.outFd, r.reset + done, r.resetLength - done);
      if (n > 0) done += static_cast<std::size_t>(n);
      else if (n < 0 && errno == EINTR) continue;
      else break;
    }
    if (r.ttyFd >= 0) ::tcsetattr(r.ttyFd, TCSANOW, &r.settings);
  }
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// The terminal speaks UTF-8 whatever the environment's locale says; only the character
// type category changes (numbers and texts of the system do not depend on it).
std::string UseUtf8Characters() {
  const char* before = std::setlocale(LC_CTYPE, nullptr);
  std::string saved = before != nullptr ? before : "C";
  auto utf8 = [] { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; };
  if (!utf8()) std::setlocale(LC_CTYPE, "");
  if (!utf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  return saved;
}

InputEvent Key(int keyCode, int shift, int ascii) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.keyCode = keyCode;
  e.shift = shift;
  e.ascii = ascii;
  return e;
}

InputEvent CharKey(int cp) { return CharacterKey(cp); }

// The modifier digit of xterm's extended key names (kLFT5 is Ctrl+Left).
int ShiftOfDigit(int d) {
  switch (d) {
    case 2: return kShiftMask;
    case 3: return kAltMask;
    case 4: return kShiftMask | kAltMask;
    case 5: return kCtrlMask;
    case 6: return kCtrlMask | kShiftMask;
    case 7: return kCtrlMask | kAltMask;
    case 8: return kCtrlMask | kAltMask | kShiftMask;
    default: return 0;
  }
}

// A key that the terminal description names with xterm's modifier digit (kLFT5 is
// Ctrl+Left): curses gives it a code of its own, whose name tells the key.
InputEvent NamedModifiedKey(int code) {
  static constexpr std::pair<std::string_view, int> kBases[] = {
      {"kLFT", key::Left}, {"kRIT", key::Right},    {"kUP", key::Up},        {"kDN", key::Down}, {"kHOM", key::Home},
      {"kEND", key::End},  {"kNXT", key::PageDown}, {"kPRV", key::PageUp}, {"kDC", key::Delete}, {"kIC", key::Insert}};
  const char* name = ::keyname(code);
  if (name == nullptr) return {};
  std::string_view n(name);
  if (n.size() < 2 || n.back() < '2' || n.back() > '8') return {};
  const int digit = n.back() - '0';
  n.remove_suffix(1);
  for (const auto& [base, keyCode] : kBases)
    if (n == base) return Key(keyCode, ShiftOfDigit(digit), 0);
  return {};
}

constexpr std::size_t kLongestParameters = 16;  // longer: no key

// The function, cursor and editing keys as xterm sends them, plain and with modifiers, when
// the terminal description does not name them (TERM=screen inside tmux, which sends Shift+F1
// as xterm does): curses hands such a sequence over unmatched, Esc first, and it is read
// here. `introducer` is "[" or "O", `parameters` what stands between it and `final`.
InputEvent XtermKey(char introducer, std::string_view parameters, char final) {
  static constexpr std::pair<char, int> kFinal[] = {{'P', key::F1},    {'Q', key::F2},   {'R', key::F3},
                                                    {'S', key::F4},    {'A', key::Up},   {'B', key::Down},
                                                    {'C', key::Right}, {'D', key::Left}, {'H', key::Home},
                                                    {'F', key::End}};
  static constexpr std::pair<int, int> kTilde[] = {{15, key::F5},     {17, key::F6},     {18, key::F7},     {19, key::F8},
                                                   {20, key::F9},     {21, key::F10},    {23, key::F11},    {24, key::F12},
                                                   {2, key::Insert},  {3, key::Delete},  {5, key::PageUp},  {6, key::PageDown},
                                                   {1, key::Home},    {4, key::End},     {7, key::Home},    {8, key::End}};
  if (parameters.size() > kLongestParameters) return {};
  // One or two decimal numbers; the second, xterm's modifier, is 2 to 8.
  int numbers[2] = {0, 0};
  int count = 0;
  bool digits = false;
  for (char ch : parameters) {
    if (ch >= '0' && ch <= '9') {
      if (count == 0) count = 1;
      numbers[count - 1] = std::min(numbers[count - 1] * 10 + (ch - '0'), 1000);
      digits = true;
    } else if (ch == ';' && count == 1 && digits) {
      count = 2;
      digits = false;
    } else {
      return {};
    }
  }
  if (count > 0 && !digits) return {};
  int shift = 0;
  if (count == 2) {
    if (numbers[1] < 2 || numbers[1] > 8) return {};
    shift = ShiftOfDigit(numbers[1]);
  }
  if (final == '~') {
    if (introducer != '[' || count == 0) return {};
    for (const auto& [number, keyCode] : kTilde)
      if (number == numbers[0]) return Key(keyCode, shift, 0);
    return {};
  }
  for (std::size_t i = 0; i < std::size(kFinal); ++i) {
    if (kFinal[i].first != final) continue;
    const bool function = i < 4;
    if (introducer == 'O') return count == 0 ? Key(kFinal[i].second, 0, 0) : InputEvent{};
    if (count == 0) return function ? InputEvent{} : Key(kFinal[i].second, 0, 0);  // "[P" is no key
    if (count == 2 && numbers[0] == 1) return Key(kFinal[i].second, shift, 0);
    return {};
  }
  return {};
}

// Writes the screen with the terminal description's own strings. Curses weighs every cursor
// motion and colour change of its screen update afresh (for a first screen more than the rest
// of a program start costs); the cells and styles of this screen are few and known, so each
// string is made once and a row is written from its first changed cell on. Curses keeps the
// keys, the mouse, the terminal's modes and its description; its windows stay blank and
// untouched, so no refresh of its own ever writes over this screen.
class ScreenWriter {
 public:
  // After the terminal is set up (the description is current).
  void Start(int fd) {
    fd_ = fd;
    auto cap = [](const char* name) -> const char* {
      char* s = ::tigetstr(name);
      return s == nullptr || s == reinterpret_cast<char*>(-1) ? nullptr : s;
    };
    cup_ = cap("cup");
    carriageReturn_ = Str(cap("cr"));
    down_ = Str(cap("cud1"));
    hideCursor_ = Str(cap("civis"));
    showCursor_ = Str(cap("cnorm"));
    sgr_ = cap("sgr");
    scrollRegion_ = cap("csr");
    sgr0_ = Str(cap("sgr0"));
    bold_ = Str(cap("bold"));
    reverse_ = Str(cap("rev"));
    underline_ = Str(cap("smul"));
    clear_ = Str(cap("clear"));
    origPair_ = Str(cap("op"));
    const char* setaf = cap("setaf");
    const char* setab = cap("setab");
    const char* setf = cap("setf");
    const char* setb = cap("setb");
    ansi_ = setaf != nullptr && setab != nullptr;
    fore_ = ansi_ ? setaf : setf;
    back_ = ansi_ ? setab : setb;
    const int colours = ::tigetnum("colors");
    colours_ = fore_ != nullptr && back_ != nullptr && colours > 0 ? colours : 0;
    sixteen_ = colours_ >= 16;
    // A terminal that scrolls when its last cell is written keeps that cell blank, unless
    // its automatic margins can be turned off for it.
    wraps_ = ::tigetflag("am") > 0;
    wrapsAtOnce_ = wraps_ && ::tigetflag("xenl") <= 0;
    marginsOff_ = Str(cap("rmam"));
    marginsOn_ = Str(cap("smam"));
    cornerBlank_ = wrapsAtOnce_ && (marginsOff_.empty() || marginsOn_.empty());
    cornerMargins_ = wrapsAtOnce_ && !cornerBlank_;
    for (int b = 0; b < 256; ++b) {
      const std::string_view utf8 = Cp850Utf8(static_cast<std::uint8_t>(b));  // 0 is a blank as well
      Glyph& g = glyphs_[static_cast<std::size_t>(b)];
      g.length = static_cast<std::uint8_t>(std::min(utf8.size(), sizeof g.bytes));
      std::memcpy(g.bytes, utf8.data(), g.length);
    }
    out_.reserve(8192);
    styles_.fill(kUnknown);
    Forget();
  }
  int Colours() const { return colours_; }
  // The terminal's screen, cursor and style are not known (another program wrote).
  void Forget() {
    row_ = col_ = -1;
    style_ = kUnknown;
    cursorShown_ = -1;
  }
  void ShowCursor(bool shown) {
    if (cursorShown_ == (shown ? 1 : 0)) return;
    out_ += shown ? showCursor_ : hideCursor_;
    cursorShown_ = shown ? 1 : 0;
  }
  // The whole screen drawn anew on a cleared terminal of `lines`: the scrolling region is the
  // whole terminal again (curses set it to the size it was told, see StartCurses).
  void Clear(int lines) {
    out_ += sgr0_;
    WholeRegion(lines);
    out_ += clear_;
    style_ = kPlain;
    row_ = col_ = 0;  // clear homes the cursor
  }
  // Writes the cells of `screen` that differ from `before` (all of them without one).
  void Cells(const ScreenBuffer& screen, const ScreenBuffer* before, int lines, int columns) {
    for (int r = 0; r < kScreenHeight; ++r) {
      const Cell* cells = &screen.At(r, 0);
      const Cell* was = before != nullptr ? &before->At(r, 0) : nullptr;
      const int corner = r == lines - 1 ? columns - 1 : -1;  // the terminal's last cell
      for (int c = 0; c < kScreenWidth; ++c) {
        if (was != nullptr && was[c] == cells[c]) continue;
        if (c == corner && cornerBlank_) continue;
        if (row_ == r && col_ <= c && c - col_ < kRewriteBelow) {
          // A few unchanged cells cost less written again than a cursor motion over them.
          while (col_ < c) Put(cells[col_], columns);
        } else {
          MoveTo(r, c);
        }
        if (c == corner && cornerMargins_) {
          out_ += marginsOff_;
          Put(cells[c], columns);
          out_ += marginsOn_;
          Forget();
        } else {
          Put(cells[c], columns);
        }
      }
    }
  }
  void MoveTo(int r, int c) {
    if (r == row_ && c == col_) return;
    if (c == 0 && r == row_ + 1 && row_ >= 0 && !carriageReturn_.empty() && !down_.empty()) {
      // The start of the next row (also from a wrap the terminal keeps waiting).
      out_ += carriageReturn_;
      out_ += down_;
    } else if (cup_ != nullptr) {
      out_ += Str(::tiparm(cup_, r, c));
    }
    row_ = r;
    col_ = c;
  }
  // The scrolling region the whole terminal (it also sends the cursor home).
  void WholeRegion(int lines) {
    if (scrollRegion_ != nullptr && lines > 0) out_ += Str(::tiparm(scrollRegion_, 0, lines - 1));
    row_ = col_ = -1;
  }
  // Plain style and colours again, for whoever writes next.
  void Plain() {
    if (style_ == kPlain) return;
    out_ += sgr0_;
    out_ += origPair_;
    style_ = kPlain;
  }
  void Write(std::string_view text, int columns) {
    for (char ch : text) {
      if (col_ >= columns) break;
      out_ += ch;
      ++col_;
    }
  }
  // Hands the bytes to the terminal.
  void Flush() {
    std::size_t done = 0;
    while (fd_ >= 0 && done < out_.size()) {
      const ssize_t n = ::write(fd_, out_.data() + done, out_.size() - done);
      if (n > 0) done += static_cast<std::size_t>(n);
      else if (n < 0 && errno == EINTR) continue;
      else if (n < 0 && errno == EAGAIN) {
        pollfd p{fd_, POLLOUT, 0};
        ::poll(&p, 1, 1000);
      } else {
        break;
      }
    }
    out_.clear();
  }

 private:
  static constexpr unsigned kUnknown = ~0u;
  static constexpr unsigned kPlain = 0x10000u;  // sgr0: no attribute, the terminal's colours
  static constexpr unsigned kBold = 0x100, kReverse = 0x200, kUnderline = 0x400, kColoured = 0x800;
  static constexpr unsigned kAttributes = kBold | kReverse | kUnderline | kColoured;
  static constexpr int kRewriteBelow = 5;
  static constexpr int kWrapWaits = 1 << 20;  // a column no cell is at: only a move goes on
  struct Glyph {
    char bytes[4];
    std::uint8_t length;
  };

  // A capability's string without its padding ("$<5>", "$<2*/>"): a delay for a terminal on a
  // slow line, which curses leaves out on a terminal of today too.
  static std::string Str(const char* s) {
    std::string out;
    if (s == nullptr) return out;
    std::string_view v(s);
    while (!v.empty()) {
      const std::size_t at = v.find("$<");
      if (at == std::string_view::npos) break;
      const std::size_t end = v.find('>', at);
      const std::string_view inside = v.substr(at + 2, end == std::string_view::npos ? 0 : end - at - 2);
      const bool padding = end != std::string_view::npos && !inside.empty() &&
                           inside.find_first_not_of("0123456789.*/") == std::string_view::npos;
      out += v.substr(0, padding ? at : at + 2);
      v.remove_prefix(padding ? end + 1 : at + 2);
    }
    out += v;
    return out;
  }

  unsigned StyleOf(const Cell& cell) const {
    // DOS colour numbers in the ANSI order of setaf.
    static constexpr unsigned kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    if (colours_ == 0) return (cell.back != 0 ? kReverse : 0) | (cell.access ? kUnderline : 0);
    const unsigned fg = cell.fore & 15u, bg = cell.back & 15u;
    auto number = [&](unsigned c) { return (ansi_ ? kAnsiOf[c & 7] : (c & 7)) + (sixteen_ && c >= 8 ? 8 : 0); };
    unsigned style = kColoured | number(fg) | number(bg) << 4;
    if (!sixteen_ && fg >= 8) style |= kBold;
    return style;
  }
  const std::string& Colour(std::array<std::string, 16>& made, const char* cap, unsigned n) {
    std::string& s = made[n];
    if (s.empty()) s = Str(::tiparm(cap, static_cast<int>(n)));
    return s;
  }
  void SetStyle(unsigned want) {
    if (want == style_) return;
    const bool sameAttributes = style_ != kUnknown && style_ != kPlain && (style_ & kAttributes) == (want & kAttributes);
    if (!sameAttributes) out_ += Attributes(want);
    if ((want & kColoured) != 0) {
      const unsigned fg = want & 15u, bg = (want >> 4) & 15u;
      if (!sameAttributes || fg != (style_ & 15u)) out_ += Colour(foreMade_, fore_, fg);
      if (!sameAttributes || bg != ((style_ >> 4) & 15u)) out_ += Colour(backMade_, back_, bg);
    }
    style_ = want;
  }
  // The attributes of a style from none, in one sequence where the terminal has one for them.
  const std::string& Attributes(unsigned style) {
    const unsigned index = (style & (kBold | kReverse | kUnderline)) >> 8;
    std::string& s = attributesMade_[index];
    if (!s.empty()) return s;
    const bool bold = (style & kBold) != 0, reverse = (style & kReverse) != 0, underline = (style & kUnderline) != 0;
    if (sgr_ != nullptr) {
      s = Str(::tiparm(sgr_, 0, underline ? 1 : 0, reverse ? 1 : 0, 0, 0, bold ? 1 : 0, 0, 0, 0));
    } else {
      s = sgr0_;
      if (bold) s += bold_;
      if (reverse) s += reverse_;
      if (underline) s += underline_;
    }
    return s;
  }
  [[gnu::always_inline]] void Put(const Cell& cell, int columns) {
    // A cell's style is worked out once for each colour pair and access mark.
    const std::size_t key = (cell.fore & 15u) | (cell.back & 15u) << 4 | (cell.access ? 256u : 0u);
    unsigned& style = styles_[key];
    if (style == kUnknown) style = StyleOf(cell);
    if (style != style_) SetStyle(style);
    const Glyph& g = glyphs_[cell.ch];
    if (g.length == 1) out_.push_back(g.bytes[0]);
    else out_.append(g.bytes, g.length);
    if (++col_ < columns) return;
    // The terminal's last column written: one that wraps at once now stands at the start of
    // the next row; one that wraps only with the next character stands where no cell is (a
    // carriage return still takes it to this row's start); one without margins stays.
    if (wrapsAtOnce_) {
      ++row_;
      col_ = 0;
    } else {
      col_ = wraps_ ? kWrapWaits : columns - 1;
    }
  }

  int fd_ = -1;
  std::string out_;
  const char* cup_ = nullptr;
  const char* sgr_ = nullptr;
  const char* scrollRegion_ = nullptr;
  std::string carriageReturn_, down_, hideCursor_, showCursor_;
  std::array<Glyph, 256> glyphs_{};  // each byte's UTF-8, at hand for every cell
  std::array<unsigned, 512> styles_{};
  bool wraps_ = false, wrapsAtOnce_ = false;
  int cursorShown_ = -1;
  const char* fore_ = nullptr;
  const char* back_ = nullptr;
  std::string sgr0_, bold_, reverse_, underline_, clear_, origPair_, marginsOff_, marginsOn_;
  std::array<std::string, 16> foreMade_, backMade_;
  std::array<std::string, 8> attributesMade_;
  bool ansi_ = true, sixteen_ = false, cornerBlank_ = false, cornerMargins_ = false;
  int colours_ = 0;
  int row_ = -1, col_ = -1;
  unsigned style_ = kUnknown;
};

}  // namespace

struct NcursesBackend::Impl {
  SCREEN* screen = nullptr;
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
  int ttyFd = -1;
  bool active = false;
  bool startedRaw = false;
  int escapeDelay = 50;
  bool catchSignals = true;
  bool signalsArmed = false;
  bool leftRaw = false;  // LeaveRaw: raw for the next program, not yet given back
  bool inputReady = false;  // PrepareInput has run
  bool cursesSent = false;  // what curses starts with has gone out (see Send)
  bool mouseReported = false;
  int lines = 0, columns = 0;  // the terminal's size (curses' windows are not)
  bool countsSizes = false;  // OnSizeChange is installed by this backend
  unsigned sizeChangesSeen = 0;
  struct sigaction oldActions[3]{};
  ScreenBuffer current{};  // the screen last presented
  bool lastValid = false;  // the terminal shows `current`
  Cursor cursor{};
  bool haveCurrent = false;
  ScreenWriter writer;
  std::deque<InputEvent> pending;
  std::chrono::steady_clock::time_point lastPress{};
  int lastPressRow = -1, lastPressCol = -1, lastPressButton = 0;
  int errors = 0;
  int buttonDown = 0;
  std::string savedLocale;
};

namespace {

// 2 for a press on the cell of the last press within the double-click time, else 1.
int PressClicks(NcursesBackend::Impl& m, const InputEvent& e) {
  auto now = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - m.lastPress).count();
  int clicks = (ms <= kDoubleClickMs && e.row == m.lastPressRow && e.col == m.lastPressCol &&
                e.button == m.lastPressButton)
                   ? 2
                   : 1;
  m.lastPress = clicks == 2 ? std::chrono::steady_clock::time_point{} : now;
  m.lastPressRow = e.row;
  m.lastPressCol = e.col;
  m.lastPressButton = e.button;
  return clicks;
}

// Curses' own windows stay blank and unchanged (see ScreenWriter): a key read never
// refreshes them over the screen.
void QuietCurses() {
  ::untouchwin(stdscr);
  ::clearok(curscr, FALSE);
}

int EnvironmentNumber(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return 0;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  return *end == '\0' && n > 0 && n < 10000 ? static_cast<int>(n) : 0;
}

// The terminal's size as curses takes it: the terminal's own word, LINES and COLUMNS of the
// environment over it, the description's last. True when it changed.
bool TakeSize(NcursesBackend::Impl& m) {
  int lines = 0, columns = 0;
  winsize ws{};
  if (m.ttyFd >= 0 && ::ioctl(m.ttyFd, TIOCGWINSZ, &ws) == 0) {
    lines = ws.ws_row;
    columns = ws.ws_col;
  }
  if (const int n = EnvironmentNumber("LINES"); n > 0) lines = n;
  if (const int n = EnvironmentNumber("COLUMNS"); n > 0) columns = n;
  if (lines <= 0) lines = std::max(::tigetnum("lines"), 0);
  if (columns <= 0) columns = std::max(::tigetnum("cols"), 0);
  if (lines <= 0) lines = 24;
  if (columns <= 0) columns = 80;
  const bool changed = lines != m.lines || columns != m.columns;
  m.lines = lines;
  m.columns = columns;
  return changed;
}

// Curses' windows are never drawn (see ScreenWriter), so they are made one line high: made
// at the terminal's size, the three of them cost a program start more than its screen. LINES
// of the environment says so to curses while it starts, and is put back after (the width
// stays the terminal's: curses holds that much output before it sends it). Curses learns the
// real size before it ends (the cursor's last place).
SCREEN* StartCurses(const char* terminalType, std::FILE* out, std::FILE* in) {
  const char* was = std::getenv("LINES");
  const std::optional<std::string> before = was != nullptr ? std::optional<std::string>(was) : std::nullopt;
  ::setenv("LINES", "1", 1);
  SCREEN* screen = ::newterm(terminalType, out, in);
  if (before) ::setenv("LINES", before->c_str(), 1);
  else ::unsetenv("LINES");
  return screen;
}

// The terminal reports the mouse from the first screen on: a click may be the first thing
// a user does.
void ReportTheMouse(NcursesBackend::Impl& m) {
  if (m.mouseReported) return;
  m.mouseReported = true;
  ::mouseinterval(0);
  ::mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED | BUTTON2_RELEASED | BUTTON3_PRESSED |
                  BUTTON3_RELEASED | BUTTON_SHIFT | BUTTON_CTRL | BUTTON_ALT,
              nullptr);
}

// Hands the writer's bytes to the terminal, the first time after what curses still holds of
// what it starts with (the alternate screen, the modes): hiding the cursor sends that, in the
// same moment as the first screen. The cursor is the writer's after that; curses shows it
// again only as it ends.
void Send(NcursesBackend::Impl& m) {
  if (!m.cursesSent) {
    m.cursesSent = true;
    ReportTheMouse(m);
    ::curs_set(0);
  }
  m.writer.Flush();
}

// Before curses ends: its size the terminal's, so that it leaves the cursor on the last line.
void SizeCursesForTheEnd(const NcursesBackend::Impl& m) {
  if (m.lines > 0 && m.columns > 0 && (LINES != m.lines || COLS != m.columns)) {
    ::resizeterm(m.lines, m.columns);
    QuietCurses();
  }
}

}  // namespace


NcursesBackend::NcursesBackend(Options options) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.in = options.in != nullptr ? options.in : stdin;
  m.out = options.out != nullptr ? options.out : stdout;
  m.escapeDelay = options.escapeDelayMs;
  m.catchSignals = options.catchSignals;
  if (::isatty(fileno(m.out))) m.ttyFd = fileno(m.out);
  else if (::isatty(fileno(m.in))) m.ttyFd = fileno(m.in);
  termios before{};
  bool haveBefore = false;
  if (m.ttyFd >= 0) {
    haveBefore = ::tcgetattr(m.ttyFd, &before) == 0;
    if (haveBefore) m.startedRaw = (before.c_lflag & ICANON) == 0;
  }
  // Changes of size are counted here alone: installed first, the counting keeps curses from
  // installing its own (it leaves a handler it finds), so curses never reports a change the
  // count has told already.
  {
    struct sigaction found {};
    ::sigaction(SIGWINCH, nullptr, &found);
    if ((found.sa_flags & SA_SIGINFO) == 0 || found.sa_sigaction != OnSizeChange) {
      g_sizeBefore = found;
      struct sigaction sa {};
      sa.sa_sigaction = OnSizeChange;
      sa.sa_flags = SA_SIGINFO | SA_RESTART;
      sigemptyset(&sa.sa_mask);
      ::sigaction(SIGWINCH, &sa, nullptr);
      m.countsSizes = true;
    }
    m.sizeChangesSeen = g_sizeChanges.load();
  }
  m.screen = StartCurses(options.terminalType, m.out, m.in);
  if (m.screen == nullptr) {
    if (m.countsSizes) ::sigaction(SIGWINCH, &g_sizeBefore, nullptr);
    impl_.reset();
    throw TerminalError("the terminal cannot be used (is TERM set?)");
  }
  ::set_term(m.screen);
  m.active = true;
  ::raw();
  ::noecho();
  ::nonl();
  ::intrflush(stdscr, FALSE);
  ::set_escdelay(m.escapeDelay);
  m.writer.Start(fileno(m.out));
  colours_ = m.writer.Colours();
  QuietCurses();
  TakeSize(m);
  tooSmall_ = m.lines < kScreenHeight || m.columns < kScreenWidth;
  if (tooSmall_) DrawAll();
  if (m.catchSignals) {
    g_restoreArmed.store(false);
    g_restore = SignalRestore{};
    g_restore.outFd = fileno(m.out);
    if (haveBefore) {
      g_restore.ttyFd = m.ttyFd;
      g_restore.settings = before;
      if (m.startedRaw) Sane(g_restore.settings);
    }
    const char* mouse = ::tigetstr("kmous");
    PrepareReset(g_restore, mouse != nullptr && mouse != reinterpret_cast<char*>(-1));
    g_restoreArmed.store(true);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals) sigaddset(&sa.sa_mask, sig);
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &sa, &m.oldActions[i]);
    m.signalsArmed = true;
  }
}

NcursesBackend::~NcursesBackend() {
  if (impl_ == nullptr) return;
  // A terminal left raw for the next program stays raw.
  if (!impl_->leftRaw) Restore();
  if (impl_->screen != nullptr) ::delscreen(impl_->screen);
  if (impl_->inputReady) std::setlocale(LC_CTYPE, impl_->savedLocale.c_str());
}

// What only reading keys needs is set up when the first key (or click) comes, not before: UTF-8
// for the characters typed, the function keys (the terminal's keypad mode, and curses' table
// of their sequences) and 8-bit input. What came first is read after it; an arrow sent in the
// cursor mode of before is read all the same (see XtermKey).
void NcursesBackend::PrepareInput() {
  Impl& m = *impl_;
  if (m.inputReady || !m.active) return;
  m.inputReady = true;
  ::set_term(m.screen);
  m.savedLocale = UseUtf8Characters();
  ::keypad(stdscr, TRUE);
  ::meta(stdscr, TRUE);
  ReportTheMouse(m);
  // A key before the first screen: what curses holds goes out now, ahead of any screen.
  if (!m.cursesSent) Send(m);
}

void NcursesBackend::Restore() {
  Impl& m = *impl_;
  // After LeaveRaw the terminal is still raw: a chain that could not start the next
  // program gives it back here all the same.
  if (!m.active && !m.leftRaw) return;
  m.active = false;
  m.leftRaw = false;
  ::set_term(m.screen);
  m.writer.WholeRegion(m.lines);
  m.writer.Plain();
  m.writer.ShowCursor(true);
  Send(m);
  SizeCursesForTheEnd(m);
  ::endwin();
  if (m.startedRaw && m.ttyFd >= 0) MakeSane(m.ttyFd);
  if (m.signalsArmed) {
    g_restoreArmed.store(false);
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &m.oldActions[i], nullptr);
    m.signalsArmed = false;
  }
  if (m.countsSizes) {
    ::sigaction(SIGWINCH, &g_sizeBefore, nullptr);
    m.countsSizes = false;
  }
}

void NcursesBackend::LeaveRaw() {
  Impl& m = *impl_;
  if (!m.active) return;
  ::fflush(m.out);
  m.active = false;
  m.leftRaw = true;
  if (m.signalsArmed) {
    g_restoreArmed.store(false);
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &m.oldActions[i], nullptr);
    m.signalsArmed = false;
  }
}

void NcursesBackend::Suspend() {
  Impl& m = *impl_;
  if (!m.active) return;
  m.writer.WholeRegion(m.lines);
  m.writer.Plain();
  m.writer.ShowCursor(true);
  Send(m);
  SizeCursesForTheEnd(m);
  ::def_prog_mode();
  ::endwin();
  if (m.startedRaw && m.ttyFd >= 0) MakeSane(m.ttyFd);
  // The outside program starts on a clear screen, cursor at the top.
  static constexpr char kClear[] = "\x1b[H\x1b[2J";
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, kClear, sizeof kClear - 1);
}

void NcursesBackend::Resume() {
  Impl& m = *impl_;
  if (!m.active) return;
  ::reset_prog_mode();
  // Curses' first update after an end takes the terminal back (the alternate screen, the
  // keypad and the mouse); its blank screen is then drawn over.
  ::doupdate();
  QuietCurses();
  m.writer.Forget();
  DrawAll();
}

void NcursesBackend::Beep() {
  if (impl_->active) ::beep();
}

void NcursesBackend::DrawAll() {
  Impl& m = *impl_;
  m.lastValid = false;
  if (tooSmall_) {
    m.writer.ShowCursor(false);
    m.writer.Clear(m.lines);
    m.writer.Write(kTooSmallMessage, m.columns);
    Send(m);
    return;
  }
  if (m.haveCurrent) {
    Present(m.current, m.cursor);
  } else {
    m.writer.Clear(m.lines);
    Send(m);
  }
}

void NcursesBackend::Present(const ScreenBuffer& screen, const Cursor& cursor) {
  Impl& m = *impl_;
  m.cursor = cursor;
  m.haveCurrent = true;
  if (!m.active || tooSmall_) {
    // Drawn whole when the terminal can show it again.
    m.current = screen;
    m.lastValid = false;
    return;
  }
  // The cursor is hidden before the cells are written and shown after them.
  if (!cursor.visible) m.writer.ShowCursor(false);
  if (!m.lastValid) m.writer.Clear(m.lines);
  m.writer.Cells(screen, m.lastValid ? &m.current : nullptr, m.lines, m.columns);
  if (&screen != &m.current) m.current = screen;
  m.lastValid = true;
  if (cursor.visible) m.writer.MoveTo(cursor.row, cursor.col);
  if (cursor.visible) m.writer.ShowCursor(true);
  Send(m);
}

InputEvent NcursesBackend::ReadEvent() {
  for (;;) {
    InputEvent e = Read(-1);
    if (e.kind != InputEvent::Kind::None) return e;
  }
}

InputEvent NcursesBackend::PollEvent() { return Read(0); }

InputEvent NcursesBackend::Read(int timeoutMs) {
  Impl& m = *impl_;
  if (!m.pending.empty()) {
    InputEvent e = m.pending.front();
    m.pending.pop_front();
    return e;
  }
  wint_t ch = 0;
  int r = ERR;
  for (;;) {
    // Size changes since the last look, perhaps while no key was read: the screen whole again.
    if (const unsigned changes = g_sizeChanges.load(); changes != m.sizeChangesSeen) {
      m.sizeChangesSeen = changes;
      TakeSize(m);
      r = KEY_CODE_YES;
      ch = KEY_RESIZE;
      break;
    }
    // A blocking wait wakes now and then to see whether the terminal changed its size.
    const int wait = timeoutMs < 0 ? 200 : timeoutMs;
    if (!m.inputReady) {
      // Until the first key comes the wait is the terminal's own: nothing is set up or sent
      // while a screen is all there is (see PrepareInput).
      pollfd p{fileno(m.in), POLLIN, 0};
      if (::poll(&p, 1, wait) > 0) PrepareInput();
    }
    if (m.inputReady) {
      ::wtimeout(stdscr, wait);
      r = ::wget_wch(stdscr, &ch);
      if (r != ERR) break;
    }
    if (m.ttyFd >= 0 && TakeSize(m)) {
      r = KEY_CODE_YES;
      ch = KEY_RESIZE;
      break;
    }
    if (timeoutMs >= 0) return {};
    // Input that is ready but gives no key again and again: the input is gone.
    pollfd p{fileno(m.in), POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLIN)) != 0) {
      if (++m.errors > 50) throw TerminalError("the terminal's input has closed");
    }
  }
  m.errors = 0;
  if (r == KEY_CODE_YES) {
    const int k = static_cast<int>(ch);
    if (k == KEY_RESIZE) {
      QuietCurses();
      TakeSize(m);
      tooSmall_ = m.lines < kScreenHeight || m.columns < kScreenWidth;
      DrawAll();
      if (tooSmall_) return {};
      InputEvent e;
      e.kind = InputEvent::Kind::Resize;
      return e;
    }
    if (tooSmall_) return {};
    if (k == KEY_MOUSE) {
      MEVENT me{};
      if (::getmouse(&me) != OK) return {};
      if (me.y < 0 || me.y >= kScreenHeight || me.x < 0 || me.x >= kScreenWidth) return {};
      InputEvent e;
      e.row = me.y;
      e.col = me.x;
      if ((me.bstate & BUTTON_SHIFT) != 0) e.shift |= kShiftMask;
      if ((me.bstate & BUTTON_CTRL) != 0) e.shift |= kCtrlMask;
      if ((me.bstate & BUTTON_ALT) != 0) e.shift |= kAltMask;
      if ((me.bstate & (BUTTON1_PRESSED | BUTTON2_PRESSED | BUTTON3_PRESSED)) != 0) {
        e.kind = InputEvent::Kind::MousePress;
        e.button = (me.bstate & BUTTON1_PRESSED) != 0 ? kLeftButton
                   : (me.bstate & BUTTON3_PRESSED) != 0 ? kRightButton
                                                         : kMiddleButton;
        e.clicks = PressClicks(m, e);
        m.buttonDown = e.button;
        return e;
      }
      if ((me.bstate & (BUTTON1_RELEASED | BUTTON2_RELEASED | BUTTON3_RELEASED)) != 0) {
        e.kind = InputEvent::Kind::MouseRelease;
        e.button = (me.bstate & BUTTON1_RELEASED) != 0 ? kLeftButton
                   : (me.bstate & BUTTON3_RELEASED) != 0 ? kRightButton
                                                          : kMiddleButton;
        if (m.buttonDown != e.button) {
          // A click whose press came in the same burst: report the press first.
          InputEvent press = e;
          press.kind = InputEvent::Kind::MousePress;
          press.clicks = PressClicks(m, press);
          m.pending.push_back(e);
          return press;
        }
        m.buttonDown = 0;
        return e;
      }
      return {};
    }
    if (k >= KEY_F(1) && k <= KEY_F(63)) {
      const int n = k - KEY_F(1);  // 0-based
      static constexpr int kShifts[] = {0, kShiftMask, kCtrlMask, kCtrlMask | kShiftMask, kAltMask,
                                        kAltMask | kShiftMask};
      const int group = n / 12;
      if (group > 5) return {};
      return Key(key::F1 + n % 12, kShifts[group], 0);
    }
    switch (k) {
      case KEY_UP: return Key(key::Up, 0, 0);
      case KEY_DOWN: return Key(key::Down, 0, 0);
      case KEY_LEFT: return Key(key::Left, 0, 0);
      case KEY_RIGHT: return Key(key::Right, 0, 0);
      case KEY_HOME: return Key(key::Home, 0, 0);
      case KEY_END: return Key(key::End, 0, 0);
      case KEY_NPAGE: return Key(key::PageDown, 0, 0);
      case KEY_PPAGE: return Key(key::PageUp, 0, 0);
      case KEY_IC: return Key(key::Insert, 0, 0);
      case KEY_DC: return Key(key::Delete, 0, 0);
      case KEY_BTAB: return Key(key::Tab, kShiftMask, 9);
      case KEY_BACKSPACE: return Key(key::Backspace, 0, 8);
      case KEY_ENTER: return Key(key::Enter, 0, 13);
      case KEY_SLEFT: return Key(key::Left, kShiftMask, 0);
      case KEY_SRIGHT: return Key(key::Right, kShiftMask, 0);
      case KEY_SHOME: return Key(key::Home, kShiftMask, 0);
      case KEY_SEND: return Key(key::End, kShiftMask, 0);
      case KEY_SDC: return Key(key::Delete, kShiftMask, 0);
      case KEY_SIC: return Key(key::Insert, kShiftMask, 0);
      case KEY_SNEXT: return Key(key::PageDown, kShiftMask, 0);
      case KEY_SPREVIOUS: return Key(key::PageUp, kShiftMask, 0);
      default: break;
    }
    return NamedModifiedKey(k);
  }
  if (tooSmall_) return {};
  const auto c = static_cast<char32_t>(ch);
  if (c == 27) {
    // Esc, or Alt+key from a terminal that sends Esc before the key. ncurses has already
    // waited the escape delay for a byte after the Esc, so what follows is there or not.
    ::wtimeout(stdscr, 0);
    wint_t next = 0;
    int r2 = ::wget_wch(stdscr, &next);
    if (r2 == ERR) return Key(key::Escape, 0, 27);
    if (r2 == KEY_CODE_YES) {
      ::ungetch(static_cast<int>(next));
      InputEvent e = Read(0);
      if (e.kind == InputEvent::Kind::Key) {
        e.shift |= kAltMask;
        e.ascii = 0;
      }
      return e;
    }
    const auto n = static_cast<char32_t>(next);
    if (n == '[' || n == 'O') {
      // A control sequence that curses does not know: an xterm key, or else dropped whole,
      // so that its bytes are never typed. "[" or "O" alone is Alt+"[" or Alt+Shift+O.
      wint_t b = 0;
      int rb = ::wget_wch(stdscr, &b);
      if (rb == OK) {
        // The rest of a sequence that has begun comes at once; a terminal far away may send
        // it in pieces, each within the escape delay.
        ::wtimeout(stdscr, m.escapeDelay);
        std::string parameters;
        while (rb == OK && b >= 0x20 && b <= 0x3F) {
          if (parameters.size() <= kLongestParameters) parameters += static_cast<char>(b);
          rb = ::wget_wch(stdscr, &b);
        }
        if (rb == OK && b >= 0x40 && b <= 0x7E) {
          return XtermKey(static_cast<char>(n), parameters, static_cast<char>(b));
        }
        if (rb == OK) ::unget_wch(static_cast<wchar_t>(b));
        else if (rb == KEY_CODE_YES) ::ungetch(static_cast<int>(b));
        return {};
      }
      if (rb == KEY_CODE_YES) ::ungetch(static_cast<int>(b));
    }
    if (n == 27) {
      ::unget_wch(static_cast<wchar_t>(27));
      return Key(key::Escape, 0, 27);
    }
    int cp = n < 0x80 ? static_cast<int>(n) : UnicodeToCp850(n);
    if (cp < 32) {
      // No Alt+key: the Esc, then that key (Tab, Enter, ...) at the next read.
      if (n < 0x80) ::unget_wch(static_cast<wchar_t>(n));
      return Key(key::Escape, 0, 27);
    }
    InputEvent e = CharKey(cp);
    e.shift |= kAltMask;
    e.ascii = 0;
    return e;
  }
  if (c == 13 || c == 10) return Key(key::Enter, 0, 13);
  if (c == 9) return Key(key::Tab, 0, 9);
  if (c == 8 || c == 127) return Key(key::Backspace, 0, 8);
  if (c >= 1 && c <= 26) return Key('A' + static_cast<int>(c) - 1, kCtrlMask, static_cast<int>(c));
  if (c < 32) return {};
  const int cp = UnicodeToCp850(c);
  if (cp < 0) return {};  // no CP850 character: dropped
  return CharKey(cp);
}

}  // namespace term
