// Gildamere on real windows: control keys as the key preview receives them
// against Enter, the money box's collapsed and expanded heights, its
// refusal of Tab and clicks while collapsed, the password mask, and the
// password setting read from the user's configuration folder.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "gildamere/gildamere.h"
#include "gildamere/money_box.h"
#include "gildamere/reels.h"
#include "gildamere/secrets_box.h"
#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"
#include "shell/qt/settings.h"
#include "shell/qt/tests/support.h"

namespace gildamere {
namespace {

// Drives the game through Qt widgets and compares what the game's elements hold with what their
// widgets show and where the focus is. The fixture tests begin once SetUp has an active game
// window; keys go straight to a widget, and what depends on the event loop is waited for, up to
// this many milliseconds. The SettingFile tests wait for no window: they prepare a configuration
// folder, start a fresh program and read back its passwords and its lines on standard error.
constexpr int kWaitMs = 5000;

// Gildamere started as its main() starts it, past the splash's hand-over.
class GildamereOnQt : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests use game without a null
  // check.
  void SetUp() override {
    game = shell::qt::testing::startUntilActive<Form1>(ui, program, gildamere::start, kWaitMs);
    ASSERT_NE(game, nullptr) << "the game window never became active";
    frame = ui.frame(*game);
  }

  void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(w, key, mods);
  }

  // Declared before the program that is built on it: members are destroyed in reverse order, so
  // the program goes first.
  shell::qt::QtFacility ui;
  shell::Program program{ui};
  Form1* game = nullptr;
  QWidget* frame = nullptr;
};

TEST_F(GildamereOnQt, CtrlLettersReachTheKeyPreviewAsControlCodesAndEnterNever) {
  std::vector<int> arrived;
  // The game's own handler is copied before the recorder takes its place, and is called from it;
  // without that call the keys would be recorded but no cheat would act.
  const auto preview = game->onKeyPress;
  game->onKeyPress = [&](std::int16_t ch) {
    arrived.push_back(ch);
    preview(ch);
  };
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == ui.widget(game->Command1); }, kWaitMs));
  for (Qt::Key k : {Qt::Key_M, Qt::Key_D, Qt::Key_W, Qt::Key_L, Qt::Key_B, Qt::Key_A, Qt::Key_S}) {
    press(QApplication::focusWidget(), k, Qt::ControlModifier);
  }
  // Ctrl with a letter gives its place in the alphabet, so M is 13, the same code as a carriage
  // return; that is why Enter is checked against it below.
  EXPECT_EQ(arrived, (std::vector<int>{13, 4, 23, 12, 2, 1, 19}));
  EXPECT_EQ(game->Label3.caption(), "25") << "Cheats is not ticked";

  arrived.clear();
  game->Check2.setValue(1);
  press(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(game->Label3.caption(), "125");
  EXPECT_TRUE(ui.widget(game->Label7)->isVisible());
  press(QApplication::focusWidget(), Qt::Key_Return);
  // Still only the 13 from Ctrl+M: Enter goes to Spin instead, and 125.00 less 2.50 leaves 122 and
  // .50.
  EXPECT_EQ(arrived, (std::vector<int>{13})) << "Enter never reaches the key preview";
  EXPECT_EQ(game->Label3.caption(), "122") << "Enter spins";
  EXPECT_EQ(game->Label4.caption(), ".50");
  EXPECT_FALSE(ui.widget(game->Command1)->isEnabled());
}

TEST_F(GildamereOnQt, TheMenuBarShowsFileAndHelpButNeverTheCheatMenu) {
  auto* bar = frame->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList shown;
  for (QAction* a : bar->actions()) {
    if (a->isVisible()) shown << a->text();
  }
  EXPECT_EQ(shown, (QStringList{"&File", "&Help"}));
  // The form's measures divided by 15 are pixels: 235 high and 169 wide.
  EXPECT_EQ(ui.client(*game)->height(), 3525 / 15);
  EXPECT_EQ(ui.client(*game)->width(), 2535 / 15);
}

TEST_F(GildamereOnQt, EnterAfterAStopSpinsAgainRatherThanClickingExit) {
  QWidget* spin = ui.widget(game->Command1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == spin; }, kWaitMs));
  // The reels are left to chance here. The cents still read .50 and then .00, since a spin costs
  // 2.50 and wins pay whole dollars.
  for (const char* cents : {".50", ".00"}) {
    // The spin disabled the button that had the focus, so the second round may find no focus
    // widget and then sends Enter to the window.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
    press(target, Qt::Key_Return);
    EXPECT_EQ(game->Label4.caption(), cents) << "Enter spins";
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), ui.widget(game->Command2))
        << "the focus does not pass on to Exit";
    // A new spin is refused until the stop enables the button again, so the next round has to wait
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spin->isEnabled(); }, kWaitMs)) << "no stop";
  }
  EXPECT_FALSE(ui.ended());
}

TEST_F(GildamereOnQt, TheNarrowCheckBoxesTakeAClickAnywhereInTheirColumn) {
  for (shell::CheckBox* box : {&game->Check1, &game->Check2}) {
    QWidget* w = ui.widget(*box);
    for (const QPoint at : {QPoint(w->width() / 2, 8), QPoint(w->width() / 2, w->height() - 8)}) {
      // Read anew for each point, as the click near the top has already changed it before the one
      // near the bottom.
      const int before = box->value();
      QTest::mouseClick(w, Qt::LeftButton, {}, at);
      EXPECT_NE(box->value(), before) << box->name() << " at " << at.y();
    }
  }
}

TEST_F(GildamereOnQt, TheMoneyBoxOpensCollapsedRefusesTabAndClicksAndMasksThePassword) {
  press(frame, Qt::Key_F1, Qt::ControlModifier);
  Form5* box = program.find<Form5>();
  ASSERT_NE(box, nullptr);
  QWidget* win = ui.frame(*box);
  ASSERT_TRUE(QTest::qWaitForWindowActive(win, kWaitMs));
  EXPECT_EQ(ui.client(*box)->height(), 840 / 15) << "ends at the top of \"Money:\"";
  auto* password = qobject_cast<QLineEdit*>(ui.widget(box->Text1));
  auto* money = qobject_cast<QLineEdit*>(ui.widget(box->Text2));
  ASSERT_NE(password, nullptr);
  ASSERT_NE(money, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == password; }, kWaitMs));

  press(password, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), password) << "Tab stays in the password field";
  press(password, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), password);
  for (const shell::Element* e :
       std::initializer_list<const shell::Element*>{&box->Text2, &box->Command1, &box->Command2}) {
    QWidget* w = ui.widget(*e);
    // An element counts as in use only if it is visible, inside the client area and enabled at
    // once; failing one of these is enough.
    EXPECT_FALSE(w->isVisibleTo(win) && w->geometry().intersects(ui.client(*box)->rect()) &&
                 w->isEnabled())
        << e->name() << " is in use while collapsed";
    QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), password) << e->name();
  }

  const QString word = QString::fromStdString(defaultPasswords()[0]);
  QTest::keyClicks(password, word.left(word.size() - 1));
  EXPECT_EQ(ui.client(*box)->height(), 840 / 15);
  EXPECT_EQ(password->displayText().size(), word.size() - 1);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure.
  EXPECT_TRUE(password->displayText() == QString(word.size() - 1, '*')) << "mask characters only";
  QTest::keyClicks(password, word.right(1));
  EXPECT_TRUE(box->expanded());
  // expanded() holds at once, but the window's new height, 169 pixels instead of 56, may need the
  // event loop to arrive.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ui.client(*box)->height() == 2535 / 15; }, kWaitMs))
      << ui.client(*box)->height();
  press(password, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), money) << "expanded, Tab goes on to the money field";

  // Selecting first makes the typing replace the old amount; of 7, b and 0 the digits stay, and
  // the click on Command2 puts 70 in the game's dollars.
  money->selectAll();
  QTest::keyClicks(money, "7b0");
  EXPECT_EQ(money->text(), "70") << "the letter is gone at its release";
  QTest::mouseClick(ui.widget(box->Command2), Qt::LeftButton);
  EXPECT_EQ(game->Label3.caption(), "70");
  EXPECT_FALSE(win->isVisible());
}

// The money box opened from the menu's shortcut and unlocked by typing the
// first default text; its money field, with the focus.
QLineEdit* unlockedMoneyField(shell::qt::QtFacility& ui, shell::Program& program, QWidget* main) {
  QTest::keyClick(main, Qt::Key_F1, Qt::ControlModifier);
  Form5* box = program.find<Form5>();
  // The result is null when the box does not open, does not become active or stays collapsed, so
  // callers check it before use.
  if (!box || !QTest::qWaitForWindowActive(ui.frame(*box), kWaitMs)) return nullptr;
  auto* password = qobject_cast<QLineEdit*>(ui.widget(box->Text1));
  QTest::keyClicks(password, QString::fromStdString(defaultPasswords()[0]));
  auto* money = qobject_cast<QLineEdit*>(ui.widget(box->Text2));
  money->setFocus();
  return box->expanded() ? money : nullptr;
}

TEST_F(GildamereOnQt, AssistiveTechnologyTicksTheBoxesAsTheGameHoldsThem) {
  shell::qt::testing::VirtualTime time(ui);
  // Goes through the accessibility interface, with no mouse or key event. A failed assertion in it
  // leaves only the lambda, and the checks after each call still run.
  const auto toggle = [&](shell::CheckBox& box) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ui.widget(box));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  };
  toggle(game->Check2);
  EXPECT_EQ(game->Check2.value(), 1);
  EXPECT_TRUE(qobject_cast<QCheckBox*>(ui.widget(game->Check2))->isChecked());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == ui.widget(game->Command1); }, kWaitMs));
  press(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(game->Label3.caption(), "125") << "Cheats is ticked: Ctrl+M adds 100";

  toggle(game->Check1);
  EXPECT_EQ(game->Check1.value(), 1);
  QTest::mouseClick(ui.widget(game->Command1), Qt::LeftButton);
  // Moves the test's clock by the 1000 ms a spin lasts; the stop at its end arms Timer5 because
  // Auto is ticked.
  time.advance(1000);
  EXPECT_TRUE(game->Command1.enabled()) << "the reels stopped";
  EXPECT_TRUE(game->Timer5.enabled()) << "Auto is ticked: the next spin is on its way";

  // A real click afterwards clears them both, as the game holds them.
  for (shell::CheckBox* box : {&game->Check1, &game->Check2}) {
    QTest::mouseClick(ui.widget(*box), Qt::LeftButton);
    EXPECT_EQ(box->value(), 0) << box->name();
    EXPECT_FALSE(qobject_cast<QCheckBox*>(ui.widget(*box))->isChecked()) << box->name();
  }
}

TEST_F(GildamereOnQt, NoLetterReachesTheMoneyFieldOrTheDollarsFromOutsideTheKeys) {
  QLineEdit* money = unlockedMoneyField(ui, program, frame);
  ASSERT_NE(money, nullptr);
  Form5& box = *program.find<Form5>();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(money);
  // Sets the whole text at once, without key events. A text with letters is refused whole, not cut
  // down to 12.
  a->setText(QAccessible::Value, "12abc");
  EXPECT_EQ(money->text(), "100");
  a->setText(QAccessible::Value, "12");
  EXPECT_EQ(money->text(), "12");
  EXPECT_EQ(box.Text2.text(), "12");

  // A K held down in the field while OK is clicked, released afterwards.
  QTest::keyPress(money, Qt::Key_K);
  EXPECT_EQ(money->text(), "12");
  QTest::mouseClick(ui.widget(box.Command2), Qt::LeftButton);
  // The click on OK may have moved the focus, so the release goes to whichever widget has it now.
  QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : frame, Qt::Key_K);
  EXPECT_EQ(game->Label3.caption(), "12");
}

TEST_F(GildamereOnQt, TheSecretsBoxTakesTheKeysTypedInItAndWrapsItsListIntoSevenLines) {
  game->Check2.setValue(1);
  press(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  Form4* box = program.find<Form4>();
  ASSERT_NE(box, nullptr);
  QWidget* win = ui.frame(*box);
  ASSERT_TRUE(QTest::qWaitForWindowActive(win, kWaitMs));
  // In the game window this key would now give 125 and show Label7, as Cheats is ticked; typed in
  // the box it must do nothing to the game.
  press(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(game->Label3.caption(), "25");
  EXPECT_FALSE(ui.widget(game->Label7)->isVisible());

  // The cheat list wraps into seven lines, one a key.
  QWidget* list = ui.widget(box->Label3);
  const QFontMetrics m(list->font());
  // The height is practically unbounded, so the label's width alone decides the wrapping and the
  // height used gives the number of lines.
  const QRect used = m.boundingRect(QRect(0, 0, list->width(), 1 << 20), Qt::TextWordWrap,
                                    QString::fromStdString(cheatList()));
  EXPECT_EQ(used.height() / m.lineSpacing(), 7);
  EXPECT_LE(used.height(), list->height());
}

// The setting from a configuration folder of the test's own.
class SettingFile : public shell::qt::testing::ConfigFolder {
 protected:
  SettingFile() : ConfigFolder("gildamere") {}

  // Starts a program and returns the lines the game wrote on standard
  // error.
  std::string started(shell::Program& p) {
    ::testing::internal::CaptureStderr();
    gildamere::start(p);
    // The game's own lines only; the platform has its say too.
    const std::string all = ::testing::internal::GetCapturedStderr();
    std::string ours;
    std::size_t at = 0;
    while (at < all.size()) {
      std::size_t end = all.find('\n', at);
      end = end == std::string::npos ? all.size() : end + 1;
      // The prefix is 10 characters long, and a shorter tail simply does not match. A matching
      // line keeps its line break, so callers can count lines.
      if (all.compare(at, 10, "gildamere:") == 0) ours += all.substr(at, end - at);
      at = end;
    }
    return ours;
  }
};

TEST_F(SettingFile, ACommaSeparatedListFromTheFileIsTheListAccepted) {
  write("mnypwd=Alpha,Beta Gamma\n");
  EXPECT_EQ(shell::qt::settingsFile("gildamere"), path.toStdString());
  shell::qt::QtFacility ui;
  shell::Program p{ui};
  EXPECT_TRUE(started(p).empty());
  EXPECT_TRUE(passwords(p) == (std::vector<std::string>{"Alpha", "Beta Gamma"}));
}

TEST_F(SettingFile, WithoutTheKeyOrTheFileTheDefaultHoldsSilently) {
  // First with no file, then with one that lacks the key; the order matters because a written file
  // stays for the next round.
  for (const bool file : {false, true}) {
    if (file) write("other=1\n");
    shell::qt::QtFacility ui;
    shell::Program p{ui};
    EXPECT_TRUE(started(p).empty()) << file;
    EXPECT_TRUE(passwords(p) == defaultPasswords()) << file;
  }
}

TEST_F(SettingFile, AnUnreadableOrEmptySettingFallsBackAndSaysSoOnceNamingTheFile) {
  for (const bool unreadable : {true, false}) {
    if (unreadable) {
      ASSERT_TRUE(QDir(dir.path()).mkpath("tellmoor/gildamere.conf"));  // a folder, not a file
    } else {
      // The folder from the first round stands at the file's path and has to go before the file
      // can be written.
      ASSERT_TRUE(QDir(path).removeRecursively());
      write("mnypwd=\n");
    }
    shell::qt::QtFacility ui;
    shell::Program p{ui};
    const std::string err = started(p);
    EXPECT_TRUE(passwords(p) == defaultPasswords()) << unreadable;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << unreadable;
    EXPECT_NE(err.find(path.toStdString()), std::string::npos) << unreadable;
    for (const std::string& t : defaultPasswords()) EXPECT_EQ(err.find(t), std::string::npos);
  }
}

}  // namespace
}  // namespace gildamere
