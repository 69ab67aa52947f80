// A whole kestrune program on the headless facility, and ways to read the
// board that a player reads off the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestrune/board.h"
#include "kestrune/briefing.h"
#include "kestrune/kestrune.h"
#include "kestrune/main_menu.h"
#include "shell/forms/captions.h"
#include "shell/testing/case_name.h"
#include "shell/testing/session.h"

namespace kestrune::testing {

using shell::Index;
using shell::testing::Headless;

inline constexpr int kEmpty = -1;
inline constexpr int kBomb = -2;
inline constexpr int kUnknown = -3;

struct Game : shell::testing::Harness {
  explicit Game(float clock = 43200.0f) : Harness(kestrune::start, clock) {}

  // The main menu after the splash's second.
  Form1& menu() {
    if (!find<Form1>()) handOver();
    return *find<Form1>();
  }
  Form2& board() { return *find<Form2>(); }

  // "Mission" on the main menu.
  Form2& mission() {
    EXPECT_TRUE(ui.click(menu().Command1));
    return board();
  }
  // "Mission", then the first look's whole length.
  Form2& searching() {
    Form2& b = mission();
    ui.advance(b.Timer3.interval());
    return b;
  }
  // "Main Menu", then "Mission".
  Form2& nextMission() {
    EXPECT_TRUE(ui.click(board().Command2));
    return mission();
  }

  // What cabinet i holds: kEmpty, kBomb, part k, or kUnknown for a
  // picture that matches no template.
  int content(Index i) {
    const Form2& b = board();
    const shell::Picture& pic = b.Image7[i].picture();
    if (pic == b.Image9.picture()) return kEmpty;
    if (pic == b.Image8.picture()) return kBomb;
    for (int k = 0; k < 5; ++k) {
      if (pic == b.Image2[static_cast<Index>(k)].picture()) return k;
    }
    return kUnknown;
  }
  std::vector<Index> holding(int what) {
    std::vector<Index> out;
    for (int i = 0; i < 25; ++i) {
      if (content(static_cast<Index>(i)) == what) out.push_back(static_cast<Index>(i));
    }
    return out;
  }
  Index first(int what) {
    const auto all = holding(what);
    EXPECT_FALSE(all.empty());
    return all.empty() ? Index{0} : all.front();
  }
  bool open(Index i) { return ui.click(board().Command1[i]); }

  // The border picture with index i, whichever array holds it.
  shell::Image& border(Index i) {
    Form1& m = menu();
    if (m.Image1.contains(i)) return m.Image1[i];
    if (m.Image2.contains(i)) return m.Image2[i];
    return m.Image4[i];
  }
  void clickBorder(std::initializer_list<int> indices) {
    for (int i : indices) EXPECT_TRUE(ui.click(border(static_cast<Index>(i)))) << "picture " << i;
  }

  std::string score() { return menu().Label1.caption(); }
  int visibleButtons() {
    int n = 0;
    for (auto* b : board().Command1.members()) n += b->visible() ? 1 : 0;
    return n;
  }
  int visibleContents() {
    int n = 0;
    for (auto* c : board().Image7.members()) n += c->visible() ? 1 : 0;
    return n;
  }
  int partsFound() {
    int n = 0;
    for (auto* t : board().Image2.members()) n += t->visible() ? 1 : 0;
    return n;
  }
};

// Tables of cases that carry their own name.
using shell::testing::caseName;

// A prompt as one comparable line: title, style and text.
inline std::string shown(const shell::testing::PromptRecord& p) {
  return p.title + " | " + std::to_string(p.style) + " | " + p.text;
}
inline std::string goodbye(const std::string& score) {
  return "Goodbye! | 0 | Your score is: " + score;
}
inline std::vector<std::string> shownAll(const Headless& ui) {
  std::vector<std::string> out;
  for (const auto& p : ui.prompts()) out.push_back(shown(p));
  return out;
}

}  // namespace kestrune::testing
