#pragma once
// Controls: the drawing surface, containers, the controls themselves and control arrays.
// Include platform/forms/forms.h for the whole engine.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/forms/property.h"
#include "platform/screen/backend.h"

namespace forms {

class Engine;
class Form;
class Control;
class Container;
class MenuItem;
class ControlArrayBase;

// ---- constants in the original numbering ----

// Label alignment.
constexpr int kLeftJustify = 0;
constexpr int kRightJustify = 1;
constexpr int kCenter = 2;

// Form border styles: 0 none, 1 single lines, 2 single lines (sizable), 3 double lines.
constexpr int kBorderNone = 0;
constexpr int kBorderSingle = 1;
constexpr int kBorderSizable = 2;
constexpr int kBorderDouble = 3;

// Form window states.
constexpr int kNormal = 0;
constexpr int kMinimized = 1;
constexpr int kMaximized = 2;

// Check box values.
constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kGrayed = 2;

// Mouse pointers (Screen.MousePointer).
constexpr int kDefaultPointer = term::kPointerDefault;
constexpr int kArrow = term::kPointerArrow;
constexpr int kHourglass = term::kPointerHourglass;

// Re-exported key codes and shift bits (KeyUp's arguments): forms::key::F1 is 112.
namespace key = term::key;
constexpr int kShiftMask = term::kShiftMask;
constexpr int kCtrlMask = term::kCtrlMask;
constexpr int kAltMask = term::kAltMask;

// ---- drawing surface (used by controls that draw themselves) ----

class Canvas {
 public:
  Canvas(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Writes inside the clip rectangle only; a NUL byte is kept in the cell (drawn as a blank).
  void Put(int col, int row, std::uint8_t ch, int fore, int back);
  // Marks the cell as a caption's access character (Put clears the mark).
  void MarkAccess(int col, int row);
  void Text(int col, int row, std::string_view text, int fore, int back, int maxLength = -1);
  void Fill(int col, int row, int width, int height, std::uint8_t ch, int fore, int back);
  void Box(int col, int row, int width, int height, bool doubleLines, int fore, int back);
  const term::Cell& At(int col, int row) const;
  // The clip rectangle (screen cells); Put outside it does nothing.
  struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right/bottom exclusive
  };
  Rect Clip() const { return clip_; }
  void SetClip(Rect r);
  Rect Intersect(Rect r) const;
  // Copies a whole screen in or out (an 80 x 25 canvas).
  void Load(const term::ScreenBuffer& screen);
  void Store(term::ScreenBuffer& screen) const;

 private:
  int width_;
  int height_;
  std::vector<term::Cell> cells_;
  Rect clip_;
};

// ---- containers ----

// A form, frame or picture box: holds controls in creation order.
class Container {
 public:
  virtual ~Container();
  const std::vector<Control*>& Children() const { return children_; }
  virtual Form& OwnerForm() = 0;
  // Offset of the inner area (where child Left 0, Top 0 stands) from the container's origin.
  virtual int InnerLeft() const = 0;
  virtual int InnerTop() const = 0;
  virtual int InnerWidth() const = 0;
  virtual int InnerHeight() const = 0;
  // The control a container also is (a frame, a picture box); a form is none.
  virtual Control* AsControl() { return nullptr; }
  virtual const Control* AsControl() const { return nullptr; }

 protected:
  friend class Control;
  friend class Engine;
  std::vector<Control*> children_;
};

// ---- controls ----

enum class ControlKind {
  Label, TextBox, CommandButton, OptionButton, CheckBox, Frame, ListBox, FileListBox,
  PictureBox, HScrollBar, VScrollBar, Custom
};

class Control : public PropertyOwner {
 public:
  Control(Container& container, std::string name, ControlKind kind);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  int Index() const { return index_; }  // -1 when the control is not in an array
  Form& Parent() const { return *form_; }
  Container& ContainerOf() const { return *container_; }

  Property<int> Left{this, 0};
  Property<int> Top{this, 0};
  Property<int> Width{this, 10};
  Property<int> Height{this, 1};
  Property<bool> Visible{this, true};
  Property<bool> Enabled{this, true};
  Property<int> ForeColor{this, -1};  // -1: the container's colour
  Property<int> BackColor{this, -1};
  Property<int> TabIndex{this, 0};
  Property<bool> TabStop{this, true};
  Property<std::string> Tag{this};

  void Move(int left, int top);
  void Move(int left, int top, int width, int height);
  // Gives the control the focus (when it, its container and its form can take it).
  void SetFocus();
  bool HasFocus() const;
  void Refresh();
  // Visible and Enabled here and in every container up to the form.
  bool EffectivelyVisible() const;
  bool EffectivelyEnabled() const;
  // The colours it is drawn in (its own, else its container's).
  int EffectiveFore() const;
  int EffectiveBack() const;
  // The access key of an "&" caption, upper-cased, or 0.
  virtual int AccessKey() const { return 0; }
  // The container a control also is (a frame, a picture box), else none.
  virtual const Container* AsContainer() const { return nullptr; }

  // Events (a control of an array with no handler of its own raises the array's handler).
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int keyCode, int shift)> onKeyUp;
  std::function<void(int button, int shift, int x, int y)> onMouseUp;

  // Raising events (the engine's and the controls' own use; safe to call from tests).
  void RaiseClick();
  void RaiseDblClick();
  void RaiseChange();
  void RaiseGotFocus();
  void RaiseLostFocus();
  void RaiseKeyPress(int& keyAscii);
  void RaiseKeyDown(int& keyCode, int shift);
  void RaiseKeyUp(int keyCode, int shift);
  void RaiseMouseUp(int button, int shift, int x, int y);

  // ---- for the engine and for controls that draw themselves ----
  virtual bool CanTakeFocus() const { return false; }
  // Draws the control with its top-left cell at (col, row) of the canvas.
  virtual void Draw(Canvas& canvas, int col, int row) const = 0;
  // The key after KeyDown/KeyPress; true when the control used it.
  virtual bool HandleKey(const term::InputEvent& /*event*/) { return false; }
  // A mouse press or release at (x, y) inside the control.
  virtual void HandleMouse(const term::InputEvent& /*event*/, int /*x*/, int /*y*/) {}
  // Where the terminal cursor stands while the control has the focus (relative), if anywhere.
  virtual bool CaretPosition(int& /*x*/, int& /*y*/) const { return false; }
  // Called when the control receives the focus from the keyboard (Tab, access key, first focus).
  virtual void FocusedByKeyboard() {}
  // Drawn after every other control of its form (an opened list box).
  virtual bool DrawnOnTop() const { return false; }
  bool Loaded() const;  // its form is loaded (events are raised only then)

 protected:
  void PropertyChanged(const void* which) override;
  virtual void OwnPropertyChanged(const void* /*which*/) {}
  void Redraw();
  Engine* EngineOf() const;
  void FocusOther(Control* c, bool byKeyboard);

 private:
  friend class ControlArrayBase;
  friend class Engine;
  friend class Form;
  std::string name_;
  ControlKind kind_;
  Form* form_;
  Container* container_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
};

class Label : public Control {
 public:
  Label(Container& container, std::string name);
  Property<std::string> Caption{this};
  Property<int> Alignment{this, kLeftJustify};
  Property<bool> AutoSize{this, false};  // the width follows the caption
  Property<int> BorderStyle{this, 0};
  int AccessKey() const override;
  void Draw(Canvas& canvas, int col, int row) const override;
  // The rows the caption wraps into (blanks and CR break it; what does not fit is dropped).
  std::vector<std::string> Lines() const;

 protected:
  void OwnPropertyChanged(const void* which) override;
};

class TextBox : public Control {
 public:
  TextBox(Container& container, std::string name);
  Property<std::string> Text{this};
  Property<int> SelStart{this, 0};
  Property<int> SelLength{this, 0};
  Property<int> MaxLength{this, 0};  // 0: no limit
  Property<int> BorderStyle{this, 1};  // drawn when the box is 3 or more rows high
  Property<bool> Locked{this, false};
  std::string SelText() const;
  void SetSelText(std::string_view text);  // replaces the selection

  bool CanTakeFocus() const override { return true; }
  void Draw(Canvas& canvas, int col, int row) const override;
  bool HandleKey(const term::InputEvent& event) override;
  void HandleMouse(const term::InputEvent& event, int x, int y) override;
  bool CaretPosition(int& x, int& y) const override;
  void FocusedByKeyboard() override;

 protected:
  void OwnPropertyChanged(const void* which) override;

 private:
  void Replace(int start, int length, std::string_view with);
  int Caret() const;
  int TextRow() const;
  int TextWidth() const;
  void ScrollToCaret();
  int scroll_ = 0;
  int anchor_ = 0;  // the fixed end of a Shift+arrow selection
};

class CommandButton : public Control {
 public:
  CommandButton(Container& container, std::string name);
  Property<std::string> Caption{this};
  Property<bool> Default{this, false};  // Enter presses it
  Property<bool> Cancel{this, false};   // Esc presses it
  int AccessKey() const override;
  bool CanTakeFocus() const override { return true; }
  void Draw(Canvas& canvas, int col, int row) const override;
  bool HandleKey(const term::InputEvent& event) override;
  void HandleMouse(const term::InputEvent& event, int x, int y) override;
  // Presses the button as a click does (when visible and enabled).
  void Press();

 protected:
  void OwnPropertyChanged(const void* which) override;
};

class OptionButton : public Control {
 public:
  OptionButton(Container& container, std::string name);
  Property<std::string> Caption{this};
  // Setting it true clears every other option button of the same container and raises Click.
  Property<bool> Value{this, false};
  int AccessKey() const override;
  bool CanTakeFocus() const override { return true; }
  void Draw(Canvas& canvas, int col, int row) const override;
  bool HandleKey(const term::InputEvent& event) override;
  void HandleMouse(const term::InputEvent& event, int x, int y) override;
  // The option buttons of the same container, in TabIndex order.
  std::vector<OptionButton*> Group() const;

 protected:
  void OwnPropertyChanged(const void* which) override;
};

class CheckBox : public Control {
 public:
  CheckBox(Container& container, std::string name);
  Property<std::string> Caption{this};
  Property<int> Value{this, kUnchecked};  // a change raises Click
  int AccessKey() const override;
  bool CanTakeFocus() const override { return true; }
  void Draw(Canvas& canvas, int col, int row) const override;
  bool HandleKey(const term::InputEvent& event) override;
  void HandleMouse(const term::InputEvent& event, int x, int y) override;

 protected:
  void OwnPropertyChanged(const void* which) override;
};

class Frame : public Control, public Container {
 public:
  Control* AsControl() override { return this; }
  const Control* AsControl() const override { return this; }
  const Container* AsContainer() const override { return this; }
  Frame(Container& container, std::string name);
  Property<std::string> Caption{this};
  int AccessKey() const override;
  void Draw(Canvas& canvas, int col, int row) const override;
  Form& OwnerForm() override { return Parent(); }
  int InnerLeft() const override { return 1; }
  int InnerTop() const override { return 1; }
  int InnerWidth() const override { return Width - 2; }
  int InnerHeight() const override { return Height - 2; }
};

class PictureBox : public Control, public Container {
 public:
  Control* AsControl() override { return this; }
  const Control* AsControl() const override { return this; }
  const Container* AsContainer() const override { return this; }
  PictureBox(Container& container, std::string name);
  Property<int> BorderStyle{this, 0};  // 1: a single-line border round it
  void Draw(Canvas& canvas, int col, int row) const override;
  Form& OwnerForm() override { return Parent(); }
  int InnerLeft() const override { return BorderStyle != 0 ? 1 : 0; }
  int InnerTop() const override { return BorderStyle != 0 ? 1 : 0; }
  int InnerWidth() const override { return Width - (BorderStyle != 0 ? 2 : 0); }
  int InnerHeight() const override { return Height - (BorderStyle != 0 ? 2 : 0); }
};

class ListBox : public Control {
 public:
  ListBox(Container& container, std::string name);
  // Adds a line at the end (index -1), or at the index (the lines from there move down).
  // A sorted list puts it in order instead.
  void AddItem(std::string_view text, int index = -1);
  void RemoveItem(int index);  // error 5 when there is no such line
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const;  // "" for an index out of range
  void SetList(int index, std::string_view text);
  // The selected line, "" when none (-1).
  std::string Text() const;
  Property<int> ListIndex{this, -1};  // a change raises Click; out of range: error 380
  Property<int> TopIndex{this, 0};
  Property<bool> Sorted{this, false};
  Property<int> BorderStyle{this, 1};
  const std::vector<std::string>& Items() const { return items_; }

  bool CanTakeFocus() const override { return true; }
  void Draw(Canvas& canvas, int col, int row) const override;
  bool HandleKey(const term::InputEvent& event) override;
  void HandleMouse(const term::InputEvent& event, int x, int y) override;
  bool DrawnOnTop() const override { return true; }
  int VisibleRows() const;

 protected:
  ListBox(Container& container, std::string name, ControlKind kind);
  void OwnPropertyChanged(const void* which) override;
  void EnsureVisible();
  std::vector<std::string> items_;
};

// The files of a directory that match a pattern, sorted by name (through dos::Dos).
class FileListBox : public ListBox {
 public:
  FileListBox(Container& container, std::string name);
  Property<std::string> Path{this};        // a DOS directory ("C:\PAY\"); errors 71/76
  Property<std::string> Pattern{this, "*.*"};
  std::string FileName() const { return Text(); }
  void RefreshList();  // reads the directory again

 protected:
  void OwnPropertyChanged(const void* which) override;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Container& container, std::string name, bool vertical);
  Property<int> Min{this, 0};
  Property<int> Max{this, 32767};
  Property<int> Value{this, 0};  // a change raises Change
  Property<int> SmallChange{this, 1};
  Property<int> LargeChange{this, 1};
  bool Vertical() const { return vertical_; }
  bool CanTakeFocus() const override { return true; }
  void Draw(Canvas& canvas, int col, int row) const override;
  bool HandleKey(const term::InputEvent& event) override;
  void HandleMouse(const term::InputEvent& event, int x, int y) override;

 protected:
  void OwnPropertyChanged(const void* which) override;

 private:
  bool vertical_;
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Container& container, std::string name) : ScrollBar(container, std::move(name), false) {}
};
class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Container& container, std::string name) : ScrollBar(container, std::move(name), true) {}
};

// ---- control arrays ----

// The handlers of an array receive the element's Index.
class ControlArrayBase {
 public:
  explicit ControlArrayBase(std::string name) : name_(std::move(name)) {}
  virtual ~ControlArrayBase() = default;
  const std::string& Name() const { return name_; }

  std::function<void(int index)> onClick;
  std::function<void(int index)> onDblClick;
  std::function<void(int index)> onChange;
  std::function<void(int index)> onGotFocus;
  std::function<void(int index)> onLostFocus;
  std::function<void(int index, int& keyAscii)> onKeyPress;
  std::function<void(int index, int& keyCode, int shift)> onKeyDown;
  std::function<void(int index, int keyCode, int shift)> onKeyUp;
  std::function<void(int index, int button, int shift, int x, int y)> onMouseUp;

 protected:
  void Adopt(Control& c, int index) { c.index_ = index; c.array_ = this; }
  void Adopt(MenuItem& m, int index);
  [[noreturn]] static void NoSuchElement();  // error 340
  [[noreturn]] static void AlreadyLoaded();  // error 360

 private:
  std::string name_;
};

// An array of controls (or menu items) under one name, by Index. P is what an element is
// constructed on: a Container for controls, a MenuItem for menu items.
template <class T, class P = Container>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(P& parent, std::string name) : ControlArrayBase(std::move(name)), parent_([&parent]() -> P& { return parent; }) {}
  // The items of a cascaded submenu, under element `index` of another menu-item array; that
  // element need not exist yet (it must when the first item is added):
  //   forms::MenuArray Menu_EditEEselection{Menu_Editselection, 3, "Menu_EditEEselection"};
  ControlArray(ControlArray<P, MenuItem>& parents, int index, std::string name)
    requires std::is_same_v<P, MenuItem>
      : ControlArrayBase(std::move(name)), parent_([&parents, index]() -> P& { return parents[index]; }) {}

  // Creates element `index` on the array's parent (or on another container).
  T& Add(int index) { return Add(index, parent_()); }
  T& Add(int index, P& on) {
    if (elements_.count(index) != 0) AlreadyLoaded();
    auto element = std::make_unique<T>(on, Name());
    Adopt(*element, index);
    T& ref = *element;
    elements_[index] = std::move(element);
    return ref;
  }
  // A menu item with its caption.
  T& Add(int index, std::string_view caption)
    requires requires(T& t) { t.Caption = std::string(); }
  {
    T& t = Add(index);
    t.Caption = std::string(caption);
    return t;
  }
  void Remove(int index) { elements_.erase(index); }

  // Error 340 "Control array element does not exist" for a missing index.
  T& operator[](int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) NoSuchElement();
    return *it->second;
  }
  const T& operator[](int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end()) NoSuchElement();
    return *it->second;
  }
  bool Exists(int index) const { return elements_.count(index) != 0; }
  int Count() const { return static_cast<int>(elements_.size()); }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  std::vector<int> Indexes() const {
    std::vector<int> r;
    for (const auto& [i, e] : elements_) r.push_back(i);
    return r;
  }

 private:
  std::function<P&()> parent_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace forms
