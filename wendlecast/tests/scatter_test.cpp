// Start, the scatter's ticks and its end on the floor, and Collect Cards,
// from every state of the game.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "wendlecast/tests/game.h"

namespace wendlecast::testing {
namespace {

using shell::testing::PrintTo;

// The caption of Label1 is the state flag: "t" while Start may scatter, "c" once the cards lie on
// the floor.
TEST(Field, OpensCollectedWithNothingShownAndNoTimerRunning) {
  Game g;
  EXPECT_TRUE(g.shown().empty());
  EXPECT_EQ(g.f.Label1.caption(), "t");
  EXPECT_TRUE(g.timersOff());
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{kRed});
}

// One second holds ten intervals of 100 ms, but the end falls on the tenth, so nine throws can be
// seen. Duplicate draws explain why a throw is a range from 1 to 53 and not a fixed 53.
TEST(Scatter, StartFromCollectedThrowsOneToFiftyThreeNewCardsEveryTenthOfASecond) {
  Game g;
  ASSERT_TRUE(g.start());
  EXPECT_TRUE(g.scattering());
  EXPECT_TRUE(g.shown().empty()) << "the first throw comes one interval after Start";
  g.ui.advance(99);
  EXPECT_TRUE(g.shown().empty());

  g.ui.advance(1);

  std::vector<int> previous;
  // The loop begins at 100 ms, just after the first throw, and each pass adds 50 + 50 ms, so the
  // ninth pass finishes at 1000 ms. On the first pass the previous throw is the empty list.
  for (int tick = 1; tick <= 9; ++tick) {
    const std::vector<int> now = g.shown();
    EXPECT_GE(now.size(), 1u) << "tick " << tick;
    EXPECT_LE(now.size(), 53u) << "tick " << tick;
    EXPECT_NE(now, previous) << "tick " << tick << " threw the same cards again";
    EXPECT_EQ(g.f.Label1.caption(), "t");
    EXPECT_TRUE(g.scattering());
    // Between two ticks nothing moves.
    g.ui.advance(50);
    EXPECT_EQ(g.shown(), now) << "tick " << tick;
    previous = now;
    g.ui.advance(50);
  }
  EXPECT_EQ(g.shown(), floorRow()) << "the tenth interval ends the scatter";
}

TEST(Scatter, EndsOneSecondAfterStartWithExactlyTheFloorRowAndNoLaterTick) {
  Game g;
  ASSERT_TRUE(g.start());
  g.ui.advance(999);
  EXPECT_TRUE(g.scattering());
  g.ui.advance(1);
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.f.Label1.caption(), "c");
  EXPECT_TRUE(g.timersOff());
  EXPECT_FALSE(g.ui.wake().has_value()) << "nothing is left to wake the program";

  // The change count catches a late tick that shows the same row again, which comparing the shown
  // squares alone would miss.
  const auto changes = g.ui.changes();
  g.ui.advance(10000);
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.ui.changes(), changes) << "a tick came after the end";
}

TEST(Scatter, TheEndHidesWhateverTheLastTickShowed) {
  Game g;
  ASSERT_TRUE(g.start());
  // At 900 ms the ninth tick is over and the end is 100 ms away. Squares 0, 7, 14 and so on are
  // then shown by hand, so the test doesn't depend on where the draws fell: an end that merely
  // showed the floor row would leave them visible.
  g.ui.advance(900);
  // Cards above the floor row as the last tick leaves them.
  for (int i = 0; i < kFloorFirst; i += 7) g.f.Shape1[square(i)].setVisible(true);
  g.ui.advance(100);
  EXPECT_EQ(g.shown(), floorRow());
}

// Start in each state: what the field, the flag and the timers do.
struct StartCase {
  const char* name;
  std::function<void(Game&)> before;
  bool scatters;  // the press starts (or keeps) a scatter
};

// The two longer cases repeat the two simple ones after a further round, to show that the flag
// returns to the same states and that Start treats them alike.
const StartCase kStartCases[] = {
    {"Collected", [](Game&) {}, true},
    {"CollectedAfterAScatter",
     [](Game& g) {
       g.scatter();
       EXPECT_TRUE(g.collect());
     },
     true},
    {"OnTheFloor", [](Game& g) { g.scatter(); }, false},
    {"OnTheFloorAfterTwoScatters",
     [](Game& g) {
       g.scatter();
       EXPECT_TRUE(g.collect());
       g.scatter();
     },
     false},
};

class StartIn : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartIn, ScattersOnlyWhenCollected) {
  Game g;
  GetParam().before(g);
  const std::vector<int> before = g.shown();
  const std::string flag = g.f.Label1.caption();
  ASSERT_TRUE(g.start());
  // An ignored press is checked at once and again after 2000 ms, twice the length of a scatter, so
  // that a timer started by mistake would have run out and moved the cards.
  if (!GetParam().scatters) {
    EXPECT_EQ(g.shown(), before);
    EXPECT_EQ(g.f.Label1.caption(), flag);
    EXPECT_TRUE(g.timersOff());
    g.ui.advance(2000);
    EXPECT_EQ(g.shown(), before) << "no card moves";
    EXPECT_EQ(g.f.Label1.caption(), "c");
    return;
  }
  EXPECT_TRUE(g.shown().empty());
  EXPECT_TRUE(g.scattering());
  g.ui.advance(100);
  EXPECT_FALSE(g.shown().empty());
  g.ui.advance(900);
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.f.Label1.caption(), "c");
  EXPECT_TRUE(g.timersOff());
}

INSTANTIATE_TEST_SUITE_P(Wendlecast, StartIn, ::testing::ValuesIn(kStartCases), caseName);

// The end timer runs from the first Start: 450 + 50 + 499 + 1 = 1000 ms. If a later press
// restarted it, the scatter would still be running at the last step.
TEST(Scatter, StartAgainDuringAScatterEmptiesTheFieldAndKeepsTheFirstSecond) {
  Game g;
  ASSERT_TRUE(g.start());
  g.ui.advance(450);
  ASSERT_FALSE(g.shown().empty());
  ASSERT_TRUE(g.start());
  EXPECT_TRUE(g.shown().empty());
  EXPECT_TRUE(g.scattering());
  // This reaches 500 ms, the fifth tick counted from the first Start. Had the second press
  // restarted the tick timer, the next throw would come at 550 ms and the field would still be
  // empty here.
  g.ui.advance(50);
  EXPECT_FALSE(g.shown().empty()) << "the ticks keep their pace";
  ASSERT_TRUE(g.start());
  g.ui.advance(499);
  EXPECT_TRUE(g.scattering());
  g.ui.advance(1);
  EXPECT_EQ(g.shown(), floorRow()) << "the scatter ends one second after the first Start";
  EXPECT_EQ(g.f.Label1.caption(), "c");
  EXPECT_TRUE(g.timersOff());
  ASSERT_TRUE(g.start());
  EXPECT_TRUE(g.timersOff()) << "Start is ignored on the floor again";
}

TEST(Collect, AtRestLeavesTheFieldEmptyAndAllowsStart) {
  Game g;
  // The count is taken before the press, so the test also shows that collecting an empty field
  // changes nothing on the screen.
  const auto changes = g.ui.changes();
  ASSERT_TRUE(g.collect());
  EXPECT_TRUE(g.shown().empty());
  EXPECT_EQ(g.f.Label1.caption(), "t");
  EXPECT_TRUE(g.timersOff());
  EXPECT_EQ(g.ui.changes(), changes) << "nothing to change";
  ASSERT_TRUE(g.start());
  EXPECT_TRUE(g.scattering());
}

TEST(Collect, OnTheFloorClearsTheRowAndAllowsStart) {
  Game g;
  g.scatter();
  ASSERT_TRUE(g.collect());
  EXPECT_TRUE(g.shown().empty());
  EXPECT_EQ(g.f.Label1.caption(), "t");
  EXPECT_TRUE(g.timersOff());
  g.ui.advance(5000);
  EXPECT_TRUE(g.shown().empty());
}

// Collect Cards hides the cards but leaves both timers running. Pressed at 350 ms, it is followed
// by the fourth tick at 400 ms and by the end at 350 + 50 + 600 = 1000 ms, which sets the flag to
// "c" in spite of the press.
TEST(Collect, DuringAScatterEmptiesTheFieldButTheScatterStillEndsOnTheFloor) {
  Game g;
  ASSERT_TRUE(g.start());
  g.ui.advance(350);
  ASSERT_FALSE(g.shown().empty());
  ASSERT_TRUE(g.collect());
  EXPECT_TRUE(g.shown().empty());
  EXPECT_EQ(g.f.Label1.caption(), "t");
  EXPECT_TRUE(g.scattering());
  g.ui.advance(50);
  EXPECT_FALSE(g.shown().empty()) << "the next tick throws new cards";
  g.ui.advance(600);
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.f.Label1.caption(), "c");
  EXPECT_TRUE(g.timersOff());
  ASSERT_TRUE(g.start());
  EXPECT_EQ(g.shown(), floorRow()) << "Start is ignored on the floor";
  EXPECT_TRUE(g.timersOff());
}

TEST(Scatter, EverySquareIsReachedSoonerOrLater) {
  Game g;
  std::set<int> reached;
  std::set<int> lastThrows;
  float clock = 43200.0f;
  // The bound of 200 rounds allows at most 200 x 9 x 53 = 95,400 draws for the 1024 squares, about
  // 93 a square, so a square still missing points to the range of the draws and not to bad luck.
  // The loop stops early once the set is full.
  for (int round = 0; round < 200 && reached.size() < kSquares; ++round) {
    ASSERT_TRUE(g.start());
    for (int tick = 0; tick < 10; ++tick) {
      // The clock is set separately from the timers, so it is moved by 0.1 for each 100 ms
      // advance.
      g.ui.setClock(clock += 0.1f);
      g.ui.advance(100);
      // Leaves before the squares are recorded, because the floor row is placed by the end of the
      // scatter and would count squares that no throw had reached.
      if (g.f.Label1.caption() == "c") break;
      for (int i : g.shown()) reached.insert(i);
    }
    ASSERT_TRUE(g.collect());
  }
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(kSquares));
  EXPECT_TRUE(reached.count(kSquares - 1)) << "the bottom-right square";
  EXPECT_TRUE(reached.count(0)) << "the top-left square";
}

// The clock is not set anywhere in this test. Collecting the throws in a set demands that all nine
// differ from one another, which is stricter than comparing each with the one before.
TEST(Scatter, AnUnchangedClockStillThrowsFreshCards) {
  Game g;
  ASSERT_TRUE(g.start());
  std::set<std::vector<int>> throws;
  for (int tick = 1; tick <= 9; ++tick) {
    g.ui.advance(100);
    EXPECT_GT(g.shown().size(), 1u) << "53 draws of one tick are not all equal";
    throws.insert(g.shown());
  }
  EXPECT_EQ(throws.size(), 9u);
}

}  // namespace
}  // namespace wendlecast::testing
