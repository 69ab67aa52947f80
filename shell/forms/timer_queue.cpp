/*
 * Keeps one entry per armed timer in an unsorted vector and scans it for the earliest due.
 * Sleeping entries stay in the vector and are passed over until wakeAll, unless the caller asks
 * for sleepers too. sleepers_ must match the number of entries marked asleep, so whatever marks,
 * unmarks or removes one adjusts it.
 */
#include "shell/forms/timer_queue.h"

#include "shell/forms/elements.h"

namespace shell {

TimerQueue::Entry* TimerQueue::find(const Timer& t) {
  for (Entry& e : entries_) {
    if (e.timer == &t) return &e;
  }
  return nullptr;
}

const TimerQueue::Entry* TimerQueue::find(const Timer& t) const {
  for (const Entry& e : entries_) {
    if (e.timer == &t) return &e;
  }
  return nullptr;
}

void TimerQueue::erase(std::size_t i) {
  if (entries_[i].asleep) --sleepers_;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

void TimerQueue::arm(Timer& t, std::int64_t now) {
  // Removing the old entry first keeps a timer from being listed twice.
  disarm(t);
  entries_.push_back(Entry{&t, now + t.interval(), t.interval(), ++order_, false});
}

void TimerQueue::disarm(const Timer& t) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].timer == &t) {
      erase(i);
      return;
    }
  }
}

void TimerQueue::disarmWindow(const Window& w) {
  // Goes backwards because erase shifts later entries down, and a forward walk would skip one.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (&entries_[i].timer->window() == &w) erase(i);
  }
}

bool TimerQueue::asleep(const Timer& t) const {
  const Entry* e = find(t);
  return e && e->asleep;
}

std::optional<TimerQueue::Due> TimerQueue::takeDue(std::int64_t by, std::int64_t now,
                                                   bool sleepers) {
  Entry* best = nullptr;
  for (Entry& e : entries_) {
    if ((e.asleep && !sleepers) || e.due > by) continue;
    if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) best = &e;
  }
  if (!best) return std::nullopt;
  best->due = now + best->interval;
  return Due{best->timer, best->asleep};
}

std::optional<std::int64_t> TimerQueue::nextDue(bool sleepers) const {
  std::optional<std::int64_t> out;
  for (const Entry& e : entries_) {
    if ((!e.asleep || sleepers) && (!out || e.due < *out)) out = e.due;
  }
  return out;
}

void TimerQueue::sleep(const Timer& t) {
  Entry* e = find(t);
  if (!e || e->asleep) return;
  e->asleep = true;
  ++sleepers_;
}

void TimerQueue::wakeAll(std::int64_t now, bool rephase) {
  if (sleepers_ == 0) return;
  for (Entry& e : entries_) {
    if (!e.asleep) continue;
    e.asleep = false;
    // Rounds the missed intervals up: due 100, interval 50 and now 220 give (120 + 49) / 50 = 3,
    // so due becomes 250. The interval must be above zero, which Program checks before arming.
    if (rephase && e.due < now) {
      // The ticks it slept through changed nothing; it keeps its phase.
      const std::int64_t missed = (now - e.due + e.interval - 1) / e.interval;
      e.due += missed * e.interval;
    }
  }
  sleepers_ = 0;
}

}  // namespace shell
