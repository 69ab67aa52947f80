// The splash, About and Help windows: the suite every program runs, here
// on the fixture program, and what the boxes do in any program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/forms/port.h"
#include "shell/testing/case_name.h"
#include "shell/testing/shell_windows_cases.h"
#include "shell/tests/fixture/fixture.h"

namespace shell::testing {
namespace {

// Names the openers in failure messages.
using shell::testing::PrintTo;

// The fixture's values with the shell's other choices: the middle of the
// splash left bare, a Help label of another name in a dialog frame, in
// the default font.
const ShellInfo& outerTilesOnly() {
  static const ShellInfo info = [] {
    ShellInfo i = fixture::shellInfo();
    i.middleTiles = false;
    i.helpBorder = Border::FixedDialog;
    i.helpLabelName = "Label3";
    i.helpFont = Font{};
    return i;
  }();
  return info;
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, ShellWindows,
    ::testing::Values(ShellWindowsCase{"fixture", fixture::shellInfo, "Fixture Splash",
                                       "Fixture!!!", 1320, 1440, ":/fixture/lantern.svg", 48,
                                       Box{2400, 2160, 2400, 1800}, Border::FixedToolWindow, "Done",
                                       Box{0, 1380, 2385, 375}, "Label1", Box{0, 0, 2385, 1395},
                                       Font{"Times New Roman", 10, false, true},
                                       toPlay(4, "Press \"Exit\" to leave.")},
                      ShellWindowsCase{"outerTilesOnly", outerTilesOnly, "Fixture Splash",
                                       "Fixture!!!", 1320, 1440, ":/fixture/lantern.svg", 32,
                                       Box{2400, 2160, 2400, 1800}, Border::FixedDialog, "Done",
                                       Box{0, 1380, 2385, 375}, "Label3", Box{0, 0, 2385, 1395},
                                       kDefaultFont, toPlay(4, "Press \"Exit\" to leave.")}),
    caseName);

// The three ways the player chooses Help in the main window.
struct HelpOpener {
  const char* name;
  bool (*choose)(ShellSession&, ShellMain&);
};

class HelpChosenBy : public ShellTest, public ::testing::WithParamInterface<HelpOpener> {};

TEST_P(HelpChosenBy, TwiceShowsOneBoxAndChosenWhileShownLeavesItShown) {
  ShellSession s(fixture::shellInfo());
  ShellMain& main = s.handOver();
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
  EXPECT_EQ(help->Label1.caption(), fixture::shellInfo().helpText);
}

INSTANTIATE_TEST_SUITE_P(
    Openers, HelpChosenBy,
    ::testing::Values(
        HelpOpener{"F1", [](ShellSession& s, ShellMain& m) { return s.ui.shortcut(m, "F1"); }},
        HelpOpener{"Menu",
                   [](ShellSession& s, ShellMain& m) { return s.ui.chooseMenu(m.mnuhelp); }},
        HelpOpener{"Button", [](ShellSession& s, ShellMain& m) { return s.ui.click(m.Command3); }}),
    caseName);

class AboutBox : public ShellTest {};

TEST_F(AboutBox, OkHidesItAndItShowsAgainUnchangedAndItHasNoCloseBox) {
  ShellSession s(fixture::shellInfo());
  ShellMain& main = s.handOver();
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
  ShellSession s(fixture::shellInfo());
  ShellMain& main = s.handOver();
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

}  // namespace
}  // namespace shell::testing
