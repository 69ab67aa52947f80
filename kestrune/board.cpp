#include "kestrune/board.h"

#include "kestrune/main_menu.h"
#include "shell/forms/captions.h"

namespace kestrune {
namespace {

constexpr int kCabinets = 25;
constexpr int kParts = 5;
constexpr int kBombs = 5;

// Tray place k: detonator, explosives, timer, power supply, wire.
constexpr const char* kPartArt[kParts] = {
    ":/kestrune/detonator.svg", ":/kestrune/dynamite.svg", ":/kestrune/clock.svg",
    ":/kestrune/plug.svg",      ":/kestrune/wire.svg",
};

shell::Index idx(int i) { return static_cast<shell::Index>(i); }

}  // namespace

Form2::Form2(shell::Program& p)
    : Window(p, "Form2"),
      Command2(*this, "Command2"),
      Command1(*this, "Command1", 0, kCabinets - 1),
      Image7(*this, "Image7", 0, kCabinets - 1),
      Label2(*this, "Label2"),
      Image9(*this, "Image9"),
      Image8(*this, "Image8"),
      Image2(*this, "Image2", 0, kParts - 1),
      Image1(*this, "Image1"),
      Timer1(*this, "Timer1"),
      Timer2(*this, "Timer2"),
      Timer3(*this, "Timer3") {
  setCaption("Mission");
  move(2790, 2445, 2895, 3015);
  setBorder(shell::Border::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setBackColor(shell::Color::fromRgb(0xC0C0C0));

  Command2.move(600, 2280, 1695, 495);
  Command2.setCaption("Main Menu");
  Command2.setTabIndex(26);

  Image9.move(360, 120, 255, 255);
  Image9.setPicture(shell::Picture::load(":/kestrune/empty.svg"));
  Image9.setStretch(true);
  Image9.setVisible(false);
  const shell::Picture bomb = shell::Picture::load(":/kestrune/trefoil.svg");
  Image8.move(360, 360, 255, 255);
  Image8.setPicture(bomb);
  Image8.setStretch(true);
  Image8.setVisible(false);

  for (int k = 0; k < kParts; ++k) {
    shell::Image& tray = Image2[idx(k)];
    tray.move(600.0f + 360.0f * static_cast<float>(k), 2040, 255, 255);
    tray.setPicture(shell::Picture::load(kPartArt[k]));
    tray.setStretch(true);
    tray.setVisible(false);
  }
  setIcon(Image2[1].picture());

  for (int i = 0; i < kCabinets; ++i) {
    const float x = 600.0f + 360.0f * static_cast<float>(i % 5);
    const float y = 360.0f + 360.0f * static_cast<float>(i / 5);
    shell::Button& b = Command1[idx(i)];
    b.move(x, y, 255, 255);
    b.setCaption("\u229F");
    b.setTabIndex(i);
    b.setVisible(false);
    shell::Image& content = Image7[idx(i)];
    content.move(x, y, 255, 255);
    // Copies, so that no content matches a template before the first round.
    content.setPicture(bomb.copy());
    content.setStretch(true);
  }
  setDefaultButton(&Command1[0]);

  Label2.move(600, 120, 1695, 255);
  Label2.setCaption("Your score is: 0");
  Label2.setAlignment(shell::Align::Center);
  Label2.setTransparent(true);
  Label2.setTabIndex(25);

  Image1.move(0, 0, 2895, 3015);
  Image1.setPicture(shell::Picture::load(":/kestrune/explosion.svg"));
  Image1.setStretch(true);
  Image1.setVisible(false);

  Timer1.setInterval(10);
  Timer1.onTick = [this] { poll(); };
  Timer2.setInterval(1000);
  Timer2.setEnabled(false);
  Timer2.onTick = [this] {
    Image1.setVisible(false);
    // Each button keeps its enabled state: opened cabinets stay greyed.
    for (shell::Button* b : Command1.members()) b->setVisible(true);
    Timer2.setEnabled(false);
  };
  Timer3.setInterval(1000);
  Timer3.setEnabled(false);
  Timer3.onTick = [this] {
    for (int i = 0; i < kCabinets; ++i) {
      Command1[idx(i)].setVisible(true);
      Command1[idx(i)].setEnabled(true);
      Image7[idx(i)].setVisible(false);
    }
    Timer3.setEnabled(false);
  };

  Command1.onClick = [this](shell::Index i) { open(i); };
  Command2.onClick = [this] {
    program().form<Form1>().show();
    hide();
  };
  onUnload = [this] { ender(); };
}

void Form2::restrt() {
  const shell::Picture empty = Image9.picture();
  for (int i = 0; i < kCabinets; ++i) {
    Image7[idx(i)].setPicture(empty);
    Command1[idx(i)].setVisible(false);
    Command1[idx(i)].setEnabled(true);
    Image7[idx(i)].setVisible(true);
  }
  for (int n = 0; n < kBombs; ++n) place(Image8.picture());
  for (int k = 0; k < kParts; ++k) place(Image2[idx(k)].picture());
  for (shell::Image* tray : Image2.members()) tray->setVisible(false);
  Image1.setVisible(false);
  Timer2.setEnabled(false);  // an explosion end still due from the last round
  winCounted_ = false;
  // Enabling a running timer would keep its count: a round begun during the
  // first look of one left through "Main Menu" gets a full first look too.
  Timer3.setEnabled(false);
  Timer3.setEnabled(true);
}

// Draws until an empty cabinet comes up, reseeding before every draw.
void Form2::place(const shell::Picture& what) {
  shell::Index a = 0;
  do {
    program().randomize();
    a = program().draw(kCabinets);
  } while (Image7[a].picture() != Image9.picture());
  Image7[a].setPicture(what);
}

void Form2::open(shell::Index i) {
  // Read once: a bomb's prompts may start another round before this ends.
  const shell::Picture content = Image7[i].picture();
  if (content == Image8.picture()) {
    explode();
    return;
  }
  for (shell::Image* tray : Image2.members()) {
    if (content == tray->picture()) tray->setVisible(true);
  }
  Command1[i].setEnabled(false);
}

void Form2::poll() {
  bool allFound = true;
  for (const shell::Image* tray : Image2.members()) allFound = allFound && tray->visible();
  if (allFound && !winCounted_ && !leaving_) {
    shell::addNumber(program().form<Form1>().Label1, 1);
    winCounted_ = true;
    win();
  }
  Label2.setCaption("Your score is: " + scoreText());
}

void Form2::win() {
  program().msgBox("You Win!!!", shell::prompt::kExclamation, "You Win!!!");
  Again();
}

void Form2::explode() {
  shell::addNumber(program().form<Form1>().Label1, -1);
  Timer2.setEnabled(true);
  for (shell::Button* b : Command1.members()) b->setVisible(false);
  Image1.setVisible(true);
  for (shell::Image* content : Image7.members()) content->setVisible(true);
  program().msgBox("You lose.", shell::prompt::kExclamation, "You lose.");
  Again();
}

void Form2::Again() {
  const int answer = program().msgBox(
      "Play Again?", shell::prompt::kYesNo + shell::prompt::kQuestion, "Play again?");
  if (answer == shell::prompt::kAnswerYes) {
    restrt();
  } else {
    ender();
  }
}

void Form2::ender() {
  leaving_ = true;
  // The text is fixed here; later score changes do not reach the open prompt.
  program().msgBox("Your score is: " + scoreText(), shell::prompt::kOk, "Goodbye!");
  program().endProgram();
}

// Read without creating the main menu: the board's poll and the goodbye
// prompt run before it exists when the splash is closed early.
std::string Form2::scoreText() const {
  const Form1* menu = program().find<Form1>();
  return menu ? menu->Label1.caption() : "0";
}

}  // namespace kestrune
