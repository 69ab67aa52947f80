// Time on real widgets: the one wake timer, which does not run while every
// timer sleeps, and a real click that wakes a sleeping poll.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <string>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::QtProgram;
using testing::VirtualTime;

// A 10 ms poll that looks for what the player found and finds nothing until
// the player clicks `Command1`.
class Board : public Window {
 public:
  explicit Board(Program& p)
      : Window(p, "Board"),
        Command1(*this, "Command1"),
        Label1(*this, "Label1"),
        Label2(*this, "Label2"),
        Timer1(*this, "Timer1") {
    move(0, 0, 4500, 3000);
    Command1.move(0, 0, 1500, 495);
    Command1.onClick = [this] { Label1.setCaption("5"); };
    Label1.move(0, 600, 1500, 255);
    Label1.setCaption("4");
    Label2.move(0, 1200, 3000, 255);
    Timer1.setInterval(10);
    Timer1.onTick = [this] {
      ++ticks;
      if (Label1.caption() == "5") Label2.setCaption("You Win!!!");
    };
  }
  Button Command1;
  Label Label1;
  Label Label2;
  Timer Timer1;
  int ticks = 0;  // for the test only; no handler reads it
};

// Every QTimer and other timer registered anywhere in the program's widgets.
int registeredTimers(QtProgram& p) {
  int n = 0;
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  for (Window* w : p.program.windows()) {
    QWidget* f = p.ui.frame(*w);
    n += static_cast<int>(d->registeredTimers(f).size());
    for (QObject* o : f->findChildren<QObject*>())
      n += static_cast<int>(d->registeredTimers(o).size());
  }
  return n;
}

TEST(QtTime, NoTimerRunsWhileEveryTimerSleepsAndARealClickWakesThePoll) {
  QtProgram p;
  VirtualTime time(p.ui);
  Board& w = p.open<Board>();
  w.Timer1.setEnabled(true);
  ASSERT_EQ(p.ui.wakeDue(), time.now() + 10);

  // The first tick finds nothing: the poll sleeps, and nothing runs.
  time.advance(10);
  EXPECT_EQ(w.ticks, 1);
  EXPECT_EQ(p.ui.wakeDue(), std::nullopt);
  EXPECT_FALSE(p.ui.waking());
  EXPECT_EQ(registeredTimers(p), 0);
  time.advance(1005);
  EXPECT_EQ(w.ticks, 1);

  // A real click on the button, between two times of the poll's schedule,
  // wakes it at the next of them, within one interval.
  const std::int64_t clicked = time.now();
  QTest::mouseClick(p.handle(w), Qt::LeftButton, {}, p.centre(w.Command1));
  EXPECT_EQ(w.Label1.caption(), "5");
  ASSERT_TRUE(p.ui.wakeDue().has_value());
  EXPECT_LE(*p.ui.wakeDue(), clicked + 10);
  time.advance(10);
  EXPECT_EQ(w.Label2.caption(), "You Win!!!");
  EXPECT_EQ(w.ticks, 2);

  // That tick changed something; the next, finding the same, sleeps again.
  time.advance(10);
  EXPECT_EQ(w.ticks, 3);
  EXPECT_FALSE(p.ui.waking());
  time.advance(100);
  EXPECT_EQ(w.ticks, 3);
}

}  // namespace
}  // namespace shell::qt
