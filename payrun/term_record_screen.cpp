#include "payrun/term_record_screen.h"

#include <iterator>

#include "common/text.h"
#include "payrun/calc_pay.h"
#include "platform/dos/dos.h"

namespace payrun {

namespace {

screens::RecordScreenSettings SettingsOf(const TermRecordScreen::Design& design) {
  screens::RecordScreenSettings s;
  s.formName = design.formName;
  s.files = {common::kEmployeeFile, common::kAccumFile, common::kTermPayFile, common::kAwardFile,
             common::kEmployeeYtdFile};
  s.initialisationTest = std::string(common::kEmployeeFile.name);
  s.lastNumber = common::LastEmployeeNumber;
  s.editTitle = design.editTitle;
  s.printerTitle = design.printerTitle;
  s.captionFileWord = "TERMPAY";
  s.captionTail = design.captionTail;
  s.store = design.store;
  return s;
}

}  // namespace

TermRecordScreen::TermRecordScreen(PayRun& run, const Design& design)
    : KeyedRecordScreen(run, SettingsOf(design), common::kTermPayFile, run.termPay), run_(run) {
  Caption = design.caption;
  Move(0, 0, 78, design.height);
  BorderStyle = forms::kBorderSizable;
  ControlBox = true;
  MinButton = true;
  MaxButton = true;
  BackColor = 7;
  ForeColor = 0;
  cmdZero.Caption = "&Zero";
  cmdZero.onClick = [this] { Zero(); };
  controlTopics["cmdZero"] = "Zero Command Button";
}

void TermRecordScreen::PlaceButtons(const std::vector<int>& rows, int firstTab) {
  forms::CommandButton* column[] = {&*cmdSelect, &*cmdRecordChanges, &*cmdPrevious, &*cmdNext,
                                    &cmdZero,    &*cmdPrint,         &*cmdExitButton};
  int tab = firstTab;
  for (std::size_t i = 0; i < rows.size() && i < std::size(column); ++i) {
    column[i]->Move(66, rows[i], 10, 2);
    column[i]->TabIndex = tab++;
  }
}

void TermRecordScreen::ReadOtherRecords() {
  dos::Dos& d = Dos();
  const long n = run_.currentEmployee;
  run_.employee = common::EmployeeRecord::Decode(d.Get(FileNumber(common::kEmployeeFile.name), n));
  run_.accum = common::AccumRecord::Decode(d.Get(FileNumber(common::kAccumFile.name), n));
  // A damaged award number of 0 or less reads award 1, as the pay does.
  run_.award =
      common::AwardRecord::Decode(d.Get(FileNumber(common::kAwardFile.name), PayAwardNumber(run_.employee)));
  run_.ytd = common::TotalsRecord::Decode(d.Get(FileNumber(common::kEmployeeYtdFile.name), n));
}

void TermRecordScreen::ShowHeader() {
  const common::EmployeeRecord& e = run_.employee;
  lblFirstName.Caption = e.firstName.substr(0, 10);
  lblMiddleName.Caption = e.middleName.substr(0, 1) + ".";
  lblSurname.Caption = e.surname.substr(0, 20);
  lblAward.Caption = "Award " + common::NumberText(e.awardNumber);
  if (e.employmentType == "F") lblFullPartCas.Caption = "Full Time";
  if (e.employmentType == "P") lblFullPartCas.Caption = "Part Time";
  if (e.employmentType == "C") lblFullPartCas.Caption = "Casual";
}

void TermRecordScreen::ShowStatusAndLock() {
  const std::string status = common::UpperCase(run_.employee.status);
  const bool processed = record.processedFlag == 1;
  auto lock = [&](bool print, bool zeroShown, bool recordShown, bool entries) {
    cmdPrint->Visible = print;
    cmdZero.Visible = zeroShown;
    cmdRecordChanges->Visible = recordShown;
    EnableEntries(entries);
  };
  if (status == "A" || status == "D") {
    lblStatus.Caption = status == "A" ? "Active" : "De-Activated";
    lblStatus.ForeColor = status == "A" ? kBlack : kMagenta;
    lock(false, true, !processed, !processed);
  } else if (status == "T") {
    lblStatus.Caption = "Terminated";
    lblStatus.ForeColor = kRed;
    lock(true, false, false, false);
  } else if (processed) {
    lock(cmdPrint->Visible(), true, false, false);
  }
}

void TermRecordScreen::PlaceLabels(const std::vector<LabelDesign>& labels) {
  for (const LabelDesign& d : labels) {
    d.label->Caption = d.caption;
    d.label->Move(d.left, d.top, d.width, 1);
    d.label->TabIndex = d.tab;
  }
}

}  // namespace payrun
