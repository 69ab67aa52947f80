// A running Pindrake past its splash on a field of a chosen size, and what
// tests need to hold the chase still and read its places.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pindrake/field.h"
#include "pindrake/pindrake.h"
#include "shell/testing/case_name.h"
#include "shell/testing/session.h"

namespace pindrake::testing {

inline constexpr float kClock = 43200.0f;

struct Game {
  shell::testing::Harness h;
  Form1* f = nullptr;
  // The generator as it stood just before the window was created.
  shell::Chance before;

  explicit Game(float width = 19200, float height = 14400, float clock = kClock)
      : h(pindrake::start, clock) {
    h.ui.setScreenClient(width, height);
    before = h.program.chance();
    h.handOver();
    f = h.find<Form1>();
  }

  Form1& w() const { return *f; }
  shell::testing::Headless& ui() { return h.ui; }

  // Stops both timers, so that nothing moves while a test points at places.
  void freeze() {
    f->Timer1.setEnabled(false);
    f->Timer2.setEnabled(false);
  }
  void putMouse(float left, float top) {
    f->Image3.setLeft(left);
    f->Image3.setTop(top);
  }
  void putDog(float left, float top) {
    f->Picture1.setLeft(left);
    f->Picture1.setTop(top);
  }
  std::string score() const { return f->Label2.caption(); }
};

// Tables of cases that carry their own name.
using shell::testing::caseName;

}  // namespace pindrake::testing
