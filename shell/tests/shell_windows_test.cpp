// The splash, About and Help windows of every program.
#include "shell/windows/shell_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/forms/captions.h"
#include "shell/forms/port.h"
#include "shell/testing/case_name.h"
#include "shell/testing/session.h"
#include "shell/windows/shell_info.h"

namespace shell {

void PrintTo(const Box& b, std::ostream* os) {
  *os << b.left << ", " << b.top << ", " << b.width << " x " << b.height;
}

namespace {

using shell::testing::caseName;
using shell::testing::PrintTo;

// A main window as the games make theirs: a Help menu with Help (F1) and
// About (Ctrl+A), a Help button, a counting button and a periodic timer.
class MainForm : public Window {
 public:
  explicit MainForm(Program& p)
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
    ++made();
    setCaption("Main");
    move(1000, 1000, 6000, 4500);
    Command1.move(120, 120, 1200, 495);
    Command1.setCaption("Count");
    Command3.move(120, 720, 1200, 495);
    Command3.setCaption("Help");
    Label1.move(1500, 120, 1200, 255);
    setNumber(Label1, 0);
    Label2.move(1500, 720, 1200, 255);
    setNumber(Label2, 0);
    Timer1.setInterval(100);

    onLoad = [this] { loadedHidden = !visible(); };
    Command1.onClick = [this] { addNumber(Label1, 1); };
    Command3.onClick = [this] { program().form<Form400>().show(); };
    mnuhelp.onClick = [this] { program().form<Form400>().show(); };
    mnuabt.onClick = [this] { program().form<Form200>().show(); };
    Timer1.onTick = [this] { addNumber(Label2, 1); };
  }

  // How many main windows were made.
  static int& made() {
    static int n = 0;
    return n;
  }
  bool loadedHidden = false;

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

using Session = testing::Session<MainForm>;

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { MainForm::made() = 0; }
};

std::string programName(const ::testing::TestParamInfo<const ShellInfo*>& i) {
  return i.param->program;
}

class Splash : public ShellTest, public ::testing::WithParamInterface<const ShellInfo*> {};

TEST_P(Splash, HandsOverAfterOneSecondAndNeverShowsAgain) {
  Session s(*GetParam());
  Form300* splash = s.find<Form300>();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->visible());
  EXPECT_EQ(s.ui.activeWindow(), splash);
  EXPECT_EQ(s.program.windows(), (std::vector<Window*>{splash}));

  s.ui.advance(999);
  EXPECT_EQ(MainForm::made(), 0);
  EXPECT_EQ(s.find<MainForm>(), nullptr);
  EXPECT_TRUE(splash->visible());

  s.ui.advance(1);
  MainForm* main = s.find<MainForm>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(MainForm::made(), 1);
  EXPECT_TRUE(main->loadedHidden);
  EXPECT_TRUE(main->visible());
  EXPECT_EQ(s.ui.activeWindow(), main);
  EXPECT_FALSE(splash->visible());
  EXPECT_FALSE(splash->Timer1.enabled());
  EXPECT_FALSE(s.ui.counting(splash->Timer1));

  // An hour of play, the boxes opened and closed: the splash stays hidden
  // and stays in existence.
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(s.ui.chooseMenu(main->mnuhelp));
    ASSERT_TRUE(s.ui.closeBox(*s.find<Form400>()));
    s.ui.advance(360000);
  }
  EXPECT_EQ(s.find<Form300>(), splash);
  EXPECT_FALSE(splash->visible());
  EXPECT_EQ(MainForm::made(), 1);

  // Since the hidden splash still exists, closing the main window alone
  // does not end the program.
  ASSERT_TRUE(s.ui.closeBox(*main));
  EXPECT_FALSE(s.ui.ended());
  EXPECT_EQ(s.program.windows(), (std::vector<Window*>{splash}));
  s.ui.advance(5000);
  EXPECT_FALSE(splash->visible());
  EXPECT_EQ(MainForm::made(), 1);
}

TEST_P(Splash, ClosedWithinItsFirstSecondEndsTheProgramWithoutTheMainWindow) {
  for (int at : {0, 500, 999}) {
    Session s(*GetParam());
    s.ui.advance(at);
    ASSERT_TRUE(s.ui.closeBox(*s.find<Form300>())) << at;
    EXPECT_TRUE(s.ui.ended()) << at;
    EXPECT_TRUE(s.program.windows().empty()) << at;
    s.ui.advance(5000);
    EXPECT_EQ(MainForm::made(), 0) << at;
    EXPECT_EQ(s.ui.activeWindow(), nullptr) << at;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Splash, ::testing::ValuesIn(allShells()), programName);

// The three ways the player chooses Help in the main window.
struct HelpOpener {
  const char* name;
  bool (*choose)(Session&, MainForm&);
};

class HelpChosenBy : public ShellTest, public ::testing::WithParamInterface<HelpOpener> {};

TEST_P(HelpChosenBy, TwiceShowsOneBoxAndChosenWhileShownLeavesItShown) {
  Session s(kestruneShell());
  MainForm& main = s.handOver();
  ASSERT_TRUE(GetParam().choose(s, main));
  Form400* help = s.find<Form400>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(s.ui.activeWindow(), help);
  EXPECT_TRUE(main.visible());

  // The player goes back to the main window and chooses Help again.
  ASSERT_TRUE(s.ui.click(main.Command1));
  EXPECT_EQ(s.ui.activeWindow(), &main);
  ASSERT_TRUE(GetParam().choose(s, main));
  ASSERT_EQ(s.find<Form400>(), help);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(s.ui.activeWindow(), help);
  const auto windows = s.program.windows();
  EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                          [](Window* w) { return w->name() == "Form400"; }),
            1);

  // Its button hides it; the next choice shows the same box again.
  ASSERT_TRUE(s.ui.click(help->Command1));
  ASSERT_EQ(s.find<Form400>(), help);
  EXPECT_FALSE(help->visible());
  EXPECT_TRUE(main.visible());
  ASSERT_TRUE(GetParam().choose(s, main));
  ASSERT_EQ(s.find<Form400>(), help);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(help->Label1.caption(), kestruneShell().helpText);
}

INSTANTIATE_TEST_SUITE_P(
    Openers, HelpChosenBy,
    ::testing::Values(
        HelpOpener{"F1", [](Session& s, MainForm& m) { return s.ui.shortcut(m, "F1"); }},
        HelpOpener{"Menu", [](Session& s, MainForm& m) { return s.ui.chooseMenu(m.mnuhelp); }},
        HelpOpener{"Button", [](Session& s, MainForm& m) { return s.ui.click(m.Command3); }}),
    caseName);

class HelpBox : public ShellTest, public ::testing::WithParamInterface<const ShellInfo*> {};

TEST_P(HelpBox, ClosedWithItsCloseBoxComesBackAfreshWithTheSameText) {
  const ShellInfo& info = *GetParam();
  Session s(info);
  MainForm& main = s.handOver();
  ASSERT_TRUE(s.ui.shortcut(main, "F1"));
  Form400* help = s.find<Form400>();
  ASSERT_NE(help, nullptr);
  help->Label1.setCaption("scribbled");
  help->Command1.setCaption("scribbled");
  help->move(0, 0, 100, 100);

  ASSERT_TRUE(s.ui.closeBox(*help));
  EXPECT_EQ(s.find<Form400>(), nullptr);
  EXPECT_FALSE(s.ui.ended());
  EXPECT_TRUE(main.visible());
  EXPECT_EQ(s.ui.activeWindow(), &main);

  ASSERT_TRUE(s.ui.shortcut(main, "F1"));
  help = s.find<Form400>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(help->Label1.caption(), info.helpText);
  EXPECT_EQ(help->Command1.caption(), info.helpButton);
  EXPECT_EQ(help->left(), info.helpPlace.left);
  EXPECT_EQ(help->width(), info.helpPlace.width);
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpBox, ::testing::ValuesIn(allShells()), programName);

class AboutBox : public ShellTest {};

TEST_F(AboutBox, OkHidesItAndItShowsAgainUnchangedAndItHasNoCloseBox) {
  Session s(quennetShell());
  MainForm& main = s.handOver();
  ASSERT_TRUE(s.ui.shortcut(main, "Ctrl+A"));
  Form200* about = s.find<Form200>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->visible());
  EXPECT_EQ(s.ui.activeWindow(), about);
  EXPECT_EQ(about->focused(), &about->Command1);

  EXPECT_FALSE(s.ui.closeBox(*about));
  ASSERT_EQ(s.find<Form200>(), about);
  EXPECT_TRUE(about->visible());
  // Nor does a close from the window manager (Alt+F4) reach it.
  EXPECT_FALSE(Port(s.program).closeRequest(*about));
  ASSERT_EQ(s.find<Form200>(), about);
  EXPECT_TRUE(about->visible());

  // Enter presses the focused OK.
  ASSERT_TRUE(s.ui.enter(*about));
  ASSERT_EQ(s.find<Form200>(), about);
  EXPECT_FALSE(about->visible());
  EXPECT_TRUE(main.visible());

  ASSERT_TRUE(s.ui.chooseMenu(main.mnuabt));
  ASSERT_EQ(s.find<Form200>(), about);
  EXPECT_TRUE(about->visible());
  EXPECT_EQ(about->Command1.caption(), "OK");
  EXPECT_EQ(about->Label2.caption(), "");
  EXPECT_EQ(about->Label1.caption(), kCopyright);
  EXPECT_EQ(about->focused(), &about->Command1);
  ASSERT_TRUE(s.ui.click(about->Command1));
  EXPECT_FALSE(about->visible());
}

class ShellBoxes : public ShellTest {};

TEST_F(ShellBoxes, AreModelessAndLeaveTheGameRunning) {
  Session s(wendlecastShell());
  MainForm& main = s.handOver();
  s.ui.advance(1000);
  ASSERT_EQ(main.Label2.caption(), "10");

  ASSERT_TRUE(s.ui.shortcut(main, "F1"));
  ASSERT_TRUE(s.ui.chooseMenu(main.mnuabt));
  Form400& help = *s.find<Form400>();
  Form200& about = *s.find<Form200>();
  EXPECT_TRUE(help.visible());
  EXPECT_TRUE(about.visible());
  EXPECT_EQ(main.Label1.caption(), "0");
  EXPECT_EQ(main.Label2.caption(), "10");

  // The game goes on behind the boxes: its timer ticks and it takes clicks
  // and keys.
  s.ui.advance(1000);
  EXPECT_EQ(main.Label2.caption(), "20");
  EXPECT_TRUE(s.ui.click(main.Command1));
  EXPECT_TRUE(s.ui.click(main.Command1));
  EXPECT_EQ(main.Label1.caption(), "2");
  EXPECT_TRUE(s.ui.shortcut(main, "F1"));
  EXPECT_EQ(s.ui.activeWindow(), &help);
  EXPECT_TRUE(help.visible());
  EXPECT_TRUE(about.visible());

  // Each box's button hides that box only.
  ASSERT_TRUE(s.ui.click(help.Command1));
  ASSERT_EQ(s.find<Form400>(), &help);
  EXPECT_FALSE(help.visible());
  EXPECT_TRUE(about.visible());
  EXPECT_TRUE(main.visible());
  ASSERT_TRUE(s.ui.click(about.Command1));
  ASSERT_EQ(s.find<Form200>(), &about);
  EXPECT_FALSE(about.visible());
  EXPECT_TRUE(main.visible());
  s.ui.advance(1000);
  EXPECT_EQ(main.Label2.caption(), "30");
  EXPECT_FALSE(s.ui.ended());
  EXPECT_TRUE(s.ui.prompts().empty());
}

// Each program's values, written out in full.
struct Values {
  const ShellInfo& (*info)();
  std::string splashCaption;
  std::string splashTitle;
  float splashLeft, splashTop;
  std::string icon;
  int tiles;
  Box help;
  Border helpBorder;
  std::string button;
  Box buttonPlace;
  std::string labelName;
  Box labelPlace;
  Font labelFont;
  std::string text;
};

void PrintTo(const Values& v, std::ostream* os) { *os << v.info().program; }

std::string toPlay(int spaces, const std::string& rest) {
  return "To play:" + std::string(static_cast<std::size_t>(spaces), ' ') + rest;
}

const Font kDefault{"MS Sans Serif", 8.25, false, false};

const std::vector<Values>& programValues() {
  static const std::vector<Values> all{
      {kestruneShell, "Kestrune!!! V 1.0", "Kestrune!!! V 1.0", 1200, 1605,
       ":/kestrune/trefoil.svg", 48, Box{1140, 1515, 1590, 1845}, Border::FixedToolWindow, "OK",
       Box{0, 1440, 1575, 375}, "Label1", Box{0, 0, 1575, 1455},
       Font{"Times New Roman", 8.25, false, false},
       toPlay(15,
              "Click the \"Mission\" button. Then, Click on the cabinets (\"\xC5\xBD"
              "\" buttons) to search. Find all five bomb parts, and you win!")},
      {quennetShell, "Quennet!!! V 1.0", " Quennet!!!  V 1.0", 1185, 1590, ":/quennet/x_shadow.svg",
       32, Box{1140, 1515, 1710, 2205}, Border::FixedDialog, "OK", Box{0, 1800, 1695, 375},
       "Label1", Box{0, 0, 1695, 1815}, kDefault,
       toPlay(23,
              "Click on the \"X\" button to place your piece in that space. Try to get three in a "
              "row. If there is no winner, the computer will choose a player and give that player "
              "2 \"free\" points.")},
      {gildamereShell, "Gildamere 2.0", "Gildamere V 2.0", 1185, 1590, ":/gildamere/bell.svg", 48,
       Box{3495, 2505, 1830, 1830}, Border::FixedDialog, "Continue", Box{0, 1320, 1815, 495},
       "Label3", Box{0, 0, 1815, 1335}, kDefault,
       toPlay(21,
              "Click on the button marked \"Spin.\" Your funds are displayed under the \"Spin\" "
              "button. To exit, click \"Exit\"")},
      {wendlecastShell, "Wendlecast!!! V 1.0", "Wendlecast!!! V 1.0", 1185, 1590,
       ":/wendlecast/spade.svg", 48, Box{2850, 2940, 1590, 1845}, Border::FixedToolWindow, "OK",
       Box{0, 1440, 1575, 375}, "Label1", Box{0, 0, 1575, 1455}, kDefault,
       toPlay(15,
              "Click the \"Start\" button. when the cards are all on the floor, click the "
              "\"Collect Cards\" button. Repeat.")},
      {pindrakeShell, "Pindrake!!! V 2.0", "Pindrake!!! V 2.0", 1185, 1590, ":/pindrake/mouse.svg",
       32, Box{1140, 1515, 1590, 1845}, Border::FixedToolWindow, "OK", Box{0, 1440, 1575, 375},
       "Label1", Box{0, 0, 1575, 1455}, kDefault,
       toPlay(23,
              "Catch the mouse by clicking on it... but if you touch the dog, you lose 1 "
              "point.")},
  };
  return all;
}

Box placeOf(const Window& w) { return Box{w.left(), w.top(), w.width(), w.height()}; }
Box placeOf(const Element& e) { return Box{e.left(), e.top(), e.width(), e.height()}; }

std::vector<Element*> focusable(const Window& w) {
  std::vector<Element*> out;
  for (Element* e : w.elements()) {
    if (e->focusable()) out.push_back(e);
  }
  return out;
}

std::ptrdiff_t stackPlace(const Window& w, const Element& e) {
  const auto& all = w.elements();
  return std::find(all.begin(), all.end(), &e) - all.begin();
}

// The artwork behind a resource name lies in the assets folder.
bool artworkExists(const std::string& resource) {
  if (resource.rfind(":/", 0) != 0) return false;
  return std::filesystem::exists(std::filesystem::path(TELLMOOR_ASSETS_DIR) / resource.substr(2));
}

class ShellValues : public ShellTest, public ::testing::WithParamInterface<Values> {};

TEST_P(ShellValues, ShellTableHoldsEachProgramsOwnValues) {
  const Values& v = GetParam();
  const ShellInfo& info = v.info();
  EXPECT_EQ(info.splashCaption, v.splashCaption);
  EXPECT_EQ(info.splashTitle, v.splashTitle);
  EXPECT_EQ(info.helpText, v.text);
  EXPECT_TRUE(artworkExists(info.splashIcon)) << info.splashIcon;
}

TEST_P(ShellValues, SplashIsLaidOutForTheProgram) {
  const Values& v = GetParam();
  Session s(v.info());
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
  EXPECT_EQ(w.Label2.font(), kDefault);

  EXPECT_EQ(w.Timer1.name(), "Timer1");
  EXPECT_EQ(w.Timer1.interval(), 1000);
  EXPECT_TRUE(w.Timer1.enabled());
  EXPECT_TRUE(s.ui.counting(w.Timer1));

  // The tiles: three blocks of 4 x 4 (the outer two only where the program
  // leaves the middle bare), each filled row by row.
  ASSERT_EQ(static_cast<int>(w.Image1.size()), v.tiles);
  const struct {
    int first;
    float left;
  } blocks[] = {{0, 0}, {16, 3840}, {32, 1920}};
  for (const auto& b : blocks) {
    if (b.first >= v.tiles) continue;
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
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
  EXPECT_EQ(placeOf(w.Image1[5]), (Box{480, 480, 480, 480}));
  EXPECT_EQ(placeOf(w.Image1[16]), (Box{3840, 0, 480, 480}));
  EXPECT_EQ(placeOf(w.Image1[31]), (Box{5280, 1440, 480, 480}));
  if (v.tiles == 48) {
    EXPECT_EQ(placeOf(w.Image1[32]), (Box{1920, 0, 480, 480}));
    EXPECT_EQ(placeOf(w.Image1[47]), (Box{3360, 1440, 480, 480}));
  }
  EXPECT_FALSE(w.Image1.contains(static_cast<Index>(v.tiles)));
  EXPECT_TRUE(focusable(w).empty());
}

TEST_P(ShellValues, HelpBoxIsLaidOutForTheProgram) {
  const Values& v = GetParam();
  Session s(v.info());
  s.handOver();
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
  ASSERT_NE(label, all.end()) << v.labelName;
  EXPECT_EQ(*label, &w.Label1);
  EXPECT_EQ(w.Label1.caption(), v.text);
  EXPECT_EQ(placeOf(w.Label1), v.labelPlace);
  EXPECT_EQ(w.Label1.font(), v.labelFont);
  EXPECT_EQ(w.Label1.backColor(), Color::fromRgb(0xFFFFFF));
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(focusable(w), (std::vector<Element*>{&w.Command1}));

  w.show();
  EXPECT_EQ(w.focused(), &w.Command1);
}

TEST_P(ShellValues, AboutBoxIsTheSameInEveryProgram) {
  Session s(GetParam().info());
  s.handOver();
  Form200& w = s.form<Form200>();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(w.name(), "Form200");
  EXPECT_EQ(w.caption(), "About");
  EXPECT_EQ(placeOf(w), (Box{2160, 2070, 3750, 2445}));
  EXPECT_EQ(w.border(), Border::FixedDialog);
  EXPECT_FALSE(w.minButton());
  EXPECT_FALSE(w.maxButton());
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
  EXPECT_EQ(w.Label2.font(), kDefault);
  EXPECT_EQ(w.Label1.name(), "Label1");
  EXPECT_EQ(w.Label1.caption(), kCopyright);
  EXPECT_EQ(placeOf(w.Label1), (Box{1920, 120, 1695, 255}));
  EXPECT_EQ(w.Label1.backColor(), Color::fromRgb(0xFFFFFF));
  EXPECT_EQ(w.Label1.font(), kDefault);

  ASSERT_EQ(w.Image2.size(), 16u);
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
      EXPECT_EQ(std::count(places.begin(), places.end(), want), 1) << row << ", " << col;
    }
  }
  EXPECT_EQ(focusable(w), (std::vector<Element*>{&w.Command1}));
  w.show();
  EXPECT_EQ(w.focused(), &w.Command1);
  EXPECT_TRUE(artworkExists(std::string(kPalmTile)));
}

INSTANTIATE_TEST_SUITE_P(Programs, ShellValues, ::testing::ValuesIn(programValues()),
                         [](const ::testing::TestParamInfo<Values>& i) {
                           return i.param.info().program;
                         });

}  // namespace
}  // namespace shell
