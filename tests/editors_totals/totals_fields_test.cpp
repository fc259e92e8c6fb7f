// The totals screens' boxes on real files: which field each of the 30 boxes stores (the index
// map is neither record nor focus order), the number rule with its rounding, the pictures,
// and the key, pay count and record end written back as read.
#include <gtest/gtest.h>

#include <string>

#include "tests/editors_totals/totals_test_util.h"

namespace {

using namespace totals_test;

class EveryBox : public testing::TestWithParam<Member> {};

// Box t of the focus order gets t + 1 + 0.25: the stored record holds each value at its own
// field and nothing else changes; the record shown again has each value in its own place.
TEST_P(EveryBox, StoresItsOwnFieldAndShowsItInItsPlace) {
  const Member& m = GetParam();
  TotalsFixture f;
  const int n = m.employer ? 1 : 2;
  Bytes before(f.Totals(m, n));
  before.Int16(242, 5);
  f.SetTotals(m, n, before);
  // On the employee members Next to employee 2; from the Next button Exit, then the first box.
  std::string keys = m.employer ? "" : "{ALT-n}{TAB}{TAB}";
  for (const Box& b : Boxes()) keys += (b.tabIndex ? "{TAB}" : "") + std::to_string(b.tabIndex + 1) + ".25";
  const term::RunResult result = f.Start(m.program, m.editCode, keys + "{ALT-r}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  Bytes expected(before.str());
  for (const Box& b : Boxes()) expected.Money(b.offset, (b.tabIndex + 1) * 10000LL + 2500);
  EXPECT_EQ(f.Totals(m, n), expected.str());
  ASSERT_EQ(f.System().Snapshots().size(), 1u);
  const std::string& snap = f.System().Snapshots()[0];
  for (const Box& b : Boxes()) {
    const std::string value = std::to_string(b.tabIndex + 1) + ".25";
    EXPECT_EQ(BoxShown(snap, m, b), value + std::string(12 - value.size(), ' ')) << "box " << b.index << "\n" << snap;
  }
}

INSTANTIATE_TEST_SUITE_P(Members, EveryBox, testing::ValuesIn(Members()),
                         [](const testing::TestParamInfo<Member>& i) { return std::string(i.param.name); });

// A change to any one of the 30 boxes alone makes Record store it.
TEST(TotalsStore, EachBoxAloneMakesAStore) {
  for (const Member* m : {&Members()[1], &Members()[3]}) {
    TotalsFixture f;
    StartedTotals started(f, *m, false);
    editors::TotalsScreen& form = started.Form();
    std::int64_t value = 10000;
    for (const Box& b : Boxes()) {
      form.FieldBoxes[b.index].Text = std::to_string(value / 10000);
      form.RecordAndShow();
      EXPECT_EQ(FieldBytes(f.Totals(*m, 1), b), MoneyBytes(value)) << m->name << " box " << b.index;
      value += 10000;
    }
  }
}

// What a typed entry stores and how the record shows it again.
struct EntryCase {
  int box;              // FieldBoxes index
  std::string typed;
  std::int64_t stored;  // Currency raw
  std::string shown;
  bool overflow = false;  // too large for the field: "Overflow" (answered), the field as it was
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << "box " << c.box << " \"" << c.typed << "\""; }

class TypedEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(TypedEntry, StoresThePositiveValueRoundedAndShowsItsPicture) {
  const EntryCase& c = GetParam();
  for (const Member* m : {&EmployeeMtd(), &EmployerMtd()}) {
    TotalsFixture f;
    const Box& box = BoxByIndex(c.box);
    const term::RunResult result = f.Start(
        m->program, m->editCode, TypeInto(box, c.typed) + "{ALT-r}" + (c.overflow ? "{ENTER}" : "") + "{SNAP}{ALT-e}");
    ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
    if (c.overflow) {
      ASSERT_EQ(f.System().MessageBoxes().size(), 1u) << m->name;
      EXPECT_EQ(f.System().MessageBoxes()[0].text, "Overflow") << m->name;
    }
    EXPECT_EQ(FieldBytes(f.Totals(*m, 1), box), MoneyBytes(c.stored)) << m->name;
    EXPECT_EQ(BoxShown(f.System().Snapshots().at(0), *m, box), c.shown + std::string(12 - c.shown.size(), ' '))
        << m->name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TypedEntry,
    testing::Values(EntryCase{24, "-12", 0, "0.00"}, EntryCase{24, "abc", 0, "0.00"},
                    EntryCase{24, "{DEL}", 0, "0.00"}, EntryCase{24, "1.234567", 12346, "1.2346"},
                    // The exact value of the double rounded, ties to even: not a double product.
                    EntryCase{9, "7.12345", 71235, "7.1235"}, EntryCase{9, "99.99995", 999999, "99.9999"},
                    EntryCase{9, "1234.5", 12345000, "1234.50"}, EntryCase{9, "12abc", 120000, "12.00"},
                    // Too large for a Currency: "Overflow", and the field as it was.
                    EntryCase{1, "1E20", 0, "0.00", true}, EntryCase{1, "922337203685478", 0, "0.00", true},
                    EntryCase{3, "38", 380000, "38.00"}, EntryCase{3, "7.125", 71250, "7.125"},
                    EntryCase{6, "0", 0, "0.00"}, EntryCase{2, "0.5", 5000, "0.50"}));

// Figures as stored, shown by the pictures: an amount with more whole digits than the picture
// shows all of them; a negative stored figure has no picture of its own.
TEST(TotalsShow, StoredFiguresInTheirPictures) {
  TotalsFixture f;
  Bytes stored(f.Totals(EmployeeMtd(), 1));
  stored.Money(BoxByIndex(9).offset, 1234567895000LL);  // 123456789.5
  stored.Money(BoxByIndex(3).offset, 380000);            // 38 hours
  stored.Money(BoxByIndex(4).offset, 71250);             // 7.125 hours
  stored.Money(BoxByIndex(5).offset, 12345);             // 1.2345 hours
  stored.Money(BoxByIndex(1).offset, -5000);             // -0.5
  f.SetTotals(EmployeeMtd(), 1, stored);
  const term::RunResult result = f.Start("dv32_EE2", 4, "{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string& snap = f.System().Snapshots().at(0);
  EXPECT_EQ(BoxShown(snap, EmployeeMtd(), BoxByIndex(9)), "123456789.50");
  EXPECT_EQ(BoxShown(snap, EmployeeMtd(), BoxByIndex(3)), "38.00       ");
  EXPECT_EQ(BoxShown(snap, EmployeeMtd(), BoxByIndex(4)), "7.125       ");
  EXPECT_EQ(BoxShown(snap, EmployeeMtd(), BoxByIndex(5)), "1.2345      ");
  EXPECT_EQ(BoxShown(snap, EmployeeMtd(), BoxByIndex(1)), "-0.50       ");
  // Untouched: the stored negative figure stays in the file.
  EXPECT_EQ(f.Totals(EmployeeMtd(), 1), stored.str());
}

// Employee 3's normal pay recorded: only its 8 bytes of the whole file change.
TEST(TotalsStore, EmployeeThreeNormalPay) {
  TotalsFixture f;
  Bytes stored(f.Totals(EmployeeMtd(), 3));
  stored.Int16(242, 4).Money(BoxByIndex(24).offset, 990000);
  f.SetTotals(EmployeeMtd(), 3, stored);
  const std::string before = FileBytes(f.DataFile("eemtddat"));
  const term::RunResult result =
      f.Start("dv32_EE2", 4, "{ALT-n}{ALT-n}{SNAP}{TAB}{TAB}" + TypeInto(BoxByIndex(9), "1234.5") + "{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string after = FileBytes(f.DataFile("eemtddat"));
  ASSERT_EQ(after.size(), before.size());
  std::string expected = before;
  expected.replace(2 * kTotalsLength + 50, 8, std::string("\xA8\x5E\xBC\x00\x00\x00\x00\x00", 8));
  EXPECT_EQ(after, expected);
  EXPECT_EQ(after.substr(2 * kTotalsLength + 242, 4), std::string("\x04\x00\r\n", 4));
  EXPECT_TRUE(Contains(f.System().Snapshots().at(0), "C:\\PAY\\EEMTDDAT : Employee  3  MTD Data @ 15/03/1996"))
      << f.System().Snapshots()[0];
}

// Key, pay count and record end are written back as they were read, whatever they hold.
TEST(TotalsStore, KeyCountAndEndWrittenBackAsRead) {
  for (const Member& m : Members()) {
    TotalsFixture f;
    Bytes odd(f.Totals(m, 1));
    odd.Raw(0, m.employer ? std::string("\x01\x02", 2) : std::string("x1")).Int16(242, 300).Raw(244, "ab");
    f.SetTotals(m, 1, odd);
    const term::RunResult result = f.Start(m.program, m.editCode, TypeInto(BoxByIndex(24), "5") + "{ALT-r}{ALT-e}");
    ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
    Bytes expected(odd.str());
    expected.Money(BoxByIndex(24).offset, 50000);
    EXPECT_EQ(f.Totals(m, 1), expected.str()) << m.name;
  }
}

// The employer totals file deleted: it is created at load and shows zeros; a change writes
// record 1 with zero bytes everywhere else.
TEST(TotalsStore, EmployerMtdFromAMissingFile) {
  TotalsFixture f;
  std::filesystem::remove(f.DataFile("comtddat"));
  const term::RunResult result =
      f.Start("dv32_COE", 2, "{SNAP}" + TypeInto(BoxByIndex(24), "500") + "{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string& snap = f.System().Snapshots().at(0);
  for (const Box& b : Boxes()) EXPECT_EQ(BoxShown(snap, EmployerMtd(), b), "0.00        ") << b.index;
  EXPECT_TRUE(Contains(snap, "C:\\PAY\\COMTDDAT : ACME PTY MTD Data @ 15/03/1996")) << snap;
  for (const char* absent : {"Select", "Previous", "Next"}) EXPECT_FALSE(Contains(snap, absent)) << absent;
  const std::string file = FileBytes(f.DataFile("comtddat"));
  std::string expected(246, '\0');
  expected.replace(178, 8, std::string("\x40\x4B\x4C\x00\x00\x00\x00\x00", 8));
  EXPECT_EQ(file, expected);
}

}  // namespace
