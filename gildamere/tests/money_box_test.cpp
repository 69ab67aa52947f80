// The money box: its collapsed and expanded states, the password, the
// money field's filter, OK, Cancel and the close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gildamere/tests/game.h"
#include "shell/forms/port.h"

namespace gildamere::testing {
namespace {

using shell::testing::PrintTo;

// Compares against the two ASCII ranges directly, so the result does not depend on the locale and
// bytes above 127 do not count as letters.
bool hasAsciiLetter(const std::string& s) {
  return std::any_of(s.begin(), s.end(),
                     [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); });
}

// A game with shortcuts to the money box. The using line is needed because the four-argument key()
// below would otherwise hide Game::key.
struct Box : Game {
  using Game::key;
  // EXPECT is used because the ASSERT macros return without a value, which a function returning a
  // reference cannot do. If the box does not open, the dereference has nothing to refer to.
  Form5& open() {
    EXPECT_TRUE(ui.shortcut(main(), "Ctrl+F1"));
    return *find<Form5>();
  }
  // Types an accepted password, so the returned box is expanded and its money field holds the
  // starting "100".
  Form5& unlocked() {
    Form5& b = open();
    EXPECT_TRUE(ui.type(b.Text1, defaultPasswords()[0]));
    EXPECT_TRUE(b.expanded());
    return b;
  }
  // One key in the money field as a keyboard sends it: the press with the
  // character (0 for none), the field's text after the edit, the release.
  void key(Form5& b, int ch, const std::string& edited, int code) {
    // The order matters: the press announces the character, the edit delivers the new text, and
    // the release comes last. Delete produces no character, so its press is left out.
    if (ch != 0) shell::Port(program).keyPress(b, &b.Text2, static_cast<std::int16_t>(ch));
    shell::Port(program).textEdited(b.Text2, edited);
    shell::Port(program).keyUp(b.Text2, static_cast<std::int16_t>(code), 0);
  }
};

// The lower part of the box exists from the start but lies outside the window's height. The test
// therefore also checks that its controls refuse clicks, focus and typing, not just that they are
// out of sight.
TEST(MoneyBox, OpensCollapsedWithOnlyThePasswordRowInUse) {
  Box g;
  Form5& b = g.open();
  EXPECT_TRUE(b.visible());
  EXPECT_EQ(g.ui.activeWindow(), &b);
  EXPECT_EQ(b.caption(), "Password");
  EXPECT_EQ(b.height(), 840) << "the client area ends at the top of \"Money:\"";
  EXPECT_EQ(b.Label2.top(), 840);
  EXPECT_EQ(b.firstFocus(), &b.Text1);
  EXPECT_EQ(b.Text1.text(), "");
  EXPECT_EQ(b.Text1.mask(), U'*');
  EXPECT_EQ(b.Text2.text(), "100");
  EXPECT_EQ(b.Label4.caption(), "100");
  // Image1 is an invisible holder of the open padlock's picture, so comparing the icon with it
  // tells whether the box is locked.
  EXPECT_FALSE(b.icon() == b.Image1.picture()) << "the closed padlock";
  EXPECT_FALSE(b.Image1.visible());
  for (shell::Element* e :
       std::initializer_list<shell::Element*>{&b.Text2, &b.Command1, &b.Command2}) {
    EXPECT_FALSE(g.ui.click(*e)) << e->name();
    EXPECT_FALSE(g.ui.focus(*e)) << e->name();
  }
  EXPECT_FALSE(g.ui.type(b.Text2, "5"));
  EXPECT_EQ(b.Text2.text(), "100");
}

// What is typed, made from the default texts so that no password stands in
// an assertion that a failure would print.
enum class Typed : std::uint8_t {
  Text0,
  Text1,
  Text2,
  Text3,
  FirstLetterSmall,
  LastThreeCapital,
  SpaceBefore,
  SpaceAfter,
  OneShort,
  OneTooMany
};

// Builds the variants from the first default password. The first four enumerators have the values
// 0 to 3 and serve as indexes into the defaults, so their order must match that list.
std::string typedText(Typed t) {
  const auto& d = defaultPasswords();
  std::string w = d[0];
  switch (t) {
    case Typed::Text0:
    case Typed::Text1:
    case Typed::Text2:
    case Typed::Text3:
      return d[static_cast<std::size_t>(t)];
    case Typed::FirstLetterSmall:
      // Moves a capital to its small letter by the distance between the two ranges, which holds
      // only if the password starts with a capital.
      w[0] = static_cast<char>(w[0] - 'A' + 'a');
      return w;
    case Typed::LastThreeCapital:
      // Needs at least three characters, since size() - 3 is unsigned and would wrap on a shorter
      // text. Characters that are not small letters stay as they are.
      for (std::size_t i = w.size() - 3; i < w.size(); ++i) {
        if (w[i] >= 'a' && w[i] <= 'z') w[i] = static_cast<char>(w[i] - 'a' + 'A');
      }
      return w;
    case Typed::SpaceBefore:
      return " " + w;
    case Typed::SpaceAfter:
      return w + " ";
    case Typed::OneShort:
      return w.substr(0, w.size() - 1);
    case Typed::OneTooMany:
      return w + w.back();
  }
  return w;
}

// A typed text, whether it must open the box, and whether it arrives at once or one character at a
// time.
struct PasswordCase {
  const char* name;
  Typed typed;
  bool opens;
  bool pasted = false;  // the whole text arrives in one edit
};

class Password : public ::testing::TestWithParam<PasswordCase> {};

// Typed text is checked after each character, so opening too early fails as much as not opening at
// all. Pasted text skips that loop and is judged by the end state alone.
TEST_P(Password, ExpandsAtTheKeystrokeThatCompletesAnAcceptedText) {
  const PasswordCase& c = GetParam();
  Box g;
  Form5& b = g.open();
  const std::string typed = typedText(c.typed);
  if (c.pasted) {
    ASSERT_TRUE(shell::Port(g.program).textEdited(b.Text1, typed));
  }
  for (std::size_t i = 0; i < typed.size() && !c.pasted; ++i) {
    ASSERT_TRUE(g.ui.type(b.Text1, typed.substr(i, 1)));
    const bool last = i + 1 == typed.size();
    EXPECT_EQ(b.expanded(), last && c.opens) << "after " << i + 1 << " characters";
  }
  EXPECT_EQ(b.height(), c.opens ? 2535 : 840);
  EXPECT_EQ(b.icon() == b.Image1.picture(), c.opens) << "the open padlock";
  // Focus on the money field succeeds only in an expanded box, so the return value itself must
  // equal the expected result.
  EXPECT_EQ(g.ui.focus(b.Text2), c.opens);
}

// SpaceAfter and OneTooMany have to be pasted. Typed singly, they would pass through the complete
// password one character before their end, and the box would expand and stay so.
INSTANTIATE_TEST_SUITE_P(
    MoneyBox, Password,
    ::testing::Values(PasswordCase{"FirstTwoCapital", Typed::Text0, true},
                      PasswordCase{"AllSmall", Typed::Text1, true},
                      PasswordCase{"FirstCapital", Typed::Text2, true},
                      PasswordCase{"AllCapital", Typed::Text3, true},
                      PasswordCase{"OtherMix", Typed::FirstLetterSmall, false},
                      PasswordCase{"OtherMixToo", Typed::LastThreeCapital, false},
                      PasswordCase{"SpaceBefore", Typed::SpaceBefore, false},
                      PasswordCase{"SpaceAfter", Typed::SpaceAfter, false, true},
                      PasswordCase{"OneShort", Typed::OneShort, false},
                      PasswordCase{"OneTooMany", Typed::OneTooMany, false, true},
                      PasswordCase{"PastedWhole", Typed::Text1, true, true}),
    caseName);

// Emptying the field and then typing a wrong text both leave the box open: the password is tested
// for opening, never for closing again.
TEST(MoneyBox, OnceExpandedItStaysSoWhateverThePasswordFieldHolds) {
  Box g;
  Form5& b = g.unlocked();
  b.Text1.setText("");
  EXPECT_TRUE(b.expanded());
  ASSERT_TRUE(g.ui.type(b.Text1, "x"));
  EXPECT_TRUE(b.expanded());
  EXPECT_TRUE(b.icon() == b.Image1.picture());
}

// The filter refuses letters only. Signs, points, commas and spaces stay, so the field can hold
// text that is not a plain number, and Label4 follows it as the last accepted text.
TEST(MoneyFilter, ADigitStaysAndALetterGoesAtItsRelease) {
  Box g;
  Form5& b = g.unlocked();
  ASSERT_TRUE(g.ui.type(b.Text2, "5"));
  EXPECT_EQ(b.Text2.text(), "1005");
  for (const char* typed : {"a", "Z", "q", "M"}) {
    ASSERT_TRUE(g.ui.type(b.Text2, typed));
    EXPECT_EQ(b.Text2.text(), "1005") << typed;
  }
  ASSERT_TRUE(g.ui.type(b.Text2, "-+., "));
  EXPECT_EQ(b.Text2.text(), "1005-+., ");
  EXPECT_EQ(b.Label4.caption(), "1005-+., ");
}

// A held key repeats its press and edit with no release between them. The letter must be gone
// after each edit already, not only once the key comes up.
TEST(MoneyFilter, AHeldLetterNeverShows) {
  Box g;
  Form5& b = g.unlocked();
  for (int repeat = 0; repeat < 3; ++repeat) {
    shell::Port(g.program).keyPress(b, &b.Text2, 'a');
    shell::Port(g.program).textEdited(b.Text2, b.Text2.text() + "a");
    EXPECT_EQ(b.Text2.text(), "100") << "repeat " << repeat;
  }
  // The release carries the key's code, which is the capital letter even when a small one was
  // typed.
  shell::Port(g.program).keyUp(b.Text2, 'A', 0);
  EXPECT_EQ(b.Text2.text(), "100");
  EXPECT_EQ(b.Label4.caption(), "100");
}

// Keys, clicks and focus in any order: no letter is ever left in the field
// or written into the dollars.
enum class Do : std::uint8_t {
  PressK,         // a K typed in the money field: the press and the letter
  ReleaseK,       // its release in the money field
  ReleaseKThere,  // its release in the password field
  Type5,          // a 5 typed in the money field
  FocusPassword,
  Paste,        // "12abc" arrives whole in the money field
  PasteDigits,  // "250" arrives whole
  ClickOk,
};

// A list of steps ending in OK, with the dollars and the field text expected after it.
struct OrderCase {
  const char* name;
  std::vector<Do> steps;
  const char* dollars;  // after OK, the last step of every case
  const char* field;
};

class Order : public ::testing::TestWithParam<OrderCase> {};

// The letter check stands inside the loop, so it holds after every single step and not just at the
// end. Label4 is checked as well, because a letter accepted there could come back into the field
// later.
TEST_P(Order, NoLetterStaysWhateverTheOrderOfKeysClicksAndFocus) {
  const OrderCase& c = GetParam();
  Box g;
  Form5& b = g.unlocked();
  shell::Port port(g.program);
  for (Do d : c.steps) {
    switch (d) {
      case Do::PressK:
        port.keyPress(b, &b.Text2, 'k');
        port.textEdited(b.Text2, b.Text2.text() + "k");
        break;
      case Do::ReleaseK:
        port.keyUp(b.Text2, 'K', 0);
        break;
      // The release goes to the password field, so the money field gets a press without its
      // release, as when focus moves while a key is down.
      case Do::ReleaseKThere:
        port.keyUp(b.Text1, 'K', 0);
        break;
      case Do::Type5:
        ASSERT_TRUE(g.ui.type(b.Text2, "5"));
        break;
      case Do::FocusPassword:
        ASSERT_TRUE(g.ui.focus(b.Text1));
        break;
      case Do::Paste:
        // One letter refuses the whole edit: the field goes back to its last accepted text instead
        // of keeping "12".
        port.textEdited(b.Text2, "12abc");
        break;
      case Do::PasteDigits:
        port.textEdited(b.Text2, "250");
        break;
      case Do::ClickOk:
        ASSERT_TRUE(g.ui.click(b.Command2));
        break;
    }
    EXPECT_FALSE(hasAsciiLetter(b.Text2.text())) << b.Text2.text();
    EXPECT_FALSE(hasAsciiLetter(b.Label4.caption())) << b.Label4.caption();
  }
  EXPECT_EQ(g.main().Label3.caption(), c.dollars);
  EXPECT_EQ(b.Text2.text(), c.field);
  g.ui.advance(1);
  EXPECT_EQ(g.shownMoney(), std::string("$") + c.dollars + ".00");
}

// In HeldThroughOk the box is already hidden when K is released, and that late release must not
// alter the field. In RolledOverADigit the 5 typed while K is down stays, giving 1005.
// PastedAfterAReleaseElsewhere shows that the unmatched press does not block later digits: 250 is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    MoneyFilter, Order,
    ::testing::Values(
        OrderCase{"HeldThroughOk", {Do::PressK, Do::ClickOk, Do::ReleaseK}, "100", "100"},
        OrderCase{"ReleasedInThePasswordField",
                  {Do::PressK, Do::FocusPassword, Do::ReleaseKThere, Do::Paste, Do::ClickOk},
                  "100",
                  "100"},
        OrderCase{"PastedAfterAReleaseElsewhere",
                  {Do::PressK, Do::FocusPassword, Do::ReleaseKThere, Do::PasteDigits, Do::ClickOk},
                  "250",
                  "250"},
        OrderCase{
            "RolledOverADigit", {Do::PressK, Do::Type5, Do::ReleaseK, Do::ClickOk}, "1005", "1005"},
        OrderCase{
            "PastedWhileHeld", {Do::PressK, Do::Paste, Do::ClickOk, Do::ReleaseK}, "100", "100"}),
    caseName);

// Both keys shorten the text from "100" to "10" and then to "0". Code 8 is Backspace, which does
// send a character, and 46 is Delete. Label4 must follow, or a refused letter would bring the
// removed digits back.
TEST(MoneyFilter, BackspaceAndDeleteWork) {
  Box g;
  Form5& b = g.unlocked();
  g.key(b, 8, "10", 8);
  EXPECT_EQ(b.Text2.text(), "10");
  g.key(b, 0, "0", 46);  // Delete types no character
  EXPECT_EQ(b.Text2.text(), "0");
  EXPECT_EQ(b.Label4.caption(), "0");
}

// The second edit still carries the letter, as if the field had not been put back yet. It is
// refused as a whole, so the 5 is lost with the letter and "100" remains.
TEST(MoneyFilter, ALetterTypedWhileAnotherKeyIsDownNeverStays) {
  Box g;
  Form5& b = g.unlocked();
  shell::Port(g.program).keyPress(b, &b.Text2, 'a');
  shell::Port(g.program).textEdited(b.Text2, "100a");
  shell::Port(g.program).keyPress(b, &b.Text2, '5');
  shell::Port(g.program).textEdited(b.Text2, "100a5");
  shell::Port(g.program).keyUp(b.Text2, 'A', 0);
  shell::Port(g.program).keyUp(b.Text2, '5', 0);
  EXPECT_EQ(b.Text2.text(), "100");
  EXPECT_EQ(b.Label4.caption(), "100");
}

// A text that arrives whole and what the field must hold afterwards: the text itself if it is
// accepted, otherwise the starting "100".
struct PasteCase {
  const char* name;
  const char* pasted;
  const char* stays;
};

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, TextThatArrivesWithoutTypingPassesTheSameFilter) {
  const PasteCase& c = GetParam();
  Box g;
  Form5& b = g.unlocked();
  ASSERT_TRUE(shell::Port(g.program).textEdited(b.Text2, c.pasted));
  EXPECT_EQ(b.Text2.text(), c.stays);
  EXPECT_EQ(b.Label4.caption(), c.stays) << "taken as the last accepted text";
  // A letter pressed and released after the paste puts back the last accepted text. That must be
  // the pasted one; an outdated Label4 would bring "100" back here.
  shell::Port(g.program).keyPress(b, &b.Text2, 'x');
  shell::Port(g.program).keyUp(b.Text2, 'X', 0);
  EXPECT_EQ(b.Text2.text(), c.stays);
}

// "25x0" becomes neither "250" nor "25": the edit is refused whole. Only A to Z in either case
// count as letters, so other non-ASCII text passes.
INSTANTIATE_TEST_SUITE_P(
    MoneyBox, Paste,
    ::testing::Values(PasteCase{"Digits", "2500", "2500"}, PasteCase{"WithALetter", "25x0", "100"},
                      PasteCase{"Words", "one hundred", "100"},
                      PasteCase{"Punctuation", "-1,000.5", "-1,000.5"},
                      PasteCase{"LettersOutsideAToZ", "\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}),
    caseName);

// Runs with both cents values, because OK replaces the dollars alone: 500 typed over 25.50 gives
// $500.50. The new amount is shown at the next display tick, so the test advances 1 ms first.
TEST(MoneyBox, OkWritesTheFieldIntoTheDollarsAndKeepsTheCents) {
  for (const char* cents : {".00", ".50"}) {
    Box g;
    g.setMoney("25", cents);
    Form5& b = g.unlocked();
    b.Text2.setText("");
    ASSERT_TRUE(g.ui.type(b.Text2, "500"));
    ASSERT_TRUE(g.ui.click(b.Command2));
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(g.find<Form5>(), &b) << "hidden, not discarded";
    EXPECT_EQ(g.main().Label3.caption(), "500");
    g.ui.advance(1);
    EXPECT_EQ(g.shownMoney(), std::string("$500") + cents);
    EXPECT_TRUE(g.main().Label6.visible()) << "the three-digit layout";
  }
}

// OK copies the text as it stands, leading and trailing zeros included. The spin then reads it as
// 100, takes 2.50 and writes plain digits, giving 97.50.
TEST(MoneyBox, OkStoresTheTextUnchangedAndTheNextStepWritesItBack) {
  Box g;
  Form5& b = g.unlocked();
  b.Text2.setText("0100.0");
  ASSERT_TRUE(g.ui.click(b.Command2));
  EXPECT_EQ(g.main().Label3.caption(), "0100.0");
  EXPECT_TRUE(g.ui.prompts().empty()) << "OK tests nothing";
  ASSERT_TRUE(g.spin());
  EXPECT_EQ(g.heldMoney(), "97.50");
}

// Cancel hides the box and writes nothing to the main window. The 7 typed after "100" is still
// there at the next opening, and so are the password and the expanded state.
TEST(MoneyBox, CancelLeavesTheMoneyAndTheBoxComesBackAsItWasLeft) {
  Box g;
  Form5& b = g.unlocked();
  ASSERT_TRUE(g.ui.type(b.Text2, "7"));
  ASSERT_TRUE(g.ui.click(b.Command1));
  EXPECT_FALSE(b.visible());
  EXPECT_EQ(g.ui.activeWindow(), &g.main());
  EXPECT_EQ(g.heldMoney(), "25.00");
  g.open();
  EXPECT_EQ(g.find<Form5>(), &b);
  EXPECT_TRUE(b.expanded());
  EXPECT_TRUE(b.icon() == b.Image1.picture());
  EXPECT_EQ(b.Text2.text(), "1007");
  EXPECT_TRUE(b.Text1.text() == defaultPasswords()[0]);
}

// The close box discards the window, so the reference taken here must not be used after the close.
// The next opening builds a new one, collapsed, with an empty password and "100".
TEST(MoneyBox, ItsCloseBoxDiscardsItAndTheNextOpeningIsFresh) {
  Box g;
  Form5& first = g.unlocked();
  ASSERT_TRUE(g.ui.type(first.Text2, "9"));
  ASSERT_TRUE(g.ui.closeBox(first));
  EXPECT_EQ(g.find<Form5>(), nullptr);
  EXPECT_EQ(g.heldMoney(), "25.00");
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  // The first click makes the main window active so that the shortcut reaches it; the second
  // leaves Auto unticked.
  ASSERT_TRUE(g.ui.click(g.main().Check1));
  Form5& b = g.open();
  EXPECT_FALSE(b.expanded());
  EXPECT_FALSE(b.icon() == b.Image1.picture());
  EXPECT_EQ(b.Text1.text(), "");
  EXPECT_EQ(b.Text2.text(), "100");
  EXPECT_EQ(b.Label4.caption(), "100");
}

TEST(MoneyBox, KeysTypedThereNeverReachTheCheats) {
  Box g;
  ASSERT_TRUE(g.cheats(true));
  Form5& b = g.unlocked();
  // The codes are Ctrl with M, D, W, L, B, A and S. The last would open the Secrets box, which is
  // why the test also looks for that window.
  for (int k : {13, 4, 23, 12, 2, 1, 19}) {
    g.ui.keyPress(b, static_cast<std::int16_t>(k));
    EXPECT_FALSE(g.key(k));
  }
  EXPECT_EQ(g.heldMoney(), "25.00");
  EXPECT_TRUE(g.displayDark());
  EXPECT_EQ(g.find<Form4>(), nullptr);
}

// The spin takes its cost first, leaving 22.50. OK then replaces 22 by 40 and keeps the .50, and
// the pair of twos pays 5 when the reels stop: 45.50. The payout must therefore read the money at
// the stop and not from the start of the spin.
TEST(MoneyBox, TheGameGoesOnWhileItIsOpenAndOkReplacesTheDollarsUnderASpin) {
  Box g;
  ASSERT_TRUE(g.ui.click(g.main().Command1));  // 22.50
  Form5& b = g.unlocked();
  b.Text2.setText("40");
  ASSERT_TRUE(g.ui.click(b.Command2));
  g.stopOn({2, 2, 7});
  EXPECT_EQ(g.heldMoney(), "45.50") << "the stop pays onto the new amount";
}

}  // namespace
}  // namespace gildamere::testing
