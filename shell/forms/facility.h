// What the element model asks of the platform. Two facilities implement it:
// the Qt Widgets one that draws real windows, and the headless one that
// tests drive with virtual time.
#pragma once

// Only the model and its facilities see this: game code speaks to the model.
#if !defined(TELLMOOR_FACILITY)
#error "shell/forms/facility.h is for the model and its facilities"
#endif

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/forms/elements.h"
#include "shell/forms/setting.h"
#include "shell/forms/window.h"

namespace shell {

class Program;

class Facility {
 public:
  virtual ~Facility() = default;

  // The program this facility serves; called once, by Program's constructor.
  virtual void attach(Program& program) = 0;

  // A window has taken its design state: draw it and all its elements,
  // hidden.
  virtual void windowCreated(Window& w) = 0;
  // A window is gone: drop what draws it.
  virtual void windowDestroyed(Window& w) = 0;
  virtual void windowChanged(Window& w, WindowProp p) = 0;
  // An element's property changed (never a timer's: the program keeps
  // time itself).
  virtual void elementChanged(Element& e, Prop p) = 0;

  // Caption bar, menu bar and frame together, in twips.
  virtual float frameHeight(const Window& w) = 0;
  virtual void print(Window& w, const std::string& line) = 0;

  // The client size, in twips, that a window of this program takes when it
  // opens maximised on the screen it will open on.
  virtual void maximizedClient(const Window& w, float& width, float& height) = 0;

  // The setting `key` of the program named `program`, read from the
  // user's configuration.
  virtual SettingList readSetting(const std::string& program, const std::string& key) = 0;

  // A modal message box; returns 1 (OK), 6 (Yes) or 7 (No). Timers keep
  // ticking while it is open; it returns at once when the program ends
  // meanwhile.
  virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
  virtual void beep() = 0;
  // Time as the program's timer queue sees it: milliseconds on a steady
  // clock.
  virtual std::int64_t nowMs() = 0;
  // Call Program::runDueTimers() at `dueMs` on the nowMs() clock, or not at
  // all when there is no due time; each call replaces the one before. The
  // call must come also while a handler waits for a prompt.
  virtual void wakeAt(std::optional<std::int64_t> dueMs) = 0;
  // Whether the ticks of sleeping timers are run anyway, each checked to
  // change nothing (Program throws SleepViolation otherwise).
  virtual bool checksSleepingTicks() const { return false; }

  // An element that the pointer holds pressed shows pressed, or no longer.
  virtual void pressedChanged(Element& /*e*/, bool /*down*/) {}
  // A press put the keyboard focus on `e` (its window's focused element
  // already says so).
  virtual void focusMoved(Element& /*e*/) {}

  // Seconds since local midnight.
  virtual float secondsSinceMidnight() = 0;

  // The program has ended: every window is going; stop all timers, close
  // any open message box and leave the event loop.
  virtual void endProgram() = 0;
};

}  // namespace shell
