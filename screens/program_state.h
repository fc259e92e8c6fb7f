#pragma once
// What every program that shows record screens keeps for the length of its run: the command
// it was handed, the view mode, the help flag, the values of the hand-over and the number of
// the record shown. dv32_CAL's PayRun and the editors' run state both build on it, so that
// the record-screen pattern reads the same members in every program.

#include <cstdint>
#include <string>

#include "platform/runtime/system.h"

namespace screens {

struct ProgramState {
  explicit ProgramState(platform::System& system) : sys(system) {}
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  platform::System& sys;

  // ---- set by the start-up ----
  std::int16_t commandCode = 0;  // ControlRecord.menuChoice as the hand-over read it
  std::int16_t viewOnly = 0;     // -1 in view mode, 0 in edit mode
  bool helpRegistered = false;   // the help flag: Shift+F1 help only while true

  // ---- from the hand-over ----
  std::string payrollDate;       // PayrollDate, dd/mm/yyyy
  std::string dataPath;          // DataPath: data drive + data directory
  std::string displayDirectory;  // the data directory as messages show it

  // ---- the record shown (employee, award or tax scale number) ----
  std::int16_t currentEmployee = 0;  // CurrentEmployee

  bool InViewMode() const { return viewOnly == -1; }
};

}  // namespace screens
