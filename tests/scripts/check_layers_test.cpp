// scripts/check-layers on a small tree: the tree as the layers allow passes; each include that
// points the wrong way fails the check, named by file and line.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/kit/tmux.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(DORVI_SOURCE_DIR) / "scripts" / "check-layers";

// Every layer with the includes it may make (and a test and a tool that include anything).
const std::map<std::string, std::vector<std::string>> kTree = {
    {"platform/dos/dos.h", {}},
    {"platform/screen/backend.h", {}},
    {"platform/forms/forms.h", {"platform/screen/backend.h", "platform/dos/dos.h", "platform/forms/menus.h"}},
    {"platform/forms/menus.h", {"controls.h"}},
    {"platform/term/headless.cpp", {"platform/screen/backend.h", "platform/dos/dos.h"}},
    {"platform/help/help.cpp", {"platform/forms/forms.h", "platform/screen/backend.h", "platform/dos/dos.h"}},
    {"platform/printer/printer.cpp", {"platform/forms/forms.h", "platform/dos/dos.h"}},
    {"platform/runtime/run.cpp",
     {"platform/forms/forms.h", "platform/term/headless.h", "platform/help/help.h", "platform/printer/printer.h"}},
    {"common/records.h", {"platform/dos/dos.h"}},
    {"common/money/round.cpp", {"common/records.h", "../records.h"}},
    {"screens/record_screen.h", {"common/records.h", "platform/forms/forms.h", "platform/help/help.h"}},
    {"payrun/pay.cpp", {"screens/record_screen.h", "common/records.h", "platform/runtime/system.h", "pay.h"}},
    {"editors/eee/edit.cpp", {"editors/shared/rows.h", "screens/record_screen.h", "../shared/rows.h"}},
    {"editors/shared/rows.h", {"common/records.h"}},
    {"reports/list.cpp", {"screens/record_screen.h", "platform/printer/printer.h"}},
    {"tests/kit/harness.cpp", {"payrun/pay.h", "editors/eee/edit.h", "reports/list.h"}},
    {"tools/bench.cpp", {"payrun/pay.h"}},
};

void Write(const fs::path& file, const std::vector<std::string>& includes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file);
  out << "#pragma once\n";
  for (const auto& inc : includes) out << "#include \"" << inc << "\"\n";
  out << "#include <string>\n";
}

class CheckLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kScript)) << kScript;
    for (const auto& [file, includes] : kTree) Write(Root() / file, includes);
  }
  fs::path Root() const { return root_.Path(); }
  harness::Ran Check() const { return harness::RunToEnd({kScript.string(), Root().string()}); }
  // Adds a line to a file of the tree (its line number: the file's lines + 1).
  int Plant(const std::string& file, const std::string& line) {
    const fs::path path = Root() / file;
    std::vector<std::string> lines;
    if (fs::exists(path)) {
      std::ifstream in(path);
      for (std::string l; std::getline(in, l);) lines.push_back(l);
    } else {
      fs::create_directories(path.parent_path());
    }
    lines.push_back(line);
    std::ofstream out(path);
    for (const auto& l : lines) out << l << "\n";
    return static_cast<int>(lines.size());
  }

 private:
  harness::TerminalDir root_{"layers"};
};

TEST_F(CheckLayers, TheTreeAsTheLayersAllowPasses) {
  const harness::Ran ran = Check();
  EXPECT_EQ(ran.status, 0) << ran.out;
  EXPECT_NE(ran.out.find("every include within its layers"), std::string::npos) << ran.out;
}

struct WrongWay {
  const char* file;
  const char* line;
  const char* included;  // as the message names it
};
void PrintTo(const WrongWay& c, std::ostream* os) { *os << c.file << ": " << c.line; }

class CheckLayersWrongWay : public CheckLayers, public ::testing::WithParamInterface<WrongWay> {};

TEST_P(CheckLayersWrongWay, FailsNamingTheFileLineAndInclude) {
  const WrongWay& c = GetParam();
  const int lineNumber = Plant(c.file, c.line);
  const harness::Ran ran = Check();
  EXPECT_NE(ran.status, 0) << ran.out;
  const std::string named = std::string(c.file) + ":" + std::to_string(lineNumber) + ": includes \"" + c.included + "\"";
  EXPECT_NE(ran.out.find(named), std::string::npos) << "wanted: " << named << "\n" << ran.out;
  EXPECT_NE(ran.out.find("1 include(s) against the layers"), std::string::npos) << ran.out;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, CheckLayersWrongWay,
    ::testing::Values(WrongWay{"platform/dos/dos.h", "#include \"common/records.h\"", "common/records.h"},
                      WrongWay{"platform/screen/backend.h", "#include \"platform/dos/dos.h\"", "platform/dos/dos.h"},
                      WrongWay{"platform/forms/forms.h", "#include \"platform/runtime/system.h\"",
                               "platform/runtime/system.h"},
                      WrongWay{"platform/term/headless.cpp", "#include \"platform/forms/forms.h\"",
                               "platform/forms/forms.h"},
                      WrongWay{"platform/help/help.cpp", "#include \"platform/term/headless.h\"",
                               "platform/term/headless.h"},
                      WrongWay{"common/records.h", "#include \"platform/forms/forms.h\"", "platform/forms/forms.h"},
                      WrongWay{"common/records.h", "#include \"screens/record_screen.h\"", "screens/record_screen.h"},
                      WrongWay{"common/money/round.cpp", "#include \"../../screens/record_screen.h\"",
                               "screens/record_screen.h"},
                      WrongWay{"screens/record_screen.h", "#include \"payrun/pay.h\"", "payrun/pay.h"},
                      WrongWay{"editors/eee/edit.cpp", "#include \"payrun/pay.h\"", "payrun/pay.h"},
                      WrongWay{"reports/list.cpp", "  #  include \"editors/shared/rows.h\"", "editors/shared/rows.h"},
                      WrongWay{"payrun/pay.cpp", "#include \"tests/kit/harness.h\"", "tests/kit/harness.h"},
                      WrongWay{"shell/new_file.cpp", "#include \"init/dv32_i.h\"", "init/dv32_i.h"}),
    [](const ::testing::TestParamInfo<WrongWay>& p) {
      std::string name = std::to_string(p.index) + "_" + p.param.file;
      for (char& ch : name)
        if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
      return name;
    });

TEST_F(CheckLayers, NamesEveryBreakingIncludeNotJustTheFirst) {
  const int a = Plant("common/records.h", "#include \"screens/record_screen.h\"");
  const int b = Plant("reports/list.cpp", "#include \"payrun/pay.h\"");
  const harness::Ran ran = Check();
  EXPECT_NE(ran.status, 0);
  EXPECT_NE(ran.out.find("common/records.h:" + std::to_string(a) + ":"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("reports/list.cpp:" + std::to_string(b) + ":"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("2 include(s) against the layers"), std::string::npos) << ran.out;
}

TEST_F(CheckLayers, TheCheckoutItselfPasses) {
  const harness::Ran ran = harness::RunToEnd({kScript.string(), DORVI_SOURCE_DIR});
  EXPECT_EQ(ran.status, 0) << ran.out;
}

}  // namespace
