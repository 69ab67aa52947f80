/*
 * Translates Qt keys into the codes that key handlers read. keyPress() gives character codes and
 * applies its rules in order, the first match deciding: excluded keys, Alt, Ctrl, Enter, fixed
 * characters, the desktop's text, and last the key itself. keyRelease() ignores text and gives key
 * codes, by arithmetic for runs of keys and by table for the rest. The two number spaces differ: a
 * full stop is typed as 46 but released as 190, while 46 on release is Delete.
 */
#include "shell/qt/keys.h"

#include <cstddef>

namespace shell::qt {

namespace {

// A character in the Western Windows code page.
std::int16_t ansiCode(char16_t c) {
  // These characters have the same number in both sets; only the 32 codes from 0x80 to 0x9F need
  // the table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::int16_t>(c);
  // The position is the code less 0x80: the euro sign comes first and gives 0x80, the trademark
  // sign at position 25 gives 0x99. A 0 marks an unassigned code and matches nothing, since a zero
  // character has already returned above.
  static constexpr char16_t k80[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) {
    if (k80[i] == c) return static_cast<std::int16_t>(0x80 + i);
  }
  // Reached by characters the code page lacks, such as Cyrillic letters.
  return '?';
}

struct Code {
  int key;
  std::int16_t code;
};

// Ctrl with these types a control code too.
constexpr Code kControl[] = {
    {Qt::Key_BracketLeft, 27}, {Qt::Key_Backslash, 28}, {Qt::Key_BracketRight, 29},
    {Qt::Key_Return, 10},      {Qt::Key_Enter, 10},
};

// Keys that type a character whatever text the desktop gives.
constexpr Code kTyped[] = {
    {Qt::Key_Escape, 27},
    {Qt::Key_Backspace, 8},
};

// Key codes of released keys that are neither letters, digits nor F-keys;
// where the keypad has its own code, `keypad` gives it.
struct ReleaseCode {
  int key;
  std::int16_t code;
  // 0 means the keypad key shares the main code, as Enter does with 13.
  std::int16_t keypad = 0;
};

// Qt names a key by the character it gives, so both faces of a key are listed with one code:
// semicolon and colon are both 186. The asterisk is 56 as a shifted 8 but 106 on the keypad.
constexpr ReleaseCode kRelease[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    // Shifted digits, as a US keyboard types them.
    {Qt::Key_ParenRight, 48},
    {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56, 106},
    {Qt::Key_ParenLeft, 57},
    {Qt::Key_Plus, 187, 107},
    {Qt::Key_Minus, 189, 109},
    {Qt::Key_Period, 190, 110},
    {Qt::Key_Slash, 191, 111},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Greater, 190},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

template <class Row, std::size_t N>
const Row* find(const Row (&table)[N], int key) {
  for (const auto& row : table) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

KeyPress character(std::int16_t code) { return {KeyPress::Kind::Character, code}; }

}  // namespace

KeyPress keyPress(int key, Qt::KeyboardModifiers mods, const QString& text) {
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return {};
  // Tested before Ctrl, so Ctrl+Alt+A types nothing instead of code 1.
  if (mods & Qt::AltModifier) return {};
  if (mods & Qt::ControlModifier) {
    // Worked out from the key: not every desktop puts the code in the text.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      return character(static_cast<std::int16_t>(key - Qt::Key_A + 1));
    }
    // Comes before the Enter test below, so Ctrl+Enter is the character 10 and clicks no button.
    // Other Ctrl combinations end here without their text being read.
    if (const auto* row = find(kControl, key)) return character(row->code);
    return {};
  }
  // Has to precede the text, where a carriage return would be dropped as a control character.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return {KeyPress::Kind::Enter, 0};
  if (const auto* row = find(kTyped, key)) return character(row->code);
  if (!text.isEmpty()) {
    // Only the first UTF-16 unit counts; a character stored as a surrogate pair therefore ends up
    // as a question mark.
    const char16_t c = text.at(0).unicode();
    if (c < 0x20 || c == 0x7F) return {};
    return character(ansiCode(c));
  }
  // No text from the desktop: the key's own character.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
    int c = key;
    // Qt's letter keys carry capital codes: A is 65 and becomes 97 without Shift. Caps Lock is not
    // among the modifiers and has no effect here.
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !(mods & Qt::ShiftModifier)) c += 'a' - 'A';
    return character(static_cast<std::int16_t>(c));
  }
  return {};
}

std::int16_t keyRelease(int key, Qt::KeyboardModifiers mods) {
  const bool keypad = (mods & Qt::KeypadModifier) != 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(key);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // A 5 gives 101 from the keypad and 53 from the main row.
    return static_cast<std::int16_t>(keypad ? 96 + (key - Qt::Key_0) : key);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
  }
  if (const auto* row = find(kRelease, key)) {
    return keypad && row->keypad != 0 ? row->keypad : row->code;
  }
  return 0;
}

std::int16_t shiftState(Qt::KeyboardModifiers mods) {
  // The bits add up: Shift with Alt gives 5.
  return static_cast<std::int16_t>((mods & Qt::ShiftModifier ? 1 : 0) |
                                   (mods & Qt::ControlModifier ? 2 : 0) |
                                   (mods & Qt::AltModifier ? 4 : 0));
}

}  // namespace shell::qt
