/*
 * Runs a chase in which the player clicks a wandering mouse and keeps the pointer off a wandering
 * dog. The constructor lays out the window and wires the handlers, and Load then places the dog
 * and the score panel. From there one timer moves both animals at random, while a faster one
 * brings back whichever has reached an edge. Pointer events lead to win() or lose(), which change
 * the score and pass to again(), and that either moves the mouse for another go or leads to the
 * goodbye prompt. Random places and steps come from the program's one generator, reseeded before
 * each use.
 */
#include "pindrake/field.h"

#include <array>
#include <cmath>
#include <string>

#include "shell/forms/captions.h"
#include "shell/windows/shell_windows.h"

namespace pindrake {
namespace {

constexpr float kMouse = 480;  // the mouse's square
constexpr float kDog = 945;    // the dog's square, Picture1's outer size
constexpr float kStep = 300;

struct Move {
  float across, down;
};

// Step codes 1 to 9 laid out as a numeric keypad: 7 8 9 / 4 5 6 / 1 2 3.
constexpr std::array<Move, 9> kMoves{{
    {-kStep, kStep},
    {0, kStep},
    {kStep, kStep},
    {-kStep, 0},
    {0, 0},
    {kStep, 0},
    {-kStep, -kStep},
    {0, -kStep},
    {kStep, -kStep},
}};

// The code must be 1 to 9, as it indexes the table after subtracting 1. Code 7 reads entry 6 and
// moves the element 300 left and 300 up; code 5 leaves it in place. Nothing is clamped here:
// edges() deals with an element that leaves the field.
void stepBy(shell::Element& e, shell::Index code) {
  const Move& m = kMoves[static_cast<std::size_t>(code - 1)];
  e.setLeft(e.left() + m.across);
  e.setTop(e.top() + m.down);
}

}  // namespace

long fieldDraw(shell::Chance& c, double n) {
  // The two draws are separate statements so that their order is fixed. The second, divided by 2
  // to the 24th, fills the gaps between neighbouring values of the first. With 0.5 and 0 on a
  // field of 9600 the result is 4800.
  const double high = c.next();
  const double low = c.next();
  const double r = high + low / 16777216.0;  // 48 bits, below 1
  return static_cast<long>(std::floor(r * n));
}

// Rounding comes before the integer division: 9600.5 becomes 9601 and then 4800.
long wholeHalf(double w) { return std::lround(w) / 2; }

// Members are built in the order the class declares them, so a container such as Picture5 or
// Picture1 must be declared before the elements placed inside it.
Form1::Form1(shell::Program& p)
    : Window(p, "Form1"),
      Picture5(*this, "Picture5"),
      Label2(Picture5, "Label2"),
      Label3(Picture5, "Label3"),
      Command1(*this, "Command1"),
      Picture1(*this, "Picture1"),
      Picture2(Picture1, "Picture2"),
      Picture3(Picture2, "Picture3"),
      Picture4(Picture3, "Picture4"),
      Image4(Picture4, "Image4"),
      Image3(*this, "Image3"),
      Image1(*this, "Image1"),
      Image2(*this, "Image2"),
      Label1(*this, "Label1"),
      Timer1(*this, "Timer1"),
      Timer2(*this, "Timer2"),
      mnufle(*this, "mnufle", "File"),
      mnuext(mnufle, "mnuext", "E%xit", "Ctrl+X"),
      mnuhlpone(*this, "mnuhlpone", "&Help"),
      mnuhlp(mnuhlpone, "mnuhlp", "&Help", "F1") {
  setCaption("Pindrake");
  move(1155, 1815, 6690, 4140);
  setStartState(shell::WindowState::Maximized);
  setBorder(shell::Border::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setBackColor(shell::Color::fromRgb(0xFFFFFF));
  const shell::Picture mouse = shell::Picture::load(":/pindrake/mouse.svg");
  setIcon(mouse);

  const shell::Color white = shell::Color::fromRgb(0xFFFFFF);
  Picture5.move(600, 0, 1815, 255);
  Picture5.setBorderStyle(0);
  Label3.move(0, 0, 1095, 255);
  Label3.setCaption("Your Score Is:");
  Label3.setBackColor(white);
  Label2.move(1080, 0, 735, 255);
  Label2.setCaption("0");
  Label2.setBackColor(white);

  // This top lies below the 4140 height given to the window above, so the button needs the larger,
  // maximised window to be in view.
  Command1.move(3720, 5520, 1575, 615);
  Command1.setCaption("Exit");

  // The dog: four framed boxes, each 60 twips smaller than the one around
  // it, and the stretched picture in the innermost.
  Picture1.move(1560, 3120, 945, 945);
  Picture2.move(0, 0, 885, 885);
  Picture3.move(0, 0, 825, 825);
  Picture4.move(0, 0, 765, 765);
  Image4.move(0, 0, 735, 735);
  Image4.setPicture(shell::Picture::load(":/pindrake/dog.svg"));
  Image4.setStretch(true);

  Image3.move(4080, 3000, 480, 480);
  Image3.setPicture(mouse);

  // The pointers: the cat facing right and its exact mirror.
  const shell::Picture right =
      shell::Picture::load(":/pindrake/cat.svg").withHotSpot(kNoseX, kNoseY);
  // Pixel columns run from 0 to 31, so the mirror of column 30 is 31 - 30 = 1. The row is
  // unchanged.
  const shell::Picture left = right.mirrored().withHotSpot(31 - kNoseX, kNoseY);
  Image1.move(2760, 2520, 480, 480);
  Image1.setPicture(left);
  // Image1 and Image2 stay hidden: they only keep the two pointer pictures for moved() to switch
  // between.
  Image1.setVisible(false);
  Image2.move(2280, 2520, 480, 480);
  Image2.setPicture(right);
  Image2.setVisible(false);
  setMousePointer(Image2.picture());

  Label1.move(2280, 1200, 855, 495);
  // Must be a number from the start, because moved() reads it at the first movement.
  Label1.setCaption("0");
  Label1.setVisible(false);

  Timer1.setInterval(50);
  // The edge check is due about five times for each step, so an animal that steps out is soon
  // brought back.
  Timer2.setInterval(10);
  Timer1.onTick = [this] { step(); };
  Timer2.onTick = [this] { edges(); };

  onLoad = [this] { placeDogAndPanel(); };
  onMouseMove = [this](const shell::Pointer& pt) { moved(pt); };
  onMouseDown = [this](const shell::Pointer& pt) { pressedOrReleased(pt); };
  onMouseUp = [this](const shell::Pointer& pt) { pressedOrReleased(pt); };
  onUnload = [this] { ext(); };
  // Wherever the pointer is on the dog, a movement there is a touch.
  for (shell::Element* e :
       std::array<shell::Element*, 5>{&Picture1, &Picture2, &Picture3, &Picture4, &Image4}) {
    // Goes straight to lose() without passing through moved(), so the stored x and the way the cat
    // faces stay as they were.
    e->onMouseMove = [this](const shell::Pointer&) { lose(); };
  }

  Command1.onClick = [this] { quitButton(); };
  mnuext.onClick = [this] { ext(); };
  mnuhlp.onClick = [this] { program().form<shell::Form400>().show(); };
}

void Form1::placeDogAndPanel() {
  const double w = scaleWidth();
  const double h = scaleHeight();
  // The loop below needs a draw of at least 946 in both directions. On a field of exactly 946 the
  // highest draw is 945, which gives 0 and is refused, so without this test the loop would never
  // end.
  if (w <= kDog + 1 || h <= kDog + 1) {
    Picture1.setLeft(1);
    Picture1.setTop(1);
  } else {
    while (true) {
      // Every attempt reseeds; the generator's state takes part, so an
      // unchanged clock still gives fresh values.
      program().randomize();
      const long left = fieldDraw(program().chance(), scaleWidth()) - static_cast<long>(kDog);
      const long top = fieldDraw(program().chance(), scaleHeight()) - static_cast<long>(kDog);
      // The top is tested first, so an attempt that fails both ways prints only "dt".
      if (top <= 0) {
        print("dt");
      } else if (left <= 0) {
        print("dl");
      } else {
        Picture1.setLeft(static_cast<float>(left));
        Picture1.setTop(static_cast<float>(top));
        break;
      }
    }
  }
  Picture5.setLeft(static_cast<float>(wholeHalf(scaleWidth())));
  Picture5.setTop(0);
}

void Form1::step() {
  program().randomize();
  // The draw is shifted by 1 to fit the step codes 1 to 9. Mouse and dog get separate draws and so
  // move independently.
  const auto m = static_cast<shell::Index>(program().draw(9) + 1);
  const auto d = static_cast<shell::Index>(program().draw(9) + 1);
  stepBy(Image3, m);
  stepBy(Picture1, d);
}

void Form1::edges() {
  // Each rule reads the place as the rules before it left it, and the
  // field's size afresh.
  if (Image3.left() <= 0) Image3.setLeft(scaleWidth() - (kMouse + 1));
  // On a width of 9600, a mouse at -300 wraps to 9119, just short of the 9120 tested here, and
  // stays there. Without the extra 1 it would be sent on at once to the middle, 4800, where a
  // mouse reaching the right edge goes.
  if (Image3.left() >= scaleWidth() - kMouse) {
    Image3.setLeft(static_cast<float>(wholeHalf(scaleWidth())));
  }
  if (Image3.top() <= 0) Image3.setTop(scaleHeight() - (kMouse + 1));
  if (Image3.top() >= scaleHeight() - kMouse) {
    Image3.setTop(static_cast<float>(wholeHalf(scaleHeight())));
  }
  if (Picture1.left() <= 0) Picture1.setLeft(scaleWidth() - (kDog + 1));
  // The dog goes to 1 and not 0, since 0 would meet the left-edge rule at the next tick and throw
  // it back to the right.
  if (Picture1.left() >= scaleWidth() - kDog) Picture1.setLeft(1);
  if (Picture1.top() <= 0) Picture1.setTop(scaleHeight() - (kDog + 1));
  if (Picture1.top() >= scaleHeight() - kDog) Picture1.setTop(1);
}

void Form1::moved(const shell::Pointer& p) {
  // Label1 still holds the x of the previous movement. An equal x, as in a purely vertical
  // movement, changes nothing and the cat keeps facing the same way.
  if (p.x < shell::number(Label1)) setMousePointer(Image1.picture());
  if (p.x > shell::number(Label1)) setMousePointer(Image2.picture());
  const float dl = Picture1.left();
  const float dt = Picture1.top();
  if (p.x >= dl && p.x <= dl + kDog && p.y >= dt && p.y <= dt + kDog) lose();
  // Comes last because the comparisons above need the old value.
  Label1.setCaption(shell::numberText(p.x));
}

void Form1::pressedOrReleased(const shell::Pointer& p) {
  const float ml = Image3.left();
  const float mt = Image3.top();
  if (p.x >= ml && p.x <= ml + kMouse && p.y >= mt - kMouse && p.y <= mt + kMouse) win();
}

void Form1::win() {
  // The score changes before again() runs, so a No there shows the new score in the goodbye
  // prompt. The same holds in lose(), where it can fall below zero.
  shell::addNumber(Label2, 1);
  program().msgBox("You Won!!!", shell::prompt::kExclamation, "You Won!!!");
  again();
}

void Form1::lose() {
  program().msgBox("You Lose.", shell::prompt::kStop, "You Lose.");
  shell::addNumber(Label2, -1);
  again();
}

void Form1::again() {
  const int answer = program().msgBox(
      "Play Again?", shell::prompt::kYesNo | shell::prompt::kQuestion, "Play Again?");
  // Neither branch runs for any other answer, and play then goes on with the mouse where it was.
  if (answer == shell::prompt::kAnswerYes) agn();
  if (answer == shell::prompt::kAnswerNo) ext();
}

void Form1::agn() {
  program().randomize();
  // The mouse's size is not subtracted, so it can land across the right or bottom edge. On a width
  // of 9600 a draw of 9300 is past 9120, and edges() moves it to 4800. The dog is not moved.
  const long left = fieldDraw(program().chance(), scaleWidth());
  const long top = fieldDraw(program().chance(), scaleHeight());
  Image3.setLeft(static_cast<float>(left));
  Image3.setTop(static_cast<float>(top));
}

void Form1::quitButton() {
  // The second button, No, is the default, so pressing Enter at once keeps the game going. Yes
  // still passes through the goodbye prompt in ext().
  const int answer = program().msgBox(
      "Really Quit?",
      shell::prompt::kYesNo | shell::prompt::kQuestion | shell::prompt::kSecondDefault,
      "Really Quit?");
  if (answer == shell::prompt::kAnswerYes) ext();
}

// The common way out for the Exit button, the menu item, a No to playing again and the closing of
// the window. The program ends only once the prompt returns OK.
void Form1::ext() {
  const int answer =
      program().msgBox("Your Score Is: " + Label2.caption(), shell::prompt::kOk, "Goodbye!");
  if (answer == shell::prompt::kAnswerOk) program().endProgram();
}

}  // namespace pindrake
