#pragma once
// The totals family: the month-to-date and year-to-date totals screens of the employees
// (dv32fm6 EEMTDED and dv32fm5 EEYTDED, program dv32_EE2) and of the employer (dv32fm8
// COMTDED and dv32fm7 COYTDED, program dv32_COE). All four show the same 30 totals of a
// TotalsRecord in the same boxes with the same rules; a member only names its form, files,
// texts and kind. The employee members step through employees 1 to 99 with a Select list; the
// employer members show record 1 alone with the trading name in their caption.

#include <deque>
#include <string>
#include <string_view>

#include "common/records.h"
#include "editors/shared/editor_run.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace editors {

// The four members, in the order of the columns of their label table.
enum class TotalsMember { kEmployerMtd, kEmployerYtd, kEmployeeMtd, kEmployeeYtd };

// What tells one member from another.
struct TotalsMemberInfo {
  const char* formName;       // "dv32fm6"
  const char* designCaption;  // "Employee MTD Edit", until the first record is shown
  bool employer;              // one-record screen of the employer
  common::DataFile totalsFile;
  common::TotalsRecord EditorRun::*buffer;  // the record buffer of the member's file
  const char* editTitle;      // "" on the employer members (they have no Previous or Next)
  const char* viewTitle;
  const char* printerTitle;
  const char* captionFileWord;  // "EEMTDDAT"
  const char* captionTail;      // "  MTD Data @ "
};
const TotalsMemberInfo& MemberInfo(TotalsMember member);

// The caption of lbl6 (absent hours) on the employee members: absent for a full-time
// employee, unworked for the others; the type is upper-cased first.
std::string AbsentHoursCaption(std::string_view employmentType);

class TotalsScreen : public screens::KeyedRecordScreen<common::TotalsRecord> {
 public:
  TotalsScreen(EditorRun& run, TotalsMember member);

  TotalsMember Member() const { return member_; }
  bool IsEmployer() const { return MemberInfo(member_).employer; }

  // ---- the member's routines ----
  void ShowTotalsRecord() { ShowRecord(); }
  void SaveTotalsIfChanged() { SaveIfChanged(); }

  // A label of the form by name ("lblPaysProcessed", "lbl23", "Label1"); nullptr when the
  // member's form has none (the name labels on the employer forms).
  forms::Label* FindLabel(std::string_view name);

 protected:
  void ReadOtherRecords() override;
  void FillForm() override;
  void FormToRecord() override;  // TotalsFormToRecord

 private:
  static screens::RecordScreenSettings MakeSettings(TotalsMember member);
  void PlaceLabels();
  void PlaceButtons();

  EditorRun& run_;
  TotalsMember member_;
  std::deque<forms::Label> labels_;  // in the order of the label table (drawing order)
};

}  // namespace editors
