#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>

#include "common/currency.h"
#include "common/text.h"
#include "platform/dos/dos_error.h"

namespace common {
namespace {

TEST(NumberTextTest, Integers) {
  EXPECT_EQ(NumberText(std::int16_t{5}), " 5");
  EXPECT_EQ(NumberText(std::int16_t{-5}), "-5");
  EXPECT_EQ(NumberText(std::int16_t{0}), " 0");
  EXPECT_EQ(NumberText(std::int16_t{-32768}), "-32768");
  EXPECT_EQ(NumberText(std::int32_t{2147483647}), " 2147483647");
  EXPECT_EQ(NumberText(std::int32_t{-7}), "-7");
}

TEST(NumberTextTest, CurrencyHasExactDigitsAndNoExponent) {
  struct Case {
    std::int64_t raw;
    const char* text;
  };
  const Case cases[] = {
      {125000, " 12.5"},
      {500, " .05"},
      {-2500, "-.25"},
      {5000, " .5"},
      {0, " 0"},
      {50000, " 5"},
      {12345678, " 1234.5678"},
      {-1, "-.0001"},
      {1000000000000000000, " 100000000000000"},
      {std::numeric_limits<std::int64_t>::max(), " 922337203685477.5807"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(Currency::FromRaw(c.raw)), c.text) << c.raw;
}

TEST(NumberTextTest, SinglesRoundHalfUpToSevenDigits) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {12345678.0f, " 1.234568E+07"},
      {0.95f, " .95"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {5.0f, " 5"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1234567.0f, " 1234567"},
      {1234567.5f, " 1234568"},   // halfway on the exact value: up
      {1234568.5f, " 1234569"},   // up, not to even
      {10000000.0f, " 1E+07"},
      {16777216.0f, " 1.677722E+07"},
      {0.0000001f, " .0000001"},
      {0.00000001f, " 1E-08"},
      {-0.00000125f, "-1.25E-06"},
      {123.456f, " 123.456"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {3.4e38f, " 3.4E+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, DoublesRoundHalfUpToFifteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {static_cast<double>(0.95f), " .949999988079071"},  // a single factor as held
      {0.95, " .95"},
      {1.0 / 3.0, " .333333333333333"},
      {2.0 / 3.0, " .666666666666667"},
      {0.1 + 0.2, " .3"},
      {123456789012345.0, " 123456789012345"},
      {1234567890123456.0, " 1.23456789012346D+15"},
      {1e15, " 1D+15"},
      {-1e-20, "-1D-20"},
      {1e-15, " .000000000000001"},
      {1e-16, " 1D-16"},
      {1e300, " 1D+300"},
      {-12.345, "-12.345"},
      {4749.9999404, " 4749.9999404"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberValueTest, ReadsTheNumberAtTheStart) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"123-456", 123},
      {"12.50abc", 12.5},
      {"", 0},
      {"abc", 0},
      {"   -5", -5},
      {"+3", 3},
      {".5", 0.5},
      {"-.25", -0.25},
      {"1.2.3", 1.2},
      {" 1.234568E+07", 12345680},
      {"1E+07", 1e7},
      {"1e5", 1e5},
      {" 1D-02", 0.01},
      {"2d3", 2000},
      {"1e", 1},
      {"1e+", 1},
      {"1 2", 1},
      {"0x1A", 0},
      {"inf", 0},
      {"nan", 0},
      {"\t5", 0},
      {"\n5", 0},
      {"-", 0},
      {".", 0},
      {"3/", 3},
      {"/0", 0},
      {"05", 5},
      {"1e999", 0},
      {std::string("7\0" "8", 3), 7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value) << c.text;
}

TEST(NumberValueTest, ExaminesAtMost128Characters) {
  std::string digits = "1" + std::string(200, '0');
  EXPECT_DOUBLE_EQ(NumberValue(digits), 1e127);
  EXPECT_DOUBLE_EQ(NumberValue(std::string(128, ' ') + "5"), 0);
}

TEST(NumberValueTest, ReadsBackEveryNumberText) {
  for (double v : {0.0, 5.0, -5.0, 0.05, 12.5, 1.0 / 3.0, 1234567890123456.0, -1e-20, 1e300}) {
    EXPECT_NEAR(NumberValue(NumberText(v)), v, std::abs(v) * 1e-14) << NumberText(v);
  }
  for (float f : {12345678.0f, 0.00000001f, 0.95f}) {
    EXPECT_FLOAT_EQ(static_cast<float>(NumberValue(NumberText(f))), f) << NumberText(f);
  }
}

TEST(CompareTextTest, ComparesUnsignedBytes) {
  struct Case {
    std::string a, b;
    int sign;
  };
  const Case cases[] = {
      {"AB", "ABC", -1},
      {"ABC", "AB", 1},
      {"b", "B", 1},
      {"B", "b", -1},
      {"AB", "AB", 0},
      {"", "", 0},
      {"", "A", -1},
      {"\xEA" "Blank", "Abbott", 1},  // byte 234 sorts above the letters
      {"Smith     ", "Smith", 1},     // a field compared whole keeps its blanks
      {std::string("A\0", 2), "A", 1},
      {"\x80", "\x7F", 1},
  };
  for (const Case& c : cases) {
    int r = CompareText(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
  }
  EXPECT_EQ(CompareText(TrimBlanks("Smith     "), "Smith"), 0);
}

TEST(UpperCaseTest, MapsAToZAndThe32Cp850Pairs) {
  const std::map<int, int> pairs = {
      {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F}, {0x87, 0x80},
      {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7}, {0x8D, 0xDE}, {0x91, 0x92},
      {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA}, {0x97, 0xEB}, {0x98, 0x59}, {0x9B, 0x9D},
      {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9}, {0xA4, 0xA5}, {0xA6, 0x41}, {0xA7, 0x4F},
      {0xC6, 0xC7}, {0xE4, 0xE5}, {0xE7, 0xE8}, {0xEC, 0xED}};
  ASSERT_EQ(pairs.size(), 32u);
  for (int c = 0; c < 256; ++c) {
    int expected = c;
    if (c >= 'a' && c <= 'z') expected = c - 'a' + 'A';
    if (auto it = pairs.find(c); it != pairs.end()) expected = it->second;
    const std::string in(1, static_cast<char>(c));
    EXPECT_EQ(static_cast<unsigned char>(UpperCase(in)[0]), expected) << std::hex << c;
  }
  EXPECT_EQ(UpperCase("c:\\pay\\"), "C:\\PAY\\");
  EXPECT_EQ(UpperCase(std::string("\x84\x98\x9A", 3)), std::string("\x8E" "Y" "\x9A", 3));
  EXPECT_EQ(UpperCase(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(UpperIsTest, AFlagIsReadWithoutRegardToCase) {
  EXPECT_TRUE(UpperIs("y", "Y"));
  EXPECT_TRUE(UpperIs("Y", "Y"));
  EXPECT_TRUE(UpperIs("c", "C"));
  EXPECT_FALSE(UpperIs("n", "Y"));
  EXPECT_FALSE(UpperIs("", "Y"));
  EXPECT_FALSE(UpperIs("Y ", "Y"));  // the whole field, not its first letter
  EXPECT_FALSE(UpperIs(std::string(1, '\0'), "Y"));
}

TEST(TrimBlanksTest, RemovesBlanksOnly) {
  struct Case {
    std::string text, leading, trailing, both;
  };
  const Case cases[] = {
      {"  a b  ", "a b  ", "  a b", "a b"},
      {"", "", "", ""},
      {"     ", "", "", ""},
      {"\t a \t", "\t a \t", "\t a \t", "\t a \t"},
      {std::string(" \0 ", 3), std::string("\0 ", 2), std::string(" \0", 2), std::string("\0", 1)},
      {"\xEA" "Blank    ", "\xEA" "Blank    ", "\xEA" "Blank", "\xEA" "Blank"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimLeadingBlanks(c.text), c.leading);
    EXPECT_EQ(TrimTrailingBlanks(c.text), c.trailing);
    EXPECT_EQ(TrimBlanks(c.text), c.both);
  }
}

TEST(TextFieldTest, WritesCopyAndBlankFillAndReadsAllBytes) {
  EXPECT_EQ(FieldText("John", 10), "John      ");
  EXPECT_EQ(FieldText("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
  EXPECT_EQ(FieldText("", 3), "   ");
  std::string record(12, '\0');
  WriteField(record, 2, 5, "ab");
  EXPECT_EQ(record, std::string("\0\0ab   \0\0\0\0\0", 12));
  WriteField(record, 10, 4, "wxyz!");  // grows a short record
  EXPECT_EQ(record.substr(10), "wxyz");
  EXPECT_EQ(ReadField(record, 2, 5), "ab   ");
  // A field read past the end of a file keeps its zero bytes after trimming.
  const std::string pastTheEnd = ReadField(std::string(), 18, 10);
  EXPECT_EQ(pastTheEnd, std::string(10, '\0'));
  EXPECT_EQ(TrimBlanks(pastTheEnd).size(), 10u);
}

}  // namespace
}  // namespace common
