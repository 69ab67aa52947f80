// The mouse catching game: the program start that main() and the tests
// share.
#pragma once

#include "shell/forms/program.h"
#include "shell/windows/shell_info.h"

namespace pindrake {

// Pindrake's values for the shell's splash, About and Help windows.
const shell::ShellInfo& shellInfo();

// Gives the program the shell's Pindrake values and its game window, and
// starts the splash.
void start(shell::Program& p);

}  // namespace pindrake
