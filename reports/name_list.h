#pragma once
// Form NameList: the distinct fund or union names of codes 42, 45 and 46. A double click or
// Enter picks the highlighted line as ChosenFundName; Cancel leaves ChosenFundName empty. Either
// way the form unloads and the report screen opens after it.

#include <string>

#include "platform/forms/forms.h"

namespace reports {

class NameList : public forms::Form {
 public:
  NameList(forms::Engine& engine, std::string& chosenFundName);

  forms::Label lblNameList{*this, "lblNameList"};
  forms::ListBox lstNameList{*this, "lstNameList"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

  void lstNameList_DblClick();
  void lstNameList_KeyPress(int& keyAscii);
  void cmdCancel_Click();
  void Form_Resize();

 private:
  void Form_Load();
  std::string& chosenFundName_;
};

}  // namespace reports
