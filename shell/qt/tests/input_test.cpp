// Keys and menus on real widgets: Enter and the default button, the key
// preview and control codes, masked text boxes, focus and menu shortcuts.
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <string>
#include <vector>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::QtProgram;

// Sends synthetic keys to windows and compares three views of the result: what the handlers
// logged, what the elements hold and what the Qt widgets show. Each test opens a Window subclass
// in a QtProgram, moves the focus where the case needs it, and sends the key to the window's
// handle, so Qt itself finds the shortcut or the focused widget. Handlers append to a vector in
// the order they run, so comparing the whole vector also catches wrong order and extra calls. A
// window used for several cases needs its vector cleared before each one.
class Keys : public Window {
 public:
  explicit Keys(Program& p)
      : Window(p, "Keys"),
        Command1(*this, "Command1"),
        Command2(*this, "Command2"),
        Check1(*this, "Check1"),
        Text1(*this, "Text1") {
    move(0, 0, 4500, 3000);
    setKeyPreview(true);
    setDefaultButton(&Command1);
    Command1.move(0, 0, 1500, 495);
    Command2.move(1500, 0, 1500, 495);
    Check1.move(0, 600, 1500, 300);
    Text1.move(0, 1200, 3000, 285);
    Command1.onClick = [this] { log.push_back("click Command1"); };
    Command2.onClick = [this] { log.push_back("click Command2"); };
    // The box's text is logged beside the code to show when the handler runs: an entry without the
    // typed character means the box has not taken it yet.
    onKeyPress = [this](std::int16_t ch) {
      log.push_back("window " + std::to_string(ch) + " '" + Text1.text() + "'");
    };
    Text1.onKeyPress = [this](std::int16_t ch) {
      log.push_back("text " + std::to_string(ch) + " '" + Text1.text() + "'");
    };
    Text1.onKeyUp = [this](std::int16_t key, std::int16_t shift) {
      log.push_back("up " + std::to_string(key) + " " + std::to_string(shift));
    };
  }
  std::vector<std::string> log;
  Button Command1;
  Button Command2;
  CheckBox Check1;
  TextBox Text1;
};

// Waits because focus may arrive only after events are handled, then checks that the window's own
// record agrees with Qt's. The function returns void because gtest's ASSERT macros need that; a
// failed one leaves only this function, and the calling test goes on.
void focusOn(QtProgram& p, Element& e) {
  p.widget(e)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.widget(e)->hasFocus(); }, 5000));
  EXPECT_EQ(e.window().focused(), &e);
}

TEST(QtKeys, EnterClicksTheFocusedButtonElseTheDefaultOne) {
  const struct {
    const char* focus;
    bool defaultEnabled;
    std::vector<std::string> log;
  } cases[] = {
      {"Check1", true, {"click Command1"}},
      {"Text1", true, {"click Command1"}},
      {"Command2", true, {"click Command2"}},
      {"Command1", true, {"click Command1"}},
      // Enter belongs to the buttons: with none to take it, no key
      // handler sees it either (13 comes only from Ctrl+M).
      {"Text1", false, {}},
  };
  for (const auto& c : cases) {
    // A new program for each case keeps the log, the focus and the disabled Command1 from reaching
    // the next one.
    QtProgram p;
    Keys& w = p.open<Keys>();
    w.Command1.setEnabled(c.defaultEnabled);
    Element* target = nullptr;
    // The table names its element as text because no window exists yet when the table is built;
    // the name is matched to the live element here.
    for (Element* e : w.elements()) {
      if (e->name() == c.focus) target = e;
    }
    focusOn(p, *target);
    QTest::keyClick(p.handle(w), Qt::Key_Return);
    EXPECT_EQ(w.log, c.log) << c.focus;
  }
}

TEST(QtKeys, KeyPreviewSeesTheCharacterBeforeTheTextBox) {
  QtProgram p;
  Keys& w = p.open<Keys>();
  focusOn(p, w.Text1);
  QTest::keyClick(p.handle(w), Qt::Key_A);
  // One key gives two kinds of number: the press reports the character, 97 for 'a', while the
  // release reports the key, 65, with shift state 0. Both press entries show an empty box, so the
  // character goes in only after the window and the box have seen it.
  const std::vector<std::string> want = {"window 97 ''", "text 97 ''", "up 65 0"};
  EXPECT_EQ(w.log, want);
  EXPECT_EQ(w.Text1.text(), "a");
  EXPECT_EQ(static_cast<QLineEdit*>(p.widget(w.Text1))->text(), "a");

  // A text set back in a handler is what the box shows; no edit echoes it.
  w.Text1.onKeyUp = [&](std::int16_t, std::int16_t) { w.Text1.setText("100"); };
  w.log.clear();
  testing::typeKey(p.handle(w), Qt::Key_B, Qt::ShiftModifier, "B");
  // There is no "up" entry because the handler set above replaced the logging one. Both entries
  // still show 'a', as the B was not yet in the box.
  EXPECT_EQ(w.log, std::vector<std::string>({"window 66 'a'", "text 66 'a'"}));
  EXPECT_EQ(static_cast<QLineEdit*>(p.widget(w.Text1))->text(), "100");
}

TEST(QtKeys, CtrlLettersArriveAsControlCodes) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* text;  // as the desktop reports it; may be empty
    // With Ctrl the code is the letter's place in the alphabet, so S gives 19. Rows with an empty
    // text expect the same code as rows with one, so key and modifiers alone must be enough to
    // find it.
    int code;
  } cases[] = {
      {Qt::Key_A, Qt::ControlModifier, "\x01", 1},  {Qt::Key_M, Qt::ControlModifier, "\r", 13},
      {Qt::Key_M, Qt::ControlModifier, "", 13},     {Qt::Key_S, Qt::ControlModifier, "", 19},
      {Qt::Key_W, Qt::ControlModifier, "\x17", 23}, {Qt::Key_A, Qt::ShiftModifier, "A", 65},
      {Qt::Key_A, Qt::NoModifier, "a", 97},         {Qt::Key_A, Qt::NoModifier, "", 97},
      {Qt::Key_5, Qt::NoModifier, "5", 53},
  };
  QtProgram p;
  Keys& w = p.open<Keys>();
  // With the focus on a button, a Ctrl+M mistaken for Enter would add "click Command2" to the log,
  // and Text1 stays empty, which is why every expected entry ends in ''.
  focusOn(p, w.Command2);
  for (const auto& c : cases) {
    w.log.clear();
    testing::typeKey(p.handle(w), c.key, c.mods, QString::fromLatin1(c.text));
    // Ctrl+M is no Enter: the buttons stay unclicked.
    EXPECT_EQ(w.log, std::vector<std::string>({"window " + std::to_string(c.code) + " ''"}))
        << c.code;
  }
}

class Secret : public Window {
 public:
  explicit Secret(Program& p) : Window(p, "Secret"), Text1(*this, "Text1"), Text2(*this, "Text2") {
    move(0, 0, 1710, 2535);
    setBorder(Border::FixedDialog);
    Text1.move(120, 480, 1575, 285);
    Text1.setMask(U'*');
    Text2.move(240, 1320, 1455, 285);
    Text2.setText("100");
    onLoad = [this] { setOuterHeight(1245); };  // Text2 lies below the client area
  }
  TextBox Text1;
  TextBox Text2;
};

TEST(QtKeys, MaskedTextBoxNeverShowsItsText) {
  QtProgram p;
  Secret& w = p.open<Secret>();
  auto* box = static_cast<QLineEdit*>(p.widget(w.Text1));
  focusOn(p, w.Text1);
  for (const char c : std::string("kwelto")) QTest::keyClick(p.handle(w), c);
  EXPECT_EQ(w.Text1.text(), "kwelto");
  // The mask changes only what is displayed; the widget's text() stays the real one, also when the
  // text is set from code.
  EXPECT_EQ(box->displayText(), "******");
  w.Text1.setText("abc");
  EXPECT_EQ(box->displayText(), "***");
  EXPECT_EQ(box->text(), "abc");
}

TEST(QtKeys, TabStaysWithinTheClientArea) {
  QtProgram p;
  Secret& w = p.open<Secret>();
  focusOn(p, w.Text1);
  QTest::keyClick(p.handle(w), Qt::Key_Tab);
  // Text1 is the only place Tab can go, so the focus stays. NoFocus on Text2 keeps out clicks as
  // well as Tab.
  EXPECT_TRUE(p.widget(w.Text1)->hasFocus());
  EXPECT_EQ(p.widget(w.Text2)->focusPolicy(), Qt::NoFocus);
  // Text2 spans 1320 to 1605 twips from the top. An outer height of 1245 ends above it, while 2940
  // takes it in, and its focus policy must follow at once, with no reload.
  w.setOuterHeight(2940);
  EXPECT_NE(p.widget(w.Text2)->focusPolicy(), Qt::NoFocus);
  QTest::keyClick(p.handle(w), Qt::Key_Tab);
  EXPECT_TRUE(p.widget(w.Text2)->hasFocus());
  EXPECT_EQ(w.focused(), &w.Text2);
}

class Menus : public Window {
 public:
  explicit Menus(Program& p)
      : Window(p, "Menus"),
        mnufle(*this, "mnufle", "&File"),
        mnuexit(mnufle, "mnuexit", "E&xit", "Ctrl+X"),
        mnuhlp(*this, "mnuhlp", "&Help"),
        mnuhelp(mnuhlp, "mnuhelp", "&Help", "F1"),
        mnulne(mnuhlp, "mnulne", "-"),
        mnuabt(mnuhlp, "mnuabt", "&About", "Ctrl+T"),
        mnumny(mnuhlp, "mnumny", "MoneyMaker", "Ctrl+F1"),
        mnuoff(mnuhlp, "mnuoff", "&Off", "Ctrl+D"),
        mnucht(*this, "mnucht", "&cheat"),
        mnubel(mnucht, "mnubel", "&bells", "Ctrl+B") {
    move(0, 0, 3000, 1500);
    mnuoff.setEnabled(false);
    mnucht.setVisible(false);
    // The handler captures m by value because the loop variable changes each round, and the menu
    // it points to is a member of this same window. The separator mnulne gets no handler.
    for (Menu* m : {&mnuexit, &mnuhelp, &mnuabt, &mnumny, &mnuoff, &mnubel}) {
      m->onClick = [this, m] { chosen.push_back(m->name()); };
    }
  }
  std::vector<std::string> chosen;
  // A menu must be declared before its items: members are built in declaration order, and each
  // item's constructor takes its parent.
  Menu mnufle;
  Menu mnuexit;
  Menu mnuhlp;
  Menu mnuhelp;
  Menu mnulne;
  Menu mnuabt;
  Menu mnumny;
  Menu mnuoff;
  Menu mnucht;
  Menu mnubel;
};

// A hidden menu may still have its action on the bar, so the actions are filtered by visibility to
// give what a user would see.
QStringList barMenus(QMenuBar* bar) {
  QStringList shown;
  for (QAction* a : bar->actions()) {
    if (a->isVisible()) shown << a->text();
  }
  return shown;
}

TEST(QtMenus, ShortcutsChooseReachableItemsAndHiddenMenusAreAbsent) {
  QtProgram p;
  Menus& w = p.open<Menus>();
  EXPECT_EQ(barMenus(p.ui.menuBar(w)), QStringList({"&File", "&Help"}));
  EXPECT_TRUE(p.ui.action(w.mnulne)->isSeparator());
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::vector<std::string> chosen;
  } cases[] = {
      {Qt::Key_X, Qt::ControlModifier, {"mnuexit"}}, {Qt::Key_F1, Qt::NoModifier, {"mnuhelp"}},
      {Qt::Key_T, Qt::ControlModifier, {"mnuabt"}},  {Qt::Key_F1, Qt::ControlModifier, {"mnumny"}},
      {Qt::Key_D, Qt::ControlModifier, {}},  // disabled item
      {Qt::Key_B, Qt::ControlModifier, {}},  // its menu is hidden
  };
  for (const auto& c : cases) {
    w.chosen.clear();
    QTest::keyClick(p.handle(w), c.key, c.mods);
    EXPECT_EQ(w.chosen, c.chosen) << c.key;
  }
  w.mnucht.setVisible(true);
  EXPECT_EQ(barMenus(p.ui.menuBar(w)), QStringList({"&File", "&Help", "&cheat"}));
  w.chosen.clear();
  // The same key chose nothing in the table above. Only the parent's visibility has changed since,
  // so it was the hidden menu that blocked the item's shortcut.
  QTest::keyClick(p.handle(w), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(w.chosen, std::vector<std::string>({"mnubel"}));
}

}  // namespace
}  // namespace shell::qt
