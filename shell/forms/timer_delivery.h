// Timer delivery: every enabled timer's due time in one queue, the one
// wake-up the program asks of its facility, the ticks delivered when it
// comes, and the sleep of timers whose ticks change nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/forms/timer_queue.h"

namespace shell {

class Program;
class Timer;
class Window;

class TimerDelivery {
 public:
  explicit TimerDelivery(Program& program) : program_(program) {}
  TimerDelivery(const TimerDelivery&) = delete;
  TimerDelivery& operator=(const TimerDelivery&) = delete;

  const TimerQueue& queue() const { return queue_; }
  bool anyAsleep() const { return queue_.anyAsleep(); }

  // A window was made: its enabled timers start their count.
  void windowMade(Window& w);
  // A window is going: its timers stop. The caller reschedules.
  void disarmWindow(const Window& w) { queue_.disarmWindow(w); }
  // A timer of a drawn window was switched or re-timed.
  void timerChanged(Timer& t);
  // The program has ended: every timer stops, and no wake-up stands.
  void stop();
  // The program goes: no wake-up may come for it.
  void leave();

  // Tells the facility when the next awake timer is due.
  void reschedule();
  // A change: every sleeping timer ticks again in its old phase.
  void wakeSleepers();
  // The facility's wake-up has come: delivers every tick that was due by
  // then, each timer at most once.
  void runDue();
  // One tick; `check` runs a sleeping timer's tick to prove it changes
  // nothing.
  bool deliver(Timer& t, bool check);

 private:
  Program& program_;
  TimerQueue queue_;
  // The wake-up time last asked of the facility, while it still stands.
  std::optional<std::int64_t> wake_;
  bool wakeAsked_ = false;
};

}  // namespace shell
