#include "common/money/dorvilb.h"

#include <cmath>
#include <cstdint>

#include "common/text.h"

namespace common {

namespace {

using common::Currency;

// The value of the argument; a text that gives no finite number counts as 0.
double ArgumentValue(std::string_view numberText) {
  double x = common::NumberValue(numberText);
  return std::isfinite(x) ? x : 0.0;
}

// A rounded value as its whole part and the cents above it (0 to 100).
struct Rounded {
  double whole = 0.0;
  int cents = 0;
  bool negative = false;  // the five-cent steps put a sign back on a magnitude
};

// The cent steps on the value x: the whole part, then the fraction through three
// single-precision stores, which decide which halves go down.
Rounded CentsOf(double x) {
  Rounded r;
  r.whole = std::floor(x);
  float f = static_cast<float>(x - r.whole);
  float p = static_cast<float>(f * 100.0);
  p = static_cast<float>(p + 0.5);
  r.cents = static_cast<int>(std::floor(p));
  return r;
}

// The five-cent steps on a value of zero or more, from its first four decimals (n is formed
// from the double product, so a double lying just below the value loses a ten-thousandth).
// A value below zero rounds its magnitude and keeps its sign.
Rounded FiveCentsOf(double x, bool halvesUp) {
  Rounded r;
  r.negative = x < 0.0;
  const double magnitude = std::fabs(x);
  const double n = std::floor(magnitude * 10000.0);
  r.whole = std::floor(magnitude);
  const int tenths = static_cast<int>(std::fmod(std::floor(n / 1000.0), 10.0));
  const double rest = std::fmod(n, 1000.0);
  const bool low = halvesUp ? rest < 250.0 : rest <= 250.0;
  const bool middle = halvesUp ? rest < 750.0 : rest <= 750.0;
  r.cents = low ? tenths * 10 : (middle ? tenths * 10 + 5 : (tenths + 1) * 10);
  return r;
}

// The text of a five-cent result: the plain number text of D + d / 10 (+ 0.05).
std::string FiveCentsText(const Rounded& r) {
  const double tenths = static_cast<double>(r.cents / 10);
  double value = r.whole + tenths / 10.0;
  if (r.cents % 10 == 5) value = value + 0.05;
  if (r.cents == 100) value = r.whole + 1.0;
  if (value == 0.0) return common::NumberText(0.0);
  return common::NumberText(r.negative ? -value : value);
}

std::string FiveCents(std::string_view numberText, bool halvesUp) {
  double x = ArgumentValue(numberText);
  if (x == 0.0) return "0";
  return FiveCentsText(FiveCentsOf(x, halvesUp));
}

// An amount's value as the rounding reads it: the value of its plain number text.
double AmountValue(Currency value) { return ArgumentValue(common::NumberText(value)); }

// The value of a result's text, as an amount. The text's 15 significant digits hold the whole
// part and the cents exactly, so the amount is formed from them directly.
Currency AmountOf(const Rounded& r) {
  Currency amount = Currency::FromInt(static_cast<std::int64_t>(r.whole)) +
                    Currency::FromRaw(static_cast<std::int64_t>(r.cents) * 100);
  return r.negative ? -amount : amount;
}

}  // namespace

std::string RoundToCents(std::string_view numberText) {
  Rounded r = CentsOf(ArgumentValue(numberText));
  return common::NumberText(r.whole + static_cast<double>(r.cents) / 100.0);
}

std::string RoundToFiveCents(std::string_view numberText) { return FiveCents(numberText, false); }

std::string RoundToFiveCentsUp(std::string_view numberText) { return FiveCents(numberText, true); }

Currency RoundToCents(Currency value) { return AmountOf(CentsOf(AmountValue(value))); }

Currency RoundToFiveCents(Currency value) {
  double x = AmountValue(value);
  return x == 0.0 ? Currency() : AmountOf(FiveCentsOf(x, false));
}

Currency RoundToFiveCentsUp(Currency value) {
  double x = AmountValue(value);
  return x == 0.0 ? Currency() : AmountOf(FiveCentsOf(x, true));
}

}  // namespace common
