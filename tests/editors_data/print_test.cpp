// The printed image of each screen in view mode, byte for byte against a golden text: the
// form at its size, framed, the buttons that Print hides left out, lines ending CR LF and the
// page ejected with a form feed; empty fields as blanks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/editors_data/data_fixture.h"

namespace {

using namespace data_test;

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/tests/editors_data/golden/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Employee 1 with an allowance, accumulated figures and the employer's details.
void FillData(EditorFixture& f) {
  WriteEmployee(f, 1, "Mary", "Ann", "Smith", "P");
  Bytes allowance(RecordBytes(f.DataFile("allowdat"), kAllowanceLength, 1));
  allowance.Text(2, "Tool Allowance", 20).Text(22, "H", 1).Money(23, 123457).Text(31, "YNY", 3);
  allowance.Text(34, "Meals", 20).Text(54, "$", 1).Money(55, 155000).Text(63, "NNN", 3);
  WriteRecordBytes(f.DataFile("allowdat"), kAllowanceLength, 1, allowance);
  Bytes accum(RecordBytes(f.DataFile("eecumdat"), kAccumLength, 1));
  accum.Money(2, 3800000).Money(10, 71250).Money(18, 12345000).Money(26, 1520000).Money(34, 760000);
  accum.Money(42, 80000).Money(50, 80000);
  WriteRecordBytes(f.DataFile("eecumdat"), kAccumLength, 1, accum);
}

struct PrintCase {
  const char* name;
  const char* program;
  int viewCode;
  const char* golden;
  int width;
  int height;
  bool fresh = false;  // codata32 as a new data directory has it (zero bytes), no employee data
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintedImage : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintedImage, MatchesTheGoldenText) {
  const PrintCase& c = GetParam();
  EditorFixture f;
  if (c.fresh) {
    WriteRecordBytes(f.DataFile("codata32"), kEmployerLength, 1, std::string(kEmployerLength, '\0'));
  } else {
    WriteRecordBytes(f.DataFile("codata32"), kEmployerLength, 1, Employer{}.Encode());
    FillData(f);
  }
  const term::RunResult result = f.Start(c.program, c.viewCode, "{ALT-t}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string printed = f.PrinterOutput();
  // The shape first: height lines of width characters, each ending CR LF, then the eject.
  ASSERT_EQ(printed.size(), static_cast<std::size_t>(c.height * (c.width + 2) + 1)) << printed;
  EXPECT_EQ(printed.back(), '\f');
  // Empty fields hold zero bytes; the image prints them as the blanks the screen shows.
  EXPECT_EQ(printed.find('\0'), std::string::npos);
  for (int row = 0; row < c.height; ++row)
    EXPECT_EQ(printed.substr(static_cast<std::size_t>(row * (c.width + 2) + c.width), 2), "\r\n") << row;
  const std::string golden = Golden(c.golden);
  if (printed != golden) {
    // What was printed, beside the golden text it should equal, to compare them.
    const std::string actual = testing::TempDir() + c.golden + ".actual";
    std::ofstream(actual, std::ios::binary) << printed;
    ADD_FAILURE() << "the printed image differs from golden/" << c.golden << "; it is in " << actual << ":\n" << printed;
  }
  EXPECT_FALSE(Contains(printed, "Exit"));
  EXPECT_FALSE(Contains(printed, "Prin"));
  EXPECT_FALSE(Contains(printed, "Record"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PrintedImage,
    testing::Values(PrintCase{"Allowances", "dv32_EEE", 21, "allowances_print.txt", 78, 20},
                    PrintCase{"Accum", "dv32_EEE", 23, "accum_print.txt", 71, 21},
                    PrintCase{"EmployerDetails", "dv32_COE", 21, "employer_details_print.txt", 76, 22},
                    PrintCase{"FreshEmployerDetails", "dv32_COE", 21, "fresh_employer_details_print.txt", 76, 22,
                              true}),
    [](const testing::TestParamInfo<PrintCase>& i) { return std::string(i.param.name); });

}  // namespace
