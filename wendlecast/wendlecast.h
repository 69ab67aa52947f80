// The card scatter game: the program start that main() and the tests share.
#pragma once

#include "shell/forms/program.h"
#include "shell/windows/shell_info.h"

namespace wendlecast {

// Wendlecast's values for the shell's splash, About and Help windows.
const shell::ShellInfo& shellInfo();

// Gives the program the shell's Wendlecast values and its card field, and
// starts the splash. Closed before its hand-over, the splash is the last
// window, so the program ends by itself without the field.
void start(shell::Program& p);

}  // namespace wendlecast
