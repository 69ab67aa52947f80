// The three hidden click sequences of the main menu's border and their
// effects. The sequences are those kestrune/README.md records.
#include <algorithm>
#include <array>
#include <functional>

#include "kestrune/tests/game.h"
#include "shell/windows/shell_windows.h"

namespace kestrune::testing {
namespace {

using shell::testing::PrintTo;  // names the table cases in failure messages

// One sequence as a table row: start arms it, the three middle pictures follow in order, and a
// second click on start fires the effect.
struct Feature {
  const char* name;
  std::array<int, 3> middle;
  int start;
  // Counter captions: stages[0] after start, stages[s + 1] after middle[s]. Score shows 21, 34, 55
  // and 89 for the clicks 11, 0, 8 and 3.
  std::array<int, 4> stages;
  shell::Label& (*counter)(Form1&);
  bool (*fired)(Game&);  // the effect has happened since the last reset
  // Makes fired false again but must leave the stage alone, since tests call it in the middle of a
  // sequence.
  void (*reset)(Game&);
};

const Feature kFeatures[] = {
    {"FirstLook",
     {10, 1, 9},
     2,
     {7, 3, 11, 5},
     [](Form1& m) -> shell::Label& { return m.Label4; },
     [](Game& g) { return g.find<Form2>() && g.board().Timer3.interval() == 5000; },
     [](Game& g) {
       // The board may not exist yet when a test resets before the first completion, and board()
       // dereferences what find returns.
       if (g.find<Form2>()) g.board().Timer3.setInterval(1000);
     }},
    {"Picture",
     {4, 7, 5},
     6,
     {12, 25, 31, 48},
     [](Form1& m) -> shell::Label& { return m.Label5; },
     [](Game& g) { return g.menu().Image3.visible(); },
     [](Game& g) { g.ui.advance(1000); }},
    {"Score",
     {0, 8, 3},
     11,
     {21, 34, 55, 89},
     [](Form1& m) -> shell::Label& { return m.Label3; },
     [](Game& g) { return g.score() != "0"; },
     [](Game& g) { shell::setNumber(g.menu().Label1, 0); }},
};

class HiddenSequence : public ::testing::TestWithParam<Feature> {
 protected:
  // Reads the caption, not the screen, because two of the three counter labels stay hidden.
  std::string counter() { return f().counter(g.menu()).caption(); }
  const Feature& f() { return GetParam(); }
  void click(int i) { g.clickBorder({i}); }
  void middles() {
    for (int i : f().middle) click(i);
  }
  Game g;
};

TEST_P(HiddenSequence, StepsThroughItsStagesAndTouchesNoOtherCounter) {
  Form1& m = g.menu();
  EXPECT_EQ(counter(), "0");
  // Had these clicks counted, the start click below would complete the sequence instead of giving
  // stages[0].
  middles();  // not armed: the middles alone do nothing
  EXPECT_EQ(counter(), "0");
  click(f().start);
  EXPECT_EQ(counter(), std::to_string(f().stages[0]));
  for (std::size_t s = 0; s < 3; ++s) {
    EXPECT_FALSE(f().fired(g));
    click(f().middle[s]);
    EXPECT_EQ(counter(), std::to_string(f().stages[s + 1]));
  }
  EXPECT_FALSE(f().fired(g));
  // The closing click also arms the next run, so the counter goes back to stages[0] and not to
  // "0".
  click(f().start);
  EXPECT_TRUE(f().fired(g));
  EXPECT_EQ(counter(), std::to_string(f().stages[0]));
  for (const shell::Label* other : {&m.Label3, &m.Label4, &m.Label5}) {
    // Compared by address, so the one label this case is meant to change is left out.
    if (other != &f().counter(m)) {
      EXPECT_EQ(other->caption(), "0") << other->name();
    }
  }
  EXPECT_EQ(m.Label4.visible(), true);
  EXPECT_FALSE(m.Label3.visible());
  EXPECT_FALSE(m.Label5.visible());
}

TEST_P(HiddenSequence, WrongClicksBetweenTheRightOnesDoNotMatter) {
  const std::array<int, 4> next = {f().middle[0], f().middle[1], f().middle[2], f().start};
  const auto wrong = [&](int expected) {
    // Every picture of the other arrays, and the same array's middles that
    // do not fit this stage.
    for (int i = 0; i < 12; ++i) {
      // Leaves out this sequence's four pictures, which leaves eight. The start picture is never
      // used as a wrong click because it would restart the sequence.
      const bool own = i == f().start || std::count(f().middle.begin(), f().middle.end(), i);
      if (!own) click(i);
    }
    // For Picture at stage 1 the expected click is 4, so 7 and 5 are tried. At the last stage
    // start is expected, and all three middles are wrong.
    for (int i : f().middle) {
      if (i != expected) click(i);
    }
  };
  click(f().start);
  for (std::size_t s = 0; s < 4; ++s) {
    f().reset(g);  // another sequence's effect may have fired among the wrong clicks
    wrong(next[s]);
    EXPECT_EQ(counter(), std::to_string(f().stages[s])) << "stage " << s + 1;
    // Cleared once more so that the check after the loop sees only what the last right click did.
    f().reset(g);
    click(next[s]);
  }
  EXPECT_TRUE(f().fired(g));
}

TEST_P(HiddenSequence, StartPictureMidwayStartsAgain) {
  click(f().start);
  click(f().middle[0]);
  click(f().middle[1]);
  // In FirstLook the clicks 2, 10 and 1 lead to caption 11. This 2 brings back 7, and the 9 that
  // follows must leave it there.
  click(f().start);
  EXPECT_EQ(counter(), std::to_string(f().stages[0]));
  click(f().middle[2]);  // belongs to stage 3, not stage 1
  EXPECT_EQ(counter(), std::to_string(f().stages[0]));
  middles();
  EXPECT_FALSE(f().fired(g));
  click(f().start);
  EXPECT_TRUE(f().fired(g));
}

TEST_P(HiddenSequence, FourClicksRepeatTheEffectAfterCompletion) {
  click(f().start);
  middles();
  click(f().start);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(f().fired(g)) << "completion " << round;
    // Picture needs this for more than the check: its border pictures take no clicks until the
    // smiley has gone.
    f().reset(g);
    // No start click comes first, since the one that completed the last run already armed this
    // one.
    middles();
    EXPECT_FALSE(f().fired(g));
    click(f().start);
  }
  EXPECT_TRUE(f().fired(g));
}

INSTANTIATE_TEST_SUITE_P(Kestrune, HiddenSequence, ::testing::ValuesIn(kFeatures), caseName);

TEST(ScoreFeature, AddsFiveEachTimeFromANegativeScoreToo) {
  Game g;
  g.searching();
  // Both answers must be queued before the bomb is opened, because its two prompts come up inside
  // that click.
  g.ui.answer(shell::prompt::kAnswerOk);
  g.ui.answer(shell::prompt::kAnswerYes);
  EXPECT_TRUE(g.open(g.first(kBomb)));
  EXPECT_TRUE(g.ui.click(g.board().Command2));
  EXPECT_EQ(g.score(), "-1");
  // Five clicks take -1 to 4. The last 11 also opens the next run, so four more are enough to
  // reach 9.
  g.clickBorder({11, 0, 8, 3, 11});
  EXPECT_EQ(g.score(), "4");
  g.clickBorder({0, 8, 3, 11});
  EXPECT_EQ(g.score(), "9");
}

// Everything the picture effect hides.
std::vector<shell::Element*> playfield(Form1& m) {
  // Label3 and Label5 are left out because they are hidden all along, and Label4 because it stays
  // visible over the smiley.
  std::vector<shell::Element*> out = {&m.Command1, &m.Command2, &m.Command3,
                                      &m.Command4, &m.Label1,   &m.Label2};
  for (auto* a : {&m.Image1, &m.Image2, &m.Image4}) {
    for (auto* img : a->members()) out.push_back(img);
  }
  return out;
}

TEST(PictureFeature, SmileyForOneSecondWithTheCounterOnTop) {
  Game g;
  Form1& m = g.menu();
  g.clickBorder({2});  // Label4 now shows a stage number
  g.clickBorder({6, 4, 7, 5, 6});
  for (auto* e : playfield(m)) EXPECT_FALSE(e->visible()) << e->displayName();
  EXPECT_TRUE(m.Image3.visible());
  EXPECT_TRUE(m.Label4.visible());
  // An element earlier in this list lies above the later ones.
  const auto& all = m.elements();
  EXPECT_LT(std::find(all.begin(), all.end(), &m.Label4),
            std::find(all.begin(), all.end(), &m.Image3));
  EXPECT_FALSE(g.ui.click(m.Command1));
  // Picture 10 is the step due after the 2 clicked above. Had it counted, Label4 would show 3 at
  // the end instead of 7.
  EXPECT_FALSE(g.ui.click(m.Image2[10]));  // no sequence advances meanwhile

  g.ui.advance(999);
  EXPECT_TRUE(m.Image3.visible());
  g.ui.advance(1);
  for (auto* e : playfield(m)) EXPECT_TRUE(e->visible()) << e->displayName();
  EXPECT_FALSE(m.Image3.visible());
  EXPECT_FALSE(g.ui.counting(m.Timer1));
  // Bringing the playfield back must not reveal the two counters that were hidden before.
  EXPECT_FALSE(m.Label3.visible());
  EXPECT_FALSE(m.Label5.visible());
  EXPECT_EQ(m.Label4.caption(), "7");
}

// One menu shortcut with the test for its effect, tried while the playfield is hidden.
struct DuringSmiley {
  const char* name;
  const char* keys;
  std::function<bool(Game&)> opened;
};

class PictureFeatureShortcut : public ::testing::TestWithParam<DuringSmiley> {};

TEST_P(PictureFeatureShortcut, WorksWhileTheSmileyShows) {
  Game g;
  Form1& m = g.menu();
  g.clickBorder({6, 4, 7, 5, 6});
  g.ui.answer(shell::prompt::kAnswerOk);  // only used by Ctrl+X
  EXPECT_TRUE(g.ui.shortcut(m, GetParam().keys));
  EXPECT_TRUE(GetParam().opened(g));
  // After Ctrl+X the program has ended, so there is no menu left to check.
  if (g.ui.ended()) return;
  // The smiley's second runs out as usual behind the window that the shortcut opened.
  g.ui.advance(1000);
  for (auto* e : playfield(m)) EXPECT_TRUE(e->visible()) << e->displayName();
  EXPECT_TRUE(m.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Kestrune, PictureFeatureShortcut,
    ::testing::Values(DuringSmiley{"Help", "F1",
                                   [](Game& g) {
                                     return g.find<shell::Form400>() &&
                                            g.find<shell::Form400>()->visible();
                                   }},
                      DuringSmiley{"About", "Ctrl+T",
                                   [](Game& g) {
                                     return g.find<shell::Form200>() &&
                                            g.find<shell::Form200>()->visible();
                                   }},
                      DuringSmiley{"Exit", "Ctrl+X",
                                   [](Game& g) {
                                     return g.ui.ended() &&
                                            shown(g.ui.lastPrompt()) == goodbye("0");
                                   }}),
    caseName);

TEST(FirstLookFeature, BeforeAnyMissionMakesNoWindowVisibleAndLastsForEveryRound) {
  Game g;
  Form1& m = g.menu();
  g.clickBorder({2, 10, 1, 9, 2});
  ASSERT_NE(g.find<Form2>(), nullptr);
  // The effect has to create the board to reach its timer, so the board exists here but must stay
  // hidden.
  for (shell::Window* w : g.program.windows()) {
    EXPECT_EQ(w->visible(), w == &m) << w->name();
  }
  EXPECT_EQ(g.ui.activeWindow(), &m);

  // Call it with no time passed since the round began: it checks both sides of the 5000 ms limit,
  // and the 25 buttons come up together.
  const auto firstLookLasts5000 = [&](const char* round) {
    g.ui.advance(4999);
    EXPECT_EQ(g.visibleButtons(), 0) << round;
    g.ui.advance(1);
    EXPECT_EQ(g.visibleButtons(), 25) << round;
  };
  g.mission();
  firstLookLasts5000("first mission");
  g.nextMission();
  firstLookLasts5000("after Main Menu");
  g.ui.answer(shell::prompt::kAnswerOk);
  g.ui.answer(shell::prompt::kAnswerYes);
  // Yes deals the new round before open returns, so its first look starts counting here.
  EXPECT_TRUE(g.open(g.first(kBomb)));
  firstLookLasts5000("after Play Again");
}

// Setting a new interval on a running timer starts its count anew; setting
// the one it has already changes nothing.
TEST(FirstLookFeature, CompletedDuringAHiddenFirstLookLengthensItFromThen) {
  Game g;
  Form2& b = g.mission();
  g.ui.advance(300);
  // Leaving for the main menu hides the board but does not stop its first look, which has run 300
  // ms of its 1000.
  EXPECT_TRUE(g.ui.click(b.Command2));
  g.clickBorder({2, 10, 1, 9, 2});
  // The count starts anew at 300, so the buttons come at 5300 and not at 5000.
  g.ui.advance(4999);
  EXPECT_EQ(g.visibleButtons(), 0);
  g.ui.advance(1);
  EXPECT_EQ(g.visibleButtons(), 25);

  g.mission();
  g.ui.advance(100);
  EXPECT_TRUE(g.ui.click(b.Command2));
  g.ui.advance(2000);
  g.clickBorder({10, 1, 9, 2});  // completes again: same interval, count goes on
  // 100 + 2000 + 2899 + 1 makes 5000 from the start of the round. A restarted count would hold the
  // buttons back until 7100.
  g.ui.advance(2899);
  EXPECT_EQ(g.visibleButtons(), 0);
  g.ui.advance(1);
  EXPECT_EQ(g.visibleButtons(), 25);
}

}  // namespace
}  // namespace kestrune::testing
