/*
 * Builds a fixed window: a story text between two blocks of picture tiles, with a mixed row of
 * tiles below and one button. The constructor does all the layout once; afterwards a click on the
 * button is the only event handled here, and it hides the window. Tiles sit on a grid with a step
 * of 480, and the index ranges declared for the image arrays must match what the loops hand out.
 */
#include "kestrune/briefing.h"

namespace kestrune {
namespace {

constexpr const char* kStory =
    "The FBI has located a bomb factory somewhere in Chicago. Agents have apprehended the "
    "suspects, but need more evidence. The location of the factory is being kept top secret, so "
    "you will be airlifted there. Once inside, there are twenty-five cabinets. Your mission is to "
    "find the five parts to the bombs (detonator, power supply, timer, explosives, and wire), and "
    "bring them back. Be careful! Some of the cabinets contain bombs!";

shell::Index idx(int i) { return static_cast<shell::Index>(i); }

void tile(shell::Image& img, float x, float y, const shell::Picture& pic) {
  img.move(x, y, 480, 480);
  img.setPicture(pic);
}

}  // namespace

Form4::Form4(shell::Program& p)
    : Window(p, "Form4"),
      Command1(*this, "Command1"),
      Label1(*this, "Label1"),
      Image1(*this, "Image1", 0, 49),
      Image2(*this, "Image2", 0, 1),
      Image3(*this, "Image3", 0, 7) {
  setCaption("Briefing");
  move(1155, 1530, 7695, 2895);
  setBorder(shell::Border::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setIcon(shell::Picture::load(":/kestrune/exclaim.svg"));

  Command1.move(2400, 2520, 2895, 375);
  Command1.setCaption("Main Menu");
  // The main menu needs no show() here, because its "Briefing" button opens this window without
  // hiding the menu.
  Command1.onClick = [this] { hide(); };

  Label1.move(2520, 120, 2655, 2415);
  Label1.setCaption(kStory);

  const shell::Picture trefoil = shell::Picture::load(":/kestrune/trefoil.svg");
  const shell::Picture eye = shell::Picture::load(":/kestrune/eye.svg");
  const shell::Picture dynamite = shell::Picture::load(":/kestrune/dynamite.svg");

  // Two blocks of five by five, row by row; each centre cell holds an eye.
  int next = 0;
  const float blockLeft[] = {0, 5280};
  for (int block = 0; block < 2; ++block) {
    for (int cell = 0; cell < 25; ++cell) {
      const float x = blockLeft[block] + 480.0f * static_cast<float>(cell % 5);
      const float y = 480.0f * static_cast<float>(cell / 5);
      // 12 % 5 and 12 / 5 are both 2, so the first block's eye lands at 960, 960.
      if (cell == 12) {
        tile(Image2[idx(block)], x, y, eye);
      } else {
        // The count runs on across both blocks, 24 tiles each, so it takes indexes 0 to 47 and
        // leaves 48 and 49 for the bottom row.
        tile(Image1[idx(next++)], x, y, trefoil);
      }
    }
  }
  const float dynamiteX[] = {0, 480, 960, 1440, 5760, 6240, 6720, 7200};
  for (int i = 0; i < 8; ++i) tile(Image3[idx(i)], dynamiteX[i], 2400, dynamite);
  tile(Image1[48], 1920, 2400, trefoil);
  tile(Image1[49], 5280, 2400, trefoil);
}

}  // namespace kestrune
