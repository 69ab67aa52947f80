// What a key means to the program, worked out from the key, its modifiers
// and the text the desktop gives with it. Pure: no widget, no state.
#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

namespace shell::qt {

// A key press: Enter, which belongs to the buttons (the focused one, else
// the default one) and never reaches a key handler; a typed character with
// its code; or nothing for the program (Tab, the arrows, F-keys, Alt
// combinations: Qt's focus moves and menu shortcuts take those).
struct KeyPress {
  enum class Kind : std::uint8_t { Nothing, Enter, Character };
  Kind kind = Kind::Nothing;
  std::int16_t code = 0;  // the character, for Kind::Character
  bool operator==(const KeyPress&) const = default;
};

// Ctrl with a letter types the letter's control code (Ctrl+M is 13, a
// character like any other and no Enter). Characters beyond ASCII are
// given in the Western Windows code page, as key handlers expect.
KeyPress keyPress(int key, Qt::KeyboardModifiers mods, const QString& text);

// The key code of a released key: letters 65 to 90 and digits 48 to 57
// whatever the shift state, F1 to F24 from 112, and the usual codes of the
// other keys; 0 for a key that has none.
std::int16_t keyRelease(int key, Qt::KeyboardModifiers mods);

// The shift state of key and pointer events: 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t shiftState(Qt::KeyboardModifiers mods);

}  // namespace shell::qt
