// The help topics the editor screens name: every one is in the help file, and Shift+F1 on a
// control opens its topic (only Shift+F1, and only while the help file is registered).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <ostream>
#include <string>

#include "editors/ate/dv32_e3.h"
#include "editors/eee/dv32_e1.h"
#include "screens/record_screen.h"
#include "platform/help/help.h"
#include "tests/editors/editor_test_util.h"

namespace {

using editor_test::EditorFixture;
using editor_test::Tabs;

std::set<std::string> NamedTopics(screens::RecordScreen& form) {
  std::set<std::string> topics{screens::kSelectTopic, screens::kRecordTopic, screens::kPreviousTopic,
                               screens::kNextTopic,   screens::kPrintTopic,  screens::kExitTopic};
  for (const auto& [control, topic] : form.controlTopics)
    if (!topic.empty()) topics.insert(topic);
  return topics;
}

template <class Form>
void AddFieldTopics(Form& form, std::set<std::string>& topics) {
  for (const auto& row : form.Fields())
    if (!row.topic.empty()) topics.insert(row.topic);
}

TEST(EditorHelp, EveryTopicTheScreensNameIsInTheHelpFile) {
  EditorFixture f;
  f.Inst().SetHandOver(2);
  term::HeadlessSystem system({f.Inst().Dir(), {1996, 3, 15}, ""});
  std::set<std::string> topics;
  {
    editors::eee::EeeRun run(system.System());
    editors::eee::StartEditor(run);
    topics.merge(NamedTopics(run.fm4.Get()));
    AddFieldTopics(run.fm4.Get(), topics);
    ASSERT_EQ(run.fm4->Fields().size(), 28u);
  }
  {
    editors::ate::AteRun run(system.System());
    run.dataPath = "C:\\PAY\\";  // both forms are loaded here without a start-up
    topics.merge(NamedTopics(run.fm9.Get()));
    AddFieldTopics(run.fm9.Get(), topics);
    topics.merge(NamedTopics(run.fm10.Get()));
    AddFieldTopics(run.fm10.Get(), topics);
  }
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/help/dorvi32.HLP", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto parsed = help::Help::Parse(text);
  std::set<std::string> inFile;
  for (const help::Topic& t : parsed) {
    EXPECT_TRUE(inFile.insert(t.name).second) << "topic \"" << t.name << "\" is in the help file twice";
  }
  EXPECT_EQ(topics.size(), 28u + 6u + 1u + 14u + 4u + 6u);  // boxes, option groups, Delete, award, tax, buttons
  for (const std::string& topic : topics) EXPECT_TRUE(inFile.count(topic) == 1) << "no help topic \"" << topic << "\"";
}

struct HelpKeyCase {
  const char* program;
  int code;
  std::string keys;
  std::vector<std::string> shown;  // the topics HelpShowTopic was called with
};

void PrintTo(const HelpKeyCase& c, std::ostream* os) { *os << c.program << " " << c.keys; }

class EditorHelpKeys : public testing::TestWithParam<HelpKeyCase> {};

TEST_P(EditorHelpKeys, ShiftF1OpensTheControlsTopic) {
  const HelpKeyCase& c = GetParam();
  EditorFixture f;
  const term::RunResult result = f.Start(c.program, c.code, c.keys + "{ALT-e}");
  ASSERT_EQ(result.outcome, term::RunResult::Outcome::Chained) << result.errorText;
  std::vector<std::string> shown;
  for (const term::LogEntry& e : f.System().HelpCalls())
    if (e.answer == "HelpShowTopic") shown.push_back(e.text);
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditorHelpKeys,
    testing::Values(
        // Box 0, then box 1 with F1 alone and Ctrl+Shift+F1 (nothing), then the Delete button.
        HelpKeyCase{"dv32_EEE", 2, "{S-F1}{ESC}{TAB}{F1}{C-S-F1}{ALT-d}{ENTER}{S-F1}{ESC}",
                    {"First Name", "Delete Command Button"}},
        // The Medicare option of the base data screen.
        HelpKeyCase{"dv32_EEE", 2, Tabs(14) + "{S-F1}{ESC}", {"Medicare Variation"}},
        // The award's first box and its first check box.
        HelpKeyCase{"dv32_ATE", 1, "{S-F1}{ESC}{TAB}{S-F1}{ESC}", {"Normal Hours", "No Cas Hol"}},
        // The tax scale's first box; in view mode the boxes are disabled and the focus starts
        // on Select; the Print button of this screen has no help.
        HelpKeyCase{"dv32_ATE", 7, "{S-F1}{ESC}", {"(x) less than"}},
        HelpKeyCase{"dv32_ATE", 31, "{S-F1}{ESC}{TAB}{TAB}{TAB}{S-F1}", {"Select Command Button"}}));

}  // namespace
