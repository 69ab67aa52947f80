/*
 * Builds the window of 1024 squares and ties its buttons, menus, pictures and timers to short
 * handlers. Start goes ahead only while Label1 holds "t" and turns both timers on. Timer1 then
 * shows a new random set of squares every 100 ms, until Timer2 at 1000 ms leaves the bottom row,
 * writes "c" and stops both. Collect writes "t" again, which lets the next Start through. Apart
 * from that cycle, picture clicks move the number in Label2 along kSequence, and the last step
 * shows the colour menu.
 */
#include "wendlecast/field.h"

#include <array>

#include "shell/forms/captions.h"
#include "shell/windows/shell_windows.h"

namespace wendlecast {
namespace {

using shell::Index;

// One step of the hidden picture sequence: a click on `member` while the
// counter reads `expects`. Every step names a different picture; Image1(5)
// takes no part. The steps are written down in README.md.
struct Step {
  Index member;
  int expects;
};
// The order is the order of play: a finished step writes the number that the next entry expects.
constexpr std::array<Step, 8> kSequence{{
    {2, 14},
    {7, 29},
    {0, 3},
    {4, 41},
    {8, 57},
    {1, 8},
    {6, 66},
    {3, 20},
}};

constexpr std::uint32_t kRed = 0xFF0000;
// Throws per tick, not cards: squares drawn twice stay shown, so a tick shows at most 53.
constexpr int kThrows = 53;

Index square(int i) { return static_cast<Index>(i); }

}  // namespace

// Members are initialised in the header's order, whatever this list says. There each menu heading
// comes before the items that take it as their parent, so keep the two lists alike.
Form1::Form1(shell::Program& p)
    : Window(p, "Form1"),
      Command3(*this, "Command3"),
      Command2(*this, "Command2"),
      Command1(*this, "Command1"),
      Timer2(*this, "Timer2"),
      Timer1(*this, "Timer1"),
      Label2(*this, "Label2"),
      Label1(*this, "Label1"),
      Image1(*this, "Image1", 0, 8),
      Shape1(*this, "Shape1", 0, kSquares - 1),
      flemnu(*this, "flemnu", "&File"),
      mnuexit(flemnu, "mnuexit", "E&xit", "Ctrl+X"),
      mnuhelp(*this, "mnuhelp", "&Help"),
      mnuhlp(mnuhelp, "mnuhlp", "&Help", "F1"),
      mnuabt(mnuhelp, "mnuabt", "&About", "Ctrl+A"),
      mnucht(*this, "mnucht", "&Cheat"),
      mnublu(mnucht, "mnublu", "&Blue", "Ctrl+B"),
      mnugrn(mnucht, "mnugrn", "&Green", "Ctrl+G"),
      mnured(mnucht, "mnured", "&Red", "Ctrl+R"),
      mnuyel(mnucht, "mnuyel", "&Yellow", "Ctrl+Y") {
  setCaption("Wendlecast!!!");
  move(1440, 1740, 4440, 4335);
  setBorder(shell::Border::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setIcon(shell::Picture::load(":/wendlecast/spade.svg"));

  Command3.move(2640, 3840, 1215, 495);
  Command3.setCaption("Exit");
  Command3.setTabIndex(3);
  Command2.move(1320, 3840, 1215, 495);
  Command2.setCaption("Collect Cards");
  Command2.setTabIndex(2);
  Command1.move(0, 3840, 1215, 495);
  Command1.setCaption("Start");
  Command1.setTabIndex(1);

  Timer2.setInterval(1000);
  Timer2.setEnabled(false);
  Timer1.setInterval(100);
  Timer1.setEnabled(false);

  Label2.move(2160, 1800, 495, 255);
  Label2.setVisible(false);
  shell::setNumber(Label2, kSequence.front().expects);
  Label1.move(120, 3000, 495, 255);
  // The field starts as collected, so the first Start is accepted.
  Label1.setCaption("t");
  Label1.setVisible(false);

  // The column: club, diamond, spade, heart twice over, each pair sharing
  // one picture, then the palm-island tile.
  const std::array<shell::Picture, 4> suits{
      shell::Picture::load(":/wendlecast/club.svg"),
      shell::Picture::load(":/wendlecast/diamond.svg"),
      shell::Picture::load(":/wendlecast/spade.svg"),
      shell::Picture::load(":/wendlecast/heart.svg"),
  };
  for (int i = 0; i < 9; ++i) {
    shell::Image& im = Image1[square(i)];
    im.move(3960, 480.0f * static_cast<float>(i), 480, 480);
    im.setPicture(i < 8 ? suits[static_cast<std::size_t>(i % 4)]
                        : shell::Picture::load(std::string(shell::kPalmTile)));
  }

  for (int i = 0; i < kSquares; ++i) {
    shell::Shape& s = Shape1[square(i)];
    // Square 33 lies in column 1, row 1, at (120, 120). The side of 135 exceeds the pitch of 120
    // by 15 twips, so neighbours overlap and share a border line.
    s.move(kPitch * static_cast<float>(i % kColumns), kPitch * static_cast<float>(i / kColumns),
           kSide, kSide);
    s.setForm(shell::Shape::Form::Square);
    s.setFillStyle(shell::Shape::Fill::Solid);
    s.setFillColor(shell::Color::fromRgb(kRed));
    s.setVisible(false);
  }

  mnucht.setVisible(false);

  Command1.onClick = [this] { startScatter(); };
  Command2.onClick = [this] { collect(); };
  Command3.onClick = [this] { program().endProgram(); };
  Timer1.onTick = [this] { scatterTick(); };
  Timer2.onTick = [this] { endScatter(); };
  Image1.onClick = [this](Index k) { stepTest(k); };

  mnuexit.onClick = [this] { program().endProgram(); };
  mnuhlp.onClick = [this] { program().form<shell::Form400>().show(); };
  mnuabt.onClick = [this] { program().form<shell::Form200>().show(); };
  mnublu.onClick = [this] { recolour(0x0000FF); };
  mnugrn.onClick = [this] { recolour(0x00FF00); };
  mnured.onClick = [this] { recolour(kRed); };
  mnuyel.onClick = [this] { recolour(0xFFFF00); };

  // However the window goes, the program goes with it, with no question.
  onUnload = [this] { program().endProgram(); };
}

void Form1::hideAll() {
  for (shell::Shape* s : Shape1.members()) s->setVisible(false);
}

void Form1::startScatter() {
  // The flag stays "t" until endScatter(), so a Start during a scatter also passes here.
  if (!shell::isFlag(Label1, "t")) return;
  hideAll();
  Timer1.setEnabled(true);
  Timer2.setEnabled(true);
}

void Form1::scatterTick() {
  hideAll();
  for (int n = 0; n < kThrows; ++n) {
    program().randomize();
    Shape1[program().draw(kSquares)].setVisible(true);
  }
}

void Form1::endScatter() {
  hideAll();
  // Squares 992 to 1023, the last 32.
  for (int i = kFloorFirst; i < kSquares; ++i) Shape1[square(i)].setVisible(true);
  shell::setFlag(Label1, "c");
  // Both timers must stop: another scatterTick() would clear the floor row and throw cards over
  // it.
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
}

// The timers are left alone, so a scatter under way goes on and still ends with "c".
void Form1::collect() {
  hideAll();
  shell::setFlag(Label1, "t");
}

void Form1::stepTest(Index k) {
  // The loop runs on after a match, yet one click moves one step only, because the next entry
  // names another picture. Picture 2 at 14 writes 29; the next entry then finds its 29 but wants
  // picture 7.
  for (std::size_t i = 0; i < kSequence.size(); ++i) {
    const Step& step = kSequence[i];
    if (k != step.member || shell::number(Label2) != step.expects) continue;
    if (i + 1 < kSequence.size()) {
      shell::setNumber(Label2, kSequence[i + 1].expects);
    } else {
      // The counter stays at 20, so another click on picture 3 comes here again and shows a menu
      // that is already visible.
      Ree();
    }
  }
}

void Form1::Ree() { mnucht.setVisible(true); }

void Form1::recolour(std::uint32_t rgb) {
  const shell::Color c = shell::Color::fromRgb(rgb);
  // Hidden squares are coloured too, since later scatters only change visibility.
  for (shell::Shape* s : Shape1.members()) s->setFillColor(c);
}

}  // namespace wendlecast
