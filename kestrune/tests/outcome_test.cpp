// The end of a round: a win counted once under its prompts, a loss with
// its explosion, and what "Play Again?", "Main Menu" and "Mission" leave.
#include <cstdint>

#include "kestrune/tests/game.h"

namespace kestrune::testing {
namespace {

const std::string kWin = "You Win!!! | 48 | You Win!!!";
const std::string kLose = "You lose. | 48 | You lose.";
const std::string kAgain = "Play again? | 36 | Play Again?";

std::vector<int> layout(Game& g) {
  std::vector<int> out;
  for (int i = 0; i < 25; ++i) out.push_back(g.content(static_cast<Index>(i)));
  return out;
}

// Opens the five parts' cabinets; the win poll then opens "You Win!!!".
void findAllParts(Game& g) {
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(g.open(g.first(k)));
}

// The win poll finds nothing to do between clicks and sleeps, with no
// wake-up asked; the fifth part wakes it, and it opens the win prompt
// within one of its 10 ms intervals. Sleeping for real here: no left-out
// tick is run to check it.
TEST(Win, OpensWithinOneIntervalOfTheLastPartWithThePollAsleepBefore) {
  Game g;
  g.ui.setCheckSleeping(false);
  Form2& b = g.searching();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(g.open(g.first(k)));
  g.ui.advance(500);
  ASSERT_TRUE(g.ui.sleeping(b.Timer1));
  EXPECT_TRUE(g.ui.counting(b.Timer1));
  EXPECT_FALSE(g.ui.wake().has_value()) << "a timer runs although every timer sleeps";
  g.ui.advance(3);  // out of step with the poll's 10 ms
  std::int64_t openedAfter = -1;
  std::string score;
  const std::int64_t lastPart = g.ui.now();
  g.ui.answer(shell::prompt::kAnswerOk, [&] {
    openedAfter = g.ui.now() - lastPart;
    score = g.score();
  });
  g.ui.answer(shell::prompt::kAnswerYes);
  ASSERT_TRUE(g.open(g.first(4)));
  EXPECT_FALSE(g.ui.sleeping(b.Timer1));
  g.ui.advance(10);
  ASSERT_GE(openedAfter, 0) << "no win prompt";
  EXPECT_LE(openedAfter, 10);
  EXPECT_EQ(shownAll(g.ui).front(), kWin);
  EXPECT_EQ(score, "1");
}

TEST(Win, CountedOnceHoweverLongItsPromptsStayOpen) {
  Game g;
  Form2& b = g.searching();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(g.open(g.first(k)));
  g.ui.advance(500);
  EXPECT_TRUE(g.ui.prompts().empty());

  std::int64_t lastPart = 0;
  g.ui.answer(shell::prompt::kAnswerOk, [&] {
    EXPECT_LE(g.ui.now() - lastPart, 10);
    EXPECT_EQ(g.score(), "1");
    g.ui.advance(5000);
    EXPECT_EQ(g.score(), "1");
    EXPECT_EQ(b.Label2.caption(), "Your score is: 1");  // refreshed behind the prompt
    EXPECT_EQ(g.partsFound(), 5);
  });
  g.ui.answer(shell::prompt::kAnswerYes, [&] {
    g.ui.advance(5000);
    EXPECT_EQ(g.score(), "1");
    EXPECT_EQ(b.Label2.caption(), "Your score is: 1");
  });
  lastPart = g.ui.now();
  EXPECT_TRUE(g.open(g.first(4)));
  g.ui.advance(10);
  EXPECT_EQ(shownAll(g.ui), (std::vector<std::string>{kWin, kAgain}));
  EXPECT_EQ(g.score(), "1");

  // Yes started a new round; its win counts again.
  EXPECT_EQ(g.partsFound(), 0);
  g.ui.advance(1000);
  g.ui.answer(shell::prompt::kAnswerOk, [&] { g.ui.advance(2000); });
  g.ui.answer(shell::prompt::kAnswerYes);
  findAllParts(g);
  g.ui.advance(10);
  EXPECT_EQ(g.score(), "2");
  EXPECT_EQ(g.ui.prompts().size(), 4u);
}

TEST(Loss, ExplosionEndsUnderTheOpenPromptWithOpenedCabinetsGreyed) {
  Game g;
  Form2& b = g.searching();
  const Index empty = g.first(kEmpty);
  const Index part = g.first(2);
  const Index bomb = g.first(kBomb);
  EXPECT_TRUE(g.open(empty));
  EXPECT_TRUE(g.open(part));

  g.ui.answer(shell::prompt::kAnswerOk, [&] {
    EXPECT_EQ(g.score(), "-1");
    EXPECT_TRUE(b.Image1.visible());
    EXPECT_EQ(g.visibleButtons(), 0);
    EXPECT_EQ(g.visibleContents(), 25);
    g.ui.advance(999);
    EXPECT_TRUE(b.Image1.visible());
    EXPECT_EQ(b.Label2.caption(), "Your score is: -1");
    g.ui.advance(1);
    EXPECT_FALSE(b.Image1.visible());
    EXPECT_EQ(g.visibleButtons(), 25);
    for (int i = 0; i < 25; ++i) {
      const auto at = static_cast<Index>(i);
      EXPECT_EQ(b.Command1[at].enabled(), at != empty && at != part) << "cabinet " << i;
    }
    EXPECT_TRUE(b.Image2[2].visible());
    EXPECT_FALSE(g.ui.counting(b.Timer2));
  });
  g.ui.answer(shell::prompt::kAnswerYes, [&] { g.ui.advance(3000); });
  EXPECT_TRUE(g.open(bomb));
  EXPECT_EQ(shownAll(g.ui), (std::vector<std::string>{kLose, kAgain}));

  // The new round: nothing found, every cabinet closed after its first look,
  // and the lost click did not reach into it.
  EXPECT_EQ(g.partsFound(), 0);
  EXPECT_EQ(g.visibleButtons(), 0);
  EXPECT_TRUE(b.Command1[bomb].enabled());
  g.ui.advance(1000);
  for (auto* button : b.Command1.members()) EXPECT_TRUE(button->enabled());
  EXPECT_EQ(g.score(), "-1");
}

TEST(Loss, YesBeforeTheExplosionEndsGivesAFullFirstLook) {
  Game g;
  Form2& b = g.searching();
  const std::int64_t lost = g.ui.now();
  g.ui.answer(shell::prompt::kAnswerOk, [&] { g.ui.advance(200); });
  g.ui.answer(shell::prompt::kAnswerYes, [&] { g.ui.advance(300); });
  EXPECT_TRUE(g.open(g.first(kBomb)));
  ASSERT_EQ(g.ui.now(), lost + 500);
  EXPECT_FALSE(b.Image1.visible());

  // The lost round's explosion end was due at +1000: it must not come.
  g.ui.advance(500);
  EXPECT_FALSE(b.Image1.visible());
  EXPECT_EQ(g.visibleButtons(), 0);
  EXPECT_EQ(g.visibleContents(), 25);
  // The new round's first look runs its whole second from the Yes.
  g.ui.advance(499);
  EXPECT_EQ(g.visibleButtons(), 0);
  g.ui.advance(1);
  EXPECT_EQ(g.visibleButtons(), 25);
  EXPECT_FALSE(b.Image1.visible());
  EXPECT_EQ(g.partsFound(), 0);
}

TEST(Rounds, MainMenuThenMissionDealsAFreshRoundAndKeepsTheScore) {
  Game g;
  g.clickBorder({11, 0, 8, 3, 11});  // score 5, so an unchanged score is not just 0
  g.searching();
  EXPECT_TRUE(g.open(g.first(0)));
  EXPECT_TRUE(g.open(g.first(1)));
  const auto before = layout(g);

  Form2& b = g.nextMission();
  EXPECT_NE(layout(g), before);
  EXPECT_EQ(g.partsFound(), 0);
  EXPECT_EQ(g.visibleButtons(), 0);
  EXPECT_EQ(g.score(), "5");
  g.ui.advance(1000);
  for (auto* button : b.Command1.members()) EXPECT_TRUE(button->enabled());
  g.ui.advance(100);
  EXPECT_EQ(b.Label2.caption(), "Your score is: 5");
}

TEST(Rounds, MissionDuringAHiddenFirstLookGetsAFullFirstLook) {
  Game g;
  Form2& b = g.mission();
  g.ui.advance(600);
  EXPECT_TRUE(g.ui.click(b.Command2));
  g.ui.advance(100);
  g.mission();
  g.ui.advance(999);
  EXPECT_EQ(g.visibleButtons(), 0);
  g.ui.advance(1);
  EXPECT_EQ(g.visibleButtons(), 25);
}

TEST(Rounds, ScoreLineFollowsTheMainMenusScore) {
  Game g;
  Form2& b = g.mission();
  EXPECT_TRUE(g.ui.click(b.Command2));
  g.clickBorder({11, 0, 8, 3, 11});
  g.ui.advance(10);
  EXPECT_EQ(b.Label2.caption(), "Your score is: 5");
}

}  // namespace
}  // namespace kestrune::testing
