// The hidden picture sequence that reveals the Cheat menu, and the four
// colours that menu gives every card.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/forms/captions.h"
#include "wendlecast/tests/game.h"

namespace wendlecast::testing {
namespace {

using shell::testing::PrintTo;

// The sequence as README.md writes it down: the picture of each step in
// order, and the counter each step expects. Image1(5) takes no part.
const std::vector<int> kOrder = {2, 7, 0, 4, 8, 1, 6, 3};
// Entry i belongs to entry i of kOrder. The numbers are written out again because the game's own
// table is private to field.cpp, so a change to either one alone makes these tests fail.
const std::vector<double> kExpects = {14, 29, 3, 41, 57, 8, 66, 20};
constexpr int kOutsider = 5;

// The captions of the menus the menu bar shows.
std::vector<std::string> menuBar(const Form1& f) {
  std::vector<std::string> out;
  for (const shell::Menu* m : f.menus()) {
    // The Cheat heading exists from the start but is hidden, so it is left out until the sequence
    // is complete.
    if (m->visible()) out.push_back(m->caption());
  }
  return out;
}

const std::vector<std::string> kPlain = {"&File", "&Help"};
const std::vector<std::string> kWithCheat = {"&File", "&Help", "&Cheat"};

// A failing ASSERT returns from this helper only; the calling test carries on.
void clickAll(Game& g, const std::vector<int>& pictures) {
  for (int k : pictures) ASSERT_TRUE(g.picture(k)) << "Image1(" << k << ")";
}

TEST(Sequence, EachRightClickMovesTheHiddenCounterOnAndTheLastRevealsTheMenu) {
  Game g;
  EXPECT_FALSE(g.f.Label2.visible());
  EXPECT_EQ(shell::number(g.f.Label2), kExpects[0]);
  EXPECT_EQ(menuBar(g.f), kPlain);
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    ASSERT_TRUE(g.picture(kOrder[i]));
    // The last step has no following number, so its outcome is checked after the loop.
    if (i + 1 < kOrder.size()) {
      EXPECT_EQ(shell::number(g.f.Label2), kExpects[i + 1]) << "step " << i;
      EXPECT_EQ(menuBar(g.f), kPlain) << "step " << i;
    }
  }
  // Completing the sequence writes no new number: the counter keeps the 20 that the last step
  // expected.
  EXPECT_EQ(shell::number(g.f.Label2), kExpects.back());
  EXPECT_EQ(menuBar(g.f), kWithCheat);
  EXPECT_EQ(g.f.mnucht.caption(), "&Cheat");
}

// Clicks that must not reveal the menu, and must leave it hidden whatever
// comes after them short of the sequence itself.
struct Miss {
  const char* name;
  std::vector<int> clicks;
};

// Several rows get part of the way. TopToBottom matches 2 and then 7, which leaves the counter at
// 3, but picture 0 has already gone by. SequenceWithoutItsSecondStep stops at 29, since picture 7
// never comes.
const Miss kMisses[] = {
    {"TopToBottom", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"BottomToTop", {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"SequenceBackwards", {3, 6, 1, 8, 4, 0, 7, 2}},
    {"SequenceWithoutItsFirstStep", {7, 0, 4, 8, 1, 6, 3}},
    {"SequenceWithoutItsSecondStep", {2, 0, 4, 8, 1, 6, 3}},
    {"FirstPictureManyTimes", {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    {"OutsiderEverywhere", {5, 5, 5, 5, 5, 5, 5, 5}},
    {"LastPictureOnly", {3, 3, 3}},
};

class MissedSequence : public ::testing::TestWithParam<Miss> {};

TEST_P(MissedSequence, LeavesOnlyFileAndHelp) {
  Game g;
  clickAll(g, GetParam().clicks);
  EXPECT_EQ(menuBar(g.f), kPlain);
  EXPECT_FALSE(g.f.Label2.visible());
}

INSTANTIATE_TEST_SUITE_P(Wendlecast, MissedSequence, ::testing::ValuesIn(kMisses), caseName);

// A wrong click between two right ones does not reset the counter.
struct Interruption {
  const char* name;
  int after;  // right clicks before the wrong one
  int wrong;
};

// In LaterStepTooEarly the clicks 2, 7, 0 bring the counter to 41, and picture 6 wants 66. In
// LastRightPictureAgain five right clicks bring it to 8, and picture 8 wants 57.
const Interruption kInterruptions[] = {
    {"OutsiderAfterTheFirst", 1, kOutsider},
    {"OutsiderBeforeTheLast", 7, kOutsider},
    {"LaterStepTooEarly", 3, 6},
    {"EarlierStepAgain", 4, 2},
    {"LastRightPictureAgain", 5, 8},
    {"PalmTileTooEarly", 2, 8},
};

class InterruptedSequence : public ::testing::TestWithParam<Interruption> {};

TEST_P(InterruptedSequence, StillRevealsTheMenu) {
  const Interruption& c = GetParam();
  Game g;
  // Splits kOrder at `after`: with 3, the clicks 2, 7, 0 come before the wrong one and 4, 8, 1, 6,
  // 3 after it.
  clickAll(g, {kOrder.begin(), kOrder.begin() + c.after});
  // A copy of the text, so the comparison below is with the caption as it was before the wrong
  // click.
  const std::string counter = g.f.Label2.caption();
  ASSERT_TRUE(g.picture(c.wrong));
  EXPECT_EQ(g.f.Label2.caption(), counter) << "a wrong click changes nothing";
  clickAll(g, {kOrder.begin() + c.after, kOrder.end()});
  EXPECT_EQ(menuBar(g.f), kWithCheat);
}

INSTANTIATE_TEST_SUITE_P(Wendlecast, InterruptedSequence, ::testing::ValuesIn(kInterruptions),
                         caseName);

TEST(Sequence, TheOutsiderNeverChangesTheCounter) {
  Game g;
  // One round more than there are steps, so that picture 5 is also tried once the sequence is
  // complete.
  for (std::size_t i = 0; i <= kOrder.size(); ++i) {
    const std::string counter = g.f.Label2.caption();
    ASSERT_TRUE(g.picture(kOutsider));
    EXPECT_EQ(g.f.Label2.caption(), counter) << "after " << i << " steps";
    if (i < kOrder.size()) {
      ASSERT_TRUE(g.picture(kOrder[i]));
    }
  }
}

TEST(Sequence, AfterCompletionTheMenuStaysAndFurtherClicksChangeNothing) {
  Game g;
  clickAll(g, kOrder);
  ASSERT_EQ(menuBar(g.f), kWithCheat);
  const std::string counter = g.f.Label2.caption();
  // Picture 3 still matches the final 20 and only shows the menu again. No other step expects 20,
  // so the clicks after these match nothing else.
  clickAll(g, {kOrder.back(), kOrder.back()});
  clickAll(g, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  clickAll(g, kOrder);
  EXPECT_EQ(g.f.Label2.caption(), counter);
  EXPECT_EQ(menuBar(g.f), kWithCheat);
  // Playing on does not hide it either.
  g.scatter();
  ASSERT_TRUE(g.collect());
  EXPECT_EQ(menuBar(g.f), kWithCheat);
}

TEST(Sequence, WorksDuringAScatterWithoutDisturbingIt) {
  Game g;
  ASSERT_TRUE(g.start());
  g.ui.advance(300);
  clickAll(g, kOrder);
  EXPECT_EQ(menuBar(g.f), kWithCheat);
  EXPECT_TRUE(g.scattering());
  // 300 + 700 ms complete the second after which Timer2 ends the scatter.
  g.ui.advance(700);
  EXPECT_EQ(g.shown(), floorRow());
}

// --- Colours -----------------------------------------------------------

struct Colour {
  const char* name;
  // A pointer to member, so the table can name a menu item before any game exists; a test applies
  // it with g.f.*item.
  shell::Menu Form1::*item;
  const char* caption;
  const char* keys;
  std::uint32_t rgb;
};

const Colour kColours[] = {
    {"Blue", &Form1::mnublu, "&Blue", "Ctrl+B", 0x0000FF},
    {"Green", &Form1::mnugrn, "&Green", "Ctrl+G", 0x00FF00},
    {"Red", &Form1::mnured, "&Red", "Ctrl+R", 0xFF0000},
    {"Yellow", &Form1::mnuyel, "&Yellow", "Ctrl+Y", 0xFFFF00},
};

// A game with the Cheat menu revealed.
struct Cheating : Game {
  Cheating() {
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    for (int k : kOrder) EXPECT_TRUE(picture(k));
  }
};

class ColourItem : public ::testing::TestWithParam<Colour> {};

TEST_P(ColourItem, IsACheatItemWithItsCaptionAndShortcut) {
  Game g;
  const shell::Menu& m = g.f.*GetParam().item;
  EXPECT_EQ(m.parentMenu(), &g.f.mnucht);
  EXPECT_EQ(m.caption(), GetParam().caption);
  EXPECT_EQ(m.shortcut(), GetParam().keys);
}

TEST_P(ColourItem, RecoloursShownAndHiddenSquaresOnTheFloor) {
  Cheating g;
  g.scatter();
  ASSERT_TRUE(g.ui.chooseMenu(g.f.*GetParam().item));
  // fills() reads all 1024 squares, shown or not, so a set of one value means that no square was
  // missed.
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{GetParam().rgb});
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.f.Label1.caption(), "c");
  EXPECT_TRUE(g.timersOff());
  // The floor row leaves the flag at "c"; without this Collect the next Start would be ignored.
  ASSERT_TRUE(g.collect());
  g.scatter();
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{GetParam().rgb}) << "the next row keeps it";
}

TEST_P(ColourItem, ItsShortcutActsOnceTheMenuShowsAndNotBefore) {
  Game g;
  // Another colour first, so that each shortcut has something to change.
  const std::uint32_t other = GetParam().rgb == 0x0000FF ? 0x00FF00 : 0x0000FF;
  // Set directly on the squares, since the menu is still hidden. Green stands in for the Blue case
  // and blue for the others; without this, Red would meet squares that are red already.
  for (shell::Shape* s : g.f.Shape1.members()) s->setFillColor(shell::Color::fromRgb(other));
  EXPECT_FALSE(g.ui.shortcut(g.f, GetParam().keys));
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{other}) << "the hidden menu's item is out of reach";
  for (int k : kOrder) ASSERT_TRUE(g.picture(k));
  EXPECT_TRUE(g.ui.shortcut(g.f, GetParam().keys));
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{GetParam().rgb});
}

TEST_P(ColourItem, ChosenDuringAScatterHoldsForTheRestAndForTheFloorRow) {
  Cheating g;
  ASSERT_TRUE(g.start());
  g.ui.advance(400);
  const std::vector<int> before = g.shown();
  ASSERT_TRUE(g.ui.chooseMenu(g.f.*GetParam().item));
  EXPECT_EQ(g.shown(), before) << "the cards stay where they are";
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{GetParam().rgb});
  EXPECT_TRUE(g.scattering());
  // Six steps of 100 ms after the first 400 complete the second, so the last one brings the floor
  // row.
  for (int t = 0; t < 6; ++t) {
    g.ui.advance(100);
    for (int i : g.shown()) {
      EXPECT_EQ(g.f.Shape1[square(i)].fillColor(), shell::Color::fromRgb(GetParam().rgb));
    }
  }
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{GetParam().rgb});
}

INSTANTIATE_TEST_SUITE_P(Wendlecast, ColourItem, ::testing::ValuesIn(kColours), caseName);

TEST(Colour, RedBeforeAnyOtherChangesNothing) {
  Cheating g;
  g.scatter();
  const auto changes = g.ui.changes();
  ASSERT_TRUE(g.ui.chooseMenu(g.f.mnured));
  // The squares are red from the start, and setting the colour they already have counts as no
  // change.
  EXPECT_EQ(g.ui.changes(), changes);
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{kRed});
}

TEST(Colour, ChosenWithNoCardShownColoursTheNextCards) {
  Cheating g;
  ASSERT_TRUE(g.ui.chooseMenu(g.f.mnuyel));
  EXPECT_TRUE(g.shown().empty());
  ASSERT_TRUE(g.start());
  // Just enough for the first tick of Timer1; until then no card is shown.
  g.ui.advance(100);
  // With no card shown, the loop below would check nothing.
  ASSERT_FALSE(g.shown().empty());
  for (int i : g.shown()) {
    EXPECT_EQ(g.f.Shape1[square(i)].fillColor(), shell::Color::fromRgb(0xFFFF00));
  }
}

TEST(Colour, TheLastChoiceWins) {
  Cheating g;
  // Green is chosen last, so it alone must remain; a square left blue or yellow would add a second
  // value to the set.
  for (shell::Menu* m : {&g.f.mnublu, &g.f.mnuyel, &g.f.mnugrn}) ASSERT_TRUE(g.ui.chooseMenu(*m));
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{0x00FF00});
}

}  // namespace
}  // namespace wendlecast::testing
