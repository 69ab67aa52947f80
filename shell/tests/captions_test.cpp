// Numbers and flags kept in label captions.
#include "shell/forms/captions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "shell/forms/program.h"
#include "shell/testing/headless.h"

namespace shell {
namespace {

// A window that only holds two labels: one the player sees, one hidden.
class Counters : public Window {
 public:
  // The tests count on exactly one label of each sort, so Label2 is hidden here and Label1 left as
  // it is made.
  explicit Counters(Program& p)
      : Window(p, "Form1"), Label1(*this, "Label1"), Label2(*this, "Label2") {
    Label2.setVisible(false);
  }
  Label Label1;
  Label Label2;
};

// The members are built in this order and each needs the one before: the program runs on `ui`, and
// the form comes from the program.
struct Labels {
  testing::Headless ui;
  Program program{ui};
  Counters& form = program.form<Counters>();
};

struct ReadCase {
  std::string text;
  double value;
};

// GoogleTest calls this to name the case in its messages; the quotes make spaces at either end
// visible.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadingACaption : public ::testing::TestWithParam<ReadCase> {};

// Reads the text straight from the string and again through a label's caption, and both must give
// the exact double, with no tolerance.
TEST_P(ReadingACaption, GivesItsNumber) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(readNumber(c.text), c.value);
  // -0.0 and 0.0 compare equal, so the check above can't tell them apart; the sign bit can.
  EXPECT_FALSE(std::signbit(readNumber(c.text)) && c.value == 0) << "negative zero";
  Labels l;
  l.form.Label1.setCaption(c.text);
  EXPECT_EQ(number(l.form.Label1), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    DecimalText, ReadingACaption,
    ::testing::Values(
        ReadCase{"0", 0}, ReadCase{"-1", -1}, ReadCase{"25", 25}, ReadCase{".50", 0.5},
        ReadCase{"+3", 3}, ReadCase{"  42  ", 42}, ReadCase{" -7", -7}, ReadCase{"5.", 5},
        ReadCase{"-.25", -0.25}, ReadCase{"007", 7}, ReadCase{"-0", 0}, ReadCase{"2.50", 2.5},
        ReadCase{"1025", 1025}, ReadCase{"0.1", 0.1}, ReadCase{"0.30000000000000004", 0.1 + 0.2},
        // Nearest double: 2^53 + 1 lies halfway and rounds to even.
        ReadCase{"9007199254740993", 9007199254740992.0}, ReadCase{"100000000000000000000", 1e20},
        ReadCase{"123456789012345678901234567890", 1.2345678901234568e29}));

// Reading stops at the first character that can't go on with the number and keeps what came
// before. So "1.2.3" gives 1.2 at its second point, "1e5" gives 1 because exponents aren't read,
// and "- 3" gives 0 because no space may follow the sign.
INSTANTIATE_TEST_SUITE_P(TextThatIsNoNumber, ReadingACaption,
                         ::testing::Values(ReadCase{"12abc", 12}, ReadCase{"1.2.3", 1.2},
                                           ReadCase{"-", 0}, ReadCase{"", 0}, ReadCase{"abc", 0},
                                           ReadCase{"1,000", 1}, ReadCase{"1e5", 1},
                                           ReadCase{"1.5e3", 1.5}, ReadCase{".", 0},
                                           ReadCase{"+", 0}, ReadCase{"   ", 0}, ReadCase{"- 3", 0},
                                           ReadCase{"--1", 0}, ReadCase{"+-1", 0},
                                           ReadCase{"3 4", 3}, ReadCase{"$5", 0}, ReadCase{"-.", 0},
                                           ReadCase{"0x1F", 0}, ReadCase{"7\n", 7}));

TEST(ReadingACaption, NumbersBeyondTheDoubleRangeReadAsTheLargestOrAsZero) {
  // A 1 followed by these 400 zeros is 10^400, well past DBL_MAX at about 1.8 * 10^308; with the
  // zeros after the point, the 1 stands for 10^-401.
  const std::string zeros(400, '0');
  EXPECT_EQ(readNumber("1" + zeros), DBL_MAX);
  EXPECT_EQ(readNumber("-1" + zeros), -DBL_MAX);
  EXPECT_EQ(readNumber("  +1" + zeros + ".5abc"), DBL_MAX);
  // Far below the smallest double: the nearest double is 0, however many
  // zeros stand before the point.
  for (const std::string whole : {"0", "00", "000", "", "-0", "-00"}) {
    EXPECT_EQ(readNumber(whole + "." + zeros + "1"), 0.0) << whole;
  }
  // 800 digits, yet still zero: the length of a text alone must not count as being out of range.
  EXPECT_EQ(readNumber(zeros + zeros), 0.0);
  // Tiny but representable values keep their nearest double.
  for (int places : {300, 310, 320}) {
    // Gives 7 * 10^-301, 7 * 10^-311 and 7 * 10^-321. The last two lie below DBL_MIN, where
    // doubles have fewer digits but aren't yet 0.
    const std::string text = "0." + std::string(static_cast<std::size_t>(places), '0') + "7";
    EXPECT_EQ(readNumber(text), std::strtod(text.c_str(), nullptr)) << places;
    // Guards the comparison above, which would also pass if both readers gave 0.
    EXPECT_GT(readNumber(text), 0.0) << places;
  }
}

struct WriteCase {
  double value;
  std::string text;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.text; }

class WritingANumber : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritingANumber, GivesItsShortestPlainDecimal) {
  EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

// Both zeros are written "0". The sum 0.1 + 0.2 needs all 17 digits, since a shorter text would
// read back as another double.
INSTANTIATE_TEST_SUITE_P(
    Values, WritingANumber,
    ::testing::Values(WriteCase{0, "0"}, WriteCase{-0.0, "0"}, WriteCase{-1, "-1"},
                      WriteCase{1, "1"}, WriteCase{1025, "1025"}, WriteCase{100, "100"},
                      WriteCase{-250, "-250"}, WriteCase{1e20, "100000000000000000000"},
                      WriteCase{-1e20, "-100000000000000000000"},
                      WriteCase{1e22, "10000000000000000000000"},
                      WriteCase{9007199254740992.0, "9007199254740992"}, WriteCase{0.5, "0.5"},
                      WriteCase{22.5, "22.5"}, WriteCase{-0.25, "-0.25"}, WriteCase{0.1, "0.1"},
                      WriteCase{0.1 + 0.2, "0.30000000000000004"},
                      WriteCase{1e15 + 0.5, "1000000000000000.5"},
                      WriteCase{0.000001, "0.000001"}));

TEST(WritingANumber, ReadsBackExactlyAndNeverUsesAnExponent) {
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937_64 bits(20260101);
  std::vector<double> values{DBL_MAX, -DBL_MAX, DBL_MIN, 4.9406564584124654e-324, 1.0 / 3};
  while (values.size() < 3000) {
    const std::uint64_t b = bits();
    double d = 0;
    // Random bits taken as a double spread over all exponents, very small values included; the
    // patterns for infinity and NaN are left out below, as they have no decimal text.
    std::memcpy(&d, &b, sizeof d);
    if (std::isfinite(d)) values.push_back(d);
  }
  for (double d : values) {
    const std::string text = numberText(d);
    // Allows only digits, a sign and a point, which rules out exponents as well as words such as
    // "inf".
    ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    ASSERT_NE(text.back(), '.') << text;
    ASSERT_EQ(readNumber(text), d) << text;
  }
}

struct AddCase {
  std::string caption;
  double k;
  std::string after;
};

void PrintTo(const AddCase& c, std::ostream* os) {
  *os << '"' << c.caption << "\" + " << c.k << " -> \"" << c.after << '"';
}

class AddingToALabel : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddingToALabel, WritesTheSumBackTheSameWhetherShownOrHidden) {
  const AddCase& c = GetParam();
  Labels l;
  Label& shown = l.form.Label1;
  Label& hidden = l.form.Label2;
  // Makes sure the two labels really differ, or the comparison of shown and hidden would prove
  // nothing.
  ASSERT_TRUE(shown.visible());
  ASSERT_FALSE(hidden.visible());
  shown.setCaption(c.caption);
  hidden.setCaption(c.caption);
  addNumber(shown, c.k);
  addNumber(hidden, c.k);
  EXPECT_EQ(shown.caption(), c.after);
  EXPECT_EQ(hidden.caption(), c.after);
  EXPECT_FALSE(hidden.visible());
}

// Adding 0 still rewrites the caption in its plain form, so "007" becomes "7". Near 10^20 doubles
// lie 16384 apart: adding 1000000 really lands on 100000000000000999424, and the shortest digits
// that read back as that value give the text in the last case.
INSTANTIATE_TEST_SUITE_P(
    Steps, AddingToALabel,
    ::testing::Values(AddCase{"0", -1, "-1"}, AddCase{"-1", 2, "1"}, AddCase{"1024", 1, "1025"},
                      AddCase{"99", 1, "100"}, AddCase{"100", -1, "99"}, AddCase{"1", -1, "0"},
                      AddCase{"-1", 1, "0"}, AddCase{"0", -10, "-10"}, AddCase{"20.5", 2, "22.5"},
                      AddCase{".50", -1, "-0.5"}, AddCase{" 7 ", 1, "8"}, AddCase{"007", 0, "7"},
                      AddCase{"-0", 0, "0"}, AddCase{"", 1, "1"}, AddCase{"abc", 5, "5"},
                      AddCase{"1e5", 1, "2"}, AddCase{"12abc", -2, "10"},
                      // Double precision, no bounds.
                      AddCase{"9007199254740992", 1, "9007199254740992"},
                      AddCase{"99999999999999999999", 1, "100000000000000000000"},
                      // The shortest digits, padded with zeros: no exponent.
                      AddCase{"100000000000000000000", 1000000, "100000000000001000000"}));

TEST(AddingToALabel, CountsStepByStepWithoutDrift) {
  Labels l;
  Label& counter = l.form.Label2;
  setNumber(counter, -3);
  EXPECT_EQ(counter.caption(), "-3");
  // Each step reads the caption and writes it again, so a slip in either direction would add up.
  // The count goes from -3 through 0 to 1997, then down by 4000 to -2003.
  for (int i = 0; i < 2000; ++i) addNumber(counter, 1);
  EXPECT_EQ(counter.caption(), "1997");
  for (int i = 0; i < 4000; ++i) addNumber(counter, -1);
  EXPECT_EQ(counter.caption(), "-2003");
  setNumber(counter, 0);
  EXPECT_EQ(counter.caption(), "0");
  EXPECT_EQ(number(counter), 0);
}

struct FlagCase {
  std::string caption;
  std::string word;
  bool passes;
};

void PrintTo(const FlagCase& c, std::ostream* os) {
  *os << '"' << c.caption << "\" is \"" << c.word << "\": " << c.passes;
}

class TestingAFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(TestingAFlag, MatchesTheWordExactly) {
  const FlagCase& c = GetParam();
  Labels l;
  // Runs on the shown and the hidden label alike; the name in the message tells which one failed.
  for (Label* label : {&l.form.Label1, &l.form.Label2}) {
    label->setCaption(c.caption);
    EXPECT_EQ(isFlag(*label, c.word), c.passes) << label->name();
  }
}

// Case counts, spaces aren't trimmed and the whole caption must match, so "tt" isn't "t". An empty
// caption is a match for the empty word alone.
INSTANTIATE_TEST_SUITE_P(Words, TestingAFlag,
                         ::testing::Values(FlagCase{"t", "t", true}, FlagCase{"T", "t", false},
                                           FlagCase{"t", "T", false}, FlagCase{"c", "t", false},
                                           FlagCase{"a", "a", true}, FlagCase{"A", "a", false},
                                           FlagCase{"b", "a", false}, FlagCase{"t ", "t", false},
                                           FlagCase{" t", "t", false}, FlagCase{"tt", "t", false},
                                           FlagCase{"", "t", false}, FlagCase{"", "", true}));

TEST(SettingAFlag, MakesTheWordTheCaption) {
  Labels l;
  Label& flag = l.form.Label2;
  setFlag(flag, "t");
  EXPECT_EQ(flag.caption(), "t");
  EXPECT_TRUE(isFlag(flag, "t"));
  // Setting a second word replaces the first, so the label holds one flag at a time.
  setFlag(flag, "c");
  EXPECT_EQ(flag.caption(), "c");
  EXPECT_FALSE(isFlag(flag, "t"));
  EXPECT_TRUE(isFlag(flag, "c"));
  EXPECT_FALSE(flag.visible());
}

}  // namespace
}  // namespace shell
