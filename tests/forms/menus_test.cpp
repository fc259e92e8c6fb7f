// Menus: the bar by Alt+letter, F10 and the mouse, drop-downs, cascaded submenus, separators,
// disabled items and the Click of parent items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_test_kit.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::HeadlessTest;

class MenuForm : public forms::Form {
 public:
  MenuForm(forms::Engine& e, std::vector<std::string>& log) : Form(e, "dv32fm2"), log_(log) {
    Move(7, 2, 65, 20);
    Caption = "Dorvi Payroll System V 3.2";
    BackColor = 1;
    ForeColor = 7;
    AgeMnu.Caption = "&Age";
    Menu_Ageselection.Add(1, "Age &Month");
    Menu_Ageselection.Add(2, "-");
    Menu_Ageselection.Add(3, "Age &Year");
    calcmnu.Caption = "&Calc";
    Menu_Calcselection.Add(0, "&Normal Pay");
    Menu_Calcselection.Add(1, "&Apportion LSL Pay");
    Menu_Calcselection.Add(2, "&Termination Pay").Enabled = false;
    EditMnu.Caption = "&Edit";
    Menu_Editselection.Add(1, "&Awards");
    Menu_Editselection.Add(2, "-");
    Menu_Editselection.Add(3, "Employe&e");
    Menu_Editselection.Add(4, "-");
    Menu_Editselection.Add(5, "Employe&r");
    Menu_Editselection.Add(6, "-");
    Menu_Editselection.Add(7, "&Tax Scales");
    Menu_EditEEselection.Add(1, "&Allowances");
    Menu_EditEEselection.Add(2, "&Base Data");
    Menu_EditERselection.Add(1, "&Details");
    QuitMnu.Caption = "&Quit";
    Menu_Quitselection.Add(1, "&Exit Dorvi");
    lblAlt.Move(2, 15, 11, 1);
    lblAlt.Caption = "Alt = Menu";

    auto logger = [this](const char* name) {
      return [this, name](int index) { log_.push_back(std::string(name) + "(" + std::to_string(index) + ")"); };
    };
    Menu_Ageselection.onClick = logger("Age");
    Menu_Calcselection.onClick = logger("Calc");
    Menu_Editselection.onClick = logger("Edit");
    Menu_EditEEselection.onClick = logger("EditEE");
    Menu_EditERselection.onClick = logger("EditER");
    EditMnu.onClick = [this] { log_.push_back("EditMnu"); };
    Menu_Quitselection.onClick = [this](int) { Unload(); };
  }

  forms::MenuItem AgeMnu{*this, "AgeMnu"};
  forms::MenuArray Menu_Ageselection{AgeMnu, "Menu_Ageselection"};
  forms::MenuItem calcmnu{*this, "calcmnu"};
  forms::MenuArray Menu_Calcselection{calcmnu, "Menu_Calcselection"};
  forms::MenuItem EditMnu{*this, "EditMnu"};
  forms::MenuArray Menu_Editselection{EditMnu, "Menu_Editselection"};
  forms::MenuArray Menu_EditEEselection{Menu_Editselection, 3, "Menu_EditEEselection"};
  forms::MenuArray Menu_EditERselection{Menu_Editselection, 5, "Menu_EditERselection"};
  forms::MenuItem QuitMnu{*this, "QuitMnu"};
  forms::MenuArray Menu_Quitselection{QuitMnu, "Menu_Quitselection"};
  forms::Label lblAlt{*this, "lblAlt"};

 private:
  std::vector<std::string>& log_;
};

class MenusTest : public HeadlessTest {
 protected:
  std::vector<std::string> Run(const std::string& keys) {
    std::vector<std::string> log;
    Start(keys + "{ALT-q}e");
    auto r = hs().Run([&](platform::System& sys) {
      MenuForm fm(sys.forms, log);
      fm.Show();
      sys.forms.Run();
    });
    EXPECT_EQ(r.outcome, term::RunResult::Outcome::Returned);
    return log;
  }
};

TEST_F(MenusTest, AltLetterOpensAMenuAndALetterChoosesAnItem) {
  EXPECT_EQ(Run("{ALT-a}y{ALT-c}n"), (std::vector<std::string>{"Age(3)", "Calc(0)"}));
}

TEST_F(MenusTest, CascadedSubmenuRaisesTheParentItemsClickWhenItOpens) {
  EXPECT_EQ(Run("{ALT-e}eb"), (std::vector<std::string>{"EditMnu", "Edit(3)", "EditEE(2)"}));
}

TEST_F(MenusTest, F10ThenArrowsAndEnterSkippingSeparators) {
  // F10 highlights Age; Right twice to Edit; Enter drops it (Awards highlighted); Down skips
  // the separator to Employee; Right opens its submenu; Down, Enter: Base Data.
  EXPECT_EQ(Run("{F10}{RIGHT}{RIGHT}{ENTER}{DOWN}{RIGHT}{DOWN}{ENTER}"),
            (std::vector<std::string>{"EditMnu", "Edit(3)", "EditEE(2)"}));
}

TEST_F(MenusTest, F10ThenTheLetterOfAMenu) {
  EXPECT_EQ(Run("{F10}ea"), (std::vector<std::string>{"EditMnu", "Edit(1)"}));
}

TEST_F(MenusTest, EscClosesOneLevelAtATime) {
  // Esc closes the submenu, then the menu; nothing is chosen.
  EXPECT_EQ(Run("{ALT-e}e{ESC}{ESC}"), (std::vector<std::string>{"EditMnu", "Edit(3)"}));
}

TEST_F(MenusTest, DisabledItemIsNotChosen) {
  EXPECT_EQ(Run("{ALT-c}t{ESC}"), std::vector<std::string>{});
}

TEST_F(MenusTest, MouseOpensTheMenuAndChoosesAnItem) {
  // The bar stands in the form's first inner row (row 3); "Age" at columns 9..11, "Calc" after.
  // The Calc drop-down's first item is two rows below the bar.
  EXPECT_EQ(Run("{CLICK 3,14}{CLICK 5,16}"), (std::vector<std::string>{"Calc(0)"}));
}

TEST_F(MenusTest, BarAndDropDownAreDrawn) {
  std::vector<std::string> log;
  Start("{SNAP}{ALT-e}e{SNAP}{ESC}{ESC}{ALT-q}e");
  hs().Run([&](platform::System& sys) {
    MenuForm fm(sys.forms, log);
    fm.Show();
    sys.forms.Run();
  });
  const auto& snaps = hs().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  auto row = [&](int snap, int r) { return snaps[static_cast<std::size_t>(snap)].substr(static_cast<std::size_t>(r * 81), 80); };
  EXPECT_EQ(row(0, 3).substr(8, 26), "  Age  Calc  Edit  Quit   ");
  EXPECT_EQ(row(0, 19).substr(10, 10), "Alt = Menu");  // controls stand below the bar
  EXPECT_NE(row(1, 5).find("Awards"), std::string::npos);
  EXPECT_NE(row(1, 6).find("\xC3\xC4\xC4"), std::string::npos);  // a separator line
  EXPECT_NE(row(1, 7).find("Employee   \x10"), std::string::npos);  // submenu mark
  EXPECT_NE(row(1, 7).find("Allowances"), std::string::npos);     // the cascade beside it
}

}  // namespace
