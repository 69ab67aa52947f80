// The computer's answer: blocking rules, the random square, the score it can
// make and the turn that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "quennet/tests/game.h"

namespace quennet::testing {
namespace {

struct RuleCase {
  const char* name;
  const char* before;
  const char* after;  // the board once the computer has moved
  const char* scores;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name << ": " << c.before << " -> " << c.after << ", " << c.scores;
}

class Blocking : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Blocking, SendsTheOToTheTargetOfTheLastMatchingRule) {
  // Whatever the clock gives, the rules decide.
  for (float clock : {0.0f, 3600.5f, 43200.0f, 86399.9f}) {
    Game g(clock);
    g.place(GetParam().before);
    g.computerMoves();
    EXPECT_EQ(g.board(), GetParam().after) << "clock " << clock;
    EXPECT_EQ(g.scores(), GetParam().scores);
    EXPECT_FALSE(g.f.Timer1.enabled());
  }
}

// One case for each pair of squares on a line, in the order the rules are
// tested, then boards where several rules or the computer's own line meet.
INSTANTIATE_TEST_SUITE_P(
    Rules, Blocking,
    ::testing::Values(RuleCase{"Rule1", "XX./.../...", "XXO/.../...", "O 0 X 0"},
                      RuleCase{"Rule2", ".../XX./...", ".../XXO/...", "O 0 X 0"},
                      RuleCase{"Rule3", ".../.../XX.", ".../.../XXO", "O 0 X 0"},
                      RuleCase{"Rule4", "X../X../...", "X../X../O..", "O 0 X 0"},
                      RuleCase{"Rule5", ".X./.X./...", ".X./.X./.O.", "O 0 X 0"},
                      RuleCase{"Rule6", "..X/..X/...", "..X/..X/..O", "O 0 X 0"},
                      RuleCase{"Rule7", "X../.X./...", "X../.X./..O", "O 0 X 0"},
                      RuleCase{"Rule8", "..X/.X./...", "..X/.X./O..", "O 0 X 0"},
                      RuleCase{"Rule9", "X.X/.../...", "XOX/.../...", "O 0 X 0"},
                      RuleCase{"Rule10", ".../X.X/...", ".../XOX/...", "O 0 X 0"},
                      RuleCase{"Rule11", ".../.../X.X", ".../.../XOX", "O 0 X 0"},
                      RuleCase{"Rule12", "X../.../X..", "X../O../X..", "O 0 X 0"},
                      RuleCase{"Rule13", ".X./.../.X.", ".X./.O./.X.", "O 0 X 0"},
                      RuleCase{"Rule14", "..X/.../..X", "..X/..O/..X", "O 0 X 0"},
                      RuleCase{"Rule15", "X../.../..X", "X../.O./..X", "O 0 X 0"},
                      RuleCase{"Rule16", "..X/.../X..", "..X/.O./X..", "O 0 X 0"},
                      RuleCase{"Rule17", ".XX/.../...", "OXX/.../...", "O 0 X 0"},
                      RuleCase{"Rule18", ".../.XX/...", ".../OXX/...", "O 0 X 0"},
                      RuleCase{"Rule19", ".../.../.XX", ".../.../OXX", "O 0 X 0"},
                      RuleCase{"Rule20", ".../X../X..", "O../X../X..", "O 0 X 0"},
                      RuleCase{"Rule21", ".../.X./.X.", ".O./.X./.X.", "O 0 X 0"},
                      RuleCase{"Rule22", ".../..X/..X", "..O/..X/..X", "O 0 X 0"},
                      RuleCase{"Rule23", ".../.X./..X", "O../.X./..X", "O 0 X 0"},
                      RuleCase{"Rule24", ".../.X./X..", "..O/.X./X..", "O 0 X 0"},
                      // Rules 5 (to 7) and 7 (to 8) match; rule 1 finds its target taken.
                      RuleCase{"LaterRuleDecides", "XXO/.X./...", "XXO/.X./..O", "O 0 X 0"},
                      // The same with an O on 5 as well: the O on 8 completes the right
                      // column, so the computer scores and the board clears.
                      RuleCase{"LaterRuleDecidesAndCompletesOwnLine", "XXO/.XO/...", ".../.../...",
                               "O 1 X 0"},
                      // Rules 1 (to 2) and 4 (to 6) match.
                      RuleCase{"TwoPairsTwoTargets", "XX./X../...", "XX./X../O..", "O 0 X 0"},
                      // Blocking the top row completes the computer's diagonal: a point,
                      // a cleared board and the player to open the next game.
                      RuleCase{"BlockCompletesOwnLine", "XX./.O./O..", ".../.../...", "O 1 X 0"}),
    caseName);

TEST(Blocking, AfterTheComputersLineTheBoardWaitsForThePlayer) {
  Game g;
  g.place("X../.O./O..");
  ASSERT_TRUE(g.click(1));
  g.h.ui.advance(100);
  EXPECT_EQ(g.scores(), "O 1 X 0");
  g.h.ui.advance(5000);
  EXPECT_EQ(g.board(), kEmpty);
  EXPECT_FALSE(g.f.Timer1.enabled());
}

struct RandomCase {
  const char* name;
  const char* before;
  std::set<int> free;
};

void PrintTo(const RandomCase& c, std::ostream* os) {
  *os << c.name << ": " << c.before << ", O on one of";
  for (int s : c.free) *os << ' ' << s;
}

class RandomSquare : public ::testing::TestWithParam<RandomCase> {};

// With no rule matching, the O lands on a free square, and over many clock
// values on every one of them.
TEST_P(RandomSquare, LandsOnEveryFreeSquareAndNowhereElse) {
  std::set<int> seen;
  Game g;
  for (int k = 0; k < 200; ++k) {
    g.h.ui.setClock(0.25f * static_cast<float>(k));
    g.place(GetParam().before);
    const std::vector<int> before = g.rings();
    g.computerMoves();
    std::vector<int> added;
    for (int s : g.rings()) {
      if (std::find(before.begin(), before.end(), s) == before.end()) added.push_back(s);
    }
    ASSERT_EQ(added.size(), 1u) << g.board();
    EXPECT_TRUE(GetParam().free.count(added[0])) << "O on " << added[0];
    EXPECT_EQ(g.board().find('!'), std::string::npos) << g.board();
    seen.insert(added[0]);
  }
  EXPECT_EQ(seen, GetParam().free);
  EXPECT_EQ(g.scores(), "O 0 X 0");
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RandomSquare,
    ::testing::Values(RandomCase{"EmptyBoard", ".../.../...", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                      RandomCase{"OneX", ".../.X./...", {0, 1, 2, 3, 5, 6, 7, 8}},
                      // Rule 1's target holds an O already: it does not match.
                      RandomCase{"OAlreadyOnTheTarget", "XXO/.../...", {3, 4, 5, 6, 7, 8}}),
    caseName);

}  // namespace
}  // namespace quennet::testing
