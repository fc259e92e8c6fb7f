// The help topics of the allowances, accumulated data and employer details screens: every
// topic they name is in the help file once, and Shift+F1 on a box or button opens its topic.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/help/help.h"
#include "tests/editors_data/data_fixture.h"

namespace {

using namespace data_test;

template <class Form>
std::set<std::string> NamedTopics(Form& form) {
  std::set<std::string> topics{screens::kRecordTopic, screens::kPrintTopic, screens::kExitTopic};
  if (form.cmdSelect) topics.insert({screens::kSelectTopic, screens::kPreviousTopic, screens::kNextTopic});
  for (const auto& row : form.Fields()) {
    EXPECT_FALSE(row.topic.empty()) << "box " << row.index << " has no topic";
    topics.insert(row.topic);
  }
  for (const auto& [control, topic] : form.controlTopics) topics.insert(topic);
  return topics;
}

std::map<std::string, int> HelpFileTopics() {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/help/dorvi32.HLP", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<std::string, int> count;
  for (const help::Topic& t : help::Help::Parse(text)) ++count[t.name];
  return count;
}

TEST(DataScreensHelp, EveryTopicTheScreensNameIsInTheHelpFileOnce) {
  DataFixture f;
  std::set<std::string> topics;
  {
    EeeScreen s(f, 1);
    topics.merge(NamedTopics(s.R().fm11.Get()));
    s.R().dataPath = "C:\\PAY\\";  // the second form is loaded without a start-up of its own
    topics.merge(NamedTopics(s.R().fm12.Get()));
  }
  {
    CoeScreen s(f, 1);
    topics.merge(NamedTopics(s.R().fm13.Get()));
  }
  // Six allowance columns, six accumulated topics, twelve employer boxes, six buttons.
  EXPECT_EQ(topics.size(), 6u + 6u + 12u + 6u);
  const std::map<std::string, int> inFile = HelpFileTopics();
  for (const std::string& topic : topics) {
    auto it = inFile.find(topic);
    EXPECT_TRUE(it != inFile.end() && it->second == 1) << "help topic \"" << topic << "\"";
  }
}

struct HelpKeyCase {
  const char* program;
  int code;
  std::string keys;
  std::vector<std::string> shown;
};

void PrintTo(const HelpKeyCase& c, std::ostream* os) { *os << c.program << " " << c.code << " " << c.keys; }

class DataScreensHelpKeys : public testing::TestWithParam<HelpKeyCase> {};

TEST_P(DataScreensHelpKeys, ShiftF1OpensTheControlsTopic) {
  const HelpKeyCase& c = GetParam();
  DataFixture f;
  const term::RunResult result = f.Start(c.program, c.code, c.keys + "{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  std::vector<std::string> shown;
  for (const term::LogEntry& e : f.System().HelpCalls())
    if (e.answer == "HelpShowTopic") shown.push_back(e.text);
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DataScreensHelpKeys,
    testing::Values(
        // Allowances: a box's topic follows its column; F1 alone opens nothing.
        HelpKeyCase{"dv32_EEE", 1, "{S-F1}{ESC}" + Tabs(8) + "{S-F1}{ESC}{F1}" + Tabs(9) + "{S-F1}{ESC}",
                    {"Allowance Name", "Allowance $ Amount", "Allowance Hol"}},
        HelpKeyCase{"dv32_EEE", 1, "{ALT-n}{S-F1}{ESC}", {"Next Command Button"}},
        // Accumulated data: the two RDO boxes share a topic.
        HelpKeyCase{"dv32_EEE", 3, Tabs(5) + "{S-F1}{ESC}{TAB}{S-F1}{ESC}{C-S-F1}", {"RDO Hours/Credit", "RDO Hours/Credit"}},
        // Employer details: the focus starts on the street; the user number after the bank code.
        HelpKeyCase{"dv32_COE", 1, "{S-F1}{ESC}" + Tabs(9) + "{S-F1}{ESC}{ALT-r}{S-F1}{ESC}",
                    {"Street", "User's Number", "Record Command Button"}},
        // View mode: the boxes are disabled and the focus starts on the first button.
        HelpKeyCase{"dv32_COE", 21, "{S-F1}{ESC}", {"Print Command Button"}}));

}  // namespace
