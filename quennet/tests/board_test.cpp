// The player's move, the line check, the draw and the board reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "quennet/tests/game.h"

namespace quennet::testing {
namespace {

TEST(PlayerMove, PlacesXAtOnceAndTheComputerAnswers100msLater) {
  Game g;
  EXPECT_EQ(g.board(), kEmpty);
  EXPECT_FALSE(g.f.Timer1.enabled());

  ASSERT_TRUE(g.click(4));
  EXPECT_EQ(g.board(), ".../.X./...");
  EXPECT_TRUE(g.f.Timer1.enabled());
  EXPECT_FALSE(g.click(4)) << "the button of a taken square takes no click";

  // Timer1's interval is 100, so stopping at 99 and then stepping 1 pins the answer to the exact
  // tick: no O before it, one O on it.
  g.h.ui.advance(99);
  EXPECT_TRUE(g.rings().empty());
  g.h.ui.advance(1);
  EXPECT_EQ(g.rings().size(), 1u);
  EXPECT_FALSE(g.f.Timer1.enabled());
  EXPECT_FALSE(g.h.ui.counting(g.f.Timer1));

  // computerMove ends by disabling Timer1, so another 1000 ms, ten intervals long, must add
  // nothing to the board.
  const std::string after = g.board();
  g.h.ui.advance(1000);
  EXPECT_EQ(g.board(), after) << "the computer moves once per click";
  EXPECT_EQ(g.scores(), "O 0 X 0");
}

TEST(PlayerMove, EnterPressesTheFocusedFirstButton) {
  Game g;
  EXPECT_EQ(g.f.focused(), &g.f.Command1[0]);
  // No time is advanced after the key, so the board holds the X on square 0 and no O yet.
  ASSERT_TRUE(g.h.ui.enter(g.f));
  EXPECT_EQ(g.board(), "X../.../...");
}

// The timer goes on counting from the first click: one O, 100 ms after it.
TEST(PlayerMove, TwoQuickClicksGiveTwoXAndOneO) {
  Game g;
  ASSERT_TRUE(g.click(0));
  // The second click lands at 60 ms and enables a timer that is already enabled. The 40 ms below
  // complete the first click's 100 ms; a count restarted by the second click would end only at 160
  // ms, and the board would still lack its O.
  g.h.ui.advance(60);
  ASSERT_TRUE(g.click(4));
  EXPECT_EQ(g.board(), "X../.X./...");
  g.h.ui.advance(40);
  // X on 0 and 4: the computer blocks the diagonal.
  EXPECT_EQ(g.board(), "X../.X./..O");
  g.h.ui.advance(1000);
  EXPECT_EQ(g.board(), "X../.X./..O");
}

TEST(PlayerMove, TheMarksBoardTakesNoInput) {
  Game g;
  g.place("XO./.../...");
  for (int i = 0; i < 9; ++i) {
    const auto s = static_cast<shell::Index>(i);
    // The centre of the square's cell in the left grid, in twips: square 5 gives x = 480 * 2 + 240
    // = 1200 and y = 480 * 1 + 240 = 720.
    const float x = 480.0f * static_cast<float>(i % 3) + 240;
    const float y = 480.0f * static_cast<float>(i / 3) + 240;
    g.h.ui.pressAt(g.f, x, y);
    g.h.ui.releaseAt(g.f, x, y);
    EXPECT_FALSE(g.h.ui.click(g.f.Image1[s]));
    EXPECT_FALSE(g.h.ui.click(g.f.Image2[s]));
    EXPECT_FALSE(g.h.ui.click(g.f.Image3[s]));
  }
  // Long enough for Timer1 to fire if a press had started it, so an unwanted answer by the
  // computer would show up too.
  g.h.ui.advance(1000);
  EXPECT_EQ(g.board(), "XO./.../...");
  EXPECT_EQ(g.scores(), "O 0 X 0");
}

struct LineCase {
  const char* name;
  // Three rows from the top, split by slashes, with a dot for a free square; the click then names
  // a square from 0 to 8.
  const char* before;
  int click;
  const char* scores;
};

// GoogleTest finds this overload through the namespace of LineCase and uses it to print the
// parameter in place of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name << ": " << c.before << " X on " << c.click << " -> " << c.scores;
}

class PlayersLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlayersLine, ScoresOnePointClearsTheBoardAndTheComputerOpensTheNext) {
  Game g;
  g.place(GetParam().before);
  ASSERT_TRUE(g.click(GetParam().click));
  EXPECT_EQ(g.scores(), GetParam().scores);
  EXPECT_EQ(g.board(), kEmpty);
  // playerMove enables Timer1 before wchk scores the line, and rstrt leaves the timer alone. The
  // pending answer therefore survives the reset and falls on the fresh board as the next game's
  // first mark.
  EXPECT_TRUE(g.f.Timer1.enabled());
  g.h.ui.advance(100);
  EXPECT_EQ(g.rings().size(), 1u);
  // A single O on an empty board completes no line, so the scores must not move again.
  EXPECT_EQ(g.scores(), GetParam().scores);
  EXPECT_FALSE(g.f.Timer1.enabled());
}

// In the diagonal case the ninth square also completes 0, 4, 8. The win clears the used flags
// before wchk looks for a full board, so X gets 1 point and no draw is awarded on top.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayersLine,
    ::testing::Values(LineCase{"TopRowWithSquaresLeft", "XX./OO./...", 2, "O 0 X 1"},
                      LineCase{"DiagonalWithTheLastSquare", "XOX/OXO/OX.", 8, "O 0 X 1"},
                      LineCase{"MiddleColumn", "OX./.XO/...", 7, "O 0 X 1"},
                      LineCase{"RightToLeftDiagonal", "OOX/.X./...", 6, "O 0 X 1"}),
    caseName);

struct DrawCase {
  const char* name;
  const char* before;
  int click;  // -1: the computer fills the board
};

void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name << ": " << c.before;
  if (c.click >= 0) {
    *os << " X on " << c.click;
  } else {
    *os << " the computer moves";
  }
}

class Draw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Draw, GivesTwoPointsToARandomSideAndClearsTheBoard) {
  std::set<std::string> outcomes;
  // CAT picks the side with draw(2), so one game shows only one outcome. Forty games, each built
  // with a different number from 1000 up, have to produce both.
  for (int k = 0; k < 40; ++k) {
    Game g(1000.0f + 13.7f * static_cast<float>(k));
    g.place(GetParam().before);
    if (GetParam().click >= 0) {
      ASSERT_TRUE(g.click(GetParam().click));
    } else {
      g.computerMoves();
    }
    EXPECT_EQ(g.board(), kEmpty);
    outcomes.insert(g.scores());
    EXPECT_TRUE(g.h.ui.prompts().empty());
  }
  // The set keeps each distinct score once, so equality demands that both sides were favoured at
  // least once and that no other score ever appeared.
  EXPECT_EQ(outcomes, (std::set<std::string>{"O 0 X 2", "O 2 X 0"}));
}

// Neither board gives a line once square 8 is filled. In the second, X on 2 and 5 and on 6 and 7
// both point the blocking rules at 8, the one free square.
INSTANTIATE_TEST_SUITE_P(Boards, Draw,
                         ::testing::Values(DrawCase{"ByThePlayer", "XOX/XOO/OX.", 8},
                                           DrawCase{"ByTheComputer", "XOX/OOX/XX.", -1}),
                         caseName);

TEST(Scores, AddUpOverGames) {
  Game g;
  // The score lives in the caption, so the point must be added as a number: 99 becomes 100, not
  // 991.
  g.f.uscr.setCaption("99");
  g.place("XX./OO./...");
  ASSERT_TRUE(g.click(2));
  EXPECT_EQ(g.f.uscr.caption(), "100");
  EXPECT_EQ(g.f.cscr.caption(), "0");
}

TEST(Layout, WindowAndElements) {
  Game g;
  const Form1& f = g.f;
  EXPECT_EQ(f.caption(), "Quennet! V1.0");
  EXPECT_EQ((std::vector<float>{f.left(), f.top(), f.width(), f.height()}),
            (std::vector<float>{2085, 1980, 3030, 1695}));
  EXPECT_EQ(f.border(), shell::Border::FixedDialog);
  EXPECT_FALSE(f.minButton());
  EXPECT_FALSE(f.maxButton());
  EXPECT_TRUE(f.controlBox());
  EXPECT_FALSE(f.showInTaskbar());
  EXPECT_EQ(f.icon().resource(), ":/quennet/x.svg");
  EXPECT_EQ(f.Timer1.interval(), 100);

  auto place = [](const shell::Element& e) {
    return std::vector<float>{e.left(), e.top(), e.width(), e.height()};
  };
  using P = std::vector<float>;
  EXPECT_EQ(place(f.Command1[0]), (P{1680, 120, 255, 255}));
  // Square 5 is column 2, row 1: left = 1560 + 120 + 2 * 480 = 2640 and top = 120 + 480 = 600. The
  // marks use the same sum without the 1560, and the used flags also drop the 120 inset.
  EXPECT_EQ(place(f.Command1[5]), (P{2640, 600, 255, 255}));
  EXPECT_EQ(place(f.Command1[7]), (P{2160, 1080, 255, 255}));
  EXPECT_EQ(place(f.Image1[5]), (P{1080, 600, 255, 255}));
  EXPECT_EQ(place(f.Image2[7]), (P{600, 1080, 255, 255}));
  EXPECT_EQ(place(f.Image3[5]), (P{960, 480, 480, 480}));
  EXPECT_EQ(place(f.cscr), (P{480, 1440, 255, 255}));
  EXPECT_EQ(place(f.uscr), (P{2520, 1440, 255, 255}));
  EXPECT_EQ(f.cscr.alignment(), shell::Align::Right);
  EXPECT_EQ(f.uscr.alignment(), shell::Align::Right);

  // Each grid has its two horizontal lines first, then its two vertical ones; the last four
  // entries are the first four shifted right by 1560.
  const P ends[8] = {{0, 480, 1440, 480},   {0, 960, 1440, 960},    {480, 0, 480, 1440},
                     {960, 0, 960, 1440},   {1560, 480, 3000, 480}, {1560, 960, 3000, 960},
                     {2040, 0, 2040, 1440}, {2520, 0, 2520, 1440}};
  for (int i = 0; i < 8; ++i) {
    const shell::Line& l = f.Line4[static_cast<shell::Index>(i)];
    EXPECT_EQ((P{l.x1(), l.y1(), l.x2(), l.y2()}), ends[i]) << "Line4(" << i << ")";
  }

  for (const auto* b : f.Command1.members()) EXPECT_EQ(b->caption(), "X");
  EXPECT_EQ(f.Image1[0].picture().resource(), ":/quennet/ring.svg");
  EXPECT_EQ(f.Image2[0].picture().resource(), ":/quennet/xmark.svg");
  EXPECT_EQ(f.Image3[0].picture().resource(), ":/quennet/target.svg");
  EXPECT_TRUE(f.Image1[0].stretch());
  EXPECT_TRUE(f.Image2[0].stretch());
  EXPECT_FALSE(f.Image3[0].stretch());
  // A square's use is kept in the border style alone, so these images stay hidden and their
  // visibility says nothing about whether a square is free.
  for (const auto* used : f.Image3.members()) EXPECT_FALSE(used->visible());

  // The marks lie over the used flags, the O over the X.
  const auto& order = f.elements();
  // Position in the stacking order, where a smaller number lies nearer the top.
  auto at = [&](const shell::Element& e) {
    return std::find(order.begin(), order.end(), &e) - order.begin();
  };
  // Comparing the last element of one array with the first of the next covers both arrays whole,
  // as long as each is stacked in index order.
  EXPECT_LT(at(f.Image1[8]), at(f.Image2[0]));
  EXPECT_LT(at(f.Image2[8]), at(f.Image3[0]));
}

TEST(Layout, Menus) {
  Game g;
  auto describe = [](const shell::Menu& m) {
    // The separators are added even when a shortcut is empty, which is why some expected strings
    // end in a space.
    return m.name() + " " + m.caption() + " " + m.shortcut();
  };
  std::vector<std::string> bar;
  for (const shell::Menu* m : g.f.menus()) {
    bar.push_back(describe(*m));
    // The two leading spaces mark an entry as an item of the menu above it, so the flat list also
    // checks the nesting.
    for (const shell::Menu* item : m->items()) bar.push_back("  " + describe(*item));
  }
  EXPECT_EQ(bar, (std::vector<std::string>{"flemnu &File ", "  mnuext E&xit Ctrl+X",
                                           "mnuhlp &Help ", "  mnuhelp &Help F1", "  mnulne - ",
                                           "  mnuabt &About Ctrl+A"}));
}

}  // namespace
}  // namespace quennet::testing
