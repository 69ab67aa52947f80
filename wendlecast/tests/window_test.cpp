// The window as the player meets it: the splash's hand-over, the layout of
// the field, the ways out, and the Help and About boxes over a game.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/windows/shell_windows.h"
#include "wendlecast/tests/game.h"

namespace wendlecast::testing {
namespace {

using shell::testing::PrintTo;

// The steps of 999 ms and 1 ms pin the hand-over to exactly one second. Form1 doesn't exist before
// it, while the splash remains as a hidden window afterwards, so its pointer can still be read.
TEST(Splash, HandsOverAfterOneSecondToTheField) {
  shell::testing::Harness h(wendlecast::start);
  shell::Form300* splash = h.find<shell::Form300>();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->caption(), "Wendlecast!!! V 1.0");
  EXPECT_EQ(splash->Label1.caption(), "Wendlecast!!! V 1.0");
  EXPECT_TRUE(splash->visible());
  h.ui.advance(999);
  EXPECT_EQ(h.find<Form1>(), nullptr);
  h.ui.advance(1);
  ASSERT_NE(h.find<Form1>(), nullptr);
  EXPECT_TRUE(h.find<Form1>()->visible());
  EXPECT_FALSE(splash->visible());
}

// Closing at 500 ms leaves no window to carry the program on, so it ends by itself and the pending
// hand-over must not create the field.
TEST(Splash, ClosedWithinItsSecondEndsTheProgramWithoutTheField) {
  shell::testing::Harness h(wendlecast::start);
  h.ui.advance(500);
  ASSERT_TRUE(h.ui.closeBox(*h.find<shell::Form300>()));
  EXPECT_TRUE(h.ui.ended());
  EXPECT_EQ(h.find<Form1>(), nullptr);
  EXPECT_TRUE(h.ui.prompts().empty());
}

TEST(Layout, WindowButtonsTimersAndLabels) {
  Game g;
  const Form1& f = g.f;
  EXPECT_EQ(f.caption(), "Wendlecast!!!");
  // Places are compared as whole vectors of left, top, width and height, so one failure prints all
  // four numbers.
  EXPECT_EQ((std::vector<float>{f.left(), f.top(), f.width(), f.height()}),
            (std::vector<float>{1440, 1740, 4440, 4335}));
  EXPECT_EQ(f.border(), shell::Border::FixedSingle);
  EXPECT_FALSE(f.minButton());
  EXPECT_FALSE(f.maxButton());
  EXPECT_TRUE(f.controlBox());
  EXPECT_TRUE(f.showInTaskbar());
  EXPECT_EQ(f.backColor(), shell::Color::system(shell::Color::Role::ButtonFace));
  EXPECT_EQ(f.icon().resource(), ":/wendlecast/spade.svg");
  EXPECT_EQ(f.icon().resource(), g.h.find<shell::Form300>()->icon().resource());

  struct ButtonPlace {
    const shell::Button* b;
    const char* caption;
    float left;
    int tab;
  };
  // The buttons stand 1320 apart and are 1215 wide, which leaves gaps of 105. The tab order
  // follows them from left to right.
  for (const ButtonPlace& p :
       {ButtonPlace{&f.Command1, "Start", 0, 1}, ButtonPlace{&f.Command2, "Collect Cards", 1320, 2},
        ButtonPlace{&f.Command3, "Exit", 2640, 3}}) {
    EXPECT_EQ(p.b->caption(), p.caption);
    EXPECT_EQ((std::vector<float>{p.b->left(), p.b->top(), p.b->width(), p.b->height()}),
              (std::vector<float>{p.left, 3840, 1215, 495}))
        << p.caption;
    EXPECT_EQ(p.b->tabIndex(), p.tab) << p.caption;
  }
  EXPECT_EQ(f.firstFocus(), &f.Command1);

  EXPECT_EQ(f.Timer1.interval(), 100);
  EXPECT_EQ(f.Timer2.interval(), 1000);
  EXPECT_TRUE(g.timersOff());

  // The label stays hidden from the player although the game keeps its state in the caption, so
  // its place matters to the layout alone.
  EXPECT_FALSE(f.Label1.visible());
  EXPECT_EQ(
      (std::vector<float>{f.Label1.left(), f.Label1.top(), f.Label1.width(), f.Label1.height()}),
      (std::vector<float>{120, 3000, 495, 255}));
  EXPECT_FALSE(f.Label2.visible());
  EXPECT_EQ(
      (std::vector<float>{f.Label2.left(), f.Label2.top(), f.Label2.width(), f.Label2.height()}),
      (std::vector<float>{2160, 1800, 495, 255}));

  // Topmost first: the buttons over the floor row, the squares at the bottom.
  const auto& els = f.elements();
  // Finds an element's position in the stacking order, where a smaller position is nearer the
  // front. The order shows on screen: the last row of squares spans 3720 to 3855 and the buttons
  // start at 3840, so they overlap by 15.
  const auto at = [&](const shell::Element* e) { return std::find(els.begin(), els.end(), e); };
  EXPECT_LT(at(&f.Command1), at(&f.Shape1[0]));
  EXPECT_LT(at(&f.Image1[8]), at(&f.Shape1[0]));
}

// Pictures 0 to 3 and 4 to 7 run through the same four suits, chosen by i % 4, and the ninth is
// the shell's palm tile. At 480 each they stack without gaps, so picture 5 is a diamond at top
// 2400.
TEST(Layout, PictureColumnSharesOnePicturePerSuit) {
  Game g;
  const Form1& f = g.f;
  const std::vector<std::string> art = {"club", "diamond", "spade", "heart"};
  for (int i = 0; i < 9; ++i) {
    const shell::Image& im = f.Image1[square(i)];
    EXPECT_TRUE(im.visible());
    EXPECT_FALSE(im.stretch());
    EXPECT_EQ((std::vector<float>{im.left(), im.top(), im.width(), im.height()}),
              (std::vector<float>{3960, 480.0f * static_cast<float>(i), 480, 480}))
        << i;
    const std::string want = i < 8 ? ":/wendlecast/" + art[static_cast<std::size_t>(i % 4)] + ".svg"
                                   : std::string(shell::kPalmTile);
    EXPECT_EQ(im.picture().resource(), want) << i;
  }
  // Compares the pictures themselves as well as their names. The remainder in the second check
  // wraps, so picture 3 is compared with picture 0.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.Image1[square(i)].picture(), f.Image1[square(i + 4)].picture()) << i;
    EXPECT_FALSE(f.Image1[square(i)].picture() == f.Image1[square((i + 1) % 4)].picture()) << i;
  }
}

// A square's index is row x 32 + column, so 500 is row 15, column 20, at left 2400 and top 1800.
// Squares are 135 wide at a pitch of 120, so neighbours overlap by 15. The samples cover the
// corners and the step from the end of one row, 31, to the start of the next, 32.
TEST(Layout, SquaresRowByRowAtAPitchOf120) {
  Game g;
  struct Place {
    int index;
    float left, top;
  };
  for (const Place& p : {Place{0, 0, 0}, Place{1, 120, 0}, Place{31, 3720, 0}, Place{32, 0, 120},
                         Place{33, 120, 120}, Place{500, 20 * 120, 15 * 120}, Place{992, 0, 3720},
                         Place{1023, 3720, 3720}}) {
    const shell::Shape& s = g.f.Shape1[square(p.index)];
    EXPECT_EQ((std::vector<float>{s.left(), s.top(), s.width(), s.height()}),
              (std::vector<float>{p.left, p.top, 135, 135}))
        << p.index;
  }
  EXPECT_EQ(g.f.Shape1.size(), 1024u);
  // Assertions stop the test at the first bad square, where expectations could report the same
  // fault 1024 times over.
  for (const shell::Shape* s : g.f.Shape1.members()) {
    ASSERT_FALSE(s->visible()) << s->displayName();
    ASSERT_EQ(s->fillStyle(), shell::Shape::Fill::Solid);
    ASSERT_EQ(s->fillColor(), shell::Color::fromRgb(kRed));
    ASSERT_EQ(s->borderColor(), shell::Color::system(shell::Color::Role::WindowText));
    ASSERT_EQ(s->form(), shell::Shape::Form::Square);
  }
  // The field ends left of the picture column.
  EXPECT_LT(g.f.Shape1[31].left() + g.f.Shape1[31].width(), g.f.Image1[0].left());
}

TEST(Layout, MenusWithTheirItemsAndShortcuts) {
  Game g;
  const Form1& f = g.f;
  ASSERT_EQ(f.menus().size(), 3u);
  EXPECT_EQ(f.menus()[0], &f.flemnu);
  EXPECT_EQ(f.menus()[1], &f.mnuhelp);
  EXPECT_EQ(f.menus()[2], &f.mnucht);
  // The Cheat menu belongs to the menu bar but is hidden when the field opens. Its caption and the
  // order of its items are checked all the same.
  EXPECT_FALSE(f.mnucht.visible());
  struct Item {
    const shell::Menu* m;
    const shell::Menu* parent;
    const char* caption;
    const char* keys;
  };
  EXPECT_EQ(f.flemnu.caption(), "&File");
  EXPECT_EQ(f.mnuhelp.caption(), "&Help");
  EXPECT_EQ(f.mnucht.caption(), "&Cheat");
  for (const Item& i :
       {Item{&f.mnuexit, &f.flemnu, "E&xit", "Ctrl+X"}, Item{&f.mnuhlp, &f.mnuhelp, "&Help", "F1"},
        Item{&f.mnuabt, &f.mnuhelp, "&About", "Ctrl+A"}}) {
    EXPECT_EQ(i.m->parentMenu(), i.parent) << i.caption;
    EXPECT_EQ(i.m->caption(), i.caption);
    EXPECT_EQ(i.m->shortcut(), i.keys);
  }
  EXPECT_EQ(f.mnucht.items(),
            (std::vector<shell::Menu*>{&g.f.mnublu, &g.f.mnugrn, &g.f.mnured, &g.f.mnuyel}));
}

// Every way out, at rest and during a scatter: the program ends at once
// with no question.
struct Exit {
  const char* name;
  // Returns whether the window accepted the action. The test asserts this, so a disabled button or
  // an unknown shortcut isn't mistaken for a way out that failed to end the program.
  std::function<bool(Game&)> take;
};

const Exit kExits[] = {
    {"ExitButton", [](Game& g) { return g.ui.click(g.f.Command3); }},
    {"FileExit", [](Game& g) { return g.ui.chooseMenu(g.f.mnuexit); }},
    {"CtrlX", [](Game& g) { return g.ui.shortcut(g.f, "Ctrl+X"); }},
    {"CloseBox", [](Game& g) { return g.ui.closeBox(g.f); }},
};

class WayOut : public ::testing::TestWithParam<Exit> {};

TEST_P(WayOut, EndsTheProgramAtOnceWithNoQuestion) {
  // Pass 0 leaves a field at rest, pass 1 stops at 450 ms with both timers running, and pass 2 has
  // the cards on the floor with the About box opened and not closed here. Each pass needs its own
  // Game, since the one before has ended.
  for (int during : {0, 1, 2}) {
    Game g;
    if (during == 1) {
      ASSERT_TRUE(g.start());
      g.ui.advance(450);
    } else if (during == 2) {
      g.scatter();
      ASSERT_TRUE(g.ui.chooseMenu(g.f.mnuabt));
      ASSERT_TRUE(g.ui.click(g.f.Command1));  // back to the field
    }
    ASSERT_TRUE(GetParam().take(g)) << during;
    EXPECT_TRUE(g.ui.ended()) << during;
    // The list must be empty, not just lack the field: the splash and, in pass 2, the About box
    // have to go too. The form is not read from here on.
    EXPECT_TRUE(g.h.program.windows().empty()) << during;
    EXPECT_TRUE(g.ui.prompts().empty()) << during;
    g.ui.advance(2000);  // no tick after the end
    EXPECT_TRUE(g.ui.prompts().empty()) << during;
  }
}

INSTANTIATE_TEST_SUITE_P(Wendlecast, WayOut, ::testing::ValuesIn(kExits), caseName);

// The Help and About boxes, opened in every way, during a scatter and on
// the floor: the game goes on unchanged.
struct Opener {
  const char* name;
  std::function<bool(Game&)> open;
  // Looks the box up after it has been opened. Menu and shortcut must lead to the same window
  // type: Form400 for Help, Form200 for About.
  std::function<shell::Window*(Game&)> box;
};

const Opener kOpeners[] = {
    {"HelpMenu", [](Game& g) { return g.ui.chooseMenu(g.f.mnuhlp); },
     [](Game& g) -> shell::Window* { return g.h.find<shell::Form400>(); }},
    {"F1", [](Game& g) { return g.ui.shortcut(g.f, "F1"); },
     [](Game& g) -> shell::Window* { return g.h.find<shell::Form400>(); }},
    {"AboutMenu", [](Game& g) { return g.ui.chooseMenu(g.f.mnuabt); },
     [](Game& g) -> shell::Window* { return g.h.find<shell::Form200>(); }},
    {"CtrlA", [](Game& g) { return g.ui.shortcut(g.f, "Ctrl+A"); },
     [](Game& g) -> shell::Window* { return g.h.find<shell::Form200>(); }},
};

class BoxOpener : public ::testing::TestWithParam<Opener> {};

// The box opens at 450 ms, after four ticks. The next 50 ms bring the fifth tick and the last 500
// ms bring the end at 1000 ms, so a box that paused or restarted the timers would fail one of
// these steps. The box itself outlasts the scatter.
TEST_P(BoxOpener, DuringAScatterChangesNothingOfTheGame) {
  Game g;
  ASSERT_TRUE(g.start());
  g.ui.advance(450);
  const std::vector<int> shown = g.shown();
  ASSERT_TRUE(GetParam().open(g));
  shell::Window* box = GetParam().box(g);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->visible());
  EXPECT_TRUE(g.f.visible());
  EXPECT_EQ(g.shown(), shown);
  EXPECT_EQ(g.f.Label1.caption(), "t");
  EXPECT_TRUE(g.scattering());
  g.ui.advance(50);
  EXPECT_NE(g.shown(), shown) << "the ticks go on under the box";
  g.ui.advance(500);
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.f.Label1.caption(), "c");
  EXPECT_TRUE(g.timersOff());
  EXPECT_TRUE(box->visible());
}

TEST_P(BoxOpener, OnTheFloorChangesNothingAndTheFieldStillPlays) {
  Game g;
  g.scatter();
  ASSERT_TRUE(GetParam().open(g));
  EXPECT_EQ(g.shown(), floorRow());
  EXPECT_EQ(g.fills(), std::set<std::uint32_t>{kRed});
  EXPECT_EQ(g.f.Label1.caption(), "c");
  EXPECT_TRUE(g.timersOff());
  // Twice the length of a scatter, enough for a timer started by opening the box to show itself.
  g.ui.advance(2000);
  EXPECT_EQ(g.shown(), floorRow());
  // The box is modeless: the field takes clicks while it is shown.
  ASSERT_TRUE(g.collect());
  // Start is ignored on the floor, so this works only because the Collect Cards click before it
  // went through with the box still open.
  ASSERT_TRUE(g.start());
  EXPECT_TRUE(g.scattering());
}

INSTANTIATE_TEST_SUITE_P(Wendlecast, BoxOpener, ::testing::ValuesIn(kOpeners), caseName);

TEST(Boxes, HelpShowsWendlecastsTextInASmallToolWindow) {
  Game g;
  ASSERT_TRUE(g.ui.shortcut(g.f, "F1"));
  const shell::Form400* help = g.h.find<shell::Form400>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->border(), shell::Border::FixedToolWindow);
  EXPECT_EQ(help->Command1.caption(), "OK");
  // The words "To play:" and the wide gap after them come from the shell's helpText, which is
  // given the rest of the text and a count in shellInfo.
  EXPECT_EQ(help->Label1.caption(),
            "To play:               Click the \"Start\" button. when the cards are all on the "
            "floor, click the \"Collect Cards\" button. Repeat.");
  EXPECT_EQ((std::vector<float>{help->left(), help->top(), help->width(), help->height()}),
            (std::vector<float>{2850, 2940, 1590, 1845}));
}

}  // namespace
}  // namespace wendlecast::testing
