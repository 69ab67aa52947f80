// How windows are created, hidden, closed and destroyed, and how a program
// ends.
#include <gtest/gtest.h>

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

// The journal is one static object shared by every test, so the Journaled base clears it before
// and after each one. Line-by-line comparisons with journal().lines rest on that.
class WindowLife : public Journaled {};

TEST_F(WindowLife, ReferenceCreatesAWindowHiddenAndRunsItsLoadOnce) {
  Started s;
  EXPECT_TRUE(s.form1.visible());
  EXPECT_EQ(s.ui.activeWindow(), &s.form1);
  // find looks a window up without creating it, unlike form, so a check that a window doesn't
  // exist has to use find.
  EXPECT_EQ(s.h.find<Form2>(), nullptr);

  Form2& f2 = s.h.form<Form2>();
  EXPECT_FALSE(f2.visible());
  // The second reference returns the same object. The journal check that follows shows that it ran
  // no second load.
  EXPECT_EQ(&s.h.form<Form2>(), &f2);
  EXPECT_EQ(journal().lines, (std::vector<std::string>{"Form1 load", "Form2 load"}));
  EXPECT_EQ(s.program.windows(), (std::vector<Window*>{&s.form1, &f2}));
  EXPECT_EQ(s.ui.activeWindow(), &s.form1);
  // Its timers run from creation, shown or not.
  s.ui.advance(500);
  // Timer2 ticks every 250 ms and adds one to Label2 each time: 500 / 250 = 2.
  EXPECT_EQ(f2.Label2.caption(), "2");
}

// Each property is set to something other than its design value, so a window rebuilt on show would
// be noticed. The load count of 1 at the end rules out a rebuild as well.
TEST_F(WindowLife, HiddenAndShownAgainKeepsEveryState) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  f2.show();
  const Picture other = Picture::load(":/shell/other.svg");
  f2.setCaption("Renamed");
  f2.Label1.setCaption("changed");
  f2.Command1.setEnabled(false);
  f2.Text1.setText("typed");
  f2.Image1.setPicture(other);
  f2.Image1.move(3000, 900, 480, 480);
  f2.Image1.setVisible(false);
  f2.Timer1.setInterval(40);
  f2.Timer1.setEnabled(true);
  int timer1 = 0;
  // Plain gives Timer1 no tick handler, so the test counts its ticks in a local.
  f2.Timer1.onTick = [&] { ++timer1; };

  f2.hide();
  EXPECT_FALSE(f2.visible());
  s.ui.advance(1000);
  f2.show();

  EXPECT_EQ(s.h.find<Form2>(), &f2);
  EXPECT_TRUE(f2.visible());
  EXPECT_EQ(f2.caption(), "Renamed");
  EXPECT_EQ(f2.Label1.caption(), "changed");
  EXPECT_FALSE(f2.Command1.enabled());
  EXPECT_EQ(f2.Text1.text(), "typed");
  EXPECT_EQ(f2.Image1.picture(), other);
  EXPECT_EQ(f2.Image1.left(), 3000);
  EXPECT_FALSE(f2.Image1.visible());
  EXPECT_EQ(f2.Timer1.interval(), 40);
  EXPECT_TRUE(f2.Timer1.enabled());
  EXPECT_TRUE(s.ui.counting(f2.Timer1));
  // Both timers ticked all the while it was hidden.
  EXPECT_EQ(timer1, 25);
  EXPECT_EQ(f2.Label2.caption(), "4");
  EXPECT_EQ(journal().count("Form2 load"), 1);
}

TEST_F(WindowLife, ClosedWindowComesBackInItsDesignStateWithItsLoadRunAgain) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  f2.show();
  f2.Label1.setCaption("changed");
  f2.Command1.setEnabled(false);
  f2.Timer1.setEnabled(true);
  bool existedDuringUnload = false;
  // Assigning onUnload replaces the handler that Plain installed, so this one writes the journal
  // line itself. It also records that the window can still be found, with its changed label, while
  // unload runs.
  f2.onUnload = [&] {
    journal().note("Form2 unload");
    existedDuringUnload = s.h.find<Form2>() == &f2 && f2.Label1.caption() == "changed";
  };
  // At 600 ms Timer2 has ticked twice and is 100 ms into its third interval. Neither the count nor
  // that remainder may carry over to the window created later.
  s.ui.advance(600);

  ASSERT_TRUE(s.ui.closeBox(f2));
  EXPECT_EQ(journal().lines, (std::vector<std::string>{"Form1 load", "Form2 load",
                                                       "Form2 close request", "Form2 unload"}));
  EXPECT_TRUE(existedDuringUnload);
  // From here on f2 refers to a window that is gone, so the test reaches Form2 through find or a
  // fresh reference.
  EXPECT_EQ(s.h.find<Form2>(), nullptr);
  EXPECT_EQ(s.program.windows(), (std::vector<Window*>{&s.form1}));
  EXPECT_EQ(s.ui.activeWindow(), &s.form1);
  // Time passes with Form2 gone and its timers with it; Form1 is still open, so the program
  // doesn't end.
  s.ui.advance(1000);
  EXPECT_FALSE(s.program.ended());

  // This reference constructs a second Form2. The values checked below come from Plain's
  // constructor, not from the closed window.
  Form2& again = s.h.form<Form2>();
  EXPECT_EQ(journal().count("Form2 load"), 2);
  EXPECT_FALSE(again.visible());
  EXPECT_EQ(again.caption(), "Form 2");
  EXPECT_EQ(again.Label1.caption(), "design");
  EXPECT_TRUE(again.Command1.enabled());
  EXPECT_FALSE(again.Timer1.enabled());
  EXPECT_FALSE(s.ui.counting(again.Timer1));
  // Its periodic timer counts from the new creation.
  EXPECT_EQ(again.Label2.caption(), "0");
  // 249 ms is one short of Timer2's interval, and the next millisecond brings the first tick. Had
  // the old window's 100 ms remainder survived, the tick would have come at 150 ms.
  s.ui.advance(249);
  EXPECT_EQ(again.Label2.caption(), "0");
  s.ui.advance(1);
  EXPECT_EQ(again.Label2.caption(), "1");
}

TEST_F(WindowLife, CloseRequestHandlerCanCancelTheClose) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  f2.show();
  f2.Label1.setCaption("kept");
  // Plain's close-request handler copies this flag into its cancel argument.
  journal().refuseClose = true;
  // The result is true although the close is refused: it tells that the close box could be used,
  // not that the window went.
  EXPECT_TRUE(s.ui.closeBox(f2));
  EXPECT_EQ(s.h.find<Form2>(), &f2);
  EXPECT_TRUE(f2.visible());
  EXPECT_EQ(f2.Label1.caption(), "kept");
  EXPECT_TRUE(journal().has("Form2 close request"));
  EXPECT_FALSE(journal().has("Form2 unload"));

  journal().refuseClose = false;
  EXPECT_TRUE(s.ui.closeBox(f2));
  EXPECT_EQ(s.h.find<Form2>(), nullptr);
  // Both attempts asked the handler, but unload ran for the second one alone, since a cancelled
  // request stops before unload.
  EXPECT_EQ(journal().count("Form2 close request"), 2);
  EXPECT_EQ(journal().count("Form2 unload"), 1);
}

TEST_F(WindowLife, WindowWithoutAControlBoxOffersNoClose) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  f2.setControlBox(false);
  f2.show();
  // The refusal comes before any handler, which is why no close request may appear in the journal.
  EXPECT_FALSE(s.ui.closeBox(f2));
  EXPECT_EQ(s.h.find<Form2>(), &f2);
  EXPECT_FALSE(journal().has("Form2 close request"));
  // A hidden window has no close box on the screen either.
  f2.setControlBox(true);
  f2.hide();
  EXPECT_FALSE(s.ui.closeBox(f2));
  EXPECT_EQ(s.h.find<Form2>(), &f2);
}

// The two parameterised fixtures below derive from this one and get the journal reset through it.
class ProgramEnd : public Journaled {};

TEST_F(ProgramEnd, EndsByItselfWhenItsLastWindowGoesAndRunsTerminateHandlers) {
  Started s;
  Form2& f2 = s.h.form<Form2>();  // hidden
  ASSERT_TRUE(s.ui.closeBox(s.form1));
  // A hidden window still counts: the program runs on.
  EXPECT_FALSE(s.ui.ended());
  s.ui.advance(60000);
  EXPECT_FALSE(s.ui.ended());
  // 60000 ms / 250 ms = 240 ticks, all made while the window was hidden.
  EXPECT_EQ(f2.Label2.caption(), "240");
  // Closing a window doesn't run its terminate handler; that waits for the end of the program.
  // Plain's handler therefore holds a copy of the name instead of reaching into a window that may
  // be gone.
  EXPECT_FALSE(journal().has("Form1 terminate"));

  // closeBox refuses a hidden window, so Form2 has to be shown before it can be closed.
  f2.show();
  ASSERT_TRUE(s.ui.closeBox(f2));
  EXPECT_TRUE(s.ui.ended());
  EXPECT_TRUE(s.program.ended());
  EXPECT_TRUE(s.program.windows().empty());
  EXPECT_EQ(journal().count("Form1 terminate"), 1);
  EXPECT_EQ(journal().count("Form2 terminate"), 1);
  EXPECT_NE(journal().lines.back().find("terminate"), std::string::npos);
  const auto before = journal().lines;
  s.ui.advance(10000);
  EXPECT_EQ(journal().lines, before);
}

// Where a handler calls EndProgram, and what the test does to run it.
struct EndSite {
  const char* name;
  // Runs first and puts a handler that calls `end` in place; nothing has ended until trigger runs
  // it.
  std::function<void(Started&, std::function<void()> end)> install;
  std::function<void(Started&)> trigger;
};

// ProgramEnd already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class EndProgramFrom : public ProgramEnd, public ::testing::WithParamInterface<EndSite> {};

TEST_P(EndProgramFrom, EndsAtOnceAndRunsNoFurtherHandler) {
  Started s;
  s.h.form<Form2>();  // hidden
  Form3& f3 = s.h.form<Form3>();
  f3.show();
  // Timer1 is off by design; the TimerTick row needs it running on Form3.
  f3.Timer1.setEnabled(true);
  Program& program = s.program;
  GetParam().install(s, [&program] {
    // Noted before the call because endProgram is expected not to return to the handler.
    journal().note("end");
    program.endProgram();
  });
  GetParam().trigger(s);

  EXPECT_TRUE(s.ui.ended());
  EXPECT_TRUE(program.ended());
  EXPECT_TRUE(program.windows().empty());
  EXPECT_EQ(s.ui.activeWindow(), nullptr);
  ASSERT_TRUE(journal().has("end"));
  EXPECT_EQ(journal().lines.back(), "end") << "a handler went on after the end";
  // An explicit end skips the terminate handlers, unlike the end that follows the last window's
  // closing.
  for (const std::string& line : journal().lines) {
    EXPECT_EQ(line.find("terminate"), std::string::npos) << line;
  }
  EXPECT_EQ(s.ui.prompts().size(), 0u);
  // endThenGoOn beeps after its end call, so a beep here would mean that the handler carried on.
  EXPECT_EQ(s.ui.beeps(), 0);

  // Nothing runs any more: no tick, and no load on a reference.
  const auto before = journal().lines;
  s.ui.advance(10000);
  s.h.form<Form1>();
  EXPECT_EQ(journal().lines, before);
}

// The handler ends the program, then tries to go on.
void endThenGoOn(const std::function<void()>& end, Program& program) {
  end();
  // This line and the beep are traces. If end returned, "went on" would replace "end" as the
  // journal's last line and the test would fail.
  journal().note("went on");
  program.beep();
}

INSTANTIATE_TEST_SUITE_P(
    Sites, EndProgramFrom,
    ::testing::Values(
        EndSite{"ButtonClick",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  // `end` is captured by copy because install's parameter is gone by the time the
                  // click comes. The Program belongs to Started, which lives until the test is
                  // over.
                  s.h.form<Form3>().Command1.onClick = [end, &p] { endThenGoOn(end, p); };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.click(s.h.form<Form3>().Command1)); }},
        EndSite{"MenuItem",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  s.h.form<Form3>().mnuGo.onClick = [end, &p] { endThenGoOn(end, p); };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.shortcut(s.h.form<Form3>(), "Ctrl+G")); }},
        EndSite{"TimerTick",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  // Triggered by 100 ms, exactly one Timer1 interval and too short for Timer2's
                  // 250 ms.
                  s.h.form<Form3>().Timer1.onTick = [end, &p] { endThenGoOn(end, p); };
                },
                [](Started& s) { s.ui.advance(100); }},
        EndSite{"TimerOfAHiddenWindow",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  Form2& f2 = s.h.form<Form2>();
                  // Form2 is created by the test body but not shown, so this tick comes from a
                  // window that isn't on the screen.
                  f2.Timer1.setEnabled(true);
                  f2.Timer1.onTick = [end, &p] { endThenGoOn(end, p); };
                },
                [](Started& s) { s.ui.advance(100); }},
        EndSite{"TextChange",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  s.h.form<Form3>().Text1.onChange = [end, &p] { endThenGoOn(end, p); };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.type(s.h.form<Form3>().Text1, "abc")); }},
        EndSite{"KeyPress",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  s.h.form<Form3>().Text1.onKeyPress = [end, &p](std::int16_t) {
                    endThenGoOn(end, p);
                  };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.type(s.h.form<Form3>().Text1, "abc")); }},
        EndSite{"CloseRequest",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  s.h.form<Form3>().onQueryUnload = [end, &p](bool&) { endThenGoOn(end, p); };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.closeBox(s.h.form<Form3>())); }},
        EndSite{"Unload",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  s.h.form<Form3>().onUnload = [end, &p] { endThenGoOn(end, p); };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.closeBox(s.h.form<Form3>())); }},
        EndSite{"LoadOfAReferencedWindow",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  // Form2 goes now and is made anew by the click.
                  Port(p).closeRequest(s.h.form<Form2>());
                  journal().afterLoad = [end, &p](Window& w) {
                    // afterLoad is called for every window's load, hence the check of the name.
                    if (w.name() == "Form2") endThenGoOn(end, p);
                  };
                  // Here the end comes two handlers deep, from a load inside a click. The click
                  // handler must stop as well, or its "went on" would become the last line.
                  s.h.form<Form3>().Command1.onClick = [&p] {
                    p.form<Form2>();
                    journal().note("went on");
                  };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.click(s.h.form<Form3>().Command1)); }},
        EndSite{"UnloadOfAWindowAButtonCloses",
                [](Started& s, std::function<void()> end) {
                  Program& p = s.program;
                  Form2& f2 = s.h.form<Form2>();
                  f2.onUnload = [end, &p] { endThenGoOn(end, p); };
                  s.h.form<Form3>().Command1.onClick = [&p, &f2] {
                    Port(p).closeRequest(f2);
                    // The empty function ends nothing; the call is there for its traces. They stay
                    // out of the journal only if the end inside Form2's unload also stops this
                    // click handler.
                    endThenGoOn([] {}, p);
                  };
                },
                [](Started& s) { EXPECT_TRUE(s.ui.click(s.h.form<Form3>().Command1)); }}),
    caseName);

// A handler whose own window goes while it runs.
struct OwnClose {
  const char* name;
  // Makes Form2's handler run `close`, then go on with Form2's elements.
  std::function<void(Form2&, std::function<void()> close)> install;
  std::function<void(Started&, Form2&)> trigger;
};

// Called after the window's close was requested, so the window and its elements have to outlive
// the running handler. None of these changes may bring the window back: show must not reopen it,
// nor Timer1 keep it ticking.
void goOnWith(Form2& f) {
  f.Label1.setCaption("after");
  f.Timer1.setEnabled(true);
  addNumber(f.Label2, 1);
  f.Text1.setText("after");
  f.show();
  journal().note("handler went on");
}

const std::vector<OwnClose>& ownCloses() {
  static const std::vector<OwnClose> all{
      {"ButtonClick",
       [](Form2& f, std::function<void()> close) {
         f.Command1.onClick = [&f, close] {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2& f) { EXPECT_TRUE(s.ui.click(f.Command1)); }},
      {"EnterOnTheFocusedButton",
       [](Form2& f, std::function<void()> close) {
         // No step sets the focus; the row relies on Enter reaching Command1 in a freshly shown
         // Form2.
         f.Command1.onClick = [&f, close] {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2& f) { EXPECT_TRUE(s.ui.enter(f)); }},
      {"MenuItem",
       [](Form2& f, std::function<void()> close) {
         f.mnuGo.onClick = [&f, close] {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2& f) { EXPECT_TRUE(s.ui.chooseMenu(f.mnuGo)); }},
      {"TimerTick",
       [](Form2& f, std::function<void()> close) {
         // Timer1 is off by design. The trigger's 150 ms covers its tick at 100 ms and stops short
         // of a second one at 200 ms.
         f.Timer1.setEnabled(true);
         f.Timer1.onTick = [&f, close] {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2&) { s.ui.advance(150); }},
      {"KeyPress",
       [](Form2& f, std::function<void()> close) {
         // Three characters are typed but the first press already closes the window; the test
         // expects a single unload all the same.
         f.Text1.onKeyPress = [&f, close](std::int16_t) {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2& f) { EXPECT_TRUE(s.ui.type(f.Text1, "abc")); }},
      {"TextChange",
       [](Form2& f, std::function<void()> close) {
         // goOnWith sets Text1 from inside its own change handler. That must not lead to a second
         // unload either.
         f.Text1.onChange = [&f, close] {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2& f) { EXPECT_TRUE(s.ui.type(f.Text1, "abc")); }},
      {"KeyRelease",
       [](Form2& f, std::function<void()> close) {
         f.Text1.onKeyUp = [&f, close](std::int16_t, std::int16_t) {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2& f) { EXPECT_TRUE(s.ui.type(f.Text1, "abc")); }},
      {"MouseDown",
       [](Form2& f, std::function<void()> close) {
         // The press at 4000,3000 lies inside the 4800 by 3600 window and clear of its controls,
         // which end at 2480 across and 1255 down, so the window itself receives it.
         f.onMouseDown = [&f, close](const Pointer&) {
           close();
           goOnWith(f);
         };
       },
       [](Started& s, Form2& f) { EXPECT_TRUE(s.ui.pressAt(f, 4000, 3000)); }},
  };
  return all;
}

class OwnWindowClosedFrom : public ProgramEnd, public ::testing::WithParamInterface<OwnClose> {};

TEST_P(OwnWindowClosedFrom, HandlerGoesOnSafelyAndTheWindowIsGone) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  f2.show();
  Program& program = s.program;
  GetParam().install(f2, [&program, &f2] { Port(program).closeRequest(f2); });
  GetParam().trigger(s, f2);
  // Form1 is still open, so losing Form2 doesn't end the program.
  EXPECT_FALSE(s.ui.ended());
  EXPECT_EQ(journal().count("Form2 unload"), 1);
  EXPECT_EQ(s.h.find<Form2>(), nullptr);
  // Gives the Timer1 that goOnWith switched on in the closed window time to tick, should it still
  // be counting.
  s.ui.advance(1000);
  Form2& again = s.h.form<Form2>();
  // "design" rather than "after", and hidden in spite of goOnWith's show: what the handler did
  // after the close stayed with the old window.
  EXPECT_EQ(again.Label1.caption(), "design");
  EXPECT_FALSE(again.visible());
  EXPECT_EQ(journal().count("Form2 load"), 2);
}

TEST_P(OwnWindowClosedFrom, LastWindowEndsTheProgramSafely) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  f2.show();
  // With Form1 gone, Form2 is the last window, so the program ends while Form2's handler is still
  // running.
  ASSERT_TRUE(s.ui.closeBox(s.form1));
  Program& program = s.program;
  GetParam().install(f2, [&program, &f2] { Port(program).closeRequest(f2); });
  GetParam().trigger(s, f2);
  EXPECT_TRUE(s.ui.ended());
  EXPECT_TRUE(s.program.windows().empty());
  EXPECT_EQ(journal().count("Form1 terminate"), 1);
  EXPECT_EQ(journal().count("Form2 terminate"), 1);
  s.ui.advance(1000);
}

TEST_P(OwnWindowClosedFrom, EndProgramThereEndsEverything) {
  Started s;
  Form2& f2 = s.h.form<Form2>();
  f2.show();
  Program& program = s.program;
  // The handler's `close` step is endProgram here. Unlike a close request, it doesn't return, so
  // goOnWith isn't reached, and neither unload nor terminate handlers run.
  GetParam().install(f2, [&program] { program.endProgram(); });
  GetParam().trigger(s, f2);
  EXPECT_TRUE(s.ui.ended());
  EXPECT_FALSE(journal().has("handler went on"));
  EXPECT_FALSE(journal().has("Form2 unload"));
  EXPECT_FALSE(journal().has("Form1 terminate"));
  s.ui.advance(1000);
}

// Eight rows by three tests make 24 runs; a row added to ownCloses goes through all three tests.
INSTANTIATE_TEST_SUITE_P(Handlers, OwnWindowClosedFrom, ::testing::ValuesIn(ownCloses()), caseName);

}  // namespace
}  // namespace shell::tests
