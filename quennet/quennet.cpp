#include "quennet/quennet.h"

#include "quennet/form1.h"
#include "shell/windows/shell_info.h"
#include "shell/windows/shell_windows.h"

namespace quennet {

void start(shell::Program& p) {
  p.setShell(shell::quennetShell());
  p.setMainWindow<Form1>();
  p.start<shell::Form300>();
  // Closed before its hand-over, the splash is the last window to go; the
  // program ends then, with no prompt and no game window.
  p.find<shell::Form300>()->onTerminate = [&p] { p.endProgram(); };
}

}  // namespace quennet
