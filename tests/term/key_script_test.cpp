// The headless key script.

#include <gtest/gtest.h>

#include "tests/kit/headless_system.h"

namespace {

using term::InputEvent;

struct Token {
  const char* script;
  int keyCode;
  int shift;
  int ascii;
};

void PrintTo(const Token& t, std::ostream* os) { *os << t.script; }

class KeyTokens : public ::testing::TestWithParam<Token> {};

TEST_P(KeyTokens, Decode) {
  const Token& t = GetParam();
  auto steps = term::ParseKeyScript(t.script);
  ASSERT_EQ(steps.size(), 1u) << t.script;
  const InputEvent& e = steps[0].event;
  EXPECT_EQ(e.kind, InputEvent::Kind::Key);
  EXPECT_EQ(e.keyCode, t.keyCode) << t.script;
  EXPECT_EQ(e.shift, t.shift) << t.script;
  EXPECT_EQ(e.ascii, t.ascii) << t.script;
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, KeyTokens,
    ::testing::Values(Token{"a", 'A', 0, 'a'}, Token{"A", 'A', 1, 'A'}, Token{"7", '7', 0, '7'},
                      Token{"é", 0x82, 0, 0x82}, Token{"{ENTER}", 13, 0, 13}, Token{"{TAB}", 9, 0, 9},
                      Token{"{S-TAB}", 9, 1, 9}, Token{"{ESC}", 27, 0, 27}, Token{"{BS}", 8, 0, 8},
                      Token{"{DEL}", 46, 0, 0}, Token{"{UP}", 38, 0, 0}, Token{"{PGDN}", 34, 0, 0},
                      Token{"{SPACE}", 32, 0, 32}, Token{"{F1}", 112, 0, 0}, Token{"{S-F1}", 112, 1, 0},
                      Token{"{C-S-F1}", 112, 3, 0}, Token{"{F12}", 123, 0, 0}, Token{"{ALT-x}", 'X', 4, 0},
                      Token{"{CTRL-c}", 'C', 2, 3}, Token{"{S-LEFT}", 37, 1, 0}, Token{"{{", 219, 1, '{'},
                      // Punctuation by the key that types it: never an arrow or page key.
                      Token{"(", '9', 1, '('}, Token{"%", '5', 1, '%'}, Token{"!", '1', 1, '!'},
                      Token{".", 190, 0, '.'}, Token{"-", 189, 0, '-'}, Token{"/", 191, 0, '/'},
                      Token{"'", 222, 0, '\''}, Token{" ", 32, 0, 32}));

TEST(KeyScript, SnapshotsAndMouse) {
  auto steps = term::ParseKeyScript("x{SNAP}{DCLICK 5,10}");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_TRUE(steps[1].snapshot);
  EXPECT_EQ(steps[2].event.kind, InputEvent::Kind::MousePress);
  EXPECT_EQ(steps[2].event.clicks, 1);
  EXPECT_EQ(steps[4].event.clicks, 2);
  EXPECT_EQ(steps[4].event.row, 5);
  EXPECT_EQ(steps[4].event.col, 10);
  EXPECT_EQ(steps[5].event.kind, InputEvent::Kind::MouseRelease);
}

TEST(KeyScript, UnknownTokensAreRefused) {
  EXPECT_THROW(term::ParseKeyScript("{NOPE}"), std::invalid_argument);
  EXPECT_THROW(term::ParseKeyScript("{ENTER"), std::invalid_argument);
  EXPECT_THROW(term::ParseKeyScript("{CLICK x}"), std::invalid_argument);
}

TEST(KeyScript, UsedUpScriptThrowsWithTheScreen) {
  term::HeadlessBackend b("a");
  EXPECT_EQ(b.ReadEvent().ascii, 'a');
  try {
    b.ReadEvent();
    FAIL() << "no exception";
  } catch (const term::ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("the screen"), std::string::npos);
  }
}

}  // namespace
