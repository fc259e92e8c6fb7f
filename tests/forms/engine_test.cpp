// The engine on the headless terminal: focus, default and cancel buttons, access keys,
// option groups, list boxes, text boxes, modal forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_test_kit.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::HeadlessTest;

// A small form: three fields (the middle one hidden), four buttons (one hidden, one
// disabled), two option groups and a list.
class Demo : public forms::Form {
 public:
  explicit Demo(forms::Engine& e, std::vector<std::string>& log) : Form(e, "Demo"), log_(log) {
    Move(10, 3, 60, 18);
    Caption = "Demo";
    BorderStyle = forms::kBorderSingle;
    lblName.Move(1, 0, 8, 1);
    lblName.Caption = "&Name";
    for (int i = 0; i < 3; ++i) {
      auto& t = FieldBoxes.Add(i);
      t.Move(10, i * 2, 12, 1);
      t.TabIndex = i;
      t.Text = "field" + std::to_string(i);
    }
    FieldBoxes[1].Visible = false;
    cmdOK.Move(30, 0, 10, 1);
    cmdOK.Caption = "&OK";
    cmdOK.Default = true;
    cmdOK.TabIndex = 3;
    cmdHidden.Move(30, 2, 10, 1);
    cmdHidden.Caption = "&Hidden";
    cmdHidden.Visible = false;
    cmdHidden.TabIndex = 4;
    cmdDisabled.Move(30, 4, 10, 1);
    cmdDisabled.Caption = "&Disabled";
    cmdDisabled.Enabled = false;
    cmdDisabled.TabIndex = 5;
    cmdCancel.Move(30, 6, 10, 1);
    cmdCancel.Caption = "&Cancel";
    cmdCancel.Cancel = true;
    cmdCancel.TabIndex = 6;
    fraA.Move(0, 8, 20, 4);
    fraA.Caption = "Group A";
    optA1.Move(0, 0, 10, 1);
    optA1.Caption = "A&1";
    optA1.TabIndex = 7;
    optA1.Value = true;
    optA2.Move(0, 1, 10, 1);
    optA2.Caption = "A&2";
    optA2.TabIndex = 8;
    fraB.Move(22, 8, 20, 4);
    fraB.Caption = "Group B";
    optB1.Move(0, 0, 10, 1);
    optB1.Caption = "B1";
    optB1.TabIndex = 9;
    optB2.Move(0, 1, 10, 1);
    optB2.Caption = "B2";
    optB2.TabIndex = 10;
    optB2.Value = true;
    chkFlag.Move(44, 8, 12, 1);
    chkFlag.Caption = "&Flag";
    chkFlag.TabIndex = 11;
    lstItems.Move(44, 10, 12, 5);
    lstItems.TabIndex = 12;
    for (const char* s : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"}) lstItems.AddItem(s);

    FieldBoxes.onGotFocus = [this](int i) { log_.push_back("focus FieldBoxes(" + std::to_string(i) + ")"); };
    for (forms::Control* c : AllControls()) {
      if (c->Index() >= 0) continue;
      c->onGotFocus = [this, c] { log_.push_back("focus " + c->Name()); };
    }
    cmdOK.onClick = [this] { log_.push_back("click cmdOK"); };
    cmdCancel.onClick = [this] { log_.push_back("click cmdCancel"); };
    cmdDisabled.onClick = [this] { log_.push_back("click cmdDisabled"); };
    optA1.onClick = [this] { log_.push_back("click optA1"); };
    optA2.onClick = [this] { log_.push_back("click optA2"); };
    chkFlag.onClick = [this] { log_.push_back("click chkFlag " + std::to_string(chkFlag.Value())); };
    lstItems.onDblClick = [this] { log_.push_back("dblclick " + lstItems.Text()); };
    lstItems.onKeyPress = [this](int& k) { log_.push_back("keypress " + std::to_string(k) + " " + lstItems.Text()); };
    onUnload = [this] { log_.push_back("unload"); };
  }

  forms::Label lblName{*this, "lblName"};
  forms::ControlArray<forms::TextBox> FieldBoxes{*this, "FieldBoxes"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdHidden{*this, "cmdHidden"};
  forms::CommandButton cmdDisabled{*this, "cmdDisabled"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};
  forms::Frame fraA{*this, "fraA"};
  forms::OptionButton optA1{fraA, "optA1"};
  forms::OptionButton optA2{fraA, "optA2"};
  forms::Frame fraB{*this, "fraB"};
  forms::OptionButton optB1{fraB, "optB1"};
  forms::OptionButton optB2{fraB, "optB2"};
  forms::CheckBox chkFlag{*this, "chkFlag"};
  forms::ListBox lstItems{*this, "lstItems"};

 private:
  std::vector<std::string>& log_;
};

// Screen cell of a control's top-left corner on the Demo form (border 1, at 10,3).
constexpr int kInnerCol = 11;
constexpr int kInnerRow = 4;

class EngineTest : public HeadlessTest {
 protected:
  // Runs the Demo form with the keys; the form is unloaded by Esc-free means at the end.
  void RunDemo(const std::string& keys, const std::function<void(Demo&)>& after = {}) {
    Start(keys + "{C-F4}");
    auto r = hs().Run([&](platform::System& sys) {
      Demo fm(sys.forms, log);
      fm.Show();
      if (after) {
        sys.forms.RunUntil([&] { return !fm.IsLoaded(); });
        after(fm);
        fm.Unload();
      }
      sys.forms.Run();
    });
    EXPECT_EQ(r.outcome, term::RunResult::Outcome::Returned);
  }
  std::vector<std::string> Focuses() const {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l.rfind("focus ", 0) == 0) out.push_back(l.substr(6));
    return out;
  }
  std::vector<std::string> log;
};

TEST_F(EngineTest, TabSkipsHiddenAndDisabledControlsInTabIndexOrder) {
  RunDemo("{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{S-TAB}{S-TAB}");
  const std::vector<std::string> want = {
      "FieldBoxes(0)",  // first focus on show
      "FieldBoxes(2)",  // FieldBoxes(1) is hidden
      "cmdOK",          // cmdHidden hidden, cmdDisabled disabled
      "cmdCancel",
      "optA1",  // the chosen button of group A
      "optB2",  // the chosen button of group B
      "chkFlag",
      "lstItems",
      "FieldBoxes(0)",  // round again
      "lstItems",       // Shift+Tab back
      "chkFlag",
  };
  EXPECT_EQ(Focuses(), want);
}

TEST_F(EngineTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  RunDemo("{ENTER}{ESC}{TAB}{TAB}{TAB}{ENTER}{SPACE}");
  std::vector<std::string> clicks;
  for (const auto& l : log)
    if (l.rfind("click", 0) == 0) clicks.push_back(l);
  // Enter in a field presses the default; Esc the cancel; on a focused button Enter and
  // Space press that button.
  EXPECT_EQ(clicks, (std::vector<std::string>{"click cmdOK", "click cmdCancel", "click cmdCancel", "click cmdCancel"}));
}

TEST_F(EngineTest, AccessKeysPressButtonsChooseOptionsAndTickCheckBoxes) {
  RunDemo("{ALT-c}{ALT-2}{ALT-f}{ALT-d}");
  EXPECT_NE(std::find(log.begin(), log.end(), "click cmdCancel"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "click optA2"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "click chkFlag 1"), log.end());
  // A disabled button's access key does nothing.
  EXPECT_EQ(std::find(log.begin(), log.end(), "click cmdDisabled"), log.end());
  EXPECT_EQ(Focuses().back(), "chkFlag");
}

TEST_F(EngineTest, OneOptionIsChosenPerFrame) {
  RunDemo("{ALT-2}{DOWN}{DOWN}", [&](Demo& fm) {
    // Alt+2 chose A2; Down wraps round the group to A1 and on to A2 again.
    EXPECT_TRUE(fm.optA2.Value());
    EXPECT_FALSE(fm.optA1.Value());
    EXPECT_TRUE(fm.optB2.Value());  // the other frame keeps its choice
    fm.optB1.Value = true;
    EXPECT_FALSE(fm.optB2.Value());
    EXPECT_TRUE(fm.optA2.Value());
  });
}

// Typed punctuation is a character, never the arrow or page key of the same number
// ("(" is not Down, "%" not Left, "!" not Page Up): it moves no option and no list line.
TEST_F(EngineTest, PunctuationMovesNoOptionAndNoListLine) {
  RunDemo("{TAB}{TAB}{TAB}{TAB}({TAB}{TAB}{TAB}(!\"$", [&](Demo& fm) {
    EXPECT_TRUE(fm.optA1.Value());
    EXPECT_FALSE(fm.optA2.Value());
    EXPECT_EQ(fm.lstItems.ListIndex(), -1);
  });
  EXPECT_EQ(Focuses().back(), "lstItems");
}

TEST_F(EngineTest, ListRaisesKeyPressForCharacterKeysButNotForArrows) {
  // Focus the list (Shift+Tab from the first field), move with the arrows, then keys.
  RunDemo("{S-TAB}{DOWN}{DOWN}{UP}{END}{HOME}{DOWN}x{ENTER}{ESC}{BS}", [&](Demo& fm) {
    EXPECT_EQ(fm.lstItems.ListIndex(), 1);
  });
  std::vector<std::string> presses;
  for (const auto& l : log)
    if (l.rfind("keypress", 0) == 0) presses.push_back(l);
  EXPECT_EQ(presses, (std::vector<std::string>{"keypress 120 Bravo", "keypress 8 Bravo"}));
  // On this form Enter and Esc press its default and cancel buttons.
  EXPECT_NE(std::find(log.begin(), log.end(), "click cmdOK"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "click cmdCancel"), log.end());
}

TEST_F(HeadlessTest, ListWithoutDefaultButtonsGetsEnterAndEscAsKeyPress) {
  std::vector<int> keys;
  Start("{DOWN}{ENTER}{ESC} {F1}{PGDN}");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    forms::ListBox lst(f, "lst");
    lst.AddItem("one");
    lst.AddItem("two");
    lst.onKeyPress = [&](int& k) { keys.push_back(k); };
    f.Show();
    try {
      sys.forms.Run();
    } catch (const term::ScriptExhausted&) {
    }
    EXPECT_EQ(lst.ListIndex(), 1);
    f.Unload();
  });
  EXPECT_EQ(keys, (std::vector<int>{13, 27, 32}));
}

TEST_F(EngineTest, ListLinePickedByDoubleClick) {
  // The list stands at inner (44,10): border, so its first line is one row lower.
  const int row = kInnerRow + 10 + 1 + 2;  // "Charlie"
  const int col = kInnerCol + 44 + 2;
  RunDemo("{DCLICK " + std::to_string(row) + "," + std::to_string(col) + "}");
  EXPECT_NE(std::find(log.begin(), log.end(), "dblclick Charlie"), log.end());
}

TEST_F(EngineTest, TextBoxSelectsItsTextOnFocusAndTypingReplacesIt) {
  RunDemo("{TAB}{S-TAB}new{TAB}{END}!", [&](Demo& fm) {
    EXPECT_EQ(fm.FieldBoxes[0].Text(), "new");
    EXPECT_EQ(fm.FieldBoxes[2].Text(), "field2!");
  });
}

TEST_F(EngineTest, TextBoxEditingKeys) {
  RunDemo("{HOME}{DEL}{RIGHT}X{END}{BS}{BS}{S-LEFT}{S-LEFT}Z", [&](Demo& fm) {
    // "field0" -> "ield0" -> "iXeld0" -> "iXel" -> select "el" -> "iXZ"
    EXPECT_EQ(fm.FieldBoxes[0].Text(), "iXZ");
    EXPECT_EQ(fm.FieldBoxes[0].SelStart(), 3);
  });
}

TEST_F(EngineTest, ControlBoxAndCtrlF4UnloadTheForm) {
  Start("{CLICK 3,12}");
  std::vector<std::string> l;
  auto r = hs().Run([&](platform::System& sys) {
    Demo fm(sys.forms, l);
    fm.Show();
    sys.forms.Run();
  });
  EXPECT_EQ(r.outcome, term::RunResult::Outcome::Returned);
  EXPECT_EQ(l.back(), "unload");
}

TEST_F(EngineTest, ScriptUsedUpFailsAtOnce) {
  Start("{TAB}");
  std::vector<std::string> l;
  EXPECT_THROW(hs().Run([&](platform::System& sys) {
                 Demo fm(sys.forms, l);
                 fm.Show();
                 sys.forms.Run();
               }),
               term::ScriptExhausted);
}

// A modeless main form that opens a modal one: the modal form takes the keys until it
// closes, then the main form has them again.
class Child : public forms::Form {
 public:
  Child(forms::Engine& e, std::vector<std::string>& log) : Form(e, "Child"), log_(log) {
    Move(20, 8, 30, 6);
    Caption = "Child";
    txtValue.Move(1, 1, 10, 1);
    cmdClose.Move(15, 1, 10, 1);
    cmdClose.Caption = "Close";
    cmdClose.Default = true;
    cmdClose.onClick = [this] {
      log_.push_back("child closes with " + txtValue.Text());
      Unload();
    };
  }
  forms::TextBox txtValue{*this, "txtValue"};
  forms::CommandButton cmdClose{*this, "cmdClose"};

 private:
  std::vector<std::string>& log_;
};

class Parent : public forms::Form {
 public:
  Parent(forms::Engine& e, std::vector<std::string>& log)
      : Form(e, "Parent"), child(e, [&e, &log] { return std::make_unique<Child>(e, log); }), log_(log) {
    Move(0, 0, 80, 25);
    Caption = "Parent";
    cmdOpen.Move(1, 1, 10, 1);
    cmdOpen.Caption = "&Open";
    cmdOpen.onClick = [this] {
      log_.push_back("opening");
      child->Show(forms::kModal);
      log_.push_back("modal returned");
    };
    cmdQuit.Move(1, 3, 10, 1);
    cmdQuit.Caption = "&Quit";
    cmdQuit.onClick = [this] { Unload(); };
  }
  forms::CommandButton cmdOpen{*this, "cmdOpen"};
  forms::CommandButton cmdQuit{*this, "cmdQuit"};
  forms::FormHandle<Child> child;

 private:
  std::vector<std::string>& log_;
};

TEST_F(HeadlessTest, ModalFormOverAModelessOneTakesTheKeysUntilItCloses) {
  std::vector<std::string> log;
  // Alt+Q while the modal form is up goes to the modal form (which has no Q) and does nothing.
  Start("{ENTER}{ALT-q}abc{SNAP}{ENTER}{ENTER}{SNAP}{ENTER}{ALT-q}");
  auto r = hs().Run([&](platform::System& sys) {
    auto& fm = sys.forms.Own(std::make_unique<Parent>(sys.forms, log));
    fm.Show();
  });
  EXPECT_EQ(r.outcome, term::RunResult::Outcome::Returned);
  EXPECT_EQ(log, (std::vector<std::string>{"opening", "child closes with abc", "modal returned", "opening",
                                           "child closes with ", "modal returned"}));
  ASSERT_EQ(hs().Snapshots().size(), 2u);
  EXPECT_NE(hs().Snapshots()[0].find(" Child "), std::string::npos);
  EXPECT_NE(hs().Snapshots()[1].find(" Child "), std::string::npos);
}

TEST_F(HeadlessTest, FormHandleLoadsOnFirstTouchAndAfreshAfterUnload) {
  std::vector<std::string> log;
  int loads = 0;
  struct Counted : forms::Form {
    Counted(forms::Engine& e, int& n) : Form(e, "Counted") {
      onLoad = [&n, this] {
        ++n;
        lst.AddItem("line");
      };
    }
    forms::ListBox lst{*this, "lst"};
  };
  Start("");
  hs().Run([&](platform::System& sys) {
    forms::FormHandle<Counted> h(sys.forms, [&] { return std::make_unique<Counted>(sys.forms, loads); });
    EXPECT_FALSE(h.Loaded());
    EXPECT_EQ(h->lst.ListCount(), 1);  // the first touch ran Form_Load
    EXPECT_EQ(loads, 1);
    h->lst.AddItem("more");
    h->Unload();
    EXPECT_EQ(h->lst.ListCount(), 1);  // a fresh form: design values, loaded again
    EXPECT_EQ(loads, 2);
    h->Unload();
  });
}

TEST_F(HeadlessTest, ChainFromFormLoadPassesThrough) {
  struct Chainer : forms::Form {
    Chainer(forms::Engine& e, dos::Dos& d) : Form(e, "Chainer") {
      onLoad = [&d] { d.Chain("dv32_CAL.exe"); };
    }
  };
  Start("");
  auto r = hs().Run([&](platform::System& sys) {
    Chainer c(sys.forms, sys.dos);
    c.Show();
    ADD_FAILURE() << "a chain never returns";
  });
  EXPECT_EQ(r.outcome, term::RunResult::Outcome::Chained);
  EXPECT_EQ(r.program, "dv32_CAL.exe");
}

TEST_F(HeadlessTest, ShiftF1ArrivesAsKeyUp112WithShift1) {
  std::vector<std::pair<int, int>> ups;
  Start("{S-F1}{F1}{C-S-F1}");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    forms::CommandButton b(f, "b");
    b.onKeyUp = [&](int k, int s) { ups.emplace_back(k, s); };
    f.Show();
    try {
      sys.forms.Run();
    } catch (const term::ScriptExhausted&) {
    }
    f.Unload();
  });
  EXPECT_EQ(ups, (std::vector<std::pair<int, int>>{{112, 1}, {112, 0}, {112, 3}}));
}

}  // namespace
