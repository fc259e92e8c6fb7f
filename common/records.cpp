#include "common/records.h"

#include <concepts>
#include <type_traits>

#include "common/fields.h"
#include "common/text.h"

namespace common {

static_assert(EmployeeRecord::kLength == 238);
static_assert(AllowanceEntry::kLength == 32);
static_assert(AllowanceRecord::kLength == 2 + 5 * AllowanceEntry::kLength + 2);
static_assert(AllowanceRecord::kLength == 164);
static_assert(AccumRecord::kLength == 60);
static_assert(PayRecord::kLength == 377);
static_assert(TermPayRecord::kLength == 136);
static_assert(TotalsRecord::kLength == 246);
static_assert(AwardRecord::kLength == 210);
static_assert(TaxBracket::kLength == 24);
static_assert(TaxScaleRecord::kLength == 2 + 9 * TaxBracket::kLength + 9 * 8 + 2);
static_assert(TaxScaleRecord::kLength == 292);
static_assert(EmployerRecord::kLength == 173);
static_assert(ControlRecord::kLength == 126);

std::string RecordKey(int n) {
  int two = ((n % 100) + 100) % 100;
  std::string key(2, '0');
  key[0] = static_cast<char>('0' + two / 10);
  key[1] = static_cast<char>('0' + two % 10);
  return key;
}

bool NameInUse(std::string_view nameField) {
  std::string trimmed = TrimBlanks(nameField);
  return !trimmed.empty() && trimmed[0] != EmptyRecordMark;
}

namespace {

std::string Blank() { return std::string(); }  // written as blanks by the field write

std::string Fresh(int length) { return std::string(static_cast<std::size_t>(length), '\0'); }

// The mark followed by "Blank", as the initialisation writes it into a name.
std::string MarkedBlank() { return std::string(1, EmptyRecordMark) + "Blank"; }

// Each record's layout is listed once, by a Layout over the record (const when encoding) and a
// visitor: FieldReader fills the fields from the bytes, FieldWriter puts them into the bytes.
// Offsets are from the visitor's base, so a nested part is laid out by its own Layout at At().

class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes, int base = 0) : bytes_(bytes), base_(base) {}
  FieldReader At(int offset) const { return FieldReader(bytes_, base_ + offset); }

  void Text(int offset, int width, std::string& field) const {
    field = ReadField(bytes_, base_ + offset, width);
  }
  void Bytes(int offset, int width, std::string& field) const {
    field = ReadBytes(bytes_, base_ + offset, width);
  }
  void Amount(int offset, Currency& field) const { field = ReadCurrency(bytes_, base_ + offset); }
  void Int16(int offset, std::int16_t& field) const { field = ReadInt16(bytes_, base_ + offset); }
  void Int32(int offset, std::int32_t& field) const { field = ReadInt32(bytes_, base_ + offset); }
  void Single(int offset, float& field) const { field = ReadSingle(bytes_, base_ + offset); }

 private:
  std::string_view bytes_;
  int base_;
};

class FieldWriter {
 public:
  explicit FieldWriter(std::string& bytes, int base = 0) : bytes_(&bytes), base_(base) {}
  FieldWriter At(int offset) const { return FieldWriter(*bytes_, base_ + offset); }

  void Text(int offset, int width, std::string_view field) const {
    WriteField(*bytes_, base_ + offset, width, field);
  }
  void Bytes(int offset, int width, std::string_view field) const {
    WriteBytes(*bytes_, base_ + offset, width, field);
  }
  void Amount(int offset, Currency field) const { WriteCurrency(*bytes_, base_ + offset, field); }
  void Int16(int offset, std::int16_t field) const { WriteInt16(*bytes_, base_ + offset, field); }
  void Int32(int offset, std::int32_t field) const { WriteInt32(*bytes_, base_ + offset, field); }
  void Single(int offset, float field) const { WriteSingle(*bytes_, base_ + offset, field); }

 private:
  std::string* bytes_;
  int base_;
};

// A record of type R, const or not: a Layout serves both the decode and the encode.
template <class T, class R>
concept RecordOf = std::same_as<std::remove_const_t<T>, R>;

// Element k of a repeated field (from 0).
template <class Array>
auto& Item(Array& items, int k) {
  return items[static_cast<std::size_t>(k)];
}

// The Layout overloads are found at instantiation through the visitor's namespace.
template <class R>
R Decoded(std::string_view bytes) {
  R r;
  Layout(r, FieldReader(bytes));
  return r;
}

template <class R>
std::string Encoded(const R& r) {
  std::string bytes = Fresh(R::kLength);
  Layout(r, FieldWriter(bytes));
  return bytes;
}

// ---------------- layouts ----------------

void Layout(RecordOf<EmployeeRecord> auto& r, const auto& v) {
  v.Text(0, 2, r.key);
  v.Text(2, 1, r.status);
  v.Text(3, 15, r.position);
  v.Text(18, 10, r.firstName);
  v.Text(28, 10, r.middleName);
  v.Text(38, 20, r.surname);
  v.Text(58, 20, r.street);
  v.Text(78, 15, r.suburb);
  v.Text(93, 3, r.state);
  v.Text(96, 4, r.postcode);
  v.Text(100, 14, r.telephone);
  v.Text(114, 10, r.birthDate);
  v.Text(124, 10, r.startDate);
  v.Text(134, 10, r.terminationDate);
  v.Text(144, 11, r.taxFileNumber);
  v.Text(155, 1, r.taxGenExemption);
  v.Text(156, 1, r.medicareVariation);
  v.Text(157, 1, r.question9);
  v.Text(158, 1, r.question11);
  v.Int16(159, r.children);
  v.Amount(161, r.rebateClaimed);
  v.Text(169, 7, r.bsb);
  v.Text(176, 9, r.accountNumber);
  v.Text(185, 6, r.eftId);
  v.Text(191, 10, r.unionName);
  v.Text(201, 10, r.superFund);
  v.Text(211, 1, r.employmentType);
  v.Amount(212, r.hourlyRate);
  v.Amount(220, r.holidayLoadRate);
  v.Int16(228, r.awardNumber);
  v.Text(230, 1, r.payFrequency);
  v.Int16(231, r.serviceYear);
  v.Text(233, 1, r.payRdos);
  v.Text(234, 1, r.companySuper);
  v.Text(235, 1, r.hecs);
  v.Bytes(236, 2, r.crlf);
}

void Layout(RecordOf<AllowanceEntry> auto& e, const auto& v) {
  v.Text(0, 20, e.name);
  v.Text(20, 1, e.type);
  v.Amount(21, e.amount);
  v.Text(29, 1, e.taxable);
  v.Text(30, 1, e.superable);
  v.Text(31, 1, e.holidayPaid);
}

void Layout(RecordOf<AllowanceRecord> auto& r, const auto& v) {
  v.Text(0, 2, r.key);
  for (int k = 0; k < 5; ++k) Layout(Item(r.entries, k), v.At(2 + AllowanceEntry::kLength * k));
  v.Bytes(162, 2, r.crlf);
}

void Layout(RecordOf<AccumRecord> auto& r, const auto& v) {
  v.Text(0, 2, r.key);
  v.Amount(2, r.hoursSinceUpdate);
  v.Amount(10, r.absentHoursSinceUpdate);
  v.Amount(18, r.normalPaySinceUpdate);
  v.Amount(26, r.annualLeaveCredit);
  v.Amount(34, r.sickLeaveCredit);
  v.Amount(42, r.rdoHours);
  v.Amount(50, r.rdoCredit);
  v.Bytes(58, 2, r.crlf);
}

void Layout(RecordOf<PayRecord> auto& r, const auto& v) {
  v.Text(0, 2, r.key);
  for (int k = 0; k < 5; ++k) {
    v.Amount(2 + 8 * k, Item(r.normalHoursAt, k));
    v.Amount(42 + 8 * k, Item(r.overtimeHoursAt, k));
    v.Amount(122 + 16 * k, Item(r.allowanceUnits, k));
    v.Amount(130 + 16 * k, Item(r.allowancePay, k));
  }
  v.Amount(82, r.sickHours);
  v.Amount(90, r.absentHours);
  v.Amount(98, r.publicHolidayHours);
  v.Amount(106, r.annualLeaveHours);
  v.Amount(114, r.alPublicHolidayHours);
  v.Amount(202, r.normalPay);
  v.Amount(210, r.sickPay);
  v.Text(218, 1, r.payRdo);
  v.Amount(219, r.rdoPay);
  v.Amount(227, r.preCalcPay);
  v.Amount(235, r.overtimePay);
  v.Amount(243, r.holidayPay);
  v.Amount(251, r.holidayLoadingPay);
  v.Amount(259, r.publicHolidayPay);
  v.Amount(267, r.grossPay);
  v.Amount(275, r.enteredTax);
  v.Amount(283, r.taxPayable);
  v.Amount(291, r.hecsAmount);
  v.Amount(299, r.unionDues);
  v.Amount(307, r.employeeSuper);
  v.Amount(315, r.otherDeductions);
  v.Amount(323, r.netPay);
  for (int j = 0; j < 11; ++j) v.Int32(331 + 4 * j, Item(r.coinCounts, j));
  v.Bytes(375, 2, r.crlf);
}

void Layout(RecordOf<TermPayRecord> auto& r, const auto& v) {
  v.Text(0, 2, r.key);
  v.Text(2, 1, r.bonaFideRedundancy);
  v.Text(3, 1, r.payAlBonus);
  v.Amount(4, r.alPayPre93);
  v.Amount(12, r.alBonusPre93);
  v.Amount(20, r.alPayPost93);
  v.Amount(28, r.alBonusPost93);
  v.Amount(36, r.lslPayPre78);
  v.Amount(44, r.lslPay78To93);
  v.Amount(52, r.lslPayPost93);
  v.Amount(60, r.termTaxRate);
  v.Amount(68, r.eligibleTermPay);
  v.Amount(76, r.eligibleTermPayTax);
  v.Amount(84, r.termPayTax);
  v.Amount(92, r.taxFreeRedundancy);
  v.Int16(100, r.processedFlag);
  v.Amount(102, r.unusedLslPayment);
  v.Single(110, r.unusedLslDays);
  v.Single(114, r.serviceDaysPost78);
  v.Single(118, r.serviceDaysPost93);
  v.Single(122, r.lslDaysUsedPre93);
  v.Single(126, r.lslDaysUsedPost93);
  v.Single(130, r.serviceDaysTotal);
  v.Bytes(134, 2, r.crlf);
}

void Layout(RecordOf<TotalsRecord> auto& r, const auto& v) {
  v.Bytes(0, 2, r.key);  // zero bytes in the employer files must stay zero bytes
  v.Amount(2, r.normalHours);
  v.Amount(10, r.overtimeHours);
  v.Amount(18, r.sickHours);
  v.Amount(26, r.absentHours);
  v.Amount(34, r.publicHolidayHours);
  v.Amount(42, r.annualLeaveHours);
  v.Amount(50, r.normalPay);
  v.Amount(58, r.sickPay);
  v.Amount(66, r.rdoPay);
  v.Amount(74, r.overtimePay);
  v.Amount(82, r.preCalcPay);
  for (int k = 0; k < 5; ++k) v.Amount(90 + 8 * k, Item(r.allowancePay, k));
  v.Amount(130, r.holidayPay);
  v.Amount(138, r.holidayLoadingPay);
  v.Amount(146, r.publicHolidayPay);
  v.Amount(154, r.lsTermPay);
  v.Amount(162, r.alTermPay);
  v.Amount(170, r.eligibleTermPay);
  v.Amount(178, r.grossPay);
  v.Amount(186, r.taxPayable);
  v.Amount(194, r.unionDues);
  v.Amount(202, r.employeeSuper);
  v.Amount(210, r.employerSuper);
  v.Amount(218, r.otherDeductions);
  v.Amount(226, r.netPay);
  v.Amount(234, r.awardOther);
  v.Int16(242, r.paysProcessed);
  v.Bytes(244, 2, r.crlf);
}

void Layout(RecordOf<AwardRecord> auto& r, const auto& v) {
  v.Text(0, 2, r.key);
  v.Text(2, 15, r.name);
  v.Amount(17, r.normalHours);
  for (int i = 0; i < 4; ++i) {
    v.Text(25 + 9 * i, 1, Item(r.noCasualHoliday, i));
    v.Amount(26 + 9 * i, Item(r.normalRate, i));
  }
  for (int i = 0; i < 5; ++i) v.Amount(61 + 8 * i, Item(r.overtimeRate, i));
  v.Amount(101, r.annualLeaveHours);
  v.Amount(109, r.leaveLoadingPercent);
  v.Amount(117, r.termFactor);
  v.Text(125, 1, r.casualHolidayFixed);
  for (int i = 0; i < 4; ++i) v.Amount(126 + 8 * i, Item(r.sickHours, i));
  v.Text(158, 10, r.superFundName);
  v.Amount(168, r.superPercent);
  v.Amount(176, r.superDollars);
  v.Amount(184, r.superMinimum);
  v.Amount(192, r.otherPercent);
  v.Amount(200, r.otherDollars);
  v.Bytes(208, 2, r.crlf);
}

void Layout(RecordOf<TaxBracket> auto& t, const auto& v) {
  v.Amount(0, t.limit);
  v.Amount(8, t.a);
  v.Amount(16, t.b);
}

void Layout(RecordOf<TaxScaleRecord> auto& r, const auto& v) {
  v.Text(0, 2, r.key);
  for (int i = 0; i < 9; ++i) Layout(Item(r.brackets, i), v.At(2 + TaxBracket::kLength * i));
  v.Amount(218, r.weeklyEarningsThreshold);
  v.Amount(226, r.shadeInThreshold);
  v.Amount(234, r.familyThreshold);
  v.Amount(242, r.wftDivisor);
  v.Amount(250, r.additionalChild);
  v.Amount(258, r.sopMultiplier);
  v.Amount(266, r.sopDivisor);
  v.Amount(274, r.wlaFactor);
  v.Amount(282, r.medicareLevy);
  v.Bytes(290, 2, r.crlf);
}

void Layout(RecordOf<EmployerRecord> auto& r, const auto& v) {
  v.Text(0, 35, r.companyName);
  v.Text(35, 25, r.tradingName);
  v.Text(60, 20, r.street);
  v.Text(80, 15, r.suburb);
  v.Text(95, 3, r.state);
  v.Text(98, 4, r.postcode);
  v.Text(102, 14, r.telephone);
  v.Text(116, 10, r.groupTaxNumber);
  v.Text(126, 3, r.bankCode);
  v.Text(129, 6, r.userNumber);
  v.Text(135, 7, r.bsb);
  v.Text(142, 9, r.accountNumber);
  v.Text(151, 11, r.companyNumber);
  v.Text(162, 11, r.taxFileNumber);
}

void Layout(RecordOf<ControlRecord> auto& r, const auto& v) {
  v.Bytes(0, 60, r.reserved);
  v.Text(60, 2, r.dataDrive);
  v.Text(62, 25, r.dataDirectory);
  v.Int16(87, r.menuChoice);
  v.Int16(89, r.startFlag);
  v.Text(91, 10, r.realDate);
  v.Bytes(101, 25, r.spare);
}

}  // namespace

// ---------------- EmployeeRecord ----------------

EmployeeRecord EmployeeRecord::Decode(std::string_view b) { return Decoded<EmployeeRecord>(b); }
std::string EmployeeRecord::Encode() const { return Encoded(*this); }

EmployeeRecord EmployeeRecord::Initial(int n) {
  EmployeeRecord r;
  r.key = RecordKey(n);
  r.status = "A";
  r.position = FieldText(Blank(), 15);
  r.firstName = FieldText(MarkedBlank(), 10);
  r.middleName = FieldText(Blank(), 10);
  r.surname = FieldText(Blank(), 20);
  r.street = FieldText(Blank(), 20);
  r.suburb = FieldText(Blank(), 15);
  r.state = FieldText(Blank(), 3);
  r.postcode = FieldText(Blank(), 4);
  r.telephone = FieldText(Blank(), 14);
  r.birthDate = std::string(NoDateText);
  r.startDate = std::string(NoDateText);
  r.terminationDate = std::string(NoDateText);
  r.taxFileNumber = FieldText(Blank(), 11);
  r.taxGenExemption = "Y";
  r.medicareVariation = "N";
  r.question9 = "N";
  r.question11 = "N";
  r.children = 0;
  r.rebateClaimed = Currency();
  r.bsb = "000-000";
  r.accountNumber = "000000000";
  r.eftId = "000000";
  r.unionName = FieldText(Blank(), 10);
  r.superFund = FieldText(Blank(), 10);
  r.employmentType = "F";
  r.hourlyRate = Currency::FromInt(10);
  r.holidayLoadRate = Currency();
  r.awardNumber = 1;
  r.payFrequency = "W";
  r.serviceYear = 1;
  r.payRdos = "N";
  r.companySuper = "Y";
  r.hecs = "N";
  r.crlf = std::string(RecordEnd);
  return r;
}

EmployeeRecord EmployeeRecord::Deleted(std::string_view keptKey) {
  EmployeeRecord r = Initial(1);
  r.key = ReadBytes(keptKey, 0, 2);
  r.firstName = FieldText(std::string(1, EmptyRecordMark), 10);
  return r;
}

// ---------------- AllowanceRecord ----------------

AllowanceEntry AllowanceEntry::Decode(std::string_view b) { return Decoded<AllowanceEntry>(b); }
std::string AllowanceEntry::Encode() const { return Encoded(*this); }

AllowanceEntry AllowanceEntry::Initial() {
  AllowanceEntry e;
  e.name = FieldText("**********", 20);
  e.type = "$";
  e.amount = Currency();
  e.taxable = "Y";
  e.superable = "Y";
  e.holidayPaid = "N";
  return e;
}

AllowanceRecord AllowanceRecord::Decode(std::string_view b) { return Decoded<AllowanceRecord>(b); }
std::string AllowanceRecord::Encode() const { return Encoded(*this); }

AllowanceRecord AllowanceRecord::Initial(int n) {
  AllowanceRecord r;
  r.key = RecordKey(n);
  for (auto& e : r.entries) e = AllowanceEntry::Initial();
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- AccumRecord ----------------

AccumRecord AccumRecord::Decode(std::string_view b) { return Decoded<AccumRecord>(b); }
std::string AccumRecord::Encode() const { return Encoded(*this); }

AccumRecord AccumRecord::Initial(int n) {
  AccumRecord r;
  r.key = RecordKey(n);
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- PayRecord ----------------

PayRecord PayRecord::Decode(std::string_view b) { return Decoded<PayRecord>(b); }
std::string PayRecord::Encode() const { return Encoded(*this); }

PayRecord PayRecord::Initial(int n) {
  PayRecord r;
  r.key = RecordKey(n);
  r.payRdo = "N";
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- TermPayRecord ----------------

TermPayRecord TermPayRecord::Decode(std::string_view b) { return Decoded<TermPayRecord>(b); }
std::string TermPayRecord::Encode() const { return Encoded(*this); }

TermPayRecord TermPayRecord::Initial(int n) {
  TermPayRecord r;
  r.key = RecordKey(n);
  r.bonaFideRedundancy = "N";
  r.payAlBonus = "N";
  r.termTaxRate = Currency::FromRaw(314000);  // 31.4000
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- TotalsRecord ----------------

TotalsRecord TotalsRecord::Decode(std::string_view b) { return Decoded<TotalsRecord>(b); }
std::string TotalsRecord::Encode() const { return Encoded(*this); }

TotalsRecord TotalsRecord::Initial(int n) {
  TotalsRecord r;
  r.key = RecordKey(n);
  r.crlf = std::string(RecordEnd);
  return r;
}

TotalsRecord TotalsRecord::InitialEmployer() { return TotalsRecord{}; }

// ---------------- AwardRecord ----------------

AwardRecord AwardRecord::Decode(std::string_view b) { return Decoded<AwardRecord>(b); }
std::string AwardRecord::Encode() const { return Encoded(*this); }

AwardRecord AwardRecord::Initial(int n) {
  AwardRecord r;
  r.key = RecordKey(n);
  r.name = FieldText(MarkedBlank(), 15);
  for (auto& flag : r.noCasualHoliday) flag = "N";
  r.casualHolidayFixed = "N";
  r.superFundName = FieldText(Blank(), 10);
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- TaxScaleRecord ----------------

TaxScaleRecord TaxScaleRecord::Decode(std::string_view b) { return Decoded<TaxScaleRecord>(b); }
std::string TaxScaleRecord::Encode() const { return Encoded(*this); }

TaxScaleRecord TaxScaleRecord::Initial(int n) {
  TaxScaleRecord r;
  r.key = RecordKey(n);
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- EmployerRecord ----------------

EmployerRecord EmployerRecord::Decode(std::string_view b) { return Decoded<EmployerRecord>(b); }
std::string EmployerRecord::Encode() const { return Encoded(*this); }

// ---------------- ControlRecord ----------------

ControlRecord ControlRecord::Decode(std::string_view b) { return Decoded<ControlRecord>(b); }
std::string ControlRecord::Encode() const { return Encoded(*this); }

}  // namespace common
