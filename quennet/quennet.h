// Quennet: three in a row against the computer.
#pragma once

#include "shell/forms/program.h"

namespace quennet {

// Gives the program Quennet's shell values and game window, starts the
// splash, and makes closing the splash before its hand-over end the
// program.
void start(shell::Program& p);

}  // namespace quennet
