// The printed form image: the form drawn alone in full, hidden controls left out, disabled
// ones drawn, the line-drawing characters printed as plain ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_test_kit.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::HeadlessTest;

class Printed : public forms::Form {
 public:
  explicit Printed(forms::Engine& e) : Form(e, "Printed") {
    Move(5, 3, 40, 10);
    Caption = "Print Base Data";
    BorderStyle = forms::kBorderDouble;
    MinButton = false;
    lblName.Move(1, 0, 12, 1);
    lblName.Caption = "Surname";
    txtName.Move(14, 0, 12, 1);
    txtName.Text = "Smith";
    cmdPrint.Move(27, 0, 10, 1);
    cmdPrint.Caption = "Prin&t";
    cmdPrint.Visible = false;
    cmdExit.Move(27, 2, 10, 1);
    cmdExit.Caption = "&Exit";
    cmdExit.Enabled = false;
    lst.Move(1, 2, 20, 5);
    for (const char* s : {"01.  A. B. Jones", "02.  C. D. Smith", "03.  E. F. Brown", "04.  G. H. White"}) lst.AddItem(s);
    optYes.Move(27, 4, 9, 1);
    optYes.Caption = "Yes";
    optYes.Value = true;
    chkOn.Move(27, 5, 9, 1);
    chkOn.Caption = "On";
    chkOn.Value = forms::kChecked;
  }
  forms::Label lblName{*this, "lblName"};
  forms::TextBox txtName{*this, "txtName"};
  forms::CommandButton cmdPrint{*this, "cmdPrint"};
  forms::CommandButton cmdExit{*this, "cmdExit"};
  forms::ListBox lst{*this, "lst"};
  forms::OptionButton optYes{*this, "optYes"};
  forms::CheckBox chkOn{*this, "chkOn"};
};

TEST_F(HeadlessTest, PrintImageMatchesTheGoldenText) {
  Start("");
  std::vector<std::string> image;
  hs().Run([&](platform::System& sys) {
    Printed fm(sys.forms);
    image = fm.PrintImage();  // a form need not be shown to be printed
  });
  const std::vector<std::string> golden = {
      "+[-]------- Print Base Data ----------^+",
      "| Surname      Smith                   |",
      "|                                      |",
      "| +------------------+      <  Exit  > |",
      "| |01.  A. B. Jones  ^                 |",
      "| |02.  C. D. Smith  =      (*) Yes    |",
      "| |03.  E. F. Brown  v      [X] On     |",
      "| +------------------+                 |",
      "|                                      |",
      "+--------------------------------------+",
  };
  EXPECT_EQ(image, golden);
}

TEST(PrintedCharacter, TheTwentyNinePairs) {
  struct Pair {
    int ch;
    char printed;
  };
  const Pair pairs[] = {{0x18, '^'}, {0x1E, '^'}, {0x19, 'v'}, {0x1F, 'v'}, {0x1A, '>'}, {0x1B, '<'},
                        {0xB0, '#'}, {0xB3, '|'}, {0xB4, '|'}, {0xB9, '|'}, {0xBA, '|'}, {0xC3, '|'},
                        {0xCC, '|'}, {0x12, '+'}, {0xBB, '+'}, {0xBC, '+'}, {0xBF, '+'}, {0xC0, '+'},
                        {0xC8, '+'}, {0xC9, '+'}, {0xD9, '+'}, {0xDA, '+'}, {0xC1, '-'}, {0xC4, '-'},
                        {0xCA, '-'}, {0xCD, '-'}, {0xFE, '-'}, {0xDB, '='}, {0x07, '*'}};
  ASSERT_EQ(std::size(pairs), 29u);
  int mapped = 0;
  for (int ch = 0; ch < 256; ++ch) {
    auto out = forms::PrintedCharacter(static_cast<std::uint8_t>(ch));
    const Pair* p = nullptr;
    for (const auto& q : pairs)
      if (q.ch == ch) p = &q;
    if (p != nullptr) {
      EXPECT_EQ(out, static_cast<std::uint8_t>(p->printed)) << ch;
      ++mapped;
    } else {
      // Everything else is left as it is, NUL (the image prints it as a blank), other control
      // codes and accented letters too.
      EXPECT_EQ(out, ch) << ch;
    }
  }
  EXPECT_EQ(mapped, 29);
}

TEST_F(HeadlessTest, ImageIsTheFormsWidthAndHeightAndPrintsNulBytesAsBlanks) {
  Start("");
  std::vector<std::string> rows, cells;
  hs().Run([&](platform::System& sys) {
    forms::Form fm(sys.forms, "f");
    fm.Move(60, 20, 78, 20);  // partly off the screen: the image is whole all the same
    forms::TextBox t(fm, "t");
    t.Move(0, 0, 5, 1);
    t.Text = std::string("a\0b", 3);
    rows = fm.PrintImage();
    cells = fm.ImageRows();
  });
  ASSERT_EQ(rows.size(), 20u);
  for (const auto& r : rows) {
    EXPECT_EQ(r.size(), 78u);
    EXPECT_EQ(r.find('\0'), std::string::npos) << r;
  }
  EXPECT_EQ(rows[1].substr(1, 3), "a b");
  // The cells as drawn keep the byte the text holds.
  EXPECT_EQ(cells.at(1).substr(1, 3), std::string("a\0b", 3));
}

TEST_F(HeadlessTest, NulInATextIsDrawnAsABlankAndDoesNotEndIt) {
  Start("{SNAP}");
  EXPECT_THROW(hs().Run([&](platform::System& sys) {
                 forms::Form fm(sys.forms, "f");
                 fm.Move(0, 0, 30, 5);
                 forms::Label l(fm, "l");
                 l.Move(0, 0, 20, 1);
                 l.Caption = std::string("ab\0\0cd", 6);
                 fm.Show();
                 sys.forms.Run();
               }),
               term::ScriptExhausted);
  EXPECT_EQ(hs().Snapshots().at(0).substr(81 + 1, 6), "ab  cd");
}

}  // namespace
