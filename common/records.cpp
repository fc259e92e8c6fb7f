#include "common/records.h"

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

}  // namespace

// ---------------- EmployeeRecord ----------------

EmployeeRecord EmployeeRecord::Decode(std::string_view b) {
  EmployeeRecord r;
  r.key = ReadField(b, 0, 2);
  r.status = ReadField(b, 2, 1);
  r.position = ReadField(b, 3, 15);
  r.firstName = ReadField(b, 18, 10);
  r.middleName = ReadField(b, 28, 10);
  r.surname = ReadField(b, 38, 20);
  r.street = ReadField(b, 58, 20);
  r.suburb = ReadField(b, 78, 15);
  r.state = ReadField(b, 93, 3);
  r.postcode = ReadField(b, 96, 4);
  r.telephone = ReadField(b, 100, 14);
  r.birthDate = ReadField(b, 114, 10);
  r.startDate = ReadField(b, 124, 10);
  r.terminationDate = ReadField(b, 134, 10);
  r.taxFileNumber = ReadField(b, 144, 11);
  r.taxGenExemption = ReadField(b, 155, 1);
  r.medicareVariation = ReadField(b, 156, 1);
  r.question9 = ReadField(b, 157, 1);
  r.question11 = ReadField(b, 158, 1);
  r.children = ReadInt16(b, 159);
  r.rebateClaimed = ReadCurrency(b, 161);
  r.bsb = ReadField(b, 169, 7);
  r.accountNumber = ReadField(b, 176, 9);
  r.eftId = ReadField(b, 185, 6);
  r.unionName = ReadField(b, 191, 10);
  r.superFund = ReadField(b, 201, 10);
  r.employmentType = ReadField(b, 211, 1);
  r.hourlyRate = ReadCurrency(b, 212);
  r.holidayLoadRate = ReadCurrency(b, 220);
  r.awardNumber = ReadInt16(b, 228);
  r.payFrequency = ReadField(b, 230, 1);
  r.serviceYear = ReadInt16(b, 231);
  r.payRdos = ReadField(b, 233, 1);
  r.companySuper = ReadField(b, 234, 1);
  r.hecs = ReadField(b, 235, 1);
  r.crlf = ReadBytes(b, 236, 2);
  return r;
}

std::string EmployeeRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 2, key);
  WriteField(b, 2, 1, status);
  WriteField(b, 3, 15, position);
  WriteField(b, 18, 10, firstName);
  WriteField(b, 28, 10, middleName);
  WriteField(b, 38, 20, surname);
  WriteField(b, 58, 20, street);
  WriteField(b, 78, 15, suburb);
  WriteField(b, 93, 3, state);
  WriteField(b, 96, 4, postcode);
  WriteField(b, 100, 14, telephone);
  WriteField(b, 114, 10, birthDate);
  WriteField(b, 124, 10, startDate);
  WriteField(b, 134, 10, terminationDate);
  WriteField(b, 144, 11, taxFileNumber);
  WriteField(b, 155, 1, taxGenExemption);
  WriteField(b, 156, 1, medicareVariation);
  WriteField(b, 157, 1, question9);
  WriteField(b, 158, 1, question11);
  WriteInt16(b, 159, children);
  WriteCurrency(b, 161, rebateClaimed);
  WriteField(b, 169, 7, bsb);
  WriteField(b, 176, 9, accountNumber);
  WriteField(b, 185, 6, eftId);
  WriteField(b, 191, 10, unionName);
  WriteField(b, 201, 10, superFund);
  WriteField(b, 211, 1, employmentType);
  WriteCurrency(b, 212, hourlyRate);
  WriteCurrency(b, 220, holidayLoadRate);
  WriteInt16(b, 228, awardNumber);
  WriteField(b, 230, 1, payFrequency);
  WriteInt16(b, 231, serviceYear);
  WriteField(b, 233, 1, payRdos);
  WriteField(b, 234, 1, companySuper);
  WriteField(b, 235, 1, hecs);
  WriteBytes(b, 236, 2, crlf);
  return b;
}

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

AllowanceEntry AllowanceEntry::Decode(std::string_view b) {
  AllowanceEntry e;
  e.name = ReadField(b, 0, 20);
  e.type = ReadField(b, 20, 1);
  e.amount = ReadCurrency(b, 21);
  e.taxable = ReadField(b, 29, 1);
  e.superable = ReadField(b, 30, 1);
  e.holidayPaid = ReadField(b, 31, 1);
  return e;
}

std::string AllowanceEntry::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 20, name);
  WriteField(b, 20, 1, type);
  WriteCurrency(b, 21, amount);
  WriteField(b, 29, 1, taxable);
  WriteField(b, 30, 1, superable);
  WriteField(b, 31, 1, holidayPaid);
  return b;
}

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

AllowanceRecord AllowanceRecord::Decode(std::string_view b) {
  AllowanceRecord r;
  r.key = ReadField(b, 0, 2);
  for (int k = 0; k < 5; ++k) {
    r.entries[static_cast<std::size_t>(k)] =
        AllowanceEntry::Decode(ReadBytes(b, 2 + AllowanceEntry::kLength * k, AllowanceEntry::kLength));
  }
  r.crlf = ReadBytes(b, 162, 2);
  return r;
}

std::string AllowanceRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 2, key);
  for (int k = 0; k < 5; ++k) {
    WriteBytes(b, 2 + AllowanceEntry::kLength * k, AllowanceEntry::kLength,
               entries[static_cast<std::size_t>(k)].Encode());
  }
  WriteBytes(b, 162, 2, crlf);
  return b;
}

AllowanceRecord AllowanceRecord::Initial(int n) {
  AllowanceRecord r;
  r.key = RecordKey(n);
  for (auto& e : r.entries) e = AllowanceEntry::Initial();
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- AccumRecord ----------------

AccumRecord AccumRecord::Decode(std::string_view b) {
  AccumRecord r;
  r.key = ReadField(b, 0, 2);
  r.hoursSinceUpdate = ReadCurrency(b, 2);
  r.absentHoursSinceUpdate = ReadCurrency(b, 10);
  r.normalPaySinceUpdate = ReadCurrency(b, 18);
  r.annualLeaveCredit = ReadCurrency(b, 26);
  r.sickLeaveCredit = ReadCurrency(b, 34);
  r.rdoHours = ReadCurrency(b, 42);
  r.rdoCredit = ReadCurrency(b, 50);
  r.crlf = ReadBytes(b, 58, 2);
  return r;
}

std::string AccumRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 2, key);
  WriteCurrency(b, 2, hoursSinceUpdate);
  WriteCurrency(b, 10, absentHoursSinceUpdate);
  WriteCurrency(b, 18, normalPaySinceUpdate);
  WriteCurrency(b, 26, annualLeaveCredit);
  WriteCurrency(b, 34, sickLeaveCredit);
  WriteCurrency(b, 42, rdoHours);
  WriteCurrency(b, 50, rdoCredit);
  WriteBytes(b, 58, 2, crlf);
  return b;
}

AccumRecord AccumRecord::Initial(int n) {
  AccumRecord r;
  r.key = RecordKey(n);
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- PayRecord ----------------

PayRecord PayRecord::Decode(std::string_view b) {
  PayRecord r;
  r.key = ReadField(b, 0, 2);
  for (int k = 0; k < 5; ++k) {
    auto i = static_cast<std::size_t>(k);
    r.normalHoursAt[i] = ReadCurrency(b, 2 + 8 * k);
    r.overtimeHoursAt[i] = ReadCurrency(b, 42 + 8 * k);
    r.allowanceUnits[i] = ReadCurrency(b, 122 + 16 * k);
    r.allowancePay[i] = ReadCurrency(b, 130 + 16 * k);
  }
  r.sickHours = ReadCurrency(b, 82);
  r.absentHours = ReadCurrency(b, 90);
  r.publicHolidayHours = ReadCurrency(b, 98);
  r.annualLeaveHours = ReadCurrency(b, 106);
  r.alPublicHolidayHours = ReadCurrency(b, 114);
  r.normalPay = ReadCurrency(b, 202);
  r.sickPay = ReadCurrency(b, 210);
  r.payRdo = ReadField(b, 218, 1);
  r.rdoPay = ReadCurrency(b, 219);
  r.preCalcPay = ReadCurrency(b, 227);
  r.overtimePay = ReadCurrency(b, 235);
  r.holidayPay = ReadCurrency(b, 243);
  r.holidayLoadingPay = ReadCurrency(b, 251);
  r.publicHolidayPay = ReadCurrency(b, 259);
  r.grossPay = ReadCurrency(b, 267);
  r.enteredTax = ReadCurrency(b, 275);
  r.taxPayable = ReadCurrency(b, 283);
  r.hecsAmount = ReadCurrency(b, 291);
  r.unionDues = ReadCurrency(b, 299);
  r.employeeSuper = ReadCurrency(b, 307);
  r.otherDeductions = ReadCurrency(b, 315);
  r.netPay = ReadCurrency(b, 323);
  for (int j = 0; j < 11; ++j) r.coinCounts[static_cast<std::size_t>(j)] = ReadInt32(b, 331 + 4 * j);
  r.crlf = ReadBytes(b, 375, 2);
  return r;
}

std::string PayRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 2, key);
  for (int k = 0; k < 5; ++k) {
    auto i = static_cast<std::size_t>(k);
    WriteCurrency(b, 2 + 8 * k, normalHoursAt[i]);
    WriteCurrency(b, 42 + 8 * k, overtimeHoursAt[i]);
    WriteCurrency(b, 122 + 16 * k, allowanceUnits[i]);
    WriteCurrency(b, 130 + 16 * k, allowancePay[i]);
  }
  WriteCurrency(b, 82, sickHours);
  WriteCurrency(b, 90, absentHours);
  WriteCurrency(b, 98, publicHolidayHours);
  WriteCurrency(b, 106, annualLeaveHours);
  WriteCurrency(b, 114, alPublicHolidayHours);
  WriteCurrency(b, 202, normalPay);
  WriteCurrency(b, 210, sickPay);
  WriteField(b, 218, 1, payRdo);
  WriteCurrency(b, 219, rdoPay);
  WriteCurrency(b, 227, preCalcPay);
  WriteCurrency(b, 235, overtimePay);
  WriteCurrency(b, 243, holidayPay);
  WriteCurrency(b, 251, holidayLoadingPay);
  WriteCurrency(b, 259, publicHolidayPay);
  WriteCurrency(b, 267, grossPay);
  WriteCurrency(b, 275, enteredTax);
  WriteCurrency(b, 283, taxPayable);
  WriteCurrency(b, 291, hecsAmount);
  WriteCurrency(b, 299, unionDues);
  WriteCurrency(b, 307, employeeSuper);
  WriteCurrency(b, 315, otherDeductions);
  WriteCurrency(b, 323, netPay);
  for (int j = 0; j < 11; ++j) WriteInt32(b, 331 + 4 * j, coinCounts[static_cast<std::size_t>(j)]);
  WriteBytes(b, 375, 2, crlf);
  return b;
}

PayRecord PayRecord::Initial(int n) {
  PayRecord r;
  r.key = RecordKey(n);
  r.payRdo = "N";
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- TermPayRecord ----------------

TermPayRecord TermPayRecord::Decode(std::string_view b) {
  TermPayRecord r;
  r.key = ReadField(b, 0, 2);
  r.bonaFideRedundancy = ReadField(b, 2, 1);
  r.payAlBonus = ReadField(b, 3, 1);
  r.alPayPre93 = ReadCurrency(b, 4);
  r.alBonusPre93 = ReadCurrency(b, 12);
  r.alPayPost93 = ReadCurrency(b, 20);
  r.alBonusPost93 = ReadCurrency(b, 28);
  r.lslPayPre78 = ReadCurrency(b, 36);
  r.lslPay78To93 = ReadCurrency(b, 44);
  r.lslPayPost93 = ReadCurrency(b, 52);
  r.termTaxRate = ReadCurrency(b, 60);
  r.eligibleTermPay = ReadCurrency(b, 68);
  r.eligibleTermPayTax = ReadCurrency(b, 76);
  r.termPayTax = ReadCurrency(b, 84);
  r.taxFreeRedundancy = ReadCurrency(b, 92);
  r.processedFlag = ReadInt16(b, 100);
  r.unusedLslPayment = ReadCurrency(b, 102);
  r.unusedLslDays = ReadSingle(b, 110);
  r.serviceDaysPost78 = ReadSingle(b, 114);
  r.serviceDaysPost93 = ReadSingle(b, 118);
  r.lslDaysUsedPre93 = ReadSingle(b, 122);
  r.lslDaysUsedPost93 = ReadSingle(b, 126);
  r.serviceDaysTotal = ReadSingle(b, 130);
  r.crlf = ReadBytes(b, 134, 2);
  return r;
}

std::string TermPayRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 2, key);
  WriteField(b, 2, 1, bonaFideRedundancy);
  WriteField(b, 3, 1, payAlBonus);
  WriteCurrency(b, 4, alPayPre93);
  WriteCurrency(b, 12, alBonusPre93);
  WriteCurrency(b, 20, alPayPost93);
  WriteCurrency(b, 28, alBonusPost93);
  WriteCurrency(b, 36, lslPayPre78);
  WriteCurrency(b, 44, lslPay78To93);
  WriteCurrency(b, 52, lslPayPost93);
  WriteCurrency(b, 60, termTaxRate);
  WriteCurrency(b, 68, eligibleTermPay);
  WriteCurrency(b, 76, eligibleTermPayTax);
  WriteCurrency(b, 84, termPayTax);
  WriteCurrency(b, 92, taxFreeRedundancy);
  WriteInt16(b, 100, processedFlag);
  WriteCurrency(b, 102, unusedLslPayment);
  WriteSingle(b, 110, unusedLslDays);
  WriteSingle(b, 114, serviceDaysPost78);
  WriteSingle(b, 118, serviceDaysPost93);
  WriteSingle(b, 122, lslDaysUsedPre93);
  WriteSingle(b, 126, lslDaysUsedPost93);
  WriteSingle(b, 130, serviceDaysTotal);
  WriteBytes(b, 134, 2, crlf);
  return b;
}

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

TotalsRecord TotalsRecord::Decode(std::string_view b) {
  TotalsRecord r;
  r.key = ReadField(b, 0, 2);
  r.normalHours = ReadCurrency(b, 2);
  r.overtimeHours = ReadCurrency(b, 10);
  r.sickHours = ReadCurrency(b, 18);
  r.absentHours = ReadCurrency(b, 26);
  r.publicHolidayHours = ReadCurrency(b, 34);
  r.annualLeaveHours = ReadCurrency(b, 42);
  r.normalPay = ReadCurrency(b, 50);
  r.sickPay = ReadCurrency(b, 58);
  r.rdoPay = ReadCurrency(b, 66);
  r.overtimePay = ReadCurrency(b, 74);
  r.preCalcPay = ReadCurrency(b, 82);
  for (int k = 0; k < 5; ++k) r.allowancePay[static_cast<std::size_t>(k)] = ReadCurrency(b, 90 + 8 * k);
  r.holidayPay = ReadCurrency(b, 130);
  r.holidayLoadingPay = ReadCurrency(b, 138);
  r.publicHolidayPay = ReadCurrency(b, 146);
  r.lsTermPay = ReadCurrency(b, 154);
  r.alTermPay = ReadCurrency(b, 162);
  r.eligibleTermPay = ReadCurrency(b, 170);
  r.grossPay = ReadCurrency(b, 178);
  r.taxPayable = ReadCurrency(b, 186);
  r.unionDues = ReadCurrency(b, 194);
  r.employeeSuper = ReadCurrency(b, 202);
  r.employerSuper = ReadCurrency(b, 210);
  r.otherDeductions = ReadCurrency(b, 218);
  r.netPay = ReadCurrency(b, 226);
  r.awardOther = ReadCurrency(b, 234);
  r.paysProcessed = ReadInt16(b, 242);
  r.crlf = ReadBytes(b, 244, 2);
  return r;
}

std::string TotalsRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteBytes(b, 0, 2, key);  // zero bytes in the employer files must stay zero bytes
  WriteCurrency(b, 2, normalHours);
  WriteCurrency(b, 10, overtimeHours);
  WriteCurrency(b, 18, sickHours);
  WriteCurrency(b, 26, absentHours);
  WriteCurrency(b, 34, publicHolidayHours);
  WriteCurrency(b, 42, annualLeaveHours);
  WriteCurrency(b, 50, normalPay);
  WriteCurrency(b, 58, sickPay);
  WriteCurrency(b, 66, rdoPay);
  WriteCurrency(b, 74, overtimePay);
  WriteCurrency(b, 82, preCalcPay);
  for (int k = 0; k < 5; ++k) WriteCurrency(b, 90 + 8 * k, allowancePay[static_cast<std::size_t>(k)]);
  WriteCurrency(b, 130, holidayPay);
  WriteCurrency(b, 138, holidayLoadingPay);
  WriteCurrency(b, 146, publicHolidayPay);
  WriteCurrency(b, 154, lsTermPay);
  WriteCurrency(b, 162, alTermPay);
  WriteCurrency(b, 170, eligibleTermPay);
  WriteCurrency(b, 178, grossPay);
  WriteCurrency(b, 186, taxPayable);
  WriteCurrency(b, 194, unionDues);
  WriteCurrency(b, 202, employeeSuper);
  WriteCurrency(b, 210, employerSuper);
  WriteCurrency(b, 218, otherDeductions);
  WriteCurrency(b, 226, netPay);
  WriteCurrency(b, 234, awardOther);
  WriteInt16(b, 242, paysProcessed);
  WriteBytes(b, 244, 2, crlf);
  return b;
}

TotalsRecord TotalsRecord::Initial(int n) {
  TotalsRecord r;
  r.key = RecordKey(n);
  r.crlf = std::string(RecordEnd);
  return r;
}

TotalsRecord TotalsRecord::InitialEmployer() { return TotalsRecord{}; }

// ---------------- AwardRecord ----------------

AwardRecord AwardRecord::Decode(std::string_view b) {
  AwardRecord r;
  r.key = ReadField(b, 0, 2);
  r.name = ReadField(b, 2, 15);
  r.normalHours = ReadCurrency(b, 17);
  for (int i = 0; i < 4; ++i) {
    r.noCasualHoliday[static_cast<std::size_t>(i)] = ReadField(b, 25 + 9 * i, 1);
    r.normalRate[static_cast<std::size_t>(i)] = ReadCurrency(b, 26 + 9 * i);
  }
  for (int i = 0; i < 5; ++i) r.overtimeRate[static_cast<std::size_t>(i)] = ReadCurrency(b, 61 + 8 * i);
  r.annualLeaveHours = ReadCurrency(b, 101);
  r.leaveLoadingPercent = ReadCurrency(b, 109);
  r.termFactor = ReadCurrency(b, 117);
  r.casualHolidayFixed = ReadField(b, 125, 1);
  for (int i = 0; i < 4; ++i) r.sickHours[static_cast<std::size_t>(i)] = ReadCurrency(b, 126 + 8 * i);
  r.superFundName = ReadField(b, 158, 10);
  r.superPercent = ReadCurrency(b, 168);
  r.superDollars = ReadCurrency(b, 176);
  r.superMinimum = ReadCurrency(b, 184);
  r.otherPercent = ReadCurrency(b, 192);
  r.otherDollars = ReadCurrency(b, 200);
  r.crlf = ReadBytes(b, 208, 2);
  return r;
}

std::string AwardRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 2, key);
  WriteField(b, 2, 15, name);
  WriteCurrency(b, 17, normalHours);
  for (int i = 0; i < 4; ++i) {
    WriteField(b, 25 + 9 * i, 1, noCasualHoliday[static_cast<std::size_t>(i)]);
    WriteCurrency(b, 26 + 9 * i, normalRate[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < 5; ++i) WriteCurrency(b, 61 + 8 * i, overtimeRate[static_cast<std::size_t>(i)]);
  WriteCurrency(b, 101, annualLeaveHours);
  WriteCurrency(b, 109, leaveLoadingPercent);
  WriteCurrency(b, 117, termFactor);
  WriteField(b, 125, 1, casualHolidayFixed);
  for (int i = 0; i < 4; ++i) WriteCurrency(b, 126 + 8 * i, sickHours[static_cast<std::size_t>(i)]);
  WriteField(b, 158, 10, superFundName);
  WriteCurrency(b, 168, superPercent);
  WriteCurrency(b, 176, superDollars);
  WriteCurrency(b, 184, superMinimum);
  WriteCurrency(b, 192, otherPercent);
  WriteCurrency(b, 200, otherDollars);
  WriteBytes(b, 208, 2, crlf);
  return b;
}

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

TaxScaleRecord TaxScaleRecord::Decode(std::string_view b) {
  TaxScaleRecord r;
  r.key = ReadField(b, 0, 2);
  for (int i = 0; i < 9; ++i) {
    auto& t = r.brackets[static_cast<std::size_t>(i)];
    t.limit = ReadCurrency(b, 2 + 24 * i);
    t.a = ReadCurrency(b, 10 + 24 * i);
    t.b = ReadCurrency(b, 18 + 24 * i);
  }
  r.weeklyEarningsThreshold = ReadCurrency(b, 218);
  r.shadeInThreshold = ReadCurrency(b, 226);
  r.familyThreshold = ReadCurrency(b, 234);
  r.wftDivisor = ReadCurrency(b, 242);
  r.additionalChild = ReadCurrency(b, 250);
  r.sopMultiplier = ReadCurrency(b, 258);
  r.sopDivisor = ReadCurrency(b, 266);
  r.wlaFactor = ReadCurrency(b, 274);
  r.medicareLevy = ReadCurrency(b, 282);
  r.crlf = ReadBytes(b, 290, 2);
  return r;
}

std::string TaxScaleRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 2, key);
  for (int i = 0; i < 9; ++i) {
    const auto& t = brackets[static_cast<std::size_t>(i)];
    WriteCurrency(b, 2 + 24 * i, t.limit);
    WriteCurrency(b, 10 + 24 * i, t.a);
    WriteCurrency(b, 18 + 24 * i, t.b);
  }
  WriteCurrency(b, 218, weeklyEarningsThreshold);
  WriteCurrency(b, 226, shadeInThreshold);
  WriteCurrency(b, 234, familyThreshold);
  WriteCurrency(b, 242, wftDivisor);
  WriteCurrency(b, 250, additionalChild);
  WriteCurrency(b, 258, sopMultiplier);
  WriteCurrency(b, 266, sopDivisor);
  WriteCurrency(b, 274, wlaFactor);
  WriteCurrency(b, 282, medicareLevy);
  WriteBytes(b, 290, 2, crlf);
  return b;
}

TaxScaleRecord TaxScaleRecord::Initial(int n) {
  TaxScaleRecord r;
  r.key = RecordKey(n);
  r.crlf = std::string(RecordEnd);
  return r;
}

// ---------------- EmployerRecord ----------------

EmployerRecord EmployerRecord::Decode(std::string_view b) {
  EmployerRecord r;
  r.companyName = ReadField(b, 0, 35);
  r.tradingName = ReadField(b, 35, 25);
  r.street = ReadField(b, 60, 20);
  r.suburb = ReadField(b, 80, 15);
  r.state = ReadField(b, 95, 3);
  r.postcode = ReadField(b, 98, 4);
  r.telephone = ReadField(b, 102, 14);
  r.groupTaxNumber = ReadField(b, 116, 10);
  r.bankCode = ReadField(b, 126, 3);
  r.userNumber = ReadField(b, 129, 6);
  r.bsb = ReadField(b, 135, 7);
  r.accountNumber = ReadField(b, 142, 9);
  r.companyNumber = ReadField(b, 151, 11);
  r.taxFileNumber = ReadField(b, 162, 11);
  return r;
}

std::string EmployerRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteField(b, 0, 35, companyName);
  WriteField(b, 35, 25, tradingName);
  WriteField(b, 60, 20, street);
  WriteField(b, 80, 15, suburb);
  WriteField(b, 95, 3, state);
  WriteField(b, 98, 4, postcode);
  WriteField(b, 102, 14, telephone);
  WriteField(b, 116, 10, groupTaxNumber);
  WriteField(b, 126, 3, bankCode);
  WriteField(b, 129, 6, userNumber);
  WriteField(b, 135, 7, bsb);
  WriteField(b, 142, 9, accountNumber);
  WriteField(b, 151, 11, companyNumber);
  WriteField(b, 162, 11, taxFileNumber);
  return b;
}

// ---------------- ControlRecord ----------------

ControlRecord ControlRecord::Decode(std::string_view b) {
  ControlRecord r;
  r.reserved = ReadBytes(b, 0, 60);
  r.dataDrive = ReadField(b, 60, 2);
  r.dataDirectory = ReadField(b, 62, 25);
  r.menuChoice = ReadInt16(b, 87);
  r.startFlag = ReadInt16(b, 89);
  r.realDate = ReadField(b, 91, 10);
  r.spare = ReadBytes(b, 101, 25);
  return r;
}

std::string ControlRecord::Encode() const {
  std::string b = Fresh(kLength);
  WriteBytes(b, 0, 60, reserved);
  WriteField(b, 60, 2, dataDrive);
  WriteField(b, 62, 25, dataDirectory);
  WriteInt16(b, 87, menuChoice);
  WriteInt16(b, 89, startFlag);
  WriteField(b, 91, 10, realDate);
  WriteBytes(b, 101, 25, spare);
  return b;
}

}  // namespace common
