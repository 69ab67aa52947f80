#include "quennet/quennet.h"

#include "quennet/board.h"
#include "shell/windows/shell_windows.h"

namespace quennet {

const shell::ShellInfo& shellInfo() {
  static const shell::ShellInfo info{
      .program = "quennet",
      .splashCaption = "Quennet!!! V 1.0",
      .splashTitle = " Quennet!!!  V 1.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/quennet/x_shadow.svg",
      .middleTiles = false,
      .helpPlace = {1140, 1515, 1710, 2205},
      .helpBorder = shell::Border::FixedDialog,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1800, 1695, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1695, 1815},
      .helpFont = shell::Font{},
      .helpText =
          shell::helpText(23,
                          "Click on the \"X\" button to place your piece in that space. Try to "
                          "get three in a row. If there is no winner, the computer will choose "
                          "a player and give that player 2 \"free\" points."),
  };
  return info;
}

void start(shell::Program& p) {
  p.setShell(shellInfo());
  p.setMainWindow<Form1>();
  p.start<shell::Form300>();
  // Closed before its hand-over, the splash is the last window to go; the
  // program ends then, with no prompt and no game window.
  p.find<shell::Form300>()->onTerminate = [&p] { p.endProgram(); };
}

}  // namespace quennet
