#include "shell/aboutbox.h"

#include <string>

namespace shell {

namespace {

// Both boxes: a fixed double-lined window with a control box, grey with black text.
void BoxChrome(forms::Form& form, int width) {
  form.Move(8, 4, width, 17);
  form.BorderStyle = forms::kBorderDouble;
  form.ControlBox = true;
  form.MinButton = false;
  form.MaxButton = false;
  form.BackColor = 7;
  form.ForeColor = 0;
}

void PlaceLabel(forms::Label& label, int left, int top, int width, int height, int tabIndex, const char* caption) {
  label.Move(left, top, width, height);
  label.TabIndex = tabIndex;
  label.Caption = caption;
}

}  // namespace

AboutBox::AboutBox(forms::Engine& engine) : Form(engine, "AboutBox") {
  Caption = "About Dorvi ";
  BoxChrome(*this, 62);
  PlaceLabel(lblDorvi, 3, 1, 5, 1, 0, "Dorvi");
  PlaceLabel(Lbl_Version, 9, 1, 34, 1, 1, "Version 3.2");
  cmd_OK.Move(47, 11, 9, 3);
  cmd_OK.TabIndex = 7;
  cmd_OK.Caption = "&OK";
  onLoad = [this] { Form_Load(); };
  cmd_OK.onClick = [this] { cmd_OK_Click(); };
}

void AboutBox::Form_Load() { forms::CentreForm(*this); }

void AboutBox::cmd_OK_Click() { Unload(); }

SupportBox::SupportBox(forms::Engine& engine) : Form(engine, "SupportBox") {
  Caption = "Telephone Support";
  BoxChrome(*this, 60);
  PlaceLabel(lblDorvi, 3, 1, 5, 1, 0, "Dorvi");
  PlaceLabel(Lbl_Version, 8, 1, 15, 1, 1, "Version 3.2");
  PlaceLabel(Lbl_Copyright, 2, 3, 50, 8, 2, "");
  Cmd_OK.Move(46, 12, 9, 3);
  Cmd_OK.TabIndex = 3;
  Cmd_OK.Caption = "OK";
  Cmd_OK.Default = true;
  onLoad = [this] { Form_Load(); };
  Cmd_OK.onClick = [this] { Cmd_OK_Click(); };
}

void SupportBox::Form_Load() {
  forms::CentreForm(*this);
  Lbl_Copyright.Caption = std::string("LIMITED telephone support on a strictly") + "\r" +
                          "YOU CALL US BASIS is provided FREE." + "\r\r" +
                          "FULL support including return calls as required" + "\r" +
                          "is available on the basis of an annual agreement or fee per enquiry.";
}

void SupportBox::Cmd_OK_Click() { Unload(); }

}  // namespace shell
