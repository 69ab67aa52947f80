// The splash, About and Help windows as one program's shell values make
// them, checked against that program's values written out in full. The
// shell's tests run the suite on the fixture program, each game's tests on
// the game:
//
//   INSTANTIATE_TEST_SUITE_P(Game, ShellWindows, ::testing::Values(ShellWindowsCase{...}),
//                            caseName);
//
// The header defines the tests: include it in one file of a test program.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "shell/forms/captions.h"
#include "shell/testing/case_name.h"
#include "shell/testing/session.h"
#include "shell/windows/shell_info.h"
#include "shell/windows/shell_windows.h"

namespace shell {

// The test library finds this printer by argument-dependent lookup, so it stays in shell, outside
// the testing namespace. A failed place comparison then reads like "1920, 0, 1935 x 1575".
inline void PrintTo(const Box& b, std::ostream* os) {
  *os << b.left << ", " << b.top << ", " << b.width << " x " << b.height;
}

namespace testing {

// A main window as the games make theirs: a Help menu with Help (F1) and
// About (Ctrl+A), a Help button, a counting button and a periodic timer.
class ShellMain : public Window {
 public:
  explicit ShellMain(Program& p)
      : Window(p, "Form1"),
        mnuhlp(*this, "mnuhlp", "&Help"),
        mnuhelp(mnuhlp, "mnuhelp", "&Help", "F1"),
        mnulne(mnuhlp, "mnulne", "-"),
        mnuabt(mnuhlp, "mnuabt", "&About", "Ctrl+A"),
        Command1(*this, "Command1"),
        Command3(*this, "Command3"),
        Label1(*this, "Label1"),
        Label2(*this, "Label2"),
        Timer1(*this, "Timer1") {
    // Counts constructions and is never lowered when a window goes, so a second main window shows
    // up in the count even if the first is already gone.
    ++made();
    setCaption("Main");
    move(1000, 1000, 6000, 4500);
    Command1.move(120, 120, 1200, 495);
    Command1.setCaption("Count");
    Command3.move(120, 720, 1200, 495);
    Command3.setCaption("Help");
    Label1.move(1500, 120, 1200, 255);
    // The caption itself is the counter: the click handler adds 1 to the number the label holds,
    // so it has to start as a number.
    setNumber(Label1, 0);
    Label2.move(1500, 720, 1200, 255);
    setNumber(Label2, 0);
    Timer1.setInterval(100);

    // Records whether the window was still hidden while it loaded. The splash test relies on this
    // to check that loading comes before showing.
    onLoad = [this] { loadedHidden = !visible(); };
    Command1.onClick = [this] { addNumber(Label1, 1); };
    // form() gives the Help window, making a new one if the last was closed, so the button, the
    // menu item and F1 all work again after a close.
    Command3.onClick = [this] { program().form<Form400>().show(); };
    mnuhelp.onClick = [this] { program().form<Form400>().show(); };
    mnuabt.onClick = [this] { program().form<Form200>().show(); };
    Timer1.onTick = [this] { addNumber(Label2, 1); };
  }

  // How many main windows were made.
  static int& made() {
    // One counter for the whole test program, handed out by reference so that the fixture can set
    // it back to 0.
    static int n = 0;
    return n;
  }
  // Starts false, so a load handler that never ran fails the check just as a window shown too
  // early does.
  bool loadedHidden = false;

  // Members are constructed in the order they are declared, and the three items below take mnuhlp
  // as their parent, so it must stay ahead of them.
  Menu mnuhlp;
  Menu mnuhelp;
  Menu mnulne;
  Menu mnuabt;
  Button Command1;
  Button Command3;
  Label Label1;  // clicks on Command1
  Label Label2;  // ticks of Timer1
  Timer Timer1;
};

using ShellSession = Session<ShellMain>;

// Counts the main windows of each test afresh.
class ShellTest : public ::testing::Test {
 protected:
  // The test library builds a new fixture for each test, so this runs before each body. Without
  // it, a test that expects a count of 0 or 1 would also see windows made by earlier tests.
  ShellTest() { ShellMain::made() = 0; }
};

// The default font, as a program's values name it.
inline const Font kDefaultFont{"MS Sans Serif", 8.25, false, false};

// "To play:", `spaces` spaces, then the rest: a Help text as written out.
inline std::string toPlay(int spaces, const std::string& rest) {
  // The count must not be negative: the cast would turn it into a huge length and the string
  // constructor would throw. toPlay(2, "x") gives "To play:", two spaces and "x".
  return "To play:" + std::string(static_cast<std::size_t>(spaces), ' ') + rest;
}

// One program's values, written out in full.
struct ShellWindowsCase {
  const char* name;
  // Called inside the running test. The result is held by reference to the end of the test, so it
  // must refer to something that lives at least that long.
  const ShellInfo& (*info)();
  std::string splashCaption;
  std::string splashTitle;
  // Only the position differs between programs; the splash test expects a size of 5760 x 1920 for
  // all of them.
  float splashLeft, splashTop;
  std::string icon;
  // Either 32, the two outer blocks, or 48, with the middle one as well. Tiles 16 and 31 are read
  // whatever the count, tiles 32 and 47 only when it is 48.
  int tiles;
  Box help;
  Border helpBorder;
  std::string button;
  Box buttonPlace;
  // The name the Help label reports, which may differ from the member name Label1. The layout test
  // looks the label up by this name and then checks that it found that member.
  std::string labelName;
  Box labelPlace;
  Font labelFont;
  std::string text;
};

// Gathers the four values so that one comparison covers them all and a failure prints the whole
// place.
inline Box placeOf(const Window& w) { return Box{w.left(), w.top(), w.width(), w.height()}; }
inline Box placeOf(const Element& e) { return Box{e.left(), e.top(), e.width(), e.height()}; }

// Keeps the order of the window's own list, so comparing with a written-out list checks the order
// too.
inline std::vector<Element*> focusable(const Window& w) {
  std::vector<Element*> out;
  for (Element* e : w.elements()) {
    if (e->focusable()) out.push_back(e);
  }
  return out;
}

// Compares addresses, not contents. A smaller index means nearer the front, and an element that is
// not in this window gives the length of the list.
inline std::ptrdiff_t stackPlace(const Window& w, const Element& e) {
  const auto& all = w.elements();
  return std::find(all.begin(), all.end(), &e) - all.begin();
}

// The artwork behind a resource name lies in the assets folder.
inline bool artworkExists(const std::string& resource) {
  // Only names that begin with ":/" count as resources. The prefix is cut off before joining, so
  // ":/a/b.png" is looked for as a/b.png under the assets folder.
  if (resource.rfind(":/", 0) != 0) return false;
  return std::filesystem::exists(std::filesystem::path(TELLMOOR_ASSETS_DIR) / resource.substr(2));
}

// ShellTest brings the fresh window count, the second base the case that GetParam() returns.
class ShellWindows : public ShellTest, public ::testing::WithParamInterface<ShellWindowsCase> {};

TEST_P(ShellWindows, SplashHandsOverAfterOneSecondAndNeverShowsAgain) {
  ShellSession s(GetParam().info());
  Form300* splash = s.find<Form300>();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->visible());
  EXPECT_EQ(s.ui.activeWindow(), splash);
  // The main window's type is already set at this point, but no object of it exists until the
  // splash hands over.
  EXPECT_EQ(s.program.windows(), (std::vector<Window*>{splash}));

  // 999 ms and then 1 ms more pin the handover to exactly 1000 ms, neither earlier nor later.
  s.ui.advance(999);
  EXPECT_EQ(ShellMain::made(), 0);
  EXPECT_EQ(s.find<ShellMain>(), nullptr);
  EXPECT_TRUE(splash->visible());

  s.ui.advance(1);
  ShellMain* main = s.find<ShellMain>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(ShellMain::made(), 1);
  EXPECT_TRUE(main->loadedHidden);
  EXPECT_TRUE(main->visible());
  EXPECT_EQ(s.ui.activeWindow(), main);
  EXPECT_FALSE(splash->visible());
  // A splash timer left running would fire again each second and repeat the handover.
  EXPECT_FALSE(splash->Timer1.enabled());
  EXPECT_FALSE(s.ui.counting(splash->Timer1));

  // An hour of play, the boxes opened and closed: the splash stays hidden
  // and stays in existence.
  for (int i = 0; i < 10; ++i) {
    // Each round needs the box to open, since the next line dereferences what find() returns. Ten
    // rounds of 360000 ms make 3600000 ms, one hour.
    ASSERT_TRUE(s.ui.chooseMenu(main->mnuhelp));
    ASSERT_TRUE(s.ui.closeBox(*s.find<Form400>()));
    s.ui.advance(360000);
  }
  EXPECT_EQ(s.find<Form300>(), splash);
  EXPECT_FALSE(splash->visible());
  EXPECT_EQ(ShellMain::made(), 1);

  // Since the hidden splash still exists, closing the main window alone
  // does not end the program.
  ASSERT_TRUE(s.ui.closeBox(*main));
  EXPECT_FALSE(s.ui.ended());
  EXPECT_EQ(s.program.windows(), (std::vector<Window*>{splash}));
  // Five more periods of the splash's timer, in which a handover still pending would make a second
  // main window.
  s.ui.advance(5000);
  EXPECT_FALSE(splash->visible());
  EXPECT_EQ(ShellMain::made(), 1);
}

TEST_P(ShellWindows, SplashClosedWithinItsFirstSecondEndsTheProgramWithoutTheMainWindow) {
  // The first moment, one halfway and the last millisecond before the handover at 1000 ms.
  for (int at : {0, 500, 999}) {
    ShellSession s(GetParam().info());
    s.ui.advance(at);
    ASSERT_TRUE(s.ui.closeBox(*s.find<Form300>())) << at;
    EXPECT_TRUE(s.ui.ended()) << at;
    EXPECT_TRUE(s.program.windows().empty()) << at;
    // Time runs on past the end of the program, so a timer that outlived the splash would show
    // itself by making a main window.
    s.ui.advance(5000);
    EXPECT_EQ(ShellMain::made(), 0) << at;
    EXPECT_EQ(s.ui.activeWindow(), nullptr) << at;
  }
}

TEST_P(ShellWindows, HelpBoxClosedWithItsCloseBoxComesBackAfreshWithTheSameText) {
  const ShellInfo& info = GetParam().info();
  ShellSession s(info);
  ShellMain& main = s.handOver();
  ASSERT_TRUE(s.ui.shortcut(main, "F1"));
  Form400* help = s.find<Form400>();
  ASSERT_NE(help, nullptr);
  // Spoils the texts and the place, so that a box which was merely hidden and shown again could
  // not pass the checks below.
  help->Label1.setCaption("scribbled");
  help->Command1.setCaption("scribbled");
  help->move(0, 0, 100, 100);

  ASSERT_TRUE(s.ui.closeBox(*help));
  EXPECT_EQ(s.find<Form400>(), nullptr);
  EXPECT_FALSE(s.ui.ended());
  EXPECT_TRUE(main.visible());
  EXPECT_EQ(s.ui.activeWindow(), &main);

  ASSERT_TRUE(s.ui.shortcut(main, "F1"));
  // The first box was destroyed when it closed, so the old pointer must not be used and the new
  // box has to be looked up.
  help = s.find<Form400>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(help->Label1.caption(), info.helpText);
  EXPECT_EQ(help->Command1.caption(), info.helpButton);
  EXPECT_EQ(help->left(), info.helpPlace.left);
  EXPECT_EQ(help->width(), info.helpPlace.width);
}

TEST_P(ShellWindows, ShellValuesAreTheProgramsOwn) {
  const ShellWindowsCase& v = GetParam();
  const ShellInfo& info = v.info();
  EXPECT_EQ(info.splashCaption, v.splashCaption);
  EXPECT_EQ(info.splashTitle, v.splashTitle);
  EXPECT_EQ(info.helpText, v.text);
  // Checks the file on disk, which comparing resource names alone would not do.
  EXPECT_TRUE(artworkExists(info.splashIcon)) << info.splashIcon;
}

TEST_P(ShellWindows, SplashIsLaidOutForTheProgram) {
  const ShellWindowsCase& v = GetParam();
  // No handover here: the splash must still be up, because its timer is checked while it is
  // counting.
  ShellSession s(v.info());
  const Form300& w = *s.find<Form300>();
  EXPECT_EQ(w.name(), "Form300");
  EXPECT_EQ(w.caption(), v.splashCaption);
  EXPECT_EQ(placeOf(w), (Box{v.splashLeft, v.splashTop, 5760, 1920}));
  EXPECT_EQ(w.border(), Border::FixedDialog);
  EXPECT_FALSE(w.minButton());
  EXPECT_FALSE(w.maxButton());
  EXPECT_TRUE(w.controlBox());
  EXPECT_FALSE(w.showInTaskbar());
  EXPECT_EQ(w.backColor(), Color::system(Color::Role::ButtonFace));
  EXPECT_EQ(w.icon().resource(), v.icon);

  EXPECT_EQ(w.Label1.name(), "Label1");
  EXPECT_EQ(w.Label1.caption(), v.splashTitle);
  EXPECT_EQ(placeOf(w.Label1), (Box{1920, 0, 1935, 1575}));
  EXPECT_EQ(w.Label1.foreColor(), Color::fromRgb(0xFF0000));
  EXPECT_EQ(w.Label1.alignment(), Align::Center);
  EXPECT_TRUE(w.Label1.transparent());
  EXPECT_EQ(w.Label1.font(), (Font{"MS Sans Serif", 24, false, false}));
  EXPECT_TRUE(w.Label1.visible());

  EXPECT_EQ(w.Label2.name(), "Label2");
  EXPECT_EQ(w.Label2.caption(), kCopyright);
  EXPECT_FALSE(w.Label2.caption().empty());
  EXPECT_EQ(placeOf(w.Label2), (Box{1920, 1680, 1935, 255}));
  EXPECT_EQ(w.Label2.foreColor(), Color::fromRgb(0xFFFF00));
  EXPECT_EQ(w.Label2.alignment(), Align::Center);
  EXPECT_TRUE(w.Label2.transparent());
  EXPECT_EQ(w.Label2.font(), kDefaultFont);

  EXPECT_EQ(w.Timer1.name(), "Timer1");
  EXPECT_EQ(w.Timer1.interval(), 1000);
  EXPECT_TRUE(w.Timer1.enabled());
  EXPECT_TRUE(s.ui.counting(w.Timer1));

  // The tiles: three blocks of 4 x 4 (the outer two only where the program
  // leaves the middle bare), each filled row by row.
  ASSERT_EQ(static_cast<int>(w.Image1.size()), v.tiles);
  // The middle block comes last in the numbering, so a program without it simply ends at tile 31
  // and the outer tiles keep their numbers.
  const struct {
    int first;
    float left;
  } blocks[] = {{0, 0}, {16, 3840}, {32, 1920}};
  for (const auto& b : blocks) {
    if (b.first >= v.tiles) continue;
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        // In the block that starts at 16, row 1 and column 2 give tile 16 + 4 + 2 = 22, expected
        // at left 3840 + 960 = 4800 and top 480.
        const auto i = static_cast<Index>(b.first + 4 * row + col);
        ASSERT_TRUE(w.Image1.contains(i)) << i;
        const Image& tile = w.Image1[i];
        EXPECT_EQ(tile.name(), "Image1");
        EXPECT_EQ(placeOf(tile), (Box{b.left + 480.0f * col, 480.0f * row, 480, 480})) << i;
        EXPECT_EQ(tile.picture().resource(), kPalmTile) << i;
        EXPECT_EQ(tile.picture(), w.Image1[0].picture()) << i;
        EXPECT_FALSE(tile.handlesPointer()) << i;
        EXPECT_TRUE(tile.visible()) << i;
        // Both labels lie above every tile.
        EXPECT_LT(stackPlace(w, w.Label1), stackPlace(w, tile)) << i;
        EXPECT_LT(stackPlace(w, w.Label2), stackPlace(w, tile)) << i;
      }
    }
  }
  // A few places written as plain numbers, so that a slip in the loop's own arithmetic cannot go
  // unnoticed. Tile 31 is row 3, column 3 of the right block: 3840 + 1440 = 5280.
  EXPECT_EQ(placeOf(w.Image1[5]), (Box{480, 480, 480, 480}));
  EXPECT_EQ(placeOf(w.Image1[16]), (Box{3840, 0, 480, 480}));
  EXPECT_EQ(placeOf(w.Image1[31]), (Box{5280, 1440, 480, 480}));
  if (v.tiles == 48) {
    EXPECT_EQ(placeOf(w.Image1[32]), (Box{1920, 0, 480, 480}));
    EXPECT_EQ(placeOf(w.Image1[47]), (Box{3360, 1440, 480, 480}));
  }
  // The numbers run from 0 without a gap, so the first one past the count must be free.
  EXPECT_FALSE(w.Image1.contains(static_cast<Index>(v.tiles)));
  EXPECT_TRUE(focusable(w).empty());
}

TEST_P(ShellWindows, HelpBoxIsLaidOutForTheProgram) {
  const ShellWindowsCase& v = GetParam();
  ShellSession s(v.info());
  s.handOver();
  // Asking for the window makes it without showing it, so its layout can be checked before it
  // takes the focus.
  Form400& w = s.form<Form400>();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(w.name(), "Form400");
  EXPECT_EQ(w.caption(), "Help");
  EXPECT_EQ(placeOf(w), v.help);
  EXPECT_EQ(w.border(), v.helpBorder);
  EXPECT_FALSE(w.minButton());
  EXPECT_FALSE(w.maxButton());
  EXPECT_TRUE(w.controlBox());
  EXPECT_FALSE(w.showInTaskbar());
  EXPECT_EQ(w.backColor(), Color::fromRgb(0xFFFFFF));
  EXPECT_EQ(w.icon().resource(), kPalmTile);
  EXPECT_TRUE(w.menus().empty());

  EXPECT_EQ(w.Command1.name(), "Command1");
  EXPECT_EQ(w.Command1.caption(), v.button);
  EXPECT_EQ(placeOf(w.Command1), v.buttonPlace);

  const auto& all = w.elements();
  const auto label = std::find_if(all.begin(), all.end(), [&](Element* e) {
    return e->kind() == Kind::Label && e->name() == v.labelName;
  });
  // Must stop the test here when nothing is found, because the next line dereferences the
  // iterator.
  ASSERT_NE(label, all.end()) << v.labelName;
  EXPECT_EQ(*label, &w.Label1);
  EXPECT_EQ(w.Label1.caption(), v.text);
  EXPECT_EQ(placeOf(w.Label1), v.labelPlace);
  EXPECT_EQ(w.Label1.font(), v.labelFont);
  EXPECT_EQ(w.Label1.backColor(), Color::fromRgb(0xFFFFFF));
  // The label and the button are the only elements, so a stray extra one fails here.
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(focusable(w), (std::vector<Element*>{&w.Command1}));

  // Shown only now, as the focus is expected to land on the one element that can take it once the
  // window is up.
  w.show();
  EXPECT_EQ(w.focused(), &w.Command1);
}

TEST_P(ShellWindows, AboutBoxIsTheSameInEveryProgram) {
  ShellSession s(GetParam().info());
  s.handOver();
  Form200& w = s.form<Form200>();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(w.name(), "Form200");
  EXPECT_EQ(w.caption(), "About");
  EXPECT_EQ(placeOf(w), (Box{2160, 2070, 3750, 2445}));
  EXPECT_EQ(w.border(), Border::FixedDialog);
  EXPECT_FALSE(w.minButton());
  EXPECT_FALSE(w.maxButton());
  // Unlike the splash and the Help window, this one is expected to have no control box.
  EXPECT_FALSE(w.controlBox());
  EXPECT_FALSE(w.showInTaskbar());
  EXPECT_EQ(w.backColor(), Color::fromRgb(0xFFFFFF));
  EXPECT_EQ(w.icon().resource(), kPalmTile);

  EXPECT_EQ(w.Command1.name(), "Command1");
  EXPECT_EQ(w.Command1.caption(), "OK");
  EXPECT_EQ(placeOf(w.Command1), (Box{0, 1920, 3735, 495}));
  EXPECT_EQ(w.Label2.name(), "Label2");
  EXPECT_EQ(w.Label2.caption(), "");
  EXPECT_EQ(placeOf(w.Label2), (Box{2040, 360, 1575, 1455}));
  EXPECT_EQ(w.Label2.backColor(), Color::fromRgb(0xFFFFFF));
  EXPECT_EQ(w.Label2.font(), kDefaultFont);
  EXPECT_EQ(w.Label1.name(), "Label1");
  EXPECT_EQ(w.Label1.caption(), kCopyright);
  EXPECT_EQ(placeOf(w.Label1), (Box{1920, 120, 1695, 255}));
  EXPECT_EQ(w.Label1.backColor(), Color::fromRgb(0xFFFFFF));
  EXPECT_EQ(w.Label1.font(), kDefaultFont);

  ASSERT_EQ(w.Image2.size(), 16u);
  // The places are collected first and matched afterwards, so the test does not depend on the
  // order in which the tiles are numbered.
  std::vector<Box> places;
  for (Image* tile : w.Image2.members()) {
    EXPECT_EQ(tile->name(), "Image2");
    EXPECT_EQ(tile->picture().resource(), kPalmTile);
    EXPECT_FALSE(tile->handlesPointer());
    places.push_back(placeOf(*tile));
  }
  // Together they fill the block from 0, 0 to 1920, 1920.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const Box want{480.0f * col, 480.0f * row, 480, 480};
      // Sixteen tiles and sixteen wanted places, each found exactly once, leave no room for a gap,
      // a double or a stray tile. The multiples of 480 are exact as floats, so comparing for
      // equality is sound.
      EXPECT_EQ(std::count(places.begin(), places.end(), want), 1) << row << ", " << col;
    }
  }
  EXPECT_EQ(focusable(w), (std::vector<Element*>{&w.Command1}));
  w.show();
  EXPECT_EQ(w.focused(), &w.Command1);
  EXPECT_TRUE(artworkExists(std::string(kPalmTile)));
}

}  // namespace testing
}  // namespace shell
