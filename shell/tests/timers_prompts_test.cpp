// Interval timers, modal prompts, and how the two meet.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/forms/port.h"
#include "shell/testing/case_name.h"
#include "shell/tests/plain_window.h"

namespace shell::tests {
namespace {

using shell::testing::caseName;
using shell::testing::PrintTo;

using Action = testing::Headless::Action;
using testing::UnscriptedPrompt;

// The tests script prompt answers in advance, move a simulated clock by hand, and check which
// handlers ran, when and in what order. A prompt opens inside the handler that calls msgBox and
// takes the next scripted step, so answers must be queued before the click or tick that asks. A
// callback given with an answer runs while the prompt is open; advancing the clock there makes
// ticks run nested in the waiting handler. stall() instead passes time with the thread held, so
// ticks only fall due. Results are read from labels, local counters and the journal.
class Prompt : public Journaled {};

TEST_F(Prompt, IsRecordedWithItsTextTitleAndStyleAndGivesTheScriptedAnswer) {
  Started s;
  Form1& f = s.form1;
  f.Command1.onClick = [&] {
    setNumber(f.Label1, s.program.msgBox("Play Again?", 36, "Again?"));
    // Style and title are left out here, and the record below shows them as 0 and empty.
    setNumber(f.Label2, s.program.msgBox("Goodbye!"));
  };
  // Answers are used in the order they are queued: the first prompt gets 7, the second 1.
  s.ui.answer(prompt::kAnswerNo);
  s.ui.answer(prompt::kAnswerOk);
  ASSERT_TRUE(s.ui.click(f.Command1));
  EXPECT_EQ(f.Label1.caption(), "7");
  EXPECT_EQ(f.Label2.caption(), "1");
  ASSERT_EQ(s.ui.prompts().size(), 2u);
  EXPECT_EQ(s.ui.prompts()[0].text, "Play Again?");
  EXPECT_EQ(s.ui.prompts()[0].title, "Again?");
  EXPECT_EQ(s.ui.prompts()[0].style, 36);
  EXPECT_EQ(s.ui.lastPrompt().text, "Goodbye!");
  EXPECT_EQ(s.ui.lastPrompt().title, "");
  EXPECT_EQ(s.ui.lastPrompt().style, 0);
  EXPECT_EQ(s.ui.scriptedLeft(), 0u);
  EXPECT_FALSE(s.program.promptOpen());
}

TEST_F(Prompt, WithNoScriptedAnswerFailsTheTestAndLeavesNoPromptOpen) {
  Started s;
  Form1& f = s.form1;
  f.Command1.onClick = [&] {
    s.program.msgBox("Unexpected", 0, "Oops");
    f.Label1.setCaption("went on");
  };
  // The exception leaves through msgBox and the click, so the handler's last line is skipped and
  // Label1 keeps "design". The prompt is still recorded, but no longer counts as open.
  EXPECT_THROW(s.ui.click(f.Command1), UnscriptedPrompt);
  EXPECT_EQ(f.Label1.caption(), "design");
  EXPECT_FALSE(s.program.promptOpen());
  EXPECT_EQ(s.ui.lastPrompt().text, "Unexpected");
  // The same program stays usable after the failure: with an answer queued, the same click runs to
  // its end.
  s.ui.answer(prompt::kAnswerOk);
  EXPECT_TRUE(s.ui.click(f.Command1));
  EXPECT_EQ(f.Label1.caption(), "went on");
}

// One prompt and the attempts made to close it. The attempts are tried in order until the prompt
// accepts one.
struct Closing {
  const char* name;
  int style;
  // Each step: a button's answer code, or 0 with an action.
  std::vector<std::pair<Action, int>> steps;
  int answer;  // 0: the test fails with UnscriptedPrompt
};

class PromptClosedBy : public Journaled, public ::testing::WithParamInterface<Closing> {};

TEST_P(PromptClosedBy, AnswersAsItsButtonsAllow) {
  const Closing& c = GetParam();
  Started s;
  // No button has the code -1, so finding it afterwards means msgBox never returned to the
  // handler.
  int answer = -1;
  s.form1.Command1.onClick = [&] { answer = s.program.msgBox("Question", c.style, "Title"); };
  for (const auto& [action, code] : c.steps) {
    if (action == Action::Button) {
      s.ui.answer(code);
    } else {
      s.ui.dismiss(action);
    }
  }
  if (c.answer == 0) {
    // Either the prompt has no such button, or it ignored every step and the script ran out.
    EXPECT_THROW(s.ui.click(s.form1.Command1), UnscriptedPrompt);
    EXPECT_EQ(answer, -1);
    return;
  }
  ASSERT_TRUE(s.ui.click(s.form1.Command1));
  EXPECT_EQ(answer, c.answer);
  // Ignored steps are used up too, and they do not open the prompt again: three steps still make
  // one recorded prompt.
  EXPECT_EQ(s.ui.scriptedLeft(), 0u);
  EXPECT_EQ(s.ui.prompts().size(), 1u);
}

constexpr auto B = Action::Button;
constexpr auto Enter = Action::Enter;
constexpr auto Esc = Action::Escape;
constexpr auto Box = Action::CloseBox;

// Styles 0, 16 and 48 offer only OK, so Enter, Escape and the close box all answer 1. Style 36
// offers 6 and 7 and ignores Escape and the close box; Enter gives 6. Style 292, which is 36 +
// 256, differs in that Enter gives 7. In YesNoIgnoresCloseBox, for example, the first two steps
// leave the prompt open and Enter then answers 6.
INSTANTIATE_TEST_SUITE_P(
    Styles, PromptClosedBy,
    ::testing::Values(
        Closing{"OkButton", 0, {{B, 1}}, 1}, Closing{"OkEnter", 0, {{Enter, 0}}, 1},
        Closing{"OkEscape", 0, {{Esc, 0}}, 1}, Closing{"OkCloseBox", 0, {{Box, 0}}, 1},
        Closing{"StopCloseBox", 16, {{Box, 0}}, 1}, Closing{"StopEscape", 16, {{Esc, 0}}, 1},
        Closing{"ExclamationEnter", 48, {{Enter, 0}}, 1},
        Closing{"ExclamationCloseBox", 48, {{Box, 0}}, 1}, Closing{"YesNoYes", 36, {{B, 6}}, 6},
        Closing{"YesNoNo", 36, {{B, 7}}, 7}, Closing{"YesNoEnterIsYes", 36, {{Enter, 0}}, 6},
        Closing{"NoDefaultEnterIsNo", 292, {{Enter, 0}}, 7},
        Closing{"NoDefaultYes", 292, {{B, 6}}, 6},
        Closing{"YesNoIgnoresEscape", 36, {{Esc, 0}, {B, 7}}, 7},
        Closing{"YesNoIgnoresCloseBox", 36, {{Box, 0}, {Esc, 0}, {Enter, 0}}, 6},
        Closing{"NoDefaultIgnoresEscapeAndCloseBox", 292, {{Esc, 0}, {Box, 0}, {Enter, 0}}, 7},
        Closing{"YesNoLeftOpenByEscape", 36, {{Esc, 0}}, 0},
        Closing{"NoDefaultLeftOpenByCloseBox", 292, {{Box, 0}}, 0},
        Closing{"YesNoHasNoOk", 36, {{B, 1}}, 0}, Closing{"OkHasNoYes", 0, {{B, 6}}, 0},
        Closing{"StopHasNoNo", 16, {{B, 7}}, 0}),
    caseName);

class Timers : public Journaled {};

TEST_F(Timers, SwitchedOffInItsOwnTickNeverTicksAgainHoweverLongTheHandlerRuns) {
  for (const bool prompt : {true, false}) {
    Started s;
    Form1& f = s.form1;
    int ticks = 0;
    f.Timer1.onTick = [&] {
      ++ticks;
      // Switching off has to come before the wait. While the prompt is open the clock moves 5000
      // ms, and a timer still enabled would tick again inside its own handler.
      f.Timer1.setEnabled(false);
      if (prompt) {
        s.program.msgBox("Boom");
      } else {
        s.ui.stall(5000);  // a handler that keeps the thread for 5 s
      }
    };
    // Only the prompt pass uses this answer; in the stall pass it stays queued.
    s.ui.answer(prompt::kAnswerOk, [&] { s.ui.advance(5000); });
    f.Timer1.setEnabled(true);
    s.ui.advance(100);
    EXPECT_EQ(ticks, 1) << prompt;
    EXPECT_FALSE(s.ui.counting(f.Timer1));
    // These 20000 ms alone hold 80 ticks at four a second, so the lower bound on Label2 holds even
    // when the stall swallowed the earlier ones.
    s.ui.advance(20000);
    EXPECT_EQ(ticks, 1) << prompt;
    // Another timer went on ticking all the while.
    EXPECT_GE(number(f.Label2), 80) << prompt;
  }
}

struct Rearm {
  const char* name;
  std::function<void(Timer&)> at60;  // done by a click 60 ms after the timer was armed
  // Counted in ms from the moment the timer was armed, not from the click.
  std::int64_t firstTick;            // -1: no tick
};

class TimerRearmed : public Journaled, public ::testing::WithParamInterface<Rearm> {};

TEST_P(TimerRearmed, TicksWhenItsCountSaysSo) {
  Started s;
  Form1& f = s.form1;
  std::vector<std::int64_t> at;
  f.Timer1.onTick = [&] {
    at.push_back(s.ui.now());
    // The timer stops itself at its first tick, so the 1000 ms that follow can record one time at
    // most.
    f.Timer1.setEnabled(false);
  };
  f.Command1.onClick = [&] { GetParam().at60(f.Timer1); };
  const std::int64_t start = s.ui.now();
  f.Timer1.setEnabled(true);
  s.ui.advance(60);
  ASSERT_TRUE(s.ui.click(f.Command1));
  s.ui.advance(1000);
  if (GetParam().firstTick < 0) {
    EXPECT_TRUE(at.empty());
  } else {
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0] - start, GetParam().firstTick);
  }
}

// The timer is armed with 100 ms and changed at 60. Where the count goes on, the tick comes at
// 100. Where it starts anew, the full interval is added to 60: 60 + 200 = 260 and 60 + 50 = 110.
INSTANTIATE_TEST_SUITE_P(
    Changes, TimerRearmed,
    ::testing::Values(
        // Enabling an enabled timer changes nothing: the count goes on.
        Rearm{"EnabledAgain", [](Timer& timer) { timer.setEnabled(true); }, 100},
        Rearm{"SameInterval", [](Timer& timer) { timer.setInterval(100); }, 100},
        // A new interval starts the count anew.
        Rearm{"LongerInterval", [](Timer& timer) { timer.setInterval(200); }, 260},
        Rearm{"ShorterInterval", [](Timer& timer) { timer.setInterval(50); }, 110},
        Rearm{"OffAndOn",
              [](Timer& timer) {
                // No time passes between the two calls, yet the 60 ms already counted are lost: 60
                // + 100 = 160.
                timer.setEnabled(false);
                timer.setEnabled(true);
              },
              160},
        Rearm{"Off", [](Timer& timer) { timer.setEnabled(false); }, -1},
        Rearm{"IntervalZero", [](Timer& timer) { timer.setInterval(0); }, -1},
        Rearm{"IntervalZeroThenBack",
              [](Timer& timer) {
                // Zero stops the count while the timer stays enabled, so setting an interval again
                // is enough to restart it, with no setEnabled call.
                timer.setInterval(0);
                timer.setInterval(100);
              },
              160},
        Rearm{"IntervalChangedWhileOff",
              [](Timer& timer) {
                timer.setEnabled(false);
                // The interval set while the timer is off applies from the moment it is switched
                // on: 60 + 300 = 360.
                timer.setInterval(300);
                timer.setEnabled(true);
              },
              360}),
    caseName);

TEST_F(Timers, SwitchingOffDropsATickThatIsDueButNotDelivered) {
  Started s;
  Form1& f = s.form1;
  int second = 0;
  // Switched off first so that it starts counting together with Timer1 below; the 95 and 100 ms
  // then run from the same moment.
  f.Timer2.setEnabled(false);
  f.Timer2.setInterval(100);
  f.Timer2.onTick = [&] { ++second; };
  f.Timer1.setInterval(95);
  f.Timer1.onTick = [&] {
    f.Timer1.setEnabled(false);
    // Timer1 ticks at 95 and holds the thread until 105. Timer2 fell due at 100 but could not be
    // delivered, and the next line must cancel that tick as well.
    s.ui.stall(10);  // Timer2 falls due meanwhile
    f.Timer2.setEnabled(false);
  };
  f.Timer1.setEnabled(true);
  f.Timer2.setEnabled(true);
  s.ui.advance(1000);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(s.ui.counting(f.Timer2));
}

TEST_F(Timers, LateTicksDoNotPileUp) {
  Started s;
  Form1& f = s.form1;
  std::vector<std::int64_t> at;
  f.Timer1.onTick = [&] { at.push_back(s.ui.now()); };
  f.Timer1.setEnabled(true);
  s.ui.advance(50);
  s.ui.stall(1000);  // the thread was busy for ten intervals
  // Advancing by 0 moves no time but delivers what is already due: one tick at 1050 for all the
  // intervals missed.
  s.ui.advance(0);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1050}));
  // The next interval runs from the late tick, not from the old rhythm: nothing comes at 1100 or
  // up to 1149, and the tick arrives at 1150.
  s.ui.advance(99);
  EXPECT_EQ(at.size(), 1u);
  s.ui.advance(1);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1050, 1150}));

  // A periodic handler that holds the thread 250 ms, longer than its
  // 100 ms interval: one late tick each time the thread is free again,
  // never a burst to catch up the missed ones.
  at.clear();
  f.Timer1.onTick = [&] {
    at.push_back(s.ui.now());
    s.ui.stall(250);
  };
  // This advance runs from 1150 to 2150. The tick at 1250 holds the thread until 1500, so the one
  // due at 1350 comes at 1500, and so on. The one due at 2100 still lies within the advance and is
  // delivered at 2250; the next, due at 2350, does not.
  s.ui.advance(1000);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1250, 1500, 1750, 2000, 2250}));
}

TEST_F(Timers, KeepTickingOnAHiddenWindow) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  int ticks = 0;
  f2.Timer1.onTick = [&] { ++ticks; };
  // Form2 has not been shown yet. Its timer is enabled before show() and keeps counting through
  // show() and hide(): 1000 ms in all give ten ticks.
  f2.Timer1.setEnabled(true);
  f2.show();
  s.ui.advance(500);
  f2.hide();
  s.form1.hide();
  s.ui.advance(500);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(f2.Label2.caption(), "4");
  EXPECT_EQ(s.form1.Label2.caption(), "4");
}

class PromptAndTimers : public Journaled {};

TEST_F(PromptAndTimers, TicksRunNestedWhileTheHandlerWaitsForTheAnswer) {
  Started s;
  Form1& f = s.form1;
  f.Command1.onClick = [&] {
    journal().note("ask");
    const int a = s.program.msgBox("Wait", 0, "");
    journal().note("answered " + std::to_string(a) + " seeing " + f.Label1.caption());
  };
  f.Timer1.onTick = [&] {
    journal().note(std::string("tick") + (s.program.promptOpen() ? " under prompt" : ""));
    addNumber(f.Label1, 1);
  };
  // The label starts as "design", so it needs a number before the ticks can add to it.
  f.Label1.setCaption("0");
  f.Timer1.setEnabled(true);
  s.ui.advance(50);
  // The prompt is open from 50 to 350 ms, which covers the ticks at 100, 200 and 300. Each runs to
  // its end before msgBox returns, so the waiting handler sees 3.
  s.ui.answer(prompt::kAnswerOk, [&] { s.ui.advance(300); });
  ASSERT_TRUE(s.ui.click(f.Command1));
  EXPECT_EQ(journal().lines,
            (std::vector<std::string>{"Form1 load", "ask", "tick under prompt", "tick under prompt",
                                      "tick under prompt", "answered 1 seeing 3"}));
  // The clock goes from 350 to 450, and the tick at 400 runs with no prompt open.
  s.ui.advance(100);
  EXPECT_EQ(journal().lines.back(), "tick");
}

TEST_F(PromptAndTimers, InputIsRefusedWhileAPromptIsOpen) {
  Started s;
  Form1& f = s.form1;
  Form2& f2 = s.h.form<Form2>();
  // Form2 must be visible, or its input could be refused for being hidden rather than because of
  // the prompt.
  f2.show();
  f2.Timer1.setEnabled(true);
  int ticks = 0;
  f2.Timer1.onTick = [&] { ++ticks; };
  f.Command1.onClick = [&] { s.program.msgBox("Modal", 0, ""); };
  std::vector<std::string> accepted;
  const auto attempt = [&](const char* what, bool done) {
    // Collecting the names lets every attempt be made, even after one is wrongly accepted.
    if (done) accepted.push_back(what);
  };
  s.ui.answer(prompt::kAnswerOk, [&] {
    attempt("click", s.ui.click(f2.Command1));
    attempt("click own window", s.ui.click(f.Command1));
    attempt("menu", s.ui.chooseMenu(f2.mnuGo));
    attempt("shortcut", s.ui.shortcut(f2, "Ctrl+G"));
    attempt("enter", s.ui.enter(f2));
    attempt("key", s.ui.keyPress(f2, 'a'));
    attempt("type", s.ui.type(f2.Text1, "a"));
    attempt("close box", s.ui.closeBox(f2));
    attempt("press", s.ui.pressAt(f2, 4000, 3000));
    attempt("move", s.ui.moveTo(f2, 4000, 3000));
    attempt("release", s.ui.releaseAt(f2, 4000, 3000));
    // The port must refuse as well, not only the simulated player.
    attempt("program click", Port(s.program).click(f2.Command1));
    attempt("program close", Port(s.program).closeRequest(f2));
    // Only input is held back: Form2's timer still gets its ten ticks in these 1000 ms.
    s.ui.advance(1000);
  });
  ASSERT_TRUE(s.ui.click(f.Command1));
  // front() is evaluated only when the check fails, and then the list has an element.
  EXPECT_TRUE(accepted.empty()) << accepted.front();
  EXPECT_FALSE(journal().has("Form2 click"));
  EXPECT_FALSE(journal().has("Form2 menu"));
  EXPECT_FALSE(journal().has("Form2 close request"));
  EXPECT_EQ(f2.Text1.text(), "");
  EXPECT_EQ(ticks, 10);
  // Once answered, input goes through again.
  EXPECT_TRUE(s.ui.click(f2.Command1));
  EXPECT_TRUE(journal().has("Form2 click"));
}

// EndProgram from a timer tick, with `depth` prompts open one inside the
// other: the click opens the first, and each tick of Timer1 opens another
// until `depth` are open; then Timer2 ends the program.
class EndUnderPrompts : public Journaled, public ::testing::WithParamInterface<int> {};

TEST_P(EndUnderPrompts, EndsTheProgramAndNoWaitingHandlerGoesOn) {
  const int depth = GetParam();
  Started s;
  Form1& f = s.form1;
  Form2& f2 = s.h.form<Form2>();  // hidden, with its own handlers
  int open = 0;
  const auto ask = [&](const std::string& who) {
    // Counted before msgBox, because the nested ticks compare open with depth while this call is
    // still waiting.
    ++open;
    // Each answer would come only after 1000 ms, later than the end of the program at every depth
    // tested, so no prompt is closed by its answer.
    s.ui.answer(prompt::kAnswerOk, [&] { s.ui.advance(1000); });
    s.program.msgBox("Prompt " + std::to_string(open), 0, who);
    // Everything from here on must not run: the end of the program abandons each handler waiting
    // in msgBox.
    journal().note(who + " went on");
    s.program.beep();
    f.Label1.setCaption("changed after the end");
  };
  f.Command1.onClick = [&] { ask("click"); };
  f.Timer1.onTick = [&] {
    if (open < depth) ask("tick");
  };
  f.Timer1.setEnabled(true);
  // With depth 3 the prompts open at 0, 100 and 200 ms and the end comes at 350. The extra 50
  // keeps it clear of Timer1's own ticks, and the tick at 300 opens nothing because depth is
  // reached.
  f2.Timer1.setInterval(100 * depth + 50);
  f2.Timer1.onTick = [&] {
    journal().note("end");
    s.program.endProgram();
  };
  f2.Timer1.setEnabled(true);
  // The click still counts as done, although the program ended inside it.
  ASSERT_TRUE(s.ui.click(f.Command1));

  EXPECT_TRUE(s.ui.ended());
  EXPECT_TRUE(s.program.ended());
  EXPECT_FALSE(s.program.promptOpen());
  EXPECT_EQ(static_cast<int>(s.ui.prompts().size()), depth);
  EXPECT_EQ(journal().lines.back(), "end");
  EXPECT_EQ(s.ui.beeps(), 0);
  // The end is abrupt: besides the abandoned handlers, no window is asked to close and no unload
  // or terminate handler runs.
  for (const std::string& line : journal().lines) {
    EXPECT_EQ(line.find("went on"), std::string::npos) << line;
    EXPECT_EQ(line.find("unload"), std::string::npos) << line;
    EXPECT_EQ(line.find("close request"), std::string::npos) << line;
    EXPECT_EQ(line.find("terminate"), std::string::npos) << line;
  }
  EXPECT_TRUE(s.program.windows().empty());
  const auto before = journal().lines;
  // Both timers were still enabled when the program ended, so an unchanged journal shows that
  // ending stopped them.
  s.ui.advance(5000);
  EXPECT_EQ(journal().lines, before);
}

INSTANTIATE_TEST_SUITE_P(Depths, EndUnderPrompts, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Depth" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace shell::tests
