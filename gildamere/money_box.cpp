/*
 * Builds the password window, which loads collapsed with its money row disabled and grows once
 * Text1 matches an entry of passwords(). From then on Text2 feeds the hidden Label4, which mirrors
 * the last text taken so that the key handlers can put it back. OK copies the text into Form1's
 * Label3, the caption that holds the game's dollars.
 */
#include "gildamere/money_box.h"

#include <string>

#include "gildamere/gildamere.h"
#include "gildamere/reels.h"

namespace gildamere {
namespace {

constexpr shell::Color kGrey = shell::Color::fromRgb(0xC0C0C0);
constexpr shell::Color kWhite = shell::Color::fromRgb(0xFFFFFF);

bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// An empty string has no letter, so the money field may be emptied. Bytes above 127 match neither
// range.
bool hasLetter(const std::string& s) {
  for (char c : s) {
    if (isLetter(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

void greyLabel(shell::Label& l, float left, float top, float width, float height,
               const char* caption, double points) {
  l.move(left, top, width, height);
  l.setCaption(caption);
  l.setFont(shell::Font{"MS Sans Serif", points, false, false});
  l.setBackColor(kGrey);
}

}  // namespace

Form5::Form5(shell::Program& p)
    : Window(p, "Form5"),
      Command2(*this, "Command2"),
      Command1(*this, "Command1"),
      Text1(*this, "Text1"),
      Text2(*this, "Text2"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4"),
      Image1(*this, "Image1") {
  setCaption("Password");
  move(1485, 1695, 1710, kExpanded);
  setBorder(shell::Border::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setBackColor(kGrey);
  setIcon(shell::Picture::load(":/gildamere/padlock_closed.svg"));

  greyLabel(Label1, 120, 0, 1455, 375, "Password:", 13.5);
  Text1.move(120, 480, 1575, 285);
  Text1.setBackColor(kWhite);
  Text1.setMask(U'*');
  Text1.setTabIndex(0);
  greyLabel(Label2, 120, 840, 1095, 375, "Money:", 13.5);
  greyLabel(Label3, 120, 1320, 135, 255, "$", 9.75);
  Text2.move(240, 1320, 1455, 285);
  Text2.setText("100");
  Text2.setBackColor(kWhite);
  Text2.setTabIndex(1);
  greyLabel(Label4, 1200, 960, 375, 255, "100", 8.25);
  Label4.setVisible(false);
  Image1.move(1320, 840, 480, 480);
  Image1.setPicture(shell::Picture::load(":/gildamere/padlock_open.svg"));
  Image1.setVisible(false);
  Command2.move(0, 1680, 1695, 375);
  Command2.setCaption("OK");
  Command2.setTabIndex(3);
  Command1.move(0, 2160, 1695, 375);
  Command1.setCaption("Cancel");
  Command1.setTabIndex(2);

  // The handlers are attached after Text2's first setText, so that "100" reaches none of them;
  // onLoad gives Label4 the same text.
  Text1.onChange = [this] { passwordChanged(); };
  Text2.onKeyPress = [this](std::int16_t c) { moneyKeyPress(c); };
  Text2.onKeyUp = [this](std::int16_t k, std::int16_t) { moneyKeyUp(k); };
  // The field refuses any text with a letter A to Z or a to z, however it
  // comes (typed, held, pasted, dropped, assistive technology) and whatever
  // the order of keys, clicks and focus; a text it takes is at once the
  // last accepted one.
  Text2.accepts = [](const std::string& text) { return !hasLetter(text); };
  Text2.onChange = [this] { Label4.setCaption(Text2.text()); };
  Command2.onClick = [this] {
    program().form<Form1>().Label3.setCaption(Text2.text());
    hide();
  };
  Command1.onClick = [this] {
    hide();
    program().form<Form1>().show();
  };
  onLoad = [this] {
    move(left(), top(), width(), kCollapsed);
    setInUse(false);
    Label4.setCaption("100");
  };
}

// Leaves Text1 alone, so the password can be typed in either state.
void Form5::setInUse(bool inUse) {
  Text2.setEnabled(inUse);
  Command1.setEnabled(inUse);
  Command2.setEnabled(inUse);
}

// Compares the whole text, case included, at each change of Text1. Nothing here collapses the
// window again, so editing the password after a match leaves the money row open.
void Form5::passwordChanged() {
  for (const std::string& accepted : passwords(program())) {
    if (Text1.text() != accepted) continue;
    move(left(), top(), width(), kExpanded);
    setIcon(Image1.picture());
    setInUse(true);
  }
}

// Takes character codes: 65 to 90 are A to Z, 97 to 122 are a to z. The restore must come before
// the copy, or Label4 would take the text it is there to undo.
void Form5::moneyKeyPress(std::int16_t c) {
  if (c >= 65 && c <= 90) Text2.setText(Label4.caption());
  if (c >= 97 && c <= 122) Text2.setText(Label4.caption());
  Label4.setCaption(Text2.text());
}

// Takes key codes, where a letter key has one number whatever its case, so a single range is
// enough.
void Form5::moneyKeyUp(std::int16_t k) {
  if (k >= 65 && k <= 90) Text2.setText(Label4.caption());
  Label4.setCaption(Text2.text());
}

}  // namespace gildamere
