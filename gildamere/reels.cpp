/*
 * Runs the three-reel game from timers, with its money and flags kept in the captions of labels. A
 * spin takes its price from Label3 and starts Timer3, which flickers the reels, and Timer2, whose
 * tick calls stop() to draw the result, pay it and perhaps ask for a new game. Timer1 keeps
 * copying Label3 into the visible Label1. Cheats typed at the window change the same captions,
 * even during a spin, so loseOpen keeps the lose prompts from opening twice.
 */
#include "gildamere/reels.h"

#include <array>
#include <string>

#include "gildamere/money_box.h"
#include "gildamere/secrets_box.h"
#include "shell/forms/captions.h"
#include "shell/windows/shell_windows.h"

namespace gildamere {
namespace {

using shell::Index;

constexpr int kSymbols = 10;
constexpr int kBell = 6;
constexpr shell::Color kWhite = shell::Color::fromRgb(0xFFFFFF);

// Reel symbols by index; the bell is also the window's icon.
constexpr std::array<const char*, kSymbols> kSymbolArt{
    ":/gildamere/bars.svg",  ":/gildamere/target.svg", ":/gildamere/eye.svg",
    ":/gildamere/smile.svg", ":/gildamere/spade.svg",  ":/gildamere/bolt.svg",
    ":/gildamere/bell.svg",  ":/gildamere/flag.svg",   ":/gildamere/island.svg",
    ":/gildamere/star.svg",
};

Index symbol(int i) { return static_cast<Index>(i); }

void dollarSign(shell::Label& l, float left, bool shown) {
  l.move(left, 2280, 135, 255);
  l.setCaption("$");
  l.setTransparent(true);
  l.setVisible(shown);
}

void cheaterBanner(shell::Label& l, float top) {
  l.move(0, top, 2535, 495);
  l.setCaption("CHEATER!");
  l.setFont(shell::Font{"MS Sans Serif", 24, false, false});
  l.setAlignment(shell::Align::Center);
  l.setTransparent(true);
  l.setVisible(false);
}

void light(shell::Shape& s, float left, std::uint32_t rgb) {
  s.move(left, 2520, 735, 495);
  s.setForm(shell::Shape::Form::Rectangle);
  s.setFillStyle(shell::Shape::Fill::Solid);
  s.setFillColor(shell::Color::fromRgb(rgb));
  s.setVisible(false);
}

void timer(shell::Timer& t, int ms, bool enabled) {
  t.setInterval(ms);
  t.setEnabled(enabled);
}

}  // namespace

Form1::Form1(shell::Program& p)
    : Window(p, "Form1"),
      Command1(*this, "Command1"),
      Command2(*this, "Command2"),
      Check1(*this, "Check1"),
      Check2(*this, "Check2"),
      Label7(*this, "Label7"),
      Label8(*this, "Label8"),
      Label9(*this, "Label9"),
      Label5(*this, "Label5"),
      Label10(*this, "Label10"),
      Label6(*this, "Label6"),
      Label2(*this, "Label2"),
      Label1(*this, "Label1"),
      Label4(*this, "Label4"),
      Label3(*this, "Label3"),
      r1(*this, "r1", 0, kSymbols - 1),
      r2(*this, "r2", 0, kSymbols - 1),
      r3(*this, "r3", 0, kSymbols - 1),
      Line1(*this, "Line1"),
      Line2(*this, "Line2"),
      Shape1(*this, "Shape1"),
      Shape2(*this, "Shape2"),
      Timer1(*this, "Timer1"),
      Timer2(*this, "Timer2"),
      Timer3(*this, "Timer3"),
      Timer4(*this, "Timer4"),
      Timer5(*this, "Timer5"),
      Timer6(*this, "Timer6"),
      flemnu(*this, "flemnu", "&File"),
      mnumny(flemnu, "mnumny", "MoneyMaker", "Ctrl+F1"),
      exit(flemnu, "exit", "E&xit", "Ctrl+X"),
      mnuhelp(*this, "mnuhelp", "&Help"),
      mnuhlp(mnuhelp, "mnuhlp", "H&elp", "F1"),
      abtmnu(mnuhelp, "abtmnu", "&About", "Ctrl+T"),
      mnucht(*this, "mnucht", "&cheat"),
      mnumnycht(mnucht, "mnumnycht", "&100 bucks"),
      mnubelcht(mnucht, "mnubelcht", "&bells") {
  setCaption("Gildamere");
  move(3285, 1995, 2535, 3525);
  setBorder(shell::Border::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setBackColor(kWhite);
  setKeyPreview(true);

  // One picture per symbol, shared by the three reels.
  for (int i = 0; i < kSymbols; ++i) {
    const shell::Picture art = shell::Picture::load(kSymbolArt[static_cast<std::size_t>(i)]);
    const float lefts[] = {240, 960, 1680};
    shell::ElementArray<shell::Image>* reels[] = {&r1, &r2, &r3};
    for (int r = 0; r < 3; ++r) {
      shell::Image& m = (*reels[r])[symbol(i)];
      m.move(lefts[r], 480, 480, 480);
      m.setPicture(art);
      m.setStretch(true);
      // All the pictures of a reel lie on one spot, hidden; showReels() uncovers one in each reel.
      m.setVisible(false);
    }
  }
  // Has to follow the loop, which gives r1 its pictures.
  setIcon(r1[symbol(kBell)].picture());

  Line1.setEnds(840, 120, 840, 1440);
  Line2.setEnds(1560, 1440, 1560, 120);

  Label5.move(0, 720, 135, 255);
  Label5.setCaption(".");
  Label5.setTransparent(true);

  Command1.move(0, 1560, 2535, 615);
  Command1.setCaption("Spin!!!");
  Command1.setFont(shell::Font{"MS Sans Serif", 24, false, false});
  Command1.setTabIndex(0);
  setDefaultButton(&Command1);

  // The signs stand at 600, 720 and 840, each 120 to the left of where display() starts a number
  // of four, three or fewer digits. Label10 is shown beside Label2 until display() first runs and,
  // at 25 dollars, hides it.
  dollarSign(Label10, 600, true);
  dollarSign(Label6, 720, false);
  dollarSign(Label2, 840, true);
  Label1.move(960, 2280, 615, 255);
  Label1.setCaption("25");
  Label1.setTransparent(true);
  Label1.setAlignment(shell::Align::Left);
  Label4.move(1200, 2280, 255, 255);
  Label4.setCaption(".00");
  Label4.setTransparent(true);
  // This hidden caption is the account itself, in whole dollars; Label4 holds the cents. Code that
  // changes the money must write here, since display() overwrites Label1.
  Label3.move(1560, 2280, 495, 255);
  Label3.setCaption("25");
  Label3.setTransparent(true);
  Label3.setVisible(false);

  Check1.move(0, 2280, 375, 1215);
  Check1.setCaption("Auto");
  Check1.setBackColor(kWhite);
  Check1.setBoxRight(true);
  Check1.setTabIndex(2);

  Command2.move(480, 3120, 1575, 375);
  Command2.setCaption("Exit");
  Command2.setTabIndex(1);

  light(Shape2, 1320, 0xFF0000);

  Check2.move(2160, 2280, 375, 1215);
  Check2.setCaption("Cheats");
  Check2.setBackColor(kWhite);
  Check2.setTabIndex(3);
  cheaterBanner(Label7, 0);
  cheaterBanner(Label8, 1080);
  Label9.move(0, 960, 255, 255);
  Label9.setCaption("a");
  Label9.setTransparent(true);
  Label9.setVisible(false);
  light(Shape1, 480, 0xFFFF00);

  // Timer1 alone runs from the start. Timer5's 1500 ms is longer than the 1000 ms Timer2 gives a
  // spin, so an automatic spin is over before the next tick asks for another.
  timer(Timer1, 1, true);
  timer(Timer2, 1000, false);
  timer(Timer3, 10, false);
  timer(Timer4, 10000, false);
  timer(Timer5, 1500, false);
  timer(Timer6, 1000, false);

  // Never shown and never handled.
  mnucht.setVisible(false);
  mnucht.setEnabled(false);
  mnumnycht.setEnabled(false);
  mnubelcht.setEnabled(false);

  Command1.onClick = [this] { spinStart(); };
  // Ticks still arrive while the lose prompts are open; without the test a new spin would be
  // charged beneath them.
  Timer5.onTick = [this] {
    if (!loseOpen) spinStart();
  };
  Timer3.onTick = [this] { flicker(); };
  Timer2.onTick = [this] { stop(); };
  // Switching itself off in its own tick makes the timer run once per start; Timer4 does the same.
  Timer6.onTick = [this] {
    Shape2.setVisible(false);
    Timer6.setEnabled(false);
  };
  Timer1.onTick = [this] { display(); };
  Timer4.onTick = [this] {
    Label8.setVisible(false);
    Label7.setVisible(false);
    Shape1.setVisible(false);
    Timer4.setEnabled(false);
  };
  Command2.onClick = [this] { program().endProgram(); };
  exit.onClick = [this] { program().endProgram(); };
  mnuhlp.onClick = [this] { program().form<shell::Form400>().show(); };
  abtmnu.onClick = [this] { program().form<shell::Form200>().show(); };
  mnumny.onClick = [this] { program().form<Form5>().show(); };
  onUnload = [this] { program().endProgram(); };
  onTerminate = [this] { program().endProgram(); };
  onKeyPress = [this](std::int16_t ch) { keyPreview(ch); };
}

// --- The spin cycle ------------------------------------------------------

void Form1::costStep() {
  // Takes 2.50 by turns of 3 and 2 whole dollars, with Label4 as the half. From 25.00 the first
  // call leaves 22 and ".50", the second 20 and ".00". The else matters: the first branch sets
  // ".00", which a separate second test would match and charge again.
  if (shell::isFlag(Label4, ".50")) {
    shell::setFlag(Label4, ".00");
    shell::addNumber(Label3, -2);
  } else if (shell::isFlag(Label4, ".00")) {
    shell::addNumber(Label3, -3);
    shell::setFlag(Label4, ".50");
  }
}

void Form1::spinStart() {
  costStep();
  Timer2.setEnabled(true);
  Timer3.setEnabled(true);
  // Stays disabled until stop(), so a second click cannot charge for the same spin.
  Command1.setEnabled(false);
}

void Form1::hideReels() {
  for (int i = 0; i < kSymbols; ++i) {
    r1[symbol(i)].setVisible(false);
    r2[symbol(i)].setVisible(false);
    r3[symbol(i)].setVisible(false);
  }
}

void Form1::showReels(int a, int b, int c) {
  r1[symbol(a)].setVisible(true);
  r2[symbol(b)].setVisible(true);
  r3[symbol(c)].setVisible(true);
}

// Hides the last symbols before drawing new ones, or several would pile up on one reel.
void Form1::flicker() {
  hideReels();
  program().randomize();
  // Over 9: the star never shows while the reels turn.
  const int a = program().draw(9);
  const int b = program().draw(9);
  const int c = program().draw(9);
  showReels(a, b, c);
}

// Ends a spin. The result is paid before the money is tested, so a win can save a player whom the
// price had brought down to 2 or less. That test reads Label3 without the cents: 2.50 brings up
// the prompts, 3.00 plays on.
void Form1::stop() {
  hideReels();
  program().randomize();
  int a = program().draw(kSymbols);
  int b = program().draw(kSymbols);
  int c = program().draw(kSymbols);
  // The flag is read but not cleared, so each later stop shows bells too until belbac() sets it
  // back to "a".
  if (shell::isFlag(Label9, "b")) a = b = c = kBell;
  showReels(a, b, c);
  payout(a, b, c);
  // Both timers go off before lose() can open its prompts, during which ticks still run; otherwise
  // Timer2 would stop and pay the same spin again.
  Timer2.setEnabled(false);
  Timer3.setEnabled(false);
  // Under open lose prompts (a cheat opened them during this spin) the
  // stop pays but asks nothing more.
  if (!loseOpen && shell::number(Label3) <= 2) lose();
  Command1.setEnabled(true);
  // Auto is read only as a spin ends, so ticking the box starts nothing until the player has spun
  // once.
  if (Check1.value() == 1) {
    autoSpin();
  } else {
    Timer5.setEnabled(false);
  }
}

// Three bells pay 1000 and return before the smaller prizes. Any other three alike pay 50 and then
// 5 for each of the three matching pairs, 65 in all; two alike satisfy just one test and pay 5.
void Form1::payout(int a, int b, int c) {
  if (a == kBell && b == kBell && c == kBell) {
    shell::addNumber(Label3, 1000);
    Shape2.setVisible(true);
    Timer6.setEnabled(true);
    program().beep();
    return;
  }
  if (a == b && b == c) shell::addNumber(Label3, 50);
  if (c == a) shell::addNumber(Label3, 5);
  if (a == b) shell::addNumber(Label3, 5);
  if (c == b) shell::addNumber(Label3, 5);
}

void Form1::autoSpin() { Timer5.setEnabled(true); }

// The flag is set before the first prompt because cheats and stop() can run while it is open and
// would ask again. It covers both questions and is cleared only after the second answer.
void Form1::lose() {
  if (loseOpen) return;
  loseOpen = true;
  program().msgBox("You Lose!!!", shell::prompt::kOk, ":-(");
  const int again =
      program().msgBox("Play again?", shell::prompt::kYesNo + shell::prompt::kQuestion, "???");
  loseOpen = false;
  if (again != shell::prompt::kAnswerYes) program().endProgram();
  // Replaces whatever a cheat or a stop added while the prompts were open. Label4 is not touched,
  // so a half dollar carries over.
  Label3.setCaption("25");
}

// --- The money display ---------------------------------------------------

void Form1::display() {
  // Picks the sign by size: 97 uses Label2 with the number at 960, 100 uses Label6 and 840, 1000
  // uses Label10 and 720. Negative amounts fall into the first case.
  Label1.setCaption(Label3.caption());
  const double dollars = shell::number(Label3);
  shell::Label* sign = &Label2;
  float left = 960;
  if (dollars >= 1000) {
    sign = &Label10;
    left = 720;
  } else if (dollars >= 100) {
    sign = &Label6;
    left = 840;
  }
  // Hide first, so that no moment shows two signs.
  for (shell::Label* l : {&Label10, &Label6, &Label2}) {
    if (l != sign) l->setVisible(false);
  }
  sign->setVisible(true);
  // The right edge stays at 1575.
  Label1.move(left, 2280, 1575 - left, 255);
}

// --- Cheats --------------------------------------------------------------

void Form1::keyPreview(std::int16_t ch) {
  // Without a tick in Cheats no character does anything here. The codes differ, so one character
  // runs at most one cheat.
  if (Check2.value() != 1) return;
  if (ch == 13) mnycht();
  if (ch == 4) mnylse();
  if (ch == 23) mnylsesml();
  if (ch == 12) mnylselrg();
  if (ch == 2) belcht();
  if (ch == 1) belbac();
  if (ch == 19) secbox();
}

void Form1::armCheatDisplay() {
  // Starts the ten seconds anew.
  Timer4.setEnabled(false);
  Timer4.setEnabled(true);
}

// Stricter than the test in stop(): a cheat that leaves 1 or 2 dollars asks nothing yet, while 10
// less 10 opens the prompts at once.
void Form1::cheatLoseTest() {
  if (shell::number(Label3) <= 0) lose();
}

void Form1::lsvis() {
  Label8.setVisible(true);
  Label7.setVisible(true);
  Shape1.setVisible(true);
}

void Form1::mnycht() {
  shell::addNumber(Label3, 100);
  lsvis();
  armCheatDisplay();
}

void Form1::mnylse() {
  shell::addNumber(Label3, -10);
  lsvis();
  armCheatDisplay();
  cheatLoseTest();
}

void Form1::mnylselrg() {
  shell::addNumber(Label3, -50);
  lsvis();
  armCheatDisplay();
  cheatLoseTest();
}

// Charges the price of a spin without turning the reels, so it also flips the half dollar in
// Label4.
void Form1::mnylsesml() {
  costStep();
  lsvis();
  armCheatDisplay();
  cheatLoseTest();
}

void Form1::belcht() {
  if (shell::isFlag(Label9, "a")) shell::setFlag(Label9, "b");
  lsvis();
  armCheatDisplay();
}

// Does not call lsvis(), so it raises no banner, but one already showing stays for another ten
// seconds.
void Form1::belbac() {
  if (shell::isFlag(Label9, "b")) shell::setFlag(Label9, "a");
  armCheatDisplay();
}

void Form1::secbox() { program().form<Form4>().show(); }

}  // namespace gildamere
