#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

using DateTest = DosFixture;

TEST_F(DateTest, ShowsTheHostDateUntilADateIsSet) {
  EXPECT_EQ(Dos().DateText(), "03-15-1996");
  Dos().SetDate("05/03/1995");
  EXPECT_EQ(Dos().DateText(), "05-03-1995");
  EXPECT_EQ(Dos().Today(), (dos::Date{1995, 5, 3}));

  // The next program of the run sees the same date.
  dos::Dos::Options options;
  options.programDir = dir;
  options.clock.fixedToday = dos::Date{2001, 1, 1};
  dos::Dos next(options);
  EXPECT_EQ(next.DateText(), "05-03-1995");

  next.RestoreTrueDate();
  EXPECT_EQ(Dos().DateText(), "03-15-1996");
  EXPECT_FALSE(fs::exists(dir / "dosdate"));
  next.RestoreTrueDate();  // nothing to put back is no error
}

TEST_F(DateTest, AcceptsEitherSeparatorAndLeapDays) {
  Dos().SetDate("02-29-2000");
  EXPECT_EQ(Dos().DateText(), "02-29-2000");
  Dos().SetDate("1/2/1999");
  EXPECT_EQ(Dos().DateText(), "01-02-1999");
}

TEST_F(DateTest, RefusesAnInvalidDateAndStoresNothing) {
  Dos().SetDate("06/30/1997");
  const std::string invalid[] = {"",           "02/30/1995", "13/01/1995", "00/10/1995", "02/29/1900",
                                 "01/01/1979", "01/01/2100", "ab/cd/efgh", "1/1/95",     "01/01/1995x",
                                 "01/01-1995", "01//1995",   " 1/01/1995", "001/01/1995"};
  for (const std::string& text : invalid) {
    EXPECT_EQ(ErrorOf([&] { Dos().SetDate(text); }), dos::kIllegalFunctionCall) << text;
    EXPECT_EQ(Dos().DateText(), "06-30-1997") << text;
  }
}

TEST_F(DateTest, AGarbledDateFileGivesTheHostDate) {
  WriteHostFile(dir / "dosdate", "99-99-9999\n");
  EXPECT_EQ(Dos().DateText(), "03-15-1996");
}

TEST(DayNumberTest, CountsDaysFromTheThirtiethOfDecember1899) {
  struct Case {
    std::string text;
    long day;
  };
  const Case cases[] = {{"30/12/1899", 0},     {"31/12/1899", 1},     {"01/01/1900", 2},
                        {"05/03/1996", 35129}, {"29/02/2000", 36585}, {"16/08/1978", 28718},
                        {"01/01/1753", -53688}, {"5/3/1996", 35129}};
  for (const Case& c : cases) EXPECT_EQ(dos::DayNumber(c.text), c.day) << c.text;
  for (const char* bad : {"31/02/1996", "", "01/13/1996", "xx/01/1996", "01/01/96"}) {
    EXPECT_FALSE(dos::DayNumber(bad).has_value()) << bad;
  }
}

TEST(ValidDateTest, KnowsTheCalendar) {
  EXPECT_TRUE(dos::IsValidDate(2000, 2, 29));
  EXPECT_FALSE(dos::IsValidDate(1900, 2, 29));
  EXPECT_TRUE(dos::IsValidDate(1996, 2, 29));
  EXPECT_FALSE(dos::IsValidDate(1995, 4, 31));
  EXPECT_TRUE(dos::IsValidDate(9999, 12, 31));
  EXPECT_FALSE(dos::IsValidDate(0, 1, 1));
}

}  // namespace
}  // namespace dos_test
