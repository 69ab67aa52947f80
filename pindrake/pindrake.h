// The mouse catching game: the program start that main() and the tests
// share.
#pragma once

#include "shell/forms/program.h"

namespace pindrake {

// Gives the program the shell's Pindrake values and its game window, and
// starts the splash.
void start(shell::Program& p);

}  // namespace pindrake
