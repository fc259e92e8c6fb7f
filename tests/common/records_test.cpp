#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/currency.h"
#include "common/fields.h"
#include "common/records.h"
#include "common/text.h"

namespace common {
namespace {

// Builds the expected bytes of a record field after field, in the order and widths of the
// layout tables; each step checks that the field starts at the offset the table gives.
class Layout {
 public:
  Layout& Text(int offset, std::string_view text, int width) {
    At(offset);
    std::string f(text.substr(0, std::min<std::size_t>(text.size(), width)));
    f.resize(static_cast<std::size_t>(width), ' ');
    bytes_ += f;
    return *this;
  }
  Layout& Bytes(int offset, std::string_view raw) {
    At(offset);
    bytes_ += raw;
    return *this;
  }
  Layout& I16(int offset, std::int16_t v) { return Le(offset, static_cast<std::uint16_t>(v), 2); }
  Layout& I32(int offset, std::int32_t v) { return Le(offset, static_cast<std::uint32_t>(v), 4); }
  Layout& Cur(int offset, std::int64_t raw) { return Le(offset, static_cast<std::uint64_t>(raw), 8); }
  Layout& Single(int offset, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return Le(offset, bits, 4);
  }
  const std::string& Done(int length) {
    EXPECT_EQ(static_cast<int>(bytes_.size()), length);
    return bytes_;
  }

 private:
  void At(int offset) { EXPECT_EQ(static_cast<int>(bytes_.size()), offset) << "field at " << offset; }
  Layout& Le(int offset, std::uint64_t v, int width) {
    At(offset);
    for (int i = 0; i < width; ++i, v >>= 8) bytes_ += static_cast<char>(v & 0xFF);
    return *this;
  }
  std::string bytes_;
};

Currency C(std::int64_t raw) { return Currency::FromRaw(raw); }

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
    out += ' ';
  }
  return out;
}

TEST(RecordLayoutTest, EmployeeRecord) {
  EmployeeRecord r;
  r.key = "42";
  r.status = "A";
  r.position = "Clerk";
  r.firstName = "John";
  r.middleName = "Paul";
  r.surname = "Citizen";
  r.street = "1 High St";
  r.suburb = "Carlton";
  r.state = "VIC";
  r.postcode = "3053";
  r.telephone = "03 9999 1234";
  r.birthDate = "05/03/1960";
  r.startDate = "01/07/1990";
  r.terminationDate = "01/01/1753";
  r.taxFileNumber = "123 456 789";
  r.taxGenExemption = "Y";
  r.medicareVariation = "N";
  r.question9 = "Y";
  r.question11 = "N";
  r.children = 3;
  r.rebateClaimed = C(1234567);
  r.bsb = "063-000";
  r.accountNumber = "  1234567";
  r.eftId = "000012";
  r.unionName = "AWU";
  r.superFund = "HESTA";
  r.employmentType = "P";
  r.hourlyRate = C(123456);
  r.holidayLoadRate = C(-7);
  r.awardNumber = 29;
  r.payFrequency = "F";
  r.serviceYear = -2;
  r.payRdos = "Y";
  r.companySuper = "N";
  r.hecs = "Y";
  r.crlf = "\r\n";
  const std::string expected = Layout()
                                   .Text(0, "42", 2).Text(2, "A", 1).Text(3, "Clerk", 15).Text(18, "John", 10)
                                   .Text(28, "Paul", 10).Text(38, "Citizen", 20).Text(58, "1 High St", 20)
                                   .Text(78, "Carlton", 15).Text(93, "VIC", 3).Text(96, "3053", 4)
                                   .Text(100, "03 9999 1234", 14).Text(114, "05/03/1960", 10)
                                   .Text(124, "01/07/1990", 10).Text(134, "01/01/1753", 10)
                                   .Text(144, "123 456 789", 11).Text(155, "Y", 1).Text(156, "N", 1)
                                   .Text(157, "Y", 1).Text(158, "N", 1).I16(159, 3).Cur(161, 1234567)
                                   .Text(169, "063-000", 7).Text(176, "  1234567", 9).Text(185, "000012", 6)
                                   .Text(191, "AWU", 10).Text(201, "HESTA", 10).Text(211, "P", 1)
                                   .Cur(212, 123456).Cur(220, -7).I16(228, 29).Text(230, "F", 1).I16(231, -2)
                                   .Text(233, "Y", 1).Text(234, "N", 1).Text(235, "Y", 1).Bytes(236, "\r\n")
                                   .Done(EmployeeRecord::kLength);
  const std::string encoded = r.Encode();
  EXPECT_EQ(Hex(encoded), Hex(expected));
  const EmployeeRecord back = EmployeeRecord::Decode(expected);
  EXPECT_EQ(back.Encode(), expected);
  EXPECT_EQ(back.firstName, "John      ");  // all the field's bytes
  EXPECT_EQ(back.children, 3);
  EXPECT_EQ(back.serviceYear, -2);
  EXPECT_EQ(back.hourlyRate, C(123456));
}

TEST(RecordLayoutTest, AllowanceRecordEntriesStandEvery32Bytes) {
  AllowanceRecord r;
  r.key = "07";
  Layout layout;
  layout.Text(0, "07", 2);
  for (int k = 0; k < 5; ++k) {
    AllowanceEntry& e = r.entries[static_cast<std::size_t>(k)];
    e.name = "Allowance " + std::to_string(k + 1);
    e.type = std::string(1, "$HKD$"[k]);
    e.amount = C(10000 * (k + 1) + 1);
    e.taxable = k % 2 ? "N" : "Y";
    e.superable = "Y";
    e.holidayPaid = "N";
    const int at = 2 + 32 * k;
    layout.Text(at, e.name, 20).Text(at + 20, e.type, 1).Cur(at + 21, e.amount.Raw())
        .Text(at + 29, e.taxable, 1).Text(at + 30, "Y", 1).Text(at + 31, "N", 1);
  }
  r.crlf = "\r\n";
  const std::string expected = layout.Bytes(162, "\r\n").Done(AllowanceRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(AllowanceRecord::Decode(expected).Encode(), expected);
  EXPECT_EQ(AllowanceRecord::Decode(expected).entries[4].amount, C(50001));
}

TEST(RecordLayoutTest, AccumRecord) {
  AccumRecord r;
  r.key = "99";
  r.hoursSinceUpdate = C(1);
  r.absentHoursSinceUpdate = C(2);
  r.normalPaySinceUpdate = C(3);
  r.annualLeaveCredit = C(-4);
  r.sickLeaveCredit = C(5);
  r.rdoHours = C(6);
  r.rdoCredit = C(7);
  r.crlf = "\r\n";
  const std::string expected = Layout()
                                   .Text(0, "99", 2).Cur(2, 1).Cur(10, 2).Cur(18, 3).Cur(26, -4).Cur(34, 5)
                                   .Cur(42, 6).Cur(50, 7).Bytes(58, "\r\n").Done(AccumRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(AccumRecord::Decode(expected), r);
}

TEST(RecordLayoutTest, PayRecordInterleavesAllowanceUnitsAndPays) {
  PayRecord r;
  r.key = "03";
  Layout layout;
  layout.Text(0, "03", 2);
  for (int k = 0; k < 5; ++k) r.normalHoursAt[static_cast<std::size_t>(k)] = C(100 + k);
  for (int k = 0; k < 5; ++k) r.overtimeHoursAt[static_cast<std::size_t>(k)] = C(200 + k);
  for (int k = 0; k < 5; ++k) layout.Cur(2 + 8 * k, 100 + k);
  for (int k = 0; k < 5; ++k) layout.Cur(42 + 8 * k, 200 + k);
  r.sickHours = C(300);
  r.absentHours = C(301);
  r.publicHolidayHours = C(302);
  r.annualLeaveHours = C(303);
  r.alPublicHolidayHours = C(304);
  layout.Cur(82, 300).Cur(90, 301).Cur(98, 302).Cur(106, 303).Cur(114, 304);
  for (int k = 0; k < 5; ++k) {
    r.allowanceUnits[static_cast<std::size_t>(k)] = C(400 + k);
    r.allowancePay[static_cast<std::size_t>(k)] = C(500 + k);
    layout.Cur(122 + 16 * k, 400 + k).Cur(130 + 16 * k, 500 + k);
  }
  r.normalPay = C(600);
  r.sickPay = C(601);
  r.payRdo = "Y";
  r.rdoPay = C(602);
  r.preCalcPay = C(603);
  r.overtimePay = C(604);
  r.holidayPay = C(605);
  r.holidayLoadingPay = C(606);
  r.publicHolidayPay = C(607);
  r.grossPay = C(608);
  r.enteredTax = C(609);
  r.taxPayable = C(610);
  r.hecsAmount = C(611);
  r.unionDues = C(612);
  r.employeeSuper = C(613);
  r.otherDeductions = C(614);
  r.netPay = C(615);
  layout.Cur(202, 600).Cur(210, 601).Text(218, "Y", 1).Cur(219, 602).Cur(227, 603).Cur(235, 604)
      .Cur(243, 605).Cur(251, 606).Cur(259, 607).Cur(267, 608).Cur(275, 609).Cur(283, 610).Cur(291, 611)
      .Cur(299, 612).Cur(307, 613).Cur(315, 614).Cur(323, 615);
  for (int j = 0; j < 11; ++j) {
    r.coinCounts[static_cast<std::size_t>(j)] = 70000 + j;
    layout.I32(331 + 4 * j, 70000 + j);
  }
  r.crlf = "\r\n";
  const std::string expected = layout.Bytes(375, "\r\n").Done(PayRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(PayRecord::Decode(expected), r);
}

TEST(RecordLayoutTest, TermPayRecord) {
  TermPayRecord r;
  r.key = "12";
  r.bonaFideRedundancy = "Y";
  r.payAlBonus = "N";
  std::int64_t v = 1;
  Currency* amounts[] = {&r.alPayPre93,      &r.alBonusPre93,    &r.alPayPost93,    &r.alBonusPost93,
                         &r.lslPayPre78,     &r.lslPay78To93,    &r.lslPayPost93,   &r.termTaxRate,
                         &r.eligibleTermPay, &r.eligibleTermPayTax, &r.termPayTax, &r.taxFreeRedundancy};
  for (Currency* a : amounts) *a = C(v++ * 1111);
  r.processedFlag = 1;
  r.unusedLslPayment = C(-99);
  r.unusedLslDays = 1.5f;
  r.serviceDaysPost78 = 2.25f;
  r.serviceDaysPost93 = 3.0f;
  r.lslDaysUsedPre93 = 4.5f;
  r.lslDaysUsedPost93 = 5.0f;
  r.serviceDaysTotal = 6.75f;
  r.crlf = "\r\n";
  Layout layout;
  layout.Text(0, "12", 2).Text(2, "Y", 1).Text(3, "N", 1);
  for (int i = 0; i < 12; ++i) layout.Cur(4 + 8 * i, (i + 1) * 1111);
  layout.I16(100, 1).Cur(102, -99).Single(110, 1.5f).Single(114, 2.25f).Single(118, 3.0f).Single(122, 4.5f)
      .Single(126, 5.0f).Single(130, 6.75f).Bytes(134, "\r\n");
  const std::string expected = layout.Done(TermPayRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(TermPayRecord::Decode(expected), r);
}

TEST(RecordLayoutTest, TotalsRecord) {
  TotalsRecord r;
  r.key = "08";
  Currency* amounts[] = {&r.normalHours, &r.overtimeHours, &r.sickHours, &r.absentHours, &r.publicHolidayHours,
                         &r.annualLeaveHours, &r.normalPay, &r.sickPay, &r.rdoPay, &r.overtimePay,
                         &r.preCalcPay, &r.allowancePay[0], &r.allowancePay[1], &r.allowancePay[2],
                         &r.allowancePay[3], &r.allowancePay[4], &r.holidayPay, &r.holidayLoadingPay,
                         &r.publicHolidayPay, &r.lsTermPay, &r.alTermPay, &r.eligibleTermPay, &r.grossPay,
                         &r.taxPayable, &r.unionDues, &r.employeeSuper, &r.employerSuper, &r.otherDeductions,
                         &r.netPay, &r.awardOther};
  Layout layout;
  layout.Text(0, "08", 2);
  std::int64_t v = 1;
  for (Currency* a : amounts) {
    *a = C(v * 10001);
    layout.Cur(static_cast<int>(2 + 8 * (v - 1)), v * 10001);
    ++v;
  }
  r.paysProcessed = 52;
  r.crlf = "\r\n";
  const std::string expected = layout.I16(242, 52).Bytes(244, "\r\n").Done(TotalsRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(TotalsRecord::Decode(expected), r);
  EXPECT_EQ(ReadCurrency(expected, 178), r.grossPay);
  EXPECT_EQ(ReadCurrency(expected, 210), r.employerSuper);
}

TEST(RecordLayoutTest, AwardRecordPairsEachFlagWithItsRate) {
  AwardRecord r;
  r.key = "05";
  r.name = "Clerks";
  r.normalHours = C(380000);
  Layout layout;
  layout.Text(0, "05", 2).Text(2, "Clerks", 15).Cur(17, 380000);
  for (int rate = 2; rate <= 5; ++rate) {
    r.NoCasualHoliday(rate) = rate % 2 ? "Y" : "N";
    r.NormalRate(rate) = C(10000 + rate);
    layout.Text(25 + 9 * (rate - 2), rate % 2 ? "Y" : "N", 1).Cur(26 + 9 * (rate - 2), 10000 + rate);
  }
  for (int rate = 1; rate <= 5; ++rate) {
    r.overtimeRate[static_cast<std::size_t>(rate - 1)] = C(15000 + rate);
    layout.Cur(61 + 8 * (rate - 1), 15000 + rate);
  }
  r.annualLeaveHours = C(1);
  r.leaveLoadingPercent = C(2);
  r.termFactor = ManualTermFactor;
  r.casualHolidayFixed = "Y";
  layout.Cur(101, 1).Cur(109, 2).Cur(117, 999999).Text(125, "Y", 1);
  for (int y = 0; y < 4; ++y) {
    r.sickHours[static_cast<std::size_t>(y)] = C(20 + y);
    layout.Cur(126 + 8 * y, 20 + y);
  }
  r.superFundName = "AMP";
  r.superPercent = C(3);
  r.superDollars = C(4);
  r.superMinimum = C(5);
  r.otherPercent = C(6);
  r.otherDollars = C(7);
  r.crlf = "\r\n";
  layout.Text(158, "AMP", 10).Cur(168, 3).Cur(176, 4).Cur(184, 5).Cur(192, 6).Cur(200, 7).Bytes(208, "\r\n");
  const std::string expected = layout.Done(AwardRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(AwardRecord::Decode(expected), AwardRecord::Decode(r.Encode()));
  EXPECT_EQ(AwardRecord::Decode(expected).NormalRate(5), C(10005));
  EXPECT_EQ(AwardRecord::Decode(expected).NoCasualHoliday(3), "Y");
}

TEST(RecordLayoutTest, TaxScaleRecordHoldsNineBrackets) {
  TaxScaleRecord r;
  r.key = "08";
  Layout layout;
  layout.Text(0, "08", 2);
  for (int i = 0; i < 9; ++i) {
    TaxBracket& b = r.brackets[static_cast<std::size_t>(i)];
    b.limit = C(1000 + i);
    b.a = C(2000 + i);
    b.b = C(3000 + i);
    layout.Cur(2 + 24 * i, 1000 + i).Cur(10 + 24 * i, 2000 + i).Cur(18 + 24 * i, 3000 + i);
  }
  Currency* tail[] = {&r.weeklyEarningsThreshold, &r.shadeInThreshold, &r.familyThreshold,
                      &r.wftDivisor,              &r.additionalChild,  &r.sopMultiplier,
                      &r.sopDivisor,              &r.wlaFactor,        &r.medicareLevy};
  for (int i = 0; i < 9; ++i) {
    *tail[i] = C(4000 + i);
    layout.Cur(218 + 8 * i, 4000 + i);
  }
  r.crlf = "\r\n";
  const std::string expected = layout.Bytes(290, "\r\n").Done(TaxScaleRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(TaxScaleRecord::Decode(expected), r);
}

TEST(RecordLayoutTest, EmployerRecordHasNoKeyAndNoEnd) {
  EmployerRecord r;
  r.companyName = "Dorvi Pty Ltd";
  r.tradingName = "Dorvi Payroll";
  r.street = "2 Low St";
  r.suburb = "Fitzroy";
  r.state = "VIC";
  r.postcode = "3065";
  r.telephone = "03 1234 5678";
  r.groupTaxNumber = "GT1234";
  r.bankCode = "NAB";
  r.userNumber = "000123";
  r.bsb = "083-004";
  r.accountNumber = "123456789";
  r.companyNumber = "000 000 019";
  r.taxFileNumber = "987 654 321";
  const std::string expected = Layout()
                                   .Text(0, "Dorvi Pty Ltd", 35).Text(35, "Dorvi Payroll", 25)
                                   .Text(60, "2 Low St", 20).Text(80, "Fitzroy", 15).Text(95, "VIC", 3)
                                   .Text(98, "3065", 4).Text(102, "03 1234 5678", 14).Text(116, "GT1234", 10)
                                   .Text(126, "NAB", 3).Text(129, "000123", 6).Text(135, "083-004", 7)
                                   .Text(142, "123456789", 9).Text(151, "000 000 019", 11)
                                   .Text(162, "987 654 321", 11).Done(EmployerRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(EmployerRecord::Decode(expected).Encode(), expected);
}

TEST(RecordLayoutTest, ControlRecordKeepsReservedAndSpareBytes) {
  ControlRecord r;
  r.reserved = std::string(60, '\x11');
  r.dataDrive = "C:";
  r.dataDirectory = "\\PAY\\";
  r.menuChoice = -1;
  r.startFlag = -2;
  r.realDate = "03-15-1996";
  r.spare = std::string(25, '\x7F');
  const std::string expected = Layout()
                                   .Bytes(0, std::string(60, '\x11')).Text(60, "C:", 2).Text(62, "\\PAY\\", 25)
                                   .I16(87, -1).I16(89, -2).Text(91, "03-15-1996", 10)
                                   .Bytes(101, std::string(25, '\x7F')).Done(ControlRecord::kLength);
  EXPECT_EQ(Hex(r.Encode()), Hex(expected));
  EXPECT_EQ(ControlRecord::Decode(expected).Encode(), expected);
  EXPECT_EQ(ControlRecord::Decode(expected).startFlag, -2);
  EXPECT_EQ(ControlRecord::Decode(std::string(126, '\0')), ControlRecord{});
}

// ---------------- initial values ----------------

TEST(InitialRecordTest, EmployeeRecord7) {
  const std::string b = EmployeeRecord::Initial(7).Encode();
  ASSERT_EQ(b.size(), 238u);
  EXPECT_EQ(b.substr(0, 2), "07");
  EXPECT_EQ(b.substr(2, 1), "A");
  EXPECT_EQ(b.substr(3, 15), std::string(15, ' '));
  EXPECT_EQ(b.substr(18, 10), "\xEA" "Blank    ");
  EXPECT_EQ(b.substr(28, 86), std::string(86, ' '));  // middle name to telephone
  EXPECT_EQ(b.substr(114, 30), "01/01/175301/01/175301/01/1753");
  EXPECT_EQ(b.substr(144, 11), std::string(11, ' '));  // no tax file number: blanks, not zeros
  EXPECT_EQ(b.substr(155, 4), "YNNN");
  EXPECT_EQ(Hex(b.substr(159, 10)), Hex(std::string(10, '\0')));
  EXPECT_EQ(b.substr(169, 22), "000-000000000000000000");
  EXPECT_EQ(b.substr(191, 20), std::string(20, ' '));
  EXPECT_EQ(b.substr(211, 1), "F");
  EXPECT_EQ(Hex(b.substr(212, 8)), "A0 86 01 00 00 00 00 00 ");  // 10.0000
  EXPECT_EQ(Hex(b.substr(220, 8)), Hex(std::string(8, '\0')));
  EXPECT_EQ(Hex(b.substr(228, 2)), "01 00 ");
  EXPECT_EQ(b.substr(230, 1), "W");
  EXPECT_EQ(Hex(b.substr(231, 2)), "01 00 ");
  EXPECT_EQ(b.substr(233, 3), "NYN");
  EXPECT_EQ(b.substr(236, 2), "\r\n");
  EXPECT_FALSE(NameInUse(EmployeeRecord::Initial(7).firstName));
}

TEST(InitialRecordTest, DeletingAnEmployeeDiffersOnlyInTheFirstName) {
  EmployeeRecord deleted = EmployeeRecord::Deleted("13");
  EmployeeRecord initial = EmployeeRecord::Initial(13);
  EXPECT_EQ(deleted.Encode().substr(18, 10), "\xEA" "         ");
  deleted.firstName = initial.firstName;
  EXPECT_EQ(deleted.Encode(), initial.Encode());
  EXPECT_EQ(EmployeeRecord::Deleted(std::string(2, '\0')).Encode().substr(0, 2), std::string(2, '\0'));
}

TEST(InitialRecordTest, AllowanceEntriesAreUnused) {
  const std::string b = AllowanceRecord::Initial(1).Encode();
  EXPECT_EQ(b.substr(0, 2), "01");
  for (int k = 0; k < 5; ++k) {
    const std::string e = b.substr(static_cast<std::size_t>(2 + 32 * k), 32);
    EXPECT_EQ(e.substr(0, 21), "**********          $");
    EXPECT_EQ(Hex(e.substr(21, 8)), Hex(std::string(8, '\0')));
    EXPECT_EQ(e.substr(29, 3), "YYN");
  }
  EXPECT_EQ(b.substr(162), "\r\n");
  EXPECT_EQ(TrimBlanks(AllowanceRecord::Initial(1).entries[2].name), "**********");
}

TEST(InitialRecordTest, AccumPayAndTermPayRecords) {
  std::string accum(60, '\0');
  accum.replace(0, 2, "42");
  accum.replace(58, 2, "\r\n");
  EXPECT_EQ(Hex(AccumRecord::Initial(42).Encode()), Hex(accum));

  std::string pay(377, '\0');
  pay.replace(0, 2, "09");
  pay[218] = 'N';
  pay.replace(375, 2, "\r\n");
  EXPECT_EQ(Hex(PayRecord::Initial(9).Encode()), Hex(pay));

  const std::string term = TermPayRecord::Initial(99).Encode();
  EXPECT_EQ(term.substr(0, 4), "99NN");
  EXPECT_EQ(Hex(term.substr(60, 8)), "90 CA 04 00 00 00 00 00 ");  // 31.4000
  EXPECT_EQ(Hex(term.substr(110, 24)), Hex(std::string(24, '\0')));  // six single zeros
  EXPECT_EQ(Hex(term.substr(4, 56)), Hex(std::string(56, '\0')));
  EXPECT_EQ(Hex(term.substr(68, 42)), Hex(std::string(42, '\0')));
  EXPECT_EQ(term.substr(134), "\r\n");
}

TEST(InitialRecordTest, TotalsRecords) {
  std::string employee(246, '\0');
  employee.replace(0, 2, "55");
  employee.replace(244, 2, "\r\n");
  EXPECT_EQ(Hex(TotalsRecord::Initial(55).Encode()), Hex(employee));
  EXPECT_EQ(Hex(TotalsRecord::InitialEmployer().Encode()), Hex(std::string(246, '\0')));
}

TEST(InitialRecordTest, AwardRecord5) {
  const std::string b = AwardRecord::Initial(5).Encode();
  EXPECT_EQ(b.substr(0, 17), "05\xEA" "Blank         ");
  for (int at : {25, 34, 43, 52, 125}) EXPECT_EQ(b.substr(static_cast<std::size_t>(at), 1), "N") << at;
  EXPECT_EQ(b.substr(158, 10), std::string(10, ' '));
  EXPECT_EQ(b.substr(208), "\r\n");
  std::string amounts = b;
  for (int at : {0, 1, 25, 34, 43, 52, 125, 208, 209}) amounts[static_cast<std::size_t>(at)] = '\0';
  for (int at = 2; at < 17; ++at) amounts[static_cast<std::size_t>(at)] = '\0';
  for (int at = 158; at < 168; ++at) amounts[static_cast<std::size_t>(at)] = '\0';
  EXPECT_EQ(Hex(amounts), Hex(std::string(210, '\0')));  // all amounts 0
}

TEST(InitialRecordTest, TaxScaleRecord) {
  std::string tax(292, '\0');
  tax.replace(0, 2, "08");
  tax.replace(290, 2, "\r\n");
  EXPECT_EQ(Hex(TaxScaleRecord::Initial(8).Encode()), Hex(tax));
}

TEST(RecordKeyTest, TwoDigitsWithALeadingZero) {
  EXPECT_EQ(RecordKey(1), "01");
  EXPECT_EQ(RecordKey(9), "09");
  EXPECT_EQ(RecordKey(10), "10");
  EXPECT_EQ(RecordKey(99), "99");
  EXPECT_EQ(RecordEnd, "\r\n");
  EXPECT_EQ(static_cast<unsigned char>(EmptyRecordMark), 234);
  EXPECT_EQ(NoDateText, "01/01/1753");
  EXPECT_EQ(LastEmployeeNumber, 99);
  EXPECT_EQ(LastAwardNumber, 29);
  EXPECT_EQ(LastTaxScaleNumber, 8);
}

TEST(RecordReadPastTheEndTest, GivesZeroBytesEverywhere) {
  const EmployeeRecord e = EmployeeRecord::Decode(std::string());
  EXPECT_EQ(e.key, std::string(2, '\0'));
  EXPECT_TRUE(e.status != "A" && e.status != "D" && e.status != "T");
  EXPECT_EQ(e.hourlyRate, Currency());
  EXPECT_EQ(e.awardNumber, 0);
  EXPECT_TRUE(NameInUse(e.firstName));  // ten zero bytes are neither empty nor the mark
  const EmployerRecord employer = EmployerRecord::Decode(std::string(50, '\0'));
  EXPECT_EQ(employer.tradingName, std::string(25, '\0'));
  EXPECT_EQ(TrimBlanks(employer.tradingName).size(), 25u);
  EXPECT_EQ(PayRecord::Decode(std::string(20, '\0')).netPay, Currency());
  EXPECT_EQ(EmployeeRecord{}, e);
}

TEST(NameInUseTest, TrimmedNameNotEmptyAndNotMarked) {
  EXPECT_TRUE(NameInUse("John      "));
  EXPECT_FALSE(NameInUse("          "));
  EXPECT_FALSE(NameInUse("\xEA" "Blank    "));
  EXPECT_FALSE(NameInUse("  \xEA" "x"));
  EXPECT_FALSE(NameInUse(""));
}

TEST(DataFileTest, NamesAndLengths) {
  EXPECT_EQ(kEmployeeFile.name, "eefile");
  EXPECT_EQ(kEmployeeFile.recordLength, 238);
  EXPECT_EQ(kAllowanceFile.recordLength, 164);
  EXPECT_EQ(kAccumFile.recordLength, 60);
  EXPECT_EQ(kPayFile.recordLength, 377);
  EXPECT_EQ(kTermPayFile.recordLength, 136);
  EXPECT_EQ(kEmployerMtdFile.recordLength, 246);
  EXPECT_EQ(kAwardFile.recordLength, 210);
  EXPECT_EQ(kTaxScaleFile.recordLength, 292);
  EXPECT_EQ(kEmployerFile.recordLength, 173);
  EXPECT_EQ(kControlFile.name, "codata32.reg");
  EXPECT_EQ(kControlFile.recordLength, 126);
}

}  // namespace
}  // namespace common
