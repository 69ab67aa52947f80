/*
 * Supplies the game's fixed values for the shell's windows and wires them to the card field: start
 * hands over the values, names Form1 as the main window and opens the splash, which later gives
 * way to the field.
 */
#include "wendlecast/wendlecast.h"

#include "shell/windows/shell_windows.h"
#include "wendlecast/field.h"

namespace wendlecast {

const shell::ShellInfo& shellInfo() {
  // Built once, on the first call, and kept until the program exits, so the returned reference
  // stays valid.
  static const shell::ShellInfo info{
      .program = "wendlecast",
      .splashCaption = "Wendlecast!!! V 1.0",
      .splashTitle = "Wendlecast!!! V 1.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/wendlecast/spade.svg",
      .middleTiles = true,
      .helpPlace = {2850, 2940, 1590, 1845},
      .helpBorder = shell::Border::FixedToolWindow,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1440, 1575, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1575, 1455},
      .helpFont = shell::Font{},
      .helpText =
          shell::helpText(15,
                          "Click the \"Start\" button. when the cards are all on the floor, "
                          "click the \"Collect Cards\" button. Repeat."),
  };
  return info;
}

void start(shell::Program& p) {
  p.setShell(shellInfo());
  // Passes just the type; the field itself appears at the splash's hand-over.
  p.setMainWindow<Form1>();
  p.start<shell::Form300>();
}

}  // namespace wendlecast
