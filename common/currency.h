#pragma once
// Currency: every amount, rate, hour count and total of the data files: a signed 64-bit
// integer holding the value times 10000. Sums and differences are exact; products and
// quotients go through long double (64-bit significand) and are rounded to the nearest
// 1/10000, ties to even. A result out of range raises DOS error 6 "Overflow".

#include <cfloat>
#include <cstdint>
#include <string>

static_assert(LDBL_MANT_DIG == 64, "Currency products need an 80-bit long double");

namespace common {

class Currency {
 public:
  constexpr Currency() = default;
  // From the scaled integer (value x 10000).
  static constexpr Currency FromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }
  // From a floating value: rounded to the nearest 1/10000, ties to even; 6 when out of range.
  static Currency From(long double value);
  static Currency From(double value) { return From(static_cast<long double>(value)); }
  static Currency FromInt(std::int64_t whole);  // exact; 6 when out of range

  constexpr std::int64_t Raw() const { return raw_; }
  double ToDouble() const;           // integer / 10000 as a double
  long double ToLongDouble() const;

  Currency operator+(Currency o) const;   // exact, 6 on overflow
  Currency operator-(Currency o) const;
  Currency operator-() const;
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }

  // Products and quotients: formed in long double from the operands' values, rounded
  // back ties to even. Division by zero raises error 11 "Division by zero".
  Currency operator*(Currency o) const;
  Currency operator/(Currency o) const;
  Currency operator*(long double f) const;
  Currency operator/(long double f) const;
  Currency operator*(double f) const { return *this * static_cast<long double>(f); }
  Currency operator/(double f) const { return *this / static_cast<long double>(f); }
  Currency operator*(int f) const { return *this * static_cast<long double>(f); }
  Currency operator/(int f) const { return *this / static_cast<long double>(f); }

  Currency Int() const;    // integer part: floor (-2.5 gives -3)
  Currency Fix() const;    // truncation toward zero (-2.5 gives -2)

  friend constexpr auto operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }
  friend constexpr bool operator==(Currency a, Currency b) { return a.raw_ == b.raw_; }

 private:
  std::int64_t raw_ = 0;
};

}  // namespace common
