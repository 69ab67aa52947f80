// Runs a program of the shell on real Qt Widgets windows.
#pragma once

#include <functional>

#include "shell/forms/program.h"
#include "shell/windows/shell_info.h"

namespace shell::qt {

// Makes the application and the Qt facility, hands `setup` the program (it
// names the main window and starts the splash), runs the event loop and
// returns the program's exit status.
int run(int argc, char** argv, const ShellInfo& info, const std::function<void(Program&)>& setup);

}  // namespace shell::qt
