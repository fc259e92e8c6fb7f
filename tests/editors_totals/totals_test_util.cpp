#include "tests/editors_totals/totals_test_util.h"

#include <sstream>
#include <stdexcept>

#include "common/records.h"
#include "tests/kit/held_screen.h"

namespace totals_test {

const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"EmployeeMtd", "dv32_EE2", 4, 28, "eemtddat", false, "Edit MTD Data", "Print MTD Data",
       "Print Employee MTD Totals", "EEMTDDAT", "  MTD Data @ ", 0, "employee_mtd_print.txt"},
      {"EmployeeYtd", "dv32_EE2", 5, 29, "eeytddat", false, "Edit YTD Data", "Print YTD Data",
       "Print Employee YTD Totals", "EEYTDDAT", "  YTD Data @ ", 0, "employee_ytd_print.txt"},
      {"EmployerMtd", "dv32_COE", 2, 22, "comtddat", true, "", "", "Print Employer MTD Totals", "COMTDDAT",
       " MTD Data @ ", 1, "employer_mtd_print.txt"},
      {"EmployerYtd", "dv32_COE", 3, 23, "coytddat", true, "", "", "Print Employer YTD Totals", "COYTDDAT",
       " YTD Data @ ", 1, "employer_ytd_print.txt"},
  };
  return members;
}

const Member& EmployeeMtd() { return Members()[0]; }
const Member& EmployerMtd() { return Members()[2]; }

const std::vector<Box>& Boxes() {
  static const std::vector<Box> boxes = {
      {3, 0, 2, 0, 5, true},      {4, 1, 10, 13, 5, true},    {5, 2, 18, 26, 5, true},
      {6, 3, 26, 39, 5, true},    {7, 4, 34, 52, 5, true},    {8, 5, 42, 0, 7, true},
      {9, 6, 50, 13, 7, false},   {10, 7, 58, 26, 7, false},  {11, 8, 66, 39, 7, false},
      {12, 9, 74, 52, 7, false},  {13, 10, 82, 0, 9, false},  {14, 11, 90, 13, 9, false},
      {15, 12, 98, 26, 9, false}, {16, 13, 106, 39, 9, false}, {17, 14, 114, 52, 9, false},
      {18, 15, 122, 0, 11, false}, {19, 16, 130, 13, 11, false}, {0, 17, 138, 26, 11, false},
      {20, 18, 146, 39, 11, false}, {21, 19, 154, 52, 11, false}, {22, 20, 162, 0, 13, false},
      {23, 21, 170, 13, 13, false}, {24, 22, 178, 26, 13, false}, {25, 23, 186, 39, 13, false},
      {26, 24, 194, 52, 13, false}, {27, 25, 202, 0, 15, false}, {28, 26, 210, 13, 15, false},
      {29, 27, 218, 26, 15, false}, {1, 28, 226, 39, 15, false}, {2, 29, 234, 52, 15, false},
  };
  return boxes;
}

const Box& BoxByIndex(int index) {
  for (const Box& b : Boxes())
    if (b.index == index) return b;
  throw std::out_of_range("no box");
}

std::string SnapRow(const std::string& snapshot, int row) {
  std::istringstream in(snapshot);
  std::string line;
  for (int i = 0; i <= row && std::getline(in, line); ++i) {
  }
  return line;
}

std::string FormCells(const std::string& snapshot, int left, int top, int width) {
  const std::string line = SnapRow(snapshot, top + 4);
  const auto col = static_cast<std::size_t>(left + 2);
  return line.size() > col ? line.substr(col, static_cast<std::size_t>(width)) : "";
}

std::string BoxShown(const std::string& snapshot, const Member& m, const Box& box) {
  return FormCells(snapshot, box.left + m.formColumn, box.top, 12);
}

std::string MoneyBytes(std::int64_t raw) { return Bytes(8).Money(0, raw).str(); }

std::string FieldBytes(const std::string& record, const Box& box) {
  return record.substr(static_cast<std::size_t>(box.offset), 8);
}

TotalsFixture::TotalsFixture() { SetTradingName("  acme pty"); }

void TotalsFixture::SetEmployee(int n, std::string_view first, std::string_view middle, std::string_view surname,
                                std::string_view type) {
  Bytes b(common::EmployeeRecord::Initial(n).Encode());
  b.Text(18, first, 10).Text(28, middle, 10).Text(38, surname, 20).Raw(211, type);
  WriteRecordBytes(DataFile("eefile"), kEmployeeLength, n, b);
}

void TotalsFixture::SetTradingName(std::string_view name) {
  Bytes b(kEmployerLength);
  b.Text(0, "Acme Holdings Pty Ltd", 35).Text(35, name, 25);
  WriteRecordBytes(DataFile("codata32"), kEmployerLength, 1, b);
}

std::string ToBox(const Box& box) { return Tabs(box.tabIndex); }
std::string TypeInto(const Box& box, std::string_view text) { return ToBox(box) + std::string(text); }

StartedTotals::StartedTotals(TotalsFixture& fixture, const Member& m, bool view) {
  const int code = view ? m.viewCode : m.editCode;
  system_ = harness::HandedOver(fixture.Inst(), code);
  if (m.employer) {
    coe_ = std::make_unique<editors::coe::CoeRun>(system_->System());
    editors::coe::StartEditor(*coe_);
    form_ = (code == 2 || code == 22) ? coe_->fm8.Instance() : coe_->fm7.Instance();
  } else {
    ee2_ = std::make_unique<editors::ee2::Ee2Run>(system_->System());
    editors::ee2::StartEditor(*ee2_);
    form_ = (code == 4 || code == 28) ? ee2_->fm6.Instance() : ee2_->fm5.Instance();
  }
  if (form_ == nullptr) throw std::runtime_error("the start-up showed no form");
}

editors::EditorRun& StartedTotals::Run() {
  if (coe_) return *coe_;
  return *ee2_;
}

}  // namespace totals_test
