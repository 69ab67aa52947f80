// A property write that changes nothing never reaches the facility; one
// that changes something does, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/testing/session.h"
#include "shell/tests/fixture/fixture.h"

namespace shell {
namespace {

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
  const Picture pic = Picture::load(":/shell/palm.svg");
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
