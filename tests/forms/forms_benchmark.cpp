// Keystroke to drawn screen on the headless terminal: a text box edit on a form of 30
// controls (the target is under 100 microseconds).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/dos/dos.h"
#include "platform/forms/forms.h"

namespace {

// Types "x" and Backspace in turn, for ever.
class TypingBackend : public term::Backend {
 public:
  void Present(const term::ScreenBuffer& screen, const term::Cursor&) override {
    last = screen;
    ++presents;
  }
  term::InputEvent ReadEvent() override {
    term::InputEvent e;
    e.kind = term::InputEvent::Kind::Key;
    if ((n++ & 1) == 0) {
      e.keyCode = 'X';
      e.ascii = 'x';
    } else {
      e.keyCode = term::key::Backspace;
      e.ascii = 8;
    }
    return e;
  }
  term::InputEvent PollEvent() override { return ReadEvent(); }
  void Suspend() override {}
  void Resume() override {}
  term::ScreenBuffer last;
  long presents = 0;
  long n = 0;
};

class Thirty : public forms::Form {
 public:
  explicit Thirty(forms::Engine& e) : Form(e, "Thirty") {
    Move(1, 2, 78, 20);
    Caption = "C:\\PAY\\EEFILE : Employee  1  Base Data @ 15/03/1996";
    BackColor = 7;
    ForeColor = 0;
    for (int i = 0; i < 10; ++i) {
      auto& l = Labels.Add(i);
      l.Move((i % 2) * 36, (i / 2) * 2, 12, 1);
      l.Caption = "Label " + std::to_string(i);
      auto& t = FieldBoxes.Add(i);
      t.Move((i % 2) * 36 + 13, (i / 2) * 2, 20, 1);
      t.Text = "1234.56";
      t.TabIndex = i;
      t.BackColor = 3;
    }
    for (int i = 0; i < 6; ++i) {
      auto& b = Buttons.Add(i);
      b.Move(64, i * 2, 10, 2);
      b.Caption = "&Button" + std::to_string(i);
      b.TabIndex = 20 + i;
    }
    fra.Move(0, 12, 30, 4);
    fra.Caption = "Options";
    optA.Move(0, 0, 10, 1);
    optA.Caption = "Yes";
    optA.Value = true;
    optB.Move(12, 0, 10, 1);
    optB.Caption = "No";
    lst.Move(32, 12, 28, 5);
    for (int i = 0; i < 20; ++i) lst.AddItem(std::to_string(i) + ".  A. B. Someone");
    lst.Visible = false;
  }
  forms::ControlArray<forms::Label> Labels{*this, "Labels"};
  forms::ControlArray<forms::TextBox> FieldBoxes{*this, "FieldBoxes"};
  forms::ControlArray<forms::CommandButton> Buttons{*this, "Buttons"};
  forms::Frame fra{*this, "fra"};
  forms::OptionButton optA{fra, "optA"};
  forms::OptionButton optB{fra, "optB"};
  forms::ListBox lst{*this, "lst"};
};

void BM_TextBoxKeystrokeToScreen(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "dorvi-forms-bench";
  std::filesystem::create_directories(dir);
  dos::Dos::Options o;
  o.programDir = dir;
  dos::Dos d(o);
  TypingBackend backend;
  forms::Engine engine(backend, d);
  Thirty fm(engine);
  fm.Show();
  for (auto _ : state) {
    engine.ProcessEvent();  // draws, reads the key, edits the text box
    engine.Present();       // the edit drawn
    benchmark::DoNotOptimize(backend.last);
  }
  state.counters["controls"] = static_cast<double>(fm.AllControls().size());
  fm.Unload();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TextBoxKeystrokeToScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
