// The game window: the board of marks on the left, the player's nine "X"
// buttons on the right, the two scores below and the File and Help menus.
//
// The whole game lives in the elements; there are no other variables:
//   Image1(i) shown    the computer's O stands on square i
//   Image2(i) shown    the player's X stands on square i
//   Image3(i) border   1 when square i is used, 0 when free
//   Command1(i)        enabled while square i is free
//   cscr, uscr         the computer's and the player's score
//   Timer1 enabled     the computer's answer is pending
// Squares run 0 to 8 row by row from the top-left corner.
//
// A second click while the computer's answer is pending places a second X
// at once and leaves Timer1 counting from the first click: the single O
// comes 100 ms after the first of the quick clicks.
#pragma once

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace quennet {

class Form1 : public shell::Window {
 public:
  explicit Form1(shell::Program& p);

  // A draw: two points to a side chosen at random, then a fresh board.
  void CAT();
  // The computer completed a line.
  void cwin();
  // Clears the board; scores and Timer1 stay as they are.
  void rstrt();
  // Quit from the menu: confirmation, final score, end.
  void scr();
  // The player completed a line.
  void uwin();
  // Every line and the full board, each tested once, in order: the first
  // award clears the board, so one run awards at most once.
  void wchk();

  // Stacking order, topmost first.
  shell::ElementArray<shell::Button> Command1;
  shell::Label cscr;
  shell::Label uscr;
  shell::ElementArray<shell::Image> Image1;
  shell::ElementArray<shell::Image> Image2;
  shell::ElementArray<shell::Line> Line4;
  shell::ElementArray<shell::Image> Image3;
  shell::Timer Timer1;

  shell::Menu flemnu;
  shell::Menu mnuext;
  shell::Menu mnuhlp;
  shell::Menu mnuhelp;
  shell::Menu mnulne;
  shell::Menu mnuabt;

 private:
  void playerMove(shell::Index i);
  void computerMove();
  // Asks whether to quit; on Yes shows the final score and returns true.
  bool confirmQuit();
  bool shows(const shell::ElementArray<shell::Image>& marks, int a, int b, int c) const;
  bool taken(shell::Index i) const;
};

}  // namespace quennet
