// The cabinet search game: its windows and the program start that main()
// and the tests share.
#pragma once

#include "shell/forms/program.h"
#include "shell/windows/shell_info.h"

namespace kestrune {

// Kestrune's values for the shell's splash, About and Help windows.
const shell::ShellInfo& shellInfo();

// Gives the program the shell's Kestrune values and its main menu, starts
// the splash and makes closing the splash a way out through the goodbye
// prompt.
void start(shell::Program& p);

}  // namespace kestrune
