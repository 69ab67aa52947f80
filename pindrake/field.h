// The game window: a maximised white field on which the mouse (Image3) and
// the dog (Picture1 and the frames inside it) wander, the score panel
// (Picture5), the Exit button and the File and Help menus.
//
// The whole game lives in the elements; there are no other variables:
//   Image3 left, top        the mouse's place
//   Picture1 left, top      the dog's place
//   Label2 caption          the score
//   Label1 caption          the pointer's last x, in twips
//   the window's pointer    the cat facing left (Image1's picture) or right
//                           (Image2's)
// The field is the window's client area; its width W and height H are read
// from the window (scaleWidth, scaleHeight) each time a rule uses them.
//
// The field's size and the Load handler. The window opens maximised, and
// the model asks the facility for the maximised client size before Load
// runs, so Load already reads the field the player will see: the dog's
// start place and the panel's place follow from that size. Should the
// desktop give the window another size later (a window manager whose frame
// differs from the estimate, a change of screen), only the edge rules
// follow it, since they read the size at every tick; the panel and the
// dog's start place stay where Load put them.
//
// Wide fields. Places are drawn over the whole field with 48 random bits
// in double precision and held as 32-bit whole numbers, so a field wider
// or higher than 32767 twips (a 2560-pixel screen gives 38400) is covered
// uniformly, with no overflow, wrap or clamp. On fields up to 32767 twips
// they take the range and the even spread of the 16-bit draws.
//
// A field too small for the dog (not wider or not higher than 946 twips)
// has no place where the dog lies wholly inside it. Load then makes no
// attempt and prints nothing: the dog starts at left 1, top 1, the place
// where the edge rules put a dog that wraps at the left and top edges.
//
// The printed lines. Each failed attempt prints "dt" or "dl" on the field
// while the window is still hidden; they stay in view at the field's
// top-left corner, in the default font, under the elements.
//
// The pointer. The cat's hot spot is the tip of its nose, so the point the
// player aims with leads the way the cat faces; the left-facing cat is the
// exact mirror of the right one, its hot spot mirrored with it. The cat
// shows over the whole field, the score panel, the Exit button and the dog
// included; the menu bar and the prompts show the desktop's own pointer.
//
// Whether a pointer at rest reports a movement when the dog slides under it
// or a prompt closes over it is the windowing facility's affair; the game
// adds no test of its own, so only reported movements touch the dog.
#pragma once

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace pindrake {

// The cat's nose tip, in pixels of the right-facing 32 x 32 pointer.
inline constexpr int kNoseX = 30;
inline constexpr int kNoseY = 11;

class Form1 : public shell::Window {
 public:
  explicit Form1(shell::Program& p);

  // A catch: score +1, "You Won!!!", then again().
  void win();
  // A touch: "You Lose.", score -1, then again().
  void lose();
  // "Play Again?": Yes runs agn(), No runs ext().
  void again();
  // The replay: the mouse at a random place of the field.
  void agn();
  // The goodbye prompt with the score, then the end of the program.
  void ext();

  // Stacking order, topmost first.
  shell::PictureBox Picture5;
  shell::Label Label2;
  shell::Label Label3;
  shell::Button Command1;
  shell::PictureBox Picture1;
  shell::PictureBox Picture2;
  shell::PictureBox Picture3;
  shell::PictureBox Picture4;
  shell::Image Image4;
  shell::Image Image3;
  shell::Image Image1;
  shell::Image Image2;
  shell::Label Label1;
  shell::Timer Timer1;
  shell::Timer Timer2;

  shell::Menu mnufle;
  shell::Menu mnuext;
  shell::Menu mnuhlpone;
  shell::Menu mnuhlp;

 private:
  void placeDogAndPanel();
  void step();
  void edges();
  void moved(const shell::Pointer& p);
  void pressedOrReleased(const shell::Pointer& p);
  void quitButton();
};

// A whole number from 0 to n - 1 drawn uniformly over any field size n
// (twips, n >= 1): 48 random bits of the program's generator in double
// precision, so nothing wraps or saturates past 16 bits.
long fieldDraw(shell::Chance& c, double n);

// W rounded to whole twips, halved, the remainder dropped.
long wholeHalf(double w);

}  // namespace pindrake
