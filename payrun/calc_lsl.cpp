#include "payrun/calc_lsl.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "common/money/dorvilb.h"
#include "common/text.h"
#include "platform/dos/dos_error.h"

namespace payrun {

namespace {

using common::Currency;
using common::TermPayRecord;

constexpr const char* kPaymentPicture = "######0.00";
constexpr const char* kDaysPicture = "####0";
constexpr const char* kPortionPicture = "$######0.00";

// A single rounded to cents through its plain number text, and back to a single.
float CentsSingle(float value) {
  return static_cast<float>(common::NumberValue(common::RoundToCents(common::NumberText(value))));
}

// The nearest whole number, ties to even, of a product formed in extended precision.
float WholeSingle(long double value) { return static_cast<float>(std::nearbyint(value)); }

// A typed day count: the whole days of a value above 0; 0 otherwise. A number no single can
// hold raises Overflow (6), so the count keeps the days it had.
float DayCountFromText(const std::string& text) {
  const double value = common::NumberValue(text);
  if (!(value > 0)) return 0;
  const double whole = std::floor(value);
  if (!(whole <= FLT_MAX)) dos::Raise(dos::kOverflow);
  return static_cast<float>(whole);
}

screens::FieldRow<TermPayRecord> DayBox(screens::BoxPlace place, float TermPayRecord::*member) {
  screens::FieldRow<TermPayRecord> row;
  static_cast<screens::BoxPlace&>(row) = std::move(place);
  // A count no number text can hold (a damaged record) shows as 0.
  row.show = [member](const TermPayRecord& t) {
    const float days = t.*member;
    return common::FormatNumber(std::isfinite(days) ? days : 0.0f, kDaysPicture);
  };
  row.readBack = [member](TermPayRecord& t, const std::string& text) { t.*member = DayCountFromText(text); };
  return row;
}

}  // namespace

bool LslInputsPresent(const TermPayRecord& t) {
  return t.unusedLslPayment > Currency{} && t.unusedLslDays > 0 && t.serviceDaysTotal > 0;
}

bool LslDayCountsAgree(const TermPayRecord& t) {
  return t.serviceDaysPost93 <= t.serviceDaysPost78 && t.serviceDaysPost78 <= t.serviceDaysTotal;
}

void ApportionLsl(TermPayRecord& t) {
  if (!LslInputsPresent(t) || !LslDayCountsAgree(t)) return;
  using L = long double;
  const L payment = t.unusedLslPayment.ToLongDouble();
  const float unused = t.unusedLslDays;
  const float total = t.serviceDaysTotal;
  const float used1 = t.lslDaysUsedPre93;
  const float used2 = t.lslDaysUsedPost93;
  const L allDays = L(used1) + used2 + unused;
  const L usedDays = L(used1) + used2;

  // The leave days of the service after 15/8/1978, less the days used (both periods).
  const float a = CentsSingle(static_cast<float>(allDays * t.serviceDaysPost78 / total));
  const float b = CentsSingle(static_cast<float>(usedDays < a ? usedDays : L(a)));
  float rate = CentsSingle(static_cast<float>(payment / unused));
  const float k = WholeSingle(std::floor(L(a) - b) * rate);
  if (k <= 0) rate = 0;
  // The leave days of the service after 17/8/1993, less the days used after it.
  const float a2 = CentsSingle(static_cast<float>(allDays * t.serviceDaysPost93 / total));
  const float b2 = CentsSingle(a2 <= used2 ? a2 : used2);
  const float f = WholeSingle(std::floor(L(a2) - b2) * rate);

  t.lslPayPre78 = common::RoundToCents(Currency::From(payment - k));
  t.lslPay78To93 = common::RoundToCents(Currency::From(L(k) - f));
  t.lslPayPost93 = common::RoundToCents(Currency::From(L(f)));
}

CalcLSL::CalcLSL(PayRun& run)
    : TermRecordScreen(run, {"CalcLSL", "Apportion Unused LSL Pay ", 20, "Apportion Long Service Leave",
                             "Print Apportion LSL Data", "  Apportion LSL Data @ ",
                             screens::StoreRule::kWhenChanged}) {
  AddFields({
      screens::AmountBox<TermPayRecord>({0, 51, 3, 13, 0, "Total Payment for Unused LSL"},
                                        &TermPayRecord::unusedLslPayment, kPaymentPicture),
      DayBox({1, 51, 4, 13, 1, "Whole days of Unused LSL"}, &TermPayRecord::unusedLslDays),
      DayBox({2, 51, 5, 13, 2, "Total Days in Elig Serv Period"}, &TermPayRecord::serviceDaysTotal),
      DayBox({3, 51, 6, 13, 3, "Days Elig Serv after 15/08/78"}, &TermPayRecord::serviceDaysPost78),
      DayBox({4, 51, 7, 13, 4, "Days Elig Serv after 17/08/93"}, &TermPayRecord::serviceDaysPost93),
      DayBox({5, 51, 8, 13, 5, "Days of LSL used before 18/08/93"}, &TermPayRecord::lslDaysUsedPre93),
      DayBox({6, 51, 9, 13, 6, "Days of LSL used after 17/08/93"}, &TermPayRecord::lslDaysUsedPost93),
  });
  for (int index : FieldBoxes.Indexes()) FieldBoxes[index].BackColor = 3;
  CompareFields(&TermPayRecord::unusedLslPayment, &TermPayRecord::unusedLslDays, &TermPayRecord::serviceDaysTotal,
                &TermPayRecord::serviceDaysPost78, &TermPayRecord::serviceDaysPost93,
                &TermPayRecord::lslDaysUsedPre93, &TermPayRecord::lslDaysUsedPost93, &TermPayRecord::lslPayPre78,
                &TermPayRecord::lslPay78To93, &TermPayRecord::lslPayPost93, &TermPayRecord::taxFreeRedundancy);

  PlaceButtons({3, 5, 7, 9, 11, 13, 16}, 7);
  lstList->Move(40, 3, 25, 10);
  lstList->TabIndex = 18;

  PlaceLabels({
      {&lblFirstName, "First Name", 1, 1, 10, 14},
      {&lblMiddleName, "Middle Name", 12, 1, 3, 15},
      {&lblSurname, "Surname", 16, 1, 17, 16},
      {&lblAward, "Award No", 36, 1, 13, 28},
      {&lblFullPartCas, "Full/Pt/Cas", 50, 1, 13, 30},
      {&lblStatus, "Status", 64, 1, 11, 29},
      {&lblTotalPayment, "Total Payment for Unused Long Service Leave     ($)", 1, 3, 45, 20},
      {&lblUnusedDays, "Number of whole days of Unused Leave", 1, 4, 38, 24},
      {&lblTotalService, "Total days in Eligible Service Period", 1, 5, 39, 17},
      {&lblServiceAfter78, "Days in Eligible Service Period after 15/8/1978", 1, 6, 49, 26},
      {&lblServiceAfter93, "Days in Eligible Service Period after 17/8/1993", 1, 7, 49, 22},
      {&lblUsedBefore93, "Days of Long Service Leave used before 18/8/1993", 1, 8, 50, 25},
      {&lblUsedAfter93, "Days of Long Service Leave used after 17/8/1993", 1, 9, 49, 19},
      {&lblTermPayPre78, "LSL Termination Pay accrued before 16/8/1978", 1, 14, 45, 27},
      {&lblTermPay78To93, "LSL Termination Pay accrued 16/8/1978 to 17/8/1993", 1, 15, 53, 23},
      {&lblTermPayPost93, "LSL Termination Pay accrued after 17/8/1993", 1, 16, 45, 21},
      {&lblPre78Pay, "lblPre78Pay", 54, 14, 11, 31},
      {&lbl78to93Pay, "lbl78to93Pay", 54, 15, 11, 32},
      {&lblPost93Pay, "lblPost93Pay", 54, 16, 11, 33},
  });
  for (forms::Label* portion : {&lblPre78Pay, &lbl78to93Pay, &lblPost93Pay}) portion->Alignment = forms::kRightJustify;
}

// ---- showing and reading back ----

void CalcLSL::FillForm() {
  ShowHeader();
  ShowStatusAndLock();
  KeyedRecordScreen::FillForm();
  lblPre78Pay.Caption = common::FormatNumber(record.lslPayPre78, kPortionPicture);
  lbl78to93Pay.Caption = common::FormatNumber(record.lslPay78To93, kPortionPicture);
  lblPost93Pay.Caption = common::FormatNumber(record.lslPayPost93, kPortionPicture);
}

void CalcLSL::LslFormToRecord() { KeyedRecordScreen::FormToRecord(); }

void CalcLSL::EnableEntries(bool enabled) {
  for (int index : FieldBoxes.Indexes()) FieldBoxes[index].Enabled = enabled;
}

// Counts that contradict one another would give a portion below 0: such input is not valid,
// like a payment of 0.
bool CalcLSL::InputIsValid() { return LslInputsPresent(record) && LslDayCountsAgree(record); }

// ---- the buttons ----

// Worked out between Record's two stores; a payment too large to split leaves the record as
// stored (the overflow rule).
bool CalcLSL::CalculateOnRecord() {
  ApportionLsl(record);
  if (LslInputsPresent(record) && !LslDayCountsAgree(record)) {
    Engine().MsgBox(kLslDaysDisagree, forms::kOkOnly + forms::kExclamation, Title());
  }
  return true;
}

void CalcLSL::ZeroLslData() {
  TermPayRecord& t = record;
  t.unusedLslPayment = t.lslPayPre78 = t.lslPay78To93 = t.lslPayPost93 = Currency{};
  t.unusedLslDays = t.serviceDaysTotal = t.serviceDaysPost78 = t.serviceDaysPost93 = 0;
  t.lslDaysUsedPre93 = t.lslDaysUsedPost93 = 0;
  StoreBufferAndShow();
}

void ShowLslScreen(PayRun& run) { ShowTermScreen<CalcLSL>(run); }

}  // namespace payrun
