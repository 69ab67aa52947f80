// A running Wendlecast past its splash, and the card field read as lists
// of squares.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "shell/testing/case_name.h"
#include "shell/testing/session.h"
#include "wendlecast/field.h"
#include "wendlecast/wendlecast.h"

namespace wendlecast::testing {

inline shell::Index square(int i) { return static_cast<shell::Index>(i); }

struct Game {
  shell::testing::Harness h;
  shell::testing::Headless& ui;
  Form1& f;

  explicit Game(float clock = 43200.0f) : h(wendlecast::start, clock), ui(h.ui), f(handOver()) {}

  // The squares that show a card, in index order.
  std::vector<int> shown() const {
    std::vector<int> out;
    for (int i = 0; i < kSquares; ++i) {
      if (f.Shape1[square(i)].visible()) out.push_back(i);
    }
    return out;
  }

  // The fill colours the 1024 squares hold, as RGB values.
  std::set<std::uint32_t> fills() const {
    std::set<std::uint32_t> out;
    for (const shell::Shape* s : f.Shape1.members()) {
      EXPECT_EQ(s->fillColor().role, shell::Color::Role::Rgb) << s->displayName();
      out.insert(s->fillColor().rgb);
    }
    return out;
  }

  bool scattering() const { return ui.counting(f.Timer1) && ui.counting(f.Timer2); }
  bool timersOff() const {
    return !f.Timer1.enabled() && !f.Timer2.enabled() && !ui.counting(f.Timer1) &&
           !ui.counting(f.Timer2);
  }

  bool start() { return ui.click(f.Command1); }
  bool collect() { return ui.click(f.Command2); }
  // Start, then the whole second of the scatter.
  void scatter() {
    EXPECT_TRUE(start());
    ui.advance(1000);
  }
  bool picture(int k) { return ui.click(f.Image1[square(k)]); }

 private:
  Form1& handOver() {
    h.handOver();
    Form1* w = h.find<Form1>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
};

// The floor row: the 32 squares of the bottom row.
inline std::vector<int> floorRow() {
  std::vector<int> out;
  for (int i = kFloorFirst; i < kSquares; ++i) out.push_back(i);
  return out;
}

inline constexpr std::uint32_t kRed = 0xFF0000;

// Tables of cases that carry their own name.
using shell::testing::caseName;

}  // namespace wendlecast::testing
