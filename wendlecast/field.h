// The card field: 32 x 32 card squares, the column of suit pictures on its
// right, Start, Collect Cards and Exit below, and the File, Help and hidden
// Cheat menus.
//
// The whole game lives in the elements; there are no other variables:
//   Shape1(i) shown     a card lies on square i (row i / 32, column i % 32)
//   Shape1 fill colour  the cards' colour, the same on all 1024 squares
//   Label1              "t": collected, Start allowed; "c": on the floor
//   Timer1, Timer2 on   a scatter is under way
//   Label2              how far the hidden picture sequence has got
//   mnucht visible      the sequence has been completed
//
// Start during a scatter hides the cards and leaves both timers counting:
// the scatter still ends one second after the Start that began it.
#pragma once

#include <cstdint>

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace wendlecast {

class Form1 : public shell::Window {
 public:
  explicit Form1(shell::Program& p);

  // Shows the Cheat menu.
  void Ree();

  // Stacking order, topmost first.
  shell::Button Command3;  // Exit
  shell::Button Command2;  // Collect Cards
  shell::Button Command1;  // Start
  shell::Timer Timer2;     // ends the scatter
  shell::Timer Timer1;     // scatter tick
  shell::Label Label2;
  shell::Label Label1;
  shell::ElementArray<shell::Image> Image1;
  shell::ElementArray<shell::Shape> Shape1;

  shell::Menu flemnu;
  shell::Menu mnuexit;
  shell::Menu mnuhelp;
  shell::Menu mnuhlp;
  shell::Menu mnuabt;
  shell::Menu mnucht;
  shell::Menu mnublu;
  shell::Menu mnugrn;
  shell::Menu mnured;
  shell::Menu mnuyel;

 private:
  void startScatter();
  void scatterTick();
  void endScatter();
  void collect();
  void hideAll();
  void stepTest(shell::Index k);
  void recolour(std::uint32_t rgb);
};

// Field geometry, in twips.
inline constexpr int kColumns = 32;
inline constexpr int kSquares = kColumns * kColumns;
inline constexpr float kPitch = 120;
inline constexpr float kSide = 135;
// The floor row: the bottom row of the field.
inline constexpr int kFloorFirst = kSquares - kColumns;

}  // namespace wendlecast
