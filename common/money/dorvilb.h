#pragma once
// Money rounding of the pay run and the reports: each function takes the plain text of a
// number and gives the text of the rounded number. The arithmetic is floating point with some
// steps narrowed to single precision; those steps decide which exact halves go which way, so
// they are kept exactly as they are.

#include <string>
#include <string_view>

#include "common/currency.h"

namespace common {

// To whole cents, halves upward, except the halves that the single-precision steps send down
// (.265, .295, .525 and .585 of every whole part below 100,000). The result is the plain
// number text of a double (" 12.5", " .26", " 7").
std::string RoundToCents(std::string_view numberText);

// To a multiple of five cents from the value's first four decimals: 2.5 and 7.5 cents go down.
// 0 gives "0". A value below zero rounds its magnitude and keeps its sign.
std::string RoundToFiveCents(std::string_view numberText);

// The same with 2.5 and 7.5 cents going up.
std::string RoundToFiveCentsUp(std::string_view numberText);

// The rounding of an amount: its plain number text in, the value of the result out.
common::Currency RoundToCents(common::Currency value);
common::Currency RoundToFiveCents(common::Currency value);
common::Currency RoundToFiveCentsUp(common::Currency value);

}  // namespace common
