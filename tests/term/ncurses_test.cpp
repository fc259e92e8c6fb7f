// The real terminal backend on a pseudo-terminal: keys, UTF-8, output, size, restoring.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/forms/forms.h"
#include "platform/term/cp850.h"
#include "platform/term/ncurses_backend.h"
#include "platform/runtime/run_program.h"

namespace {

using term::InputEvent;

class Pty {
 public:
  Pty(int rows = 25, int cols = 80) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) throw std::runtime_error("openpty");
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
  }
  ~Pty() {
    ::close(master);
    ::close(slave);
  }
  void Send(std::string_view bytes) const { ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  // What the terminal received within `ms` of quiet.
  std::string Drain(int ms = 100) const {
    std::string out;
    char buf[4096];
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, ms) <= 0) break;
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  void Resize(int rows, int cols) const {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ::ioctl(master, TIOCSWINSZ, &ws);
  }
  bool Cooked() const {
    termios t{};
    ::tcgetattr(slave, &t);
    return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0 && (t.c_oflag & OPOST) != 0;
  }
  void MakeRaw() const {
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
  }
  int master = -1;
  int slave = -1;
};

// The next event within a second, else none: a key lost fails the test instead of
// waiting for ever.
InputEvent ReadWithin(term::NcursesBackend& backend) {
  for (int i = 0; i < 100; ++i) {
    InputEvent e = backend.PollEvent();
    if (e.kind != InputEvent::Kind::None) return e;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

class NcursesTest : public ::testing::Test {
 protected:
  // The backend on the pseudo-terminal; what it starts with is left to read.
  void Start(Pty& pty, const char* terminalType = "xterm-256color") {
    in_ = ::fdopen(::dup(pty.slave), "r");
    out_ = ::fdopen(::dup(pty.slave), "w");
    term::NcursesBackend::Options o;
    o.in = in_;
    o.out = out_;
    o.terminalType = terminalType;
    o.catchSignals = false;
    backend_ = std::make_unique<term::NcursesBackend>(o);
  }
  void Open(Pty& pty, const char* terminalType = "xterm-256color") {
    Start(pty, terminalType);
    pty.Drain(50);
  }
  void TearDown() override {
    backend_.reset();
    if (in_ != nullptr) std::fclose(in_);
    if (out_ != nullptr) std::fclose(out_);
  }
  std::unique_ptr<term::NcursesBackend> backend_;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

struct KeyCase {
  const char* bytes;
  int keyCode;
  int shift;
  int ascii;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  for (const char* p = c.bytes; *p != 0; ++p) {
    auto b = static_cast<unsigned char>(*p);
    if (b < 32 || b > 126) *os << "\\x" << std::hex << static_cast<int>(b) << std::dec;
    else *os << *p;
  }
}

class NcursesKeys : public NcursesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NcursesKeys, Decoded) {
  Pty pty;
  Open(pty);
  const KeyCase& c = GetParam();
  pty.Send(c.bytes);
  InputEvent e = backend_->ReadEvent();
  EXPECT_EQ(e.kind, InputEvent::Kind::Key);
  EXPECT_EQ(e.keyCode, c.keyCode);
  EXPECT_EQ(e.shift, c.shift);
  EXPECT_EQ(e.ascii, c.ascii);
}

INSTANTIATE_TEST_SUITE_P(
    Xterm, NcursesKeys,
    ::testing::Values(KeyCase{"\x1b[1;2P", 112, 1, 0},  // Shift+F1
                      KeyCase{"\x1bOP", 112, 0, 0},      // F1
                      KeyCase{"\x1b[1;6P", 112, 3, 0},   // Ctrl+Shift+F1
                      KeyCase{"\x1b[21~", 121, 0, 0},    // F10
                      KeyCase{"\x1b" "e", 'E', 4, 0},    // Esc then a letter: Alt+E
                      KeyCase{"\x1b", 27, 0, 27},        // Esc alone, after the delay
                      KeyCase{"\x1b[A", 38, 0, 0}, KeyCase{"\x1b[Z", 9, 1, 9},  // Up, Shift+Tab
                      KeyCase{"\r", 13, 0, 13}, KeyCase{"\t", 9, 0, 9}, KeyCase{"\x7f", 8, 0, 8},
                      KeyCase{"\x03", 'C', 2, 3},     // Ctrl+C is a key, not a signal, in raw mode
                      KeyCase{"é", 0x82, 0, 0x82},    // UTF-8 to CP850
                      KeyCase{"Û", 0xEA, 0, 0xEA}));

// A terminal description without the modified keys (TERM=screen inside tmux) while the
// terminal sends them as xterm does: Shift+F1 and the like still decode, and a sequence
// that no key has is dropped whole, never typed into a field as "1;2P".
class NcursesScreenKeys : public NcursesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NcursesScreenKeys, Decoded) {
  Pty pty;
  ASSERT_NO_THROW(Open(pty, "screen")) << "no terminal description \"screen\" (ncurses-base has it)";
  const KeyCase& c = GetParam();
  pty.Send(std::string(c.bytes) + "a");
  InputEvent e = ReadWithin(*backend_);
  EXPECT_EQ(e.kind, InputEvent::Kind::Key);
  EXPECT_EQ(e.keyCode, c.keyCode);
  EXPECT_EQ(e.shift, c.shift);
  EXPECT_EQ(e.ascii, c.ascii);
  if (c.keyCode != 'A') {
    EXPECT_EQ(ReadWithin(*backend_).ascii, 'a');
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screen, NcursesScreenKeys,
    ::testing::Values(KeyCase{"\x1b[1;2P", 112, 1, 0},   // Shift+F1
                      KeyCase{"\x1b[1;6P", 112, 3, 0},   // Ctrl+Shift+F1
                      KeyCase{"\x1b[1;5S", 115, 2, 0},   // Ctrl+F4
                      KeyCase{"\x1b[21;2~", 121, 1, 0},  // Shift+F10
                      KeyCase{"\x1b[1;5D", 37, 2, 0},    // Ctrl+Left
                      KeyCase{"\x1b[1;2H", 36, 1, 0},    // Shift+Home
                      KeyCase{"\x1b[3;5~", 46, 2, 0},    // Ctrl+Delete
                      KeyCase{"\x1b[15;6~", 116, 3, 0},  // Ctrl+Shift+F5
                      KeyCase{"\x1b[99;9z", 'A', 0, 'a'},  // no key: dropped, the "a" after it comes
                      KeyCase{"\x1b[P", 'A', 0, 'a'},      // no key without its modifier
                      KeyCase{"\x1b[1;9D", 'A', 0, 'a'}    // no such modifier
                      ));

// A terminal far away sends a key in pieces: each piece within the escape delay still makes
// the one key.
TEST_F(NcursesTest, AKeyInPiecesIsOneKey) {
  Pty pty;
  ASSERT_NO_THROW(Open(pty, "screen")) << "no terminal description \"screen\" (ncurses-base has it)";
  pty.Send("\x1b[1;2");
  std::thread rest([&pty] {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    pty.Send("P");
  });
  InputEvent e = ReadWithin(*backend_);
  rest.join();
  EXPECT_EQ(e.kind, InputEvent::Kind::Key);
  EXPECT_EQ(e.keyCode, 112);
  EXPECT_EQ(e.shift, 1);
  pty.Send("a");
  EXPECT_EQ(ReadWithin(*backend_).ascii, 'a') << "a piece of the key was typed";
}

TEST_F(NcursesTest, Utf8WithoutACp850CodeIsDropped) {
  Pty pty;
  Open(pty);
  pty.Send("€Ûa");
  InputEvent e = backend_->ReadEvent();
  EXPECT_EQ(e.ascii, 0xEA);
  e = backend_->ReadEvent();
  EXPECT_EQ(e.ascii, 'a');
}

// Esc and the key after it in one burst (a quick typist, a pasted script): a key that no
// Alt+key can be made of is a key of its own, after the Esc.
TEST_F(NcursesTest, EscFollowedAtOnceByAControlKeyKeepsThatKey) {
  Pty pty;
  Open(pty);
  for (const char* bytes : {"\x1b\t", "\x1b\r", "\x1b\b"}) {
    pty.Send(bytes);
    InputEvent e = backend_->ReadEvent();
    EXPECT_EQ(e.keyCode, 27);
    EXPECT_EQ(e.ascii, 27);
    e = ReadWithin(*backend_);
    EXPECT_EQ(e.kind, InputEvent::Kind::Key) << "the key after the Esc was lost";
    EXPECT_EQ(e.ascii, bytes[1]);
    EXPECT_EQ(e.shift, 0);
  }
}

TEST_F(NcursesTest, XtermMouseClicksAndDoubleClicks) {
  Pty pty;
  Open(pty);
  // SGR mouse reports: button 1 pressed and released at column 11, row 6 (1-based): once as
  // a human clicks, then a second click whose press and release come in one burst.
  pty.Send("\x1b[<0;11;6M");
  InputEvent e = backend_->ReadEvent();
  EXPECT_EQ(e.kind, InputEvent::Kind::MousePress);
  EXPECT_EQ(e.row, 5);
  EXPECT_EQ(e.col, 10);
  EXPECT_EQ(e.clicks, 1);
  pty.Send("\x1b[<0;11;6m");
  EXPECT_EQ(backend_->ReadEvent().kind, InputEvent::Kind::MouseRelease);
  pty.Send("\x1b[<0;11;6M\x1b[<0;11;6m");
  e = backend_->ReadEvent();
  EXPECT_EQ(e.kind, InputEvent::Kind::MousePress);
  EXPECT_EQ(e.clicks, 2);
  EXPECT_EQ(backend_->ReadEvent().kind, InputEvent::Kind::MouseRelease);
}

TEST_F(NcursesTest, Cp850IsDrawnAsUnicode) {
  Pty pty;
  Open(pty);
  term::ScreenBuffer screen;
  const std::string text = "\x80\x82\xC9\xCD\xBB\xEA\xB0\xDB\x07";
  for (std::size_t i = 0; i < text.size(); ++i) screen.At(3, 5 + static_cast<int>(i)).ch = static_cast<std::uint8_t>(text[i]);
  backend_->Present(screen, {});
  std::string out = pty.Drain();
  EXPECT_NE(out.find("Çé╔═╗Û░█•"), std::string::npos);
  // Drawn again unchanged: nothing at all goes out.
  backend_->Present(screen, {});
  EXPECT_EQ(pty.Drain(), "");
}

// Whether `sequence` reaches the terminal before the first screen's one character ('Q').
::testing::AssertionResult ComesBeforeTheScreen(term::NcursesBackend& backend, const Pty& pty,
                                                const std::string& sequence) {
  term::ScreenBuffer screen;
  screen.At(0, 0).ch = 'Q';
  backend.Present(screen, {});
  const std::string out = pty.Drain();
  const std::size_t at = out.find(sequence);
  if (at != std::string::npos && at < out.find('Q')) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not before the screen: " << out;
}

// The mouse is reported from the first screen on, before any key: a click may come first.
TEST_F(NcursesTest, TheFirstScreenAsksTheTerminalToReportTheMouse) {
  Pty pty;
  Open(pty);
  EXPECT_TRUE(ComesBeforeTheScreen(*backend_, pty, "1000h"));
}

// A key read before the first screen: what curses starts with (the alternate screen) still
// reaches the terminal before the screen's first byte.
TEST_F(NcursesTest, AKeyBeforeTheFirstScreenLeavesTheAlternateScreenFirst) {
  Pty pty;
  Start(pty);
  pty.Send("x");
  EXPECT_EQ(ReadWithin(*backend_).ascii, 'x');
  EXPECT_TRUE(ComesBeforeTheScreen(*backend_, pty, "\x1b[?1049h"));
}

// The parameters of the last SGR sequence ("\x1b[...m") that comes before `pos` in `out`.
std::string SgrBefore(const std::string& out, std::size_t pos) {
  for (std::size_t i = pos; i-- > 0;) {
    if (out[i] != 'm') continue;
    const std::size_t start = out.rfind("\x1b[", i);
    if (start == std::string::npos) return "";
    const std::string params = out.substr(start + 2, i - start - 2);
    if (params.find_first_not_of("0123456789;") == std::string::npos) return params;
  }
  return "";
}

bool HasParam(const std::string& params, const std::string& p) {
  std::stringstream in(params);
  std::string part;
  while (std::getline(in, part, ';'))
    if (part == p) return true;
  return false;
}

// On a terminal without colours the access character of a caption is underlined, and only
// it: the colour that marks it elsewhere cannot show there.
TEST_F(NcursesTest, AccessCharactersAreUnderlinedWithoutColours) {
  Pty pty;
  Open(pty, "vt100");
  term::ScreenBuffer screen;
  const std::string text = "Age Quit";
  for (std::size_t i = 0; i < text.size(); ++i) {
    term::Cell& cell = screen.At(0, 2 + static_cast<int>(i));
    cell.ch = static_cast<std::uint8_t>(text[i]);
    cell.back = 7;
    cell.fore = 0;
  }
  screen.At(0, 2).access = true;  // A
  screen.At(0, 6).access = true;  // Q
  backend_->Present(screen, {});
  const std::string out = pty.Drain();
  const std::size_t a = out.find('A');
  ASSERT_NE(a, std::string::npos) << out;
  EXPECT_TRUE(HasParam(SgrBefore(out, a), "4")) << SgrBefore(out, a);
  EXPECT_TRUE(HasParam(SgrBefore(out, a), "7")) << SgrBefore(out, a);
  const std::size_t g = out.find("ge", a);
  ASSERT_NE(g, std::string::npos) << out;
  EXPECT_FALSE(HasParam(SgrBefore(out, g), "4")) << SgrBefore(out, g);
  const std::size_t q = out.find('Q', g);
  ASSERT_NE(q, std::string::npos) << out;
  EXPECT_TRUE(HasParam(SgrBefore(out, q), "4")) << SgrBefore(out, q);
  const std::size_t u = out.find("uit", q);
  ASSERT_NE(u, std::string::npos) << out;
  EXPECT_FALSE(HasParam(SgrBefore(out, u), "4")) << SgrBefore(out, u);
}

// The parameters of the last scrolling region set in `out` ("top;bottom"), "" when none.
std::string LastScrollRegion(const std::string& out) {
  std::string last;
  for (std::size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 2)) {
    const std::size_t end = out.find_first_not_of("0123456789;", at + 2);
    if (end != std::string::npos && out[end] == 'r') last = out.substr(at + 2, end - at - 2);
  }
  return last;
}

// Curses is started as if the terminal were one line (its windows are never drawn): the
// terminal's scrolling region is its whole height from the first screen on, and at the end.
TEST_F(NcursesTest, TheScrollingRegionIsTheWholeTerminal) {
  Pty pty(30, 100);
  Start(pty);
  term::ScreenBuffer screen;
  screen.At(24, 79).ch = 'Z';
  backend_->Present(screen, {});
  std::string out = pty.Drain();
  EXPECT_EQ(LastScrollRegion(out), "1;30");
  EXPECT_NE(out.find('Z'), std::string::npos);
  backend_->Restore();
  out = pty.Drain();
  EXPECT_EQ(LastScrollRegion(out), "1;30");
  EXPECT_NE(out.find("\x1b[30;1H"), std::string::npos) << "the cursor is not left on the last line";
}

TEST_F(NcursesTest, TooSmallTerminalSaysSoAndCarriesOnWhenEnlarged) {
  Pty pty(24, 100);
  Start(pty);
  EXPECT_TRUE(backend_->TooSmall());
  EXPECT_NE(pty.Drain().find(term::NcursesBackend::kTooSmallMessage), std::string::npos);
  term::ScreenBuffer screen;
  screen.At(0, 0).ch = 'Z';
  backend_->Present(screen, {});
  pty.Resize(30, 100);
  ::raise(SIGWINCH);
  InputEvent e = backend_->ReadEvent();
  EXPECT_EQ(e.kind, InputEvent::Kind::Resize);
  EXPECT_FALSE(backend_->TooSmall());
  EXPECT_NE(pty.Drain().find('Z'), std::string::npos);
}

// A program run by RunProgram in a child process on the pseudo-terminal.
struct Child {
  int status = 0;
  std::string output;
};

// Starts the program in a child process with the pseudo-terminal as its controlling terminal,
// in `dir`; returns the child's pid.
pid_t StartChild(const Pty& pty, platform::ProgramEntry entry, const std::filesystem::path& dir) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    ::ioctl(pty.slave, TIOCSCTTY, 0);
    ::dup2(pty.slave, 0);
    ::dup2(pty.slave, 1);
    ::dup2(pty.slave, 2);
    ::close(pty.master);
    ::setenv("TERM", "xterm-256color", 1);
    if (::chdir(dir.c_str()) != 0) ::_exit(99);
    char name[] = "dorvi-test";
    char* argv[] = {name, nullptr};
    ::_exit(platform::RunProgram(1, argv, entry));
  }
  return pid;
}

Child RunChild(Pty& pty, platform::ProgramEntry entry,
               const std::function<void(const std::filesystem::path&)>& prepare = {},
               const std::function<void(const std::filesystem::path&)>& check = {}) {
  const auto dir = std::filesystem::temp_directory_path() / ("dorvi-term-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  if (prepare) prepare(dir);
  const pid_t pid = StartChild(pty, entry, dir);
  Child c;
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    c.output += pty.Drain(20);
    if (::waitpid(pid, &c.status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &c.status, 0);
      break;
    }
  }
  c.output += pty.Drain(20);
  if (check) check(dir);
  std::filesystem::remove_all(dir);
  return c;
}

TEST(RunProgram, TerminalIsRestoredAfterAnErrorEndsTheProgram) {
  Pty pty;
  ASSERT_TRUE(pty.Cooked());
  Child c = RunChild(pty, [](platform::System& sys) {
    sys.forms.text.Print("working");
    throw dos::DosError(53);
  });
  ASSERT_TRUE(WIFEXITED(c.status));
  EXPECT_EQ(WEXITSTATUS(c.status), 1);
  EXPECT_NE(c.output.find(dos::ErrorText(53)), std::string::npos);
  EXPECT_TRUE(pty.Cooked());
}

TEST(RunProgram, TerminalLeftRawByAChainedProgramIsCookedAtTheEnd) {
  Pty pty;
  pty.MakeRaw();
  Child c = RunChild(pty, [](platform::System& sys) {
    sys.forms.text.Print("This is a sub-programme of dorvi32.exe");
  });
  ASSERT_TRUE(WIFEXITED(c.status));
  EXPECT_EQ(WEXITSTATUS(c.status), 0);
  EXPECT_TRUE(pty.Cooked());
  // The text screen's last words stay readable after the program.
  auto tail = c.output.substr(c.output.rfind("\x1b[?1049l") == std::string::npos ? 0 : c.output.rfind("\x1b[?1049l"));
  EXPECT_NE(tail.find("This is a sub-programme of dorvi32.exe"), std::string::npos);
}

// A signal that ends the program while it redraws the screen again and again: the terminal
// is given back from the handler (echo and line editing on, the alternate screen left), and
// the program ends by that signal.
class SignalWhileRedrawing : public ::testing::TestWithParam<int> {};

TEST_P(SignalWhileRedrawing, LeavesTheTerminalRestored) {
  const int sig = GetParam();
  Pty pty;
  ASSERT_TRUE(pty.Cooked());
  const pid_t pid = StartChild(
      pty,
      [](platform::System& sys) {
        sys.forms.text.Print("redrawing");
        for (long i = 0;; ++i) {
          sys.forms.text.Locate(3 + static_cast<int>(i % 20), 1);
          sys.forms.text.Write("line " + std::to_string(i) + " of a screen drawn again and again");
        }
      },
      std::filesystem::temp_directory_path());
  // Read what the program writes (it never stops) and send the signal in the middle of it.
  std::string output;
  char buf[4096];
  bool sent = false;
  std::size_t sentAt = 0;
  int status = 0;
  bool ended = false;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    pollfd p{pty.master, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0) {
      const ssize_t n = ::read(pty.master, buf, sizeof buf);
      if (n > 0) output.append(buf, static_cast<std::size_t>(n));
    }
    // Well into the redrawing: the screen has changed a few hundred times.
    const std::size_t begun = output.find("redrawing");
    if (!sent && begun != std::string::npos && output.size() > begun + 16 * 1024) {
      ::kill(pid, sig);
      sent = true;
      sentAt = output.size();
    }
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      break;
    }
  }
  if (!ended) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  for (;;) {  // what is left in the terminal
    pollfd p{pty.master, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) break;
    const ssize_t n = ::read(pty.master, buf, sizeof buf);
    if (n <= 0) break;
    output.append(buf, static_cast<std::size_t>(n));
  }
  ASSERT_TRUE(sent) << "the program did not redraw";
  ASSERT_TRUE(ended) << "the program did not end on the signal";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), sig);
  EXPECT_TRUE(pty.Cooked());
  // After the signal the alternate screen is left, and not entered again.
  const std::string after = output.substr(sentAt);
  const std::size_t left = after.rfind("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  EXPECT_EQ(after.find("\x1b[?1049h", left), std::string::npos);
  EXPECT_NE(after.find("\x1b[?25h"), std::string::npos) << "the cursor is not shown again";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhileRedrawing, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return std::string(p.param == SIGTERM ? "SIGTERM" : p.param == SIGHUP ? "SIGHUP" : "SIGINT");
                         });

TEST(RunProgram, ChainStartsTheNextProgramWithTheTerminalLeftRaw) {
  Pty pty;
  std::string state;
  Child c = RunChild(
      pty, [](platform::System& sys) { sys.dos.Chain("NEXT.exe"); },
      [](const std::filesystem::path& dir) {
        std::ofstream(dir / "next") << "#!/bin/sh\nstty -a > state.txt\n";
        ::chmod((dir / "next").c_str(), 0755);
      },
      [&](const std::filesystem::path& dir) {
        std::ifstream in(dir / "state.txt");
        std::ostringstream s;
        s << in.rdbuf();
        state = s.str();
      });
  ASSERT_TRUE(WIFEXITED(c.status));
  EXPECT_EQ(WEXITSTATUS(c.status), 0);
  EXPECT_NE(state.find("-icanon"), std::string::npos) << state;
  EXPECT_NE(state.find("-echo"), std::string::npos) << state;
}

TEST(RunProgram, TerminalIsRestoredWhenTheProgramChainedToCannotStart) {
  Pty pty;
  ASSERT_TRUE(pty.Cooked());
  Child c = RunChild(pty, [](platform::System& sys) {
    sys.forms.text.Print("working");
    sys.dos.Chain("MISSING.exe");
  });
  ASSERT_TRUE(WIFEXITED(c.status));
  EXPECT_EQ(WEXITSTATUS(c.status), 1);
  EXPECT_NE(c.output.find("Cannot start MISSING.exe"), std::string::npos);
  EXPECT_TRUE(pty.Cooked());
}

}  // namespace
