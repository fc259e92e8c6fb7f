#pragma once
// FINDFILE: the data file list dv32fm3, the data files of the data directory with their sizes.

#include "platform/forms/forms.h"

namespace shell {

class Shell;

class dv32fm3 : public forms::Form {
 public:
  dv32fm3(forms::Engine& engine, Shell& shell);

  forms::PictureBox Picture1{*this, "Picture1"};
  forms::FileListBox filList{Picture1, "filList"};
  forms::PictureBox Picture2{*this, "Picture2"};
  forms::Label lblfound{Picture2, "lblfound"};
  forms::Label lblCount{Picture2, "lblCount"};
  forms::ListBox lstFoundFiles{Picture2, "lstFoundFiles"};
  forms::CommandButton cmdContinue{*this, "cmdContinue"};

  void Form_Load();
  void cmdContinue_Click();

 private:
  Shell& shell_;
};

// Utilities > List Data Files: shows dv32fm3 modal. A failure to read the directory is reported
// by its number and the list closes.
void ListDataFiles(Shell& shell);

}  // namespace shell
