#pragma once
// The character-mode forms engine: forms and their controls, menus, message and input
// boxes, the Screen object, the plain text screen and the event loop.
//
// How a screen is written:
//
//   class dv32fm3 : public forms::Form {
//    public:
//     explicit dv32fm3(forms::Engine& e) : Form(e, "dv32fm3") {
//       Move(23, 3, 35, 20);  BorderStyle = 3;  MaxButton = false;  MinButton = false;
//       cmdContinue.Move(10, 15, 12, 3);  cmdContinue.Caption = "&Continue";
//       cmdContinue.Default = true;  cmdContinue.TabIndex = 0;
//       onLoad = [this] { Form_Load(); };
//       cmdContinue.onClick = [this] { Unload(); };
//     }
//     forms::PictureBox Picture2{*this, "Picture2"};          // controls in creation order,
//     forms::ListBox lstFoundFiles{Picture2, "lstFoundFiles"};  // later ones drawn on top
//     forms::CommandButton cmdContinue{*this, "cmdContinue"};
//     ...
//   };
//   forms::FormHandle<dv32fm3> fm3{engine, [&] { return std::make_unique<dv32fm3>(engine); }};
//   fm3->Show(forms::kModal);      // the first touch through the handle runs Form_Load
//
// Properties set in the constructor are the design-time values; no event is raised before
// the form is loaded. Declare a frame or picture box before the controls it holds. Menus:
//   forms::MenuItem EditMnu{*this, "EditMnu"};                          // on the bar
//   forms::MenuArray Menu_Editselection{EditMnu, "Menu_Editselection"};  // its items, by Index
//   forms::MenuArray Menu_EditEEselection{Menu_Editselection, 3, "Menu_EditEEselection"};
//   ... Menu_Editselection.Add(3, "Employe&e"); Menu_Editselection.onClick = [this](int i) {...};
// A form shown modeless from an entry routine must outlive the event loop: the entry calls
// system.forms.Run() before it returns, or hands its state to system.forms.Own(...).
// A label shows "&" as it stands (its captions are data); buttons, options, check boxes,
// frames and menus take "&" as the access key mark ("&&" for "&").
// Positions and sizes are character cells: a form's Left/Top are screen cells, its
// Width/Height include the border; a control's Left/Top count from the inside of its
// container's border (below the menu bar on a form that has one).
//
// Errors raised here are dos::DosError. No catch in the engine swallows dos::ChainRequest,
// dos::EndRequest or any other exception: what a handler throws reaches the caller of the
// event loop (the program's main).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/forms/property.h"
#include "platform/screen/backend.h"

#include "platform/runtime/system.h"

namespace dos { class Dos; }

namespace forms {

class Engine;
class Form;
class Control;
class Container;
class MenuItem;
class ControlArrayBase;

// ---- constants in the original numbering ----

// Show(): modeless or modal.
constexpr int kModeless = 0;
constexpr int kModal = 1;

// MsgBox buttons, icons and default button (add them up).
constexpr int kOkOnly = 0;
constexpr int kOkCancel = 1;
constexpr int kAbortRetryIgnore = 2;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kRetryCancel = 5;
constexpr int kCritical = 16;  // the stop icon
constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kDefaultButton1 = 0;
constexpr int kDefaultButton2 = 256;
constexpr int kDefaultButton3 = 512;

// The button that closed a message box.
enum class Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// What an input box returns: the text typed (empty when cancelled) and whether Cancel or Esc
// closed it.
struct InputResult {
  std::string text;
  bool cancelled = false;
};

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

// ---- menus ----

// A menu on the form's menu bar (constructed on a Form) or an item of a menu (constructed
// on its parent item). Items stand in creation order; the caption "-" is a separator.
// An item with items of its own opens a cascaded submenu; opening a menu or submenu raises
// the Click of the item that owns it.
class MenuItem : public PropertyOwner {
 public:
  MenuItem(Form& form, std::string name);
  MenuItem(MenuItem& parent, std::string name);
  ~MenuItem() override;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Form& Parent() const { return *form_; }
  MenuItem* ParentItem() const { return parent_; }
  const std::vector<MenuItem*>& Items() const { return items_; }
  bool IsSeparator() const { return Caption() == "-"; }
  int AccessKey() const;

  Property<std::string> Caption{this};
  Property<bool> Enabled{this, true};
  Property<bool> Visible{this, true};
  Property<bool> Checked{this, false};
  Property<std::string> Tag{this};

  std::function<void()> onClick;
  void RaiseClick();

 protected:
  void PropertyChanged(const void* which) override;

 private:
  friend class ControlArrayBase;
  friend class Engine;
  std::string name_;
  Form* form_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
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
  void Adopt(MenuItem& m, int index) { m.index_ = index; m.array_ = this; }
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

using MenuArray = ControlArray<MenuItem, MenuItem>;

// ---- forms ----

class Form : public Container, public PropertyOwner {
 public:
  Form(Engine& engine, std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Engine& engine() const { return *engine_; }

  Property<std::string> Caption{this};
  Property<int> Left{this, 0};
  Property<int> Top{this, 0};
  Property<int> Width{this, 40};
  Property<int> Height{this, 12};
  Property<int> BackColor{this, 7};
  Property<int> ForeColor{this, 0};
  Property<int> BorderStyle{this, kBorderSizable};
  Property<bool> ControlBox{this, true};
  Property<bool> MinButton{this, true};
  Property<bool> MaxButton{this, true};
  Property<int> WindowState{this, kNormal};
  Property<bool> Enabled{this, true};
  Property<std::string> Tag{this};
  // Setting it true shows the form modeless, false hides it.
  Property<bool> Visible{this, false};

  // Runs Form_Load once (load without showing). Show loads first when needed.
  void Load();
  void Show(int modal = kModeless);
  void Hide();
  // Runs Form_Unload, hides the form and ends a modal showing of it. The program ends when
  // the last loaded form is unloaded.
  void Unload();
  void Move(int left, int top);
  void Move(int left, int top, int width, int height);
  void Refresh();
  bool IsLoaded() const { return loaded_; }
  bool IsUnloaded() const { return unloaded_; }  // was loaded once and then unloaded
  Control* ActiveControl() const { return focus_; }
  // Every control of the form, containers' children included, in creation order.
  const std::vector<Control*>& AllControls() const { return all_; }
  const std::vector<MenuItem*>& Menus() const { return menus_; }
  bool HasMenuBar() const;

  // The form's character image: the form drawn alone at its Width and Height, border and
  // title included, hidden controls left out, disabled ones drawn. ImageRows gives the cells
  // as drawn (CP850); PrintImage the printer lines (the line-drawing characters mapped to
  // plain ones).
  std::vector<std::string> ImageRows() const;
  std::vector<std::string> PrintImage() const;

  // Events.
  std::function<void()> onLoad;
  std::function<void()> onUnload;
  std::function<void()> onResize;
  std::function<void()> onActivate;
  std::function<void()> onClick;
  std::function<void(int& keyAscii)> onKeyPress;  // when no control has the focus
  std::function<void(int keyCode, int shift)> onKeyUp;

  // Container.
  Form& OwnerForm() override { return *this; }
  int InnerLeft() const override;
  int InnerTop() const override;
  int InnerWidth() const override;
  int InnerHeight() const override;

  // Draws the whole form with its top-left corner at (col, row).
  void Draw(Canvas& canvas, int col, int row) const;

 protected:
  void PropertyChanged(const void* which) override;
  // A key before the engine's own handling; true when the form used it (dialogs).
  virtual bool PreviewKey(const term::InputEvent& /*event*/) { return false; }

 private:
  friend class Control;
  friend class MenuItem;
  friend class Engine;
  void Register(Control* c);
  void Unregister(Control* c);
  Engine* engine_;
  std::string name_;
  std::vector<Control*> all_;
  std::vector<MenuItem*> menus_;
  Control* focus_ = nullptr;
  bool focusRaised_ = false;  // GotFocus was raised for focus_
  bool loaded_ = false;
  bool loading_ = false;
  bool unloading_ = false;
  bool unloaded_ = false;
  bool resized_once_ = false;
  bool resizing_ = false;
  int normal_left_ = 0, normal_top_ = 0, normal_width_ = 0, normal_height_ = 0;
};

// Puts the form in the middle of the screen: Left := (screen width - Width) \ 2,
// Top := (screen height - Height) \ 2 (the division truncating toward zero).
void CentreForm(Form& form);

// A form that is created and loaded on its first touch and created afresh (from its design
// values) on the first touch after it was unloaded.
template <class T>
class FormHandle {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;
  FormHandle(Engine& engine, Factory make) : engine_(&engine), make_(std::move(make)) {}
  ~FormHandle();
  FormHandle(const FormHandle&) = delete;
  FormHandle& operator=(const FormHandle&) = delete;

  T* operator->() { return &Touch(); }
  T& operator*() { return Touch(); }
  T& Get() { return Touch(); }
  // The current instance without touching it (nullptr when none is loaded).
  T* Instance() const { return (form_ && !form_->IsUnloaded()) ? form_.get() : nullptr; }
  bool Loaded() const { return form_ && form_->IsLoaded(); }
  void Unload() {
    if (Loaded()) form_->Unload();
  }

 private:
  T& Touch();
  Engine* engine_;
  Factory make_;
  std::unique_ptr<T> form_;
};

// ---- the Screen object and the plain text screen ----

class Screen : public PropertyOwner {
 public:
  explicit Screen(Engine& engine) : engine_(&engine) {}
  int Width() const { return term::kScreenWidth; }
  int Height() const { return term::kScreenHeight; }
  Property<int> MousePointer{this, kDefaultPointer};
  Form* ActiveForm() const;
  Control* ActiveControl() const;

 protected:
  void PropertyChanged(const void* which) override;

 private:
  Engine* engine_;
};

// A key read from the text screen.
struct Keystroke {
  int ascii = 0;    // the character (CP850), 0 for a key without one
  int keyCode = 0;  // the key code (original numbering)
  int shift = 0;
};

// The screen under the forms: what shows before any form exists and while they are hidden.
class TextScreen {
 public:
  explicit TextScreen(Engine& engine);
  void Cls();                       // blanks in the current colours, cursor to row 1, column 1
  void Locate(int row, int col);    // from 1
  void Color(int fore, int back);
  void Print(std::string_view text);  // at the cursor, then a new line (the screen scrolls)
  void Write(std::string_view text);  // at the cursor, no new line
  int Row() const { return row_; }
  int Col() const { return col_; }
  // Waits for a key.
  Keystroke ReadKey();
  // A waiting key as a text (one character, or NUL + key code for a key without one), else "".
  std::string InKey();
  const term::ScreenBuffer& Buffer() const { return buffer_; }

 private:
  void NewLine();
  Engine* engine_;
  term::ScreenBuffer buffer_;
  int row_ = 1;
  int col_ = 1;
  int fore_ = 7;
  int back_ = 0;
};

// ---- the engine ----

// Told of every message box and input box with its answer (the test harness logs them).
class EngineObserver {
 public:
  virtual ~EngineObserver() = default;
  virtual void MessageBoxAnswered(std::string_view title, std::string_view text, int flags, Answer answer) = 0;
  virtual void InputBoxAnswered(std::string_view title, std::string_view prompt, std::string_view defaultText,
                                const InputResult& result) = 0;
};

class Engine {
 public:
  Engine(term::Backend& backend, dos::Dos& dos);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  term::Backend& backend() const { return *backend_; }
  dos::Dos& dos() const { return *dos_; }
  Screen screen;
  TextScreen text;

  // A modal message box: the text (CR breaks lines), buttons + icon + default button, a title.
  Answer MsgBox(std::string_view text, int flags = kOkOnly, std::string_view title = "");
  // A modal input box; its default answer is shown selected, so typing replaces it.
  InputResult InputBox(std::string_view prompt, std::string_view title = "", std::string_view defaultText = "");

  // Hide every visible form so that the plain text screen shows; show them again.
  void HideAllForms();
  void ShowAllForms();
  // Gives the terminal to an outside program (the shell window) while fn runs.
  void RunOutside(const std::function<void()>& fn);

  // Runs a program's entry routine, then the event loop until no form is loaded.
  void RunEntry(platform::System& system, const std::function<void(platform::System&)>& entry);
  // The event loop: until no form is loaded. An entry routine whose forms live in objects on
  // its own stack calls it before it returns (or hands those objects to Own).
  void Run();
  // One event: draw, wait for input, handle it.
  void ProcessEvent();
  // Runs the loop until done() is true (a modal showing).
  void RunUntil(const std::function<bool()>& done);
  bool AnyFormLoaded() const { return !loaded_.empty(); }
  const std::vector<Form*>& LoadedForms() const { return loaded_; }
  Form* ActiveForm() const;

  // Draws the screen now (Refresh) and returns it.
  const term::ScreenBuffer& Present();
  // The screen as it would be drawn now.
  const term::ScreenBuffer& Compose();
  term::Cursor CursorNow() const { return cursor_; }

  // Keeps a program's state alive as long as the engine (the run of the program).
  template <class T>
  T& Own(std::unique_ptr<T> state) {
    T& ref = *state;
    owned_.push_back(std::shared_ptr<void>(std::move(state)));
    return ref;
  }

  void SetObserver(EngineObserver* observer) { observer_ = observer; }
  EngineObserver* Observer() const { return observer_; }
  void Invalidate() { dirty_ = true; }
  // A form that was unloaded, kept until no handler of it can still be running.
  void Bury(std::unique_ptr<Form> form);

 private:
  friend class Form;
  friend class Control;
  friend class TextScreen;
  friend class MenuItem;
  class MenuState;

  void FormLoaded(Form* f);
  void FormUnloaded(Form* f);
  void FormShown(Form* f);
  void FormHidden(Form* f);
  void FormDestroyed(Form* f);
  void FormEnabledChanged(Form* f);
  void ControlDestroyed(Control* c);
  void FocusOnShow(Form* f);
  void RunModal(Form* f);
  void BringToFront(Form* f);
  bool Drawn(const Form* f) const;
  bool AcceptsInput(const Form* f) const;
  void Dispatch(const term::InputEvent& event);
  void DispatchKey(Form& form, const term::InputEvent& event);
  void DispatchMouse(const term::InputEvent& event);
  void MoveFocus(Form& form, bool forward);
  bool FocusFirst(Form& form);
  void Focus(Control* c, bool byKeyboard);
  void FocusLost(Control* c);
  void ControlChanged(Control* c, const void* which);
  bool TryAccessKey(Form& form, int letter);
  std::vector<Control*> TabOrder(Form& form) const;
  Control* ControlAt(Form& form, int row, int col, int& x, int& y) const;
  void CollectGarbage();
  term::InputEvent NextEvent();
  Form* FormAt(int row, int col) const;
  void DrawMinimised(Canvas& canvas, const Form& f, int slot) const;
  int MinimisedSlot(const Form* f) const;
  friend class MessageBoxForm;
  friend class InputBoxForm;

  term::Backend* backend_;
  dos::Dos* dos_;
  EngineObserver* observer_ = nullptr;
  std::vector<Form*> loaded_;
  std::vector<Form*> zorder_;            // visible forms, bottom first
  std::vector<Form*> hidden_by_screen_;  // hidden by HideAllForms
  std::vector<Form*> modal_;             // modal showings, innermost last
  std::vector<std::unique_ptr<Form>> graveyard_;
  std::unique_ptr<MenuState> menu_;
  term::ScreenBuffer composed_;
  term::Cursor cursor_;
  bool dirty_ = true;
  bool textCursor_ = false;  // the text screen waits for a key
  int depth_ = 0;  // handlers running
  Control* pressed_ = nullptr;  // a control pressed by the mouse
  Form* titlePressForm_ = nullptr;
  int titlePressCol_ = -1;
  std::vector<std::shared_ptr<void>> owned_;
};

template <class T>
FormHandle<T>::~FormHandle() = default;

template <class T>
T& FormHandle<T>::Touch() {
  if (form_ && form_->IsUnloaded()) engine_->Bury(std::move(form_));
  if (!form_) form_ = make_();
  if (!form_->IsLoaded()) form_->Load();
  return *form_;
}

// Runs a program's entry routine, then the event loop until no form is loaded. A
// dos::ChainRequest or dos::EndRequest (and any error nobody trapped) passes to the caller.
void RunEntry(platform::System& system, platform::ProgramEntry entry);

// The 29-pair table of the printed form image: what a screen character prints as.
std::uint8_t PrintedCharacter(std::uint8_t ch);

}  // namespace forms
