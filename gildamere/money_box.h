// The money box: a password row, and once an accepted password is typed,
// the money field with OK and Cancel. OK writes the field's text into the
// main window's dollars as it stands.
//
// Collapsed, the client area is 840 twips tall and ends at the top of
// "Money:"; expanded, it is the full 2535. The client height is set rather
// than the outer one, so that the same area shows whatever the frame
// measures. While collapsed, the money field and both buttons are disabled
// as well as out of sight, so that neither Tab nor a click reaches them.
//
// The password field shows "*" for each character.
//
// The money field's filter: the field never takes a text with a letter A
// to Z or a to z in it from outside (typed, held, pasted, dropped, an input
// method's commit, assistive technology): such a change leaves the field as
// it was, so a typed letter never shows. The key handlers still set the
// field back to its last accepted text (Label4) at a letter's press and a
// letter key's release and then take the field into Label4; any text the
// field does take becomes the last accepted one at once. Letters outside A
// to Z and a to z stay.
#pragma once

#include <cstdint>

#include "shell/forms/elements.h"
#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace gildamere {

class Form5 : public shell::Window {
 public:
  explicit Form5(shell::Program& p);

  static constexpr float kCollapsed = 840;
  static constexpr float kExpanded = 2535;

  bool expanded() const { return height() == kExpanded; }

  shell::Button Command2;  // OK
  shell::Button Command1;  // Cancel
  shell::TextBox Text1;    // the password
  shell::TextBox Text2;    // the money
  shell::Label Label1;
  shell::Label Label2;
  shell::Label Label3;
  shell::Label Label4;  // the last accepted money text
  shell::Image Image1;  // the open padlock, for its picture

 private:
  void passwordChanged();
  void moneyKeyPress(std::int16_t c);
  void moneyKeyUp(std::int16_t k);
  void setInUse(bool inUse);
};

}  // namespace gildamere
