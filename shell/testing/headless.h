// The headless facility: no screen, virtual time that a test advances, a
// settable clock, scripted answers to prompts, and input injection that
// refuses what a player could not do.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/forms/facility.h"
#include "shell/forms/program.h"

namespace shell::testing {

// A prompt opened with no scripted answer left, or answered in a way its
// buttons do not allow. It is not caught by the program's dispatch, so the
// test that caused it fails.
struct UnscriptedPrompt : std::logic_error {
  using std::logic_error::logic_error;
};

struct PromptRecord {
  std::string text;
  int style = 0;
  std::string title;
};

class Headless : public Facility {
 public:
  Headless();

  // --- Time -----------------------------------------------------------
  // Virtual milliseconds since the facility was made.
  std::int64_t now() const { return now_; }
  // Lets `ms` of virtual time pass: moves to each wake-up time the program
  // asks for and lets it deliver the ticks due then, in order of due time
  // (ties in the order the timers were switched on). A tick that comes
  // late is delivered once; the next is due one interval later. While
  // sleeping ticks are checked, time stops at their due times too.
  void advance(std::int64_t ms);
  // Lets `ms` pass with the thread busy, as in a handler that takes that
  // long: no tick is delivered meanwhile. The ticks that fell due come at
  // the next advance, late and once each.
  void stall(std::int64_t ms) { now_ += ms; }
  // Seconds since midnight as the program's clock reads it; it stays put
  // unless the test moves it.
  void setClock(float seconds) { clock_ = seconds; }
  float clock() const { return clock_; }
  // Whether a timer is switched on and counting; a sleeping timer counts
  // too (its ticks are left out only while they would change nothing).
  bool counting(const Timer& t) const;
  // Whether a timer sleeps: its last tick changed nothing, and nothing has
  // changed since.
  bool sleeping(const Timer& t) const;
  // Runs every tick that a sleeping timer leaves out anyway and checks
  // that it changes nothing (Program throws SleepViolation otherwise). On
  // unless a test switches it off.
  void setCheckSleeping(bool on) { checkSleeping_ = on; }

  // --- Prompts --------------------------------------------------------
  // How a scripted step closes the next prompt.
  enum class Action : std::uint8_t { Button, Enter, Escape, CloseBox };
  // Answers the next prompt with one of its buttons (1, 6 or 7).
  // `whileOpen` runs first, with the prompt open: it may advance time.
  void answer(int code, std::function<void()> whileOpen = {});
  // Presses Enter, Escape or the close box on the next prompt. On a Yes
  // and No box Escape and the close box do nothing: the prompt stays open
  // and takes the next scripted step.
  void dismiss(Action how, std::function<void()> whileOpen = {});
  std::size_t scriptedLeft() const { return script_.size(); }
  // Every prompt shown, in order.
  const std::vector<PromptRecord>& prompts() const { return prompts_; }
  const PromptRecord& lastPrompt() const;
  int beeps() const { return beeps_; }

  // --- The program ----------------------------------------------------
  bool ended() const { return ended_; }
  // The client size that a maximised window takes, in twips.
  void setScreenClient(float width, float height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
  // The window that was shown or clicked last and is still shown.
  Window* activeWindow() const;

  // --- Input: each returns false, doing nothing, where a player could not
  // do it (a hidden, disabled or covered element, a hidden window, a prompt
  // open, the program ended). A click or a button press in a window brings
  // it to the front and makes it active, as it does on a screen. -------
  // A left press and release at the element's middle, through the
  // program's pointer router: down, up, then the click.
  bool click(Element& e);
  // Pointer events at a point of the client area, in twips; the router
  // decides who takes them. A move carries the buttons held (those pressed
  // and not yet released, and `button`).
  bool pressAt(Window& w, float x, float y, std::int16_t button = 1, std::int16_t shift = 0);
  bool releaseAt(Window& w, float x, float y, std::int16_t button = 1, std::int16_t shift = 0);
  bool moveTo(Window& w, float x, float y, std::int16_t button = 0, std::int16_t shift = 0);
  // A character typed while `w` is active, to its focused element.
  bool keyPress(Window& w, std::int16_t ch);
  // Types text into a text box character by character: key press, the
  // character inserted at the end unless the handler changed the text, key
  // release with the key's code.
  bool type(TextBox& t, std::string_view text);
  // Enter: clicks the focused button, else the window's default button.
  bool enter(Window& w);
  bool chooseMenu(Menu& item);
  // A menu shortcut such as "Ctrl+X" or "F1" on the active window.
  bool shortcut(Window& w, std::string_view keys);
  bool closeBox(Window& w);
  bool focus(Element& e);

  // --- Facility -------------------------------------------------------
  void attach(Program& program) override { program_ = &program; }
  void windowCreated(Window& w) override;
  void windowDestroyed(Window& w) override;
  void windowChanged(Window& w, WindowProp p) override;
  void elementChanged(Element&, Prop) override { ++changes_; }
  float frameHeight(const Window& w) override;
  void print(Window&, const std::string&) override {}
  void maximizedClient(const Window&, float& width, float& height) override {
    width = screenWidth_;
    height = screenHeight_;
  }
  SettingList readSetting(const std::string& program, const std::string& key) override;
  std::int64_t nowMs() override { return now_; }
  void wakeAt(std::optional<std::int64_t> dueMs) override { wake_ = dueMs; }
  bool checksSleepingTicks() const override { return checkSleeping_; }
  int messageBox(const std::string& text, int style, const std::string& title) override;
  void beep() override { ++beeps_; }
  float secondsSinceMidnight() override { return clock_; }
  void endProgram() override;

  // What readSetting answers for `key` (any program); absent unless set.
  void setSetting(const std::string& key, SettingList value) { settings_[key] = std::move(value); }
  // The wake-up time the program last asked for.
  std::optional<std::int64_t> wake() const { return wake_; }

  // The element that shows pressed under a held pointer, if any.
  const Element* shownPressed() const { return pressed_; }
  void pressedChanged(Element& e, bool down) override {
    if (down) {
      pressed_ = &e;
    } else if (pressed_ == &e) {
      pressed_ = nullptr;
    }
  }

  // How many element changes reached the facility (writes that change
  // nothing never do).
  std::int64_t changes() const { return changes_; }

 private:
  struct Step {
    Action action = Action::Button;
    int code = 0;
    std::function<void()> whileOpen;
  };
  void activate(Window& w);
  bool canUse(const Window& w) const;
  bool canUse(const Element& e) const;
  bool pointer(Window& w, PointerEvent::Action action, float x, float y, std::int16_t button,
               std::int16_t shift);

  Program* program_ = nullptr;
  std::int64_t now_ = 0;
  float clock_ = 0.0f;
  bool checkSleeping_ = true;
  std::int16_t held_ = 0;  // pointer buttons down
  const Element* pressed_ = nullptr;
  std::deque<Step> script_;
  std::vector<PromptRecord> prompts_;
  std::vector<Window*> shown_;  // front last
  int beeps_ = 0;
  bool ended_ = false;
  float screenWidth_ = 19200;
  float screenHeight_ = 14400;
  std::int64_t changes_ = 0;
  std::map<std::string, SettingList> settings_;
  std::optional<std::int64_t> wake_;
  // The window of the text box that type() is typing into, and whether it
  // has been destroyed since.
  const Window* typingInto_ = nullptr;
  bool typingGone_ = false;
};

}  // namespace shell::testing
