// The plain text screen: before any form exists, while the forms are hidden, and under them.

#include <gtest/gtest.h>

#include "forms_test_kit.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::HeadlessTest;

// A snapshot holds 81 characters for each row, the 80 cells and one separator, so row 11 starts at
// 11 * 81 = 891. Rows count from 0 here, while Locate counts from 1.
std::string Row(const std::string& screen, int row) { return screen.substr(static_cast<std::size_t>(row * 81), 80); }

// The two empty prints each use up a row, which puts the third text on row 2. Locate(12, 21)
// counts from 1, so its text is looked for at row 11, column 20. The snapshot is taken while
// ReadKey waits, and the x after it is the key returned.
TEST_F(HeadlessTest, TextScreenBeforeAnyForm) {
  Start("{SNAP}x");
  forms::Keystroke k;
  hs().Run([&](platform::System& sys) {
    auto& t = sys.forms.text;
    t.Color(7, 1);
    t.Cls();
    t.Print("");
    t.Print("");
    t.Print("This is a sub-programme of dorvi32.exe");
    t.Locate(12, 21);
    t.Print("   Dorvi is initializing data files.   ");
    k = t.ReadKey();
  });
  const std::string& s = hs().Snapshots().at(0);
  EXPECT_EQ(Row(s, 2).substr(0, 39), "This is a sub-programme of dorvi32.exe ");
  EXPECT_EQ(Row(s, 11).substr(20, 39), "   Dorvi is initializing data files.   ");
  EXPECT_EQ(hs().CellAt(11, 20).fore, 7);
  EXPECT_EQ(hs().CellAt(11, 20).back, 1);
  EXPECT_EQ(hs().CellAt(24, 79).back, 1);  // Cls filled the screen in the colours
  EXPECT_EQ(k.ascii, 'x');
}

TEST_F(HeadlessTest, TextScreenScrollsRowsOneTo24AndRow25StaysPut) {
  Start("{SNAP}");
  // The script holds a snapshot but no key, so ReadKey ends the run with ScriptExhausted. The
  // snapshot taken before that can still be read.
  EXPECT_THROW(hs().Run([&](platform::System& sys) {
                 auto& t = sys.forms.text;
                 t.Cls();
                 for (int i = 1; i <= 30; ++i) t.Print("line " + std::to_string(i));
                 t.Locate(25, 2);
                 t.Print("Press ESC to exit... OR ...any other key to continue...");
                 t.ReadKey();
               }),
               term::ScriptExhausted);
  const std::string& s = hs().Snapshots().at(0);
  EXPECT_EQ(Row(s, 0).substr(0, 8), "line 8  ");
  EXPECT_EQ(Row(s, 22).substr(0, 8), "line 30 ");
  EXPECT_EQ(Row(s, 23).substr(0, 8), "        ");
  EXPECT_EQ(Row(s, 24).substr(1, 12), "Press ESC to");
}

// The form covers all 80 x 25 cells, so the printed text can show only while the forms are hidden.
TEST_F(HeadlessTest, HiddenFormsUncoverTheTextScreenAndComeBack) {
  Start("{SNAP}a{SNAP}{C-F4}");
  hs().Run([&](platform::System& sys) {
    forms::Form fm(sys.forms, "f");
    fm.Move(0, 0, 80, 25);
    fm.Caption = "Over";
    sys.forms.text.Cls();
    sys.forms.text.Print("under the forms");
    fm.Show();
    sys.forms.HideAllForms();
    sys.forms.text.ReadKey();  // the first snapshot: the text screen
    sys.forms.ShowAllForms();
    sys.forms.Run();           // the second: the form again
  });
  const auto& snaps = hs().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Row(snaps[0], 0).substr(0, 15), "under the forms");
  EXPECT_NE(Row(snaps[1], 0).find(" Over "), std::string::npos);
}

TEST_F(HeadlessTest, MessageBoxShowsWhileFormsAreHidden) {
  Start("{SNAP}{ENTER}");
  hs().Run([&](platform::System& sys) {
    forms::Form fm(sys.forms, "f");
    fm.Move(0, 0, 80, 25);
    fm.Show();
    sys.forms.HideAllForms();
    // The second of the Yes and No buttons is the default, so the Enter of the script answers
    // "No".
    sys.forms.MsgBox("Is this a NEW or VARIED Account Name,\r\nAccount Number or BSB number ?", forms::kYesNo | forms::kDefaultButton2,
                     "Produce EFT File : Employee  1.");
    fm.Unload();
  });
  EXPECT_NE(hs().Snapshots().at(0).find("Account Number or BSB number ?"), std::string::npos);
  EXPECT_EQ(hs().MessageBoxes().at(0).answer, "No");
}

// Nothing waits for input, so an empty script is enough. The backend must still have the pointer
// after the run.
TEST_F(HeadlessTest, MousePointerIsKeptAndTold) {
  Start("");
  hs().Run([&](platform::System& sys) {
    EXPECT_EQ(sys.forms.screen.Width(), 80);
    EXPECT_EQ(sys.forms.screen.Height(), 25);
    sys.forms.screen.MousePointer = forms::kHourglass;
    EXPECT_EQ(sys.forms.screen.MousePointer(), 11);
  });
  EXPECT_EQ(hs().Backend().Pointer(), forms::kHourglass);
}

}  // namespace
