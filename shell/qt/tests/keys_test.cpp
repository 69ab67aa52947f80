// The key translation on its own: what each key press types, and the code
// of each released key.
#include "shell/qt/keys.h"

#include <gtest/gtest.h>

namespace shell::qt {
namespace {

// Checks the three key functions, keyPress, keyRelease and shiftState, by calling them directly,
// with no widget and no event loop. The two larger tests each walk a table whose rows hold a key,
// its modifiers and the wanted result. The checks are EXPECTs, so one wrong row does not hide the
// others, and the row's name is printed with the failure. The constants below keep the rows short.
constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kKeypad = Qt::KeypadModifier;

// The cast is needed because braces refuse to narrow an int. It leaves room for the largest code
// in the table, 0xE9 or 233, which a signed 8-bit type could not hold.
KeyPress typed(int code) { return {KeyPress::Kind::Character, static_cast<std::int16_t>(code)}; }
// Enter is a kind of its own and carries code 0, so it cannot be confused with Ctrl+M, which is a
// Character with code 13.
const KeyPress kEnter{KeyPress::Kind::Enter, 0};
// The default KeyPress stands for a key that types nothing.
const KeyPress kNothing{};

TEST(KeyTranslation, PressesTypeTheirCharacters) {
  // Ctrl with a letter or bracket gives the character's code less 64: A is 65 and gives 1, M is 77
  // and gives 13, ] is 93 and gives 29. Several keys appear both with and without text, since the
  // result must not depend on the desktop sending any. The euro sign is 0x80 in the Windows
  // Western code page; the infinity sign has no place there and becomes a question mark.
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;  // as a desktop reports it; often empty with Ctrl
    KeyPress want;
  } cases[] = {
      // Ctrl with a letter: its control code, with or without text.
      {"Ctrl+A", Qt::Key_A, kCtrl, "\x01", typed(1)},
      {"Ctrl+A without text", Qt::Key_A, kCtrl, "", typed(1)},
      {"Ctrl+Shift+A", Qt::Key_A, kCtrl | kShift, "", typed(1)},
      {"Ctrl+B", Qt::Key_B, kCtrl, "", typed(2)},
      {"Ctrl+D", Qt::Key_D, kCtrl, "\x04", typed(4)},
      {"Ctrl+L", Qt::Key_L, kCtrl, "", typed(12)},
      {"Ctrl+M is 13 and no Enter", Qt::Key_M, kCtrl, "\r", typed(13)},
      {"Ctrl+M without text", Qt::Key_M, kCtrl, "", typed(13)},
      {"Ctrl+S", Qt::Key_S, kCtrl, "", typed(19)},
      {"Ctrl+W", Qt::Key_W, kCtrl, "\x17", typed(23)},
      {"Ctrl+Z", Qt::Key_Z, kCtrl, "", typed(26)},
      {"Ctrl+[", Qt::Key_BracketLeft, kCtrl, "", typed(27)},
      {"Ctrl+]", Qt::Key_BracketRight, kCtrl, "", typed(29)},
      {"Ctrl+Enter", Qt::Key_Return, kCtrl, "", typed(10)},
      {"Ctrl+digit types nothing", Qt::Key_5, kCtrl, "", kNothing},
      // Enter belongs to the buttons, Shift or not, main or keypad.
      {"Return", Qt::Key_Return, kNone, "\r", kEnter},
      {"keypad Enter", Qt::Key_Enter, kKeypad, "\r", kEnter},
      {"Shift+Return", Qt::Key_Return, kShift, "\r", kEnter},
      // Keys that type a control character of their own.
      {"Escape", Qt::Key_Escape, kNone, "\x1b", typed(27)},
      {"Escape without text", Qt::Key_Escape, kNone, "", typed(27)},
      {"Backspace", Qt::Key_Backspace, kNone, "\b", typed(8)},
      // Keys that type nothing: focus moves, deletion, F-keys, arrows, Alt.
      {"Tab", Qt::Key_Tab, kNone, "\t", kNothing},
      {"Shift+Tab", Qt::Key_Backtab, kShift, "", kNothing},
      {"Delete", Qt::Key_Delete, kNone, "\x7f", kNothing},
      {"F1", Qt::Key_F1, kNone, "", kNothing},
      {"Ctrl+F1", Qt::Key_F1, kCtrl, "", kNothing},
      {"Left", Qt::Key_Left, kNone, "", kNothing},
      {"Alt+X", Qt::Key_X, kAlt, "x", kNothing},
      {"Shift alone", Qt::Key_Shift, kShift, "", kNothing},
      // Text entry: the desktop's text, else the key's own character.
      {"a", Qt::Key_A, kNone, "a", typed('a')},
      {"a without text", Qt::Key_A, kNone, "", typed('a')},
      {"Shift+A", Qt::Key_A, kShift, "A", typed('A')},
      {"Shift+A without text", Qt::Key_A, kShift, "", typed('A')},
      {"digit", Qt::Key_5, kNone, "5", typed('5')},
      {"keypad digit", Qt::Key_7, kKeypad, "7", typed('7')},
      {"space", Qt::Key_Space, kNone, " ", typed(' ')},
      {"point", Qt::Key_Period, kNone, ".", typed('.')},
      {"minus", Qt::Key_Minus, kNone, "-", typed('-')},
      {"dollar", Qt::Key_Dollar, kShift, "$", typed('$')},
      {"e acute", Qt::Key_Eacute, kNone, "\xc3\xa9", typed(0xE9)},
      {"euro in the Western code page", Qt::Key_unknown, kNone, "\xe2\x82\xac", typed(0x80)},
      {"beyond the code page", Qt::Key_unknown, kNone, "\xe2\x88\x9e", typed('?')},
  };
  for (const auto& c : cases) {
    // The text is decoded from UTF-8 first, so the two bytes of e acute reach keyPress as one
    // character, and an empty string as no text at all.
    EXPECT_EQ(keyPress(c.key, c.mods, QString::fromUtf8(c.text)), c.want) << c.name;
  }
}

// A release names the key and not the character, so A gives 65 with or without Shift. Qt reports
// Shift+4 as the dollar key, which must lead back to the 4 key's code, 52. The keypad modifier
// does change the code: keypad 5 is 96 + 5 = 101, while main-row digits keep their character
// codes, as 0 gives 48.
TEST(KeyTranslation, ReleasesGiveTheirKeyCodes) {
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    // 0 means the key has no code, as for the media key in the last row.
    int want;
  } cases[] = {
      {"letter", Qt::Key_A, kNone, 65},
      {"shifted letter", Qt::Key_A, kShift, 65},
      {"Ctrl+letter", Qt::Key_M, kCtrl, 77},
      {"Z", Qt::Key_Z, kNone, 90},
      {"digit", Qt::Key_0, kNone, 48},
      {"digit 9", Qt::Key_9, kNone, 57},
      {"shifted digit", Qt::Key_Dollar, kShift, 52},
      {"keypad digit", Qt::Key_5, kKeypad, 101},
      {"F1", Qt::Key_F1, kNone, 112},
      {"F12", Qt::Key_F12, kNone, 123},
      {"Return", Qt::Key_Return, kNone, 13},
      {"keypad Enter", Qt::Key_Enter, kKeypad, 13},
      {"Escape", Qt::Key_Escape, kNone, 27},
      {"Backspace", Qt::Key_Backspace, kNone, 8},
      {"Tab", Qt::Key_Tab, kNone, 9},
      {"Delete", Qt::Key_Delete, kNone, 46},
      {"Shift", Qt::Key_Shift, kShift, 16},
      {"space", Qt::Key_Space, kNone, 32},
      {"minus", Qt::Key_Minus, kNone, 189},
      {"keypad minus", Qt::Key_Minus, kKeypad, 109},
      {"point", Qt::Key_Period, kNone, 190},
      {"keypad point", Qt::Key_Period, kKeypad, 110},
      {"comma", Qt::Key_Comma, kNone, 188},
      {"plus on the main keys", Qt::Key_Plus, kShift, 187},
      {"keypad plus", Qt::Key_Plus, kKeypad, 107},
      {"no code", Qt::Key_MediaPlay, kNone, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(keyRelease(c.key, c.mods), c.want) << c.name;
}

// The state is a sum of bits, 1 for Shift, 2 for Ctrl and 4 for Alt, so each is tried alone before
// they are combined.
TEST(KeyTranslation, ShiftStateIsShiftCtrlAlt) {
  EXPECT_EQ(shiftState(kNone), 0);
  EXPECT_EQ(shiftState(kShift), 1);
  EXPECT_EQ(shiftState(kCtrl), 2);
  EXPECT_EQ(shiftState(kAlt), 4);
  // 1 + 2 + 4 = 7: the keypad modifier must add no bit of its own.
  EXPECT_EQ(shiftState(kShift | kCtrl | kAlt | kKeypad), 7);
}

}  // namespace
}  // namespace shell::qt
