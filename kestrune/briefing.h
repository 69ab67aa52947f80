// The briefing window: the story of the mission between two blocks of
// trefoil tiles.
#pragma once

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace kestrune {

class Form4 : public shell::Window {
 public:
  explicit Form4(shell::Program& p);

  shell::Button Command1;                    // "Main Menu"
  shell::Label Label1;                       // the story
  shell::ElementArray<shell::Image> Image1;  // trefoil tiles
  shell::ElementArray<shell::Image> Image2;  // the eyes in the blocks' centres
  shell::ElementArray<shell::Image> Image3;  // dynamite along the bottom
};

}  // namespace kestrune
