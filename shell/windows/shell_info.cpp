/*
 * Holds the fixed values that give five programs their own splash and Help windows, and a list
 * that reaches all of them. Each table is a function-local static: the first call builds it,
 * thread-safely, and later calls return a reference to the same constant object. The window
 * constructors read these values through their program; nothing here creates a window. The Help
 * texts share one opening, followed by a run of spaces set per program.
 */
#include "shell/windows/shell_info.h"

namespace shell {
namespace {

// "To play:" and its run of spaces begin every Help text.
std::string helpText(int spaces, std::string_view rest) {
  // spaces must not be negative: the cast would turn -1 into a huge count and the string
  // constructor would throw. A count of 2 puts two spaces between the colon and rest.
  return "To play:" + std::string(static_cast<std::size_t>(spaces), ' ') + std::string(rest);
}

Font defaultFont() { return Font{}; }

}  // namespace

const ShellInfo& kestruneShell() {
  // Designated initialisers must follow the order in which ShellInfo declares its members. Boxes
  // are left, top, width, height. In each of the five tables the Help label reaches 15 past the
  // top of the button, here 1455 against 1440, so change the two together.
  static const ShellInfo info{
      .program = "kestrune",
      .splashCaption = "Kestrune!!! V 1.0",
      .splashTitle = "Kestrune!!! V 1.0",
      .splashLeft = 1200,
      .splashTop = 1605,
      .splashIcon = ":/kestrune/trefoil.svg",
      .middleTiles = true,
      .helpPlace = {1140, 1515, 1590, 1845},
      .helpBorder = Border::FixedToolWindow,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1440, 1575, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1575, 1455},
      .helpFont = Font{"Times New Roman", 8.25, false, false},
      .helpText = helpText(15,
                           "Click the \"Mission\" button. Then, Click on the cabinets "
                           "(\"\u017d\" buttons) to search. Find all five bomb parts, and you "
                           "win!"),
  };
  return info;
}

const ShellInfo& quennetShell() {
  // The title's leading space and double space are part of the text the splash shows; it is not
  // the caption repeated. With middleTiles false the area under the title has no tiles.
  static const ShellInfo info{
      .program = "quennet",
      .splashCaption = "Quennet!!! V 1.0",
      .splashTitle = " Quennet!!!  V 1.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/quennet/x_shadow.svg",
      .middleTiles = false,
      .helpPlace = {1140, 1515, 1710, 2205},
      .helpBorder = Border::FixedDialog,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1800, 1695, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1695, 1815},
      .helpFont = defaultFont(),
      .helpText = helpText(23,
                           "Click on the \"X\" button to place your piece in that space. Try to "
                           "get three in a row. If there is no winner, the computer will choose "
                           "a player and give that player 2 \"free\" points."),
  };
  return info;
}

const ShellInfo& gildamereShell() {
  // Differs from the other four in the name of its Help label and in its taller button: 1320 + 495
  // comes to 1815, within the window height of 1830.
  static const ShellInfo info{
      .program = "gildamere",
      .splashCaption = "Gildamere 2.0",
      .splashTitle = "Gildamere V 2.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/gildamere/bell.svg",
      .middleTiles = true,
      .helpPlace = {3495, 2505, 1830, 1830},
      .helpBorder = Border::FixedDialog,
      .helpButton = "Continue",
      .helpButtonPlace = {0, 1320, 1815, 495},
      .helpLabelName = "Label3",
      .helpLabelPlace = {0, 0, 1815, 1335},
      .helpFont = defaultFont(),
      .helpText = helpText(21,
                           "Click on the button marked \"Spin.\" Your funds are displayed under "
                           "the \"Spin\" button. To exit, click \"Exit\""),
  };
  return info;
}

const ShellInfo& wendlecastShell() {
  static const ShellInfo info{
      .program = "wendlecast",
      .splashCaption = "Wendlecast!!! V 1.0",
      .splashTitle = "Wendlecast!!! V 1.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/wendlecast/spade.svg",
      .middleTiles = true,
      .helpPlace = {2850, 2940, 1590, 1845},
      .helpBorder = Border::FixedToolWindow,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1440, 1575, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1575, 1455},
      .helpFont = defaultFont(),
      .helpText = helpText(15,
                           "Click the \"Start\" button. when the cards are all on the floor, "
                           "click the \"Collect Cards\" button. Repeat."),
  };
  return info;
}

const ShellInfo& pindrakeShell() {
  // The Help boxes equal kestrune's number for number, but the font is the default one.
  static const ShellInfo info{
      .program = "pindrake",
      .splashCaption = "Pindrake!!! V 2.0",
      .splashTitle = "Pindrake!!! V 2.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/pindrake/mouse.svg",
      .middleTiles = false,
      .helpPlace = {1140, 1515, 1590, 1845},
      .helpBorder = Border::FixedToolWindow,
      .helpButton = "OK",
      .helpButtonPlace = {0, 1440, 1575, 375},
      .helpLabelName = "Label1",
      .helpLabelPlace = {0, 0, 1575, 1455},
      .helpFont = defaultFont(),
      .helpText = helpText(23,
                           "Catch the mouse by clicking on it... but if you touch the dog, you "
                           "lose 1 point."),
  };
  return info;
}

const std::vector<const ShellInfo*>& allShells() {
  // The first call builds all five tables. The pointers refer to statics, so they stay valid and
  // must not be deleted. A new program has to be added here by hand to be in the list.
  static const std::vector<const ShellInfo*> all{
      &kestruneShell(), &quennetShell(), &gildamereShell(), &wendlecastShell(), &pindrakeShell()};
  return all;
}

}  // namespace shell
