#pragma once
// The record types of the data files. Each is read and written whole as record n of its file;
// Decode and Encode work field by field at the field's offset (packed, little-endian), never by
// copying a native struct. Text fields hold the field's exact bytes: Decode gives all n bytes
// (blanks and zero bytes included), Encode copies the first n bytes of the text and fills the
// rest with blanks. "Bytes" fields (record ends, reserved areas) are copied as they are, with
// zero bytes for what is missing.
//
// A default-constructed record equals a record read where nothing was ever written: every
// byte zero. Initial(n) gives the values the initialisation writes for record n.
//
// Repeated fields are std::array indexed from 0: element k - 1 holds item k.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/currency.h"

namespace common {

// ---- keys, marks, counts ----

// The record's own number as two digits with a leading "0" below 10 ("01" to "99").
std::string RecordKey(int n);

inline constexpr std::string_view RecordEnd = "\r\n";
inline constexpr char EmptyRecordMark = '\xEA';  // byte 234
inline constexpr std::string_view NoDateText = "01/01/1753";
inline constexpr int LastEmployeeNumber = 99;
inline constexpr int LastAwardNumber = 29;
inline constexpr int LastTaxScaleNumber = 8;

// The award's termination factor meaning "the amount is entered by hand".
inline constexpr Currency ManualTermFactor = Currency::FromRaw(999999);  // 99.9999

// True when an employee (first name) or award (name) field marks a number in use: its
// trimmed text is not empty and does not begin with the EmptyRecordMark.
bool NameInUse(std::string_view nameField);

// ---- record types ----

struct EmployeeRecord {
  static constexpr int kLength = 238;
  std::string key = std::string(2, '\0');               // 0
  std::string status = std::string(1, '\0');            // 2  "A", "D", "T"
  std::string position = std::string(15, '\0');         // 3
  std::string firstName = std::string(10, '\0');        // 18
  std::string middleName = std::string(10, '\0');       // 28
  std::string surname = std::string(20, '\0');          // 38
  std::string street = std::string(20, '\0');           // 58
  std::string suburb = std::string(15, '\0');           // 78
  std::string state = std::string(3, '\0');             // 93
  std::string postcode = std::string(4, '\0');          // 96
  std::string telephone = std::string(14, '\0');        // 100
  std::string birthDate = std::string(10, '\0');        // 114 dd/mm/yyyy
  std::string startDate = std::string(10, '\0');        // 124
  std::string terminationDate = std::string(10, '\0');  // 134
  std::string taxFileNumber = std::string(11, '\0');    // 144
  std::string taxGenExemption = std::string(1, '\0');   // 155
  std::string medicareVariation = std::string(1, '\0'); // 156
  std::string question9 = std::string(1, '\0');         // 157
  std::string question11 = std::string(1, '\0');        // 158
  std::int16_t children = 0;                            // 159
  Currency rebateClaimed;                               // 161
  std::string bsb = std::string(7, '\0');               // 169
  std::string accountNumber = std::string(9, '\0');     // 176
  std::string eftId = std::string(6, '\0');             // 185
  std::string unionName = std::string(10, '\0');        // 191
  std::string superFund = std::string(10, '\0');        // 201
  std::string employmentType = std::string(1, '\0');    // 211 "F", "P", "C"
  Currency hourlyRate;                                  // 212
  Currency holidayLoadRate;                             // 220
  std::int16_t awardNumber = 0;                         // 228
  std::string payFrequency = std::string(1, '\0');      // 230 "W", "F", "M"
  std::int16_t serviceYear = 0;                         // 231
  std::string payRdos = std::string(1, '\0');           // 233
  std::string companySuper = std::string(1, '\0');      // 234
  std::string hecs = std::string(1, '\0');              // 235
  std::string crlf = std::string(2, '\0');              // 236

  static EmployeeRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static EmployeeRecord Initial(int n);
  // What deleting employee n writes: the initial values with the first name the mark alone
  // and the key kept as it was.
  static EmployeeRecord Deleted(std::string_view keptKey);
  friend bool operator==(const EmployeeRecord&, const EmployeeRecord&) = default;
};

struct AllowanceEntry {
  static constexpr int kLength = 32;
  std::string name = std::string(20, '\0');        // 0  "**********" = not used
  std::string type = std::string(1, '\0');         // 20 "$", "H", "K", "D"
  Currency amount;                                 // 21
  std::string taxable = std::string(1, '\0');      // 29
  std::string superable = std::string(1, '\0');    // 30
  std::string holidayPaid = std::string(1, '\0');  // 31

  static AllowanceEntry Decode(std::string_view bytes);
  std::string Encode() const;
  static AllowanceEntry Initial();
  friend bool operator==(const AllowanceEntry&, const AllowanceEntry&) = default;
};

struct AllowanceRecord {
  static constexpr int kLength = 164;
  std::string key = std::string(2, '\0');   // 0
  std::array<AllowanceEntry, 5> entries{};  // 2 + 32 x (k - 1)
  std::string crlf = std::string(2, '\0');  // 162

  static AllowanceRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static AllowanceRecord Initial(int n);
  friend bool operator==(const AllowanceRecord&, const AllowanceRecord&) = default;
};

struct AccumRecord {
  static constexpr int kLength = 60;
  std::string key = std::string(2, '\0');  // 0
  Currency hoursSinceUpdate;               // 2
  Currency absentHoursSinceUpdate;         // 10
  Currency normalPaySinceUpdate;           // 18
  Currency annualLeaveCredit;              // 26
  Currency sickLeaveCredit;                // 34
  Currency rdoHours;                       // 42
  Currency rdoCredit;                      // 50
  std::string crlf = std::string(2, '\0'); // 58

  static AccumRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static AccumRecord Initial(int n);
  friend bool operator==(const AccumRecord&, const AccumRecord&) = default;
};

struct PayRecord {
  static constexpr int kLength = 377;
  std::string key = std::string(2, '\0');      // 0
  std::array<Currency, 5> normalHoursAt{};     // 2 + 8 x (k - 1)
  std::array<Currency, 5> overtimeHoursAt{};   // 42 + 8 x (k - 1)
  Currency sickHours;                          // 82
  Currency absentHours;                        // 90
  Currency publicHolidayHours;                 // 98
  Currency annualLeaveHours;                   // 106
  Currency alPublicHolidayHours;               // 114
  std::array<Currency, 5> allowanceUnits{};    // 122 + 16 x (k - 1)  (interleaved with the pays)
  std::array<Currency, 5> allowancePay{};      // 130 + 16 x (k - 1)
  Currency normalPay;                          // 202
  Currency sickPay;                            // 210
  std::string payRdo = std::string(1, '\0');   // 218
  Currency rdoPay;                             // 219
  Currency preCalcPay;                         // 227
  Currency overtimePay;                        // 235
  Currency holidayPay;                         // 243
  Currency holidayLoadingPay;                  // 251
  Currency publicHolidayPay;                   // 259
  Currency grossPay;                           // 267
  Currency enteredTax;                         // 275
  Currency taxPayable;                         // 283
  Currency hecsAmount;                         // 291
  Currency unionDues;                          // 299
  Currency employeeSuper;                      // 307
  Currency otherDeductions;                    // 315
  Currency netPay;                             // 323
  std::array<std::int32_t, 11> coinCounts{};   // 331 + 4 x (j - 1): $100 ... 5c
  std::string crlf = std::string(2, '\0');     // 375

  static PayRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static PayRecord Initial(int n);
  friend bool operator==(const PayRecord&, const PayRecord&) = default;
};

struct TermPayRecord {
  static constexpr int kLength = 136;
  std::string key = std::string(2, '\0');                 // 0
  std::string bonaFideRedundancy = std::string(1, '\0');  // 2
  std::string payAlBonus = std::string(1, '\0');          // 3
  Currency alPayPre93;                                    // 4
  Currency alBonusPre93;                                  // 12
  Currency alPayPost93;                                   // 20
  Currency alBonusPost93;                                 // 28
  Currency lslPayPre78;                                   // 36
  Currency lslPay78To93;                                  // 44
  Currency lslPayPost93;                                  // 52
  Currency termTaxRate;                                   // 60
  Currency eligibleTermPay;                               // 68
  Currency eligibleTermPayTax;                            // 76
  Currency termPayTax;                                    // 84
  Currency taxFreeRedundancy;                             // 92
  std::int16_t processedFlag = 0;                         // 100
  Currency unusedLslPayment;                              // 102
  float unusedLslDays = 0;                                // 110
  float serviceDaysPost78 = 0;                            // 114
  float serviceDaysPost93 = 0;                            // 118
  float lslDaysUsedPre93 = 0;                             // 122
  float lslDaysUsedPost93 = 0;                            // 126
  float serviceDaysTotal = 0;                             // 130
  std::string crlf = std::string(2, '\0');                // 134

  static TermPayRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static TermPayRecord Initial(int n);
  friend bool operator==(const TermPayRecord&, const TermPayRecord&) = default;
};

struct TotalsRecord {
  static constexpr int kLength = 246;
  std::string key = std::string(2, '\0');  // 0 (zero bytes in the employer files)
  Currency normalHours;                    // 2
  Currency overtimeHours;                  // 10
  Currency sickHours;                      // 18
  Currency absentHours;                    // 26
  Currency publicHolidayHours;             // 34
  Currency annualLeaveHours;               // 42
  Currency normalPay;                      // 50
  Currency sickPay;                        // 58
  Currency rdoPay;                         // 66
  Currency overtimePay;                    // 74
  Currency preCalcPay;                     // 82
  std::array<Currency, 5> allowancePay{};  // 90 + 8 x (k - 1)
  Currency holidayPay;                     // 130
  Currency holidayLoadingPay;              // 138
  Currency publicHolidayPay;               // 146
  Currency lsTermPay;                      // 154
  Currency alTermPay;                      // 162
  Currency eligibleTermPay;                // 170
  Currency grossPay;                       // 178
  Currency taxPayable;                     // 186
  Currency unionDues;                      // 194
  Currency employeeSuper;                  // 202
  Currency employerSuper;                  // 210
  Currency otherDeductions;                // 218
  Currency netPay;                         // 226
  Currency awardOther;                     // 234
  std::int16_t paysProcessed = 0;          // 242
  std::string crlf = std::string(2, '\0'); // 244 (zero bytes in the employer files)

  static TotalsRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static TotalsRecord Initial(int n);     // employee totals: key n, CR LF
  static TotalsRecord InitialEmployer();  // employer totals: zero bytes at key and end
  friend bool operator==(const TotalsRecord&, const TotalsRecord&) = default;
};

struct AwardRecord {
  static constexpr int kLength = 210;
  std::string key = std::string(2, '\0');                   // 0
  std::string name = std::string(15, '\0');                 // 2
  Currency normalHours;                                     // 17
  // Rates 2 to 5 only (rate 1 is the hourly rate): element r - 2 holds rate r. Flag r stands
  // just before rate r: flag at 25 + 9 x (r - 2), rate at 26 + 9 x (r - 2).
  std::array<std::string, 4> noCasualHoliday{std::string(1, '\0'), std::string(1, '\0'),
                                              std::string(1, '\0'), std::string(1, '\0')};
  std::array<Currency, 4> normalRate{};
  std::array<Currency, 5> overtimeRate{};                   // 61 + 8 x (r - 1)
  Currency annualLeaveHours;                                // 101
  Currency leaveLoadingPercent;                             // 109
  Currency termFactor;                                      // 117
  std::string casualHolidayFixed = std::string(1, '\0');    // 125
  std::array<Currency, 4> sickHours{};                      // 126 + 8 x (y - 1)
  std::string superFundName = std::string(10, '\0');        // 158
  Currency superPercent;                                    // 168
  Currency superDollars;                                    // 176
  Currency superMinimum;                                    // 184
  Currency otherPercent;                                    // 192
  Currency otherDollars;                                    // 200
  std::string crlf = std::string(2, '\0');                  // 208

  // Normal rate r and its flag by the award's own numbering (r = 2 to 5).
  Currency& NormalRate(int r) { return normalRate.at(static_cast<std::size_t>(r - 2)); }
  Currency NormalRate(int r) const { return normalRate.at(static_cast<std::size_t>(r - 2)); }
  std::string& NoCasualHoliday(int r) { return noCasualHoliday.at(static_cast<std::size_t>(r - 2)); }
  const std::string& NoCasualHoliday(int r) const {
    return noCasualHoliday.at(static_cast<std::size_t>(r - 2));
  }

  static AwardRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static AwardRecord Initial(int n);
  friend bool operator==(const AwardRecord&, const AwardRecord&) = default;
};

struct TaxBracket {
  static constexpr int kLength = 24;
  Currency limit;  // 0: 0 = bracket not used
  Currency a;      // 8
  Currency b;      // 16
  friend bool operator==(const TaxBracket&, const TaxBracket&) = default;
};

struct TaxScaleRecord {
  static constexpr int kLength = 292;
  std::string key = std::string(2, '\0');   // 0
  std::array<TaxBracket, 9> brackets{};     // 2 + 24 x i
  Currency weeklyEarningsThreshold;         // 218
  Currency shadeInThreshold;                // 226
  Currency familyThreshold;                 // 234
  Currency wftDivisor;                      // 242
  Currency additionalChild;                 // 250
  Currency sopMultiplier;                   // 258
  Currency sopDivisor;                      // 266
  Currency wlaFactor;                       // 274
  Currency medicareLevy;                    // 282
  std::string crlf = std::string(2, '\0');  // 290

  static TaxScaleRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static TaxScaleRecord Initial(int n);
  friend bool operator==(const TaxScaleRecord&, const TaxScaleRecord&) = default;
};

// Record 1 of codata32; no key and no record end.
struct EmployerRecord {
  static constexpr int kLength = 173;
  std::string companyName = std::string(35, '\0');     // 0
  std::string tradingName = std::string(25, '\0');     // 35
  std::string street = std::string(20, '\0');          // 60
  std::string suburb = std::string(15, '\0');          // 80
  std::string state = std::string(3, '\0');           // 95
  std::string postcode = std::string(4, '\0');        // 98
  std::string telephone = std::string(14, '\0');      // 102
  std::string groupTaxNumber = std::string(10, '\0'); // 116
  std::string bankCode = std::string(3, '\0');        // 126
  std::string userNumber = std::string(6, '\0');      // 129
  std::string bsb = std::string(7, '\0');             // 135
  std::string accountNumber = std::string(9, '\0');   // 142
  std::string companyNumber = std::string(11, '\0');  // 151
  std::string taxFileNumber = std::string(11, '\0');  // 162

  static EmployerRecord Decode(std::string_view bytes);
  std::string Encode() const;
  // Never written by the initialisation: until the employer editor stores it, every byte is 0.
  static EmployerRecord Initial() { return EmployerRecord{}; }
  friend bool operator==(const EmployerRecord&, const EmployerRecord&) = default;
};

// Record 1 of the control file "codata32.reg"; no key and no record end.
struct ControlRecord {
  static constexpr int kLength = 126;
  std::string reserved = std::string(60, '\0');      // 0  (bytes; kept as read)
  std::string dataDrive = std::string(2, '\0');      // 60 "C:"
  std::string dataDirectory = std::string(25, '\0'); // 62 "\" or "\NAME\"
  std::int16_t menuChoice = 0;                       // 87
  std::int16_t startFlag = 0;                        // 89
  std::string realDate = std::string(10, '\0');      // 91 mm-dd-yyyy
  std::string spare = std::string(25, '\0');         // 101 (kept as read)

  static ControlRecord Decode(std::string_view bytes);
  std::string Encode() const;
  static ControlRecord Initial() { return ControlRecord{}; }  // the empty control file's record
  friend bool operator==(const ControlRecord&, const ControlRecord&) = default;
};

// ---- the data files ----

struct DataFile {
  std::string_view name;  // lower case, no extension; opened as DataPath + name
  int recordLength;
};

inline constexpr DataFile kEmployeeFile{"eefile", EmployeeRecord::kLength};
inline constexpr DataFile kAllowanceFile{"allowdat", AllowanceRecord::kLength};
inline constexpr DataFile kAccumFile{"eecumdat", AccumRecord::kLength};
inline constexpr DataFile kPayFile{"paypdata", PayRecord::kLength};
inline constexpr DataFile kTermPayFile{"termpay", TermPayRecord::kLength};
inline constexpr DataFile kEmployeeMtdFile{"eemtddat", TotalsRecord::kLength};
inline constexpr DataFile kEmployeeYtdFile{"eeytddat", TotalsRecord::kLength};
inline constexpr DataFile kEmployerMtdFile{"comtddat", TotalsRecord::kLength};
inline constexpr DataFile kEmployerYtdFile{"coytddat", TotalsRecord::kLength};
inline constexpr DataFile kAwardFile{"awards", AwardRecord::kLength};
inline constexpr DataFile kTaxScaleFile{"taxfile", TaxScaleRecord::kLength};
inline constexpr DataFile kEmployerFile{"codata32", EmployerRecord::kLength};
// The aged totals files of the month-end and year-end ageing.
inline constexpr DataFile kEmployeeMtdOldFile{"eemtdold", TotalsRecord::kLength};
inline constexpr DataFile kEmployeeYtdOldFile{"eeytdold", TotalsRecord::kLength};
inline constexpr DataFile kEmployerMtdOldFile{"comtdold", TotalsRecord::kLength};
inline constexpr DataFile kEmployerYtdOldFile{"coytdold", TotalsRecord::kLength};
// The control file: opened by its bare name in the program directory, never by DataPath.
inline constexpr DataFile kControlFile{"codata32.reg", ControlRecord::kLength};

// The twelve live data files of a data directory, in the order of the file table.
inline constexpr std::array<DataFile, 12> kDataFiles{
    kEmployeeFile,    kAllowanceFile,   kAccumFile, kPayFile,      kTermPayFile,  kEmployeeMtdFile,
    kEmployeeYtdFile, kEmployerMtdFile, kEmployerYtdFile, kAwardFile, kTaxScaleFile, kEmployerFile};

}  // namespace common
