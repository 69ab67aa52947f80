// Quitting from the menu and by closing the window, the final score, the
// Help and About boxes, and closing the splash before its hand-over.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "quennet/tests/game.h"
#include "shell/windows/shell_windows.h"

namespace quennet::testing {
namespace {

using shell::testing::Headless;
using shell::testing::PrintTo;

constexpr const char* kConfirm = "Are you sure you want to quit?";

// One way for the player to ask to quit. The ask function returns what the headless call returns,
// and every prompt the request raises is answered and closed before it comes back.
struct Way {
  const char* name;
  std::function<bool(Game&)> ask;
};

// Used both as the parameters of Quit and as a plain loop in MoveUnderPrompt, so a way added here
// runs through both.
const Way kWays[] = {
    {"CtrlX", [](Game& g) { return g.h.ui.shortcut(g.f, "Ctrl+X"); }},
    {"FileExit", [](Game& g) { return g.h.ui.chooseMenu(g.f.mnuext); }},
    {"CloseBox", [](Game& g) { return g.h.ui.closeBox(g.f); }},
};

class Quit : public ::testing::TestWithParam<Way> {};

TEST_P(Quit, AnsweredNoChangesNothing) {
  Game g;
  g.place("X../.O./...");
  g.f.cscr.setCaption("3");
  // The answer has to be queued before the request, because the prompt opens and closes inside
  // ask().
  g.h.ui.answer(shell::prompt::kAnswerNo);
  ASSERT_TRUE(GetParam().ask(g));

  ASSERT_EQ(g.h.ui.prompts().size(), 1u);
  EXPECT_EQ(g.h.ui.lastPrompt().text, kConfirm);
  EXPECT_EQ(g.h.ui.lastPrompt().style, 36);
  EXPECT_EQ(g.h.ui.lastPrompt().title, "Really Quit?");
  EXPECT_FALSE(g.h.ui.ended());
  EXPECT_TRUE(g.f.visible());
  EXPECT_EQ(g.board(), "X../.O./...");
  EXPECT_EQ(g.scores(), "O 3 X 0");

  // Still playable.
  ASSERT_TRUE(g.click(8));
  // X on 0 and 8 points to 4, which the O already holds, so no rule matches and the square is
  // random. Only the number of rings can be checked: the one placed and the new one.
  g.h.ui.advance(100);
  EXPECT_EQ(g.rings().size(), 2u);
}

TEST_P(Quit, AnsweredYesShowsTheFinalScoreOnceAndEnds) {
  Game g;
  // Two different scores, so that a text with O and X swapped would not match.
  g.f.cscr.setCaption("1");
  g.f.uscr.setCaption("2");
  // Help and About are opened first so that the check for an empty window list covers them as well
  // as the splash and the game.
  g.h.ui.chooseMenu(g.f.mnuhelp);
  g.h.ui.chooseMenu(g.f.mnuabt);
  g.f.show();  // back to the front, for the shortcut
  // Answers are taken in the order queued: Yes for the confirmation, then OK for the final score.
  g.h.ui.answer(shell::prompt::kAnswerYes);
  g.h.ui.answer(shell::prompt::kAnswerOk);
  GetParam().ask(g);

  ASSERT_EQ(g.h.ui.prompts().size(), 2u);
  EXPECT_EQ(g.h.ui.prompts()[0].text, kConfirm);
  const shell::testing::PromptRecord& score = g.h.ui.prompts()[1];
  EXPECT_EQ(score.text, "The Final Score: O: 1   X: 2");
  EXPECT_EQ(score.style, 48);
  EXPECT_EQ(score.title, "The Final Score");
  EXPECT_TRUE(g.h.ui.ended());
  EXPECT_TRUE(g.h.program.windows().empty()) << "the splash and both boxes go too";
  // Nothing left in the script means both answers were used.
  EXPECT_EQ(g.h.ui.scriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, Quit, ::testing::ValuesIn(kWays), caseName);

// A new game for each action, since each round ends its program. The queued Yes goes to the
// confirmation, so the dismissal falls on the score prompt.
TEST(Quit, FinalScorePromptEndsHoweverItIsClosed) {
  for (Headless::Action how :
       {Headless::Action::Enter, Headless::Action::Escape, Headless::Action::CloseBox}) {
    Game g;
    g.h.ui.answer(shell::prompt::kAnswerYes);
    g.h.ui.dismiss(how);
    g.h.ui.closeBox(g.f);
    EXPECT_TRUE(g.h.ui.ended());
    EXPECT_EQ(g.h.ui.prompts().size(), 2u);
  }
}

// A board one click before the game ends, with the results accepted on each path: finalScores are
// prompt texts after Yes, scoresAfterNo are in the form of Game::scores().
struct Pending {
  const char* name;
  const char* before;
  // Must be a "." in before, as place() enables the button only on free squares.
  int click;
  // Either text may be right where the move ends in a draw.
  std::set<std::string> finalScores;
  std::set<std::string> scoresAfterNo;
};

void PrintTo(const Pending& c, std::ostream* os) {
  *os << c.name << ": " << c.before << " X on " << c.click << ", then quit";
}

class MoveUnderPrompt : public ::testing::TestWithParam<Pending> {};

// The player quits right after a move; the computer's answer falls due
// while the confirmation is open and counts in the final score.
TEST_P(MoveUnderPrompt, CountsInTheFinalScore) {
  for (const Way& way : kWays) {
    Game g;
    g.place(GetParam().before);
    ASSERT_TRUE(g.click(GetParam().click));
    // 30 ms pass before the prompt and 100 more inside it, 130 in all, which takes the clock past
    // the computer's answer while the confirmation is still open.
    g.h.ui.advance(30);
    g.h.ui.answer(shell::prompt::kAnswerYes, [&] { g.h.ui.advance(100); });
    g.h.ui.answer(shell::prompt::kAnswerOk);
    way.ask(g);
    ASSERT_EQ(g.h.ui.prompts().size(), 2u) << way.name;
    EXPECT_TRUE(GetParam().finalScores.count(g.h.ui.prompts()[1].text))
        << way.name << ": " << g.h.ui.prompts()[1].text;
    EXPECT_TRUE(g.h.ui.ended());
  }
}

TEST_P(MoveUnderPrompt, AnsweredNoTheGameGoesOnFromThatBoard) {
  Game g;
  g.place(GetParam().before);
  ASSERT_TRUE(g.click(GetParam().click));
  g.h.ui.answer(shell::prompt::kAnswerNo, [&] { g.h.ui.advance(100); });
  g.h.ui.shortcut(g.f, "Ctrl+X");
  EXPECT_TRUE(GetParam().scoresAfterNo.count(g.scores())) << g.scores();
  // Both cases finish their game under the prompt, one by a line and one by a full board, so the
  // board is cleared in each.
  EXPECT_EQ(g.board(), kEmpty);
  EXPECT_FALSE(g.f.Timer1.enabled());
  EXPECT_FALSE(g.h.ui.ended());
}

// DrawAward traced: X on 7 gives XOX/OOX/XX., where the pairs 6, 7 and 2, 5 both point to 8. The O
// there gives XOX/OOX/XXO, full and without a line. Both points then go to one side, so either
// score passes.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveUnderPrompt,
    ::testing::Values(
        // X on 0 and 1: the block on 2 completes the computer's diagonal.
        Pending{"ComputersPoint", "X../.O./O..", 1, {"The Final Score: O: 1   X: 0"}, {"O 1 X 0"}},
        // The block on 8 fills the board without a line.
        Pending{"DrawAward",
                "XOX/OOX/X..",
                7,
                {"The Final Score: O: 2   X: 0", "The Final Score: O: 0   X: 2"},
                {"O 2 X 0", "O 0 X 2"}}),
    caseName);

// The score text is fixed when its prompt opens. No time passes during the confirmation, so the O
// comes only under the second prompt: the caption goes to 1 while the text keeps 0.
TEST(MoveUnderPrompt, ComingUnderTheFinalScoreDoesNotChangeItsText) {
  Game g;
  g.place("X../.O./O..");
  ASSERT_TRUE(g.click(1));
  g.h.ui.answer(shell::prompt::kAnswerYes);
  g.h.ui.answer(shell::prompt::kAnswerOk, [&] {
    g.h.ui.advance(100);
    EXPECT_EQ(g.scores(), "O 1 X 0");
  });
  g.h.ui.shortcut(g.f, "Ctrl+X");
  EXPECT_EQ(g.h.ui.lastPrompt().text, "The Final Score: O: 0   X: 0");
  EXPECT_TRUE(g.h.ui.ended());
}

TEST(Splash, ClosedInItsFirstSecondEndsTheProgramWithoutPromptOrGameWindow) {
  shell::testing::Harness h(quennet::start);
  h.ui.advance(999);
  ASSERT_NE(h.find<shell::Form300>(), nullptr);
  EXPECT_EQ(h.find<Form1>(), nullptr);
  ASSERT_TRUE(h.ui.closeBox(*h.find<shell::Form300>()));
  EXPECT_TRUE(h.ui.ended());
  EXPECT_TRUE(h.program.windows().empty());
  // Runs well past the hand-over time to show that closing the splash also cancelled the opening
  // of the game window.
  h.ui.advance(5000);
  EXPECT_EQ(h.ui.activeWindow(), nullptr);
  EXPECT_TRUE(h.ui.prompts().empty());
}

TEST(Splash, HandsOverAfterOneSecond) {
  shell::testing::Harness h(quennet::start);
  // The reference stays good after the hand-over because the splash is hidden, not destroyed.
  const shell::Form300& splash = *h.find<shell::Form300>();
  EXPECT_EQ(splash.Label1.caption(), " Quennet!!!  V 1.0");
  h.ui.advance(999);
  EXPECT_EQ(h.find<Form1>(), nullptr);
  // 999 ms and this one make exactly 1000, which pins the hand-over from both sides.
  h.ui.advance(1);
  ASSERT_NE(h.find<Form1>(), nullptr);
  EXPECT_EQ(h.ui.activeWindow(), h.find<Form1>());
  EXPECT_FALSE(splash.visible());
}

TEST(HelpAndAbout, OpenWhileTheGameStaysPlayable) {
  Game g;
  ASSERT_TRUE(g.click(0));
  ASSERT_TRUE(g.h.ui.shortcut(g.f, "F1"));
  auto* help = g.h.find<shell::Form400>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  // The computer answers behind the box.
  g.h.ui.advance(100);
  EXPECT_EQ(g.rings().size(), 1u);

  g.f.show();  // the player brings the game window back to the front
  ASSERT_TRUE(g.h.ui.shortcut(g.f, "Ctrl+A"));
  auto* about = g.h.find<shell::Form200>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->visible());

  // Help again while it is shown: still the one box.
  ASSERT_TRUE(g.h.ui.chooseMenu(g.f.mnuhelp));
  // The same pointer shows that the menu brought back the existing box and did not make a second
  // one.
  EXPECT_EQ(g.h.find<shell::Form400>(), help);
  EXPECT_TRUE(help->visible());

  EXPECT_TRUE(g.f.visible());
  // Square 4 must still be free. A lone X on 0 matches no rule, so the first O went to a random
  // square that depends on the clock; another default clock in Game could put it here.
  ASSERT_TRUE(g.click(4));
  g.h.ui.advance(100);
  EXPECT_EQ(g.rings().size(), 2u);
  EXPECT_TRUE(g.h.ui.prompts().empty());

  ASSERT_TRUE(g.h.ui.click(about->Command1));
  EXPECT_FALSE(about->visible());
  EXPECT_TRUE(g.f.visible());
}

}  // namespace
}  // namespace quennet::testing
