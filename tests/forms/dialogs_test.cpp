// Message boxes and input boxes: buttons, keys, answers and the harness log.

#include <gtest/gtest.h>

#include "forms_test_kit.h"
#include "platform/forms/forms.h"

namespace {

using forms::Answer;
using forms_test::HeadlessTest;

struct MsgCase {
  const char* keys;
  int flags;
  Answer want;
};

void PrintTo(const MsgCase& c, std::ostream* os) { *os << c.keys << " flags " << c.flags; }

class MsgBoxKeys : public HeadlessTest, public ::testing::WithParamInterface<MsgCase> {};

TEST_P(MsgBoxKeys, ButtonPressedIsReturned) {
  const MsgCase& c = GetParam();
  Start(c.keys);
  // No case expects Abort, so a result that was never assigned cannot pass.
  Answer got = Answer::Abort;
  hs().Run([&](platform::System& sys) { got = sys.forms.MsgBox("Text", c.flags, "Title"); });
  EXPECT_EQ(got, c.want) << c.keys;
}

// Enter presses the default button, the first one unless kDefaultButton2 is added to the flags.
// Esc gives Cancel where there is such a button, No for Yes/No and Ok for a lone OK. The first
// letter of a button, in either case, answers at once without Enter.
INSTANTIATE_TEST_SUITE_P(
    Keys, MsgBoxKeys,
    ::testing::Values(MsgCase{"{ENTER}", forms::kOkOnly, Answer::Ok}, MsgCase{"{ESC}", forms::kOkOnly, Answer::Ok},
                      MsgCase{"o", forms::kOkOnly, Answer::Ok}, MsgCase{"{ENTER}", forms::kOkCancel, Answer::Ok},
                      MsgCase{"{ESC}", forms::kOkCancel, Answer::Cancel}, MsgCase{"c", forms::kOkCancel, Answer::Cancel},
                      MsgCase{"{TAB}{ENTER}", forms::kOkCancel, Answer::Cancel},
                      MsgCase{"{ENTER}", forms::kYesNo, Answer::Yes}, MsgCase{"{ESC}", forms::kYesNo, Answer::No},
                      MsgCase{"N", forms::kYesNo, Answer::No}, MsgCase{"y", forms::kYesNo, Answer::Yes},
                      // The second button the default: Enter presses No.
                      MsgCase{"{ENTER}", forms::kYesNo | forms::kDefaultButton2, Answer::No},
                      MsgCase{"{RIGHT}{ENTER}", forms::kYesNo, Answer::No},
                      MsgCase{"{ENTER}", forms::kRetryCancel, Answer::Retry},
                      MsgCase{"{ESC}", forms::kRetryCancel, Answer::Cancel},
                      MsgCase{"r", forms::kRetryCancel | forms::kExclamation, Answer::Retry},
                      // Keys that are no button's do nothing.
                      MsgCase{"x{F1}q{ENTER}", forms::kOkCancel, Answer::Ok}));

TEST_F(HeadlessTest, MessageBoxShowsTitleTextLinesIconAndButtons) {
  Start("{SNAP}{ENTER}");
  hs().Run([&](platform::System& sys) {
    // Both \r and \r\n end a line of the text. kExclamation sets the icon, drawn as "!" before the
    // first line.
    sys.forms.MsgBox("There is a problem with the printer.\rSecond line\r\nThird", forms::kRetryCancel | forms::kExclamation,
                     "Print Base Data");
  });
  // Stops the test here if the snapshot is missing, because indexing an empty vector below would
  // be undefined.
  ASSERT_EQ(hs().Snapshots().size(), 1u);
  const std::string& screen = hs().Snapshots()[0];
  EXPECT_NE(screen.find(" Print Base Data "), std::string::npos);
  EXPECT_NE(screen.find(" !   There is a problem with the printer."), std::string::npos);
  EXPECT_NE(screen.find("Second line"), std::string::npos);
  EXPECT_NE(screen.find("Third"), std::string::npos);
  // The shorter caption is padded, so both buttons are equally wide.
  EXPECT_NE(screen.find("< Retry  >"), std::string::npos);
  EXPECT_NE(screen.find("< Cancel >"), std::string::npos);
  auto log = hs().MessageBoxes();
  ASSERT_EQ(log.size(), 1u);
  // The log keeps the flags as they were passed, icon included, and the answer as the button's
  // name.
  EXPECT_EQ(log[0].title, "Print Base Data");
  EXPECT_EQ(log[0].flags, forms::kRetryCancel | forms::kExclamation);
  EXPECT_EQ(log[0].answer, "Retry");
}

TEST_F(HeadlessTest, InputBoxDefaultIsSelectedSoTypingReplacesIt) {
  // The snapshot comes before the typing, so the screen still shows the default 15/03/1996, while
  // the result and the log hold the typed date.
  Start("{SNAP}06/03/1996{ENTER}");
  forms::InputResult r;
  hs().Run([&](platform::System& sys) {
    r = sys.forms.InputBox("Enter New System Date as dd/mm/yyyy\r\r    ... OR ...", "Set Dorvi System Date",
                           "15/03/1996");
  });
  EXPECT_EQ(r.text, "06/03/1996");
  EXPECT_FALSE(r.cancelled);
  const std::string& screen = hs().Snapshots().at(0);
  EXPECT_NE(screen.find(" Set Dorvi System Date "), std::string::npos);
  EXPECT_NE(screen.find("Enter New System Date as dd/mm/yyyy"), std::string::npos);
  EXPECT_NE(screen.find("    ... OR ..."), std::string::npos);
  EXPECT_NE(screen.find("15/03/1996"), std::string::npos);
  auto log = hs().InputBoxes();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].title, "Set Dorvi System Date");
  EXPECT_EQ(log[0].defaultText, "15/03/1996");
  EXPECT_EQ(log[0].answer, "06/03/1996");
  EXPECT_FALSE(log[0].cancelled);
}

struct InputCase {
  const char* keys;
  const char* text;
  // Needed beside the text, because an emptied box confirmed with Enter and a cancelled one both
  // return "". A caller that looks at the text alone cannot tell them apart.
  bool cancelled;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.keys; }

class InputBoxKeys : public HeadlessTest, public ::testing::WithParamInterface<InputCase> {};

// The default "N" starts out selected: a typed character replaces it, while {END} first drops the
// selection, so "o" makes "No".
TEST_P(InputBoxKeys, AnswerAndCancel) {
  const InputCase& c = GetParam();
  Start(c.keys);
  forms::InputResult r;
  hs().Run([&](platform::System& sys) { r = sys.forms.InputBox("Prompt", "Title", "N"); });
  EXPECT_EQ(r.text, c.text) << c.keys;
  EXPECT_EQ(r.cancelled, c.cancelled) << c.keys;
}

// Tab goes from the text to OK and then to Cancel, and Enter presses the button that has the
// focus. Cancelling discards what was typed: "Yes" followed by Esc returns an empty text.
INSTANTIATE_TEST_SUITE_P(Keys, InputBoxKeys,
                         ::testing::Values(InputCase{"{ENTER}", "N", false},         // the default kept
                                           InputCase{"y{ENTER}", "y", false},        // typed over
                                           InputCase{"{END}o{ENTER}", "No", false},  // added to
                                           InputCase{"{DEL}{ENTER}", "", false},     // emptied, not cancelled
                                           InputCase{"Yes{ESC}", "", true},          // Esc cancels
                                           InputCase{"Y{TAB}{TAB}{ENTER}", "", true},  // Cancel pressed
                                           InputCase{"Y{TAB}{ENTER}", "Y", false}));   // OK pressed

TEST_F(HeadlessTest, LongPromptWrapsAndNothingIsLost) {
  Start("{SNAP}{ESC}");
  // The second line is too long for the box and breaks at the blank between YEAR and TO, so its
  // two halves are searched for separately. Unlike a label of fixed height, the box finds room for
  // the added row, and the path after the empty line is still shown. The blanks that indent the
  // first line are kept.
  std::string prompt = "      *** WARNING ***\rYou are about to remove ALL MONTH AND YEAR TO DATE DATA IN\r\rC:\\PAY";
  hs().Run([&](platform::System& sys) { sys.forms.InputBox(prompt, "Age End of Year", "N"); });
  const std::string& screen = hs().Snapshots().at(0);
  EXPECT_NE(screen.find("      *** WARNING ***"), std::string::npos);
  EXPECT_NE(screen.find("You are about to remove ALL MONTH AND YEAR "), std::string::npos);
  EXPECT_NE(screen.find(" TO DATE DATA IN "), std::string::npos);
  EXPECT_NE(screen.find("C:\\PAY"), std::string::npos);
}

}  // namespace
