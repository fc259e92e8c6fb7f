#include "reports/reports_run.h"

#include "reports/name_list.h"
#include "reports/rpt_form.h"

namespace reports {

ReportsRun::ReportsRun(platform::System& system)
    : screens::ProgramState(system),
      selEEprn(system.forms, [&system] { return std::make_unique<screens::SelectEE>(system.forms, "SelEEprn"); }),
      nameList(system.forms, [this] { return std::make_unique<NameList>(sys.forms, chosenFundName); }),
      rptForm(system.forms, [this] { return std::make_unique<RptForm>(*this); }) {}

ReportsRun::~ReportsRun() = default;

}  // namespace reports
