#pragma once
// What the tests of the allowances, accumulated data and employer details screens share: an
// installation with initialised data files and an employer whose trading name is stored with
// leading blanks in small letters, a program run held open between key scripts so that a
// test can read the form's boxes and labels, and the records built at their byte offsets.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "editors/coe/dv32_e2.h"
#include "editors/eee/dv32_e1.h"
#include "platform/dos/program.h"
#include "platform/term/headless.h"
#include "tests/editors/editor_test_util.h"
#include "tests/kit/headless_system.h"
#include "tests/kit/held_screen.h"

namespace data_test {

using namespace editor_test;

inline constexpr int kEmployeeLength = 238;
inline constexpr int kAllowanceLength = 164;
inline constexpr int kAccumLength = 60;
inline constexpr int kEmployerLength = 173;

// The eight bytes of a Currency given as its value times 10000.
inline std::string MoneyBytes(std::int64_t raw) { return Bytes(8).Money(0, raw).str(); }

// codata32 record 1: the names, then every other field of the details.
struct Employer {
  std::string companyName = "Acme Holdings Pty Ltd";
  std::string tradingName = "  acme pty";
  std::string street = "1 Main St";
  std::string suburb = "Carlton";
  std::string state = "VIC";
  std::string postcode = "3053";
  std::string telephone = "03 9347 1234";
  std::string groupTaxNumber = "G12345";
  std::string bankCode = "WBC";
  std::string userNumber = "123456";
  std::string bsb = "062-000";
  std::string accountNumber = "12345678 ";
  std::string companyNumber = "001234567";
  std::string taxFileNumber = "123456782";
  std::string Encode() const {
    Bytes b(kEmployerLength);
    b.Text(0, companyName, 35).Text(35, tradingName, 25).Text(60, street, 20).Text(80, suburb, 15);
    b.Text(95, state, 3).Text(98, postcode, 4).Text(102, telephone, 14).Text(116, groupTaxNumber, 10);
    b.Text(126, bankCode, 3).Text(129, userNumber, 6).Text(135, bsb, 7).Text(142, accountNumber, 9);
    b.Text(151, companyNumber, 11).Text(162, taxFileNumber, 11);
    return b.str();
  }
};

// Employee n of eefile in use, with the names and employment type given, over the empty
// record of the initialisation.
inline void WriteEmployee(EditorFixture& f, int n, std::string_view first, std::string_view middle,
                          std::string_view surname, std::string_view employmentType = "F") {
  Bytes b(RecordBytes(f.DataFile("eefile"), kEmployeeLength, n));
  b.Text(18, first, 10).Text(28, middle, 10).Text(38, surname, 20).Text(211, employmentType, 1);
  WriteRecordBytes(f.DataFile("eefile"), kEmployeeLength, n, b);
}

// The fixture of these screens: initialised files and codata32 with the trading name
// "  acme pty".
class DataFixture : public EditorFixture {
 public:
  DataFixture() { WriteRecordBytes(DataFile("codata32"), kEmployerLength, 1, Employer{}.Encode()); }
};

// One start of an editor program with a command code, its form shown and held open: Keys
// types a key script and runs the form until it hands back or waits for more keys.
template <class Run>
class ScreenRun : public harness::HeldScreen<Run> {
 public:
  ScreenRun(EditorFixture& f, int code, void (*startEditor)(Run&))
      : harness::HeldScreen<Run>(f.Inst().Dir()) {
    f.Inst().SetHandOver(code);
    startEditor(this->run_);
  }
};

struct EeeScreen : ScreenRun<editors::eee::EeeRun> {
  EeeScreen(EditorFixture& f, int code) : ScreenRun(f, code, &editors::eee::StartEditor) {}
};
struct CoeScreen : ScreenRun<editors::coe::CoeRun> {
  CoeScreen(EditorFixture& f, int code) : ScreenRun(f, code, &editors::coe::StartEditor) {}
};

// The message boxes shown, as "title|text".
inline std::vector<std::string> Boxes(const term::HeadlessSystem& sys) {
  return harness::MessageBoxTexts(sys);
}

}  // namespace data_test
