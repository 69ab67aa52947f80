// The due times of a program's enabled timers. The program owns one queue;
// facilities only supply the clock and wake the program at the next due
// time, so time passes by the same rules on every facility.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace shell {

class Timer;
class Window;

class TimerQueue {
 public:
  // Starts a timer's count anew: its next tick is due one interval from
  // `now`. Among timers due at the same time, the one armed first ticks
  // first.
  void arm(Timer& t, std::int64_t now);
  // Stops a timer's count; a tick that is due but not yet delivered is
  // dropped.
  void disarm(const Timer& t);
  // Stops every timer of a window.
  void disarmWindow(const Window& w);
  void clear() {
    entries_.clear();
    sleepers_ = 0;
  }

  bool contains(const Timer& t) const { return find(t) != nullptr; }
  bool asleep(const Timer& t) const;

  struct Due {
    Timer* timer = nullptr;
    bool asleep = false;
  };
  // The awake timer whose tick is due first, if it is due by `by`, or
  // with `sleepers` any timer. Its next tick becomes due one interval after
  // `now`, its delivery, so late ticks are delivered once and never pile
  // up.
  std::optional<Due> takeDue(std::int64_t by, std::int64_t now, bool sleepers = false);
  // When the next awake timer (or, with `sleepers`, any timer) is due;
  // nullopt when none is.
  std::optional<std::int64_t> nextDue(bool sleepers = false) const;

  // Takes a timer out of the delivery order until wakeAll().
  void sleep(const Timer& t);
  bool anyAsleep() const { return sleepers_ > 0; }
  // Wakes every sleeping timer at `now`, keeping its phase: its next tick
  // is the first of its old schedule at or after `now`. Without `rephase`
  // (its left-out ticks were run anyway, each moving its schedule on as a
  // delivered tick does) a due tick stays due.
  void wakeAll(std::int64_t now, bool rephase = true);

 private:
  struct Entry {
    Timer* timer = nullptr;
    std::int64_t due = 0;
    std::int64_t interval = 0;
    std::uint64_t order = 0;
    bool asleep = false;
  };
  Entry* find(const Timer& t);
  const Entry* find(const Timer& t) const;
  void erase(std::size_t i);

  // A handful of timers at most: a plain vector beats any tree here.
  std::vector<Entry> entries_;
  std::uint64_t order_ = 0;
  int sleepers_ = 0;
};

}  // namespace shell
