/*
 * Registers the field as main window before starting the splash, which later hands over to it.
 */
#include "wendlecast/wendlecast.h"

#include "shell/windows/shell_info.h"
#include "shell/windows/shell_windows.h"
#include "wendlecast/form1.h"

namespace wendlecast {

void start(shell::Program& p) {
  p.setShell(shell::wendlecastShell());
  p.setMainWindow<Form1>();
  p.start<shell::Form300>();
}

}  // namespace wendlecast
