/*
 * Builds the Secrets window once, in its constructor: fixed captions and positions, the cheat list
 * joined from a constant table, and a password line read from the program's password list. Nothing
 * here rewrites those texts later. The one handler hides the window rather than closing it, so the
 * same window can be shown again.
 */
#include "gildamere/secrets_box.h"

#include <string_view>

#include "gildamere/gildamere.h"
#include "gildamere/reels.h"
#include "shell/forms/text_case.h"

namespace gildamere {
namespace {

// Each key and its entry, with the spaces after each.
struct Entry {
  std::string_view key;
  int gap;
  std::string_view what;
  int after;
};

constexpr Entry kEntries[] = {
    {"CTRL-M", 11, "$100", 1}, {"CTRL-L", 13, "-$50", 1}, {"CTRL-D", 12, "-$10", 1},
    {"CTRL-S", 11, "THIS", 1}, {"CTRL-W", 9, "$2.50", 1}, {"CTRL-B", 8, "BELLS", 1},
    {"CTRL-A", 5, "\"", 2},
};

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

// The first entry gives "CTRL-M", 11 spaces, "$100" and one space. The text comes to 150
// characters, and a test compares it exactly, so a changed gap must be changed there too.
std::string cheatList() {
  std::string out;
  for (const Entry& e : kEntries) {
    out += e.key;
    out += spaces(e.gap);
    out += e.what;
    out += spaces(e.after);
  }
  return out + "UNDO";
}

Form4::Form4(shell::Program& p)
    : Window(p, "Form4"),
      Command1(*this, "Command1"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4") {
  setCaption("Secrets");
  move(4365, 1485, 1950, 3735);
  setBorder(shell::Border::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setIcon(shell::Picture::load(":/gildamere/map.svg"));

  Label1.move(0, 0, 1935, 1095);
  Label1.setCaption("SECRET BOX!!!");
  Label1.setFont(shell::Font{"MS Sans Serif", 24, false, false});
  Label2.move(480, 1080, 975, 375);
  Label2.setCaption("Cheats");
  Label2.setFont(shell::Font{"MS Sans Serif", 13.5, false, false});
  Label3.move(240, 1560, 1455, 1335);
  Label3.setCaption(cheatList());
  Label4.move(240, 3000, 1455, 255);
  // front() needs a password list that is not empty.
  Label4.setCaption("Password: " + shell::upperCase(passwords(program()).front()));

  Command1.move(0, 3360, 1935, 375);
  Command1.setCaption("Cancel");
  Command1.onClick = [this] {
    hide();
    program().form<Form1>().show();
  };
}

}  // namespace gildamere
