// The Secrets box: the cheat keys and the money box's password. It holds
// no state; its close box discards it and the next Ctrl+S makes it afresh.
#pragma once

#include <string>

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace gildamere {

// The cheat list as the box shows it, runs of spaces and the one ditto
// mark included.
std::string cheatList();

class Form4 : public shell::Window {
 public:
  explicit Form4(shell::Program& p);

  shell::Button Command1;  // Cancel
  shell::Label Label1;
  shell::Label Label2;
  shell::Label Label3;  // the cheat list
  shell::Label Label4;  // the password line
};

}  // namespace gildamere
