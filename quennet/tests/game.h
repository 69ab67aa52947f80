// A running Quennet past its splash, and a board written and read as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "quennet/board.h"
#include "quennet/quennet.h"
#include "shell/testing/case_name.h"
#include "shell/testing/session.h"

namespace quennet::testing {

struct Game {
  shell::testing::Harness h;
  Form1& f;

  explicit Game(float clock = 43200.0f) : h(quennet::start, clock), f(handOver()) {}

  // Writes a board, row by row: "X" the player's mark, "O" the computer's,
  // "." free; "/" between rows is ignored.
  void place(std::string_view board) {
    int i = 0;
    for (char c : board) {
      if (c == '/') continue;
      const auto s = static_cast<shell::Index>(i++);
      f.Image1[s].setVisible(c == 'O');
      f.Image2[s].setVisible(c == 'X');
      f.Image3[s].setBorderStyle(c == '.' ? 0 : 1);
      f.Command1[s].setEnabled(c == '.');
    }
  }

  // The board in the same text. A square whose used flag or button
  // disagrees with its marks reads "!", one with both marks "#".
  std::string board() const {
    std::string out;
    for (int i = 0; i < 9; ++i) {
      const auto s = static_cast<shell::Index>(i);
      const bool o = f.Image1[s].visible();
      const bool x = f.Image2[s].visible();
      const bool marked = o || x;
      if (i > 0 && i % 3 == 0) out += '/';
      if (o && x) {
        out += '#';
      } else if ((f.Image3[s].borderStyle() == 1) != marked || f.Command1[s].enabled() == marked) {
        out += '!';
      } else {
        out += o ? 'O' : x ? 'X' : '.';
      }
    }
    return out;
  }

  // The squares holding an O.
  std::vector<int> rings() const {
    std::vector<int> out;
    for (int i = 0; i < 9; ++i) {
      if (f.Image1[static_cast<shell::Index>(i)].visible()) out.push_back(i);
    }
    return out;
  }

  // Lets the computer make its pending move (or a move it is asked for).
  void computerMoves() {
    f.Timer1.setEnabled(true);
    h.ui.advance(100);
  }

  bool click(int square) { return h.ui.click(f.Command1[static_cast<shell::Index>(square)]); }

  std::string scores() const { return "O " + f.cscr.caption() + " X " + f.uscr.caption(); }

 private:
  Form1& handOver() {
    h.handOver();
    return *h.find<Form1>();
  }
};

inline constexpr std::string_view kEmpty = ".../.../...";

// Tables of cases that carry their own name.
using shell::testing::caseName;

}  // namespace quennet::testing
