// The three-reel game: its program start, which main() and the tests
// share, and the password setting.
#pragma once

#include <string>
#include <vector>

#include "shell/forms/program.h"
#include "shell/windows/shell_info.h"

namespace gildamere {

// Gildamere's values for the shell's splash, About and Help windows.
const shell::ShellInfo& shellInfo();

// Reads the password setting, gives the program the shell's Gildamere
// values and its main window, and starts the splash.
void start(shell::Program& p);

// The texts the money box accepts, as read when `p` started: the setting
// `mnypwd` of the user's gildamere configuration, a comma-separated list.
// When the file or the key is absent, the default list holds; when the
// setting cannot be read or holds no text, the default holds as well and
// one line on standard error names the file (never the texts). Empty
// texts in the list are dropped: an emptied password field opens nothing.
const std::vector<std::string>& passwords(const shell::Program& p);

// "KWelto", "kwelto", "Kwelto" and "KWELTO".
const std::vector<std::string>& defaultPasswords();

}  // namespace gildamere
