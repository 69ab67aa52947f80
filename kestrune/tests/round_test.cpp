// A round on the board: where the bombs and parts go, the first look, and
// what opening each kind of cabinet does.
#include <array>

#include "kestrune/tests/game.h"

namespace kestrune::testing {
namespace {

using shell::testing::PrintTo;  // names the table cases in failure messages

TEST(Placement, EveryRoundHoldsFiveBombsFivePartsAndFifteenEmpty) {
  Game g;
  g.mission();
  std::array<int, 25> bombs{};
  std::array<int, 25> parts{};
  std::array<int, 25> last{};
  int repeats = 0;
  for (int round = 0; round < 300; ++round) {
    // A different clock for some rounds, the same one for runs of others:
    // reseeding with an unchanged clock must still give fresh rounds.
    g.ui.setClock(1000.0f + 37.25f * static_cast<float>(round / 3));
    Form2& b = g.nextMission();
    ASSERT_EQ(g.holding(kBomb).size(), 5u) << "round " << round;
    ASSERT_EQ(g.holding(kEmpty).size(), 15u) << "round " << round;
    for (int k = 0; k < 5; ++k) ASSERT_EQ(g.holding(k).size(), 1u) << "part " << k;
    std::array<int, 25> layout{};
    for (int i = 0; i < 25; ++i) {
      const int c = g.content(static_cast<Index>(i));
      layout[static_cast<std::size_t>(i)] = c;
      bombs[static_cast<std::size_t>(i)] += c == kBomb ? 1 : 0;
      parts[static_cast<std::size_t>(i)] += c >= 0 ? 1 : 0;
    }
    repeats += layout == last ? 1 : 0;
    last = layout;
    ASSERT_EQ(g.partsFound(), 0);
    ASSERT_FALSE(b.Image1.visible());
  }
  EXPECT_EQ(repeats, 0);
  for (int i = 0; i < 25; ++i) {
    EXPECT_GT(bombs[static_cast<std::size_t>(i)], 0) << "cabinet " << i << " never got a bomb";
    EXPECT_GT(parts[static_cast<std::size_t>(i)], 0) << "cabinet " << i << " never got a part";
  }
}

TEST(Placement, ContentsMatchNoTemplateBeforeTheFirstRound) {
  Game g;
  g.clickBorder({2, 10, 1, 9, 2});  // the first-look feature makes the board, hidden
  ASSERT_NE(g.find<Form2>(), nullptr);
  EXPECT_EQ(g.holding(kUnknown).size(), 25u);
}

TEST(FirstLook, ShowsEveryContentAndTakesNoCabinetClick) {
  Game g;
  Form2& b = g.mission();
  EXPECT_TRUE(b.visible());
  EXPECT_FALSE(g.menu().visible());
  g.ui.advance(990);
  EXPECT_EQ(g.visibleContents(), 25);
  EXPECT_EQ(g.visibleButtons(), 0);
  EXPECT_FALSE(g.open(0));
  g.ui.advance(10);
  EXPECT_EQ(g.visibleContents(), 0);
  EXPECT_EQ(g.visibleButtons(), 25);
  for (auto* button : b.Command1.members()) EXPECT_TRUE(button->enabled());
  EXPECT_FALSE(g.ui.counting(b.Timer3));
}

TEST(FirstLook, MainMenuButtonWorks) {
  Game g;
  Form2& b = g.mission();
  g.ui.advance(300);
  EXPECT_TRUE(g.ui.click(b.Command2));
  EXPECT_FALSE(b.visible());
  EXPECT_TRUE(g.menu().visible());
  // The round goes on hidden and its first look still ends on time.
  g.ui.advance(700);
  EXPECT_EQ(g.visibleButtons(), 25);
}

// What each kind of cabinet does when opened, apart from a bomb.
struct OpenCase {
  const char* name;
  int content;  // kEmpty or a part
};

class OpeningCabinet : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpeningCabinet, GreysItsButtonAndShowsOnlyItsPart) {
  Game g;
  Form2& b = g.searching();
  const Index i = g.first(GetParam().content);
  EXPECT_TRUE(g.open(i));
  EXPECT_FALSE(b.Command1[i].enabled());
  EXPECT_TRUE(b.Command1[i].visible());
  EXPECT_FALSE(b.Image7[i].visible());
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(b.Image2[static_cast<Index>(k)].visible(), k == GetParam().content) << "part " << k;
  }
  int enabled = 0;
  for (auto* button : b.Command1.members()) enabled += button->enabled() ? 1 : 0;
  EXPECT_EQ(enabled, 24);
  EXPECT_EQ(g.score(), "0");
  EXPECT_EQ(g.visibleContents(), 0);
  // Opened: it takes no further click.
  EXPECT_FALSE(g.open(i));
  g.ui.advance(100);
  EXPECT_TRUE(g.ui.prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(Kestrune, OpeningCabinet,
                         ::testing::Values(OpenCase{"Empty", kEmpty}, OpenCase{"Detonator", 0},
                                           OpenCase{"Explosives", 1}, OpenCase{"Timer", 2},
                                           OpenCase{"PowerSupply", 3}, OpenCase{"Wire", 4}),
                         caseName);

}  // namespace
}  // namespace kestrune::testing
