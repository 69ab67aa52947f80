// Where pointer events go: the headless hit test that the input injection
// uses, and the clicks it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/testing/session.h"
#include "shell/tests/fixture/fixture.h"

namespace shell {
namespace {

// Overlapping elements, declared topmost first; the windowless ones are
// declared above the windowed ones to show that the windowed layer wins.
class Layers : public Window {
 public:
  explicit Layers(Program& p)
      : Window(p, "Form1"),
        Label1(*this, "Label1"),
        Image1(*this, "Image1"),
        Image2(*this, "Image2"),
        Shape1(*this, "Shape1"),
        Line1(*this, "Line1"),
        Command1(*this, "Command1"),
        Picture1(*this, "Picture1"),
        Picture2(Picture1, "Picture2"),
        Image3(Picture2, "Image3") {
    move(0, 0, 6000, 6000);
    Label1.move(0, 0, 1000, 1000);  // under Command1's left half
    Command1.move(500, 0, 1000, 1000);
    Image1.move(0, 1500, 1000, 1000);     // no handlers: passes the pointer
    Image2.move(1500, 1500, 1000, 1000);  // a click handler: takes it
    Image2.onClick = [this] { log.push_back("Image2"); };
    Shape1.move(3000, 0, 1000, 1000);
    Line1.setEnds(3000, 1500, 4000, 2500);
    Picture1.move(0, 3000, 3000, 3000);
    Picture2.move(600, 600, 1500, 1500);
    Image3.move(300, 300, 600, 600);
    Image3.onMouseDown = [this](const Pointer& at) {
      log.push_back("Image3 " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    };
    Command1.onClick = [this] { log.push_back("Command1"); };
    onMouseDown = [this](const Pointer& at) {
      log.push_back("window " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    };
  }
  Label Label1;
  Image Image1;
  Image Image2;
  Shape Shape1;
  Line Line1;
  Button Command1;
  PictureBox Picture1;
  PictureBox Picture2;
  Image Image3;
  std::vector<std::string> log;
};

TEST(HitTest, FindsTheTopmostElementThatTakesThePointer) {
  testing::Session<Layers> s(fixture::shellInfo());
  Layers& w = s.handOver();
  const struct {
    float x, y;
    const Element* top;  // nullptr: the window itself
  } cases[] = {
      {700, 500, &w.Command1},  // windowed above the label declared over it
      {200, 500, &w.Label1},    // labels take the pointer
      {500, 2000, nullptr},     // an image without handlers lets it through
      {2000, 2000, &w.Image2},  // one with a handler does not
      {3500, 500, nullptr},     // shapes are drawings only
      {3500, 2000, nullptr},    // and so are lines
      {100, 3100, &w.Picture1}, {700, 3700, &w.Picture2},  // nested box, its own coordinates
      {1000, 4000, &w.Image3},                             // inside both boxes
      {5500, 5500, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(w.hitTest(c.x, c.y), c.top) << "at " << c.x << "," << c.y;
  }
  w.Command1.setVisible(false);
  EXPECT_EQ(w.hitTest(700, 500), &w.Label1) << "hidden elements take nothing";
}

TEST(HitTest, PressesReachTheElementInItsOwnCoordinates) {
  testing::Session<Layers> s(fixture::shellInfo());
  Layers& w = s.handOver();
  // Each single-bordered box begins 30 twips in: 30 + 600 + 30 + 300 = 960.
  EXPECT_TRUE(s.ui.pressAt(w, 1060, 4060));
  EXPECT_TRUE(s.ui.pressAt(w, 500, 2000));  // through Image1 to the window
  EXPECT_TRUE(s.ui.pressAt(w, 3500, 500));  // through Shape1
  EXPECT_EQ(w.log,
            (std::vector<std::string>{"Image3 100,100", "window 500,2000", "window 3500,500"}));
}

TEST(PointerRouter, ShowsAButtonPressedOnlyWhileThePointerHoldsItOverIt) {
  testing::Session<Layers> s(fixture::shellInfo());
  Layers& w = s.handOver();
  EXPECT_TRUE(s.ui.pressAt(w, 1200, 500));
  EXPECT_EQ(s.ui.shownPressed(), &w.Command1);
  EXPECT_EQ(w.focused(), &w.Command1) << "a press focuses what can hold the focus";
  s.ui.moveTo(w, 5000, 5000);
  EXPECT_EQ(s.ui.shownPressed(), nullptr);
  s.ui.moveTo(w, 1000, 900);
  EXPECT_EQ(s.ui.shownPressed(), &w.Command1);
  s.ui.releaseAt(w, 1000, 900);
  EXPECT_EQ(s.ui.shownPressed(), nullptr);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Command1"}));
  // Labels and images click, but show nothing pressed.
  EXPECT_TRUE(s.ui.pressAt(w, 2000, 2000));
  EXPECT_EQ(s.ui.shownPressed(), nullptr);
}

TEST(HeadlessClick, RefusesWhatAPlayerCouldNotClick) {
  testing::Session<Layers> s(fixture::shellInfo());
  Layers& w = s.handOver();
  EXPECT_TRUE(s.ui.click(w.Command1));
  EXPECT_TRUE(s.ui.click(w.Image2));
  w.Image1.onClick = [&] { w.log.push_back("Image1"); };
  w.Image1.move(600, 0, 300, 300);  // now wholly under Command1
  EXPECT_FALSE(s.ui.click(w.Image1)) << "covered by a button";
  w.Command1.setEnabled(false);
  EXPECT_FALSE(s.ui.click(w.Command1)) << "disabled";
  w.Command1.setEnabled(true);
  w.Picture2.setVisible(false);
  EXPECT_FALSE(s.ui.click(w.Image3)) << "its picture box is hidden";
  w.hide();
  EXPECT_FALSE(s.ui.click(w.Command1)) << "its window is hidden";
  EXPECT_EQ(w.log, (std::vector<std::string>{"Command1", "Image2"}));
}

}  // namespace
}  // namespace shell
