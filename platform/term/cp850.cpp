// Code page 850 to Unicode and back.

#include "platform/term/cp850.h"

#include <array>
#include <unordered_map>

namespace term {

namespace {

// 0x00..0x1F and 0x7F as the PC glyphs, 0x80..0xFF as code page 850.
constexpr std::array<char32_t, 32> kLow = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC,
    0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8,
    0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE,
    0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF,
    0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2,
    0x25A0, 0x00A0};

constexpr char32_t UnicodeOf(std::uint8_t byte) {
  if (byte < 0x20) return kLow[byte];
  if (byte == 0x7F) return U'\u2302';
  if (byte < 0x80) return byte;
  return kHigh[static_cast<std::size_t>(byte - 0x80)];
}

struct Utf8Form {
  char bytes[4];
  std::uint8_t length;
};

constexpr Utf8Form Utf8Of(char32_t ch) {
  Utf8Form f{};
  auto put = [&f](unsigned v) { f.bytes[f.length++] = static_cast<char>(v); };
  if (ch < 0x80) {
    put(ch);
  } else if (ch < 0x800) {
    put(0xC0 | (ch >> 6));
    put(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    put(0xE0 | (ch >> 12));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  } else {
    put(0xF0 | (ch >> 18));
    put(0x80 | ((ch >> 12) & 0x3F));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  }
  return f;
}

// Every byte's UTF-8 form, made when the program is built: the screen is written from it.
constexpr std::array<Utf8Form, 256> kUtf8 = [] {
  std::array<Utf8Form, 256> t{};
  for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = Utf8Of(UnicodeOf(static_cast<std::uint8_t>(b)));
  return t;
}();

const std::unordered_map<char32_t, int>& Reverse() {
  static const std::unordered_map<char32_t, int> table = [] {
    std::unordered_map<char32_t, int> t;
    for (int b = 0x20; b < 0x7F; ++b) t[static_cast<char32_t>(b)] = b;
    for (int b = 0x80; b <= 0xFF; ++b) t.emplace(kHigh[static_cast<std::size_t>(b - 0x80)], b);
    return t;
  }();
  return table;
}

}  // namespace

char32_t Cp850ToUnicode(std::uint8_t byte) { return UnicodeOf(byte); }

std::string_view Cp850Utf8(std::uint8_t byte) {
  const Utf8Form& f = kUtf8[byte];
  return {f.bytes, f.length};
}

int UnicodeToCp850(char32_t ch) {
  const auto& t = Reverse();
  auto it = t.find(ch);
  return it == t.end() ? -1 : it->second;
}

void AppendUtf8(std::string& out, char32_t ch) {
  const Utf8Form f = Utf8Of(ch);
  out.append(f.bytes, f.length);
}

std::string Cp850ToUtf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char c : cp850) out += Cp850Utf8(static_cast<std::uint8_t>(c));
  return out;
}

std::string Utf8ToCp850(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    char32_t ch = 0;
    std::size_t n = 0;
    if (b < 0x80) { ch = b; n = 1; }
    else if ((b & 0xE0) == 0xC0) { ch = b & 0x1F; n = 2; }
    else if ((b & 0xF0) == 0xE0) { ch = b & 0x0F; n = 3; }
    else if ((b & 0xF8) == 0xF0) { ch = b & 0x07; n = 4; }
    else { ++i; continue; }
    if (i + n > utf8.size()) break;
    bool ok = true;
    for (std::size_t k = 1; k < n; ++k) {
      auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) { ok = false; break; }
      ch = (ch << 6) | (c & 0x3F);
    }
    if (!ok) { ++i; continue; }
    i += n;
    if (ch < 0x20 && n == 1) { out += static_cast<char>(ch); continue; }  // control bytes pass as they are
    int code = UnicodeToCp850(ch);
    if (code >= 0) out += static_cast<char>(code);
  }
  return out;
}

}  // namespace term
