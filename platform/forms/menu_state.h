#pragma once
// The open menu of a form: the bar highlight and the chain of open drop-downs.

#include <vector>

#include "platform/forms/forms.h"

namespace forms {

class Engine::MenuState {
 public:
  struct Level {
    MenuItem* owner = nullptr;     // the item whose items this drop-down shows
    std::vector<MenuItem*> items;  // its visible items
    int highlight = -1;            // index into items
    int col = 0, row = 0, width = 0, height = 0;  // screen cells, border included
  };

  bool Open() const { return form != nullptr; }
  // Opens the bar of the form (F10): the first title highlighted, nothing dropped.
  void OpenBar(Engine& e, Form& f);
  // Opens the drop-down of bar title i (raising the title's Click).
  void Drop(Engine& e, Form& f, int i);
  void Close(Engine& e);
  // Keys and mouse while open; true when used.
  bool HandleKey(Engine& e, const term::InputEvent& ev);
  bool HandleMouse(Engine& e, const term::InputEvent& ev);
  void Draw(Canvas& canvas) const;
  // The bar title with the access key, or -1.
  static int BarIndexForKey(const Form& f, int letter);

  Form* form = nullptr;
  bool dropped = false;
  int bar = 0;
  std::vector<Level> levels;

 private:
  void Activate(Engine& e, MenuItem* item);
  void OpenSub(Engine& e, MenuItem* item);
  bool Still(Engine& e, Form* f) const;
  Level MakeLevel(MenuItem* owner, int col, int row) const;
  static bool Selectable(const MenuItem* m) { return m->Visible && !m->IsSeparator(); }
  static bool HasItems(const MenuItem* m);
  void Move(Level& level, int step) const;
};

}  // namespace forms
