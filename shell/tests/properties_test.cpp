// A property write that changes nothing never reaches the facility; one
// that changes something does, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/forms/port.h"
#include "shell/testing/session.h"
#include "shell/tests/fixture/fixture.h"

namespace shell {
namespace {

// Two groups of tests check what reaches the facility and what reaches a control. The first
// performs each property write twice and compares the facility's running change count after each.
// The second delivers text and toggles through a Port, as input that bypasses the router, and
// reads the outcome from control values and from a label to which the handlers append letters.
// Each test builds its own session and takes the window from handOver() before touching any
// control.
class Everything : public Window {
 public:
  explicit Everything(Program& p)
      : Window(p, "Form1"),
        Command1(*this, "Command1"),
        Label1(*this, "Label1"),
        Image1(*this, "Image1"),
        Shape1(*this, "Shape1"),
        Line1(*this, "Line1"),
        Check1(*this, "Check1"),
        Text1(*this, "Text1"),
        Picture1(*this, "Picture1") {
    move(0, 0, 3000, 3000);
  }
  Button Command1;
  Label Label1;
  Image Image1;
  Shape Shape1;
  Line Line1;
  CheckBox Check1;
  TextBox Text1;
  PictureBox Picture1;
};

TEST(PropertyWrites, OnlyChangesReachTheFacility) {
  testing::Session<Everything> s(fixture::shellInfo());
  Everything& w = s.handOver();
  // Loaded once outside the table, so both writes of the picture row pass the same Picture.
  const Picture pic = Picture::load(":/shell/palm.svg");
  // The rows share one window. Rows that touch the same control write different properties of it,
  // so no row uses up the change another one expects.
  const struct {
    const char* what;
    std::function<void()> write;
  } writes[] = {
      {"visible", [&] { w.Shape1.setVisible(false); }},
      {"enabled", [&] { w.Command1.setEnabled(false); }},
      {"place", [&] { w.Image1.move(15, 30, 480, 480); }},
      {"left", [&] { w.Label1.setLeft(600); }},
      {"caption", [&] { w.Label1.setCaption("25"); }},
      {"button caption", [&] { w.Command1.setCaption("Spin"); }},
      {"font",
       [&] {
         w.Label1.setFont(Font{"Times New Roman", 8.25, false, false});
       }},
      {"colour", [&] { w.Label1.setForeColor(Color::fromRgb(0xFF0000)); }},
      {"picture", [&] { w.Image1.setPicture(pic); }},
      {"border style", [&] { w.Image1.setBorderStyle(1); }},
      {"fill colour", [&] { w.Shape1.setFillColor(Color::fromRgb(0x00FF00)); }},
      {"line ends", [&] { w.Line1.setEnds(0, 480, 1440, 480); }},
      {"check value", [&] { w.Check1.setValue(1); }},
      {"text", [&] { w.Text1.setText("100"); }},
      {"mask", [&] { w.Text1.setMask(U'*'); }},
  };
  for (const auto& c : writes) {
    // The count only means something as a difference, so it is read again just before each row.
    // The first write may raise it by more than one; the second must leave it exactly where it
    // was.
    const auto before = s.ui.changes();
    c.write();
    const auto changed = s.ui.changes();
    EXPECT_GT(changed, before) << c.what << ": a change must reach the facility";
    c.write();
    EXPECT_EQ(s.ui.changes(), changed) << c.what << ": writing the same value again must not";
  }
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// What comes into a text box or a check box from outside the router (a
// paste, an input method, assistive technology, Space) is the player's
// input: refused where a click would be, and a text box keeps out what
// it does not accept.
class Inputs : public Window {
 public:
  explicit Inputs(Program& p)
      : Window(p, "Form1"),
        Check1(*this, "Check1"),
        Text1(*this, "Text1"),
        Label1(*this, "Label1") {
    move(0, 0, 3000, 3000);
    Text1.move(0, 0, 1500, 285);
    Check1.move(0, 600, 1500, 285);
    // Any text containing an x is refused as a whole: "12" passes, "12x" does not.
    Text1.accepts = [](const std::string& t) { return t.find('x') == std::string::npos; };
    // Appending rather than overwriting makes a second run visible: two changes would leave "cc".
    Text1.onChange = [this] { Label1.setCaption(Label1.caption() + "c"); };
    Check1.onClick = [this] { Label1.setCaption(Label1.caption() + "k"); };
  }
  CheckBox Check1;
  TextBox Text1;
  Label Label1;  // "c" for each change handler run, "k" for each click
};

TEST(OutsideInput, ATextBoxTakesOnlyWhatItAccepts) {
  testing::Session<Inputs> s(fixture::shellInfo());
  Inputs& w = s.handOver();
  Port port(s.program);
  ASSERT_TRUE(port.textEdited(w.Text1, "12"));
  EXPECT_EQ(w.Text1.text(), "12");
  EXPECT_EQ(w.Label1.caption(), "c");
  port.textEdited(w.Text1, "12x");
  EXPECT_EQ(w.Text1.text(), "12") << "a refused text leaves the box as it was";
  EXPECT_EQ(w.Label1.caption(), "c") << "and runs no change handler";
  // This is the same kind of text the port was just refused, now written by setText, which does
  // not consult accepts.
  w.Text1.setText("x");
  EXPECT_EQ(w.Text1.text(), "x") << "code's own writes are never refused";
}

TEST(OutsideInput, RefusedWhereTheBoxCannotBeUsed) {
  const struct {
    const char* name;
    std::function<void(Inputs&)> make;
  } cases[] = {
      {"disabled", [](Inputs& w) { w.Check1.setEnabled(false), w.Text1.setEnabled(false); }},
      {"hidden", [](Inputs& w) { w.Check1.setVisible(false), w.Text1.setVisible(false); }},
  };
  for (const auto& c : cases) {
    // A fresh session for each case keeps the disabled controls out of the hidden case.
    testing::Session<Inputs> s(fixture::shellInfo());
    Inputs& w = s.handOver();
    c.make(w);
    Port port(s.program);
    EXPECT_FALSE(port.toggle(w.Check1)) << c.name;
    EXPECT_FALSE(port.textEdited(w.Text1, "7")) << c.name;
    EXPECT_EQ(w.Check1.value(), 0) << c.name;
    EXPECT_EQ(w.Text1.text(), "") << c.name;
    // An empty caption proves that neither onChange nor onClick ran, beyond the values staying
    // put.
    EXPECT_EQ(w.Label1.caption(), "") << c.name;
  }
}

TEST(OutsideInput, AToggleIsTheClickAndNothingComesInUnderAPrompt) {
  testing::Session<Inputs> s(fixture::shellInfo());
  Inputs& w = s.handOver();
  Port port(s.program);
  ASSERT_TRUE(port.toggle(w.Check1));
  EXPECT_EQ(w.Check1.value(), 1);
  EXPECT_EQ(w.Label1.caption(), "k");
  // The callback runs while the prompt is open, so it must be queued before msgBox is called.
  s.ui.answer(prompt::kAnswerOk, [&] {
    EXPECT_FALSE(port.toggle(w.Check1));
    EXPECT_FALSE(port.textEdited(w.Text1, "7"));
  });
  s.program.msgBox("Wait");
  // Had the toggle under the prompt gone through, the value would be back at 0 and the label would
  // read "kk".
  EXPECT_EQ(w.Check1.value(), 1);
  EXPECT_EQ(w.Text1.text(), "");
  EXPECT_EQ(w.Label1.caption(), "k");
}

}  // namespace
}  // namespace shell
