// The real terminal backend on a pipe: bytes written for a first draw of a 78 x 20 form, for
// one character typed into a text box, and for drawing an unchanged screen again. Targets:
// under 8 KB, under 64 bytes, none. A run over a target is reported as an error.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "platform/term/ncurses_backend.h"

namespace {

class Pipes {
 public:
  Pipes() {
    if (::pipe(keys) != 0 || ::pipe(screen) != 0) std::abort();
    ::fcntl(screen[0], F_SETFL, O_NONBLOCK);
    ::fcntl(screen[1], F_SETPIPE_SZ, 1 << 20);
    in = ::fdopen(keys[0], "r");
    out = ::fdopen(screen[1], "w");
  }
  ~Pipes() {
    std::fclose(in);
    std::fclose(out);
    ::close(keys[1]);
    ::close(screen[0]);
  }
  // Bytes the terminal received since the last call.
  long Drain() {
    std::fflush(out);
    long total = 0;
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(screen[0], buf, sizeof buf);
      if (n <= 0) break;
      total += n;
    }
    return total;
  }
  void Type(char c) {
    if (::write(keys[1], &c, 1) != 1) std::abort();
  }
  int keys[2];
  int screen[2];
  std::FILE* in;
  std::FILE* out;
};

class Screen78x20 : public forms::Form {
 public:
  explicit Screen78x20(forms::Engine& e) : Form(e, "dv32fm4") {
    Move(1, 2, 78, 20);
    Caption = "C:\\PAY\\EEFILE : Employee  1  Base Data @ 15/03/1996";
    BackColor = 7;
    ForeColor = 0;
    for (int i = 0; i < 16; ++i) {
      auto& l = Labels.Add(i);
      l.Move((i % 2) * 32, (i / 2) * 2, 14, 1);
      l.Caption = "Field label " + std::to_string(i);
      auto& t = FieldBoxes.Add(i);
      t.Move((i % 2) * 32 + 15, (i / 2) * 2, 15, 1);
      t.Text = "Some text " + std::to_string(i);
      t.TabIndex = i;
      t.BackColor = 3;
    }
    for (int i = 0; i < 6; ++i) {
      auto& b = Buttons.Add(i);
      b.Move(64, i * 3, 10, 2);
      b.Caption = "&Button" + std::to_string(i);
      b.TabIndex = 20 + i;
    }
  }
  forms::ControlArray<forms::Label> Labels{*this, "Labels"};
  forms::ControlArray<forms::TextBox> FieldBoxes{*this, "FieldBoxes"};
  forms::ControlArray<forms::CommandButton> Buttons{*this, "Buttons"};
};

struct Rig {
  Rig() {
    ::setenv("LINES", "25", 1);
    ::setenv("COLUMNS", "80", 1);
    dir = std::filesystem::temp_directory_path() / "dorvi-term-bench";
    std::filesystem::create_directories(dir);
    dos::Dos::Options o;
    o.programDir = dir;
    d = std::make_unique<dos::Dos>(o);
    term::NcursesBackend::Options b;
    b.in = pipes.in;
    b.out = pipes.out;
    b.terminalType = "xterm-256color";
    b.catchSignals = false;
    backend = std::make_unique<term::NcursesBackend>(b);
    engine = std::make_unique<forms::Engine>(*backend, *d);
    pipes.Drain();
  }
  ~Rig() {
    engine.reset();
    backend.reset();
    std::filesystem::remove_all(dir);
  }
  Pipes pipes;
  std::filesystem::path dir;
  std::unique_ptr<dos::Dos> d;
  std::unique_ptr<term::NcursesBackend> backend;
  std::unique_ptr<forms::Engine> engine;
};

void BM_FirstDrawOf78x20Form(benchmark::State& state) {
  long bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Rig rig;
    Screen78x20 fm(*rig.engine);
    fm.Show();
    state.ResumeTiming();
    rig.engine->Present();
    state.PauseTiming();
    bytes = rig.pipes.Drain();
    fm.Unload();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  if (bytes >= 8 * 1024) state.SkipWithError("the first draw writes 8 KB or more");
}
BENCHMARK(BM_FirstDrawOf78x20Form)->Unit(benchmark::kMillisecond);

void BM_TypeOneCharacterIntoATextBox(benchmark::State& state) {
  Rig rig;
  Screen78x20 fm(*rig.engine);
  fm.Show();
  rig.engine->Present();
  // The first key sets up the keys and the mouse once (their modes go out then): not a
  // keystroke's bytes.
  rig.pipes.Type('x');
  rig.engine->ProcessEvent();
  rig.pipes.Type('\x7f');
  rig.engine->ProcessEvent();
  rig.engine->Present();
  rig.pipes.Drain();
  long most = 0, total = 0, count = 0;
  for (auto _ : state) {
    rig.pipes.Type((count & 1) == 0 ? 'x' : '\x7f');  // a letter, then Backspace
    rig.engine->ProcessEvent();
    rig.engine->Present();
    long bytes = rig.pipes.Drain();
    most = std::max(most, bytes);
    total += bytes;
    ++count;
  }
  state.counters["max_bytes"] = static_cast<double>(most);
  state.counters["mean_bytes"] = count > 0 ? static_cast<double>(total) / static_cast<double>(count) : 0.0;
  fm.Unload();
  if (most >= 64) state.SkipWithError("a keystroke writes 64 bytes or more");
}
BENCHMARK(BM_TypeOneCharacterIntoATextBox)->Unit(benchmark::kMicrosecond);

void BM_RedrawUnchangedScreen(benchmark::State& state) {
  Rig rig;
  Screen78x20 fm(*rig.engine);
  fm.Show();
  rig.engine->Present();
  rig.pipes.Drain();
  long bytes = 0;
  for (auto _ : state) {
    rig.engine->Present();
    bytes += rig.pipes.Drain();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  fm.Unload();
  if (bytes != 0) state.SkipWithError("an unchanged screen wrote bytes");
}
BENCHMARK(BM_RedrawUnchangedScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
