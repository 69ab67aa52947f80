// The mission board: 25 cabinets, the parts tray, the rounds, the prompts
// of a win and a loss, and the goodbye routine that every exit runs.
#pragma once

#include <string>

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/state.h"
#include "shell/forms/window.h"

namespace kestrune {

class Form2 : public shell::Window {
 public:
  explicit Form2(shell::Program& p);

  // A new round: hides five bombs and the five parts, then the first look.
  void restrt();
  // The goodbye prompt with the score, then the end of the program.
  [[noreturn]] void ender();

  shell::Button Command2;  // "Main Menu"
  // The cabinet buttons. Their glyph is U+229F SQUARED MINUS, a drawer
  // front with its handle, in the default sans font at 8.25 pt: the symbol
  // font the layout was drawn with is not available, and this glyph fits
  // the 255-twip (17-pixel) buttons.
  shell::ElementArray<shell::Button> Command1;
  // Cabinet contents. A content is told by which template's picture it
  // shares: Image9 (empty), Image8 (bomb) or Image2(k) (part k).
  shell::ElementArray<shell::Image> Image7;
  shell::Label Label2;  // the score line
  shell::Image Image9;
  shell::Image Image8;
  shell::ElementArray<shell::Image> Image2;  // the parts tray
  shell::Image Image1;                       // the explosion
  shell::Timer Timer1;                       // win poll and score line, every 10 ms
  shell::Timer Timer2;                       // end of the explosion
  shell::Timer Timer3;                       // end of the first look

 private:
  void place(const shell::Picture& what);
  void open(shell::Index i);
  void poll();
  void win();
  void explode();
  void Again();
  std::string scoreText() const;

  // This round's win has been counted: the win prompts let Timer1 tick
  // again, nested, while the five parts still lie in the tray.
  // Held in the model, so that the sleeping poll wakes when it changes.
  shell::State<bool> winCounted_{*this, false};
  // The goodbye prompt is open: no win may open prompts over it.
  shell::State<bool> leaving_{*this, false};
};

}  // namespace kestrune
