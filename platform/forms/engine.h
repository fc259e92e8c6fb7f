#pragma once
// The engine: forms, the Screen object, the plain text screen and the event loop.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"

namespace dos { class Dos; }

namespace forms {

// Show(): modeless or modal.
constexpr int kModeless = 0;
constexpr int kModal = 1;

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
  // as drawn (CP850, zero bytes kept); PrintImage the printer lines (the line-drawing
  // characters mapped to plain ones, a zero byte printed as the blank the screen shows).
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

  // ---- for the engine: the form's record of its focus ----
  // GotFocus was raised for ActiveControl().
  bool FocusRaised() const { return focusRaised_; }
  // The control that now has the focus, its GotFocus about to be raised.
  void NoteFocus(Control* c) {
    focus_ = c;
    focusRaised_ = true;
  }
  // No control has the focus (none can take it, or the form is not showing).
  void DropFocus() { focus_ = nullptr; }
  // Offers a key to the form before the engine handles it; true when the form used it.
  bool OfferKey(const term::InputEvent& event) { return PreviewKey(event); }

 protected:
  void PropertyChanged(const void* which) override;
  // A key before the engine's own handling; true when the form used it (dialogs).
  virtual bool PreviewKey(const term::InputEvent& /*event*/) { return false; }

 private:
  friend class Control;
  friend class MenuItem;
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

  // Runs fn as the engine runs an event handler: a form it unloads is kept until it returns.
  // A program's entry routine is run so (then the event loop, Run).
  void RunAsHandler(const std::function<void()>& fn);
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

// The 29-pair table of the printed form image: what a screen character prints as.
std::uint8_t PrintedCharacter(std::uint8_t ch);

}  // namespace forms
