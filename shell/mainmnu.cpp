#include "shell/mainmnu.h"

#include <initializer_list>
#include <utility>

#include "common/control.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/help/help.h"
#include "shell/findfile.h"
#include "shell/shell.h"
#include "shell/aboutbox.h"

namespace shell {

namespace {

struct Item {
  int index;
  const char* caption;
};

void AddItems(forms::MenuArray& array, forms::MenuItem& on, std::initializer_list<Item> items) {
  for (const Item& item : items) array.Add(item.index, on).Caption = item.caption;
}

// Where an item of a handing-over array sends its code: the executable, and whether all files
// are closed first.
struct Target {
  int index;
  const char* executable;
  bool closeFiles;
};

template <std::size_t N>
const Target* Find(const Target (&table)[N], int index) {
  for (const Target& t : table) {
    if (t.index == index) return &t;
  }
  return nullptr;
}

// Edit > Employee and Print > Employee.
constexpr Target kEditEmployee[] = {{1, "dv32_EEE.exe", true}, {2, "dv32_EEE.exe", true}, {3, "dv32_EEE.exe", true},
                                    {4, "dv32_EE2.exe", true}, {5, "dv32_EE2.exe", true}};
constexpr Target kPrintEmployee[] = {{1, "dv32_EEE.exe", true}, {2, "dv32_EEE.exe", true}, {3, "dv32_EEE.exe", true},
                                     {4, "dv32_PRN.exe", true}, {5, "dv32_PRN.exe", true}, {6, "dv32_PRN.exe", true},
                                     {8, "dv32_EE2.exe", true}, {9, "dv32_EE2.exe", true}};

}  // namespace

dv32fm2::dv32fm2(forms::Engine& engine, Shell& shell) : Form(engine, "dv32fm2"), shell_(shell) {
  Caption = "Dorvi Payroll System V 3.2";
  Move(8, 4, 65, 20);
  BorderStyle = forms::kBorderSizable;
  ControlBox = true;
  MinButton = true;
  MaxButton = true;
  BackColor = 1;
  ForeColor = 7;

  lblDefaultDiskDirectory.Move(2, 1, 35, 1);
  lblDefaultDiskDirectory.TabIndex = 0;
  lblDate.Move(43, 1, 18, 1);
  lblDate.TabIndex = 1;
  Label1.Move(2, 15, 11, 1);
  Label1.TabIndex = 2;
  Label1.Caption = "Alt = Menu";
  for (forms::Label* label : {&lblDefaultDiskDirectory, &lblDate, &Label1}) {
    label->BackColor = 1;
    label->ForeColor = 7;
  }

  AgeMnu.Caption = "&Age";
  calcmnu.Caption = "&Calc";
  EditMnu.Caption = "&Edit";
  PrintMnu.Caption = "&Print";
  QuitMnu.Caption = "&Quit";
  UtilitiesMnu.Caption = "&Utilities";
  HelpMnu.Caption = "&Help";

  AddItems(Menu_Ageselection, AgeMnu,
           {{1, "Age &Month"}, {2, "-"}, {3, "Age &Year"}, {4, "-"}, {5, "&Un-Age Month"}, {6, "-"},
            {7, "U&n-Age Year"}, {8, "-"}, {9, "&Reconcile Accounts"}});
  AddItems(Menu_Calcselection, calcmnu,
           {{0, "&Normal Pay"}, {1, "&Apportion LSL Pay"}, {2, "&Termination Pay"}, {3, "-"},
            {4, "&Process Pay"}, {5, "-"}, {6, "Produce &EFT File"}, {7, "-"}, {8, "&Un-Process Pay"}});
  AddItems(Menu_Editselection, EditMnu,
           {{1, "&Awards"}, {2, "-"}, {3, "Employe&e"}, {4, "-"}, {5, "Employe&r"}, {6, "-"}, {7, "&Tax Scales"}});
  AddItems(Menu_EditEEselection, Menu_Editselection[3],
           {{1, "&Allowances"}, {2, "&Base Data"}, {3, "A&ccum Totals"}, {4, "&MTD Totals"}, {5, "&YTD Totals"}});
  AddItems(Menu_EditERselection, Menu_Editselection[5], {{1, "&Details"}, {2, "&MTD Totals"}, {3, "&YTD Totals"}});
  AddItems(Menu_Printselection, PrintMnu,
           {{1, "&Awards"}, {2, "-"}, {3, "Employe&e"}, {4, "-"}, {5, "&Lists"}, {6, "-"}, {7, "&Pay"}, {8, "-"},
            {9, "Employe&r"}, {10, "-"}, {11, "&Tax Scales"}});
  AddItems(Menu_PrintEEselection, Menu_Printselection[3],
           {{1, "&Allowances"}, {2, "&Base Data"}, {3, "A&ccum Totals"}, {4, "Birth&days"}, {5, "Anniv&ersaries"},
            {6, "&Group Certiticates"}, {7, "Pay Sl&ips"}, {8, "&MTD Totals"}, {9, "&YTD Totals"}});
  AddItems(Menu_PrintListsselection, Menu_Printselection[5],
           {{1, "&Bank Payment"}, {2, "Employee Super &Contribution"}, {3, "Employee &ID-Name"},
            {4, "Total &Leave Liability"}, {5, "Employer &Super Contribution"}, {6, "Employee &Union Dues"},
            {7, "A&ward ID-Name"}, {8, "Pa&y Analysis"}});
  AddItems(Menu_PrintPayselection, Menu_Printselection[7], {{1, "&Coinage"}, {2, "&Totals"}});
  AddItems(Menu_PrintERselection, Menu_Printselection[9], {{1, "&Details"}, {2, "&MTD Totals"}, {3, "&YTD Totals"}});
  AddItems(Menu_Quitselection, QuitMnu, {{1, "&Backup Data then Exit Dorvi"}, {2, "&Exit Dorvi"}});
  AddItems(Menu_Utilitiesselection, UtilitiesMnu,
           {{1, "&Backup Data"}, {2, "&Change Data Drive"}, {3, "Initialize &Files"}, {4, "&List Data Files"},
            {5, "&Restore Data"}, {6, "&Set Data Directory"}, {7, "&Window to DOS"}});
  AddItems(Menu_Helpselection, HelpMnu,
           {{1, "&Contents"}, {2, "&Search For Help On..."}, {3, "&Keyboard"}, {4, "&Using Help"}, {5, "-"},
            {6, "&About Dorvi"}, {7, "&Telephone Support"}});

  onLoad = [this] { Form_Load(); };
  onUnload = [this] { Form_Unload(); };
  Menu_Ageselection.onClick = [this](int i) { Menu_Ageselection_Click(i); };
  Menu_Calcselection.onClick = [this](int i) { Menu_Calcselection_Click(i); };
  Menu_Editselection.onClick = [this](int i) { Menu_Editselection_Click(i); };
  Menu_EditEEselection.onClick = [this](int i) { Menu_EditEEselection_Click(i); };
  Menu_EditERselection.onClick = [this](int i) { Menu_EditERselection_Click(i); };
  Menu_Printselection.onClick = [this](int i) { Menu_Printselection_Click(i); };
  Menu_PrintEEselection.onClick = [this](int i) { Menu_PrintEEselection_Click(i); };
  Menu_PrintListsselection.onClick = [this](int i) { Menu_PrintListsselection_Click(i); };
  Menu_PrintPayselection.onClick = [this](int i) { Menu_PrintPayselection_Click(i); };
  Menu_PrintERselection.onClick = [this](int i) { Menu_PrintERselection_Click(i); };
  Menu_Quitselection.onClick = [this](int i) { Menu_Quitselection_Click(i); };
  Menu_Utilitiesselection.onClick = [this](int i) { Menu_Utilitiesselection_Click(i); };
  Menu_Helpselection.onClick = [this](int i) { Menu_Helpselection_Click(i); };
}

std::string dv32fm2::Title(const forms::MenuItem& item) {
  std::string title;
  for (char c : item.Caption()) {
    if (c != '&') title += c;
  }
  return title;
}

void dv32fm2::Form_Load() {
  forms::CentreForm(*this);
  shell_.displayDirectory = common::DisplayDirectory(shell_.dataDirectory, shell_.displayDirectory);
  lblDefaultDiskDirectory.Caption = "Data = " + shell_.dataDrive + shell_.displayDirectory;
  lblDate.Caption = "Date = " + shell_.payrollDate;
}

// Closing the window by its control box ends the run as Quit > Exit Dorvi does, so the
// payroll date never outlives the system.
void dv32fm2::Form_Unload() {
  shell_.sys.help.HelpClose();
  ExitDorvi();
}

void dv32fm2::ExitDorvi() {
  shell_.sys.dos.CloseAll();
  RestoreRealDate(shell_);
  shell_.sys.dos.End();
}

void dv32fm2::Menu_Ageselection_Click(int index) {
  if (index == 9) {
    PostMenuChoice(shell_, index + 50);
    StartProgram(shell_, "dv32_prn.exe", true, Title(Menu_Ageselection[index]));
    return;
  }
  switch (index) {
    case 1: AgeMonth(shell_, 0); break;
    case 3: AgeYear(shell_); break;
    case 5: UnAgeMonth(shell_, 0); break;
    case 7: UnAgeYear(shell_); break;
    default: break;
  }
}

void dv32fm2::Menu_Calcselection_Click(int index) {
  PostMenuChoice(shell_, index);
  switch (index) {
    case 0: case 1: case 2: case 4: case 6: case 8:
      StartProgram(shell_, "dv32_CAL.exe", true, Title(Menu_Calcselection[index]));
      break;
    default:
      break;
  }
}

void dv32fm2::Menu_Editselection_Click(int index) {
  PostMenuChoice(shell_, index);
  if (index == 1 || index == 7) StartProgram(shell_, "dv32_ATE.exe", true, Title(Menu_Editselection[index]));
  // Items 3 and 5 open their submenus: the code stays written, nothing starts.
}

void dv32fm2::Menu_EditEEselection_Click(int index) {
  PostMenuChoice(shell_, index);
  if (const Target* t = Find(kEditEmployee, index)) {
    StartProgram(shell_, t->executable, t->closeFiles, Title(Menu_EditEEselection[index]));
  }
}

void dv32fm2::Menu_EditERselection_Click(int index) {
  PostMenuChoice(shell_, index);
  if (index >= 1 && index <= 3) StartProgram(shell_, "dv32_COE.exe", true, Title(Menu_EditERselection[index]));
}

void dv32fm2::Menu_Printselection_Click(int index) {
  PostMenuChoice(shell_, index + 20);
  if (index == 1 || index == 11) StartProgram(shell_, "dv32_ATE.exe", false, Title(Menu_Printselection[index]));
  // Items 3, 5, 7 and 9 open their submenus: 23, 25, 27 or 29 stays written.
}

void dv32fm2::Menu_PrintEEselection_Click(int index) {
  PostMenuChoice(shell_, index + 20);
  if (index == 7) {
    AskPaySlipsTarget();
    return;
  }
  if (const Target* t = Find(kPrintEmployee, index)) {
    StartProgram(shell_, t->executable, t->closeFiles, Title(Menu_PrintEEselection[index]));
  }
}

void dv32fm2::AskPaySlipsTarget() {
  const std::string prompt = std::string("Do you wish to print to the Printer or the Screen?") + "\r\r" +
                             "Enter S for Screen" + "\r\r" + "    ... OR ..." + "\r\r" +
                             "Click OK or Press Enter for Printer.";
  const forms::InputResult answer = shell_.sys.forms.InputBox(prompt, "Print Pay Slips", "P");
  const std::string choice = common::UpperCase(common::TrimBlanks(answer.text));
  if (choice.empty()) return;  // 27 stays written; the main window stays
  const std::string title = Title(Menu_PrintEEselection[7]);
  StartProgram(shell_, choice == "S" ? "dv32_CAL.exe" : "dv32_PRN.exe", true, title);
}

void dv32fm2::Menu_PrintListsselection_Click(int index) {
  PostMenuChoice(shell_, index + 40);
  if (index >= 1 && index <= 8) {
    StartProgram(shell_, "dv32_prn.exe", true, Title(Menu_PrintListsselection[index]));
  }
}

void dv32fm2::Menu_PrintPayselection_Click(int index) {
  PostMenuChoice(shell_, index + 20);
  if (index == 1 || index == 2) StartProgram(shell_, "dv32_prn.exe", false, Title(Menu_PrintPayselection[index]));
}

void dv32fm2::Menu_PrintERselection_Click(int index) {
  PostMenuChoice(shell_, index + 20);
  if (index >= 1 && index <= 3) StartProgram(shell_, "dv32_COE.exe", false, Title(Menu_PrintERselection[index]));
}

void dv32fm2::Menu_Quitselection_Click(int index) {
  if (index == 1) {
    // The backup runs to its end, whatever its outcome, before the exit.
    BackupData(shell_);
  } else if (index != 2) {
    return;
  }
  ExitDorvi();
}

void dv32fm2::Menu_Utilitiesselection_Click(int index) {
  if (index == 3) {
    PostMenuChoice(shell_, index);
    StartProgram(shell_, "dv32_IN.exe", false, Title(Menu_Utilitiesselection[index]));
    return;
  }
  switch (index) {
    case 1: BackupData(shell_); break;
    case 2: ChangeDataDrive(shell_); break;
    case 4:
      shell_.sys.forms.screen.MousePointer = forms::kHourglass;
      ListDataFiles(shell_);
      break;
    case 5: RestoreData(shell_); break;
    case 6: SetDataDirectory(shell_); break;
    case 7: WindowToDos(shell_); break;
    default: break;
  }
}

void dv32fm2::Menu_Helpselection_Click(int index) {
  help::Help& help = shell_.sys.help;
  switch (index) {
    case 1: help.HelpShowTopic("Contents"); break;
    case 2: help.HelpSearch(); break;
    case 3: help.HelpShowTopic("Keyboard Shortcut Keys"); break;
    case 4: help.HelpShowTopic("Using Help"); break;
    case 6: shell_.aboutBox->Show(forms::kModal); break;
    case 7: shell_.supportBox->Show(forms::kModal); break;
    default: break;
  }
}

}  // namespace shell
