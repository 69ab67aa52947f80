#include "kestrune/kestrune.h"

#include "kestrune/board.h"
#include "kestrune/main_menu.h"
#include "shell/windows/shell_info.h"
#include "shell/windows/shell_windows.h"

namespace kestrune {

void start(shell::Program& p) {
  p.setShell(shell::kestruneShell());
  p.setMainWindow<Form1>();
  p.start<shell::Form300>();
  shell::Form300* splash = p.find<shell::Form300>();
  // The handler belongs to the splash, so the splash outlives every call.
  splash->onUnload = [&p, splash] {
    // The splash still exists under the goodbye prompt; its hand-over must
    // not bring up the main menu behind it.
    splash->Timer1.setEnabled(false);
    p.form<Form2>().ender();
  };
}

}  // namespace kestrune
