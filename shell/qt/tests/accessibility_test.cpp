// Every window and element is reachable through the accessibility tree,
// named as a player sees it.
#include <QAccessible>
#include <QAccessibleInterface>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::QtProgram;

// A window with one element of each kind the test looks up; the captions set here are the names it
// expects back.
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
  // A child may be null, so the recursion ends here instead of each caller checking.
  if (!root) return nullptr;
  // Compares objects, not names. `widget` must not be null, or an interface without an object
  // would match.
  if (root->object() == widget) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* hit = find(root->child(i), widget)) return hit;
  }
  return nullptr;
}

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
  // Each element is sought from the window's own interface, so one that has an interface but hangs
  // outside the window's tree still fails.
  for (const auto& c : cases) {
    QAccessibleInterface* a = find(window, p.widget(c.element));
    ASSERT_NE(a, nullptr) << c.element.displayName() << " is not in the tree";
    EXPECT_EQ(a->role(), c.role) << c.element.displayName();
    // Passes whether or not the name keeps its ampersand: `&Mission` and `Mission` both compare as
    // `Mission`.
    EXPECT_EQ(a->text(QAccessible::Name).remove(u'&'), c.name) << c.element.displayName();
  }
  // Only presence is checked for Image1, which gets no caption here: its role and name may be
  // anything.
  QAccessibleInterface* image = find(window, p.widget(w.Image1));
  ASSERT_NE(image, nullptr) << "Image1 is not in the tree";
}

}  // namespace
}  // namespace shell::qt
