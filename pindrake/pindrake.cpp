/*
 * Configures the shell program, then starts the splash, Form300; Form1 is created only at its
 * hand-over.
 */
#include "pindrake/pindrake.h"

#include "pindrake/form1.h"
#include "shell/windows/shell_info.h"
#include "shell/windows/shell_windows.h"

namespace pindrake {

void start(shell::Program& p) {
  p.setShell(shell::pindrakeShell());
  p.setMainWindow<Form1>();
  p.start<shell::Form300>();
}

}  // namespace pindrake
