// Quennet: three in a row against the computer.
#pragma once

#include "shell/forms/program.h"
#include "shell/windows/shell_info.h"

namespace quennet {

// Quennet's values for the shell's splash, About and Help windows.
const shell::ShellInfo& shellInfo();

// Gives the program Quennet's shell values and game window, starts the
// splash, and makes closing the splash before its hand-over end the
// program.
void start(shell::Program& p);

}  // namespace quennet
