// The case driver on the Qt facility: real windows offscreen, real mouse
// events through Qt, virtual time on the facility's test clock, and real
// prompts answered from inside their own event loop.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <utility>

#include "shell/qt/tests/support.h"
#include "shell/testing/cases/driver.h"

namespace shell::qt::testing {

class QtDriver final : public shell::testing::cases::Driver {
 public:
  using CaseWindow = shell::testing::cases::CaseWindow;

  QtDriver() : time_(p_.ui) {
    CaseWindow::lines.clear();
    window_ = &p_.open<CaseWindow>();
    // The pointer rests at the client's first pixel, over nothing.
    move(*window_, kTwipsPerPixel, kTwipsPerPixel);
    start_ = time_.now();
  }

  CaseWindow& window() { return *window_; }

  Program& program() override { return p_.program; }
  void advance(std::int64_t ms) override { time_.advance(ms); }
  // Time passes with no event handled: the clock moves and nothing runs.
  void stall(std::int64_t ms) override { time_.jump(ms); }
  std::int64_t now() override { return time_.now() - start_; }
  void answerAfter(std::int64_t ms, std::function<void()> whileOpen) override {
    ++pending_;
    // Runs inside the prompt's own loop once the prompt is open.
    QTimer::singleShot(0, [this, ms, f = std::move(whileOpen)] {
      --pending_;
      QMessageBox* box = openPrompt();
      ASSERT_NE(box, nullptr) << "no prompt opened";
      if (f) f();
      time_.advance(ms);
      if (p_.ui.ended()) return;
      box = openPrompt();
      ASSERT_NE(box, nullptr) << "the prompt went";
      box->buttons().first()->click();
    });
  }
  // Real mouse events on the window, as a screen reports them: Qt moves
  // the pointer to a place before it presses or releases there.
  void press(Window& w, float x, float y, std::int16_t button) override {
    QTest::mousePress(p_.handle(w), toButton(button), {}, at(w, x, y));
  }
  void move(Window& w, float x, float y) override { QTest::mouseMove(p_.handle(w), at(w, x, y)); }
  void release(Window& w, float x, float y, std::int16_t button) override {
    QTest::mouseRelease(p_.handle(w), toButton(button), {}, at(w, x, y));
  }
  bool ended() override { return p_.ui.ended(); }
  std::int64_t slack() const override { return 0; }

  // Scripted prompts that never opened.
  int pending() const { return pending_; }

 private:
  static Qt::MouseButton toButton(std::int16_t b) {
    return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton;
  }
  // A place of the client area, in twips, as a point of the window.
  QPoint at(const Window& w, float x, float y) const {
    const QPoint pixels(static_cast<int>(std::lround(x / static_cast<float>(kTwipsPerPixel))),
                        static_cast<int>(std::lround(y / static_cast<float>(kTwipsPerPixel))));
    return p_.onClient(w, pixels);
  }

  QtProgram p_;
  VirtualTime time_;
  CaseWindow* window_ = nullptr;
  std::int64_t start_ = 0;
  int pending_ = 0;
};

}  // namespace shell::qt::testing
