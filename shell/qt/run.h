// Runs a program of the shell on real Qt Widgets windows.
#pragma once

#include <functional>

#include "shell/forms/program.h"

namespace shell::qt {

// Makes the application and the Qt facility, hands `start` the program
// (which gives it the shell's values, names the main window and starts the
// splash), runs the event loop and returns the program's exit status.
int run(int argc, char** argv, const std::function<void(Program&)>& start);

}  // namespace shell::qt
