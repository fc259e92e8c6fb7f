#include "shell/findfile.h"

#include <string>

#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "shell/shell.h"

namespace shell {

dv32fm3::dv32fm3(forms::Engine& engine, Shell& shell) : Form(engine, "dv32fm3"), shell_(shell) {
  Move(23, 3, 35, 20);
  BorderStyle = forms::kBorderDouble;
  ControlBox = true;
  MinButton = false;
  MaxButton = false;

  Picture1.Move(3, 0, 17, 7);
  Picture1.TabIndex = 3;
  filList.Move(0, 0, 17, 7);
  filList.TabIndex = 2;
  Picture2.Move(15, 7, 30, 14);
  Picture2.TabIndex = 4;
  Picture2.Visible = false;
  lblfound.Move(3, 1, 10, 1);
  lblfound.TabIndex = 5;
  lblfound.Caption = "Files Found:";
  lblCount.Move(13, 1, 3, 1);
  lblCount.TabIndex = 6;
  lblCount.Caption = "0";
  lstFoundFiles.Move(1, 2, 31, 12);
  lstFoundFiles.TabIndex = 1;
  cmdContinue.Move(10, 15, 12, 3);
  cmdContinue.TabIndex = 0;
  cmdContinue.Caption = "&Continue";
  cmdContinue.Default = true;

  onLoad = [this] { Form_Load(); };
  cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

void dv32fm3::Form_Load() {
  forms::CentreForm(*this);
  Picture2.Move(0, 0);
  Picture2.Width = InnerWidth();
  for (forms::Control* c : {static_cast<forms::Control*>(&Picture2), static_cast<forms::Control*>(&lblCount),
                            static_cast<forms::Control*>(&lblfound)}) {
    c->BackColor = BackColor();
  }
  Caption = "List Data Files";
  Picture1.Visible = false;
  Picture2.Visible = true;
  const std::string place = shell_.dataDrive + shell_.dataDirectory;
  filList.Pattern = "*.";
  filList.Path = place;
  cmdContinue.Caption = "&Continue";
  dos::Dos& dos = shell_.sys.dos;
  for (int i = 0; i < filList.ListCount(); ++i) {
    const std::string name = filList.List(i);
    const std::string size = common::NumberText(static_cast<std::int32_t>(dos.FileLen(place + name)));
    std::string line = common::FieldText(common::UpperCase(name), 8);
    if (size.size() < 6) line += std::string(6 - size.size(), ' ');
    line += std::string(10, ' ') + "(" + size + ")";
    lstFoundFiles.AddItem(line);
    lblCount.Caption = common::NumberText(static_cast<std::int32_t>(common::NumberValue(lblCount.Caption()) + 1));
  }
  shell_.sys.forms.screen.MousePointer = forms::kArrow;
}

void dv32fm3::cmdContinue_Click() { Unload(); }

void ListDataFiles(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  try {
    shell.fm3->Show(forms::kModal);
  } catch (const dos::DosError& error) {
    shell.sys.dos.CloseAll();
    shell.fm3.Unload();
    forms.screen.MousePointer = forms::kArrow;
    ShowErrorNumber(shell, error.Number(), "List Data Files", false);
  }
}

}  // namespace shell
