// The main window of the three-reel game: three reels between two
// separator lines, the Spin button, the money, the Auto and Cheats boxes,
// the jackpot and cheat lights, Exit, and the File and Help menus.
//
// The whole game lives in the elements:
//   Label3            the dollars (hidden), a number caption with no bounds
//   Label4            the cents, ".00" or ".50" and nothing else
//   Label1            the dollars as shown, copied from Label3 every 1 ms
//   Label9            the bells flag (hidden): "a" off, "b" on
//   r1, r2, r3 (i)    the member shown is the symbol the reel shows
//   Timer2, Timer3    enabled while a spin runs; Command1 disabled then
//   Timer5            enabled while automatic spinning is armed
//   Timer4            the CHEATER! display's ten seconds
//   Timer6            the jackpot light's one second
//   Check1, Check2    the Auto and Cheats boxes
//   loseOpen          the lose prompts are open
//
// Timers: enabling one that runs already lets its count go on, so the
// automatic spins come every 1500 ms from the first arming (Timer5), and a
// spin that an automatic tick joins still stops 1000 ms after its start
// (Timer2). The CHEATER! display is the exception: every cheat starts its
// ten seconds anew, so it stays until ten seconds after the latest one.
//
// Dollars that are not a plain number (typed into the money box) read as
// their longest leading number, or 0 (shell::readNumber): the display shows
// the text as typed with the layout of that reading, and the cost step, the
// payouts and the lose tests work from that reading and write it back as
// plain digits.
#pragma once

#include <cstdint>

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/state.h"
#include "shell/forms/window.h"

namespace gildamere {

class Form1 : public shell::Window {
 public:
  explicit Form1(shell::Program& p);

  // Arms automatic spinning.
  void autoSpin();
  // The lose prompts, then 25 dollars again or the end of the program.
  void lose();

  // Cheats.
  void mnycht();     // +100
  void mnylse();     // -10
  void mnylselrg();  // -50
  void mnylsesml();  // one spin's cost, without a spin
  void belcht();     // bells mode on
  void belbac();     // bells mode off
  void secbox();     // the Secrets box
  void lsvis();      // the CHEATER! display

  // Stacking order, topmost first; buttons and check boxes lie above the
  // rest in any case.
  shell::Button Command1;  // Spin!!!
  shell::Button Command2;  // Exit
  shell::CheckBox Check1;  // Auto
  shell::CheckBox Check2;  // Cheats
  shell::Label Label7;     // CHEATER! along the top
  shell::Label Label8;     // CHEATER! above the Spin button
  shell::Label Label9;     // the bells flag
  shell::Label Label5;
  shell::Label Label10;  // "$" of the four-digit layout
  shell::Label Label6;   // "$" of the three-digit layout
  shell::Label Label2;   // "$" of the two-digit layout
  shell::Label Label1;   // the dollars as shown
  shell::Label Label4;   // the cents
  shell::Label Label3;   // the dollars
  shell::ElementArray<shell::Image> r1;
  shell::ElementArray<shell::Image> r2;
  shell::ElementArray<shell::Image> r3;
  shell::Line Line1;
  shell::Line Line2;
  shell::Shape Shape1;  // the yellow cheat light
  shell::Shape Shape2;  // the red jackpot light
  shell::Timer Timer1;  // money display
  shell::Timer Timer2;  // stop of the reels
  shell::Timer Timer3;  // flicker
  shell::Timer Timer4;  // puts out the CHEATER! display
  shell::Timer Timer5;  // automatic spin
  shell::Timer Timer6;  // puts out the jackpot light

  shell::Menu flemnu;
  shell::Menu mnumny;
  shell::Menu exit;
  shell::Menu mnuhelp;
  shell::Menu mnuhlp;
  shell::Menu abtmnu;
  shell::Menu mnucht;
  shell::Menu mnumnycht;
  shell::Menu mnubelcht;

  shell::State<bool> loseOpen{*this, false};

 private:
  void spinStart();
  void flicker();
  void stop();
  void payout(int a, int b, int c);
  void display();
  void costStep();
  void hideReels();
  void showReels(int a, int b, int c);
  void armCheatDisplay();
  void cheatLoseTest();
  void keyPreview(std::int16_t ch);
};

}  // namespace gildamere
