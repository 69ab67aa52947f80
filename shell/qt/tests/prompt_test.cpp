// Real message boxes: their buttons and icons, how each can be closed,
// timers that tick under them, and the end of the program under them.
#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::QtProgram;
using testing::whenPromptOpens;

TEST(QtPrompt, EachStyleShowsItsButtonsAndIcon) {
  const struct {
    int style;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton focused;
  } cases[] = {
      {0, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok},
      {16, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok},
      {48, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok},
      {36, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes},
      {292, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No},
  };
  for (const auto& c : cases) {
    QtProgram p;
    bool seen = false;
    whenPromptOpens([&](QMessageBox* box) {
      seen = true;
      EXPECT_EQ(box->windowTitle(), "Title");
      EXPECT_EQ(box->text(), "You Won!!!");
      EXPECT_EQ(box->standardButtons(), c.buttons) << c.style;
      EXPECT_EQ(box->icon(), c.icon) << c.style;
      EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
      QAbstractButton* focused = box->button(c.focused);
      EXPECT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }, 5000)) << c.style;
      focused->click();
    });
    p.program.msgBox("You Won!!!", c.style, "Title");
    EXPECT_TRUE(seen) << c.style;
  }
}

enum class Act { Escape, CloseBox, Enter, Yes, No };

void act(QMessageBox* box, Act a) {
  switch (a) {
    case Act::Escape:
      QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      break;
    case Act::CloseBox:
      box->close();
      break;
    case Act::Enter:
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      break;
    case Act::Yes:
      box->button(QMessageBox::Yes)->click();
      break;
    case Act::No:
      box->button(QMessageBox::No)->click();
      break;
  }
}

TEST(QtPrompt, OkBoxesAnswerOneHoweverClosedAndYesNoBoxesOnlyByAButton) {
  const struct {
    int style;
    std::vector<Act> acts;  // all but the last leave the box open
    int answer;
  } cases[] = {
      {0, {Act::Escape}, 1},
      {0, {Act::CloseBox}, 1},
      {48, {Act::Enter}, 1},
      {16, {Act::CloseBox}, 1},
      {36, {Act::Escape, Act::CloseBox, Act::No}, 7},
      {292, {Act::CloseBox, Act::Escape, Act::Yes}, 6},
      {36, {Act::Enter}, 6},
      {292, {Act::Enter}, 7},
  };
  for (const auto& c : cases) {
    QtProgram p;
    whenPromptOpens([&](QMessageBox* box) {
      QPointer<QMessageBox> open(box);
      for (std::size_t i = 0; i + 1 < c.acts.size(); ++i) {
        act(box, c.acts[i]);
        QCoreApplication::processEvents();
        ASSERT_TRUE(open && open->isVisible()) << c.style << " closed by step " << i;
      }
      act(box, c.acts.back());
    });
    EXPECT_EQ(p.program.msgBox("Play Again?", c.style, "Play Again?"), c.answer) << c.style;
  }
}

// What the handlers saw; kept outside the window, which the end destroys.
// The timer's count shows on the window as well, so its ticks never sleep.
struct Tally {
  int answer = 0;
  int after = 0;
  int afterSecond = 0;
  int underPrompt = 0;
  int ticks = 0;
  bool nested = false;
  bool ends = false;
};

class Ticking : public Window {
 public:
  explicit Ticking(Program& p)
      : Window(p, "Ticking"), Command1(*this, "Command1"), Timer1(*this, "Timer1") {
    move(0, 0, 3000, 1500);
    Command1.move(0, 0, 1500, 495);
    Command1.onClick = [this] {
      tally.answer = program().msgBox("Wait", prompt::kOk, "Wait");
      ++tally.after;
    };
    Timer1.setInterval(5);
    Timer1.onTick = [this] {
      ++tally.ticks;
      // Shown in the model too: a tick that changed nothing would sleep.
      Command1.setCaption(std::to_string(tally.ticks));
      if (!program().promptOpen()) return;
      ++tally.underPrompt;
      // The same timer goes on ticking under a prompt its own tick opened.
      if (tally.underPrompt == 3 && tally.nested) {
        program().msgBox("Second", prompt::kOk, "Second");
        ++tally.afterSecond;
      }
      if (tally.underPrompt == 6 && tally.ends) program().endProgram();
    };
  }
  Button Command1;
  Timer Timer1;
  static inline Tally tally;
};

TEST(QtPrompt, TimersTickWhileAPromptIsOpen) {
  Ticking::tally = {};
  QtProgram p;
  Ticking& w = p.open<Ticking>();
  const Tally& t = Ticking::tally;
  whenPromptOpens([&](QMessageBox* box) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.underPrompt >= 3; }, 5000));
    box->button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(p.handle(w), Qt::LeftButton, {}, p.centre(w.Command1));
  EXPECT_GE(t.underPrompt, 3);
  EXPECT_EQ(t.answer, 1);
  EXPECT_EQ(t.after, 1);
  // And once the prompt is gone the timer keeps its rhythm.
  const int closedAt = t.ticks;
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.ticks >= closedAt + 3; }, 5000));
}

class Bystander : public Window {
 public:
  explicit Bystander(Program& p) : Window(p, "Bystander") { move(4500, 0, 3000, 1500); }
};

TEST(QtPrompt, EndProgramUnderNestedPromptsEndsEverything) {
  Ticking::tally = {};
  Ticking::tally.nested = true;
  Ticking::tally.ends = true;
  const Tally& t = Ticking::tally;
  QtProgram p;
  QPointer<QWidget> other = p.ui.frame(p.open<Bystander>());
  Ticking& w = p.open<Ticking>();
  QPointer<QWidget> frame = p.ui.frame(w);
  // The click opens the first prompt; a tick under it opens the second;
  // a tick under both ends the program.
  QTimer::singleShot(
      0, [&] { QTest::mouseClick(p.handle(w), Qt::LeftButton, {}, p.centre(w.Command1)); });
  int mostOpen = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(top) && top->isVisible()) ++open;
    }
    mostOpen = std::max(mostOpen, open);
  });
  watch.start(1);
  bool timedOut = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(99);
  });
  guard.start(20000);

  EXPECT_EQ(p.ui.exec(), 0);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(p.program.ended());
  EXPECT_EQ(mostOpen, 2);
  // Neither waiting handler went on.
  EXPECT_EQ(t.underPrompt, 6);
  EXPECT_EQ(t.after, 0);
  EXPECT_EQ(t.afterSecond, 0);
  EXPECT_TRUE(p.program.windows().empty());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(top->isVisible())
        << top->metaObject()->className() << " " << top->objectName().toStdString();
  }
  EXPECT_TRUE(!frame || !frame->isVisible());
  EXPECT_TRUE(!other || !other->isVisible());
}

}  // namespace
}  // namespace shell::qt
