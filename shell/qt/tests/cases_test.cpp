// The tables of timer and pointer cases on real windows, in real time, and
// sleeping timers on Qt: the same tables the headless suite runs.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <string>
#include <thread>

#include "shell/qt/tests/support.h"
#include "shell/testing/cases/driver.h"
#include "shell/testing/cases/pointer_cases.h"
#include "shell/testing/cases/timer_cases.h"

namespace shell::qt::testing {
namespace {

using shell::testing::cases::Case;
using shell::testing::cases::CaseWindow;

class QtDriver final : public shell::testing::cases::Driver {
 public:
  QtDriver() {
    CaseWindow::lines.clear();
    window_ = &p_.open<CaseWindow>();
    // The pointer rests at the client's first pixel, over nothing.
    QTest::mouseMove(p_.handle(*window_), p_.onClient(*window_, QPoint(1, 1)));
    clock_.start();
  }
  CaseWindow& window() { return *window_; }
  QtProgram& qt() { return p_; }

  Program& program() override { return p_.program; }
  void advance(std::int64_t ms) override { QTest::qWait(static_cast<int>(ms)); }
  void stall(std::int64_t ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  std::int64_t now() override { return clock_.elapsed(); }
  void answerAfter(std::int64_t ms, std::function<void()> whileOpen) override {
    whenPromptOpens([ms, f = std::move(whileOpen)](QMessageBox* box) {
      QPointer<QMessageBox> open(box);
      if (f) f();
      QTest::qWait(static_cast<int>(ms));
      // The program may have ended under it, and the box gone with it.
      if (open && open->isVisible()) open->button(QMessageBox::Ok)->click();
    });
  }
  void press(Window& w, float x, float y, std::int16_t button) override {
    QTest::mousePress(p_.handle(w), qtButton(button), {}, at(w, x, y));
  }
  void move(Window& w, float x, float y) override { QTest::mouseMove(p_.handle(w), at(w, x, y)); }
  void release(Window& w, float x, float y, std::int16_t button) override {
    QTest::mouseRelease(p_.handle(w), qtButton(button), {}, at(w, x, y));
  }
  bool ended() override { return p_.ui.ended(); }
  // A loaded machine may deliver a real tick this much late.
  std::int64_t slack() const override { return 40; }

 private:
  static Qt::MouseButton qtButton(std::int16_t b) {
    return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton;
  }
  QPoint at(const Window& w, float x, float y) const {
    return p_.onClient(
        w, QPoint(static_cast<int>(x) / kTwipsPerPixel, static_cast<int>(y) / kTwipsPerPixel));
  }
  QtProgram p_;
  CaseWindow* window_ = nullptr;
  QElapsedTimer clock_;
};

std::string listed(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

class QtCases : public ::testing::TestWithParam<Case> {};

TEST_P(QtCases, LeaveTheirLog) {
  const Case& c = GetParam();
  QtDriver d;
  c.run(d, d.window());
  EXPECT_TRUE(shell::testing::cases::sameLog(c.expect, CaseWindow::lines, d.slack()))
      << "expected:" << listed(c.expect) << "\ngot:" << listed(CaseWindow::lines);
  EXPECT_EQ(d.ended(), c.ends);
}

std::string caseName(const ::testing::TestParamInfo<Case>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Timers, QtCases, ::testing::ValuesIn(shell::testing::cases::timerCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Pointer, QtCases,
                         ::testing::ValuesIn(shell::testing::cases::pointerCases()), caseName);

// A 10 ms poll that finds nothing sleeps, with the program's one QTimer
// stopped; a real click wakes it, and it sees the click's write within an
// interval.
TEST(QtSleeping, NoTimerRunsWhileThePollSleepsAndARealClickWakesIt) {
  QtDriver d;
  CaseWindow& w = d.window();
  qint64 foundAt = -1;
  QElapsedTimer since;
  w.Timer1.setInterval(10);
  w.Timer1.onTick = [&] {
    if (w.Label1.caption() == "yes" && foundAt < 0) {
      foundAt = since.elapsed();
      w.Label9.setCaption("found");
    }
  };
  w.Command1.onClick = [&] {
    since.start();
    w.Label1.setCaption("yes");
  };
  w.Timer1.setEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.program().timers().asleep(w.Timer1); }, 5000));
  EXPECT_FALSE(d.qt().ui.waking());
  QTest::qWait(100);
  EXPECT_TRUE(d.program().timers().asleep(w.Timer1));
  EXPECT_FALSE(d.qt().ui.waking());

  QTest::mouseClick(d.qt().handle(w), Qt::LeftButton, {}, d.qt().centre(w.Command1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return foundAt >= 0; }, 5000));
  EXPECT_LE(foundAt, 10 + d.slack());
}

// A close from the window manager (Alt+F4, wmctrl -c) reaches the frame
// as a close event; a window without a control box stays as it was.
TEST(QtClose, AWindowWithoutAControlBoxRefusesACloseFromOutside) {
  QtDriver d;
  CaseWindow& w = d.window();
  int asked = 0;
  w.onQueryUnload = [&](bool&) { ++asked; };
  w.setControlBox(false);
  QPointer<QWidget> frame = d.qt().ui.frame(w);
  ASSERT_TRUE(frame);
  frame->close();
  QTest::qWait(50);
  EXPECT_TRUE(frame && frame->isVisible());
  EXPECT_EQ(d.program().find<CaseWindow>(), &w);
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(d.ended());
  // With a control box the same close goes through.
  w.setControlBox(true);
  frame->close();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return d.ended(); }, 5000));
}

}  // namespace
}  // namespace shell::qt::testing
