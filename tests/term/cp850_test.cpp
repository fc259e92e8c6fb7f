// Code page 850 and UTF-8.

#include <gtest/gtest.h>

#include "platform/term/cp850.h"

namespace {

struct Case {
  std::uint8_t byte;
  const char* utf8;
};

void PrintTo(const Case& c, std::ostream* os) { *os << static_cast<int>(c.byte); }

class Cp850Chars : public ::testing::TestWithParam<Case> {};

TEST_P(Cp850Chars, BothWays) {
  const Case& c = GetParam();
  EXPECT_EQ(term::Cp850ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
  EXPECT_EQ(term::Utf8ToCp850(c.utf8), std::string(1, static_cast<char>(c.byte)));
}

INSTANTIATE_TEST_SUITE_P(Table, Cp850Chars,
                         ::testing::Values(Case{'A', "A"}, Case{0x80, "Ç"}, Case{0x82, "é"}, Case{0x9C, "£"},
                                           Case{0xA4, "ñ"}, Case{0xEA, "Û"},  // byte 234, the empty-record mark
                                           Case{0xB3, "│"}, Case{0xC4, "─"}, Case{0xDA, "┌"}, Case{0xC9, "╔"},
                                           Case{0xCD, "═"}, Case{0xBC, "╝"}, Case{0xB0, "░"}, Case{0xDB, "█"},
                                           Case{0xFE, "■"}, Case{0xE1, "ß"}, Case{0xD5, "ı"}, Case{0x9F, "ƒ"}));

TEST(Cp850, ControlBytesShowAsThePcGlyphs) {
  EXPECT_EQ(term::Cp850ToUtf8("\x07\x10\x11\x18\x19\x1E\x1F"), "•►◄↑↓▲▼");
  EXPECT_EQ(term::Cp850ToUtf8(std::string(1, '\0')), " ");
}

TEST(Cp850, CharactersWithoutACodeAreDropped) {
  EXPECT_EQ(term::Utf8ToCp850("a€b✓c"), "abc");
  EXPECT_EQ(term::Utf8ToCp850("x\xFFy\xC3"), "xy");  // broken UTF-8 too
}

TEST(Cp850, EveryHighByteRoundTrips) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    std::string s(1, static_cast<char>(b));
    EXPECT_EQ(term::Utf8ToCp850(term::Cp850ToUtf8(s)), s) << b;
  }
}

}  // namespace
