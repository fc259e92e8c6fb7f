#pragma once
// The pay selection: which employees a processing run, an un-processing run or the bank
// file works on, as the user picked it on SelectEE (or, in the reports program, SelEEprn).

#include <cstdint>
#include <string>
#include <string_view>

namespace screens {

// What kind of line was picked.
enum class PickKind {
  kNone,          // nothing picked yet (or Cancel)
  kAllEmployees,  // "All Employees": group "ALL", 1 to 99
  kPayGroup,      // "Weekly Pays", "Fortnightly Pays", "Monthly Pays": group "W", "F" or "M", 1 to 99
  kOneEmployee,   // an employee line (or any other text): group "ALL", first = last = that number
  kStartFrom,     // reports only: "Start From Employee": group "SA", last 99, first still to be asked
};

struct PaySelection {
  PickKind picked = PickKind::kNone;
  std::int16_t firstEmployee = 0;  // in dv32_CAL the pick also puts this into CurrentEmployee
  std::int16_t lastEmployee = 0;
  std::string groupCode;           // "ALL", "W", "F", "M" (reports also "SA")

  // True when the employee with this pay frequency letter belongs to a group pick
  // ("ALL" takes every frequency). Compared exactly, as the codes are stored.
  bool TakesFrequency(std::string_view payFrequency) const {
    return groupCode == "ALL" || groupCode == payFrequency;
  }
};

// The group codes.
inline constexpr const char* kGroupAll = "ALL";
inline constexpr const char* kGroupWeekly = "W";
inline constexpr const char* kGroupFortnightly = "F";
inline constexpr const char* kGroupMonthly = "M";
inline constexpr const char* kGroupStartFrom = "SA";

}  // namespace screens
