#pragma once
// dv32_PRN's start-up and dispatch, and the fillers of its selection lists: the pay groups
// (21, 22, 41, 48), the employees (26, 27) and the fund or union names (42, 45, 46).

#include <string>
#include <vector>

#include "reports/reports_main.h"
#include "reports/reports_run.h"

namespace reports {

// Accepts the hand-over (no help file is registered), then opens what the report code asks
// for; returns when the command is done or cancelled (ReportsMain then hands back).
void StartReports(ReportsRun& run);

// SelEEprn with "Start From Employee", the four group lines and one line per used employee.
void ListEmployeesForPrint(ReportsRun& run);
// SelEEprn with the four group lines only; no file is opened.
void ListPayGroupsForPrint(ReportsRun& run);
// NameList with the distinct names of the code's file (42 super funds and 46 unions from
// eefile, 45 super funds from all the awards), shown when it holds a line. The file stays
// open until the report screen closes all files.
void FillFundNameList(ReportsRun& run);

// The distinct names of a list of raw name fields: each trimmed and blank-filled to 10, the
// empty ones left out, each name once (compared upper-cased) where it first stands, in its
// first spelling, not sorted.
std::vector<std::string> DistinctNames(const std::vector<std::string>& names);

// Shows the report screen modally for the report code of the run.
void ShowReportScreen(ReportsRun& run);

}  // namespace reports
