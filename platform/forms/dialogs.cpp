// Message boxes and input boxes: modal forms of the engine's own.

#include <algorithm>

#include "platform/forms/forms.h"
#include "platform/forms/forms_internal.h"

namespace forms {

namespace {

constexpr int kMessageWidth = 60;  // a message line wraps here
constexpr int kPromptWidth = 44;
constexpr int kButtonWidth = 10;

struct ButtonSpec {
  const char* caption;
  Answer answer;
};

std::vector<ButtonSpec> ButtonsOf(int flags) {
  switch (flags & 7) {
    case kOkCancel: return {{"&OK", Answer::Ok}, {"&Cancel", Answer::Cancel}};
    case kAbortRetryIgnore: return {{"&Abort", Answer::Abort}, {"&Retry", Answer::Retry}, {"&Ignore", Answer::Ignore}};
    case kYesNoCancel: return {{"&Yes", Answer::Yes}, {"&No", Answer::No}, {"&Cancel", Answer::Cancel}};
    case kYesNo: return {{"&Yes", Answer::Yes}, {"&No", Answer::No}};
    case kRetryCancel: return {{"&Retry", Answer::Retry}, {"&Cancel", Answer::Cancel}};
    default: return {{"&OK", Answer::Ok}};
  }
}

// The button that Esc presses, if any.
int EscapeButton(int flags) {
  switch (flags & 7) {
    case kOkOnly: return 0;
    case kOkCancel: return 1;
    case kYesNoCancel: return 2;
    case kYesNo: return 1;
    case kRetryCancel: return 1;
    default: return -1;
  }
}

}  // namespace

class MessageBoxForm : public Form {
 public:
  MessageBoxForm(Engine& e, std::string_view text, int flags, std::string_view title)
      : Form(e, "MsgBox"), flags_(flags), message_(*this, "lblMessage") {
    Caption = std::string(title);
    BorderStyle = kBorderDouble;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    BackColor = 7;
    ForeColor = 0;

    auto lines = WrapText(text, kMessageWidth, term::kScreenHeight - 6);
    int textWidth = 0;
    for (const auto& l : lines) textWidth = std::max(textWidth, static_cast<int>(l.size()));
    const int icon = flags & 0x70;
    const int iconWidth = icon != 0 ? 5 : 0;
    auto specs = ButtonsOf(flags);
    const int n = static_cast<int>(specs.size());
    const int buttonsWidth = n * kButtonWidth + (n - 1) * 2;
    int inner = std::max({iconWidth + textWidth + 2, buttonsWidth + 2, static_cast<int>(title.size()) + 4, 20});
    inner = std::min(inner, term::kScreenWidth - 2);
    const int textRows = std::max(1, static_cast<int>(lines.size()));
    Width = inner + 2;
    Height = textRows + 6;

    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i != 0) joined += '\r';
      joined += lines[i];
    }
    message_.Move(1 + iconWidth, 1, inner - 2 - iconWidth, textRows);
    message_.Caption = joined;
    if (icon != 0) {
      icon_ = std::make_unique<Label>(*this, "lblIcon");
      icon_->Move(1, 1, 3, 1);
      switch (icon) {
        case kCritical: icon_->Caption = " X "; icon_->ForeColor = 15; icon_->BackColor = 4; break;
        case kQuestion: icon_->Caption = " ? "; icon_->ForeColor = 15; icon_->BackColor = 1; break;
        case kExclamation: icon_->Caption = " ! "; icon_->ForeColor = 0; icon_->BackColor = 14; break;
        default: icon_->Caption = " i "; icon_->ForeColor = 15; icon_->BackColor = 1; break;
      }
    }
    int x = (inner - buttonsWidth) / 2;
    for (int i = 0; i < n; ++i) {
      auto b = std::make_unique<CommandButton>(*this, "cmdButton");
      b->Move(x, textRows + 2, kButtonWidth, 1);
      b->Caption = specs[static_cast<std::size_t>(i)].caption;
      b->TabIndex = i;
      Answer a = specs[static_cast<std::size_t>(i)].answer;
      b->onClick = [this, a] { Close(a); };
      buttons_.push_back(std::move(b));
      x += kButtonWidth + 2;
    }
    int def = (flags & kDefaultButton3) != 0 ? 2 : ((flags & kDefaultButton2) != 0 ? 1 : 0);
    if (def >= n) def = 0;
    buttons_[static_cast<std::size_t>(def)]->SetFocus();
    CentreForm(*this);
  }

  Answer Result() const { return answer_; }

 protected:
  bool PreviewKey(const term::InputEvent& ev) override {
    if ((ev.shift & (term::kCtrlMask | term::kAltMask)) == 0 && ev.ascii > 32 && ev.ascii < 127) {
      int letter = UpperAscii(ev.ascii);
      for (auto& b : buttons_)
        if (b->AccessKey() == letter) {
          b->Press();
          return true;
        }
      return true;
    }
    if (ev.ascii == 27) {
      int esc = EscapeButton(flags_);
      if (esc >= 0 && esc < static_cast<int>(buttons_.size())) buttons_[static_cast<std::size_t>(esc)]->Press();
      return true;
    }
    if (ev.keyCode == term::key::Left || ev.keyCode == term::key::Right || ev.keyCode == term::key::Up ||
        ev.keyCode == term::key::Down) {
      int n = static_cast<int>(buttons_.size());
      int cur = 0;
      for (int i = 0; i < n; ++i)
        if (buttons_[static_cast<std::size_t>(i)]->HasFocus()) cur = i;
      bool forward = ev.keyCode == term::key::Right || ev.keyCode == term::key::Down;
      buttons_[static_cast<std::size_t>((cur + (forward ? 1 : n - 1)) % n)]->SetFocus();
      return true;
    }
    return false;
  }

 private:
  void Close(Answer a) {
    answer_ = a;
    Hide();
  }
  int flags_;
  Label message_;
  std::unique_ptr<Label> icon_;
  std::vector<std::unique_ptr<CommandButton>> buttons_;
  Answer answer_ = Answer::Cancel;
};

class InputBoxForm : public Form {
 public:
  InputBoxForm(Engine& e, std::string_view prompt, std::string_view title, std::string_view defaultText)
      : Form(e, "InputBox"),
        lblPrompt_(*this, "lblPrompt"),
        txtAnswer_(*this, "txtAnswer"),
        cmdOk_(*this, "cmdOK"),
        cmdCancel_(*this, "cmdCancel") {
    Caption = std::string(title);
    BorderStyle = kBorderDouble;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    BackColor = 7;
    ForeColor = 0;
    const int inner = 58;
    auto lines = WrapText(prompt, kPromptWidth, term::kScreenHeight - 7);
    const int promptRows = std::max(4, static_cast<int>(lines.size()));
    Width = inner + 2;
    Height = promptRows + 6;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i != 0) joined += '\r';
      joined += lines[i];
    }
    lblPrompt_.Move(1, 1, kPromptWidth, promptRows);
    lblPrompt_.Caption = joined;
    txtAnswer_.Move(1, promptRows + 2, inner - 2, 1);
    txtAnswer_.Text = std::string(defaultText);
    txtAnswer_.TabIndex = 0;
    cmdOk_.Move(inner - kButtonWidth - 1, 1, kButtonWidth, 1);
    cmdOk_.Caption = "OK";
    cmdOk_.Default = true;
    cmdOk_.TabIndex = 1;
    cmdCancel_.Move(inner - kButtonWidth - 1, 3, kButtonWidth, 1);
    cmdCancel_.Caption = "Cancel";
    cmdCancel_.Cancel = true;
    cmdCancel_.TabIndex = 2;
    cmdOk_.onClick = [this] {
      result_ = {txtAnswer_.Text(), false};
      Hide();
    };
    cmdCancel_.onClick = [this] {
      result_ = {std::string(), true};
      Hide();
    };
    CentreForm(*this);
  }

  const InputResult& Result() const { return result_; }

 private:
  Label lblPrompt_;
  TextBox txtAnswer_;
  CommandButton cmdOk_;
  CommandButton cmdCancel_;
  InputResult result_{std::string(), true};
};

Answer Engine::MsgBox(std::string_view message, int flags, std::string_view title) {
  MessageBoxForm box(*this, message, flags, title);
  box.Show(kModal);
  Answer a = box.Result();
  box.Unload();
  if (observer_ != nullptr) observer_->MessageBoxAnswered(title, message, flags, a);
  return a;
}

InputResult Engine::InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  InputBoxForm box(*this, prompt, title, defaultText);
  box.Show(kModal);
  InputResult r = box.Result();
  box.Unload();
  if (observer_ != nullptr) observer_->InputBoxAnswered(title, prompt, defaultText, r);
  return r;
}

}  // namespace forms
