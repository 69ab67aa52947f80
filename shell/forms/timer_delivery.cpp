#include "shell/forms/timer_delivery.h"

#include <string>

#include "shell/forms/facility.h"
#include "shell/forms/program.h"

namespace shell {

void TimerDelivery::windowMade(Window& w) {
  bool armed = false;
  for (Element* e : w.elements()) {
    if (e->kind() != Kind::Timer) continue;
    auto& timer = static_cast<Timer&>(*e);
    if (timer.enabled() && timer.interval() > 0) {
      queue_.arm(timer, program_.facility().nowMs());
      armed = true;
    }
  }
  if (armed) reschedule();
}

void TimerDelivery::timerChanged(Timer& t) {
  if (t.enabled() && t.interval() > 0) {
    queue_.arm(t, program_.facility().nowMs());
  } else {
    queue_.disarm(t);
  }
  program_.noteImpure();
  reschedule();
}

void TimerDelivery::stop() {
  queue_.clear();
  reschedule();
}

void TimerDelivery::leave() {
  queue_.clear();
  if (wakeAsked_ && wake_) program_.facility().wakeAt(std::nullopt);
}

void TimerDelivery::reschedule() {
  const std::optional<std::int64_t> next = program_.ended() ? std::nullopt : queue_.nextDue();
  if (wakeAsked_ && next == wake_) return;
  wake_ = next;
  wakeAsked_ = true;
  program_.facility().wakeAt(next);
}

void TimerDelivery::wakeSleepers() {
  Facility& facility = program_.facility();
  queue_.wakeAll(facility.nowMs(), !facility.checksSleepingTicks());
  reschedule();
}

void TimerDelivery::runDue() {
  Facility& facility = program_.facility();
  // The facility's wake-up has come: the next one must be asked afresh.
  wakeAsked_ = false;
  const bool check = facility.checksSleepingTicks();
  // Only what was due when the wake-up came, each timer once: ticks that
  // take longer than their interval must not keep the facility from its
  // other events.
  const std::int64_t by = facility.nowMs();
  while (!program_.ended()) {
    const auto due = queue_.takeDue(by, facility.nowMs(), check);
    if (!due) break;
    // Asked before the tick runs, so that a prompt it opens finds the next
    // wake-up armed.
    reschedule();
    deliver(*due->timer, due->asleep);
  }
  reschedule();
}

bool TimerDelivery::deliver(Timer& t, bool check) {
  Program& program = program_;
  // Names for the message only; the window may be gone after the tick.
  const std::string who = check ? t.displayName() + " of " + t.window().name() : std::string();
  const std::uint64_t before = program.changes_;
  struct Purity {
    bool& flag;
    bool outer;
    explicit Purity(bool& f) : flag(f), outer(f) { flag = false; }
    ~Purity() { flag = flag || outer; }
  };
  bool ran = false;
  bool quiet = false;
  {
    Purity purity(program.impure_);
    ran = program.dispatch(Program::Event::Tick, [&] {
      if (!t.enabled() || !t.window().realized()) return;
      if (t.onTick) t.onTick();
    });
    quiet = !program.impure_ && program.changes_ == before;
  }
  if (!ran || program.ended()) return ran;
  if (check) {
    if (!quiet) {
      throw SleepViolation("the tick of sleeping timer " + who +
                           " changed something: it reads state held outside the model");
    }
    return ran;
  }
  // Nothing changed, so no window went and `t` still exists.
  if (quiet && queue_.contains(t) && !queue_.asleep(t)) {
    queue_.sleep(t);
    reschedule();
  }
  return ran;
}

}  // namespace shell
