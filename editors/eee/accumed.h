#pragma once
// ACCUMED: the accumulated data editor dv32fm12. One employee's hours and normal pay since the
// last leave anniversary and leave and RDO credits at a time (one AccumRecord of eecumdat), with
// the employee's names from eefile above them. No figure is stored below 0, and the RDO credit
// is never stored below the RDO hours.

#include <string>
#include <string_view>

#include "common/records.h"
#include "editors/shared/editor_run.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace editors::eee {

// The caption of lblAbsentUnworkedHours: absent hours for a full-time employee ("F" exactly as
// stored), unworked hours for every other employee.
std::string AbsentUnworkedCaption(std::string_view employmentType);

class dv32fm12 : public screens::KeyedRecordScreen<common::AccumRecord> {
 public:
  explicit dv32fm12(EditorRun& run);

  // ---- the screen's own routines ----
  void ShowAccumRecord() { ShowRecord(); }
  void SaveAccumIfChanged() { SaveIfChanged(); }

  // ---- controls, in the order they are drawn ----
  forms::Label lblFirstName{*this, "lblFirstName"};
  forms::Label lblMiddleName{*this, "lblMiddleName"};
  forms::Label lblSurname{*this, "lblSurname"};
  forms::Label lblTotalHours{*this, "lblTotalHours"};
  forms::Label lblSickLeaveCredit{*this, "lblSickLeaveCredit"};
  forms::Label lblRDOHours{*this, "lblRDOHours"};
  forms::Label lblRDOCredit{*this, "lblRDOCredit"};
  forms::Label lblAbsentUnworkedHours{*this, "lblAbsentUnworkedHours"};
  forms::Label lblAnnLeaveCredit{*this, "lblAnnLeaveCredit"};
  forms::Label lblTotalGrossPay{*this, "lblTotalGrossPay"};

 protected:
  void ReadOtherRecords() override;
  void FillForm() override;
  void FormToRecord() override;  // AccumFormToRecord

 private:
  static screens::RecordScreenSettings Settings();
  EditorRun& run_;
};

}  // namespace editors::eee
