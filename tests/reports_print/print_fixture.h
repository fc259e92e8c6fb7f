#pragma once
// The data of the pay slip and group certificate tests: the reports fixture's program
// directory with the employer "Acme Traders" / "Acme Pty Ltd", Kate Smith (employee 1, weekly,
// award 3) and John Paul Citizen (employee 5, the certificate's employee), and runs of the
// printing without the start-up (the pick already made) or through dv32_PRN's hand-over.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "reports/reports_run.h"
#include "screens/pay_selection.h"
#include "tests/kit/headless_system.h"
#include "tests/reports/fixture/reports_fixture.h"

namespace print_test {

using reports_test::ReportsFixture;

inline common::Currency M(double value) { return common::Currency::From(value); }

// The employer of the certificates: company "Acme Pty Ltd", tax file number "987654321",
// group tax number "123 456 78".
void WriteEmployer(const ReportsFixture& fx);

// Award 3: 38 normal hours, normal rate 2 of 1.25, overtime 1.5 and 2, fund "FUNDONE",
// super 9 %, minimum 450.00.
common::AwardRecord Award3();
// Employee 1 Kate Smith: full time, weekly, 12.50 an hour, award 3, company super.
common::EmployeeRecord Kate();
// Her pay: 38 normal and 2 overtime hours, allowance 1 20.00; gross 532.50, net 437.50.
common::PayRecord KatePay();
// Allowance 1 "Tool Allowance", superable.
common::AllowanceRecord ToolAllowance(int n);
void SetAllowances(const ReportsFixture& fx, int n, const common::AllowanceRecord& allowances);
// Award 3 and Kate (employee 1) with her pay and allowance, into a data directory.
void WriteKateRecords(const std::filesystem::path& dataDir);
// The employer, then Kate's records.
void WriteKate(const ReportsFixture& fx);
// An employee like Kate under another number, with a gross of 100.00 (weekly unless told).
void WriteSlipEmployee(const ReportsFixture& fx, int n, std::string_view first, std::string_view frequency = "W");

// Employee 2's termination pay taken into the pay: 1000.40, 175.07, 500.50 and 87.59 of annual
// leave, 2000.00 eligible, 3000.25 tax free (6763.81 in all), processed.
common::TermPayRecord TerminationPay();

// Employee 5 John Paul Citizen with the certificate case's year-to-date totals.
common::EmployeeRecord John();
common::TotalsRecord JohnYtd();
void WriteJohn(const ReportsFixture& fx);

// One run of dv32_PRN's state without the start-up: the hand-over's values, the pick as given.
struct PrintRun {
  term::RunResult result;
  std::vector<term::LogEntry> log;
  std::vector<term::LogEntry> boxes;
  std::vector<term::LogEntry> inputs;
  std::string screen;
  term::ScreenBuffer cells;  // the screen as last drawn, with its colours
  std::vector<std::string> snapshots;
};
PrintRun RunWithPick(const ReportsFixture& fx, const screens::PaySelection& pick, std::string_view keys,
                const std::function<void(reports::ReportsRun&)>& body);
screens::PaySelection Pick(std::string_view group, int first = 1, int last = 99);

// The pay slips of a pick (LoadPrnPaySlips), the printer bytes in fx.Printed().
PrintRun PrintSlips(const ReportsFixture& fx, const screens::PaySelection& pick, std::string_view keys = "");

// A printer port that is a program: it fails (exit 1) the first `failures` times it is
// given a job, and appends every job it accepts to the file "accepted" of the program
// directory. With writeFailed, a failed job is appended too (a printer that printed and
// then reported a fault).
void FailingPort(const ReportsFixture& fx, int failures, bool writeFailed = false);
std::string Accepted(const ReportsFixture& fx);

}  // namespace print_test
