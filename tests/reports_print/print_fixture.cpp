/*
 * Supplies the records, the headless run and the failing printer that the print tests share. The
 * record builders return plain values that a test can alter, and the Write functions store them in
 * a fixture's data files. RunWithPick sets up the state of a report run and calls a body in it,
 * and PrintSlips is that run with the pay slip report as its body. Records must be stored before
 * the run starts. The expected amounts and golden text depend on these values, so a change here
 * means changing them too.
 */
#include "tests/reports_print/print_fixture.h"

#include <sys/stat.h>

#include <fstream>

#include "common/text.h"
#include "reports/pay_slips.h"
#include "tests/kit/harness.h"

namespace print_test {

using common::FieldText;

void WriteEmployer(const ReportsFixture& fx) {
  common::EmployerRecord employer = fx.Employer();
  employer.companyName = FieldText("Acme Pty Ltd", 35);
  employer.tradingName = FieldText("Acme Traders", 25);
  employer.taxFileNumber = FieldText("987654321", 11);
  employer.groupTaxNumber = FieldText("123 456 78", 10);
  fx.SetEmployer(employer);
}

common::AwardRecord Award3() {
  common::AwardRecord a = common::AwardRecord::Initial(3);
  a.name = FieldText("CLERKS", 15);
  a.normalHours = M(38);
  a.NormalRate(2) = M(1.25);
  a.overtimeRate[0] = M(1.5);
  a.overtimeRate[1] = M(2);
  a.superFundName = FieldText("FUNDONE", 10);
  a.superPercent = M(9);
  a.superMinimum = M(450);
  return a;
}

common::EmployeeRecord Kate() {
  common::EmployeeRecord e = ReportsFixture::Employee(1, "Kate", "", "Smith");
  e.employmentType = "F";
  e.hourlyRate = M(12.5);
  e.awardNumber = 3;
  e.companySuper = "Y";
  e.startDate = "01/02/1990";
  return e;
}

common::PayRecord KatePay() {
  // The totals are given, not worked out, so they must be kept in step by hand: 38 * 12.50 = 475,
  // overtime 2 * 12.50 * 1.5 = 37.50 and the allowance of 20 make 532.50; less 90 and dues of 5
  // that is 437.50.
  common::PayRecord p = ReportsFixture::Pay(1, 532.50, 90, 437.50);
  p.normalHoursAt[0] = M(38);
  p.overtimeHoursAt[0] = M(2);
  p.allowancePay[0] = M(20);
  p.normalPay = M(475);
  p.overtimePay = M(37.50);
  p.unionDues = M(5);
  p.payRdo = "N";
  return p;
}

common::AllowanceRecord ToolAllowance(int n) {
  common::AllowanceRecord a = common::AllowanceRecord::Initial(n);
  a.entries[0].name = FieldText("Tool Allowance", 20);
  a.entries[0].superable = "Y";
  return a;
}

void SetAllowances(const ReportsFixture& fx, int n, const common::AllowanceRecord& a) {
  dos::RecordFile f(fx.data / "allowdat", common::kAllowanceFile.recordLength);
  f.Write(n, a.Encode());
}

// Takes a bare directory so that the terminal test can use it without a ReportsFixture. It leaves
// the employer record alone.
void WriteKateRecords(const std::filesystem::path& dataDir) {
  harness::WriteRecord(dataDir, common::kAwardFile, 3, Award3());
  harness::WriteRecord(dataDir, common::kEmployeeFile, 1, Kate());
  harness::WriteRecord(dataDir, common::kPayFile, 1, KatePay());
  harness::WriteRecord(dataDir, common::kAllowanceFile, 1, ToolAllowance(1));
}

void WriteKate(const ReportsFixture& fx) {
  WriteEmployer(fx);
  WriteKateRecords(fx.data);
}

// Stores the employee and the pay but neither employer nor award; the caller must have written
// those, award 3 included, because the record is a copy of Kate's.
void WriteSlipEmployee(const ReportsFixture& fx, int n, std::string_view first, std::string_view frequency) {
  common::EmployeeRecord e = Kate();
  e.key = common::RecordKey(n);
  e.firstName = FieldText(first, 10);
  e.payFrequency = FieldText(frequency, 1);
  fx.SetEmployee(n, e);
  common::PayRecord p = ReportsFixture::Pay(n, 100, 10, 90);
  p.normalPay = M(100);
  fx.SetPay(n, p);
}

common::TermPayRecord TerminationPay() {
  common::TermPayRecord t = common::TermPayRecord::Initial(2);
  t.alPayPre93 = M(1000.40);
  t.alBonusPre93 = M(175.07);
  t.alPayPost93 = M(500.50);
  t.alBonusPost93 = M(87.59);
  t.eligibleTermPay = M(2000);
  t.taxFreeRedundancy = M(3000.25);
  // The value 1 lets a printed slip mark the employee as terminated.
  t.processedFlag = 1;
  return t;
}

common::EmployeeRecord John() {
  common::EmployeeRecord e = ReportsFixture::Employee(5, "John", "Paul", "Citizen");
  e.taxFileNumber = FieldText("123 456 789", 11);
  e.street = FieldText("1 Main St", 20);
  e.suburb = FieldText("Hobart", 15);
  e.state = "TAS";
  e.postcode = "7000";
  e.startDate = "14/09/1995";
  e.unionName = FieldText("UNIONA", 10);
  e.superFund = FieldText("SUPERB", 10);
  return e;
}

common::TotalsRecord JohnYtd() {
  common::TotalsRecord t = common::TotalsRecord::Initial(5);
  t.grossPay = M(900);
  t.allowancePay[0] = M(120.60);
  t.unionDues = M(520);
  t.taxPayable = M(123.45);
  return t;
}

void WriteJohn(const ReportsFixture& fx) {
  WriteEmployer(fx);
  fx.SetEmployee(5, John());
  fx.SetTotals(common::kEmployeeYtdFile, 5, JohnYtd());
  SetAllowances(fx, 5, ToolAllowance(5));
}

screens::PaySelection Pick(std::string_view group, int first, int last) {
  screens::PaySelection s;
  s.groupCode = std::string(group);
  s.firstEmployee = static_cast<std::int16_t>(first);
  s.lastEmployee = static_cast<std::int16_t>(last);
  return s;
}

PrintRun RunWithPick(const ReportsFixture& fx, const screens::PaySelection& pick, std::string_view keys,
                const std::function<void(reports::ReportsRun&)>& body) {
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  o.keys = std::string(keys);
  term::HeadlessSystem system(o);
  PrintRun run;
  run.result = system.Run([&](platform::System& sys) {
    reports::ReportsRun state(sys);
    state.reportCode = 27;
    state.dataDrive = "C:";
    state.dataPath = "C:\\PAY\\";
    state.displayDirectory = "\\PAY";
    state.payrollDate = "15/03/1996";
    state.selection = pick;
    body(state);
  });
  // The results are copied out here because the system, and the report state with it, do not
  // outlive this function.
  run.log = system.Log();
  run.boxes = system.MessageBoxes();
  run.inputs = system.InputBoxes();
  run.screen = system.ScreenText();
  run.cells = system.Backend().Screen();
  run.snapshots = system.Snapshots();
  return run;
}

PrintRun PrintSlips(const ReportsFixture& fx, const screens::PaySelection& pick, std::string_view keys) {
  return RunWithPick(fx, pick, keys, [](reports::ReportsRun& run) { reports::LoadPrnPaySlips(run); });
}

void FailingPort(const ReportsFixture& fx, int failures, bool writeFailed) {
  const auto port = fx.Port();
  std::ofstream out(port, std::ios::trunc);
  // The port becomes a shell script that counts its calls in a file. With failures at 1, the first
  // call gives n = 1 and exits with 1; the second gives n = 2 and appends its input to "accepted".
  // With writeFailed the refused input is kept as well. The paths are relative, so the script must
  // run in fx.dir, where Accepted looks.
  out << "#!/bin/sh\n"
      << "n=$(cat count 2>/dev/null || echo 0)\n"
      << "n=$((n + 1))\n"
      << "echo $n > count\n"
      << "if [ $n -le " << failures << " ]; then\n"
      << (writeFailed ? "  cat >> accepted\n" : "  cat > /dev/null\n")
      << "  exit 1\n"
      << "fi\n"
      << "cat >> accepted\n";
  // Closing writes out the buffered script before anything can run it.
  out.close();
  ::chmod(port.c_str(), 0755);
}

std::string Accepted(const ReportsFixture& fx) {
  // If no call was accepted the file does not exist and the result is an empty string.
  std::ifstream in(fx.dir / "accepted", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace print_test
