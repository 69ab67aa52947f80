// How timers tick, on any facility: the count, re-timing, late ticks,
// ticks under prompts and the end of the program under one.
#pragma once

#include <vector>

#include "shell/testing/cases/driver.h"

namespace shell::testing::cases {

// Builds the table of timer cases: each script sets handlers on the case window's timers, switches
// them on and lets the driver pass time. CaseWindow leaves all three timers off with an interval
// of 100 ms, so a script states only what differs. Handlers log the driver's time through stamp(),
// or use note() where only the order counts. sameLog() compares lengths too, so one tick too many
// is a mismatch.
inline const std::vector<Case>& timerCases() {
  static const std::vector<Case> cases{
      {"EnablingStartsTheCount",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] { w.stamp("Timer1", d.now()); };
         w.Timer1.setEnabled(true);
         d.advance(350);
       },
       {"Timer1 @100", "Timer1 @200", "Timer1 @300"}},
      {"EnablingAnEnabledTimerKeepsItsCount",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] {
           w.stamp("Timer1", d.now());
           w.Timer1.setEnabled(false);
         };
         w.Timer1.setEnabled(true);
         d.advance(60);
         // Switched on again at 60, the timer still ticks at 100; a count begun anew would give
         // 160.
         w.Timer1.setEnabled(true);
         d.advance(290);
       },
       {"Timer1 @100"}},
      {"ANewIntervalStartsTheCountAnew",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] { w.stamp("Timer1", d.now()); };
         w.Timer1.setEnabled(true);
         d.advance(60);
         // Set at 60, so the ticks come at 60 + 200 = 260 and at 460; the script stops at 550,
         // before 660.
         w.Timer1.setInterval(200);
         d.advance(490);
       },
       {"Timer1 @260", "Timer1 @460"}},
      {"SwitchedOffInItsOwnTickTicksNoMore",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] {
           w.stamp("Timer1", d.now());
           w.Timer1.setEnabled(false);
         };
         w.Timer1.setEnabled(true);
         d.advance(500);
       },
       {"Timer1 @100"}},
      {"TiesTickInTheOrderSwitchedOn",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] { w.note("Timer1"); };
         w.Timer2.onTick = [&] { w.note("Timer2"); };
         w.Timer2.setEnabled(true);
         w.Timer1.setEnabled(true);
         d.advance(250);
       },
       {"Timer2", "Timer1", "Timer2", "Timer1"}},
      {"ALateTickComesOnceAndTheNextOneIntervalAfterIt",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] { w.stamp("Timer1", d.now()); };
         w.Timer1.setEnabled(true);
         d.advance(50);
         // The clock then stands at 450. One tick makes up for 100, 200, 300 and 400, and the next
         // counts from it: 550, not 500.
         d.stall(400);  // four ticks fall due meanwhile
         d.advance(150);
       },
       {"Timer1 @450", "Timer1 @550"}},
      {"ATickThatHoldsTheThreadComesOnceEachTimeItIsFree",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] {
           w.stamp("Timer1", d.now());
           // The handler outlasts the interval: begun at 100 it returns at 350, and the tick that
           // fell due meanwhile comes then.
           d.stall(250);
         };
         w.Timer1.setEnabled(true);
         d.advance(650);
       },
       {"Timer1 @100", "Timer1 @350", "Timer1 @600"}},
      {"ATimerTicksUnderThePromptItsOwnTickOpened",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.onTick = [&] {
           // The handler is entered again while its first call waits in msgBox(); without this
           // branch each such tick would open another prompt.
           if (d.program().promptOpen()) {
             w.stamp("Timer1 under the prompt", d.now());
             return;
           }
           w.stamp("Timer1 asks", d.now());
           // Arranged before the prompt opens, since msgBox() returns only once answered: 100 +
           // 350 = 450.
           d.answerAfter(350);
           d.program().msgBox("Wait");
           w.stamp("answered", d.now());
         };
         w.Timer1.setEnabled(true);
         // Stops short of 500, when the next tick would ask again.
         d.advance(480);
       },
       {"Timer1 asks @100", "Timer1 under the prompt @200", "Timer1 under the prompt @300",
        "Timer1 under the prompt @400", "answered @450"}},
      {"OtherTimersTickUnderAPromptAndItsOwnToo",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.setInterval(250);
         w.Timer1.onTick = [&] { w.stamp("Timer1", d.now()); };
         w.Timer2.onTick = [&] {
           if (d.program().promptOpen()) {
             w.stamp("Timer2 under the prompt", d.now());
             return;
           }
           w.stamp("Timer2 asks", d.now());
           d.answerAfter(350);
           d.program().msgBox("Wait");
           w.stamp("answered", d.now());
           w.Timer2.setEnabled(false);
         };
         w.Timer1.setEnabled(true);
         w.Timer2.setEnabled(true);
         d.advance(480);
       },
       {"Timer2 asks @100", "Timer2 under the prompt @200", "Timer1 @250",
        "Timer2 under the prompt @300", "Timer2 under the prompt @400", "answered @450"}},
      {"EndProgramFromATickUnderAPromptEndsEverything",
       [](Driver& d, CaseWindow& w) {
         w.Timer1.setInterval(250);
         w.Timer1.onTick = [&] {
           w.stamp("Timer1 ends", d.now());
           d.program().endProgram();
         };
         w.Timer2.onTick = [&] {
           if (d.program().promptOpen()) return;
           w.stamp("Timer2 asks", d.now());
           // The answer would come at 1100, so the prompt is still open when Timer1 ends the
           // program at 250.
           d.answerAfter(1000);
           d.program().msgBox("Wait");
           // The expected log lacks this line: msgBox() must not come back to the handler once the
           // program has ended.
           w.stamp("the waiting tick went on", d.now());
         };
         w.Timer2.setEnabled(true);
         w.Timer1.setEnabled(true);
         d.advance(1500);
       },
       {"Timer2 asks @100", "Timer1 ends @250"},
       true},
  };
  return cases;
}

}  // namespace shell::testing::cases
