#include "kestrune/main_menu.h"

#include <array>
#include <cstddef>

#include "kestrune/board.h"
#include "kestrune/briefing.h"
#include "shell/forms/captions.h"
#include "shell/windows/shell_windows.h"

namespace kestrune {
namespace {

// A hidden sequence: its start picture, its three middle pictures in
// order, and its counter's numbers for stages 1 to 4. The player clicks
// start, the three middles, start again.
struct Sequence {
  shell::Index start;
  std::array<shell::Index, 3> middle;
  std::array<int, 4> stages;
};

// kestrune/README.md keeps the same table for maintainers.
constexpr Sequence kFirstLook{2, {10, 1, 9}, {7, 3, 11, 5}};  // Image2, counter Label4
constexpr Sequence kPicture{6, {4, 7, 5}, {12, 25, 31, 48}};  // Image4, counter Label5
constexpr Sequence kScore{11, {0, 8, 3}, {21, 34, 55, 89}};   // Image1, counter Label3

// Each condition reads the counter afresh, so one click advances one stage at
// most, and a start click at stage 4 completes and re-arms at once.
template <class Effect>
void step(shell::Label& counter, const Sequence& s, shell::Index clicked, Effect effect) {
  const auto at = [&](std::size_t stage) { return shell::number(counter) == s.stages[stage - 1]; };
  if (clicked == s.middle[0] && at(1)) shell::setNumber(counter, s.stages[1]);
  if (clicked == s.middle[1] && at(2)) shell::setNumber(counter, s.stages[2]);
  if (clicked == s.middle[2] && at(3)) shell::setNumber(counter, s.stages[3]);
  if (clicked == s.start && at(4)) effect();
  if (clicked == s.start) shell::setNumber(counter, s.stages[0]);
}

}  // namespace

Form1::Form1(shell::Program& p)
    : Window(p, "Form1"),
      mnufle(*this, "mnufle", "&File"),
      mnuexit(mnufle, "mnuexit", "E&xit", "Ctrl+X"),
      mnuhlp(*this, "mnuhlp", "&Help"),
      mnuhlptwo(mnuhlp, "mnuhlptwo", "&Help", "F1"),
      mnulne1(mnuhlp, "mnulne1", "-"),
      mnuabt(mnuhlp, "mnuabt", "&About", "Ctrl+T"),
      Timer1(*this, "Timer1"),
      Command3(*this, "Command3"),
      Command2(*this, "Command2"),
      Command4(*this, "Command4"),
      Command1(*this, "Command1"),
      // No border picture overlaps a counter label, so each array can be
      // declared as one block; Label4 still lies above Image2(2), which it
      // touches.
      Image1(*this, "Image1", {11, 8, 3, 0}),
      Label5(*this, "Label5"),
      Label4(*this, "Label4"),
      Label3(*this, "Label3"),
      Image2(*this, "Image2", {10, 9, 2, 1}),
      Image4(*this, "Image4", {7, 6, 5, 4}),
      Label2(*this, "Label2"),
      Label1(*this, "Label1"),
      Image3(*this, "Image3") {
  setCaption("Kestrune");
  move(2715, 2625, 3015, 3150);
  setBorder(shell::Border::Sizable);  // nothing follows a resize
  const shell::Picture trefoil = shell::Picture::load(":/kestrune/trefoil.svg");
  setIcon(trefoil);

  Command1.move(480, 480, 975, 855);
  Command1.setCaption("Mission");
  Command2.move(1560, 480, 975, 855);
  Command2.setCaption("Briefing");
  Command3.move(480, 1800, 975, 855);
  Command3.setCaption("Help");
  Command4.move(1560, 1800, 975, 855);
  Command4.setCaption("Exit");
  Command1.setTabIndex(0);
  Command4.setTabIndex(1);
  Command2.setTabIndex(2);
  Command3.setTabIndex(3);

  const shell::Picture dynamite = shell::Picture::load(":/kestrune/dynamite.svg");
  const auto place = [](shell::ElementArray<shell::Image>& a, shell::Index i, float x, float y,
                        const shell::Picture& pic) {
    a[i].move(x, y, 480, 480);
    a[i].setPicture(pic);
  };
  place(Image1, 0, 0, 2640, dynamite);
  place(Image1, 3, 2520, 2640, dynamite);
  place(Image1, 8, 2520, 0, dynamite);
  place(Image1, 11, 0, 0, dynamite);
  place(Image2, 1, 720, 2640, trefoil);
  place(Image2, 2, 1800, 2640, trefoil);
  place(Image2, 9, 1680, 0, trefoil);
  place(Image2, 10, 840, 0, trefoil);
  place(Image4, 4, 2520, 1920, trefoil);
  place(Image4, 5, 0, 1920, trefoil);
  place(Image4, 6, 0, 720, trefoil);
  place(Image4, 7, 2520, 720, trefoil);

  Label5.move(2520, 1200, 375, 375);
  Label5.setCaption("0");
  Label5.setVisible(false);
  Label4.move(1320, 2760, 495, 255);
  Label4.setCaption("0");
  Label3.move(0, 1320, 615, 495);
  Label3.setCaption("0");
  Label3.setVisible(false);

  Label2.move(600, 1440, 855, 255);
  Label2.setCaption("Score:");
  Label2.setAlignment(shell::Align::Right);
  Label1.move(1560, 1440, 855, 255);
  Label1.setCaption("0");

  Image3.move(0, 0, 3015, 3135);
  Image3.setPicture(shell::Picture::load(":/kestrune/smiley.svg"));
  Image3.setStretch(true);
  Image3.setVisible(false);

  Timer1.setInterval(1000);
  Timer1.setEnabled(false);
  Timer1.onTick = [this] {
    showPlayfield(true);
    Timer1.setEnabled(false);
  };

  Command1.onClick = [this] {
    Form2& board = program().form<Form2>();
    board.show();
    hide();
    board.restrt();
  };
  Command2.onClick = [this] { program().form<Form4>().show(); };
  Command3.onClick = [this] { program().form<shell::Form400>().show(); };
  mnuhlptwo.onClick = [this] { program().form<shell::Form400>().show(); };
  mnuabt.onClick = [this] { program().form<shell::Form200>().show(); };
  Command4.onClick = [this] { program().form<Form2>().ender(); };
  mnuexit.onClick = [this] { program().form<Form2>().ender(); };
  onUnload = [this] { program().form<Form2>().ender(); };

  Image2.onClick = [this](shell::Index i) { step(Label4, kFirstLook, i, [this] { cht2(); }); };
  Image4.onClick = [this](shell::Index i) { step(Label5, kPicture, i, [this] { cht3(); }); };
  Image1.onClick = [this](shell::Index i) {
    step(Label3, kScore, i, [this] { shell::addNumber(Label1, 5); });
  };
}

void Form1::cht2() { program().form<Form2>().Timer3.setInterval(5000); }

void Form1::cht3() {
  showPlayfield(false);
  Timer1.setEnabled(true);
}

// The picture effect's two sides: the counters and the menu bar are not
// part of it, so Label4 and every shortcut stay as they are.
void Form1::showPlayfield(bool shown) {
  for (shell::Button* b : {&Command1, &Command2, &Command3, &Command4}) b->setVisible(shown);
  for (auto* a : {&Image1, &Image2, &Image4}) {
    for (shell::Image* img : a->members()) img->setVisible(shown);
  }
  Label1.setVisible(shown);
  Label2.setVisible(shown);
  Image3.setVisible(!shown);
}

}  // namespace kestrune
