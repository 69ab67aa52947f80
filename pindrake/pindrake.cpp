/*
 * Hands the shell one constant set of texts and window places, then registers the game window and
 * starts the splash, which comes before play.
 */
#include "pindrake/pindrake.h"

#include "pindrake/field.h"
#include "shell/windows/shell_windows.h"

namespace pindrake {

const shell::ShellInfo& shellInfo() {
  // Built on the first call and kept until exit, so the returned reference stays valid. The 23
  // given to helpText becomes 23 spaces after "To play:".
  static const shell::ShellInfo info{
      .program = "pindrake",
      .splashCaption = "Pindrake!!! V 2.0",
      .splashTitle = "Pindrake!!! V 2.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/pindrake/mouse.svg",
      .middleTiles = false,
      .helpPlace = {1140, 1515, 1590, 1845},
      .helpBorder = shell::Border::FixedToolWindow,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1440, 1575, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1575, 1455},
      .helpFont = shell::Font{},
      .helpText =
          shell::helpText(23,
                          "Catch the mouse by clicking on it... but if you touch the dog, you "
                          "lose 1 point."),
  };
  return info;
}

void start(shell::Program& p) {
  p.setShell(shellInfo());
  // Only names the type: Form1 is created later, at the splash's handover, when its Load reads the
  // field size.
  p.setMainWindow<Form1>();
  p.start<shell::Form300>();
}

}  // namespace pindrake
