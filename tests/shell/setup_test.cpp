// The installation step: what it makes, and that it never writes over an installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "shell/setup/setup.h"
#include "tests/kit/harness.h"

namespace {

namespace fs = std::filesystem;
using shell::setup::Install;
using shell::setup::Options;
using shell::setup::Result;
using shell::setup::UpdatePrograms;
using harness::NameOf;
using harness::FileBytes;

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : test) c = c == '/' ? '_' : c;
    root_ = fs::temp_directory_path() / ("dorvi-setup-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(root_);
    fs::create_directories(root_ / "built");
    for (const std::string& name : shell::setup::ProgramNames()) {
      std::ofstream(root_ / "built" / name) << "program " << name;
      fs::permissions(root_ / "built" / name, fs::perms::owner_all, fs::perm_options::add);
    }
    std::ofstream(root_ / "help.HLP") << ".TOPIC:\nContents\nText\n";
  }
  void TearDown() override { fs::remove_all(root_); }

  Options Base() const {
    Options o;
    o.programDir = root_ / "prog";
    o.programsFrom = root_ / "built";
    o.helpFile = root_ / "help.HLP";
    return o;
  }
  fs::path Prog() const { return root_ / "prog"; }

  fs::path root_;
};

TEST_F(SetupTest, MakesAProgramDirectoryWithTheFirstControlRecordAndTheEmployerNames) {
  const Result r = Install(Base());
  ASSERT_TRUE(r.ok) << r.message;
  for (const std::string& name : shell::setup::ProgramNames()) {
    EXPECT_EQ(FileBytes(Prog() / name), "program " + name) << name;
    EXPECT_NE(fs::status(Prog() / name).permissions() & fs::perms::owner_exec, fs::perms::none) << name;
  }
  EXPECT_EQ(FileBytes(Prog() / "dorvi32.HLP"), ".TOPIC:\nContents\nText\n");
  EXPECT_TRUE(fs::is_directory(Prog() / "drives" / "c"));
  EXPECT_TRUE(fs::is_directory(Prog() / "drives" / "a"));
  EXPECT_TRUE(fs::is_regular_file(Prog() / "ports" / "lpt1"));
  EXPECT_EQ(fs::file_size(Prog() / "ports" / "lpt1"), 0u);
  EXPECT_TRUE(fs::is_directory(Prog() / "drives" / "c" / "PAY"));

  const std::string controlBytes = FileBytes(Prog() / "codata32.reg");
  ASSERT_EQ(controlBytes.size(), 126u);
  const common::ControlRecord control = common::ControlRecord::Decode(controlBytes);
  EXPECT_EQ(control.dataDrive, "C:");
  EXPECT_EQ(control.dataDirectory, "\\PAY\\" + std::string(20, ' '));
  EXPECT_EQ(control.menuChoice, 0);
  EXPECT_EQ(control.startFlag, 0);

  const std::string employerBytes = FileBytes(Prog() / "drives" / "c" / "PAY" / "codata32");
  ASSERT_EQ(employerBytes.size(), 173u);
  const common::EmployerRecord employer = common::EmployerRecord::Decode(employerBytes);
  EXPECT_EQ(employer.companyName, common::FieldText("Sample Employer Pty Ltd", 35));
  EXPECT_EQ(employer.tradingName, common::FieldText("Sample Employer", 25));
  EXPECT_EQ(employer.bsb, "000-000");
  EXPECT_EQ(employer.accountNumber, "000000000");
  EXPECT_EQ(employer.street, std::string(20, ' '));
  // Nothing else is in the data directory: the initialisation is the user's first command.
  int files = 0;
  for (const auto& e : fs::directory_iterator(Prog() / "drives" / "c" / "PAY")) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(SetupTest, TakesItsOwnNamesDriveAndDirectory) {
  Options o = Base();
  o.companyName = "Kookaburra Holdings Pty Ltd";
  o.tradingName = "Kookaburra Bakery";
  o.dataDrive = "d";
  o.dataDirectory = "payroll";
  const Result r = Install(o);
  ASSERT_TRUE(r.ok) << r.message;
  const common::ControlRecord control = common::ControlRecord::Decode(FileBytes(Prog() / "codata32.reg"));
  EXPECT_EQ(control.dataDrive, "D:");
  EXPECT_EQ(common::TrimBlanks(control.dataDirectory), "\\PAYROLL\\");
  const common::EmployerRecord employer =
      common::EmployerRecord::Decode(FileBytes(Prog() / "drives" / "d" / "PAYROLL" / "codata32"));
  EXPECT_EQ(common::TrimBlanks(employer.tradingName), "Kookaburra Bakery");
  EXPECT_EQ(common::TrimBlanks(employer.companyName), "Kookaburra Holdings Pty Ltd");
  // The drive folders the system expects are there too.
  EXPECT_TRUE(fs::is_directory(Prog() / "drives" / "c"));
  EXPECT_TRUE(fs::is_directory(Prog() / "drives" / "a"));
}

TEST_F(SetupTest, RefusesAnExistingInstallationAndChangesNothing) {
  ASSERT_TRUE(Install(Base()).ok);
  // The system has been used: the control record and the employer's details changed.
  {
    std::ofstream(Prog() / "codata32.reg", std::ios::binary | std::ios::in | std::ios::out) << "used";
    std::ofstream(Prog() / "drives" / "c" / "PAY" / "codata32", std::ios::binary | std::ios::in | std::ios::out)
        << "edited";
  }
  const std::string control = FileBytes(Prog() / "codata32.reg");
  const std::string employer = FileBytes(Prog() / "drives" / "c" / "PAY" / "codata32");
  Options again = Base();
  again.tradingName = "Another Name";
  const Result r = Install(again);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("already"), std::string::npos) << r.message;
  EXPECT_EQ(FileBytes(Prog() / "codata32.reg"), control);
  EXPECT_EQ(FileBytes(Prog() / "drives" / "c" / "PAY" / "codata32"), employer);
}

TEST_F(SetupTest, RefusesADataDirectoryThatHoldsDataFiles) {
  fs::create_directories(Prog() / "drives" / "c" / "PAY");
  std::ofstream(Prog() / "drives" / "c" / "PAY" / "EEFILE") << "payroll";
  const Result r = Install(Base());
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("eefile"), std::string::npos) << r.message;
  EXPECT_FALSE(fs::exists(Prog() / "codata32.reg"));
  EXPECT_FALSE(fs::exists(Prog() / "dorvi32"));
  EXPECT_EQ(FileBytes(Prog() / "drives" / "c" / "PAY" / "EEFILE"), "payroll");
}

struct BadOption {
  const char* what;
  std::string drive, directory, company, trading;
};
void PrintTo(const BadOption& c, std::ostream* os) { *os << c.what; }

class SetupOptions : public SetupTest, public ::testing::WithParamInterface<BadOption> {};

TEST_P(SetupOptions, RefusesWhatTheControlRecordCannotHold) {
  const BadOption& b = GetParam();
  Options o = Base();
  o.dataDrive = b.drive;
  o.dataDirectory = b.directory;
  o.companyName = b.company;
  o.tradingName = b.trading;
  const Result r = Install(o);
  EXPECT_FALSE(r.ok) << b.what;
  EXPECT_FALSE(fs::exists(Prog())) << b.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupOptions,
    ::testing::Values(BadOption{"drive digit", "1", "\\PAY\\", "Co", "Tr"},
                      BadOption{"drive word", "CD", "\\PAY\\", "Co", "Tr"},
                      BadOption{"directory too long", "C:", std::string(24, 'A'), "Co", "Tr"},
                      BadOption{"directory with a blank", "C:", "MY PAY", "Co", "Tr"},
                      BadOption{"directory with a slash", "C:", "a/b", "Co", "Tr"},
                      BadOption{"company too long", "C:", "PAY", std::string(36, 'c'), "Tr"},
                      BadOption{"trading too long", "C:", "PAY", "Co", std::string(26, 't')},
                      BadOption{"trading empty", "C:", "PAY", "Co", "  "},
                      BadOption{"company control character", "C:", "PAY", "Co\tLtd", "Tr"}),
    [](const auto& p) { return NameOf(p.param.what); });

TEST_F(SetupTest, UpdateProgramsReplacesExecutablesAndLeavesTheDataAlone) {
  ASSERT_TRUE(Install(Base()).ok);
  const std::string control = FileBytes(Prog() / "codata32.reg");
  std::ofstream(Prog() / "drives" / "c" / "PAY" / "eefile") << "payroll";
  std::ofstream(root_ / "built" / "dv32_CAL") << "rebuilt";
  const Result r = UpdatePrograms(Base());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(FileBytes(Prog() / "dv32_CAL"), "rebuilt");
  EXPECT_EQ(FileBytes(Prog() / "codata32.reg"), control);
  EXPECT_EQ(FileBytes(Prog() / "drives" / "c" / "PAY" / "eefile"), "payroll");
}

TEST_F(SetupTest, UpdateProgramsNeedsAnInstallation) {
  EXPECT_FALSE(UpdatePrograms(Base()).ok);
  EXPECT_FALSE(fs::exists(Prog() / "dorvi32"));
}

}  // namespace
