// scripts/check-layers on a small tree: the tree as the layers allow passes; each include and
// each link that points the wrong way fails the check, named by file and line.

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
    {"common/records.h", {"platform/dos/dos.h", "records.inl"}},
    {"common/records.inl", {"platform/dos/dos.h"}},
    {"common/text.cpp", {"common/records.h", "platform/dos/dos.h"}},
    {"common/money/round.cpp", {"common/records.h", "../records.h"}},
    {"screens/record_screen.h", {"common/records.h", "platform/forms/forms.h", "platform/help/help.h"}},
    {"payrun/pay.cpp", {"screens/record_screen.h", "common/records.h", "platform/runtime/system.h", "pay.h"}},
    {"editors/eee/edit.cpp", {"editors/shared/rows.h", "screens/record_screen.h", "../shared/rows.h"}},
    {"editors/eee/allowed.cpp", {"editors/eee/edit.h", "editors/shared/rows.h"}},
    {"editors/coe/codeted.h", {"editors/shared/rows.h", "common/records.h"}},
    {"editors/shared/rows.h", {"common/records.h"}},
    {"reports/list.cpp", {"screens/record_screen.h", "platform/printer/printer.h"}},
    {"tests/kit/headless_system.h", {"platform/runtime/run.h", "platform/term/headless.h"}},
    {"tests/kit/harness.cpp", {"payrun/pay.h", "editors/eee/edit.h", "reports/list.h", "tests/kit/headless_system.h"}},
    {"tests/forms/engine_test.cpp", {"tests/kit/headless_system.h", "platform/forms/forms.h", "engine_kit.h"}},
    {"tests/payrun/pay_test.cpp", {"tests/kit/harness.h", "payrun/pay.h"}},
    {"tools/bench.cpp", {"payrun/pay.h"}},
};

// The CMakeLists.txt of the tree: each library linking what its layer allows (and a test of the
// whole system linking anything).
const std::map<std::string, std::string> kCmake = {
    {"platform/dos/CMakeLists.txt", "dorvi_library(dorvi_dos ${CMAKE_CURRENT_SOURCE_DIR})\n"},
    {"platform/screen/CMakeLists.txt", "dorvi_library(dorvi_screen ${CMAKE_CURRENT_SOURCE_DIR})\n"},
    {"platform/forms/CMakeLists.txt",
     "# Controls and forms (not linking dorvi_common).\n"
     "dorvi_library(dorvi_forms ${CMAKE_CURRENT_SOURCE_DIR} DEPS dorvi_screen dorvi_dos)\n"},
    {"platform/runtime/CMakeLists.txt", "dorvi_library(dorvi_runtime ${CMAKE_CURRENT_SOURCE_DIR} DEPS dorvi_forms)\n"},
    {"common/CMakeLists.txt", "dorvi_library(dorvi_common ${CMAKE_CURRENT_SOURCE_DIR} DEPS dorvi_dos)\n"},
    {"screens/CMakeLists.txt",
     "dorvi_library(dorvi_screens ${CMAKE_CURRENT_SOURCE_DIR}\n  DEPS dorvi_common dorvi_forms)\n"},
    {"payrun/CMakeLists.txt",
     "dorvi_library(dorvi_payrun ${CMAKE_CURRENT_SOURCE_DIR} DEPS dorvi_screens dorvi_common)\n"
     "dorvi_program(dv32_CAL dorvi_payrun ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)\n"},
    {"editors/shared/CMakeLists.txt",
     "dorvi_library(dorvi_editors_shared ${CMAKE_CURRENT_SOURCE_DIR} DEPS dorvi_screens)\n"},
    {"editors/eee/CMakeLists.txt",
     "dorvi_library(dorvi_editor_eee ${CMAKE_CURRENT_SOURCE_DIR} DEPS dorvi_editors_shared dorvi_screens)\n"},
    {"editors/coe/CMakeLists.txt",
     "dorvi_library(dorvi_editor_coe ${CMAKE_CURRENT_SOURCE_DIR} DEPS dorvi_editors_shared)\n"},
    {"tests/kit/CMakeLists.txt",
     "add_library(dorvi_headless_kit STATIC headless_system.cpp)\n"
     "target_link_libraries(dorvi_headless_kit PUBLIC dorvi_runtime GTest::gtest)\n"
     "add_library(dorvi_kit STATIC harness.cpp)\n"
     "target_link_libraries(dorvi_kit PUBLIC dorvi_headless_kit\n"
     "                      dorvi_payrun dorvi_editor_eee)\n"},
    {"tests/forms/CMakeLists.txt",
     "dorvi_test(forms_tests SOURCES engine_test.cpp LIBS dorvi_headless_kit dorvi_forms TIMEOUT 60)\n"},
    {"tests/payrun/CMakeLists.txt", "dorvi_test(payrun_tests SOURCES pay_test.cpp LIBS dorvi_kit dorvi_payrun)\n"},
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
    for (const auto& [file, text] : kCmake) std::ofstream(Root() / file) << text;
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
  EXPECT_NE(ran.out.find("every link within its layers"), std::string::npos) << ran.out;
}

// A line planted in a file of the tree, and what the check then says of it after "file:line: ".
struct WrongWay {
  const char* file;
  const char* lines;  // appended to the file; a command may run over several lines
  const char* named;
};
void PrintTo(const WrongWay& c, std::ostream* os) { *os << c.file << ": " << c.lines; }

std::string PlantName(const ::testing::TestParamInfo<WrongWay>& p) {
  std::string name = std::to_string(p.index) + "_" + p.param.file;
  for (char& ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
  return name;
}

class CheckLayersWrongWay : public CheckLayers, public ::testing::WithParamInterface<WrongWay> {};

// Fails, naming the file and line of the plant (a command's first line), and counts one fault.
TEST_P(CheckLayersWrongWay, FailsNamingTheFileAndLine) {
  const WrongWay& c = GetParam();
  const int lineNumber = Plant(c.file, c.lines);
  const harness::Ran ran = Check();
  EXPECT_NE(ran.status, 0) << ran.out;
  const std::string named = std::string(c.file) + ":" + std::to_string(lineNumber) + ": " + c.named;
  EXPECT_NE(ran.out.find(named), std::string::npos) << "wanted: " << named << "\n" << ran.out;
  const bool include = std::string_view(c.named).starts_with("includes");
  EXPECT_NE(ran.out.find(include ? "1 include(s) against the layers" : "1 link(s) against the layers"),
            std::string::npos)
      << ran.out;
}

INSTANTIATE_TEST_SUITE_P(
    Includes, CheckLayersWrongWay,
    ::testing::Values(
        WrongWay{"platform/dos/dos.h", "#include \"common/records.h\"", "includes \"common/records.h\""},
        WrongWay{"platform/screen/backend.h", "#include \"platform/dos/dos.h\"", "includes \"platform/dos/dos.h\""},
        WrongWay{"platform/forms/forms.h", "#include \"platform/runtime/system.h\"",
                 "includes \"platform/runtime/system.h\""},
        WrongWay{"platform/term/headless.cpp", "#include \"platform/forms/forms.h\"",
                 "includes \"platform/forms/forms.h\""},
        WrongWay{"platform/help/help.cpp", "#include \"platform/term/headless.h\"",
                 "includes \"platform/term/headless.h\""},
        WrongWay{"common/records.h", "#include \"platform/forms/forms.h\"", "includes \"platform/forms/forms.h\""},
        WrongWay{"common/records.h", "#include \"screens/record_screen.h\"", "includes \"screens/record_screen.h\""},
        WrongWay{"common/money/round.cpp", "#include \"../../screens/record_screen.h\"",
                 "includes \"screens/record_screen.h\""},
        WrongWay{"screens/record_screen.h", "#include \"payrun/pay.h\"", "includes \"payrun/pay.h\""},
        WrongWay{"editors/eee/edit.cpp", "#include \"payrun/pay.h\"", "includes \"payrun/pay.h\""},
        WrongWay{"reports/list.cpp", "  #  include \"editors/shared/rows.h\"", "includes \"editors/shared/rows.h\""},
        WrongWay{"payrun/pay.cpp", "#include \"tests/kit/harness.h\"", "includes \"tests/kit/harness.h\""},
        WrongWay{"shell/new_file.cpp", "#include \"init/dv32_i.h\"", "includes \"init/dv32_i.h\""},
        // In angle brackets.
        WrongWay{"common/text.cpp", "#include <platform/term/ncurses_backend.h>",
                 "includes \"platform/term/ncurses_backend.h\""},
        WrongWay{"payrun/pay.cpp", "# include <reports/list.h>", "includes \"reports/list.h\""},
        // Through a ".." inside the name.
        WrongWay{"common/text.cpp", "#include \"common/../platform/term/ncurses_backend.h\"",
                 "includes \"platform/term/ncurses_backend.h\""},
        // One editor program from another.
        WrongWay{"editors/eee/allowed.cpp", "#include \"editors/coe/codeted.h\"", "includes \"editors/coe/codeted.h\""},
        WrongWay{"editors/eee/edit.cpp", "#include \"../coe/codeted.h\"", "includes \"editors/coe/codeted.h\""},
        WrongWay{"editors/shared/rows.h", "#include \"editors/eee/edit.h\"", "includes \"editors/eee/edit.h\""},
        // Through a file of another kind than .h and .cpp.
        WrongWay{"common/records.inl", "#include \"platform/forms/forms.h\"", "includes \"platform/forms/forms.h\""},
        WrongWay{"screens/list.tpp", "#include <payrun/pay.h>", "includes \"payrun/pay.h\""},
        // A platform test, and the headless kit it runs on.
        WrongWay{"tests/forms/engine_test.cpp", "#include \"tests/kit/harness.h\"", "includes \"tests/kit/harness.h\""},
        WrongWay{"tests/forms/engine_test.cpp", "#include \"common/records.h\"", "includes \"common/records.h\""},
        WrongWay{"tests/kit/headless_system.h", "#include \"screens/record_screen.h\"",
                 "includes \"screens/record_screen.h\""}),
    PlantName);

INSTANTIATE_TEST_SUITE_P(
    Links, CheckLayersWrongWay,
    ::testing::Values(
        WrongWay{"common/CMakeLists.txt", "target_link_libraries(dorvi_common PUBLIC dorvi_forms)",
                  "dorvi_common links dorvi_forms"},
        WrongWay{"screens/CMakeLists.txt", "target_link_libraries(dorvi_screens\n  PRIVATE\n  dorvi_payrun)",
                  "dorvi_screens links dorvi_payrun"},
        WrongWay{"platform/forms/CMakeLists.txt",
                  "dorvi_library(dorvi_forms_more ${CMAKE_CURRENT_SOURCE_DIR}/more DEPS dorvi_dos dorvi_runtime)",
                  "dorvi_forms_more links dorvi_runtime"},
        WrongWay{"editors/eee/CMakeLists.txt", "target_link_libraries(dorvi_editor_eee PRIVATE dorvi_editor_coe)",
                  "dorvi_editor_eee links dorvi_editor_coe"},
        WrongWay{"editors/shared/CMakeLists.txt", "target_link_libraries(dorvi_editors_shared PUBLIC dorvi_editor_eee)",
                  "dorvi_editors_shared links dorvi_editor_eee"},
        WrongWay{"payrun/CMakeLists.txt", "dorvi_program(dv32_EEE dorvi_editor_eee ${CMAKE_CURRENT_SOURCE_DIR}/e.cpp)",
                  "dv32_EEE links dorvi_editor_eee"},
        WrongWay{"tests/forms/CMakeLists.txt", "dorvi_test(forms_more_tests SOURCES more.cpp LIBS dorvi_kit)",
                  "forms_more_tests links dorvi_kit"},
        WrongWay{"tests/forms/CMakeLists.txt", "target_link_libraries(forms_tests PRIVATE dorvi_screens)",
                  "forms_tests links dorvi_screens"},
        WrongWay{"tests/kit/CMakeLists.txt", "target_link_libraries(dorvi_headless_kit PUBLIC dorvi_common)",
                  "dorvi_headless_kit links dorvi_common"},
        WrongWay{"common/CMakeLists.txt", "dorvi_library(dorvi_common_${part} ${part} DEPS dorvi_dos)",
                  "dorvi_library names its target through a variable"},
        // A library or target named in quotes is the same target.
        WrongWay{"common/CMakeLists.txt", "target_link_libraries(dorvi_common PUBLIC \"dorvi_forms\")",
                  "dorvi_common links dorvi_forms"},
        WrongWay{"tests/CMakeLists.txt", "target_link_libraries(\"dorvi_screens\" PRIVATE dorvi_payrun)",
                  "dorvi_screens links dorvi_payrun"},
        // A link made from the top CMakeLists.txt.
        WrongWay{"CMakeLists.txt", "target_link_libraries(dorvi_common PUBLIC dorvi_forms)",
                  "dorvi_common links dorvi_forms"}),
    PlantName);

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
