// Every way out passes through the goodbye prompt, shows the score as it
// stood when the prompt opened, and ends the program however the prompt is
// put away.
#include <functional>

#include "kestrune/tests/game.h"
#include "shell/windows/shell_windows.h"

namespace kestrune::testing {
namespace {

using shell::testing::PrintTo;  // names the table cases in failure messages

// Opens a bomb, says OK to "You lose." and answers "Play Again?".
void loseRound(Game& g, int playAgain) {
  g.ui.answer(shell::prompt::kAnswerOk);
  g.ui.answer(playAgain);
  EXPECT_TRUE(g.open(g.first(kBomb)));
}

struct ExitPath {
  const char* name;
  std::function<void(Game&)> before;
  std::function<bool(Game&)> take;
  const char* score;
  std::vector<int> answersFirst = {};  // prompts the way out opens before the goodbye
};

const ExitPath kExitPaths[] = {
    {"ExitButton", [](Game& g) { g.menu(); }, [](Game& g) { return g.ui.click(g.menu().Command4); },
     "0"},
    {"FileExit", [](Game& g) { g.menu(); },
     [](Game& g) { return g.ui.chooseMenu(g.menu().mnuexit); }, "0"},
    {"CtrlX", [](Game& g) { g.menu(); }, [](Game& g) { return g.ui.shortcut(g.menu(), "Ctrl+X"); },
     "0"},
    {"MainMenuCloseBox", [](Game& g) { g.menu(); }, [](Game& g) { return g.ui.closeBox(g.menu()); },
     "0"},
    {"BoardCloseBox", [](Game& g) { g.searching(); },
     [](Game& g) { return g.ui.closeBox(g.board()); }, "0"},
    {"BoardCloseBoxDuringFirstLook", [](Game& g) { g.mission(); },
     [](Game& g) { return g.ui.closeBox(g.board()); }, "0"},
    {"NoToPlayAgain",
     [](Game& g) { g.searching(); },
     [](Game& g) { return g.open(g.first(kBomb)); },
     "-1",
     {shell::prompt::kAnswerOk, shell::prompt::kAnswerNo}},
    {"ExitAfterBombThenYes",
     [](Game& g) {
       g.searching();
       loseRound(g, shell::prompt::kAnswerYes);
       EXPECT_TRUE(g.ui.click(g.board().Command2));
     },
     [](Game& g) { return g.ui.click(g.menu().Command4); }, "-1"},
    {"ExitAfterScoreFeature",
     [](Game& g) {
       g.clickBorder({11, 0, 8, 3, 11});
     },
     [](Game& g) { return g.ui.click(g.menu().Command4); }, "5"},
    {"SplashClosedInItsFirstSecond", [](Game& g) { g.ui.advance(500); },
     [](Game& g) { return g.ui.closeBox(*g.find<shell::Form300>()); }, "0"},
};

class ExitPaths : public ::testing::TestWithParam<ExitPath> {};

TEST_P(ExitPaths, ShowGoodbyeWithTheScoreThenEnd) {
  const ExitPath& path = GetParam();
  Game g;
  path.before(g);
  const std::size_t before = g.ui.prompts().size();
  const bool menuExisted = g.find<Form1>() != nullptr;
  for (int a : path.answersFirst) g.ui.answer(a);
  // The prompt stays open for a while: the timers tick under it and must
  // neither bring up another prompt nor stop the end.
  g.ui.answer(shell::prompt::kAnswerOk, [&] {
    g.ui.advance(6000);
    if (!menuExisted) {
      EXPECT_EQ(g.find<Form1>(), nullptr) << "the main menu came up under the goodbye prompt";
    }
  });
  EXPECT_TRUE(path.take(g));
  EXPECT_TRUE(g.ui.ended());
  EXPECT_TRUE(g.program.ended());
  ASSERT_GT(g.ui.prompts().size(), before);
  EXPECT_EQ(shown(g.ui.lastPrompt()), goodbye(path.score));
  int goodbyes = 0;
  for (const auto& p : g.ui.prompts()) goodbyes += p.title == "Goodbye!" ? 1 : 0;
  EXPECT_EQ(goodbyes, 1);
  EXPECT_EQ(g.ui.scriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kestrune, ExitPaths, ::testing::ValuesIn(kExitPaths), caseName);

struct Dismissal {
  const char* name;
  Headless::Action how;
};

class GoodbyeDismissal : public ::testing::TestWithParam<Dismissal> {};

TEST_P(GoodbyeDismissal, EndsTheProgramLikeOk) {
  Game g;
  if (GetParam().how == Headless::Action::Button) {
    g.ui.answer(shell::prompt::kAnswerOk);
  } else {
    g.ui.dismiss(GetParam().how);
  }
  EXPECT_TRUE(g.ui.click(g.menu().Command4));
  EXPECT_TRUE(g.ui.ended());
  EXPECT_EQ(shownAll(g.ui), std::vector<std::string>{goodbye("0")});
}

INSTANTIATE_TEST_SUITE_P(Kestrune, GoodbyeDismissal,
                         ::testing::Values(Dismissal{"Ok", Headless::Action::Button},
                                           Dismissal{"Enter", Headless::Action::Enter},
                                           Dismissal{"Escape", Headless::Action::Escape},
                                           Dismissal{"CloseBox", Headless::Action::CloseBox}),
                         caseName);

TEST(Goodbye, ExitBeforeAnyMissionCreatesTheBoardHidden) {
  Game g;
  g.ui.answer(shell::prompt::kAnswerOk, [&] {
    ASSERT_NE(g.find<Form2>(), nullptr);
    EXPECT_FALSE(g.find<Form2>()->visible());
    EXPECT_TRUE(g.find<Form1>()->visible());
  });
  EXPECT_TRUE(g.ui.click(g.menu().Command4));
}

// The board closed after the fifth part but before the next win poll: the
// win must not open its prompts over the goodbye prompt.
TEST(Goodbye, NoWinPromptsOverTheGoodbyePrompt) {
  Game g;
  g.searching();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(g.open(g.first(k)));
  EXPECT_TRUE(g.open(g.first(4)));
  g.ui.answer(shell::prompt::kAnswerOk, [&] { g.ui.advance(1000); });
  EXPECT_TRUE(g.ui.closeBox(g.board()));
  EXPECT_TRUE(g.ui.ended());
  EXPECT_EQ(shownAll(g.ui), std::vector<std::string>{goodbye("0")});
}

}  // namespace
}  // namespace kestrune::testing
