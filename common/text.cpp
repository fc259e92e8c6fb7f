#include "common/text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/dos/dos_error.h"

namespace common {

namespace {

// A floating value's decimal digits, rounded half up to a number of significant digits on its
// exact binary expansion: value = digits[0] . digits[1..] x 10^exponent. Trailing zeros are
// dropped; zero gives "0" with exponent 0.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};

SignificantDigits RoundToSignificant(double magnitude, int significant, int expansionDigits) {
  SignificantDigits out;
  if (magnitude == 0.0) {
    out.digits = "0";
    return out;
  }
  // The exact expansion: a double's has at most 767 significant digits, a single's far fewer.
  char buf[800];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           expansionDigits);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t e = text.find('e');
  std::string all;
  all.reserve(e);
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') all.push_back(text[i]);
  }
  int exponent = 0;
  std::string_view expText = text.substr(e + 1);
  if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

  std::size_t keep = static_cast<std::size_t>(significant);
  std::string digits = all.substr(0, keep);
  if (all.size() > keep && all[keep] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  out.digits = digits;
  out.exponent = exponent;
  return out;
}

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kSingleExpansion = 120;
constexpr int kDoubleExpansion = 770;

std::string UnsignedText(std::uint64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v)
               : static_cast<std::uint64_t>(v);
}

std::string IntegerText(std::int64_t v) {
  return std::string(1, v < 0 ? '-' : ' ') + UnsignedText(Magnitude(v));
}

std::string FloatText(double value, int significant, int expansion, char exponentLetter) {
  if (!std::isfinite(value)) dos::Raise(dos::kOverflow);
  std::string out(1, value < 0 ? '-' : ' ');
  SignificantDigits sd = RoundToSignificant(std::fabs(value), significant, expansion);
  const std::string& d = sd.digits;
  const int n = static_cast<int>(d.size());
  const int e = sd.exponent;
  if (d == "0") return out + "0";
  bool tooManyBefore = e + 1 > significant;
  bool tooFarAfter = (n - 1 - e) > significant;
  if (tooManyBefore || tooFarAfter) {
    out += d[0];
    if (n > 1) out += "." + d.substr(1);
    out += exponentLetter;
    out += e < 0 ? '-' : '+';
    std::string ed = std::to_string(e < 0 ? -e : e);
    if (ed.size() < 2) ed.insert(ed.begin(), '0');
    return out + ed;
  }
  if (e >= 0) {
    std::string intPart = d.substr(0, static_cast<std::size_t>(std::min(n, e + 1)));
    if (n < e + 1) intPart.append(static_cast<std::size_t>(e + 1 - n), '0');
    out += intPart;
    if (n > e + 1) out += "." + d.substr(static_cast<std::size_t>(e + 1));
  } else {
    out += "." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
  }
  return out;
}

// A decimal magnitude as integer digits (no leading zeros; empty for 0) and fraction digits.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

Decimal FromSignificant(bool negative, const SignificantDigits& sd) {
  Decimal dec;
  dec.negative = negative;
  if (sd.digits == "0") return dec;
  const int n = static_cast<int>(sd.digits.size());
  const int e = sd.exponent;
  if (e >= 0) {
    dec.whole = sd.digits.substr(0, static_cast<std::size_t>(std::min(n, e + 1)));
    if (n < e + 1) dec.whole.append(static_cast<std::size_t>(e + 1 - n), '0');
    if (n > e + 1) dec.fraction = sd.digits.substr(static_cast<std::size_t>(e + 1));
  } else {
    dec.fraction = std::string(static_cast<std::size_t>(-e - 1), '0') + sd.digits;
  }
  return dec;
}

Decimal DecimalOf(Currency value) {
  Decimal dec;
  dec.negative = value.Raw() < 0;
  std::uint64_t m = Magnitude(value.Raw());
  std::uint64_t whole = m / 10000;
  std::uint64_t frac = m % 10000;
  if (whole != 0) dec.whole = UnsignedText(whole);
  std::string f = UnsignedText(frac);
  dec.fraction = std::string(4 - f.size(), '0') + f;
  return dec;
}

Decimal DecimalOf(double value, int significant, int expansion) {
  if (!std::isfinite(value)) dos::Raise(dos::kOverflow);
  return FromSignificant(value < 0, RoundToSignificant(std::fabs(value), significant, expansion));
}

Decimal DecimalOf(std::int64_t value) {
  Decimal dec;
  dec.negative = value < 0;
  std::uint64_t m = Magnitude(value);
  if (m != 0) dec.whole = UnsignedText(m);
  return dec;
}

// Rounds to `places` decimals on the digits, half away from zero (on the magnitude).
void RoundDecimal(Decimal& dec, std::size_t places) {
  if (dec.fraction.size() <= places) {
    dec.fraction.append(places - dec.fraction.size(), '0');
    return;
  }
  bool up = dec.fraction[places] >= '5';
  dec.fraction.resize(places);
  if (!up) return;
  std::string digits = dec.whole + dec.fraction;
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
    digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i < 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[static_cast<std::size_t>(i)];
  }
  std::size_t wholeLen = digits.size() - places;
  dec.whole = digits.substr(0, wholeLen);
  dec.fraction = digits.substr(wholeLen);
  std::size_t firstNonZero = dec.whole.find_first_not_of('0');
  dec.whole = firstNonZero == std::string::npos ? std::string() : dec.whole.substr(firstNonZero);
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// One section of a picture applied to a magnitude. `anyNonZeroDigit` tells whether a digit
// other than 0 was written.
std::string ApplySection(std::string_view section, Decimal dec, bool& anyNonZeroDigit) {
  std::size_t point = section.find('.');
  std::string_view before = section.substr(0, point);
  std::string_view after =
      point == std::string_view::npos ? std::string_view() : section.substr(point + 1);

  std::size_t fractionPlaces = 0;
  for (char c : after) fractionPlaces += IsPlaceholder(c) ? 1 : 0;
  RoundDecimal(dec, fractionPlaces);

  anyNonZeroDigit = false;
  auto noteDigit = [&anyNonZeroDigit](char d) {
    if (d != '0') anyNonZeroDigit = true;
  };

  std::string out;
  std::size_t wholePlaces = 0;
  for (char c : before) wholePlaces += IsPlaceholder(c) ? 1 : 0;
  const std::string& w = dec.whole;
  std::size_t seen = 0;  // whole placeholders passed so far
  for (char c : before) {
    if (!IsPlaceholder(c)) {
      out += c;
      continue;
    }
    if (seen == 0 && w.size() > wholePlaces) {
      // More digits than placeholders: all of them are written.
      std::string extra = w.substr(0, w.size() - wholePlaces);
      for (char d : extra) noteDigit(d);
      out += extra;
    }
    std::size_t fromRight = wholePlaces - 1 - seen;  // digit position this placeholder shows
    if (fromRight < w.size()) {
      char d = w[w.size() - 1 - fromRight];
      noteDigit(d);
      out += d;
    } else if (c == '0') {
      out += '0';
    }
    ++seen;
  }
  if (wholePlaces == 0 && !w.empty()) {
    for (char d : w) noteDigit(d);
    out += w;
  }
  if (point == std::string_view::npos) return out;

  out += '.';
  std::size_t lastNonZero = std::string::npos;
  for (std::size_t i = 0; i < dec.fraction.size(); ++i) {
    if (dec.fraction[i] != '0') lastNonZero = i;
  }
  std::size_t k = 0;
  for (char c : after) {
    if (!IsPlaceholder(c)) {
      out += c;
      continue;
    }
    char d = dec.fraction[k];
    bool significantLeft = lastNonZero != std::string::npos && k <= lastNonZero;
    if (c == '0' || significantLeft) {
      noteDigit(d);
      out += d;
    }
    ++k;
  }
  return out;
}

std::string Format(Decimal dec, std::string_view picture, const std::string& plainText) {
  if (picture.empty()) return TrimLeadingBlanks(plainText);
  std::size_t semi = picture.find(';');
  bool negative = dec.negative;
  dec.negative = false;
  bool nonZero = false;
  if (semi != std::string_view::npos) {
    std::string_view section = negative ? picture.substr(semi + 1) : picture.substr(0, semi);
    std::size_t second = section.find(';');
    if (second != std::string_view::npos) section = section.substr(0, second);
    return ApplySection(section, dec, nonZero);
  }
  std::string out = ApplySection(picture, dec, nonZero);
  if (negative && nonZero) out.insert(out.begin(), '-');
  return out;
}

long double RoundHalfEven(long double x) {
  long double down = std::floor(x);
  long double fraction = x - down;
  if (fraction > 0.5L) return down + 1.0L;
  if (fraction < 0.5L) return down;
  return std::fmod(down, 2.0L) == 0.0L ? down : down + 1.0L;
}

template <typename Int>
Int WholeOf(double value) {
  if (std::isnan(value)) dos::Raise(dos::kOverflow);
  long double r = RoundHalfEven(static_cast<long double>(value));
  if (r < static_cast<long double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<long double>(std::numeric_limits<Int>::max())) {
    dos::Raise(dos::kOverflow);
  }
  return static_cast<Int>(r);
}

template <typename Int>
Int WholeOf(Currency value) {
  std::int64_t raw = value.Raw();
  std::int64_t q = raw / 10000;
  std::int64_t rest = raw % 10000;  // same sign as raw
  if (rest > 5000 || (rest == 5000 && (q % 2 != 0))) ++q;
  if (rest < -5000 || (rest == -5000 && (q % 2 != 0))) --q;
  if (q < std::numeric_limits<Int>::min() || q > std::numeric_limits<Int>::max()) {
    dos::Raise(dos::kOverflow);
  }
  return static_cast<Int>(q);
}

}  // namespace

// ---------------- NumberText ----------------

std::string NumberText(std::int16_t value) { return IntegerText(value); }
std::string NumberText(std::int32_t value) { return IntegerText(value); }
std::string NumberText(std::int64_t value) { return IntegerText(value); }

std::string NumberText(float value) {
  return FloatText(static_cast<double>(value), kSingleDigits, kSingleExpansion, 'E');
}

std::string NumberText(double value) {
  return FloatText(value, kDoubleDigits, kDoubleExpansion, 'D');
}

std::string NumberText(Currency value) {
  Decimal dec = DecimalOf(value);
  std::string out(1, dec.negative ? '-' : ' ');
  while (!dec.fraction.empty() && dec.fraction.back() == '0') dec.fraction.pop_back();
  if (dec.whole.empty() && dec.fraction.empty()) return out + "0";
  out += dec.whole;
  if (!dec.fraction.empty()) out += "." + dec.fraction;
  return out;
}

// ---------------- NumberValue ----------------

double NumberValue(std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), 128));
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  bool digits = false;
  bool point = false;
  std::string mantissa;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      mantissa += c;
      digits = true;
    } else if (c == '.' && !point) {
      mantissa += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  number += mantissa;
  // An exponent: "E" or "D" (either case), an optional sign and at least one digit.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      if (text[j] == '-') exponent += '-';
      ++j;
    }
    std::size_t start = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
    if (j > start) number += exponent;
  }
  double value = 0.0;
  auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small to hold is 0; too large to hold is no number either.
    return 0.0;
  }
  if (res.ec != std::errc()) return 0.0;
  return value == 0.0 ? 0.0 : value;  // no negative zero
}

// ---------------- ToWhole ----------------

std::int16_t ToWhole16(double value) { return WholeOf<std::int16_t>(value); }
std::int16_t ToWhole16(Currency value) { return WholeOf<std::int16_t>(value); }
std::int32_t ToWhole32(double value) { return WholeOf<std::int32_t>(value); }
std::int32_t ToWhole32(Currency value) { return WholeOf<std::int32_t>(value); }

// ---------------- FormatNumber ----------------

std::string FormatNumber(Currency value, std::string_view picture) {
  return Format(DecimalOf(value), picture, NumberText(value));
}

std::string FormatNumber(double value, std::string_view picture) {
  return Format(DecimalOf(value, kDoubleDigits, kDoubleExpansion), picture, NumberText(value));
}

std::string FormatNumber(float value, std::string_view picture) {
  return Format(DecimalOf(static_cast<double>(value), kSingleDigits, kSingleExpansion), picture,
                NumberText(value));
}

std::string FormatNumber(std::int32_t value, std::string_view picture) {
  return Format(DecimalOf(static_cast<std::int64_t>(value)), picture, NumberText(value));
}

std::string FormatNumber(std::int16_t value, std::string_view picture) {
  return Format(DecimalOf(static_cast<std::int64_t>(value)), picture, NumberText(value));
}

// ---------------- CompareText ----------------

int CompareText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// ---------------- UpperCase ----------------

namespace {

struct UpperTable {
  unsigned char map[256];
  constexpr UpperTable() : map() {
    for (int i = 0; i < 256; ++i) map[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) map[c] = static_cast<unsigned char>(c - 'a' + 'A');
    constexpr unsigned char pairs[32][2] = {
        {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
        {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
        {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
        {0x97, 0xEB}, {0x98, 0x59}, {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0},
        {0xA3, 0xE9}, {0xA4, 0xA5}, {0xA6, 0x41}, {0xA7, 0x4F}, {0xC6, 0xC7}, {0xE4, 0xE5},
        {0xE7, 0xE8}, {0xEC, 0xED}};
    for (const auto& p : pairs) map[p[0]] = p[1];
  }
};

constexpr UpperTable kUpper;

}  // namespace

char UpperCaseChar(char c) {
  return static_cast<char>(kUpper.map[static_cast<unsigned char>(c)]);
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperCaseChar(c);
  return out;
}

bool UpperIs(std::string_view text, std::string_view upper) { return UpperCase(text) == upper; }

// ---------------- TrimBlanks ----------------

std::string TrimLeadingBlanks(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(i));
}

std::string TrimTrailingBlanks(std::string_view text) {
  std::size_t i = text.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(0, i + 1));
}

std::string TrimBlanks(std::string_view text) {
  return TrimTrailingBlanks(TrimLeadingBlanks(text));
}

// ---------------- text fields ----------------

std::string FieldText(std::string_view text, int width) {
  std::size_t w = static_cast<std::size_t>(width < 0 ? 0 : width);
  std::string out(text.substr(0, std::min(text.size(), w)));
  out.resize(w, ' ');
  return out;
}

void WriteField(std::string& record, int offset, int width, std::string_view text) {
  std::size_t end = static_cast<std::size_t>(offset + width);
  if (record.size() < end) record.resize(end, '\0');
  std::string field = FieldText(text, width);
  record.replace(static_cast<std::size_t>(offset), field.size(), field);
}

std::string ReadField(std::string_view record, int offset, int width) {
  std::string out(static_cast<std::size_t>(width), '\0');
  for (int i = 0; i < width; ++i) {
    std::size_t at = static_cast<std::size_t>(offset + i);
    if (at < record.size()) out[static_cast<std::size_t>(i)] = record[at];
  }
  return out;
}

}  // namespace common
