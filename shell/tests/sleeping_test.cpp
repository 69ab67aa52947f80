// Timers whose ticks change nothing sleep until something changes, and the
// check that leaving their ticks out could not be seen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "shell/forms/state.h"
#include "shell/testing/case_name.h"
#include "shell/testing/cases/headless_driver.h"

namespace shell::testing::cases {
namespace {

using shell::testing::PrintTo;

// Timer1 polls every 10 ms: once Label1 says "yes" or the flag is up, and
// no prompt is open, it writes "found" in Label9. Otherwise it changes
// nothing.
struct Poll {
  HeadlessDriver d;
  CaseWindow& w = d.window();
  Headless& ui = d.ui();
  State<bool> flag{w, false};
  std::int64_t foundAt = -1;

  explicit Poll(bool check) {
    ui.setCheckSleeping(check);
    w.Timer1.setInterval(10);
    w.Timer1.onTick = [this] {
      const bool seen = w.Label1.caption() == "yes" || flag;
      if (seen && !d.program().promptOpen() && foundAt < 0) {
        foundAt = ui.now();
        w.Label9.setCaption("found");
      }
    };
    w.Timer1.setEnabled(true);
    ui.advance(105);
  }
};

// Checked: every left-out tick runs anyway to prove it changes nothing.
// Unchecked: left-out ticks do not run at all, as on a screen.
class Sleeping : public ::testing::TestWithParam<bool> {};

TEST_P(Sleeping, APollThatFindsNothingSleepsWithNoWakeUpAsked) {
  Poll p(GetParam());
  EXPECT_TRUE(p.ui.sleeping(p.w.Timer1));
  EXPECT_TRUE(p.ui.counting(p.w.Timer1));
  EXPECT_FALSE(p.ui.wake().has_value());
  p.ui.advance(100000);
  EXPECT_TRUE(p.ui.sleeping(p.w.Timer1));
  EXPECT_LT(p.foundAt, 0);
}

TEST_P(Sleeping, AWokenTimerKeepsItsPhase) {
  Poll p(GetParam());
  p.w.Timer1.setInterval(100);  // due at 205, 305, ...
  p.ui.advance(300);            // 405: asleep since its tick at 205
  ASSERT_TRUE(p.ui.sleeping(p.w.Timer1));
  p.ui.advance(1234 - p.ui.now());
  p.w.Command1.setCaption("changed");
  EXPECT_FALSE(p.ui.sleeping(p.w.Timer1));
  EXPECT_EQ(p.ui.wake(), std::optional<std::int64_t>(1305));
}

INSTANTIATE_TEST_SUITE_P(CheckedOrNot, Sleeping, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? "Checked" : "Unchecked";
                         });

struct Waker {
  const char* name;
  // Acts at 1003 ms; returns when the change the poll waits for came.
  std::function<std::int64_t(Poll&)> act;
};

class WokenBy : public ::testing::TestWithParam<std::tuple<Waker, bool>> {};

TEST_P(WokenBy, TheSleepingPollTicksWithinOneIntervalOfTheChange) {
  const auto& [waker, check] = GetParam();
  Poll p(check);
  ASSERT_TRUE(p.ui.sleeping(p.w.Timer1));
  p.ui.advance(1003 - p.ui.now());
  const std::int64_t changed = waker.act(p);
  p.ui.advance(100);
  ASSERT_GE(p.foundAt, 0) << "the poll never saw the change";
  EXPECT_LE(p.foundAt - changed, 10);
  EXPECT_GE(p.foundAt, changed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WokenBy,
    ::testing::Combine(::testing::Values(Waker{"AClick",
                                               [](Poll& p) {
                                                 p.w.Command1.onClick = [&p] {
                                                   p.w.Label1.setCaption("yes");
                                                 };
                                                 EXPECT_TRUE(p.ui.click(p.w.Command1));
                                                 return p.ui.now();
                                               }},
                                         Waker{"AWriteFromAnotherTimer",
                                               [](Poll& p) {
                                                 p.w.Timer2.setInterval(7);
                                                 p.w.Timer2.onTick = [&p] {
                                                   p.w.Label1.setCaption("yes");
                                                   p.w.Timer2.setEnabled(false);
                                                 };
                                                 p.w.Timer2.setEnabled(true);
                                                 return p.ui.now() + 7;
                                               }},
                                         Waker{"AStateWrite",
                                               [](Poll& p) {
                                                 p.flag = true;
                                                 return p.ui.now();
                                               }},
                                         Waker{"AnAnsweredPrompt",
                                               [](Poll& p) {
                                                 // The poll sees "yes" under the prompt but waits
                                                 // for it to close, asleep meanwhile.
                                                 std::int64_t answered = 0;
                                                 p.ui.answer(prompt::kAnswerOk, [&p, &answered] {
                                                   p.ui.advance(53);
                                                   EXPECT_TRUE(p.ui.sleeping(p.w.Timer1));
                                                   answered = p.ui.now();
                                                 });
                                                 p.w.Command1.onClick = [&p] {
                                                   p.w.Label1.setCaption("yes");
                                                   p.d.program().msgBox("Wait");
                                                 };
                                                 EXPECT_TRUE(p.ui.click(p.w.Command1));
                                                 return answered;
                                               }}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Waker, bool>>& i) {
      return std::string(std::get<0>(i.param).name) +
             (std::get<1>(i.param) ? "Checked" : "Unchecked");
    });

// Ticks that do what a left-out tick could not repeat unseen.
struct Impure {
  const char* name;
  std::function<void(HeadlessDriver&, CaseWindow&)> tick;
};

class NeverSleeps : public ::testing::TestWithParam<Impure> {};

TEST_P(NeverSleeps, ATickThat) {
  HeadlessDriver d;
  CaseWindow& w = d.window();
  d.ui().setCheckSleeping(false);
  int ticks = 0;
  w.Timer1.setInterval(10);
  w.Timer1.onTick = [&] {
    ++ticks;
    GetParam().tick(d, w);
  };
  w.Timer1.setEnabled(true);
  d.advance(1000);
  EXPECT_FALSE(d.ui().sleeping(w.Timer1));
  EXPECT_EQ(ticks, 100);
  EXPECT_EQ(d.ui().wake(), std::optional<std::int64_t>(d.ui().now() + 10));
}

INSTANTIATE_TEST_SUITE_P(
    Acts, NeverSleeps,
    ::testing::Values(Impure{"Draws", [](HeadlessDriver& d, CaseWindow&) { d.program().draw(6); }},
                      Impure{"ReadsTheClock",
                             [](HeadlessDriver& d, CaseWindow&) { d.program().randomize(); }},
                      Impure{"Beeps", [](HeadlessDriver& d, CaseWindow&) { d.program().beep(); }},
                      Impure{"OpensAPrompt",
                             [](HeadlessDriver& d, CaseWindow&) {
                               d.ui().answer(prompt::kAnswerOk);
                               d.program().msgBox("Tick");
                             }},
                      Impure{"SwitchesATimer",
                             [](HeadlessDriver&, CaseWindow& w) {
                               w.Timer2.setEnabled(false);
                               w.Timer2.setEnabled(true);
                             }},
                      Impure{"Prints", [](HeadlessDriver&, CaseWindow& w) { w.print("tick"); }}),
    caseName);

// A window that hides its state in a plain member: after five ticks that
// change nothing in the model, the sixth writes a caption. Leaving ticks
// out would lose that write; the check catches it.
class Hiding : public CaseWindow {
 public:
  explicit Hiding(Program& p) : CaseWindow(p) {
    Timer3.setInterval(10);
    Timer3.setEnabled(true);
    Timer3.onTick = [this] {
      if (++hidden_ == 6) Label1.setCaption("six");
    };
  }

 private:
  int hidden_ = 0;
};

TEST(SleepCheck, FailsAWindowThatHidesItsStateOutsideTheModel) {
  Headless ui;
  Program program{ui};
  program.start<Hiding>();
  try {
    ui.advance(100);
    FAIL() << "no SleepViolation";
  } catch (const SleepViolation& e) {
    EXPECT_NE(std::string(e.what()).find("Timer3 of Form1"), std::string::npos) << e.what();
  }
  // Unchecked, the fault shows: the write never comes.
  Headless blind;
  blind.setCheckSleeping(false);
  Program again{blind};
  again.start<Hiding>();
  blind.advance(1000);
  EXPECT_EQ(again.find<Hiding>()->Label1.caption(), "Label");
}

}  // namespace
}  // namespace shell::testing::cases
