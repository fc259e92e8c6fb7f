#pragma once
// ABOUTBOX and SUPPORT: the About box and the telephone support box of the Help menu.

#include "platform/forms/forms.h"

namespace shell {

class AboutBox : public forms::Form {
 public:
  explicit AboutBox(forms::Engine& engine);

  forms::Label lblDorvi{*this, "lblDorvi"};
  forms::Label Lbl_Version{*this, "Lbl_Version"};
  forms::CommandButton cmd_OK{*this, "cmd_OK"};

  void Form_Load();
  void cmd_OK_Click();
};

class SupportBox : public forms::Form {
 public:
  explicit SupportBox(forms::Engine& engine);

  forms::Label lblDorvi{*this, "lblDorvi"};
  forms::Label Lbl_Version{*this, "Lbl_Version"};
  forms::Label Lbl_Copyright{*this, "Lbl_Copyright"};
  forms::CommandButton Cmd_OK{*this, "Cmd_OK"};

  void Form_Load();
  void Cmd_OK_Click();
};

}  // namespace shell
