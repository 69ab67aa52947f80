// The main menu: the score, the way to the mission board, the briefing,
// Help, About and the exits, and three hidden click sequences on its twelve
// border pictures (kestrune/README.md lists them).
#pragma once

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace kestrune {

class Form1 : public shell::Window {
 public:
  explicit Form1(shell::Program& p);

  // First-look effect: every first look from now on lasts five seconds.
  void cht2();
  // Picture effect: the smiley fills the window for one second.
  void cht3();

  shell::Menu mnufle;
  shell::Menu mnuexit;
  shell::Menu mnuhlp;
  shell::Menu mnuhlptwo;
  shell::Menu mnulne1;
  shell::Menu mnuabt;

  shell::Timer Timer1;  // ends the picture effect
  shell::Button Command3;
  shell::Button Command2;
  shell::Button Command4;
  shell::Button Command1;
  // The border pictures share one numbering 0 to 11 around the edge.
  shell::ElementArray<shell::Image> Image1;  // the corners: dynamite
  shell::Label Label5;                       // picture sequence counter, hidden
  shell::Label Label4;                       // first-look sequence counter, shown
  shell::Label Label3;                       // score sequence counter, hidden
  shell::ElementArray<shell::Image> Image2;  // top and bottom trefoils
  shell::ElementArray<shell::Image> Image4;  // side trefoils
  shell::Label Label2;
  shell::Label Label1;  // the score
  shell::Image Image3;  // the smiley

 private:
  void showPlayfield(bool shown);
};

}  // namespace kestrune
