// Where pointer events go, on any facility: the element under a press,
// its capture of moves and the release, the click, pass-through, handlers
// set late, and input refused under a prompt. Places are twips of the
// case window's client area, on whole pixels. A real pointer moves to a
// place before it presses or releases there, so every case begins with the
// pointer resting over nothing and the drivers move it first.
#pragma once

#include <vector>

#include "shell/testing/cases/driver.h"

namespace shell::testing::cases {

inline const std::vector<Case>& pointerCases() {
  static const std::vector<Case> cases{
      {"PressAndReleaseOverAButtonClickIt",
       [](Driver& d, CaseWindow& w) {
         w.watch(w.Command1);
         d.press(w, 900, 600);
         d.release(w, 900, 600);
       },
       {"Command1 move 600,300", "Command1 down 600,300", "Command1 up 600,300", "Command1 click"}},
      {"TheElementPressedTakesMovesAndTheReleaseBesideIt",
       [](Driver& d, CaseWindow& w) {
         w.watch(w.Command1);
         w.watch(w.Label1);
         w.watchWindow();
         d.press(w, 900, 600);
         d.move(w, 900, 1350);  // over Label1
         d.move(w, 150, 150);   // over the window
         d.release(w, 150, 150);
         d.move(w, 165, 150);  // no button: the window's again
       },
       {"Command1 move 600,300", "Command1 down 600,300", "Command1 move 600,1050",
        "Command1 move -150,-150", "Command1 up -150,-150", "window move 165,150"}},
      {"AReleaseClicksOnlyTheElementThatTookThePress",
       [](Driver& d, CaseWindow& w) {
         w.watch(w.Command1);
         w.watch(w.Label1);
         d.press(w, 900, 1350);   // Label1
         d.release(w, 900, 600);  // over Command1
         d.press(w, 900, 600);
         d.move(w, 900, 1350);
         d.move(w, 900, 600);  // back over it before the release
         d.release(w, 900, 600);
       },
       {"Label1 move 600,150", "Label1 down 600,150", "Label1 move 600,-600", "Label1 up 600,-600",
        "Command1 down 600,300", "Command1 move 600,1050", "Command1 move 600,300",
        "Command1 up 600,300", "Command1 click"}},
      {"ImagesWithoutHandlersAndShapesLetThePointerThrough",
       [](Driver& d, CaseWindow& w) {
         w.watch(w.Image2);
         w.watchWindow();
         d.press(w, 2400, 600);  // Image1
         d.release(w, 2400, 600);
         d.press(w, 2400, 1800);  // Shape1
         d.release(w, 2400, 1800);
         d.press(w, 3600, 600);  // Image2 handles the pointer
         d.release(w, 3600, 600);
       },
       {"window move 2400,600", "window down 2400,600", "window up 2400,600",
        "window move 2400,1800", "window down 2400,1800", "window up 2400,1800",
        "Image2 move 300,300", "Image2 down 300,300", "Image2 up 300,300", "Image2 click"}},
      {"AHandlerSetAfterTheWindowShowedTakesEffectAtOnce",
       [](Driver& d, CaseWindow& w) {
         w.watchWindow();
         d.press(w, 2400, 600);
         d.release(w, 2400, 600);
         w.Image1.onMouseDown = [&w](const Pointer&) { w.note("Image1 down"); };
         d.press(w, 2400, 600);
         d.release(w, 2400, 600);
         w.Image1.onMouseDown = nullptr;
         d.press(w, 2400, 600);
       },
       {"window move 2400,600", "window down 2400,600", "window up 2400,600", "Image1 down",
        "window down 2400,600"}},
      {"NestedElementsTakeThePointerInTheirOwnCoordinates",
       [](Driver& d, CaseWindow& w) {
         w.watch(w.Image3);
         w.watch(w.Picture1);
         d.press(w, 5400, 1200);  // inside Image3, inside Picture1
         d.release(w, 5400, 1200);
         d.press(w, 4650, 450);  // Picture1 beside Image3
         d.release(w, 4650, 450);
       },
       {"Image3 move 300,300", "Image3 down 300,300", "Image3 up 300,300", "Image3 click",
        "Picture1 move 150,150", "Picture1 down 150,150", "Picture1 up 150,150", "Picture1 click"}},
      {"ACheckBoxFlipsThenClicks",
       [](Driver& d, CaseWindow& w) {
         w.CheckBox1.onClick = [&w] {
           w.note("CheckBox1 click, value " + std::to_string(w.CheckBox1.value()));
         };
         d.press(w, 900, 1950);
         d.release(w, 900, 1950);
         d.press(w, 900, 1950);
         d.release(w, 900, 1950);
       },
       {"CheckBox1 click, value 1", "CheckBox1 click, value 0"}},
      {"ADisabledElementTakesNothing",
       [](Driver& d, CaseWindow& w) {
         w.watch(w.Command1);
         w.watchWindow();
         w.Command1.setEnabled(false);
         d.press(w, 900, 600);
         d.release(w, 900, 600);
         w.Command1.setEnabled(true);
         d.press(w, 900, 600);
         d.release(w, 900, 600);
       },
       // The move there went to the disabled button too: nothing took it.
       {"Command1 down 600,300", "Command1 up 600,300", "Command1 click"}},
      {"NoPointerInputReachesAWindowUnderAPrompt",
       [](Driver& d, CaseWindow& w) {
         w.watch(w.Label1);
         w.watchWindow();
         w.Command1.onClick = [&d, &w] {
           d.answerAfter(100, [&d, &w] {
             d.press(w, 900, 1350);
             d.release(w, 900, 1350);
             d.move(w, 150, 150);
           });
           d.program().msgBox("Wait");
           w.note("answered");
         };
         d.press(w, 900, 600);
         d.release(w, 900, 600);
         d.press(w, 900, 1350);
         d.release(w, 900, 1350);
       },
       {"answered", "Label1 move 600,150", "Label1 down 600,150", "Label1 up 600,150",
        "Label1 click"}},
  };
  return cases;
}

}  // namespace shell::testing::cases
