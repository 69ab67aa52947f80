#include "quennet/board.h"

#include <array>
#include <string>
#include <utility>

#include "shell/forms/captions.h"
#include "shell/windows/shell_windows.h"

namespace quennet {
namespace {

using shell::Index;

struct Line {
  int a, b, c;
};

// The order in which every test visits the lines.
constexpr std::array<Line, 8> kLines{{
    {0, 1, 2},  // top row
    {3, 4, 5},  // middle row
    {6, 7, 8},  // bottom row
    {0, 3, 6},  // left column
    {1, 4, 7},  // middle column
    {2, 5, 8},  // right column
    {0, 4, 8},  // diagonal from the top-left corner
    {2, 4, 6},  // diagonal from the top-right corner
}};

// A blocking rule: X on both named squares and no O on the target sends the
// computer's O to the target.
struct Rule {
  int x1, x2, target;
};

// Three passes over kLines: the third square when X holds the first two,
// the middle when X holds both ends, the first when X holds the last two.
// Every rule is tested and the last match decides.
constexpr std::array<Rule, 24> kRules{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
    {0, 2, 1}, {3, 5, 4}, {6, 8, 7}, {0, 6, 3}, {1, 7, 4}, {2, 8, 5}, {0, 8, 4}, {2, 6, 4},
    {2, 1, 0}, {5, 4, 3}, {8, 7, 6}, {6, 3, 0}, {7, 4, 1}, {8, 5, 2}, {8, 4, 0}, {6, 4, 2},
}};

constexpr float kCell = 480;  // a grid cell, in twips
constexpr float kMark = 255;  // a mark or button, 120 twips in from its cell's corner
constexpr float kRightGrid = 1560;

Index square(int i) { return static_cast<Index>(i); }
float column(int i) { return kCell * static_cast<float>(i % 3); }
float row(int i) { return kCell * static_cast<float>(i / 3); }

}  // namespace

Form1::Form1(shell::Program& p)
    : Window(p, "Form1"),
      Command1(*this, "Command1", 0, 8),
      cscr(*this, "cscr"),
      uscr(*this, "uscr"),
      Image1(*this, "Image1", 0, 8),
      Image2(*this, "Image2", 0, 8),
      Line4(*this, "Line4", 0, 7),
      Image3(*this, "Image3", 0, 8),
      Timer1(*this, "Timer1"),
      flemnu(*this, "flemnu", "&File"),
      mnuext(flemnu, "mnuext", "E&xit", "Ctrl+X"),
      mnuhlp(*this, "mnuhlp", "&Help"),
      mnuhelp(mnuhlp, "mnuhelp", "&Help", "F1"),
      mnulne(mnuhlp, "mnulne", "-"),
      mnuabt(mnuhlp, "mnuabt", "&About", "Ctrl+A") {
  setCaption("Quennet! V1.0");
  move(2085, 1980, 3030, 1695);
  setBorder(shell::Border::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setIcon(shell::Picture::load(":/quennet/x.svg"));

  // One picture per kind of image: every O shows the same artwork, and so
  // does every X and every used flag.
  const shell::Picture ring = shell::Picture::load(":/quennet/ring.svg");
  const shell::Picture cross = shell::Picture::load(":/quennet/xmark.svg");
  const shell::Picture target = shell::Picture::load(":/quennet/target.svg");
  for (int i = 0; i < 9; ++i) {
    const Index s = square(i);
    Command1[s].move(kRightGrid + 120 + column(i), 120 + row(i), kMark, kMark);
    Command1[s].setCaption("X");
    // The O and the X of a square lie exactly on top of each other.
    for (auto [mark, picture] : {std::pair{&Image1[s], &ring}, std::pair{&Image2[s], &cross}}) {
      mark->move(120 + column(i), 120 + row(i), kMark, kMark);
      mark->setPicture(*picture);
      mark->setStretch(true);
      mark->setVisible(false);
    }
    Image3[s].move(column(i), row(i), kCell, kCell);
    Image3[s].setPicture(target);
    Image3[s].setVisible(false);
  }

  cscr.move(480, 1440, 255, 255);
  cscr.setCaption("0");
  cscr.setAlignment(shell::Align::Right);
  uscr.move(2520, 1440, 255, 255);
  uscr.setCaption("0");
  uscr.setAlignment(shell::Align::Right);

  // Two horizontal and two vertical lines in each grid.
  for (int g = 0; g < 2; ++g) {
    const float x0 = g * kRightGrid;
    const int first = 4 * g;
    Line4[square(first + 0)].setEnds(x0, kCell, x0 + 3 * kCell, kCell);
    Line4[square(first + 1)].setEnds(x0, 2 * kCell, x0 + 3 * kCell, 2 * kCell);
    Line4[square(first + 2)].setEnds(x0 + kCell, 0, x0 + kCell, 3 * kCell);
    Line4[square(first + 3)].setEnds(x0 + 2 * kCell, 0, x0 + 2 * kCell, 3 * kCell);
  }

  Timer1.setInterval(100);
  Timer1.setEnabled(false);

  Command1.onClick = [this](Index i) { playerMove(i); };
  Timer1.onTick = [this] { computerMove(); };

  mnuext.onClick = [this] { scr(); };
  mnuhelp.onClick = [this] { program().form<shell::Form400>().show(); };
  mnuabt.onClick = [this] { program().form<shell::Form200>().show(); };

  onQueryUnload = [this](bool& cancel) {
    if (!confirmQuit()) cancel = true;
  };
  onUnload = [this] { program().endProgram(); };
}

bool Form1::taken(Index i) const { return Image1[i].visible() || Image2[i].visible(); }

bool Form1::shows(const shell::ElementArray<shell::Image>& marks, int a, int b, int c) const {
  return marks[square(a)].visible() && marks[square(b)].visible() && marks[square(c)].visible();
}

void Form1::playerMove(Index i) {
  if (!taken(i)) {
    Timer1.setEnabled(true);
    Image2[i].setVisible(true);
    Command1[i].setEnabled(false);
  }
  Image3[i].setBorderStyle(1);
  wchk();
}

void Form1::computerMove() {
  Index candidate = 0;
  do {
    program().randomize();
    candidate = program().draw(9);
    for (const Rule& r : kRules) {
      if (Image2[square(r.x1)].visible() && Image2[square(r.x2)].visible() &&
          !Image1[square(r.target)].visible()) {
        candidate = square(r.target);
      }
    }
  } while (taken(candidate));
  Image1[candidate].setVisible(true);
  Command1[candidate].setEnabled(false);
  Image3[candidate].setBorderStyle(1);
  wchk();
  // Last, so that a move that ends a game leaves the next one to the player.
  Timer1.setEnabled(false);
}

void Form1::wchk() {
  for (const Line& l : kLines) {
    if (shows(Image1, l.a, l.b, l.c)) cwin();
  }
  for (const Line& l : kLines) {
    if (shows(Image2, l.a, l.b, l.c)) uwin();
  }
  bool full = true;
  for (const shell::Image* used : Image3.members()) full = full && used->borderStyle() == 1;
  if (full) CAT();
}

void Form1::uwin() {
  shell::addNumber(uscr, 1);
  rstrt();
}

void Form1::cwin() {
  shell::addNumber(cscr, 1);
  rstrt();
}

void Form1::CAT() {
  program().randomize();
  shell::addNumber(program().draw(2) == 0 ? uscr : cscr, 2);
  rstrt();
}

void Form1::rstrt() {
  for (int i = 0; i < 9; ++i) {
    const Index s = square(i);
    Command1[s].setEnabled(true);
    Image1[s].setVisible(false);
    Image2[s].setVisible(false);
    Image3[s].setBorderStyle(0);
  }
}

bool Form1::confirmQuit() {
  if (program().msgBox("Are you sure you want to quit?",
                       shell::prompt::kYesNo + shell::prompt::kQuestion,
                       "Really Quit?") != shell::prompt::kAnswerYes) {
    return false;
  }
  // Read only now: a computer move made under the confirmation counts.
  program().msgBox("The Final Score: O: " + cscr.caption() + "   X: " + uscr.caption(),
                   shell::prompt::kExclamation, "The Final Score");
  return true;
}

void Form1::scr() {
  if (confirmQuit()) program().endProgram();
}

}  // namespace quennet
