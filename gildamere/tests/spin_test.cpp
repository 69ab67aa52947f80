// The spin cycle: the start, the cost, the flicker, the stop and its
// payouts, the lose prompts, automatic spinning, and the ways out.
#include <gtest/gtest.h>

#include <set>

#include "gildamere/tests/game.h"

namespace gildamere::testing {
namespace {

using shell::prompt::kAnswerNo;
using shell::prompt::kAnswerYes;
using shell::testing::PrintTo;

// Plays spins on a headless facility whose clock moves only when a test advances it, so timers are
// checked to the millisecond: a stop comes 1000 ms after its click, an automatic spin 1500 ms
// after the arming. Answers to prompts are scripted before the step that raises them. spin() goes
// through to the stop, while a plain click leaves the spin running until the clock is advanced or
// stopOn() ends it. The held money changes at once, but the shown money follows at the next
// display tick.
TEST(Start, TheWindowOpensWithBlankReelsTwentyFiveDollarsAndOnlyTheDisplayRunning) {
  Game g;
  Form1& f = g.main();
  g.ui.advance(1);
  EXPECT_EQ(f.caption(), "Gildamere");
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(g.reels(), (Reels{-1, -1, -1}));
  EXPECT_EQ(g.shownMoney(), "$25.00");
  EXPECT_TRUE(f.Command1.enabled());
  EXPECT_EQ(f.defaultButton(), &f.Command1);
  EXPECT_EQ(f.Check1.value(), 0);
  EXPECT_EQ(f.Check2.value(), 0);
  EXPECT_EQ(f.icon(), f.r1[6].picture()) << "the window's icon is the bell";
  // All three reels hold the same ten pictures in the same order, so one index means the same
  // symbol on each; only neighbours are checked to differ.
  for (int i = 0; i < 10; ++i) {
    const auto s = static_cast<shell::Index>(i);
    EXPECT_EQ(f.r1[s].picture(), f.r2[s].picture()) << i;
    EXPECT_EQ(f.r1[s].picture(), f.r3[s].picture()) << i;
    if (i > 0) {
      EXPECT_FALSE(f.r1[s].picture() == f.r1[static_cast<shell::Index>(i - 1)].picture());
    }
  }
  EXPECT_TRUE(g.ui.counting(f.Timer1));
  for (const shell::Timer* t : {&f.Timer2, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6}) {
    EXPECT_FALSE(g.ui.counting(*t)) << t->name();
  }
  EXPECT_FALSE(f.mnucht.visible());
  EXPECT_FALSE(f.mnucht.enabled());
  EXPECT_FALSE(g.ui.chooseMenu(f.mnumnycht));
  EXPECT_FALSE(g.ui.chooseMenu(f.mnubelcht));
}

TEST(Start, BothSignsShowUntilTheFirstDisplayTick) {
  Game g;
  Form1& f = g.main();
  EXPECT_TRUE(f.Label10.visible());
  EXPECT_TRUE(f.Label2.visible());
  g.ui.advance(1);
  EXPECT_FALSE(f.Label10.visible());
  EXPECT_EQ(g.shownMoney(), "$25.00");
}

struct CostCase {
  const char* name;
  const char* dollars;
  const char* cents;
  const char* after;
};

class CostStep : public ::testing::TestWithParam<CostCase> {};

TEST_P(CostStep, ASpinTakesTwoFiftyAtOnceAtAnyAmount) {
  const CostCase& c = GetParam();
  Game g;
  g.setMoney(c.dollars, c.cents);
  g.answerLose(kAnswerYes);
  ASSERT_TRUE(g.ui.click(g.main().Command1));
  EXPECT_EQ(g.heldMoney(), c.after) << "taken at the start";
  EXPECT_FALSE(g.main().Command1.enabled());
  EXPECT_TRUE(g.ui.counting(g.main().Timer2));
  EXPECT_TRUE(g.ui.counting(g.main().Timer3));
}

INSTANTIATE_TEST_SUITE_P(Spin, CostStep,
                         ::testing::Values(CostCase{"FromWholeDollars", "25", ".00", "22.50"},
                                           CostCase{"FromFiftyCents", "25", ".50", "23.00"},
                                           CostCase{"FromOneDollar", "1", ".00", "-2.50"},
                                           CostCase{"BelowZero", "-5", ".50", "-7.00"}),
                         caseName);

struct PayCase {
  const char* name;
  Reels reels;
  const char* after;  // from 22.50
  bool jackpot;
};

class Payout : public ::testing::TestWithParam<PayCase> {};

TEST_P(Payout, TheStopPaysByWhatTheReelsShow) {
  const PayCase& c = GetParam();
  Game g;
  g.main();
  ASSERT_TRUE(g.spin(c.reels));
  EXPECT_EQ(g.reels(), c.reels);
  EXPECT_EQ(g.heldMoney(), c.after);
  EXPECT_EQ(g.main().Shape2.visible(), c.jackpot);
  EXPECT_EQ(g.ui.beeps(), c.jackpot ? 1 : 0);
  EXPECT_TRUE(g.main().Command1.enabled());
  EXPECT_FALSE(g.ui.counting(g.main().Timer2));
  EXPECT_FALSE(g.ui.counting(g.main().Timer3));
  if (c.jackpot) {
    // One millisecond short of the second, then the last one, which must put out the light and
    // stop Timer6.
    g.ui.advance(999);
    EXPECT_TRUE(g.main().Shape2.visible());
    g.ui.advance(1);
    EXPECT_FALSE(g.main().Shape2.visible()) << "the red light shows for one second";
    EXPECT_FALSE(g.ui.counting(g.main().Timer6));
  }
  EXPECT_TRUE(g.promptsShown().empty());
}

// Three bells add 1000 to the 22.50 left after the cost, three stars or bars 65, and two alike 5
// wherever they stand.
INSTANTIATE_TEST_SUITE_P(Spin, Payout,
                         ::testing::Values(PayCase{"ThreeBells", {6, 6, 6}, "1022.50", true},
                                           PayCase{"ThreeStars", {9, 9, 9}, "87.50", false},
                                           PayCase{"ThreeBars", {0, 0, 0}, "87.50", false},
                                           PayCase{"FirstTwoAlike", {3, 3, 5}, "27.50", false},
                                           PayCase{"OuterTwoAlike", {6, 2, 6}, "27.50", false},
                                           PayCase{"LastTwoAlike", {1, 9, 9}, "27.50", false},
                                           PayCase{"AllDiffer", {4, 7, 8}, "22.50", false}),
                         caseName);

TEST(Spin, InBellsModeEveryStopShowsThreeBellsAndPaysTheJackpot) {
  Game g;
  g.main().Label9.setCaption("b");
  // Neither draw holds a bell, so the bells come from the mode alone. Two costs and two jackpots
  // make 25 - 5 + 2000 = 2020.
  for (const Reels& drawn : {Reels{0, 1, 2}, Reels{9, 9, 9}}) {
    ASSERT_TRUE(g.spin(drawn));
    EXPECT_EQ(g.reels(), kBells);
  }
  EXPECT_EQ(g.heldMoney(), "2020.00");
  EXPECT_EQ(g.ui.beeps(), 2);
}

TEST(Spin, TheFlickerShowsOneSymbolPerReelAndNeverTheStar) {
  Game g;
  ASSERT_TRUE(g.ui.click(g.main().Command1));
  std::set<int> seen;
  // Ends at 990 ms, one step before the stop, so only flicker symbols are seen.
  for (int t = 10; t < 1000; t += 10) {
    g.ui.advance(10);
    for (int s : g.reels()) {
      ASSERT_GE(s, 0) << "one symbol per reel at " << t;
      EXPECT_LT(s, 9) << "the star at " << t;
      seen.insert(s);
    }
  }
  EXPECT_EQ(seen.size(), 9u) << "all nine other symbols come up";
  EXPECT_FALSE(g.main().Command1.enabled());
  // Both ways of starting a spin are refused while Spin is disabled, and the cost is not taken
  // again.
  EXPECT_FALSE(g.ui.click(g.main().Command1)) << "no second spin while one runs";
  EXPECT_FALSE(g.ui.enter(g.main()));
  EXPECT_EQ(g.heldMoney(), "22.50");
}

TEST(Spin, EnterSpinsAsTheDefaultButton) {
  Game g;
  // The focus is on another control, so Enter can only reach Spin as the default button.
  ASSERT_TRUE(g.ui.focus(g.main().Check1));
  ASSERT_TRUE(g.ui.enter(g.main()));
  EXPECT_EQ(g.heldMoney(), "22.50");
  EXPECT_FALSE(g.main().Command1.enabled());
}

struct BoundCase {
  const char* name;
  const char* dollars;
  const char* cents;
  bool loses;
};

class LoseBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(LoseBound, AStopLosesAtTwoDollarsOrLess) {
  const BoundCase& c = GetParam();
  Game g;
  g.setMoney(c.dollars, c.cents);
  // Answers are scripted only where prompts are due, and none may be left over at the end.
  if (c.loses) g.answerLose(kAnswerYes);
  ASSERT_TRUE(g.spin());
  EXPECT_EQ(g.promptsShown(), c.loses ? kLosePrompts : std::vector<std::string>{});
  EXPECT_EQ(g.ui.scriptedLeft(), 0u);
}

// The amounts are those before the cost. The bound goes by the whole dollars: 5.00 leaves 2.50 and
// loses though it is above two, while 5.50 leaves 3.00 and plays on.
INSTANTIATE_TEST_SUITE_P(Spin, LoseBound,
                         ::testing::Values(BoundCase{"TwoFiftyLoses", "5", ".00", true},
                                           BoundCase{"ThreeDollarsPlays", "5", ".50", false},
                                           BoundCase{"FiftyCentsLoses", "3", ".00", true},
                                           BoundCase{"BelowZeroLoses", "1", ".00", true}),
                         caseName);

TEST(Lose, NineSpinsWithoutAWinLoseAndYesStartsAgainKeepingTheCents) {
  Game g;
  g.ui.advance(1);
  // Eight spins without a win take 20 of the 25 dollars; the ninth leaves 2.50, which loses.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(g.spin());
  EXPECT_EQ(g.shownMoney(), "$5.00");
  EXPECT_TRUE(g.promptsShown().empty());
  std::string under;
  // Runs while the prompts are open, so it can show that the display timer still ticks under them.
  g.answerLose(kAnswerYes, [&] {
    g.ui.advance(5);
    under = g.shownMoney();
  });
  ASSERT_TRUE(g.spin());
  EXPECT_EQ(g.promptsShown(), kLosePrompts);
  EXPECT_EQ(under, "$2.50") << "the display goes on under the prompts";
  g.ui.advance(1);
  // Yes sets the dollars back to 25 and leaves the .50 alone.
  EXPECT_EQ(g.shownMoney(), "$25.50");
  EXPECT_TRUE(g.main().Command1.enabled()) << "the stop finishes after Yes";
  EXPECT_FALSE(g.main().loseOpen);
}

TEST(Lose, NoEndsTheProgramAtOnceWithEveryWindow) {
  Game g;
  g.setMoney("3");
  // Opens a second window, so that the end has more than the game window to close.
  ASSERT_TRUE(g.ui.shortcut(g.main(), "F1"));
  g.answerLose(kAnswerNo);
  ASSERT_TRUE(g.ui.click(g.main().Command1));
  g.ui.advance(1000);
  EXPECT_TRUE(g.ui.ended());
  EXPECT_TRUE(g.program.windows().empty());
  EXPECT_EQ(g.promptsShown(), kLosePrompts);
}

TEST(Lose, TheYesNoPromptIgnoresEscapeAndItsCloseBox) {
  Game g;
  g.setMoney("3");
  // The answers are used in order: OK for the first prompt, then two attempts that must leave the
  // second open for the Yes.
  g.ui.answer(shell::prompt::kAnswerOk);
  g.ui.dismiss(Headless::Action::Escape);
  g.ui.dismiss(Headless::Action::CloseBox);
  g.ui.answer(kAnswerYes);
  ASSERT_TRUE(g.spin());
  EXPECT_FALSE(g.ui.ended());
  EXPECT_EQ(g.heldMoney(), "25.50");
}

TEST(Auto, TickingAutoStartsNothingUntilTheNextStopArmsIt) {
  Game g;
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  g.ui.advance(5000);
  EXPECT_EQ(g.heldMoney(), "25.00");
  ASSERT_TRUE(g.spin());  // stops at 1000 after its start and arms Timer5
  EXPECT_TRUE(g.ui.counting(g.main().Timer5));
  g.ui.advance(1499);
  EXPECT_EQ(g.heldMoney(), "22.50");
  g.ui.advance(1);
  EXPECT_EQ(g.heldMoney(), "20.00") << "the automatic spin 1500 ms after the arming";
  EXPECT_FALSE(g.main().Command1.enabled());
}

TEST(Auto, AutomaticSpinsComeEvery1500MsFromTheFirstArming) {
  Game g;
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  ASSERT_TRUE(g.spin());
  const std::int64_t armed = g.ui.now();
  for (int n = 1; n <= 3; ++n) {
    // Counted from the arming, as stopOn() moves the clock too: the second round starts at 2500 ms
    // and needs 499 ms to reach 2999.
    g.ui.advance(armed + 1500 * n - 1 - g.ui.now());
    const std::string before = g.heldMoney();
    g.ui.advance(1);
    EXPECT_NE(g.heldMoney(), before) << "spin " << n;
    g.stopOn(kNoWin);
  }
  EXPECT_EQ(g.heldMoney(), "15.00");
}

TEST(Auto, UntickingTakesEffectAtTheNextStop) {
  Game g;
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  ASSERT_TRUE(g.spin());
  ASSERT_TRUE(g.ui.click(g.main().Check1));  // unticked between two automatic spins
  g.ui.advance(1500);
  EXPECT_EQ(g.heldMoney(), "20.00") << "one more automatic spin starts";
  g.stopOn(kNoWin);
  EXPECT_FALSE(g.ui.counting(g.main().Timer5));
  g.ui.advance(10000);
  EXPECT_EQ(g.heldMoney(), "20.00");
}

TEST(Auto, AnAutomaticTickDuringASpinTakesTheCostAgainAndTheSpinStopsOnce) {
  Game g;
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  ASSERT_TRUE(g.spin());  // Timer5 armed now; its tick comes 1500 ms later
  g.ui.advance(1000);
  // The click comes 1000 ms after the arming, so its stop is due at 2000 ms and the tick at 1500
  // ms falls inside the spin.
  ASSERT_TRUE(g.ui.click(g.main().Command1));  // 500 ms before that tick
  EXPECT_EQ(g.heldMoney(), "20.00");
  g.ui.advance(500);
  EXPECT_EQ(g.heldMoney(), "17.50") << "the tick takes the cost again";
  // The stop keeps the time of the click: 1000 ms after it.
  g.ui.advance(499);
  // The draw is prepared in the last millisecond, so that the stop that follows takes it.
  g.clockFor(kNoWin);
  g.ui.advance(1);
  EXPECT_EQ(g.reels(), kNoWin);
  EXPECT_TRUE(g.main().Command1.enabled());
  // Had the tick started the spin afresh, the flicker would still be running here.
  EXPECT_FALSE(g.ui.counting(g.main().Timer2));
}

TEST(LosePrompts, NoAutomaticSpinStartsWhileTheyAreOpenAndAutoGoesOnAfterYes) {
  Game g;
  g.setMoney("7", ".50");
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  ASSERT_TRUE(g.spin());  // 5.00, and Timer5 armed
  g.ui.advance(1500);     // the automatic spin: 2.50, and its stop loses
  std::string under;
  bool spinning = true;
  g.answerLose(kAnswerYes, [&] {
    // Four times the automatic interval, so a tick that could start a spin has had its chance.
    g.ui.advance(6000);
    under = g.heldMoney();
    spinning = g.ui.counting(g.main().Timer2);
  });
  g.stopOn(kNoWin);
  EXPECT_EQ(g.promptsShown(), kLosePrompts);
  EXPECT_EQ(under, "2.50") << "no spin started under the prompts";
  EXPECT_FALSE(spinning);
  EXPECT_EQ(g.heldMoney(), "25.50");
  EXPECT_TRUE(g.ui.counting(g.main().Timer5)) << "automatic spinning stays armed";
  // Where Timer5 stands in its interval after the prompts is left open, so the clock goes by
  // single milliseconds, for one interval at most.
  for (int ms = 0; ms < 1500 && g.main().Command1.enabled(); ++ms) g.ui.advance(1);
  EXPECT_FALSE(g.main().Command1.enabled()) << "automatic spinning goes on after Yes";
  EXPECT_EQ(g.heldMoney(), "23.00");
}

TEST(LosePrompts, AStopUnderPromptsACheatOpenedPaysButOpensNoSecondPair) {
  Game g;
  g.setMoney("12");
  ASSERT_TRUE(g.cheats(true));
  ASSERT_TRUE(g.ui.click(g.main().Command1));  // 9.50 while the spin runs
  std::string under;
  g.answerLose(kAnswerYes, [&] {
    // Together with the 2 ms below this makes the 1000 ms of the spin, so its stop comes while the
    // prompts are open.
    g.ui.advance(998);
    g.clockFor({3, 3, 1});
    g.ui.advance(2);
    under = g.heldMoney();
  });
  ASSERT_TRUE(g.key(12));  // Ctrl+L: -50
  EXPECT_EQ(g.promptsShown(), kLosePrompts) << "one pair only";
  // 9.50 less 50 is held as -41 and .50; the two 3s add 5 and give -36 and .50. That is within the
  // losing bound again, yet no second pair opens.
  EXPECT_EQ(under, "-36.50") << "the stop paid its pair";
  EXPECT_EQ(g.heldMoney(), "25.50");
  EXPECT_TRUE(g.main().Command1.enabled());
}

struct ExitCase {
  const char* name;
  bool (*how)(Game&);
};

class Ending : public ::testing::TestWithParam<ExitCase> {};

TEST_P(Ending, EndsTheProgramAtOnceWithoutAPrompt) {
  Game g;
  g.main();
  ASSERT_TRUE(g.ui.shortcut(g.main(), "Ctrl+T"));
  ASSERT_TRUE(g.ui.click(g.main().Command1));  // mid-spin
  EXPECT_TRUE(GetParam().how(g));
  EXPECT_TRUE(g.ui.ended());
  EXPECT_TRUE(g.program.windows().empty());
  EXPECT_TRUE(g.ui.prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Exit, Ending,
    ::testing::Values(ExitCase{"ExitButton", [](Game& g) { return g.ui.click(g.main().Command2); }},
                      ExitCase{"FileExit", [](Game& g) { return g.ui.chooseMenu(g.main().exit); }},
                      ExitCase{"CtrlX", [](Game& g) { return g.ui.shortcut(g.main(), "Ctrl+X"); }},
                      ExitCase{"CloseBox", [](Game& g) { return g.ui.closeBox(g.main()); }}),
    caseName);

TEST(Exit, ClosingTheSplashWithinItsSecondEndsWithoutTheGameWindow) {
  Game g;
  // The splash is closed before the game window exists, so it is looked up directly, without
  // g.main().
  ASSERT_TRUE(g.ui.closeBox(*g.find<shell::Form300>()));
  EXPECT_TRUE(g.ui.ended());
  EXPECT_EQ(g.find<Form1>(), nullptr);
}

TEST(Menus, HelpAndAboutShowTheShellBoxesAndTheGameGoesOn) {
  Game g;
  // The boxes open while this spin runs, and stopOn() below shows that they do not hold it up.
  ASSERT_TRUE(g.ui.click(g.main().Command1));
  ASSERT_TRUE(g.ui.shortcut(g.main(), "F1"));
  const shell::Form400* help = g.find<shell::Form400>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  // The help box's label goes by the name the game's values give it, not by its member name.
  EXPECT_EQ(help->Label1.name(), "Label3");
  EXPECT_EQ(help->Command1.caption(), "Continue");
  ASSERT_TRUE(g.ui.chooseMenu(g.main().abtmnu));
  ASSERT_NE(g.find<shell::Form200>(), nullptr);
  EXPECT_TRUE(g.find<shell::Form200>()->visible());
  g.stopOn(kNoWin);
  EXPECT_TRUE(g.main().visible());
  EXPECT_TRUE(g.main().Command1.enabled());
}

}  // namespace
}  // namespace gildamere::testing
