// The windows as the player sees them: layouts where a slip is easy, the
// briefing, and the Help and About openers.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "kestrune/tests/game.h"
#include "shell/windows/shell_windows.h"

namespace kestrune::testing {
namespace {

using shell::testing::PrintTo;  // names the table cases in failure messages

// The kind is checked before each cast, so the cast matches the element's real type. Kinds with no
// caption here, such as images, give an empty string, which equals the default caption in Place
// and lets one comparison serve every row.
std::string captionOf(const shell::Element& e) {
  if (e.kind() == shell::Kind::Button) return static_cast<const shell::Button&>(e).caption();
  if (e.kind() == shell::Kind::Label) return static_cast<const shell::Label&>(e).caption();
  return {};
}

// One expected row of the layout table. The element is reached through a function because it
// exists only once a Game has made its window, while the table itself is built before any test
// runs.
struct Place {
  std::function<shell::Element&(Game&)> element;
  float left, top, width, height;
  const char* caption = "";
};

Form1& m(Game& g) { return g.menu(); }
// Starts a mission only while no Form2 exists. The board rows of kPlaces call this again and again
// on one Game, and without the check each call would start another round.
Form2& b(Game& g) {
  if (!g.find<Form2>()) g.mission();
  return g.board();
}
Form4& f4(Game& g) { return g.form<Form4>(); }

// Grids are pinned by their corners. The cabinet buttons run row by row, five to a row, 360 apart:
// index 24 is row 4, column 4, so left is 600 + 4 * 360 = 2040 and top is 360 + 4 * 360 = 1800.
// Index 4 and index 20 differ in left and top, so numbering by columns instead of rows would fail.
const Place kPlaces[] = {
    {[](Game& g) -> shell::Element& { return m(g).Command1; }, 480, 480, 975, 855, "Mission"},
    {[](Game& g) -> shell::Element& { return m(g).Command2; }, 1560, 480, 975, 855, "Briefing"},
    {[](Game& g) -> shell::Element& { return m(g).Command3; }, 480, 1800, 975, 855, "Help"},
    {[](Game& g) -> shell::Element& { return m(g).Command4; }, 1560, 1800, 975, 855, "Exit"},
    {[](Game& g) -> shell::Element& { return m(g).Label2; }, 600, 1440, 855, 255, "Score:"},
    {[](Game& g) -> shell::Element& { return m(g).Label1; }, 1560, 1440, 855, 255, "0"},
    {[](Game& g) -> shell::Element& { return m(g).Label3; }, 0, 1320, 615, 495, "0"},
    {[](Game& g) -> shell::Element& { return m(g).Label4; }, 1320, 2760, 495, 255, "0"},
    {[](Game& g) -> shell::Element& { return m(g).Label5; }, 2520, 1200, 375, 375, "0"},
    {[](Game& g) -> shell::Element& { return m(g).Image3; }, 0, 0, 3015, 3135},
    {[](Game& g) -> shell::Element& { return g.border(0); }, 0, 2640, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(1); }, 720, 2640, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(2); }, 1800, 2640, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(3); }, 2520, 2640, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(4); }, 2520, 1920, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(5); }, 0, 1920, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(6); }, 0, 720, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(7); }, 2520, 720, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(8); }, 2520, 0, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(9); }, 1680, 0, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(10); }, 840, 0, 480, 480},
    {[](Game& g) -> shell::Element& { return g.border(11); }, 0, 0, 480, 480},
    {[](Game& g) -> shell::Element& { return b(g).Command2; }, 600, 2280, 1695, 495, "Main Menu"},
    {[](Game& g) -> shell::Element& { return b(g).Command1[0]; }, 600, 360, 255, 255, "\u229F"},
    {[](Game& g) -> shell::Element& { return b(g).Command1[4]; }, 2040, 360, 255, 255, "\u229F"},
    {[](Game& g) -> shell::Element& { return b(g).Command1[20]; }, 600, 1800, 255, 255, "\u229F"},
    {[](Game& g) -> shell::Element& { return b(g).Command1[24]; }, 2040, 1800, 255, 255, "\u229F"},
    {[](Game& g) -> shell::Element& { return b(g).Image7[24]; }, 2040, 1800, 255, 255},
    {[](Game& g) -> shell::Element& { return b(g).Label2; }, 600, 120, 1695, 255,
     "Your score is: 0"},
    {[](Game& g) -> shell::Element& { return b(g).Image9; }, 360, 120, 255, 255},
    {[](Game& g) -> shell::Element& { return b(g).Image8; }, 360, 360, 255, 255},
    {[](Game& g) -> shell::Element& { return b(g).Image2[0]; }, 600, 2040, 255, 255},
    {[](Game& g) -> shell::Element& { return b(g).Image2[4]; }, 2040, 2040, 255, 255},
    {[](Game& g) -> shell::Element& { return b(g).Image1; }, 0, 0, 2895, 3015},
    {[](Game& g) -> shell::Element& { return f4(g).Command1; }, 2400, 2520, 2895, 375, "Main Menu"},
    {[](Game& g) -> shell::Element& { return f4(g).Label1; }, 2520, 120, 2655, 2415,
     "The FBI has located a bomb factory somewhere in Chicago. Agents have apprehended the "
     "suspects, but need more evidence. The location of the factory is being kept top secret, so "
     "you will be airlifted there. Once inside, there are twenty-five cabinets. Your mission is "
     "to find the five parts to the bombs (detonator, power supply, timer, explosives, and "
     "wire), and bring them back. Be careful! Some of the cabinets contain bombs!"},
    {[](Game& g) -> shell::Element& { return f4(g).Image2[0]; }, 960, 960, 480, 480},
    {[](Game& g) -> shell::Element& { return f4(g).Image2[1]; }, 6240, 960, 480, 480},
    {[](Game& g) -> shell::Element& { return f4(g).Image1[48]; }, 1920, 2400, 480, 480},
    {[](Game& g) -> shell::Element& { return f4(g).Image1[49]; }, 5280, 2400, 480, 480},
    {[](Game& g) -> shell::Element& { return f4(g).Image3[4]; }, 5760, 2400, 480, 480},
};

// One Game serves the whole table, so windows opened for earlier rows are still there for later
// ones.
TEST(Layout, ElementPlacesAndCaptions) {
  Game g;
  for (const Place& p : kPlaces) {
    const shell::Element& e = p.element(g);
    // Names the window and the element, since a bare pair of numbers would not tell which row
    // failed.
    const std::string where = e.window().name() + "." + e.displayName();
    // Exact comparison of floats is fine here: the expected places are whole numbers small enough
    // for a float to hold without rounding.
    EXPECT_EQ(e.left(), p.left) << where;
    EXPECT_EQ(e.top(), p.top) << where;
    EXPECT_EQ(e.width(), p.width) << where;
    EXPECT_EQ(e.height(), p.height) << where;
    EXPECT_EQ(captionOf(e), p.caption) << where;
  }
}

TEST(Layout, Windows) {
  Game g;
  Form1& menu = g.menu();
  Form2& board = b(g);
  Form4& brief = f4(g);
  // Holds a reference to the window, so the three windows above must be made first and must
  // outlive the loop. The single minMax value is the expected state of both the minimise and the
  // maximise button.
  struct W {
    shell::Window& w;
    const char* caption;
    float l, t, wd, h;
    shell::Border border;
    bool minMax, taskbar;
  };
  for (const W& w :
       {W{menu, "Kestrune", 2715, 2625, 3015, 3150, shell::Border::Sizable, true, true},
        W{board, "Mission", 2790, 2445, 2895, 3015, shell::Border::FixedSingle, false, true},
        W{brief, "Briefing", 1155, 1530, 7695, 2895, shell::Border::FixedDialog, false, false}}) {
    EXPECT_EQ(w.w.caption(), w.caption);
    EXPECT_EQ(w.w.left(), w.l) << w.caption;
    EXPECT_EQ(w.w.top(), w.t) << w.caption;
    EXPECT_EQ(w.w.width(), w.wd) << w.caption;
    EXPECT_EQ(w.w.height(), w.h) << w.caption;
    EXPECT_EQ(w.w.border(), w.border) << w.caption;
    EXPECT_EQ(w.w.minButton(), w.minMax) << w.caption;
    EXPECT_EQ(w.w.maxButton(), w.minMax) << w.caption;
    EXPECT_TRUE(w.w.controlBox()) << w.caption;
    EXPECT_EQ(w.w.showInTaskbar(), w.taskbar) << w.caption;
  }
  EXPECT_EQ(board.backColor(), shell::Color::fromRgb(0xC0C0C0));
}

TEST(Layout, MainMenuFocusOrderAndMenus) {
  Game g;
  Form1& menu = g.menu();
  // The first button has the focus, yet no button is the window's default, unlike the board, where
  // Command1[0] is.
  EXPECT_EQ(menu.focused(), &menu.Command1);
  EXPECT_EQ(menu.defaultButton(), nullptr);
  std::vector<shell::Button*> buttons = {&menu.Command1, &menu.Command2, &menu.Command3,
                                         &menu.Command4};
  // Sorting by tab index turns the numbers into the order the Tab key follows, which is Mission,
  // Exit, Briefing, Help and so differs from the numbering of the members.
  std::sort(buttons.begin(), buttons.end(),
            [](auto* x, auto* y) { return x->tabIndex() < y->tabIndex(); });
  EXPECT_EQ(buttons, (std::vector<shell::Button*>{&menu.Command1, &menu.Command4, &menu.Command2,
                                                  &menu.Command3}));
  // The menu tree is flattened into lines so that one comparison covers captions, shortcuts, order
  // and nesting. Items get two leading spaces, and a space always precedes the shortcut, so the
  // separator, which has none, reads "  - " with a trailing space.
  std::vector<std::string> bar;
  for (const shell::Menu* top : menu.menus()) {
    bar.push_back(top->caption());
    for (const shell::Menu* item : top->items()) {
      bar.push_back("  " + item->caption() + " " + item->shortcut());
    }
  }
  EXPECT_EQ(bar, (std::vector<std::string>{"&File", "  E&xit Ctrl+X", "&Help", "  &Help F1", "  - ",
                                           "  &About Ctrl+T"}));
}

TEST(Layout, BoardStackingAndDefaults) {
  Game g;
  Form2& board = b(g);
  const auto& all = board.elements();
  // Finds an element's position in the window's list by its address. A smaller position means
  // nearer the top, so EXPECT_LT(at(x), at(y)) reads as x lying over y.
  const auto at = [&](const shell::Element& e) {
    return std::find(all.begin(), all.end(), &e) - all.begin();
  };
  // Contents over the score line over the templates over the tray over the
  // explosion.
  EXPECT_LT(at(board.Image7[24]), at(board.Label2));
  EXPECT_LT(at(board.Label2), at(board.Image9));
  EXPECT_LT(at(board.Image8), at(board.Image2[0]));
  EXPECT_LT(at(board.Image2[4]), at(board.Image1));
  EXPECT_EQ(board.defaultButton(), &board.Command1[0]);
  // Tab numbers follow the cabinet index, 0 to 24, which is why the score line comes next with 25
  // and Main Menu last with 26.
  EXPECT_EQ(board.Command1[7].tabIndex(), 7);
  EXPECT_EQ(board.Label2.tabIndex(), 25);
  EXPECT_EQ(board.Command2.tabIndex(), 26);
  EXPECT_EQ(board.Command1[0].font(), shell::Font{});
}

// With tiles of 480, the block on each side of the text has room for five columns and five rows,
// and the bottom row at 2400 holds the other ten: 25 + 25 + 10 = 60.
TEST(Layout, BriefingTilesFillTheirCellsOnce) {
  Game g;
  Form4& brief = f4(g);
  std::set<std::pair<float, float>> cells;
  // A copy of the list, so adding the tiles of the other two arrays leaves Image1 itself alone.
  std::vector<shell::Image*> all = brief.Image1.members();
  for (auto* a : {&brief.Image2, &brief.Image3}) {
    for (auto* img : a->members()) all.push_back(img);
  }
  for (auto* img : all) {
    // The insert reports false when another tile already has the same corner, so an overlap is
    // blamed on the tile that caused it and not only seen in the final count.
    EXPECT_TRUE(cells.insert({img->left(), img->top()}).second) << img->displayName();
    // Above the bottom row a tile must keep out of the middle, from 2400 up to 5280, where the
    // briefing text and its button are.
    const bool inBlock = img->top() < 2400 && (img->left() < 2400 || img->left() >= 5280);
    EXPECT_TRUE(inBlock || img->top() == 2400) << img->displayName();
  }
  EXPECT_EQ(cells.size(), 60u);
  for (auto* img : brief.Image1.members()) {
    EXPECT_EQ(img->picture(), brief.Image1[0].picture()) << img->displayName();
  }
}

// The headless run never draws, so a misspelt artwork name would only show
// as a blank picture on the screen.
TEST(Layout, EveryPictureNamesShippedArtwork) {
  Game g;
  // All three windows have to be made before the program's list is read, because only the pictures
  // of windows in that list are checked.
  g.menu();
  b(g);
  f4(g);
  // These point into the live windows, so nothing may close a window before the loop below has
  // finished.
  std::vector<const shell::Picture*> pictures;
  for (shell::Window* w : g.program.windows()) {
    pictures.push_back(&w->icon());
    for (shell::Element* e : w->elements()) {
      if (e->kind() == shell::Kind::Image) {
        pictures.push_back(&static_cast<shell::Image*>(e)->picture());
      }
    }
  }
  for (const shell::Picture* p : pictures) {
    // Stops the test at an empty picture, which has no artwork name to look up.
    ASSERT_FALSE(p->empty());
    const std::string& res = p->resource();
    // This has to hold before substr(2) cuts the prefix off. A name like ":/kestrune/trefoil.svg"
    // becomes "kestrune/trefoil.svg" and is looked up under the assets folder.
    ASSERT_TRUE(res.starts_with(":/")) << res;
    EXPECT_TRUE(std::filesystem::exists(std::string(TELLMOOR_ASSETS_DIR) + "/" + res.substr(2)))
        << res;
  }
  // The player tells the templates apart by their artwork.
  Form2& board = g.board();
  std::set<std::string> art = {board.Image9.picture().resource(),
                               board.Image8.picture().resource()};
  for (auto* tray : board.Image2.members()) art.insert(tray->picture().resource());
  // Two pictures from Image9 and Image8 and five from the tray make seven. A set drops duplicates,
  // so two templates sharing one picture would give six or fewer.
  EXPECT_EQ(art.size(), 7u);
}

TEST(Briefing, ClickedTwiceIsOneWindowAndMainMenuHidesIt) {
  Game g;
  Form1& menu = g.menu();
  EXPECT_TRUE(g.ui.click(menu.Command2));
  EXPECT_TRUE(g.ui.click(menu.Command2));
  const auto windows = g.program.windows();
  // Counts by window name over the whole program, since find() alone could not show that the
  // second click had made another window.
  EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                          [](shell::Window* w) { return w->name() == "Form4"; }),
            1);
  Form4& brief = *g.find<Form4>();
  EXPECT_TRUE(brief.visible());
  EXPECT_EQ(brief.focused(), &brief.Command1);
  EXPECT_TRUE(g.ui.click(brief.Command1));
  EXPECT_FALSE(brief.visible());
  // Main Menu only hides the briefing: the window is still found afterwards. The close box, tested
  // next, removes it instead.
  EXPECT_NE(g.find<Form4>(), nullptr);
  EXPECT_TRUE(menu.visible());
}

TEST(Briefing, ClosedAndOpenedAgainShowsItsWholeText) {
  Game g;
  Form1& menu = g.menu();
  EXPECT_TRUE(g.ui.click(menu.Command2));
  // Taken as a copy, because the label goes away with its window when the close box is used below.
  const std::string text = g.find<Form4>()->Label1.caption();
  EXPECT_TRUE(g.ui.closeBox(*g.find<Form4>()));
  EXPECT_EQ(g.find<Form4>(), nullptr);
  // Closing the briefing must not end the program, as the main menu is still in use.
  EXPECT_FALSE(g.ui.ended());
  EXPECT_TRUE(g.ui.click(menu.Command2));
  // An assertion, not an expectation, since the lines after it dereference the result.
  ASSERT_NE(g.find<Form4>(), nullptr);
  EXPECT_TRUE(g.find<Form4>()->visible());
  EXPECT_EQ(g.find<Form4>()->Label1.caption(), text);
  // Comparing the two openings would not notice a text cut short both times, so the ending is
  // checked on its own.
  EXPECT_TRUE(text.ends_with("Some of the cabinets contain bombs!"));
}

// One way to open a box. The function returns whether the click, menu choice or shortcut was
// accepted, and the name labels the case in the test's output.
struct Opener {
  const char* name;
  std::function<bool(Game&)> open;
  bool help;  // Help box, else About box
};

class BoxOpener : public ::testing::TestWithParam<Opener> {};

// Checks that the box is not modal: while it is open the main menu must stay visible and accept a
// click, and OK must then put away the box alone.
TEST_P(BoxOpener, ShowsItsBoxAndLeavesTheMainMenuWorking) {
  Game g;
  Form1& menu = g.menu();
  EXPECT_TRUE(GetParam().open(g));
  // One branch is cast to the base pointer because the two window types are unrelated to each
  // other, and the conditional needs a common type.
  shell::Window* box = GetParam().help ? static_cast<shell::Window*>(g.find<shell::Form400>())
                                       : g.find<shell::Form200>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->visible());
  EXPECT_TRUE(menu.visible());
  EXPECT_TRUE(g.ui.click(menu.Command2));  // the main menu still takes clicks
  // Each box has its own Command1, so the button is fetched through the concrete type; the base
  // pointer held in box does not offer it.
  shell::Button& ok =
      GetParam().help ? g.find<shell::Form400>()->Command1 : g.find<shell::Form200>()->Command1;
  EXPECT_TRUE(g.ui.click(ok));
  // The pointer is used again after OK, which relies on the box being hidden and not destroyed.
  EXPECT_FALSE(box->visible());
  EXPECT_TRUE(menu.visible());
}

// Every route to a box gets its own case, so a menu item or shortcut wired to the wrong window
// fails under its own name. The last value must agree with the route: true looks for Form400,
// false for Form200.
INSTANTIATE_TEST_SUITE_P(
    Kestrune, BoxOpener,
    ::testing::Values(
        Opener{"HelpButton", [](Game& g) { return g.ui.click(g.menu().Command3); }, true},
        Opener{"HelpMenu", [](Game& g) { return g.ui.chooseMenu(g.menu().mnuhlptwo); }, true},
        Opener{"F1", [](Game& g) { return g.ui.shortcut(g.menu(), "F1"); }, true},
        Opener{"AboutMenu", [](Game& g) { return g.ui.chooseMenu(g.menu().mnuabt); }, false},
        Opener{"CtrlT", [](Game& g) { return g.ui.shortcut(g.menu(), "Ctrl+T"); }, false}),
    caseName);

}  // namespace
}  // namespace kestrune::testing
