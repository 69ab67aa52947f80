// The field and the chase: the dog's start place and the printed lines,
// the score panel, the steps, the edge rules, the chase under a prompt, and
// fields of every size from too small for the dog to far past 16 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "pindrake/tests/game.h"
#include "shell/forms/port.h"

namespace pindrake {
namespace {

using shell::testing::caseName;
using shell::testing::PrintTo;
using testing::Game;
using testing::kClock;

// What Load should do with the generator as it stood: the lines printed
// and the place found, attempt by attempt (top tested first).
struct Placing {
  std::vector<std::string> lines;
  long left = 0, top = 0;
  int bothFailed = 0;  // attempts whose left and top both failed
};

Placing expectedPlacing(shell::Chance c, float clock, double w, double h) {
  Placing out;
  while (true) {
    c.reseed(clock);
    const long left = fieldDraw(c, w) - 945;
    const long top = fieldDraw(c, h) - 945;
    if (top <= 0 && left <= 0) ++out.bothFailed;
    if (top <= 0) {
      out.lines.emplace_back("dt");
    } else if (left <= 0) {
      out.lines.emplace_back("dl");
    } else {
      out.left = left;
      out.top = top;
      return out;
    }
  }
}

struct FieldSize {
  const char* name;
  float width, height;
};

class DogStart : public ::testing::TestWithParam<FieldSize> {};

// Whatever the draws, the dog starts wholly inside with a twip to spare,
// the panel's left edge stands at the whole-number half of W, and nothing
// else has moved.
TEST_P(DogStart, LiesWhollyInsideTheFieldWhateverTheDraws) {
  const FieldSize s = GetParam();
  for (int k = 0; k < 40; ++k) {
    Game g(s.width, s.height, kClock + 0.37f * static_cast<float>(k));
    const Form1& f = g.w();
    EXPECT_GE(f.Picture1.left(), 1) << k;
    EXPECT_LE(f.Picture1.left(), s.width - 946) << k;
    EXPECT_GE(f.Picture1.top(), 1) << k;
    EXPECT_LE(f.Picture1.top(), s.height - 946) << k;
    EXPECT_EQ(f.Picture5.left(), static_cast<float>(wholeHalf(s.width)));
    EXPECT_EQ(f.Picture5.top(), 0);
    EXPECT_EQ(f.Image3.left(), 4080);
    EXPECT_EQ(f.Image3.top(), 3000);
    EXPECT_EQ(g.score(), "0");
    for (const std::string& line : f.printed()) EXPECT_TRUE(line == "dt" || line == "dl") << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, DogStart,
                         ::testing::Values(FieldSize{"Layout6690x4140", 6690, 4140},
                                           FieldSize{"Screen19200x14400", 19200, 14400},
                                           FieldSize{"Small1000x1000", 1000, 1000},
                                           FieldSize{"JustWideEnough947", 947, 14400},
                                           FieldSize{"Edge32767", 32767, 32767},
                                           FieldSize{"Wide38400x21600", 38400, 21600},
                                           FieldSize{"FourK57600x32400", 57600, 32400},
                                           FieldSize{"Huge115200x64800", 115200, 64800}),
                         caseName);

TEST(DogStart, OnAFieldJustWideEnoughTheOnlyLeftIsOne) {
  for (int k = 0; k < 10; ++k) {
    Game g(947, 4140, kClock + static_cast<float>(k));
    EXPECT_EQ(g.w().Picture1.left(), 1);
  }
}

// The lines follow the attempts one by one: "dt" whenever the top fails,
// also when the left fails too, "dl" for a good top and a bad left, each
// below the one before, and nothing for the attempt that succeeds. The
// clock never moves, so every attempt reseeds with the same value.
TEST(DogStart, PrintsOneLinePerFailedAttemptTopFirst) {
  Game g(1000, 1000);
  const Placing want = expectedPlacing(g.before, kClock, 1000, 1000);
  ASSERT_GT(want.bothFailed, 0) << "the case of both failing must occur";
  ASSERT_NE(std::find(want.lines.begin(), want.lines.end(), "dl"), want.lines.end());
  EXPECT_EQ(g.w().printed(), want.lines);
  EXPECT_EQ(g.w().Picture1.left(), static_cast<float>(want.left));
  EXPECT_EQ(g.w().Picture1.top(), static_cast<float>(want.top));
}

TEST(DogStart, AFirstAttemptThatSucceedsPrintsNothing) {
  int succeeded = 0, failed = 0;
  for (int k = 0; k < 20; ++k) {
    const float clock = kClock + 0.5f * static_cast<float>(k);
    Game g(6690, 4140, clock);
    const Placing want = expectedPlacing(g.before, clock, 6690, 4140);
    EXPECT_EQ(g.w().printed(), want.lines) << k;
    (want.lines.empty() ? succeeded : failed)++;
  }
  EXPECT_GT(succeeded, 0);
  EXPECT_GT(failed, 0);
}

// On a wide field the start places reach past 32767 and spread evenly:
// no wrap to negative places, no pile at the 16-bit bound.
TEST(DogStart, CoversAWideFieldEvenly) {
  for (const float width : {38400.0f, 115200.0f}) {
    std::array<int, 4> quarters{};
    float widest = 0;
    constexpr int kRuns = 240;
    for (int k = 0; k < kRuns; ++k) {
      Game g(width, 14400, kClock + 0.13f * static_cast<float>(k));
      const float left = g.w().Picture1.left();
      widest = std::max(widest, left);
      const auto q = static_cast<std::size_t>(4 * (left - 1) / (width - 946));
      quarters[std::min<std::size_t>(q, 3)]++;
    }
    EXPECT_GT(widest, 32767) << width;
    for (int n : quarters) {
      EXPECT_GT(n, kRuns / 8) << width;
      EXPECT_LT(n, kRuns * 3 / 8) << width;
    }
  }
}

// Too small for the dog in either direction: no attempt can succeed, so
// none is made and the window opens at once, the dog at 1, 1.
TEST(DogStart, AFieldTooSmallForTheDogOpensWithTheDogAtOneOne) {
  for (const FieldSize s :
       {FieldSize{"narrow", 946, 4140}, FieldSize{"low", 6690, 946}, FieldSize{"tiny", 500, 300},
        FieldSize{"square946", 946, 946}, FieldSize{"none", 0, 0}}) {
    Game g(s.width, s.height);
    const Form1& f = g.w();
    ASSERT_TRUE(f.visible()) << s.name;
    EXPECT_TRUE(f.printed().empty()) << s.name;
    EXPECT_EQ(f.Picture1.left(), 1) << s.name;
    EXPECT_EQ(f.Picture1.top(), 1) << s.name;
    EXPECT_EQ(f.Picture5.left(), static_cast<float>(wholeHalf(s.width))) << s.name;
    // The chase goes on there too.
    g.ui().advance(1000);
    EXPECT_FALSE(g.ui().ended()) << s.name;
  }
}

TEST(Panel, StandsAtTheWholeNumberHalfOfTheWidth) {
  struct Case {
    float width;
    float left;
  };
  for (const Case c : {Case{6690, 3345}, Case{6691, 3345}, Case{6690.4f, 3345}, Case{6691.5f, 3346},
                       Case{38400, 19200}, Case{115201, 57600}}) {
    Game g(c.width, 14400);
    EXPECT_EQ(g.w().Picture5.left(), c.left) << c.width;
    EXPECT_EQ(g.w().Picture5.top(), 0) << c.width;
  }
}

TEST(FieldDraw, IsUniformOverAWideRangeAndStaysBelowIt) {
  shell::Chance c;
  constexpr double kN = 115200;
  std::array<int, 8> bins{};
  long low = kN, high = -1;
  constexpr int kDraws = 80000;
  for (int i = 0; i < kDraws; ++i) {
    const long v = fieldDraw(c, kN);
    low = std::min(low, v);
    high = std::max(high, v);
    bins[static_cast<std::size_t>(v * 8 / static_cast<long>(kN))]++;
  }
  EXPECT_GE(low, 0);
  EXPECT_LE(high, static_cast<long>(kN) - 1);
  EXPECT_GT(high, static_cast<long>(kN) - 100);
  for (int n : bins) EXPECT_NEAR(n, kDraws / 8, kDraws / 80);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(fieldDraw(c, 1), 0);
}

// --- The step -------------------------------------------------------------

struct Delta {
  float across, down;
};
// The keypad: 7 8 9 over 4 5 6 over 1 2 3.
constexpr std::array<Delta, 10> kKeypad{{
    {0, 0},  // unused
    {-300, 300},
    {0, 300},
    {300, 300},
    {-300, 0},
    {0, 0},
    {300, 0},
    {-300, -300},
    {0, -300},
    {300, -300},
}};

// Each step draws the mouse's code and then the dog's, after one reseed,
// and moves each by its keypad row; the edge rules leave places in the
// middle of the field alone.
TEST(Step, MovesTheMouseThenTheDogByTheirCodes) {
  Game g;
  Form1& f = g.w();
  std::array<int, 10> seenMouse{}, seenDog{};
  for (int s = 0; s < 200; ++s) {
    g.putMouse(6000, 6000);
    g.putDog(12000, 8000);
    shell::Chance c = g.h.program.chance();
    c.reseed(g.ui().clock());
    const int m = c.draw(9) + 1;
    const int d = c.draw(9) + 1;
    g.ui().advance(50);
    EXPECT_EQ(f.Image3.left(), 6000 + kKeypad[static_cast<std::size_t>(m)].across) << m;
    EXPECT_EQ(f.Image3.top(), 6000 + kKeypad[static_cast<std::size_t>(m)].down) << m;
    EXPECT_EQ(f.Picture1.left(), 12000 + kKeypad[static_cast<std::size_t>(d)].across) << d;
    EXPECT_EQ(f.Picture1.top(), 8000 + kKeypad[static_cast<std::size_t>(d)].down) << d;
    seenMouse[static_cast<std::size_t>(m)]++;
    seenDog[static_cast<std::size_t>(d)]++;
    g.ui().setClock(g.ui().clock() + 0.05f);
  }
  for (int code = 1; code <= 9; ++code) {
    EXPECT_GT(seenMouse[static_cast<std::size_t>(code)], 0) << code;
    EXPECT_GT(seenDog[static_cast<std::size_t>(code)], 0) << code;
  }
}

// --- The edge rules -----------------------------------------------------

struct Places {
  float ml, mt, dl, dt;
};
struct EdgeCase {
  const char* name;
  Places before;
  Places after;  // after one edge tick, and unchanged by the next
};

// On the layout's field, 6690 by 4140: W - 481 = 6209, W - 480 = 6210,
// half of W 3345; H - 481 = 3659, H - 480 = 3660, half of H 2070;
// W - 946 = 5744, W - 945 = 5745; H - 946 = 3194, H - 945 = 3195.
constexpr Places kMid{3000, 2000, 2000, 1500};
class EdgeRules : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeRules, BringEachElementBack) {
  const EdgeCase c = GetParam();
  Game g(6690, 4140);
  Form1& f = g.w();
  f.Timer1.setEnabled(false);  // edge ticks only
  g.putMouse(c.before.ml, c.before.mt);
  g.putDog(c.before.dl, c.before.dt);
  for (int tick = 0; tick < 2; ++tick) {
    g.ui().advance(10);
    EXPECT_EQ(f.Image3.left(), c.after.ml) << tick;
    EXPECT_EQ(f.Image3.top(), c.after.mt) << tick;
    EXPECT_EQ(f.Picture1.left(), c.after.dl) << tick;
    EXPECT_EQ(f.Picture1.top(), c.after.dt) << tick;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, EdgeRules,
    ::testing::Values(
        EdgeCase{"Inside", kMid, kMid},
        EdgeCase{"MouseLeftZero", {0, 2000, 2000, 1500}, {6209, 2000, 2000, 1500}},
        EdgeCase{"MouseLeftPastEdge", {-300, 2000, 2000, 1500}, {6209, 2000, 2000, 1500}},
        EdgeCase{"MouseLeftOne", {1, 2000, 2000, 1500}, {1, 2000, 2000, 1500}},
        EdgeCase{"MouseRightAtEdge", {6210, 2000, 2000, 1500}, {3345, 2000, 2000, 1500}},
        EdgeCase{"MouseRightOneShort", {6209, 2000, 2000, 1500}, {6209, 2000, 2000, 1500}},
        EdgeCase{"MouseFarRight", {9000, 2000, 2000, 1500}, {3345, 2000, 2000, 1500}},
        EdgeCase{"MouseTopZero", {3000, 0, 2000, 1500}, {3000, 3659, 2000, 1500}},
        EdgeCase{"MouseBottomAtEdge", {3000, 3660, 2000, 1500}, {3000, 2070, 2000, 1500}},
        EdgeCase{"MouseBottomOneShort", {3000, 3659, 2000, 1500}, {3000, 3659, 2000, 1500}},
        EdgeCase{"MouseCornerTopLeft", {0, -300, 2000, 1500}, {6209, 3659, 2000, 1500}},
        EdgeCase{"MouseCornerBottomRight", {6510, 3960, 2000, 1500}, {3345, 2070, 2000, 1500}},
        EdgeCase{"DogLeftZero", {3000, 2000, 0, 1500}, {3000, 2000, 5744, 1500}},
        EdgeCase{"DogLeftOne", {3000, 2000, 1, 1500}, {3000, 2000, 1, 1500}},
        EdgeCase{"DogRightAtEdge", {3000, 2000, 5745, 1500}, {3000, 2000, 1, 1500}},
        EdgeCase{"DogRightOneShort", {3000, 2000, 5744, 1500}, {3000, 2000, 5744, 1500}},
        EdgeCase{"DogTopPastEdge", {3000, 2000, 2000, -300}, {3000, 2000, 2000, 3194}},
        EdgeCase{"DogBottomAtEdge", {3000, 2000, 2000, 3195}, {3000, 2000, 2000, 1}},
        EdgeCase{"DogCorner", {3000, 2000, 0, 3195}, {3000, 2000, 5744, 1}},
        EdgeCase{"BothAtOnce", {0, 3660, 5745, 0}, {6209, 2070, 1, 3194}}),
    caseName);

// The rules read the field's size at every tick, so a window that takes
// another size is followed at once.
TEST(EdgeRules, UseTheFieldSizeAsItIsNow) {
  Game g(6690, 4140);
  Form1& f = g.w();
  f.Timer1.setEnabled(false);
  shell::Port(g.h.program).clientResized(f, 9000, 6000);
  EXPECT_EQ(f.scaleWidth(), 9000);
  g.putMouse(0, 0);
  g.putDog(8055, 5055);
  g.ui().advance(10);
  EXPECT_EQ(f.Image3.left(), 8519);
  EXPECT_EQ(f.Image3.top(), 5519);
  EXPECT_EQ(f.Picture1.left(), 1);
  EXPECT_EQ(f.Picture1.top(), 1);
  // The panel stays where Load put it.
  EXPECT_EQ(f.Picture5.left(), 3345);
}

// --- The chase never pauses -------------------------------------------------

// Every 10 ms under the prompt the mouse is put two steps past the left
// edge; an edge tick in each slot brings it back, whatever step came
// first. The steps are counted as they run.
TEST(Chase, GoesOnForASecondUnderAnOpenPrompt) {
  Game g;
  Form1& f = g.w();
  int steps = 0, broughtBack = 0;
  auto step = f.Timer1.onTick;
  f.Timer1.onTick = [&] {
    ++steps;
    step();
  };
  bool dogMoved = false;
  g.ui().answer(shell::prompt::kAnswerNo, [&] {
    for (int i = 0; i < 100; ++i) {
      const float dogLeft = f.Picture1.left(), dogTop = f.Picture1.top();
      g.putMouse(-600, 6000);
      g.ui().advance(10);
      if (f.Image3.left() > 0) ++broughtBack;
      if (f.Picture1.left() != dogLeft || f.Picture1.top() != dogTop) dogMoved = true;
      if (i % 5 == 4) g.ui().setClock(g.ui().clock() + 0.05f);
    }
  });
  ASSERT_TRUE(g.ui().click(f.Command1));
  EXPECT_EQ(g.ui().lastPrompt().title, "Really Quit?");
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(broughtBack, 100);
  EXPECT_TRUE(dogMoved);
  EXPECT_TRUE(g.ui().counting(f.Timer1));
  EXPECT_TRUE(g.ui().counting(f.Timer2));
}

// Over a long run on a wide field the chase keeps both wholly or nearly
// inside: never further out than one step past an edge.
TEST(Chase, KeepsBothNearTheFieldOnAWideScreen) {
  Game g(38400, 21600);
  Form1& f = g.w();
  for (int i = 0; i < 2000; ++i) {
    g.ui().advance(10);
    if (i % 5 == 0) g.ui().setClock(g.ui().clock() + 0.05f);
    ASSERT_GT(f.Image3.left(), -300);
    ASSERT_LT(f.Image3.left(), 38400);
    ASSERT_GT(f.Picture1.top(), -300);
    ASSERT_LT(f.Picture1.top(), 21600);
  }
}

}  // namespace
}  // namespace pindrake
