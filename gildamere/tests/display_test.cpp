// The money display: its three layouts, its one "$", and dollars that are
// not a plain number.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "gildamere/tests/game.h"

namespace gildamere::testing {
namespace {

using shell::testing::PrintTo;

// The dollars end at 1575 in every layout, so the left edge also fixes the width: 960 leaves 615,
// 840 leaves 735 and 720 leaves 855.
struct LayoutCase {
  const char* name;
  const char* dollars;
  const char* sign;  // the one "$" shown
  float left;        // Label1's left edge
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// Counts the visible signs instead of checking just the expected one, so that a sign left over
// from another layout fails the test.
TEST_P(Layout, OneSignStandsLeftOfTheDollarsWhichEndAt1575) {
  const LayoutCase& c = GetParam();
  Game g;
  g.setMoney(c.dollars);
  Form1& f = g.main();
  int signs = 0;
  for (const shell::Label* s : {&f.Label10, &f.Label6, &f.Label2}) {
    if (!s->visible()) continue;
    ++signs;
    EXPECT_EQ(s->name(), c.sign);
    EXPECT_EQ(s->left(), c.left - 120) << "120 twips left of the dollars";
  }
  EXPECT_EQ(signs, 1);
  EXPECT_EQ(f.Label1.caption(), c.dollars);
  EXPECT_EQ(f.Label1.left(), c.left);
  EXPECT_EQ(f.Label1.left() + f.Label1.width(), 1575);
  EXPECT_EQ(g.shownMoney(), std::string("$") + c.dollars + ".00");
}

// The cases sit on both sides of each switch: 99 and 100, 999 and 1000. The value decides, not the
// length of the text: -1500 has five characters but takes the two-digit layout. 10000 stays in the
// four-digit one.
INSTANTIATE_TEST_SUITE_P(Display, Layout,
                         ::testing::Values(LayoutCase{"NinetyNine", "99", "Label2", 960},
                                           LayoutCase{"Hundred", "100", "Label6", 840},
                                           LayoutCase{"NineHundredNinetyNine", "999", "Label6",
                                                      840},
                                           LayoutCase{"Thousand", "1000", "Label10", 720},
                                           LayoutCase{"TenThousand", "10000", "Label10", 720},
                                           LayoutCase{"BelowZero", "-1500", "Label2", 960},
                                           LayoutCase{"Zero", "0", "Label2", 960}),
                         caseName);

// The spin's 2.50 moves the money from the four-digit to the three-digit layout. Every tick is
// checked, since two signs or none at a single tick would be seen as a flicker.
TEST(Display, FallingFrom1000To997Fifty_ShowsOneSignAtEveryTick) {
  Game g;
  g.setMoney("1000");
  ASSERT_EQ(g.shownMoney(), "$1000.00");
  ASSERT_TRUE(g.ui.click(g.main().Command1));
  for (int t = 0; t < 5; ++t) {
    g.ui.advance(1);
    EXPECT_EQ(g.shownMoney(), "$997.50") << t;
  }
  EXPECT_TRUE(g.main().Label6.visible());
  EXPECT_FALSE(g.main().Label10.visible());
}

// The first half changes the hidden dollars directly and allows one tick for the copy. The second
// half counts changes over 1000 ms at rest, so a display step that rewrites equal values fails
// here.
TEST(Display, ShowsNewDollarsWithinAMillisecondAndWritesNothingWhenNothingChanged) {
  Game g;
  g.setMoney("25");
  g.main().Label3.setCaption("480");
  g.ui.advance(1);
  EXPECT_EQ(g.shownMoney(), "$480.00");
  const auto before = g.ui.changes();
  g.ui.advance(1000);
  EXPECT_EQ(g.ui.changes(), before) << "a thousand ticks at rest change nothing";
}

// Dollars as typed, the sign of the layout they get, and the dollars after one spin's cost. From
// .00 cents that cost takes 3 from the dollars and makes the cents .50.
struct OddCase {
  const char* name;
  std::string dollars;
  std::string sign;
  std::string afterSpin;  // the dollars written back by the cost step
};

// A 1 followed by n - 1 zeros. n must be at least 1, since n - 1 is unsigned and would wrap at 0.
std::string digits(std::size_t n) {
  std::string s = "1";
  s += std::string(n - 1, '0');
  return s;
}

class OddDollars : public ::testing::TestWithParam<OddCase> {};

TEST_P(OddDollars, ReadAsTheirLeadingNumberByEveryStep) {
  const OddCase& c = GetParam();
  Game g;
  g.setMoney(c.dollars);
  Form1& f = g.main();
  EXPECT_EQ(f.Label1.caption(), c.dollars) << "shown as typed";
  int signs = 0;
  for (const shell::Label* s : {&f.Label10, &f.Label6, &f.Label2}) {
    if (s->visible()) {
      ++signs;
      EXPECT_EQ(s->name(), c.sign);
    }
  }
  EXPECT_EQ(signs, 1);
  // Among the cases only -3 and -2 fall under this limit; the next value is 9.5. Those two need
  // answers queued before the spin stops, and they account for the two prompts counted at the end.
  const bool loses = shell::readNumber(c.afterSpin) <= 2;
  if (loses) g.answerLose(shell::prompt::kAnswerYes);
  ASSERT_TRUE(g.ui.click(f.Command1));
  EXPECT_EQ(f.Label3.caption(), c.afterSpin);
  g.stopOn(kNoWin);
  EXPECT_EQ(g.ui.prompts().size(), loses ? 2u : 0u);
  EXPECT_TRUE(f.Command1.enabled());
}

// Text with no leading number reads as 0, so the cost leaves -3 dollars and .50, which is -2.50.
// "1,000" reads as 1 up to the comma and leaves -2. Four hundred digits exceed a double and read
// as DBL_MAX, where taking 3 away is lost in rounding.
INSTANTIATE_TEST_SUITE_P(Display, OddDollars,
                         ::testing::Values(OddCase{"Empty", "", "Label2", "-3"},
                                           OddCase{"LoneMinus", "-", "Label2", "-3"},
                                           OddCase{"LonePoint", ".", "Label2", "-3"},
                                           OddCase{"ThousandsSeparator", "1,000", "Label2", "-2"},
                                           OddCase{"SecondPoint", "12.5.1", "Label2", "9.5"},
                                           OddCase{"Fraction", "150.25", "Label6", "147.25"},
                                           OddCase{"PlusSign", "+400", "Label6", "397"},
                                           OddCase{"Spaces", "  50  ", "Label2", "47"},
                                           OddCase{"FourHundredDigits", digits(400), "Label10",
                                                   shell::numberText(DBL_MAX)}),
                         caseName);

// At DBL_MAX neither the cost nor the bells payout moves the value, so it neither overflows to
// infinity nor opens a prompt.
TEST(Display, FourHundredDigitsPayAndLoseNothingAndStayFinite) {
  Game g;
  g.setMoney(digits(400));
  ASSERT_TRUE(g.spin({6, 6, 6}));
  EXPECT_EQ(g.main().Label3.caption(), shell::numberText(DBL_MAX));
  g.ui.advance(1);
  EXPECT_TRUE(g.main().Label10.visible());
  EXPECT_TRUE(g.ui.prompts().empty());
}

}  // namespace
}  // namespace gildamere::testing
