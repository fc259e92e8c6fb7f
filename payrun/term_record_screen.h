#pragma once
// What the long-service-leave screen CalcLSL and the termination-pay screen dv32fm15 share:
// both show employee n's TermPayRecord with the employee's header, and both lock their entries
// by the employee's status and the termination pay's processed flag. They open the same five
// files, always in edit mode.

#include <memory>
#include <string>
#include <vector>

#include "common/records.h"
#include "payrun/pay_run.h"
#include "payrun/screen_colours.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace payrun {

class TermRecordScreen : public screens::KeyedRecordScreen<common::TermPayRecord>, public ScreenColours {
 public:
  // What differs between the two forms; the files, the test, the last number and the caption
  // word are the same.
  struct Design {
    const char* formName;
    const char* caption;  // at design, until the first record is shown
    int height;           // both are 78 cells wide
    const char* editTitle;
    const char* printerTitle;
    const char* captionTail;
    screens::StoreRule store;
  };

  // The header, in the order both forms create it.
  forms::Label lblFirstName{*this, "lblFirstName"};
  forms::Label lblMiddleName{*this, "lblMiddleName"};
  forms::Label lblSurname{*this, "lblSurname"};
  forms::Label lblAward{*this, "lblAward"};
  forms::Label lblFullPartCas{*this, "lblFullPartCas"};
  forms::Label lblStatus{*this, "lblStatus"};
  forms::CommandButton cmdZero{*this, "cmdZero"};

 protected:
  TermRecordScreen(PayRun& run, const Design& design);

  // eefile, eecumdat, the employee's award and eeytddat of employee n.
  void ReadOtherRecords() override;
  // First name, middle initial, surname, award and employment type.
  void ShowHeader();
  // The status text and the lock: Print, Zero and Record shown or hidden and the entries
  // enabled or disabled by the status (upper-cased) and the processed flag. A status the
  // system does not know leaves everything as it was, unless the record is processed.
  void ShowStatusAndLock();
  // The entries the lock enables and disables.
  virtual void EnableEntries(bool enabled) = 0;
  // What Zero clears.
  virtual void Zero() = 0;

  // The button column at the right of the form: Select, Record, Previous, Next, Zero, Print
  // and Exit at these rows, with tab indexes from firstTab on.
  void PlaceButtons(const std::vector<int>& rows, int firstTab);

  // Places a label at its design values.
  struct LabelDesign {
    forms::Label* label;
    const char* caption;
    int left, top, width, tab;
  };
  static void PlaceLabels(const std::vector<LabelDesign>& labels);

  PayRun& run_;
};

// The start-up's command for a termination screen: loads it (which shows employee 1) and
// shows it modeless; the run keeps it until the program ends.
template <class Screen>
void ShowTermScreen(PayRun& run) {
  auto form = std::make_unique<Screen>(run);
  Screen& screen = *form;
  run.recordScreen = std::move(form);
  screen.Load();
  screen.Show(forms::kModeless);
}

}  // namespace payrun
