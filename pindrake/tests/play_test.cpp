// The player's side: touches and catches with their bounds, what the dog,
// the panel and the button take, the cat pointer, the prompt chains with
// the score at each step, the replay, Help, and every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pindrake/tests/game.h"
#include "shell/forms/captions.h"
#include "shell/windows/shell_windows.h"

namespace pindrake {
namespace {

using shell::prompt::kAnswerNo;
using shell::prompt::kAnswerOk;
using shell::prompt::kAnswerYes;
using shell::testing::caseName;
using shell::testing::PrintTo;
using testing::Game;

// The dog and the mouse held still at known places, far from each other,
// from the panel (at 9600, 0) and from the button.
struct Still : Game {
  static constexpr float kDogLeft = 12000, kDogTop = 6000;
  static constexpr float kMouseLeft = 3000, kMouseTop = 9000;
  Still() {
    freeze();
    putDog(kDogLeft, kDogTop);
    putMouse(kMouseLeft, kMouseTop);
  }
  // The titles of every prompt shown so far.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& p : h.ui.prompts()) out.push_back(p.title);
    return out;
  }
  // Answers a catch's or a touch's two prompts, Yes to play again.
  void playOn() {
    h.ui.answer(kAnswerOk);
    h.ui.answer(kAnswerYes);
  }
};

using Titles = std::vector<std::string>;
const Titles kTouch{"You Lose.", "Play Again?"};
const Titles kCatch{"You Won!!!", "Play Again?"};

struct Point {
  const char* name;
  float dx, dy;  // from the element's left and top
  bool counts;
};

class TouchSquare : public ::testing::TestWithParam<Point> {};

// The dog's square includes its far edges, one twip past the element: a
// movement there reaches the field's handler, which tests the square.
TEST_P(TouchSquare, BoundsIncluded) {
  const Point p = GetParam();
  Still g;
  g.playOn();
  ASSERT_TRUE(g.ui().moveTo(g.w(), Still::kDogLeft + p.dx, Still::kDogTop + p.dy));
  EXPECT_EQ(g.titles(), p.counts ? kTouch : Titles{});
  EXPECT_EQ(g.score(), p.counts ? "-1" : "0");
  // The window's handler writes the last x, after the prompts.
  if (p.dx >= 945 || p.dx < 0) {
    EXPECT_EQ(g.w().Label1.caption(), shell::numberText(Still::kDogLeft + p.dx));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, TouchSquare,
    ::testing::Values(Point{"FarCorner", 945, 945, true}, Point{"RightEdge", 945, 0, true},
                      Point{"BottomEdge", 0, 945, true}, Point{"OnePastRight", 946, 945, false},
                      Point{"OnePastBottom", 945, 946, false},
                      Point{"OneBeforeLeft", -1, 400, false}, Point{"OneAboveTop", 400, -1, false},
                      Point{"OnTheFrames", 10, 10, true}, Point{"OnThePicture", 400, 400, true}),
    caseName);

// A movement onto any of the dog's five elements is a touch; the cat does
// not turn and the last x is not written.
TEST(Touch, OnEachOfTheDogsElements) {
  // Picture1 holds Picture2 30 twips in, and so on: the innermost frame
  // and the picture lie within the first 120 twips of the corner.
  struct Case {
    const char* element;
    float dx;
  };
  for (const Case c : {Case{"Picture1", 5}, Case{"Picture2", 45}, Case{"Picture3", 75},
                       Case{"Picture4", 105}, Case{"Image4", 400}}) {
    Still g;
    g.playOn();
    const float x = Still::kDogLeft + c.dx, y = Still::kDogTop + c.dx;
    ASSERT_EQ(g.w().hitTest(x, y)->name(), c.element);
    ASSERT_TRUE(g.ui().moveTo(g.w(), x, y));
    EXPECT_EQ(g.titles(), kTouch) << c.element;
    EXPECT_EQ(g.w().Label1.caption(), "0") << c.element;
    EXPECT_EQ(g.w().mousePointer(), g.w().Image2.picture()) << c.element;
  }
}

TEST(Touch, PressesAndReleasesOnTheDogDoNothing) {
  Still g;
  for (const float d : {5.0f, 45.0f, 400.0f}) {
    EXPECT_TRUE(g.ui().pressAt(g.w(), Still::kDogLeft + d, Still::kDogTop + d));
    EXPECT_TRUE(g.ui().releaseAt(g.w(), Still::kDogLeft + d, Still::kDogTop + d));
  }
  EXPECT_TRUE(g.ui().prompts().empty());
  EXPECT_EQ(g.score(), "0");
}

TEST(Touch, AfterYesTheNextMovementOnTheDogIsAnotherTouch) {
  Still g;
  g.playOn();
  g.playOn();
  const float x = Still::kDogLeft + 945, y = Still::kDogTop + 500;
  ASSERT_TRUE(g.ui().moveTo(g.w(), x, y));
  ASSERT_TRUE(g.ui().moveTo(g.w(), x, y + 15));
  EXPECT_EQ(g.titles(), (Titles{"You Lose.", "Play Again?", "You Lose.", "Play Again?"}));
  EXPECT_EQ(g.score(), "-2");
}

class CatchBox : public ::testing::TestWithParam<Point> {};

// The box covers the mouse and a band of its size just above it, bounds
// included; a press and a release each count, with any button.
TEST_P(CatchBox, BoundsIncluded) {
  const Point p = GetParam();
  struct Use {
    bool press;
    std::int16_t button, shift;
  };
  for (const Use u : {Use{true, 1, 0}, Use{false, 1, 0}, Use{true, 2, 1}, Use{false, 4, 2}}) {
    Still g;
    g.playOn();
    const float x = Still::kMouseLeft + p.dx, y = Still::kMouseTop + p.dy;
    ASSERT_TRUE(u.press ? g.ui().pressAt(g.w(), x, y, u.button, u.shift)
                        : g.ui().releaseAt(g.w(), x, y, u.button, u.shift));
    EXPECT_EQ(g.titles(), p.counts ? kCatch : Titles{}) << u.press << u.button;
    EXPECT_EQ(g.score(), p.counts ? "1" : "0");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, CatchBox,
    ::testing::Values(Point{"TopOfTheBand", 0, -480, true},
                      Point{"OneAboveTheBand", 0, -481, false}, Point{"InTheBand", 240, -240, true},
                      Point{"OnThePicture", 240, 240, true}, Point{"FarCorner", 480, 480, true},
                      Point{"OnePastRight", 481, 0, false}, Point{"OneBelow", 480, 481, false},
                      Point{"OneLeft", -1, 0, false}),
    caseName);

TEST(Catch, AClickWhosePressMissesCatchesOnItsRelease) {
  Still g;
  g.playOn();
  ASSERT_TRUE(g.ui().pressAt(g.w(), Still::kMouseLeft - 100, Still::kMouseTop));
  EXPECT_TRUE(g.titles().empty());
  ASSERT_TRUE(g.ui().releaseAt(g.w(), Still::kMouseLeft + 100, Still::kMouseTop));
  EXPECT_EQ(g.titles(), kCatch);
}

// Where the panel, the button or the dog covers the catch box, presses go
// to them and catch nothing; movements there are no touch either.
TEST(Catch, NothingUnderThePanelTheButtonOrTheDog) {
  struct Case {
    const char* name;
    std::function<void(Still&)> arrange;
    float x, y;
  };
  const std::vector<Case> cases{
      {"panel", [](Still& g) { g.putMouse(9700, 100); }, 9800, 100},
      {"button", [](Still& g) { g.putMouse(3800, 5600); }, 4000, 5700},
      {"dog", [](Still& g) { g.putMouse(Still::kDogLeft, Still::kDogTop); }, Still::kDogLeft + 200,
       Still::kDogTop + 200},
  };
  for (const Case& c : cases) {
    Still g;
    c.arrange(g);
    EXPECT_TRUE(g.ui().pressAt(g.w(), c.x, c.y)) << c.name;
    if (std::string(c.name) != "button") {
      EXPECT_TRUE(g.ui().releaseAt(g.w(), c.x, c.y));
    }
    EXPECT_TRUE(g.titles().empty()) << c.name;
    EXPECT_EQ(g.score(), "0") << c.name;
  }
  // The panel and the button over the dog: moving there is no touch.
  for (const auto& [dogLeft, dogTop, x, y] :
       {std::array<float, 4>{9600, 0, 9700, 100}, std::array<float, 4>{3720, 5520, 3800, 5600}}) {
    Still g;
    g.putDog(dogLeft, dogTop);
    EXPECT_TRUE(g.ui().moveTo(g.w(), x, y));
    EXPECT_TRUE(g.titles().empty()) << x;
  }
}

// The hidden pointer pictures and the hidden last-x label take nothing:
// what happens over them goes to the field.
TEST(Routing, HiddenElementsPassEverythingToTheField) {
  Still g;
  g.putMouse(2760, 2520);  // under Image1
  g.playOn();
  ASSERT_TRUE(g.ui().pressAt(g.w(), 2800, 2600));
  EXPECT_EQ(g.titles(), kCatch);
  ASSERT_TRUE(g.ui().moveTo(g.w(), 2500, 1300));  // over Label1
  EXPECT_EQ(g.w().Label1.caption(), "2500");
}

// --- The cat pointer --------------------------------------------------------

TEST(Pointer, TheCatFacesRightAtStartAndTheLeftOneIsItsMirror) {
  Still g;
  const Form1& f = g.w();
  const shell::Picture& right = f.Image2.picture();
  const shell::Picture& left = f.Image1.picture();
  EXPECT_EQ(f.mousePointer(), right);
  EXPECT_EQ(right.resource(), ":/pindrake/cat.svg");
  EXPECT_EQ(left.resource(), right.resource());
  EXPECT_FALSE(right.isMirrored());
  EXPECT_TRUE(left.isMirrored());
  EXPECT_EQ(right.hotSpotX(), kNoseX);
  EXPECT_EQ(left.hotSpotX(), right.naturalWidth() - 1 - kNoseX);
  EXPECT_EQ(left.hotSpotY(), right.hotSpotY());
  EXPECT_FALSE(f.Image1.visible());
  EXPECT_FALSE(f.Image2.visible());
}

TEST(Pointer, TurnsWithTheLastHorizontalMovement) {
  struct Move {
    float x, y;
    char facing;  // 'L' or 'R' after the movement
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;
  };
  const std::vector<Case> cases{
      {"first move right stays right", {{100, 100, 'R'}}},
      {"first move at x 0 stays right", {{0, 100, 'R'}}},
      {"left turns", {{500, 100, 'R'}, {400, 100, 'L'}}},
      {"left then right", {{500, 100, 'R'}, {400, 100, 'L'}, {401, 100, 'R'}}},
      {"vertical never turns", {{500, 100, 'R'}, {400, 100, 'L'}, {400, 900, 'L'}, {400, 50, 'L'}}},
      {"x equal keeps it", {{500, 100, 'R'}, {500, 200, 'R'}}},
  };
  for (const Case& c : cases) {
    Still g;
    const Form1& f = g.w();
    for (const Move& m : c.moves) {
      ASSERT_TRUE(g.ui().moveTo(g.w(), m.x, m.y)) << c.name;
      const shell::Picture& want = m.facing == 'L' ? f.Image1.picture() : f.Image2.picture();
      EXPECT_EQ(f.mousePointer(), want) << c.name << " at " << m.x;
      EXPECT_EQ(f.Label1.caption(), shell::numberText(m.x)) << c.name;
    }
  }
}

// --- Prompt chains, with the score as the panel shows it under each ---------

struct Seen {
  std::string title, text, score;
  int style = 0;
};

struct Chain {
  const char* name;
  std::function<bool(Still&)> act;  // the player's input
  std::vector<int> answers;
  std::vector<Seen> seen;
  bool ends;
};

class Chains : public ::testing::TestWithParam<Chain> {};

TEST_P(Chains, ShowTheirPromptsAndScores) {
  const Chain& c = GetParam();
  Still g;
  std::vector<Seen> seen;
  for (int a : c.answers) {
    g.ui().answer(a, [&] {
      const auto& p = g.ui().lastPrompt();
      seen.push_back({p.title, p.text, g.score(), p.style});
    });
  }
  ASSERT_TRUE(c.act(g));
  ASSERT_EQ(seen.size(), c.seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].title, c.seen[i].title) << i;
    EXPECT_EQ(seen[i].text, c.seen[i].text) << i;
    EXPECT_EQ(seen[i].style, c.seen[i].style) << i;
    EXPECT_EQ(seen[i].score, c.seen[i].score) << c.seen[i].title;
  }
  EXPECT_EQ(g.ui().ended(), c.ends);
  EXPECT_EQ(g.ui().scriptedLeft(), 0u);
}

bool touch(Still& g) { return g.ui().moveTo(g.w(), Still::kDogLeft + 400, Still::kDogTop + 400); }
bool catchIt(Still& g) {
  return g.ui().pressAt(g.w(), Still::kMouseLeft + 10, Still::kMouseTop + 10);
}

const Seen kLose{"You Lose.", "You Lose.", "0", 16};
const Seen kWon{"You Won!!!", "You Won!!!", "1", 48};

INSTANTIATE_TEST_SUITE_P(
    Prompts, Chains,
    ::testing::Values(Chain{"TouchThenNo",
                            touch,
                            {kAnswerOk, kAnswerNo, kAnswerOk},
                            {kLose,
                             {"Play Again?", "Play Again?", "-1", 36},
                             {"Goodbye!", "Your Score Is: -1", "-1", 0}},
                            true},
                      Chain{"TouchThenYes",
                            touch,
                            {kAnswerOk, kAnswerYes},
                            {kLose, {"Play Again?", "Play Again?", "-1", 36}},
                            false},
                      Chain{"CatchThenNo",
                            catchIt,
                            {kAnswerOk, kAnswerNo, kAnswerOk},
                            {kWon,
                             {"Play Again?", "Play Again?", "1", 36},
                             {"Goodbye!", "Your Score Is: 1", "1", 0}},
                            true},
                      Chain{"ExitYes",
                            [](Still& g) { return g.ui().click(g.w().Command1); },
                            {kAnswerYes, kAnswerOk},
                            {{"Really Quit?", "Really Quit?", "0", 292},
                             {"Goodbye!", "Your Score Is: 0", "0", 0}},
                            true},
                      Chain{"ExitNo",
                            [](Still& g) { return g.ui().click(g.w().Command1); },
                            {kAnswerNo},
                            {{"Really Quit?", "Really Quit?", "0", 292}},
                            false},
                      Chain{"FileExit",
                            [](Still& g) { return g.ui().chooseMenu(g.w().mnuext); },
                            {kAnswerOk},
                            {{"Goodbye!", "Your Score Is: 0", "0", 0}},
                            true},
                      Chain{"CtrlX",
                            [](Still& g) { return g.ui().shortcut(g.w(), "Ctrl+X"); },
                            {kAnswerOk},
                            {{"Goodbye!", "Your Score Is: 0", "0", 0}},
                            true},
                      Chain{"CloseBox",
                            [](Still& g) { return g.ui().closeBox(g.w()); },
                            {kAnswerOk},
                            {{"Goodbye!", "Your Score Is: 0", "0", 0}},
                            true}),
    caseName);

TEST(Prompts, EnterOnReallyQuitAnswersNoAndPlayGoesOn) {
  Still g;
  g.ui().dismiss(shell::testing::Headless::Action::Enter);
  ASSERT_TRUE(g.ui().click(g.w().Command1));
  EXPECT_FALSE(g.ui().ended());
  EXPECT_EQ(g.ui().prompts().size(), 1u);
}

TEST(Prompts, TheScoreGoesBelowZeroAndComesBack) {
  Still g;
  for (int i = 0; i < 3; ++i) {
    g.playOn();
    ASSERT_TRUE(touch(g));
  }
  EXPECT_EQ(g.score(), "-3");
  g.playOn();
  g.putMouse(Still::kMouseLeft, Still::kMouseTop);
  ASSERT_TRUE(catchIt(g));
  EXPECT_EQ(g.score(), "-2");
}

// While a prompt is open no input reaches the game, so a catch or a touch
// counts once however the player goes on; the timers keep ticking.
TEST(Prompts, InputUnderAnOpenPromptIsNotHandled) {
  Still g;
  std::vector<bool> taken;
  g.ui().answer(kAnswerOk, [&] {
    taken.push_back(touch(g));
    taken.push_back(catchIt(g));
    taken.push_back(g.ui().releaseAt(g.w(), Still::kMouseLeft + 10, Still::kMouseTop + 10));
    taken.push_back(g.ui().shortcut(g.w(), "Ctrl+X"));
    taken.push_back(g.ui().click(g.w().Command1));
  });
  g.ui().answer(kAnswerYes, [&] { taken.push_back(touch(g)); });
  ASSERT_TRUE(touch(g));
  EXPECT_EQ(taken, std::vector<bool>(6, false));
  EXPECT_EQ(g.score(), "-1");
  EXPECT_EQ(g.ui().prompts().size(), 2u);
}

// --- The replay ---------------------------------------------------------------

// Yes puts the mouse at a fresh place drawn over the whole field after one
// reseed; the dog, the score, the last x, the pointer and the timers stay.
TEST(Replay, YesPlacesTheMouseAfreshAndLeavesTheRest) {
  for (const float width : {6690.0f, 19200.0f, 38400.0f, 115200.0f}) {
    Game g(width, 14400);
    Form1& f = g.w();
    g.freeze();
    g.putDog(15, 15);
    g.putMouse(3000, 9000);
    ASSERT_TRUE(g.ui().moveTo(f, 2000, 8000));  // last x 2000, facing right
    shell::Chance c;
    g.ui().answer(kAnswerOk);
    g.ui().answer(kAnswerYes, [&] { c = g.h.program.chance(); });
    ASSERT_TRUE(g.ui().pressAt(f, 3100, 9100));
    c.reseed(g.ui().clock());
    const long left = fieldDraw(c, width);
    const long top = fieldDraw(c, 14400);
    EXPECT_EQ(f.Image3.left(), static_cast<float>(left)) << width;
    EXPECT_EQ(f.Image3.top(), static_cast<float>(top)) << width;
    EXPECT_EQ(f.Picture1.left(), 15);
    EXPECT_EQ(f.Picture1.top(), 15);
    EXPECT_EQ(g.score(), "1");
    EXPECT_EQ(f.Label1.caption(), "2000");
    EXPECT_EQ(f.mousePointer(), f.Image2.picture());
  }
}

// Many replays on fields wider than 16 bits reach the whole width, never
// past it, and spread evenly.
TEST(Replay, CoversAWideFieldEvenly) {
  for (const float width : {38400.0f, 115200.0f}) {
    Game g(width, 64800);
    Form1& f = g.w();
    std::array<int, 4> quarters{};
    float widest = 0;
    constexpr int kRuns = 800;
    for (int i = 0; i < kRuns; ++i) {
      f.agn();
      const float left = f.Image3.left();
      ASSERT_GE(left, 0);
      ASSERT_LT(left, width);
      ASSERT_GE(f.Image3.top(), 0);
      ASSERT_LT(f.Image3.top(), 64800);
      widest = std::max(widest, left);
      quarters[static_cast<std::size_t>(4 * left / width)]++;
    }
    EXPECT_GT(widest, 32767) << width;
    for (int n : quarters) EXPECT_NEAR(n, kRuns / 4, kRuns / 12) << width;
  }
}

TEST(Replay, AMouseOnTheFarEdgesComesBackAtTheNextEdgeTick) {
  Game g(6690, 4140);
  Form1& f = g.w();
  f.Timer1.setEnabled(false);
  g.putMouse(6689, 0);
  g.ui().advance(10);
  EXPECT_EQ(f.Image3.left(), 3345);
  EXPECT_EQ(f.Image3.top(), 3659);
  g.putMouse(0, 4139);
  g.ui().advance(10);
  EXPECT_EQ(f.Image3.left(), 6209);
  EXPECT_EQ(f.Image3.top(), 2070);
}

// --- Help ---------------------------------------------------------------------

TEST(Help, F1ShowsTheHelpBoxAndPlayGoesOnUnderIt) {
  Still g;
  ASSERT_TRUE(g.ui().shortcut(g.w(), "F1"));
  auto* help = g.h.find<shell::Form400>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(help->Label1.caption(),
            "To play:" + std::string(23, ' ') +
                "Catch the mouse by clicking on it... but if you touch the dog, you lose 1 point.");
  EXPECT_EQ(g.h.find<shell::Form200>(), nullptr) << "nothing shows the About box";
  g.playOn();
  ASSERT_TRUE(touch(g));
  g.playOn();
  g.putMouse(Still::kMouseLeft, Still::kMouseTop);  // the replay moved it
  ASSERT_TRUE(catchIt(g));
  EXPECT_EQ(g.score(), "0");
  EXPECT_EQ(g.ui().prompts().size(), 4u);
}

TEST(Layout, WindowMenusAndElementsAsDesigned) {
  Still g;
  const Form1& f = g.w();
  EXPECT_EQ(f.caption(), "Pindrake");
  EXPECT_EQ(f.startState(), shell::WindowState::Maximized);
  EXPECT_EQ(f.border(), shell::Border::FixedSingle);
  EXPECT_FALSE(f.minButton());
  EXPECT_FALSE(f.maxButton());
  EXPECT_EQ(f.backColor(), shell::Color::fromRgb(0xFFFFFF));
  EXPECT_EQ(f.icon(), f.Image3.picture());
  ASSERT_EQ(f.menus().size(), 2u);
  EXPECT_EQ(f.mnufle.caption(), "File");
  EXPECT_EQ(f.mnuext.caption(), "E%xit");
  EXPECT_EQ(f.mnuext.shortcut(), "Ctrl+X");
  EXPECT_EQ(f.mnuhlpone.caption(), "&Help");
  EXPECT_EQ(f.mnuhlp.caption(), "&Help");
  EXPECT_EQ(f.mnuhlp.shortcut(), "F1");
  EXPECT_EQ(f.Command1.caption(), "Exit");
  EXPECT_EQ(f.Label3.caption(), "Your Score Is:");
  EXPECT_EQ(f.Timer1.interval(), 50);
  EXPECT_EQ(f.Timer2.interval(), 10);
  EXPECT_EQ(f.scaleWidth(), 19200);
  EXPECT_EQ(f.scaleHeight(), 14400);
}

}  // namespace
}  // namespace pindrake
