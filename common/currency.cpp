#include "common/currency.h"

#include <cmath>
#include <limits>

#include "platform/dos/dos_error.h"

namespace common {

namespace {

constexpr long double kScale = 10000.0L;
constexpr long double kTwo63 = 9223372036854775808.0L;  // 2^63

// Nearest whole number, a value exactly halfway going to the even neighbour. Done by hand so
// that it does not depend on the floating-point environment's rounding mode.
long double RoundHalfEven(long double x) {
  long double down = std::floor(x);
  long double fraction = x - down;  // exact
  if (fraction > 0.5L) return down + 1.0L;
  if (fraction < 0.5L) return down;
  return std::fmod(down, 2.0L) == 0.0L ? down : down + 1.0L;
}

// A scaled value (already times 10000) rounded back into a Currency; 6 out of range.
Currency FromScaled(long double scaled) {
  if (std::isnan(scaled)) dos::Raise(dos::kOverflow);
  long double r = RoundHalfEven(scaled);
  if (!(r >= -kTwo63 && r < kTwo63)) dos::Raise(dos::kOverflow);
  return Currency::FromRaw(static_cast<std::int64_t>(r));
}

}  // namespace

Currency Currency::From(long double value) { return FromScaled(value * kScale); }

Currency Currency::FromInt(std::int64_t whole) {
  std::int64_t raw = 0;
  if (__builtin_mul_overflow(whole, std::int64_t{10000}, &raw)) dos::Raise(dos::kOverflow);
  return FromRaw(raw);
}

double Currency::ToDouble() const { return static_cast<double>(raw_) / 10000.0; }

long double Currency::ToLongDouble() const { return static_cast<long double>(raw_) / kScale; }

Currency Currency::operator+(Currency o) const {
  std::int64_t r = 0;
  if (__builtin_add_overflow(raw_, o.raw_, &r)) dos::Raise(dos::kOverflow);
  return FromRaw(r);
}

Currency Currency::operator-(Currency o) const {
  std::int64_t r = 0;
  if (__builtin_sub_overflow(raw_, o.raw_, &r)) dos::Raise(dos::kOverflow);
  return FromRaw(r);
}

Currency Currency::operator-() const {
  if (raw_ == std::numeric_limits<std::int64_t>::min()) dos::Raise(dos::kOverflow);
  return FromRaw(-raw_);
}

Currency Currency::operator*(Currency o) const {
  // The product of the scaled integers in extended precision, divided by 10000.
  long double product = static_cast<long double>(raw_) * static_cast<long double>(o.raw_);
  return FromScaled(product / kScale);
}

Currency Currency::operator/(Currency o) const {
  if (o.raw_ == 0) dos::Raise(dos::kDivisionByZero);
  long double numerator = static_cast<long double>(raw_) * kScale;
  return FromScaled(numerator / static_cast<long double>(o.raw_));
}

Currency Currency::operator*(long double f) const {
  return FromScaled(static_cast<long double>(raw_) * f);
}

Currency Currency::operator/(long double f) const {
  if (f == 0.0L) dos::Raise(dos::kDivisionByZero);
  return FromScaled(static_cast<long double>(raw_) / f);
}

Currency Currency::Int() const {
  std::int64_t rest = raw_ % 10000;
  if (rest >= 0) return FromRaw(raw_ - rest);
  // A negative fraction goes down to the next whole value, which may lie outside the range.
  std::int64_t r = 0;
  if (__builtin_sub_overflow(raw_ - rest, std::int64_t{10000}, &r)) dos::Raise(dos::kOverflow);
  return FromRaw(r);
}

Currency Currency::Fix() const { return FromRaw(raw_ - raw_ % 10000); }

}  // namespace common
