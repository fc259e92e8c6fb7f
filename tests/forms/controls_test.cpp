// Drawing and behaviour of single controls and form frames.

#include <gtest/gtest.h>

#include <fstream>

#include "forms_test_kit.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::HeadlessTest;

// Drives labels, buttons, text boxes, list boxes and form frames without a real terminal. Apart
// from the CentreForm test, which makes its own HeadlessSystem, a test hands a key script to Start
// and builds its form and controls inside hs().Run, because they need the System passed in there.
// Where keys are played, Show and sys.forms.Run follow; {C-F4} closes the form and ends that loop,
// while a script that runs out first ends it with term::ScriptExhausted. {SNAP} stores the screen,
// which can still be read after the run, as can variables captured by reference.
struct WrapCase {
  const char* caption;
  int width;
  int height;
  std::vector<std::string> lines;
};

// GoogleTest finds this overload through the namespace of WrapCase and shows the parameter with
// it, for example as 10x1, instead of dumping the bytes of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class LabelWrap : public HeadlessTest, public ::testing::WithParamInterface<WrapCase> {};

// Lines() is read without Show, so the script is empty and no event loop runs. The width limits
// the length of a line, the height the number of lines kept.
TEST_P(LabelWrap, AtBlanksAndCrDroppingWhatDoesNotFit) {
  const WrapCase& c = GetParam();
  Start("");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    forms::Label l(f, "l");
    l.Move(0, 0, c.width, c.height);
    l.Caption = c.caption;
    EXPECT_EQ(l.Lines(), c.lines) << c.caption;
  });
}

// "Total Absent Hours Since" is exactly 24 characters and stays on one line, while "Total Unworked
// Hours Since" would be 26 and breaks before "Since". A word longer than the width is cut: at
// width 8 "Processed" gives "Processe", and its "d" would need a third line that the height of 2
// does not allow. A double \r leaves an empty line, and an empty caption still yields one empty
// line.
INSTANTIATE_TEST_SUITE_P(
    Captions, LabelWrap,
    ::testing::Values(WrapCase{"Elig Term Pay", 10, 1, {"Elig Term"}},
                      WrapCase{"Unworked Hrs", 11, 1, {"Unworked"}},
                      WrapCase{"Total Absent Hours Since Last Update", 24, 2, {"Total Absent Hours Since", "Last Update"}},
                      WrapCase{"Total Unworked Hours Since Last Update", 24, 2, {"Total Unworked Hours", "Since Last Update"}},
                      WrapCase{"0 Pays Processed", 9, 2, {"0 Pays", "Processed"}},
                      WrapCase{"0 Pays Processed", 8, 2, {"0 Pays", "Processe"}},
                      WrapCase{"LIMITED telephone support on a strictly\rYOU CALL US BASIS is provided FREE.\r\rFULL", 50, 8,
                               {"LIMITED telephone support on a strictly", "YOU CALL US BASIS is provided FREE.", "", "FULL"}},
                      WrapCase{"Averyveryverylongword here", 10, 3, {"Averyveryv", "erylongwor", "d here"}},
                      WrapCase{"", 5, 1, {""}}));

TEST_F(HeadlessTest, LabelAlignmentAndColours) {
  Start("{SNAP}");
  // Nothing in the script closes the form, so the exception is the expected end of the run; the
  // snapshot was taken before it.
  EXPECT_THROW(hs().Run([&](platform::System& sys) {
                 forms::Form f(sys.forms, "f");
                 f.Move(0, 0, 40, 6);
                 f.BorderStyle = forms::kBorderNone;
                 forms::Label right(f, "lblGrossPay");
                 right.Move(0, 0, 15, 1);
                 right.Alignment = forms::kRightJustify;
                 right.Caption = " 1234.50";
                 forms::Label centre(f, "c");
                 centre.Move(0, 1, 10, 1);
                 centre.Alignment = forms::kCenter;
                 centre.Caption = "mid";
                 forms::Label red(f, "red");
                 red.Move(0, 2, 10, 1);
                 red.Caption = "red";
                 f.Show();
                 red.ForeColor = 4;  // colours change at run time
                 sys.forms.Run();
               }),
               term::ScriptExhausted);
  const std::string& s = hs().Snapshots().at(0);
  EXPECT_EQ(s.substr(0, 15), "        1234.50");
  // A snapshot holds 81 characters per screen row, the 80 cells and a separator, so row 1 starts
  // at 81. "mid" leaves 7 of the 10 cells blank, and the odd one goes to the right: 3 before, 4
  // after.
  EXPECT_EQ(s.substr(81, 10), "   mid    ");
  EXPECT_EQ(hs().CellAt(2, 0).fore, 4);
  EXPECT_EQ(hs().CellAt(2, 0).back, 7);
}

// The access character of a caption is marked in its cell (a terminal without colours
// underlines it), and only that character.
TEST_F(HeadlessTest, TheAccessCharacterOfACaptionIsMarked) {
  Start("{SNAP}");
  EXPECT_THROW(hs().Run([&](platform::System& sys) {
                 forms::Form f(sys.forms, "f");
                 f.Move(0, 0, 40, 6);
                 f.BorderStyle = forms::kBorderNone;
                 forms::CommandButton print(f, "cmdPrint");
                 print.Move(0, 0, 12, 1);
                 print.Caption = "Prin&t";
                 forms::Label plain(f, "lbl");
                 plain.Move(0, 2, 10, 1);
                 plain.Caption = "Total";
                 f.Show();
                 sys.forms.Run();
               }),
               term::ScriptExhausted);
  const std::string row = hs().Snapshots().at(0).substr(0, 12);
  const std::size_t t = row.find("Print") + 4;
  ASSERT_NE(row.find("Print"), std::string::npos) << row;
  for (int c = 0; c < 12; ++c)
    EXPECT_EQ(hs().CellAt(0, c).access, static_cast<std::size_t>(c) == t) << "column " << c << " of " << row;
  for (int c = 0; c < 10; ++c) EXPECT_FALSE(hs().CellAt(2, c).access) << c;
}

TEST_F(HeadlessTest, FormFramesByBorderStyle) {
  Start("{SNAP}");
  EXPECT_THROW(hs().Run([&](platform::System& sys) {
                 forms::Form a(sys.forms, "a");
                 a.Move(0, 0, 30, 3);
                 a.BorderStyle = forms::kBorderSingle;
                 a.Caption = "Select Employee(s)";
                 a.MinButton = false;
                 a.MaxButton = false;
                 forms::Form b(sys.forms, "b");
                 b.Move(0, 4, 30, 3);
                 b.BorderStyle = forms::kBorderDouble;
                 b.ControlBox = false;
                 b.MinButton = false;
                 b.MaxButton = false;
                 b.Caption = "A caption far too long to stand in the row";
                 // This form leaves ControlBox, MinButton and MaxButton at their defaults, and its
                 // expected top row shows all three.
                 forms::Form c(sys.forms, "c");
                 c.Move(0, 8, 30, 3);
                 c.BorderStyle = forms::kBorderSizable;
                 c.Caption = "Main";
                 a.Show();
                 b.Show();
                 c.Show();
                 sys.forms.Run();
               }),
               term::ScriptExhausted);
  const std::string& s = hs().Snapshots().at(0);
  // Cuts the first 30 cells, the width of the forms, out of screen row r. The forms are 3 rows
  // high and start at rows 0, 4 and 8, so they do not cover each other.
  auto row = [&](int r) { return s.substr(static_cast<std::size_t>(r * 81), 30); };
  // The caption with a blank on either side is centred on the whole width, not on the space the
  // buttons leave: 20 characters in 30 start at column 5, right after the corner, the 3 cells of
  // the control box and one line character.
  EXPECT_EQ(row(0), "\xDA[\xFE]\xC4 Select Employee(s) \xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(row(2), "\xC0" + std::string(28, '\xC4') + "\xD9");
  // The caption is too long for the row, so it is cut, but the blank next to each corner remains.
  EXPECT_EQ(row(4).substr(0, 2), "\xC9 ");
  EXPECT_EQ(row(4).substr(28, 2), " \xBB");
  EXPECT_EQ(row(5).substr(0, 1), "\xBA");
  EXPECT_EQ(row(8), "\xDA[\xFE]" + std::string(8, '\xC4') + " Main " + std::string(9, '\xC4') + "\x1F\x1E\xBF");
}

TEST(CentreForm, Arithmetic) {
  struct Case {
    int w, h, left, top;
  };
  // Half of what is left of 80 x 25, rounded down for these sizes: 65 x 20 leaves 15 and 5, so
  // left 7 and top 2. A form larger than the screen gets a negative position, 82 x 27 giving -1
  // and -1, and is not held at 0.
  for (const Case& c : {Case{78, 20, 1, 2}, Case{78, 25, 1, 0}, Case{65, 20, 7, 2}, Case{35, 20, 22, 2},
                        Case{26, 16, 27, 4}, Case{82, 27, -1, -1}}) {
    forms_test::TempDir dir;
    term::HeadlessSystem hs({dir.path(), {1996, 3, 15}, ""});
    hs.Run([&](platform::System& sys) {
      forms::Form f(sys.forms, "f");
      // Starts away from the expected places, so that a CentreForm that moved nothing would fail.
      f.Move(8, 4, c.w, c.h);
      forms::CentreForm(f);
      EXPECT_EQ(f.Left(), c.left) << c.w << "x" << c.h;
      EXPECT_EQ(f.Top(), c.top) << c.w << "x" << c.h;
    });
  }
}

// Script clicks name the row first and then the column, whereas Move takes left before top. {CLICK
// 4,14} is therefore inner row 3, column 13, which lies in the check box at left 12, top 3.
TEST_F(HeadlessTest, MouseClicksButtonsOptionsAndCheckBoxes) {
  std::vector<std::string> log;
  // Form at (0,0) with a single border: inner cells start at (1,1).
  Start("{CLICK 1,3}{CLICK 4,2}{CLICK 4,14}{CLICK 4,14}{RCLICK 1,3}{C-F4}");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    f.Move(0, 0, 40, 10);
    forms::CommandButton b(f, "b");
    b.Move(0, 0, 10, 1);
    b.Caption = "Go";
    b.onClick = [&] { log.push_back("click b"); };
    // The coordinates are relative to the button: screen column 3 less the border and the button's
    // left of 0 gives x 2, and row 1 gives y 0.
    b.onMouseUp = [&](int button, int, int x, int y) {
      log.push_back("mouseup " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    forms::OptionButton o1(f, "o1"), o2(f, "o2");
    o1.Move(0, 2, 10, 1);
    o1.Value = true;
    o2.Move(0, 3, 10, 1);
    o2.onClick = [&] { log.push_back("click o2"); };
    forms::CheckBox k(f, "k");
    k.Move(12, 3, 10, 1);
    k.Caption = "Tick";
    k.onClick = [&] { log.push_back("check " + std::to_string(k.Value())); };
    f.Show();
    sys.forms.Run();
  });
  // A left click reports the click before the mouse-up. The right click reports only a mouse-up,
  // with button 2, and does not press the button.
  EXPECT_EQ(log, (std::vector<std::string>{"click b", "mouseup 1 2,0", "click o2", "check 1", "check 0", "mouseup 2 2,0"}));
}

TEST_F(HeadlessTest, ClickPlacesTheCaretInAFocusedTextBox) {
  Start("{CLICK 1,3}X{C-F4}");
  std::string text;
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    f.Move(0, 0, 40, 10);
    forms::TextBox t(f, "t");
    t.Move(0, 0, 10, 1);
    t.Text = "abcd";
    f.Show();
    sys.forms.Run();
    // Copied here because the text box is destroyed when the lambda returns.
    text = t.Text();
  });
  // The box had the focus with its text selected; the click put the caret after "ab".
  EXPECT_EQ(text, "abXcd");
  EXPECT_TRUE(hs().Backend().CursorNow().visible);
}

// A text longer than its box scrolls with the caret; once deleting makes it shorter again,
// the box shows as much of it as fits rather than leaving blanks before the caret.
TEST_F(HeadlessTest, TextBoxShowsWhatFitsAfterDeletingAScrolledText) {
  // The 14 characters less 5 are 9, of which the 8-cell box shows the last 7 and the caret's cell.
  // Seven more deletions leave 2, which fit without scrolling.
  Start("{END}{SNAP}{BS}{BS}{BS}{BS}{BS}{SNAP}{HOME}{END}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{SNAP}{C-F4}");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    f.Move(0, 0, 40, 5);
    f.BorderStyle = forms::kBorderNone;
    forms::TextBox t(f, "t");
    t.Move(0, 0, 8, 1);
    t.Text = "abcdefghijklmn";
    f.Show();
    sys.forms.Run();
  });
  const auto& snaps = hs().Snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(snaps[0].substr(0, 8), "hijklmn ");  // the caret after the last character
  EXPECT_EQ(snaps[1].substr(0, 8), "cdefghi ");  // "abcdefghi": its end and the caret
  EXPECT_EQ(snaps[2].substr(0, 8), "ab      ");  // "ab" fits whole
}

TEST_F(HeadlessTest, FileListBoxListsTheMatchingFilesOfADirectory) {
  std::filesystem::create_directories(dir_.path() / "drives" / "c" / "pay");
  for (const char* n : {"eefile", "awards", "eefile.sav", "EFTDATA.DAT", "codata32"})
    std::ofstream(dir_.path() / "drives" / "c" / "pay" / n) << "x";
  Start("");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "dv32fm3");
    forms::FileListBox fil(f, "filList");
    // "*." matches only names without an extension, so eefile.sav and EFTDATA.DAT are left out,
    // while "*.*" below also takes names without a dot. The DOS path in capitals finds the
    // lower-case directory made above.
    fil.Pattern = "*.";
    fil.Path = "C:\\PAY\\";
    EXPECT_EQ(fil.Items(), (std::vector<std::string>{"awards", "codata32", "eefile"}));
    fil.Pattern = "*.*";
    EXPECT_EQ(fil.ListCount(), 5);
  });
}

TEST_F(HeadlessTest, ListBoxItemsByIndex) {
  Start("");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    forms::ListBox l(f, "lstEmployee");
    int clicks = 0;
    l.onClick = [&] { ++clicks; };
    l.AddItem("01.  A. B. Jones");
    l.AddItem("02.  C. D. Smith");
    // With an index the item is inserted there and the later ones move down, so the two employees
    // end at 2 and 3.
    l.AddItem("Start From Employee", 0);
    l.AddItem("All Employees", 1);
    EXPECT_EQ(l.ListCount(), 4);
    EXPECT_EQ(l.List(0), "Start From Employee");
    EXPECT_EQ(l.List(2), "01.  A. B. Jones");
    EXPECT_EQ(l.Text(), "");  // nothing selected
    EXPECT_EQ(l.ListIndex(), -1);
    f.Load();
    // Selecting from code raises onClick just as a user's choice would, so a handler must expect
    // calls that no key or click caused.
    l.ListIndex = 3;
    EXPECT_EQ(l.Text(), "02.  C. D. Smith");
    EXPECT_EQ(clicks, 1);
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 2);  // the selected line moved up with the others
    // Three items are left, so 7 and 9 are out of range; both raise an error and are not ignored
    // or clamped.
    EXPECT_THROW(l.ListIndex = 7, dos::DosError);
    EXPECT_THROW(l.RemoveItem(9), dos::DosError);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    f.Unload();
  });
}

TEST_F(HeadlessTest, FocusLeavesAControlThatIsHidden) {
  std::vector<std::string> focus;
  Start("{C-F4}");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "f");
    forms::CommandButton a(f, "a"), b(f, "b");
    a.TabIndex = 0;
    b.TabIndex = 1;
    a.onGotFocus = [&] { focus.push_back("a"); };
    b.onGotFocus = [&] { focus.push_back("b"); };
    f.Show();
    // Hiding the focused button passes the focus to b. Showing it again does not bring the focus
    // back, which is why the log has no second "a".
    a.Visible = false;  // printing hides the buttons
    a.Visible = true;
    sys.forms.Run();
  });
  EXPECT_EQ(focus, (std::vector<std::string>{"a", "b"}));
}

TEST_F(HeadlessTest, RunOutsideHandsTheTerminalOverAndTakesItBack) {
  Start("");
  bool ran = false;
  hs().Run([&](platform::System& sys) { sys.forms.RunOutside([&] { ran = true; }); });
  EXPECT_TRUE(ran);
  // The backend was suspended exactly once around the outside call.
  EXPECT_EQ(hs().Backend().Suspends(), 1);
}

TEST_F(HeadlessTest, MaximiseButtonAndResizeEvent) {
  int resizes = 0;
  // The form covers columns 10 to 39 with its top at row 3, so its maximise button, the cell
  // before the corner, is at 3,38. Maximised, the same button is at 0,78 and restores the form.
  Start("{CLICK 3,38}{SNAP}{CLICK 0,78}{C-F4}");
  hs().Run([&](platform::System& sys) {
    forms::Form f(sys.forms, "NameList");
    f.Move(10, 3, 30, 10);
    f.onResize = [&] { ++resizes; };
    f.Show();
    sys.forms.Run();
    EXPECT_EQ(f.WindowState(), forms::kNormal);
    EXPECT_EQ(f.Width(), 30);
  });
  EXPECT_EQ(hs().Snapshots().at(0).substr(0, 1), "\xDA");  // maximised: the frame at the corner
  EXPECT_EQ(resizes, 3);  // shown, maximised, restored
}

}  // namespace
