// Whole runs through the main menu on a directory that dv32_IN initialised: a new employee
// entered over a free number, an award and a tax scale with every field typed, each record
// compared byte for byte; and Print > Employee > Base Data in view mode, its printed image
// compared with a golden text.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/records.h"
#include "tests/editors/editor_test_util.h"
#include "tests/kit/harness.h"

namespace {

using editor_test::Bytes;
using editor_test::Contains;
using editor_test::FileBytes;
using editor_test::RecordBytes;
using editor_test::Tabs;

// The payroll date, then Utilities > Initialize Files answered y: back at the main menu.
constexpr const char* kStartAndInitialise = "1031995{ENTER}{ALT-u}fy{ENTER}";
constexpr const char* kQuit = "{ALT-q}e";


// The boxes of an employee who is terminated, casual and has a Medicare variation, in their
// focus order, with what is typed into each.
const char* const kEmployeeEntries[] = {
    "John",         // 0 first name
    "Paul",         // 1 middle name
    "Citizen",      // 2 surname
    "Clerk",        // 3 position
    "15071960",     // 12 date of birth
    "30/6/1996",    // 13 date terminated
    "12 High St",   // 7 street
    "Carlton",      // 8 suburb
    "VIC",          // 9 state
    "3053",         // 10 post code
    "03 9347 1234", // 11 telephone
    "1/3/1995",     // 5 date started
    "2",            // 21 year
    "123456782",    // 14 tax file number
    "15.755",       // 4 hourly rate
    "2.5",          // 6 holiday loading rate
    "",             // the Medicare option
    "y",            // 24 question 9
    "y",            // 26 question 11
    "3",            // 25 children
    "250",          // 22 rebate
    "3",            // 15 award
    "CLERKS",       // 16 union
    "AMP",          // 17 super fund
    "062 000",      // 18 BSB
    "123-456-789",  // 19 account
    "12",           // 20 EFT id
    "n",            // 23 company super
    "y",            // 27 HECS
};

std::string EmployeeKeys() {
  // On the free employee 1: Terminated, Casual, Fortnightly, Tax Gen Exemp No and Medicare
  // Variation Yes clicked, then Record shows their boxes; from Record back to box 0.
  std::string keys = "{CLICK 6,50}{CLICK 11,50}{CLICK 15,50}{CLICK 19,58}{CLICK 17,5}{ALT-r}" + Tabs(5);
  bool first = true;
  for (const char* entry : kEmployeeEntries) {
    if (!first) keys += "{TAB}";
    keys += entry;
    first = false;
  }
  return keys + "{ALT-r}{SNAP}{ALT-e}";
}

std::string ExpectedEmployee() {
  Bytes b(238);
  b.Text(0, "01", 2).Text(2, "T", 1).Text(3, "Clerk", 15).Text(18, "John", 10).Text(28, "Paul", 10);
  b.Text(38, "Citizen", 20).Text(58, "12 High St", 20).Text(78, "Carlton", 15).Text(93, "VIC", 3);
  b.Text(96, "3053", 4).Text(100, "03 9347 1234", 14).Text(114, "15/07/1960", 10).Text(124, "01/03/1995", 10);
  b.Text(134, "30/06/1996", 10).Text(144, "123456782", 11).Text(155, "N", 1).Text(156, "Y", 1);
  b.Text(157, "Y", 1).Text(158, "Y", 1).Int16(159, 3).Money(161, 2500000).Text(169, "062-000", 7);
  b.Text(176, "123456789", 9).Text(185, "12", 6).Text(191, "CLERKS", 10).Text(201, "AMP", 10);
  b.Text(211, "C", 1).Money(212, 157550).Money(220, 25000).Int16(228, 3).Text(230, "F", 1).Int16(231, 2);
  b.Text(233, "N", 1).Text(234, "N", 1).Text(235, "Y", 1).Raw(236, "\r\n");
  return b.str();
}

std::string Golden(const char* name) {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/tests/editors/golden/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(EditorsWholeRun, NewEmployeeOnAFreeNumberThenViewedAndPrinted) {
  harness::Installation inst;
  // Edit > Employee > Base Data: the new employee; then Print > Employee > Base Data: typing
  // changes nothing, Print, Next, Exit.
  const std::string keys = std::string(kStartAndInitialise) + "{ALT-e}eb" + EmployeeKeys() + "{SNAP}" +
                           "{ALT-p}eb{SNAP}Typed{TAB}More{ALT-t}{ALT-n}{ALT-e}{SNAP}" + kQuit;
  harness::WholeRun run(inst, keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32", "dv32_EEE", "dorvi32",
                                                       "dv32_EEE", "dorvi32"}))
      << result.exhaustedScreen;
  EXPECT_EQ(result.Last().outcome, term::RunResult::Outcome::Ended);

  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 4u);
  // The record shown again after Record: the dates rebuilt, the display rules applied.
  EXPECT_TRUE(Contains(snaps[0], "C:\\PAY\\EEFILE : Employee  1  Base Data @ 01/03/1995")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "01/03/1995")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "30/06/1996")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "Question  9")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], "Dorvi Payroll System V 3.2")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[3], "Dorvi Payroll System V 3.2")) << snaps[3];

  const std::string employee = RecordBytes(inst.DataDir() / "eefile", 238, 1);
  EXPECT_EQ(employee, ExpectedEmployee());
  // Employee 2 is still the free number of the initialisation.
  EXPECT_EQ(RecordBytes(inst.DataDir() / "eefile", 238, 2), common::EmployeeRecord::Initial(2).Encode());

  // View mode: Record and Delete hidden, the typing went nowhere, the printed image.
  EXPECT_FALSE(Contains(snaps[2], "Record")) << snaps[2];
  EXPECT_FALSE(Contains(snaps[2], "Delete")) << snaps[2];
  EXPECT_TRUE(Contains(snaps[2], "Print")) << snaps[2];
  const std::string printed = FileBytes(inst.Dir() / "ports" / "lpt1");
  EXPECT_EQ(printed, Golden("base_data_print.txt"));
}

TEST(EditorsWholeRun, AwardWithEveryFieldTyped) {
  harness::Installation inst;
  // Edit > Awards on the free award 1. The focus runs from Normal Hours along the rows (the
  // "No C/Hol" check boxes ticked by Space, the "Cas Hol Fixed" option a stop of its own),
  // through the six buttons (Print hidden) to the award name; Yes of "Cas Hol Fixed" clicked.
  const std::string award = "38{TAB}{SPACE}{TAB}1.5{TAB}{SPACE}{TAB}2{TAB}{TAB}1.75{TAB}{SPACE}{TAB}1.25{TAB}{TAB}"
                            "1.5{TAB}2{TAB}2.5{TAB}3{TAB}3.5{TAB}152{TAB}17.5{TAB}-1{TAB}40{TAB}80{TAB}120{TAB}160{TAB}"
                            " AMP {TAB}9{TAB}10{TAB}450{TAB}1.5{TAB}2" +
                            Tabs(6) + "Clerks Award{CLICK 9,54}{ALT-r}{SNAP}{ALT-e}";
  harness::WholeRun run(inst, std::string(kStartAndInitialise) + "{ALT-e}a" + award + kQuit);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32", "dv32_ATE", "dorvi32"}))
      << result.exhaustedScreen;

  Bytes expected(210);
  expected.Text(0, "01", 2).Text(2, "Clerks Award", 15).Money(17, 380000);
  expected.Text(25, "Y", 1).Money(26, 15000).Text(34, "Y", 1).Money(35, 20000);
  expected.Text(43, "N", 1).Money(44, 17500).Text(52, "Y", 1).Money(53, 12500);
  expected.Money(61, 15000).Money(69, 20000).Money(77, 25000).Money(85, 30000).Money(93, 35000);
  expected.Money(101, 1520000).Money(109, 175000).Money(117, 999999).Text(125, "Y", 1);
  expected.Money(126, 400000).Money(134, 800000).Money(142, 1200000).Money(150, 1600000);
  expected.Text(158, "AMP", 10).Money(168, 90000).Money(176, 100000).Money(184, 4500000);
  expected.Money(192, 15000).Money(200, 20000).Raw(208, "\r\n");
  EXPECT_EQ(RecordBytes(inst.DataDir() / "awards", 210, 1), expected.str());
  EXPECT_EQ(RecordBytes(inst.DataDir() / "awards", 210, 2), common::AwardRecord::Initial(2).Encode());
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_TRUE(Contains(snaps[0], "C:\\PAY\\AWARDS : Award  1  Data @ 01/03/1995")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "99.9999")) << snaps[0];
}

TEST(EditorsWholeRun, TaxScaleWithAllNineBracketsAndTheMedicareParameters) {
  harness::Installation inst;
  // Edit > Tax Scales, Next to scale 2; from the Next button to the first limit: Exit, box 3.
  std::string scale = "{ALT-n}{TAB}{TAB}";
  Bytes expected(292);
  expected.Text(0, "02", 2);
  for (int r = 1; r <= 9; ++r) {
    const int at = 2 + 24 * (r - 1);
    scale += std::to_string(100 * r + 50) + "{TAB}0." + std::to_string(10 + r) + "{TAB}" + std::to_string(10 * r) +
             ".5{TAB}";
    expected.Money(at, (100 * r + 50) * 10000LL).Money(at + 8, (10 + r) * 100LL).Money(at + 16, 10 * r * 10000LL + 5000);
  }
  scale += "259{TAB}304{TAB}21000{TAB}52.143{TAB}1500{TAB}0.1{TAB}0.08{TAB}269.8{TAB}0.015{ALT-r}{SNAP}{ALT-e}";
  expected.Money(218, 2590000).Money(226, 3040000).Money(234, 210000000).Money(242, 521430);
  expected.Money(250, 15000000).Money(258, 1000).Money(266, 800).Money(274, 2698000).Money(282, 150);
  expected.Raw(290, "\r\n");
  harness::WholeRun run(inst, std::string(kStartAndInitialise) + "{ALT-e}t" + scale + kQuit);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32", "dv32_ATE", "dorvi32"}))
      << result.exhaustedScreen;
  EXPECT_EQ(RecordBytes(inst.DataDir() / "taxfile", 292, 2), expected.str());
  EXPECT_EQ(RecordBytes(inst.DataDir() / "taxfile", 292, 1), common::TaxScaleRecord::Initial(1).Encode());
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_TRUE(Contains(snaps[0], "WFT divisor52.143")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "Medicare levy 0.0150")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "x9 950")) << snaps[0];
}

}  // namespace
