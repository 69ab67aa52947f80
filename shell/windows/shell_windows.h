// The splash window, the About box and the Help box that every program
// carries, configured by the program's ShellInfo.
#pragma once

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"
#include "shell/windows/shell_info.h"

namespace shell {

// The splash: the program's start window. After one second it hides
// itself for good and shows the game's main window.
class Form300 : public Window {
 public:
  explicit Form300(Program& p);

  Label Label1;  // the title
  Label Label2;  // the copyright line
  ElementArray<Image> Image1;
  Timer Timer1;
};

// The About box. It has no close box; OK hides it.
class Form200 : public Window {
 public:
  explicit Form200(Program& p);

  Button Command1;
  Label Label2;
  ElementArray<Image> Image2;
  Label Label1;  // the copyright line
};

// The Help box. Its button hides it; its close box destroys it.
class Form400 : public Window {
 public:
  explicit Form400(Program& p);

  Button Command1;
  Label Label1;  // the Help text, named as the program's values say
};

}  // namespace shell
