// Every window and element is reachable through the accessibility tree,
// named as a player sees it, and what assistive technology does to an
// element goes through the program as the player's own input does.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <functional>
#include <string>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::QtProgram;

// One window with a button, a check box, a label and an image. The captions differ from the
// element names, so a test can tell whether the tree shows "Mission", as the player sees it, or
// "Command1".
class Named : public Window {
 public:
  explicit Named(Program& p)
      : Window(p, "Named"),
        Command1(*this, "Command1"),
        Check1(*this, "Check1"),
        Label1(*this, "Label1"),
        Image1(*this, "Image1") {
    setCaption("Named Window");
    move(1500, 1500, 4500, 2000);
    Command1.move(0, 0, 1500, 495);
    Command1.setCaption("&Mission");
    Check1.move(0, 600, 1500, 300);
    Check1.setCaption("Auto");
    Label1.move(1800, 0, 1500, 255);
    Label1.setCaption("Score:");
    Image1.move(1800, 600, 480, 480);
    Image1.onClick = [] {};
  }
  Button Command1;
  CheckBox Check1;
  Label Label1;
  Image Image1;
};

// Depth-first search of the tree below `root` for an interface that names
// `widget`.
QAccessibleInterface* find(QAccessibleInterface* root, const QObject* widget) {
  // Also ends the search at a child for which the tree hands back no interface.
  if (!root) return nullptr;
  if (root->object() == widget) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* hit = find(root->child(i), widget)) return hit;
  }
  return nullptr;
}

// The search starts at the window's frame, so an element whose interface exists but is not linked
// below its window fails too.
TEST(QtAccessibility, WindowsAndElementsAreNamedInTheTree) {
  QtProgram p;
  Named& w = p.open<Named>();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(p.ui.frame(w));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Named Window"));

  const struct {
    const Element& element;
    QAccessible::Role role;
    QString name;
  } cases[] = {
      {w.Command1, QAccessible::Button, QStringLiteral("Mission")},
      {w.Check1, QAccessible::CheckBox, QStringLiteral("Auto")},
      {w.Label1, QAccessible::StaticText, QStringLiteral("Score:")},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* a = find(window, p.widget(c.element));
    ASSERT_NE(a, nullptr) << c.element.displayName() << " is not in the tree";
    EXPECT_EQ(a->role(), c.role) << c.element.displayName();
    // The mnemonic mark is dropped before comparing, so "&Mission" and "Mission" both pass.
    EXPECT_EQ(a->text(QAccessible::Name).remove(u'&'), c.name) << c.element.displayName();
  }
  // The image has no caption to compare, so only its presence in the tree is checked.
  QAccessibleInterface* image = find(window, p.widget(w.Image1));
  ASSERT_NE(image, nullptr) << "Image1 is not in the tree";
}

// A window whose handlers note what ran in Label1: "k" for a click of the
// box, "c" for a change of the text, "m" for the menu command. The text
// box takes no "x".
class Acted : public Window {
 public:
  explicit Acted(Program& p)
      : Window(p, "Acted"),
        mnufle(*this, "mnufle", "&File"),
        mnugo(mnufle, "mnugo", "&Go"),
        Check1(*this, "Check1"),
        Text1(*this, "Text1"),
        Label1(*this, "Label1") {
    setCaption("Acted");
    move(1500, 1500, 4500, 2000);
    Check1.move(0, 0, 1500, 300);
    Check1.setCaption("Auto");
    Text1.move(0, 600, 1500, 285);
    Text1.setText("100");
    Text1.accepts = [](const std::string& t) { return t.find('x') == std::string::npos; };
    Label1.move(1800, 0, 1500, 255);
    Check1.onClick = [this] { note("k"); };
    Text1.onChange = [this] { note("c"); };
    mnugo.onClick = [this] { note("m"); };
  }
  // Appends, so the caption records both the order and the number of handler runs: "kk" is two
  // clicks, and a handler that ran twice for one action would show.
  void note(const char* what) { Label1.setCaption(Label1.caption() + what); }
  Menu mnufle;
  Menu mnugo;
  CheckBox Check1;
  TextBox Text1;
  Label Label1;
};

// Opens a fresh Acted window for each test and reaches its elements both ways: through `w` for
// what the program holds, through box() and edit() for what the widget shows. The tests compare
// the two, since a refused action must change neither.
class QtAssistive : public ::testing::Test {
 protected:
  void SetUp() override { w = &p.open<Acted>(); }
  QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
  QCheckBox* box() { return qobject_cast<QCheckBox*>(p.widget(w->Check1)); }
  QLineEdit* edit() { return qobject_cast<QLineEdit*>(p.widget(w->Text1)); }
  // Runs `act` with a prompt of the program's open.
  void underPrompt(const std::function<void()>& act) {
    // Must be set up before msgBox, which does not return until the prompt is closed. `act`
    // therefore runs while the prompt is open, and accept() lets msgBox return.
    testing::whenPromptOpens([&](QMessageBox* m) {
      act();
      m->accept();
    });
    p.program.msgBox("Wait");
  }
  QtProgram p;
  Acted* w = nullptr;
};

// Each action must run the click handler exactly once and leave the model's value and the widget's
// check mark equal. The closing mouse click shows that the two did not drift apart: from 0 it must
// lead to 1.
TEST_F(QtAssistive, AToggleOrPressOfACheckBoxIsTheClick) {
  QAccessibleActionInterface* a = of(box())->actionInterface();
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  a->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(w->Check1.value(), 1);
  EXPECT_EQ(w->Label1.caption(), "k");
  EXPECT_TRUE(box()->isChecked());
  // Press is an animated click: Qt's own short delay.
  a->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->Check1.value() == 0; }, 5000));
  EXPECT_EQ(w->Label1.caption(), "kk");
  EXPECT_FALSE(box()->isChecked());
  // The player's own click afterwards flips it as the model holds it.
  QTest::mouseClick(box(), Qt::LeftButton);
  EXPECT_EQ(w->Check1.value(), 1);
  EXPECT_TRUE(box()->isChecked());
}

TEST_F(QtAssistive, ACheckBoxShowsNothingTheProgramRefuses) {
  underPrompt([&] {
    of(box())->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(box()->isChecked()) << "under a prompt";
  });
  // Checked again after the prompt has closed, so a toggle that was merely put off until then
  // would be caught.
  EXPECT_EQ(w->Check1.value(), 0);
  // Held back from the model's side: the widget is still enabled, as it is
  // inside a picture box that is disabled on some platforms' trees.
  w->Check1.setEnabled(false);
  // Enabling the widget directly leaves the model disabled. Qt itself then lets the toggle
  // through, and only the model's state can hold it back.
  box()->setEnabled(true);
  box()->toggle();
  EXPECT_FALSE(box()->isChecked()) << "disabled";
  EXPECT_EQ(w->Check1.value(), 0);
  EXPECT_EQ(w->Label1.caption(), "");
}

TEST_F(QtAssistive, AnAccessibleChangeOfATextIsTheModelsChange) {
  QAccessibleInterface* t = of(edit());
  QAccessibleEditableTextInterface* e = t->editableTextInterface();
  ASSERT_NE(e, nullptr);
  // The steps build on one another, so their order matters: "100" is set to "250", a "5" at
  // position 3 makes "2505", deleting the first character leaves "505", and replacing all three
  // gives "7". Each accepted step adds one "c", so a replacement counts as one change, not as a
  // deletion and an insertion. The two refused steps leave the text and the notes as they were.
  const struct {
    const char* name;
    std::function<void()> act;
    QString shows;
    const char* ran;
  } cases[] = {
      {"set", [&] { t->setText(QAccessible::Value, "250"); }, "250", "c"},
      {"insert", [&] { e->insertText(3, "5"); }, "2505", "cc"},
      {"delete", [&] { e->deleteText(0, 1); }, "505", "ccc"},
      {"replace", [&] { e->replaceText(0, 3, "7"); }, "7", "cccc"},
      {"set refused", [&] { t->setText(QAccessible::Value, "12x"); }, "7", "cccc"},
      {"insert refused", [&] { e->insertText(1, "x"); }, "7", "cccc"},
  };
  for (const auto& c : cases) {
    c.act();
    EXPECT_EQ(edit()->text(), c.shows) << c.name;
    EXPECT_EQ(w->Text1.text(), c.shows.toStdString()) << c.name;
    EXPECT_EQ(w->Label1.caption(), c.ran) << c.name;
  }
  underPrompt([&] {
    t->setText(QAccessible::Value, "9");
    EXPECT_EQ(edit()->text(), "7") << "under a prompt";
  });
  w->Text1.setEnabled(false);
  // As with the check box, the widget is enabled behind the model's back, so the refusal has to
  // come from the model.
  edit()->setEnabled(true);
  t->setText(QAccessible::Value, "9");
  EXPECT_EQ(edit()->text(), "7") << "disabled";
  EXPECT_EQ(w->Text1.text(), "7");
}

// The refused "4x" must leave "100" whole, although a paste over a selection first removes what
// was selected. The text is selected again before the second paste so that "42" replaces it
// whatever selection the refusal left. The single "c" at the end covers both pastes.
TEST_F(QtAssistive, APasteIsTheModelsChangeToo) {
  edit()->setFocus();
  edit()->selectAll();
  QApplication::clipboard()->setText("4x");
  edit()->paste();
  EXPECT_EQ(edit()->text(), "100");
  QApplication::clipboard()->setText("42");
  edit()->selectAll();
  edit()->paste();
  EXPECT_EQ(edit()->text(), "42");
  EXPECT_EQ(w->Text1.text(), "42");
  EXPECT_EQ(w->Label1.caption(), "c");
}

// A menu item is not a widget of its own, so it is reached as a child of its menu's interface.
// Child 0 is mnugo, the only item under mnufle.
TEST_F(QtAssistive, AnAccessibleActionOnAMenuItemIsTheMenuCommand) {
  QMenu* menu = p.ui.menuBar(*w)->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  QAccessibleInterface* m = of(menu);
  ASSERT_NE(m, nullptr);
  ASSERT_GE(m->childCount(), 1);
  QAccessibleInterface* item = m->child(0);
  ASSERT_NE(item->actionInterface(), nullptr);
  item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(w->Label1.caption(), "m");
  underPrompt(
      [&] { item->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
  // Still a single "m": the press made under the prompt neither ran the command then nor was kept
  // for later.
  EXPECT_EQ(w->Label1.caption(), "m") << "under a prompt";
}

}  // namespace
}  // namespace shell::qt
