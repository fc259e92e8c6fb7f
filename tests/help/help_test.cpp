// The help toolkit: the file, the window over the calling form, links, search and the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "forms_test_kit.h"
#include "platform/help/help.h"

namespace {

using forms_test::HeadlessTest;

const char kFile[] =
    "This line stands before any topic.\r\n"
    ".TOPIC:\r\n"
    "Contents\r\n"
    "Dorvi Help Contents\r\n"
    "\r\n"
    "See \x11Normal Hrs\x10 and \x11Using Help\x10.\r\n"
    ".TOPIC:\r\n"
    "Normal Hrs\r\n"
    "The normal hours worked in the pay period.\r\n"
    "\r\n"
    ".TOPIC:\r\n"
    "Using Help\r\n"
    "Press Esc to close the help window.\r\n";

class HelpTest : public HeadlessTest {
 protected:
  void WriteFile(const char* name = "dorvi32.HLP") { std::ofstream(dir_.path() / name, std::ios::binary) << kFile; }
  std::string Row(int snap, int row) const {
    return system_->Snapshots().at(static_cast<std::size_t>(snap)).substr(static_cast<std::size_t>(row * 81), 80);
  }
  bool SnapHas(int snap, const std::string& text) const {
    return system_->Snapshots().at(static_cast<std::size_t>(snap)).find(text) != std::string::npos;
  }
};

TEST(HelpParse, TopicsNamesAndLines) {
  auto topics = help::Help::Parse(kFile);
  ASSERT_EQ(topics.size(), 3u);
  EXPECT_EQ(topics[0].name, "Contents");
  EXPECT_EQ(topics[0].lines, (std::vector<std::string>{"Dorvi Help Contents", "", "See \x11Normal Hrs\x10 and \x11Using Help\x10."}));
  EXPECT_EQ(topics[1].name, "Normal Hrs");
  EXPECT_EQ(topics[1].lines, (std::vector<std::string>{"The normal hours worked in the pay period."}));
  EXPECT_EQ(topics[2].name, "Using Help");
}

TEST_F(HelpTest, RegisterIgnoresTheCaseOfTheNameAndFailsForAMissingFile) {
  WriteFile();
  Start("");
  bool upper = false, lower = false, missing = true;
  hs().Run([&](platform::System& sys) {
    sys.help.HelpRegister("nothere.HLP", missing);
    sys.help.HelpRegister("dorvi32.HLP", lower);
    sys.help.HelpRegister("DORVI32.HLP", upper);
  });
  EXPECT_TRUE(upper);
  EXPECT_TRUE(lower);
  EXPECT_FALSE(missing);
  auto calls = hs().HelpCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].answer, "HelpRegister");
  EXPECT_EQ(calls[2].text, "DORVI32.HLP");
}

TEST_F(HelpTest, ShowTopicOverTheCallingFormAndBackToIt) {
  WriteFile();
  Start("{F2}{SNAP}{ESC}{SNAP}{C-F4}");
  hs().Run([&](platform::System& sys) {
    bool ok = false;
    sys.help.HelpRegister("DORVI32.HLP", ok);
    forms::Form fm(sys.forms, "dv32fm4");
    fm.Move(0, 0, 80, 25);
    fm.Caption = "Base Data";
    forms::TextBox field(fm, "FieldBoxes");
    field.onKeyUp = [&](int code, int) {
      if (code == forms::key::F2) sys.help.HelpShowTopic("normal hrs");  // the case of the name ignored
    };
    fm.Show();
    sys.forms.Run();
  });
  EXPECT_TRUE(SnapHas(0, " Normal Hrs "));
  EXPECT_TRUE(SnapHas(0, "The normal hours worked in the pay period."));
  EXPECT_TRUE(SnapHas(1, " Base Data "));
  EXPECT_FALSE(SnapHas(1, "The normal hours"));
}

TEST_F(HelpTest, LinksAreFollowedAndBackspaceGoesBack) {
  WriteFile();
  Start("{TAB}{ENTER}{SNAP}{BS}{TAB}{TAB}{ENTER}{SNAP}{ESC}");
  hs().Run([&](platform::System& sys) {
    bool ok = false;
    sys.help.HelpRegister("dorvi32.hlp", ok);
    sys.help.HelpShowTopic("Contents");
  });
  // The first Tab moves from the first link to the second (Using Help); back on Contents the
  // first link is current again, and two Tabs go round to it.
  EXPECT_TRUE(SnapHas(0, "Press Esc to close the help window."));
  EXPECT_TRUE(SnapHas(1, "The normal hours worked in the pay period."));
}

// A line longer than the window wraps at blanks, but never inside a link: the third link
// of this line stands where the wrap falls and is still followed as one link.
TEST_F(HelpTest, ALinkWhereALongLineWrapsIsKeptWholeAndFollowed) {
  std::ofstream(dir_.path() / "dorvi32.HLP", std::ios::binary)
      << ".TOPIC:\r\nRecord Command Button\r\n"
         "See also: \x11Previous Command Button\x10  \x11Next Command Button\x10  \x11" "Exit Command Button\x10\r\n"
         ".TOPIC:\r\nPrevious Command Button\r\nThe record before.\r\n"
         ".TOPIC:\r\nNext Command Button\r\nThe record after.\r\n"
         ".TOPIC:\r\nExit Command Button\r\nLeaves the screen.\r\n";
  Start("{SNAP}{TAB}{TAB}{ENTER}{SNAP}{ESC}");
  hs().Run([&](platform::System& sys) {
    bool ok = false;
    sys.help.HelpRegister("dorvi32.HLP", ok);
    sys.help.HelpShowTopic("Record Command Button");
  });
  EXPECT_TRUE(SnapHas(0, "\x11" "Exit Command Button\x10"));
  EXPECT_TRUE(SnapHas(1, "Leaves the screen.")) << hs().Snapshots().at(1);
}

TEST_F(HelpTest, UnknownTopicSaysSo) {
  WriteFile();
  Start("{SNAP}{ESC}");
  hs().Run([&](platform::System& sys) {
    bool ok = false;
    sys.help.HelpRegister("dorvi32.HLP", ok);
    sys.help.HelpShowTopic("Zero Command Button");
  });
  EXPECT_TRUE(SnapHas(0, " Zero Command Button "));
  EXPECT_TRUE(SnapHas(0, "There is no help on this topic."));
}

TEST_F(HelpTest, SearchListsTheTopicsAndShowsThePickedOne) {
  WriteFile();
  Start("{SNAP}{DOWN}{ENTER}{SNAP}{ESC}");
  std::string picked;
  hs().Run([&](platform::System& sys) {
    bool ok = false;
    sys.help.HelpRegister("dorvi32.HLP", ok);
    picked = sys.help.HelpSearch();
  });
  EXPECT_EQ(picked, "Normal Hrs");
  EXPECT_TRUE(SnapHas(0, "Contents"));
  EXPECT_TRUE(SnapHas(0, "Using Help"));
  EXPECT_TRUE(SnapHas(1, "The normal hours worked"));
  auto calls = hs().HelpCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].answer, "HelpSearch");
  EXPECT_EQ(calls[1].text, "Normal Hrs");
}

// Registering only finds the file; it is read when help is first shown, once.
TEST_F(HelpTest, TheFileIsReadWhenHelpIsFirstShownAndKeptAfter) {
  WriteFile();
  Start("{SNAP}{ESC}{SNAP}{ESC}");
  bool ok = false;
  hs().Run([&](platform::System& sys) {
    sys.help.HelpRegister("dorvi32.HLP", ok);
    std::ofstream(dir_.path() / "dorvi32.HLP", std::ios::binary | std::ios::trunc)
        << ".TOPIC:\r\nContents\r\nThe text as it stands when help is asked for.\r\n";
    sys.help.HelpShowTopic("Contents");
    std::ofstream(dir_.path() / "dorvi32.HLP", std::ios::binary | std::ios::trunc) << "";
    sys.help.HelpShowTopic("Contents");
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(SnapHas(0, "The text as it stands when help is asked for."));
  EXPECT_TRUE(SnapHas(1, "The text as it stands when help is asked for.")) << "read once";
}

TEST_F(HelpTest, AFileGoneBeforeHelpIsFirstAskedForSaysSo) {
  WriteFile();
  Start("{ENTER}");
  bool ok = false;
  hs().Run([&](platform::System& sys) {
    sys.help.HelpRegister("dorvi32.HLP", ok);
    std::filesystem::remove(dir_.path() / "dorvi32.HLP");
    sys.help.HelpShowTopic("Contents");
  });
  EXPECT_TRUE(ok);
  ASSERT_EQ(hs().MessageBoxes().size(), 1u);
  EXPECT_EQ(hs().MessageBoxes()[0].text, "The help file could not be read.");
}

TEST_F(HelpTest, WithoutAFileShowTopicSaysSoAndReturns) {
  Start("{ENTER}");
  hs().Run([&](platform::System& sys) {
    bool ok = true;
    sys.help.HelpRegister("dorvi32.HLP", ok);
    EXPECT_FALSE(ok);
    sys.help.HelpShowTopic("Contents");
    sys.help.HelpClose();
  });
  ASSERT_EQ(hs().MessageBoxes().size(), 1u);
  auto calls = hs().HelpCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].answer, "HelpShowTopic");
  EXPECT_EQ(calls[1].text, "Contents");
  EXPECT_EQ(calls[2].answer, "HelpClose");
}

}  // namespace
