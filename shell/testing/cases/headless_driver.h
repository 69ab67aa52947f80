// The case driver on the headless facility: virtual time, scripted
// prompts, pointer events through the program's router.
#pragma once

#include <utility>

#include "shell/testing/cases/driver.h"
#include "shell/testing/headless.h"

namespace shell::testing::cases {

class HeadlessDriver final : public Driver {
 public:
  HeadlessDriver() {
    CaseWindow::lines.clear();
    program_.start<CaseWindow>();
    window_ = program_.find<CaseWindow>();
    // The pointer rests at the client's first pixel, over nothing.
    move(*window_, kTwipsPerPixel, kTwipsPerPixel);
    start_ = ui_.now();
  }

  CaseWindow& window() { return *window_; }
  Headless& ui() { return ui_; }

  Program& program() override { return program_; }
  void advance(std::int64_t ms) override { ui_.advance(ms); }
  void stall(std::int64_t ms) override { ui_.stall(ms); }
  std::int64_t now() override { return ui_.now() - start_; }
  void answerAfter(std::int64_t ms, std::function<void()> whileOpen) override {
    ui_.answer(prompt::kAnswerOk, [this, ms, f = std::move(whileOpen)] {
      if (f) f();
      ui_.advance(ms);
    });
  }
  // A real pointer gets to a place before it presses or releases there:
  // a move comes first, as a screen reports it.
  void press(Window& w, float x, float y, std::int16_t button) override {
    reach(w, x, y);
    ui_.pressAt(w, x, y, button);
  }
  void move(Window& w, float x, float y) override {
    at_ = {x, y};  // even where the move is refused: the pointer is there
    ui_.moveTo(w, x, y);
  }
  void release(Window& w, float x, float y, std::int16_t button) override {
    reach(w, x, y);
    ui_.releaseAt(w, x, y, button);
  }
  bool ended() override { return ui_.ended(); }
  std::int64_t slack() const override { return 0; }

 private:
  Headless ui_;
  Program program_{ui_};
  void reach(Window& w, float x, float y) {
    if (at_.first != x || at_.second != y) move(w, x, y);
  }
  CaseWindow* window_ = nullptr;
  std::int64_t start_ = 0;
  std::pair<float, float> at_{-1, -1};
};

}  // namespace shell::testing::cases
