#pragma once
// MAINMNU: the main window dv32fm2, its menu tree and the command table.

#include "platform/forms/forms.h"

namespace shell {

class Shell;

class dv32fm2 : public forms::Form {
 public:
  dv32fm2(forms::Engine& engine, Shell& shell);

  forms::Label lblDefaultDiskDirectory{*this, "lblDefaultDiskDirectory"};
  forms::Label lblDate{*this, "lblDate"};
  forms::Label Label1{*this, "Label1"};

  forms::MenuItem AgeMnu{*this, "AgeMnu"};
  forms::MenuItem calcmnu{*this, "calcmnu"};
  forms::MenuItem EditMnu{*this, "EditMnu"};
  forms::MenuItem PrintMnu{*this, "PrintMnu"};
  forms::MenuItem QuitMnu{*this, "QuitMnu"};
  forms::MenuItem UtilitiesMnu{*this, "UtilitiesMnu"};
  forms::MenuItem HelpMnu{*this, "HelpMnu"};

  forms::MenuArray Menu_Ageselection{AgeMnu, "Menu_Ageselection"};
  forms::MenuArray Menu_Calcselection{calcmnu, "Menu_Calcselection"};
  forms::MenuArray Menu_Editselection{EditMnu, "Menu_Editselection"};
  forms::MenuArray Menu_EditEEselection{EditMnu, "Menu_EditEEselection"};  // under Employe&e
  forms::MenuArray Menu_EditERselection{EditMnu, "Menu_EditERselection"};  // under Employe&r
  forms::MenuArray Menu_Printselection{PrintMnu, "Menu_Printselection"};
  forms::MenuArray Menu_PrintEEselection{PrintMnu, "Menu_PrintEEselection"};
  forms::MenuArray Menu_PrintListsselection{PrintMnu, "Menu_PrintListsselection"};
  forms::MenuArray Menu_PrintPayselection{PrintMnu, "Menu_PrintPayselection"};
  forms::MenuArray Menu_PrintERselection{PrintMnu, "Menu_PrintERselection"};
  forms::MenuArray Menu_Quitselection{QuitMnu, "Menu_Quitselection"};
  forms::MenuArray Menu_Utilitiesselection{UtilitiesMnu, "Menu_Utilitiesselection"};
  forms::MenuArray Menu_Helpselection{HelpMnu, "Menu_Helpselection"};

  void Form_Load();
  void Form_Unload();
  void Menu_Ageselection_Click(int index);
  void Menu_Calcselection_Click(int index);
  void Menu_Editselection_Click(int index);
  void Menu_EditEEselection_Click(int index);
  void Menu_EditERselection_Click(int index);
  void Menu_Printselection_Click(int index);
  void Menu_PrintEEselection_Click(int index);
  void Menu_PrintListsselection_Click(int index);
  void Menu_PrintPayselection_Click(int index);
  void Menu_PrintERselection_Click(int index);
  void Menu_Quitselection_Click(int index);
  void Menu_Utilitiesselection_Click(int index);
  void Menu_Helpselection_Click(int index);

 private:
  // The item's caption without its access-key mark, for the titles of messages.
  static std::string Title(const forms::MenuItem& item);
  void AskPaySlipsTarget();
  // Exit Dorvi: files closed, the true date back, the run ended.
  [[noreturn]] void ExitDorvi();
  Shell& shell_;
};

}  // namespace shell
