/*
 * Plays one session from the splash to the main window and on to a prompt opened inside a timer
 * tick, whose answer ends the program.
 */
#include <gtest/gtest.h>

#include "shell/forms/captions.h"
#include "shell/testing/session.h"

namespace shell {
namespace {

class MainWindow : public Window {
 public:
  explicit MainWindow(Program& p)
      : Window(p, "Form1"),
        Command1(*this, "Command1"),
        Timer1(*this, "Timer1"),
        Label1(*this, "Label1") {
    setCaption("Main");
    move(0, 0, 3000, 3000);
    Command1.move(0, 0, 500, 500);
    Label1.setCaption("0");
    Timer1.setInterval(100);
    Timer1.setEnabled(false);
    Command1.onClick = [this] { Timer1.setEnabled(true); };
    Timer1.onTick = [this] {
      addNumber(Label1, 1);
      // The label counts upwards, so a tick that runs while the prompt is open finds 3 or more and
      // opens no second prompt.
      if (number(Label1) == 2) {
        int a = program().msgBox("hello", 36, "t");
        if (a == 6) program().endProgram();
        Label1.setCaption("after");
      }
    };
  }
  Button Command1;
  Timer Timer1;
  Label Label1;
};

TEST(Smoke, SplashHandsOverAndTimerRunsNestedUnderPrompt) {
  testing::Session<MainWindow> s(kestruneShell());
  ASSERT_TRUE(s.find<Form300>()->visible());
  MainWindow& m = s.handOver();
  EXPECT_FALSE(s.find<Form300>()->visible());
  EXPECT_TRUE(m.visible());
  EXPECT_TRUE(s.ui.click(m.Command1));
  // The answer is set up before time moves: the second tick, 200 ms into the 250, opens the
  // prompt, and the callback lets 1000 ms pass under it.
  s.ui.answer(6, [&] { s.ui.advance(1000); });
  s.ui.advance(250);
  EXPECT_TRUE(s.ui.ended());
  EXPECT_EQ(s.ui.prompts().size(), 1u);
}

}  // namespace
}  // namespace shell
