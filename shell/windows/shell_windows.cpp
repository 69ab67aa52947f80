/*
 * Builds the splash, About and Help windows: each constructor sets up its controls once, and
 * afterwards the windows are only shown and hidden. The splash and Help take their texts and
 * places from the program's ShellInfo, which is read while the members are still being
 * initialised, so it must be ready before the window is created. The splash leaves by its timer,
 * which brings up the main window; the other two leave by their button.
 */
#include "shell/windows/shell_windows.h"

#include <string>

namespace shell {
namespace {

constexpr Color kRed = Color::fromRgb(0xFF0000);
constexpr Color kYellow = Color::fromRgb(0xFFFF00);
constexpr Color kWhite = Color::fromRgb(0xFFFFFF);

Picture palmTile() {
  // One picture for all tiles of a window: they show the same artwork.
  return Picture::load(std::string(kPalmTile));
}

}  // namespace

// Image indexes run from 0 to the bound given: 47 makes three blocks of 16, 31 only two.
Form300::Form300(Program& p)
    : Window(p, "Form300"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Image1(*this, "Image1", 0, p.shell().middleTiles ? 47 : 31),
      Timer1(*this, "Timer1") {
  const ShellInfo& info = p.shell();
  setCaption(info.splashCaption);
  move(info.splashLeft, info.splashTop, 5760, 1920);
  setBorder(Border::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setBackColor(Color::system(Color::Role::ButtonFace));
  setIcon(Picture::load(info.splashIcon));

  Label1.move(1920, 0, 1935, 1575);
  Label1.setCaption(info.splashTitle);
  Label1.setForeColor(kRed);
  Label1.setAlignment(Align::Center);
  Label1.setTransparent(true);
  Label1.setFont(Font{"MS Sans Serif", 24, false, false});

  Label2.move(1920, 1680, 1935, 255);
  Label2.setCaption(std::string(kCopyright));
  Label2.setForeColor(kYellow);
  Label2.setAlignment(Align::Center);
  Label2.setTransparent(true);

  // Three blocks of 4 x 4 tiles, row by row within each block: the left
  // block, the right block, then the block under the title.
  const Picture tile = palmTile();
  // The middle block comes last, so that a bound of 31 drops just that one. Index 37 is block 2,
  // row 1, column 1, so its tile goes to 1920 + 480 = 2400 across and 480 down.
  const float blockLeft[] = {0, 3840, 1920};
  for (Image* img : Image1.members()) {
    const int i = *img->index();
    const int block = i / 16;
    const int row = (i % 16) / 4;
    const int col = i % 4;
    img->move(blockLeft[block] + 480.0f * col, 480.0f * row, 480, 480);
    img->setPicture(tile);
  }

  Timer1.setInterval(1000);
  Timer1.onTick = [this] {
    // Hiding a window does not stop its timer, so without this line each further second would hide
    // the splash and show the main window again.
    Timer1.setEnabled(false);
    hide();
    program().mainWindow().show();
  };
}

Form200::Form200(Program& p)
    : Window(p, "Form200"),
      Command1(*this, "Command1"),
      Label2(*this, "Label2"),
      Image2(*this, "Image2", 0, 15),
      Label1(*this, "Label1") {
  setCaption("About");
  move(2160, 2070, 3750, 2445);
  setBorder(Border::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  // Without a control box a close request is refused, which leaves the button as the user's way
  // out.
  setControlBox(false);
  setShowInTaskbar(false);
  setBackColor(kWhite);
  setIcon(palmTile());

  Command1.move(0, 1920, 3735, 495);
  Command1.setCaption("OK");
  Command1.onClick = [this] { hide(); };

  Label2.move(2040, 360, 1575, 1455);
  Label2.setBackColor(kWhite);

  const Picture tile = palmTile();
  for (Image* img : Image2.members()) {
    const int i = *img->index();
    img->move(480.0f * (i % 4), 480.0f * (i / 4), 480, 480);
    img->setPicture(tile);
  }

  Label1.move(1920, 120, 1695, 255);
  Label1.setCaption(std::string(kCopyright));
  Label1.setBackColor(kWhite);
}

// The label's name comes from the table and may be Label3, while the member is Label1 in either
// case.
Form400::Form400(Program& p)
    : Window(p, "Form400"), Command1(*this, "Command1"), Label1(*this, p.shell().helpLabelName) {
  const ShellInfo& info = p.shell();
  setCaption("Help");
  move(info.helpPlace.left, info.helpPlace.top, info.helpPlace.width, info.helpPlace.height);
  setBorder(info.helpBorder);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setBackColor(kWhite);
  setIcon(palmTile());

  const Box& b = info.helpButtonPlace;
  Command1.move(b.left, b.top, b.width, b.height);
  Command1.setCaption(info.helpButton);
  Command1.onClick = [this] { hide(); };

  const Box& l = info.helpLabelPlace;
  Label1.move(l.left, l.top, l.width, l.height);
  Label1.setCaption(info.helpText);
  Label1.setFont(info.helpFont);
  Label1.setBackColor(kWhite);
}

}  // namespace shell
