#include "kestrune/kestrune.h"

#include "kestrune/board.h"
#include "kestrune/main_menu.h"
#include "shell/windows/shell_windows.h"

namespace kestrune {

const shell::ShellInfo& shellInfo() {
  static const shell::ShellInfo info{
      .program = "kestrune",
      .splashCaption = "Kestrune!!! V 1.0",
      .splashTitle = "Kestrune!!! V 1.0",
      .splashLeft = 1200,
      .splashTop = 1605,
      .splashIcon = ":/kestrune/trefoil.svg",
      .middleTiles = true,
      .helpPlace = {1140, 1515, 1590, 1845},
      .helpBorder = shell::Border::FixedToolWindow,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1440, 1575, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1575, 1455},
      .helpFont = shell::Font{"Times New Roman", 8.25, false, false},
      .helpText =
          shell::helpText(15,
                          "Click the \"Mission\" button. Then, Click on the cabinets "
                          "(\"\u017d\" buttons) to search. Find all five bomb parts, and you "
                          "win!"),
  };
  return info;
}

void start(shell::Program& p) {
  p.setShell(shellInfo());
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
