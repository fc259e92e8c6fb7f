// The help file as shipped: every link leads to a topic of the file, each topic name stands
// once, and the contents lead to the tasks of the pay period.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/help/help.h"

namespace {

std::vector<help::Topic> ShippedTopics() {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/help/dorvi32.HLP", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return help::Help::Parse(text);
}

// The links of a topic, in order; a link left open ends the list with "\x11" and its text.
std::vector<std::string> Links(const help::Topic& topic) {
  std::vector<std::string> links;
  for (const std::string& line : topic.lines) {
    for (std::size_t at = line.find('\x11'); at != std::string::npos; at = line.find('\x11', at + 1)) {
      const std::size_t end = line.find('\x10', at + 1);
      if (end == std::string::npos) {
        links.push_back("\x11" + line.substr(at + 1));
        break;
      }
      links.push_back(line.substr(at + 1, end - at - 1));
    }
  }
  return links;
}

TEST(ShippedHelp, EveryLinkLeadsToATopicAndEveryNameStandsOnce) {
  const std::vector<help::Topic> topics = ShippedTopics();
  ASSERT_FALSE(topics.empty());
  std::set<std::string> names;
  for (const help::Topic& t : topics) EXPECT_TRUE(names.insert(t.name).second) << "topic \"" << t.name << "\" twice";
  for (const help::Topic& t : topics)
    for (const std::string& link : Links(t))
      EXPECT_EQ(names.count(link), 1u) << "topic \"" << t.name << "\" links to \"" << link << "\"";
}

TEST(ShippedHelp, TheContentsLeadToEachTaskOfThePayPeriod) {
  const std::vector<help::Topic> topics = ShippedTopics();
  std::map<std::string, std::vector<std::string>> links;
  for (const help::Topic& t : topics) links[t.name] = Links(t);
  const std::set<std::string> fromContents(links["Contents"].begin(), links["Contents"].end());
  for (const char* task : {"The Pay Period", "The Pay Screen", "Process Pay and Un-Process Pay", "The Bank File",
                           "The Month End", "The Year End", "Backup and Restore", "Tax Scales", "Termination Pay",
                           "Window to DOS"}) {
    EXPECT_EQ(fromContents.count(task), 1u) << task;
    EXPECT_FALSE(links[task].empty()) << task << " has no links onward";
  }
}

}  // namespace
