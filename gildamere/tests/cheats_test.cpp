// The cheat keys, the CHEATER! display and the Secrets box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gildamere/tests/game.h"

namespace gildamere::testing {
namespace {

using shell::testing::PrintTo;

// Ctrl with a letter sends the letter's place in the alphabet: M is the 13th, so 13. That is also
// the code of Enter, which is why a test below tells the two apart.
constexpr int kCtrlM = 13, kCtrlD = 4, kCtrlW = 23, kCtrlL = 12, kCtrlB = 2, kCtrlA = 1,
              kCtrlS = 19, kCtrlC = 3;

// One cheat key pressed at a given amount. The expected values hold for the run with Cheats
// ticked; without the tick the money must stay as it was set.
struct KeyCase {
  const char* name;
  const char* dollars;
  const char* cents;
  int key;
  const char* after;  // dollars and cents
  bool lit;
  bool loses;
};

class CheatKey : public ::testing::TestWithParam<KeyCase> {};

// Runs each case twice, in a fresh game each time, so that the unticked run leaves nothing behind
// for the ticked one.
TEST_P(CheatKey, ActsOnlyWithCheatsTicked) {
  const KeyCase& c = GetParam();
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "Cheats ticked" : "Cheats not ticked");
    Game g;
    g.setMoney(c.dollars, c.cents);
    ASSERT_TRUE(g.cheats(ticked));
    const bool loses = ticked && c.loses;
    // The answers are queued before the key is pressed, because the prompts open while the key is
    // still being handled.
    if (loses) g.answerLose(shell::prompt::kAnswerYes);
    ASSERT_TRUE(g.key(c.key));
    const std::string after = ticked ? c.after : std::string(c.dollars) + c.cents;
    EXPECT_EQ(g.heldMoney(), after);
    EXPECT_EQ(g.displayLit(), ticked && c.lit);
    // Not lit is weaker than dark: displayLit() is false as soon as one of the three parts is out,
    // while displayDark() needs all three out.
    if (!(ticked && c.lit)) {
      EXPECT_TRUE(g.displayDark());
    }
    EXPECT_EQ(g.promptsShown(), loses ? kLosePrompts : std::vector<std::string>{});
    // The ten-second timer runs after every cheat in the table. Ctrl+C stands for a control key
    // that is no cheat and must not start it.
    EXPECT_EQ(g.ui.counting(g.main().Timer4), ticked && c.key != kCtrlC);
    EXPECT_TRUE(g.main().Command1.enabled()) << "no reel moves";
    EXPECT_EQ(g.reels(), (Reels{-1, -1, -1}));
  }
}

// The lose test looks at the dollars without the cents. Ctrl+W at 3.00 leaves 0.50, which is 0
// dollars and a loss; Yes then puts 25 dollars back and keeps the cents, giving 25.50. Ctrl+M at
// -200 leaves -100 and still opens no prompt.
INSTANTIATE_TEST_SUITE_P(
    Cheats, CheatKey,
    ::testing::Values(KeyCase{"CtrlMAddsHundred", "25", ".00", kCtrlM, "125.00", true, false},
                      KeyCase{"CtrlMNeverLoses", "-200", ".00", kCtrlM, "-100.00", true, false},
                      KeyCase{"CtrlDToOne", "11", ".00", kCtrlD, "1.00", true, false},
                      KeyCase{"CtrlDToZeroLoses", "10", ".50", kCtrlD, "25.50", true, true},
                      KeyCase{"CtrlWFromWhole", "25", ".00", kCtrlW, "22.50", true, false},
                      KeyCase{"CtrlWFromFifty", "25", ".50", kCtrlW, "23.00", true, false},
                      KeyCase{"CtrlWToZeroLoses", "3", ".00", kCtrlW, "25.50", true, true},
                      KeyCase{"CtrlLBelowZeroLoses", "25", ".00", kCtrlL, "25.00", true, true},
                      KeyCase{"CtrlLToPlus", "51", ".00", kCtrlL, "1.00", true, false},
                      KeyCase{"CtrlCDoesNothing", "25", ".00", kCtrlC, "25.00", false, false}),
    caseName);

// Bells mode is already off at the start, so the first Ctrl+A changes no flag, yet it starts the
// timer without lighting anything. The loop presses Ctrl+B twice to show that it sets the flag
// rather than flipping it.
TEST(Cheats, CtrlBTurnsBellsModeOnAndCtrlAOffAndOnlyCtrlBLightsTheDisplay) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  Form1& f = g.main();
  ASSERT_TRUE(g.key(kCtrlA));
  EXPECT_EQ(f.Label9.caption(), "a");
  EXPECT_TRUE(g.displayDark());
  EXPECT_TRUE(g.ui.counting(f.Timer4));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(g.key(kCtrlB));
    EXPECT_EQ(f.Label9.caption(), "b") << i;
    EXPECT_TRUE(g.displayLit()) << i;
    g.ui.advance(10000);
    EXPECT_TRUE(g.displayDark()) << i;
  }
  // The clock is set for a draw of 1, 2, 3, but bells mode shows 6, 6, 6 whatever is drawn. The
  // same request after Ctrl+A shows the drawn symbols.
  ASSERT_TRUE(g.spin({1, 2, 3}));
  EXPECT_EQ(g.reels(), kBells);
  ASSERT_TRUE(g.key(kCtrlA));
  EXPECT_EQ(f.Label9.caption(), "a");
  EXPECT_TRUE(g.displayDark());
  ASSERT_TRUE(g.spin({1, 2, 3}));
  EXPECT_EQ(g.reels(), (Reels{1, 2, 3}));
}

// 25 less 50 is -25, so the lose prompts open. Yes restores the dollars only and leaves the bells
// flag alone.
TEST(Cheats, BellsModeOutlastsALossAndYes) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlB));
  g.answerLose(shell::prompt::kAnswerYes);
  ASSERT_TRUE(g.key(kCtrlL));
  EXPECT_EQ(g.heldMoney(), "25.00");
  EXPECT_EQ(g.main().Label9.caption(), "b");
}

// Enter carries the same code as Ctrl+M. Taken as the cheat it would give 125.00; as a click on
// Spin it costs 2.50 and gives 22.50.
TEST(Cheats, EnterSpinsAndAddsNothing) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.ui.enter(g.main()));
  EXPECT_EQ(g.heldMoney(), "22.50") << "Enter clicks Spin";
  EXPECT_TRUE(g.displayDark());
  EXPECT_FALSE(g.ui.counting(g.main().Timer4));
}

// Advancing 9999 ms and then 1 ms pins the moment exactly: still lit just before the ten seconds
// end, dark when they do.
TEST(CheaterDisplay, GoesOutTenSecondsAfterTheLatestCheat) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlM));
  g.ui.advance(9999);
  EXPECT_TRUE(g.displayLit());
  g.ui.advance(1);
  EXPECT_TRUE(g.displayDark());
  EXPECT_FALSE(g.ui.counting(g.main().Timer4));

  ASSERT_TRUE(g.key(kCtrlM));
  g.ui.advance(6000);
  ASSERT_TRUE(g.key(kCtrlA));  // lights nothing, but starts the ten seconds anew
  // By now 6000 + 9999 = 15999 ms have passed since Ctrl+M lit the display, so it is lit only
  // because Ctrl+A restarted the count.
  g.ui.advance(9999);
  EXPECT_TRUE(g.displayLit());
  g.ui.advance(1);
  EXPECT_TRUE(g.displayDark());
}

// Time goes on while a prompt is open. The callback runs under the second prompt and advances a
// full ten seconds, counted from the last Ctrl+L. The flag starts false, so the test also fails if
// the callback never runs.
TEST(CheaterDisplay, GoesOutUnderTheLosePromptsWhenItsTimeComes) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlM));
  g.ui.advance(5000);
  bool darkUnder = false;
  g.answerLose(shell::prompt::kAnswerYes, [&] {
    g.ui.advance(10000);
    darkUnder = g.displayDark();
  });
  ASSERT_TRUE(g.key(kCtrlL));
  ASSERT_TRUE(g.key(kCtrlL));
  ASSERT_TRUE(g.key(kCtrlL));  // 125 - 150: the lose prompts
  EXPECT_TRUE(darkUnder);
}

TEST(SecretsBox, ListsTheKeysAndShowsTheFirstPasswordInCapitals) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlS));
  Form4* box = g.find<Form4>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(g.ui.activeWindow(), box);
  // Ctrl+S opens the box but is no cheat for the display: nothing lights and the ten seconds do
  // not start.
  EXPECT_TRUE(g.displayDark());
  EXPECT_FALSE(g.ui.counting(g.main().Timer4));
  EXPECT_EQ(box->caption(), "Secrets");
  EXPECT_EQ(box->Label1.caption(), "SECRET BOX!!!");
  EXPECT_EQ(box->Label2.caption(), "Cheats");
  const std::string list = box->Label3.caption();
  EXPECT_EQ(list,
            "CTRL-M           $100 CTRL-L             -$50 CTRL-D            -$10 CTRL-S           "
            "THIS CTRL-W         $2.50 CTRL-B        BELLS CTRL-A     \"  UNDO");
  EXPECT_EQ(list.size(), 150u);
  EXPECT_EQ(std::count(list.begin(), list.end(), '"'), 1);
  // Compared, never shown: a failure must not print the password.
  EXPECT_TRUE(box->Label4.caption() == "Password: " + defaultPasswords()[3]);
  EXPECT_EQ(box->Command1.caption(), "Cancel");
  EXPECT_EQ(box->firstFocus(), &box->Command1);
}

// Each key goes to the box first and then to the main window, which refuses it while the box is
// active. The money, the flag and the display must all be untouched afterwards.
TEST(SecretsBox, KeysTypedThereNeverReachTheMainWindow) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlS));
  Form4& box = *g.find<Form4>();
  for (int k : {kCtrlM, kCtrlD, kCtrlW, kCtrlL, kCtrlB, kCtrlA, kCtrlS}) {
    g.ui.keyPress(box, static_cast<std::int16_t>(k));
    EXPECT_FALSE(g.key(k)) << "the main window is not active";
  }
  EXPECT_EQ(g.heldMoney(), "25.00");
  EXPECT_EQ(g.main().Label9.caption(), "a");
  EXPECT_TRUE(g.displayDark());
}

TEST(SecretsBox, CancelHidesItAndCtrlSShowsTheSameBoxAgain) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlS));
  Form4* box = g.find<Form4>();
  ASSERT_TRUE(g.ui.click(box->Command1));
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(g.ui.activeWindow(), &g.main());
  ASSERT_TRUE(g.key(kCtrlM)) << "the main window takes cheat keys again";
  EXPECT_EQ(g.heldMoney(), "125.00");
  ASSERT_TRUE(g.key(kCtrlS));
  // The same address shows that Cancel only hid the box and that Ctrl+S did not build a second
  // one.
  EXPECT_EQ(g.find<Form4>(), box);
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->left(), 4365);
  EXPECT_EQ(box->top(), 1485);
}

// Closing discards the window, so the test looks it up again each time instead of keeping a
// pointer across the close.
TEST(SecretsBox, ItsCloseBoxDiscardsItAndCtrlSMakesItAfresh) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlS));
  ASSERT_TRUE(g.ui.closeBox(*g.find<Form4>()));
  EXPECT_EQ(g.find<Form4>(), nullptr);
  EXPECT_FALSE(g.ui.ended());
  ASSERT_TRUE(g.ui.click(g.main().Check1));  // back to the main window, Auto ticked
  // The second click unticks Auto again, so no automatic spin is left armed.
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  ASSERT_TRUE(g.key(kCtrlS));
  ASSERT_NE(g.find<Form4>(), nullptr);
  EXPECT_EQ(g.find<Form4>()->Label3.caption(), cheatList());
  EXPECT_TRUE(g.find<Form4>()->Label4.caption() == "Password: " + defaultPasswords()[3]);
}

TEST(SecretsBox, TheGameGoesOnWhileItIsOpen) {
  Game g;
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.key(kCtrlS));
  ASSERT_TRUE(g.spin({4, 4, 0}));
  // 25.00 less 2.50 for the spin is 22.50, and the pair of fours pays 5.00.
  EXPECT_EQ(g.heldMoney(), "27.50");
  EXPECT_TRUE(g.find<Form4>()->visible());
}

}  // namespace
}  // namespace gildamere::testing
