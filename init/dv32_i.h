#pragma once
// DV32_I: the program dv32_IN, which writes an empty record at every record number of the
// employee, allowance, accumulated, pay, termination-pay, employee totals, award and tax-scale
// files and record 1 of the two employer totals files. It leaves codata32 and the control
// file alone.

#include "common/control.h"
#include "common/records.h"
#include "platform/runtime/system.h"

namespace init {

// The command code that asks for the initialisation.
inline constexpr int kInitializeFiles = 3;

// The state of one run of dv32_IN.
struct Initialization {
  explicit Initialization(platform::System& system) : sys(system) {}
  platform::System& sys;
  common::HandOver handOver;  // DataPath, DisplayDirectory and the command code

  common::EmployeeRecord employee;
  common::AllowanceRecord allowance;
  common::AccumRecord accum;
  common::PayRecord pay;
  common::TotalsRecord employeeMtd;
  common::TotalsRecord employeeYtd;
  common::TotalsRecord employerMtd;
  common::TotalsRecord employerYtd;
  common::TermPayRecord termPay;
  common::AwardRecord award;
  common::TaxScaleRecord taxScale;
};

// The program's entry: StartInitialization, then ReturnToMain whatever happened.
void InitializationMain(platform::System& system);
void StartInitialization(Initialization& run);
// Asks, and on the answer Y writes the data files.
void InitializeDataFiles(Initialization& run);

}  // namespace init
