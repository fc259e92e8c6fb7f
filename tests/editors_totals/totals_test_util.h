#pragma once
// What the totals-screen tests share: the four members with their programs, codes, files and
// texts, the 30 boxes with their index, focus order, field offset and place, and reading a
// box or a row off a snapshot.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editors/coe/dv32_e2.h"
#include "editors/ee2/dv32_e4.h"
#include "tests/editors/editor_test_util.h"

namespace totals_test {

using namespace editor_test;

constexpr int kTotalsLength = 246;
constexpr int kEmployeeLength = 238;
constexpr int kEmployerLength = 173;

struct Member {
  const char* name;       // test name
  const char* program;
  int editCode;
  int viewCode;
  const char* file;       // the totals file
  bool employer;
  const char* editTitle;  // message titles (employee members)
  const char* viewTitle;
  const char* printerTitle;
  const char* captionWord;
  const char* captionTail;
  int formColumn;         // Left of the boxes' first column
  const char* golden;     // the printed image in view mode
};

const std::vector<Member>& Members();
const Member& EmployeeMtd();
const Member& EmployerMtd();
inline void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

struct Box {
  int index;     // FieldBoxes(index)
  int tabIndex;  // focus order from the first box
  int offset;    // of its field in the TotalsRecord
  int left;      // on the employee forms
  int top;
  bool hours;    // "###0.00##", else "######0.00##"
};
// The 30 boxes in focus order.
const std::vector<Box>& Boxes();
const Box& BoxByIndex(int index);

// The form stands at Left 1, Top 3: a box shows at screen row top + 4, column left + 2 (one
// further right on the employer forms).
std::string BoxShown(const std::string& snapshot, const Member& m, const Box& box);
std::string SnapRow(const std::string& snapshot, int row);
// Cells of a form row (form coordinates inside the border).
std::string FormCells(const std::string& snapshot, int left, int top, int width);

std::string MoneyBytes(std::int64_t raw);
// An 8-byte Currency at the field's offset of a stored record.
std::string FieldBytes(const std::string& record, const Box& box);

// An installation whose codata32 holds the trading name "  acme pty".
class TotalsFixture : public EditorFixture {
 public:
  TotalsFixture();
  std::string Totals(const Member& m, int n) { return RecordBytes(DataFile(m.file), kTotalsLength, n); }
  void SetTotals(const Member& m, int n, std::string_view bytes) {
    WriteRecordBytes(DataFile(m.file), kTotalsLength, n, bytes);
  }
  void SetEmployee(int n, std::string_view first, std::string_view middle, std::string_view surname,
                   std::string_view type);
  void SetTradingName(std::string_view name);
};

// The keys from the first box to the box of the focus order.
std::string ToBox(const Box& box);
// The keys from the first box to the box, a text typed over it.
std::string TypeInto(const Box& box, std::string_view text);

// A member's form as its program's start-up leaves it, without running the event loop: the
// hand-over of the code, the start-up, and the form it showed.
class StartedTotals {
 public:
  StartedTotals(TotalsFixture& fixture, const Member& m, bool view);
  editors::TotalsScreen& Form() { return *form_; }
  editors::EditorRun& Run();
  term::HeadlessSystem& System() { return *system_; }

 private:
  std::unique_ptr<term::HeadlessSystem> system_;
  std::unique_ptr<editors::ee2::Ee2Run> ee2_;
  std::unique_ptr<editors::coe::CoeRun> coe_;
  editors::TotalsScreen* form_ = nullptr;
};

}  // namespace totals_test
