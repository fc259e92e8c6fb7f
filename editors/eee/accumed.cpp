#include "editors/eee/accumed.h"

#include "common/text.h"
#include "editors/shared/form_layout.h"
#include "screens/field_table.h"
#include "platform/dos/dos.h"

namespace editors::eee {

namespace {

using common::AccumRecord;
using common::Currency;

constexpr const char* kHoursPicture = "##00.00##;(##00.00##)";
constexpr const char* kPayPicture = "####00.00##;(####00.00##)";

screens::FieldAccess<AccumRecord, Currency> Field(Currency AccumRecord::*member) {
  return [member](AccumRecord& r) -> Currency& { return r.*member; };
}

screens::FieldRow<AccumRecord> Figure(int index, int top, Currency AccumRecord::*member, const char* picture,
                                      const char* topic) {
  return screens::AmountBox<AccumRecord>({index, 38, top, 13, index, topic}, Field(member), picture);
}

// Boxes 0 to 6, in record order.
screens::FieldTable<AccumRecord> AccumFields() {
  return {
      Figure(0, 4, &AccumRecord::hoursSinceUpdate, kHoursPicture, "Total Hrs Since Last Update"),
      Figure(1, 7, &AccumRecord::absentHoursSinceUpdate, kHoursPicture, "Abs/Unwork Hrs Since Last Update"),
      Figure(2, 9, &AccumRecord::normalPaySinceUpdate, kPayPicture, "Total Norm Pay Since Last Update"),
      Figure(3, 11, &AccumRecord::annualLeaveCredit, kHoursPicture, "Annual Leave Credit"),
      Figure(4, 13, &AccumRecord::sickLeaveCredit, kHoursPicture, "Sick Leave Credit"),
      Figure(5, 15, &AccumRecord::rdoHours, kHoursPicture, "RDO Hours/Credit"),
      Figure(6, 17, &AccumRecord::rdoCredit, kHoursPicture, "RDO Hours/Credit"),
  };
}

}  // namespace

std::string AbsentUnworkedCaption(std::string_view employmentType) {
  return employmentType == "F" ? "Total Absent Hours Since Last Update" : "Total Unworked Hours Since Last Update";
}

screens::RecordScreenSettings dv32fm12::Settings() {
  screens::RecordScreenSettings s;
  s.formName = "dv32fm12";
  s.files = {common::kEmployeeFile, common::kAccumFile};
  s.initialisationTest = std::string(common::kEmployeeFile.name);
  s.lastNumber = common::LastEmployeeNumber;
  s.editTitle = "Edit Accumulated Data";
  s.viewTitle = "Print Accumulated Data";
  s.printerTitle = "Print Accumulated Totals";
  s.captionFileWord = "EECUMDAT";
  s.captionMiddle = " : Employee ";
  s.captionTail = "  Accum Data @ ";
  return s;
}

dv32fm12::dv32fm12(EditorRun& run) : KeyedRecordScreen(run, Settings(), common::kAccumFile, run.accum), run_(run) {
  PlaceForm(*this, "Accumulated Totals Edit", 4, 2, 71, 21);

  PlaceButton(*cmdSelect, 59, 1, 7);
  PlaceButton(*cmdRecordChanges, 59, 3, 8);
  PlaceButton(*cmdPrevious, 59, 5, 9);
  PlaceButton(*cmdNext, 59, 7, 10);
  PlaceButton(*cmdPrint, 59, 12, 11);
  PlaceButton(*cmdExitButton, 59, 17, 12);
  PlaceLabel(lblFirstName, "First Name", 1, 2, 12, 13);
  PlaceLabel(lblMiddleName, "Middle Name", 13, 2, 13, 14);
  PlaceLabel(lblSurname, "Surname", 26, 2, 17, 15);
  PlaceLabel(lblTotalHours, "Total Hours Since Last Update", 1, 4, 30, 16);
  PlaceLabel(lblSickLeaveCredit, "Sick Leave Credit", 1, 13, 20, 17);
  PlaceLabel(lblRDOHours, "RDO Hours", 1, 15, 9, 18);
  PlaceLabel(lblRDOCredit, "RDO Credit", 1, 17, 11, 19);
  PlaceLabel(lblAbsentUnworkedHours, "Total Absent/Unworked Hours Since Last Update", 1, 6, 25, 20);
  lblAbsentUnworkedHours.Height = 2;
  PlaceLabel(lblAnnLeaveCredit, "Annual Leave Credit", 1, 11, 21, 21);
  lstList->Move(31, 1, 27, 12);
  lstList->TabIndex = 22;
  PlaceLabel(lblTotalGrossPay, "Total Normal Pay Since Last Update", 1, 9, 35, 23);

  AddFields(AccumFields());
  ColourFieldBoxes(FieldBoxes);
  // The seven figures; the key and the record end are written back as read.
  CompareAllButKeyAndEnd();
}

void dv32fm12::ReadOtherRecords() {
  run_.employee = common::EmployeeRecord::Decode(Dos().Get(FileNumber(common::kEmployeeFile.name), RecordNumber()));
}

// ShowAccumRecord's steps 2 and 3.
void dv32fm12::FillForm() {
  lblAbsentUnworkedHours.Caption = AbsentUnworkedCaption(run_.employee.employmentType);
  KeyedRecordScreen::FillForm();
}

// AccumFormToRecord: the names, the figures (none below 0), then the RDO credit raised to the
// RDO hours. The boxes keep what they show.
void dv32fm12::FormToRecord() {
  ShowStoredNames(lblFirstName, lblMiddleName, lblSurname, run_.employee);
  KeyedRecordScreen::FormToRecord();
  if (record.rdoCredit < record.rdoHours) record.rdoCredit = record.rdoHours;
}

}  // namespace editors::eee
