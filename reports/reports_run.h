#pragma once
// What one run of dv32_PRN keeps: the report code it was handed, the values of the hand-over,
// the pay selection picked on SelEEprn, the fund or union name picked on NameList, and the
// program's forms. Every report routine reads the run from here; nothing of it is global.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "platform/runtime/system.h"
#include "screens/pay_selection.h"
#include "screens/program_state.h"
#include "screens/select_ee_form.h"

namespace reports {

class NameList;
class RptForm;

// The report codes the program serves.
inline constexpr std::int16_t kCoinageList = 21;
inline constexpr std::int16_t kPayPeriodTotals = 22;
inline constexpr std::int16_t kBirthdays = 24;
inline constexpr std::int16_t kAnniversaries = 25;
inline constexpr std::int16_t kGroupCertificates = 26;
inline constexpr std::int16_t kPaySlips = 27;
inline constexpr std::int16_t kBankPaymentList = 41;
inline constexpr std::int16_t kEmployeeSuper = 42;
inline constexpr std::int16_t kEmployeeIdNames = 43;
inline constexpr std::int16_t kLeaveLiability = 44;
inline constexpr std::int16_t kEmployerSuper = 45;
inline constexpr std::int16_t kUnionDues = 46;
inline constexpr std::int16_t kAwardIdNames = 47;
inline constexpr std::int16_t kPayAnalysis = 48;
inline constexpr std::int16_t kReconciliation = 59;
inline constexpr std::int16_t kBirthdaysThenAnniversaries = 64;

class ReportsRun : public screens::ProgramState {
 public:
  explicit ReportsRun(platform::System& system);
  ~ReportsRun();

  // ReportCode: the command code of the hand-over (64 becomes 25 before its second report).
  std::int16_t& reportCode = commandCode;
  // ControlRecord.dataDrive as the hand-over read it ("C:"), for the report screen's label.
  std::string dataDrive;
  // PaySelection: set by the pick on SelEEprn (first, last, group "ALL", "W", "F", "M", "SA").
  screens::PaySelection selection;
  // ChosenFundName: the whole picked line of NameList (blank-filled to 10), or empty.
  std::string chosenFundName;

  // The forms; each is created afresh on its first touch after it was unloaded.
  forms::FormHandle<screens::SelectEE> selEEprn;  // SelEEprn
  forms::FormHandle<NameList> nameList;           // NameList
  forms::FormHandle<RptForm> rptForm;             // RptForm
};

}  // namespace reports
