// Draws from the clock-seeded generator.
#include "shell/forms/chance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "shell/forms/program.h"
#include "shell/testing/headless.h"

namespace shell {
namespace {

class Blank : public Window {
 public:
  explicit Blank(Program& p) : Window(p, "Form1") {}
};

// A program whose clock stands still unless a test moves it.
struct Running {
  testing::Headless ui;
  Program program{ui};
  explicit Running(float clock = 43200.25f) { ui.setClock(clock); }
};

// Draws `count` values over `n`, reseeding before every draw.
std::map<int, int> tally(Program& p, float n, int count) {
  std::map<int, int> seen;
  for (int i = 0; i < count; ++i) {
    p.randomize();
    ++seen[p.draw(n)];
  }
  return seen;
}

TEST(Draw, OverOneIsAlwaysZeroAndOverTwoOnlyZeroOrOne) {
  Running r;
  EXPECT_EQ(tally(r.program, 1, 5000), (std::map<int, int>{{0, 5000}}));
  const auto two = tally(r.program, 2, 5000);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_GT(two.at(0), 2200);
  EXPECT_GT(two.at(1), 2200);
}

TEST(Draw, AfterReseedsWithAnUnchangedClockGivesFreshValues) {
  Running r(61234.5f);
  std::vector<int> drawn;
  for (int i = 0; i < 53; ++i) {
    r.program.randomize();
    drawn.push_back(r.program.draw(1024));
  }
  const std::set<int> distinct(drawn.begin(), drawn.end());
  // 53 draws over 1024 repeat a value rarely; a reseed that restarted the
  // sequence would give one value 53 times.
  EXPECT_GE(distinct.size(), 45u);

  // Two reseeds with the same clock value lead to different runs.
  std::array<float, 8> first{}, second{};
  r.program.randomize();
  for (float& v : first) v = r.program.chance().next();
  r.program.randomize();
  for (float& v : second) v = r.program.chance().next();
  EXPECT_NE(first, second);
}

TEST(Draw, FollowsTheClockItIsSeededFrom) {
  // Programs with the same history and clock draw alike; a different clock
  // reading leads elsewhere.
  const auto run = [](float clock) {
    Running r(clock);
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) {
      r.program.randomize();
      out.push_back(r.program.draw(1000));
    }
    return out;
  };
  EXPECT_EQ(run(3600.5f), run(3600.5f));
  EXPECT_NE(run(3600.5f), run(3601.5f));

  Running a(100.0f), b(100.0f);
  a.program.randomize();
  b.program.randomize();
  EXPECT_EQ(a.program.draw(30000), b.program.draw(30000));
  a.ui.setClock(100.25f);
  a.program.randomize();
  b.program.randomize();
  std::vector<int> fromA, fromB;
  for (int i = 0; i < 8; ++i) {
    fromA.push_back(a.program.draw(30000));
    fromB.push_back(b.program.draw(30000));
  }
  EXPECT_NE(fromA, fromB);
}

TEST(Draw, OverTwentyFiveReachesEveryValueAboutEvenly) {
  Running r;
  const auto seen = tally(r.program, 25, 25000);
  ASSERT_EQ(seen.size(), 25u);
  EXPECT_EQ(seen.begin()->first, 0);
  EXPECT_EQ(seen.rbegin()->first, 24);
  for (const auto& [value, count] : seen) {
    EXPECT_GT(count, 850) << value;
    EXPECT_LT(count, 1150) << value;
  }
  // Without reseeding in between, too.
  Chance c;
  c.reseed(12.5f);
  std::array<int, 25> counts{};
  for (int i = 0; i < 25000; ++i) {
    const Index v = c.draw(25);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 25);
    ++counts[static_cast<std::size_t>(v)];
  }
  for (int count : counts) {
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }
}

TEST(Draw, StaysBelowTheRangeForEveryRangeAGameUses) {
  Chance c;
  c.reseed(5.0f);
  float highest = 0;
  double sum = 0;
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    const float r = c.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    highest = std::max(highest, r);
    sum += r;
  }
  EXPECT_GT(highest, 0.9999f);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.005);

  for (float n : {1.0f, 2.0f, 3.0f, 9.0f, 25.0f, 53.0f, 1024.0f, 9600.0f, 19200.0f, 32767.0f}) {
    int top = 0;
    for (int i = 0; i < 20000; ++i) {
      const Index v = c.draw(n);
      ASSERT_GE(v, 0) << n;
      ASSERT_LT(v, n) << n;
      top = std::max(top, int(v));
    }
    EXPECT_GE(top, int(n * 0.99f) - 1) << n;
  }
}

TEST(Draw, BeyondSixteenBitsSaturatesInsteadOfWrapping) {
  Chance c;
  c.reseed(1.0f);
  int saturated = 0;
  for (int i = 0; i < 1000; ++i) {
    const Index v = c.draw(1e9f);
    ASSERT_GE(v, 0);
    if (v == std::numeric_limits<Index>::max()) ++saturated;
  }
  EXPECT_GT(saturated, 990);
  for (int i = 0; i < 1000; ++i) {
    const Index v = c.draw(65536.0f * 2);
    ASSERT_GE(v, 0);
  }
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(c.drawLess(1, 1e9f), std::numeric_limits<Index>::min());
  }
}

TEST(DrawLess, SubtractsBeforeTheWholePartIsTaken) {
  Chance c;
  c.reseed(777.0f);
  std::map<int, int> minusOne;
  std::map<int, int> minusHalf;
  for (int i = 0; i < 30000; ++i) {
    ++minusOne[c.drawLess(3, 1)];
    ++minusHalf[c.drawLess(1, 0.5f)];
  }
  // r * 3 - 1 lies in [-1, 2): -1, 0 and 1, each a third of the time.
  ASSERT_EQ(minusOne.size(), 3u);
  for (int v : {-1, 0, 1}) {
    EXPECT_GT(minusOne[v], 9000) << v;
    EXPECT_LT(minusOne[v], 11000) << v;
  }
  // r - 0.5 lies in [-0.5, 0.5): the floor goes down to -1 for half.
  ASSERT_EQ(minusHalf.size(), 2u);
  EXPECT_GT(minusHalf[-1], 14000);
  EXPECT_GT(minusHalf[0], 14000);

  // The same value with and without the offset.
  Chance a = c;
  Chance b = c;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(a.drawLess(1024, 24), b.draw(1024) - 24);
  }
}

}  // namespace
}  // namespace shell
