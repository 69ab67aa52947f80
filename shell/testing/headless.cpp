/*
 * Keeps virtual time, the list of shown windows and a queue of scripted prompt answers, and turns
 * injected input into calls on the program through Port. Input is first held against canUse or the
 * active window, and a refused call returns false before it reaches Port. Handlers run inside
 * these calls and may open prompts, close windows or end the program, so the methods with several
 * steps look at that state again between steps. Once endProgram has set ended_, input is refused
 * and advance only moves the clock.
 */
#include "shell/testing/headless.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "shell/forms/port.h"

namespace shell::testing {

Headless::Headless() = default;

// Goes from one due time to the next instead of jumping to the target. From 0 with `ms` 100 and a
// wake-up at 40, time stops at 40, the ticks run, and wake_ is read afresh because they may have
// asked for another time; with nothing more due by 100 it ends there.
void Headless::advance(std::int64_t ms) {
  const std::int64_t target = now_ + ms;
  while (!ended_ && program_) {
    std::optional<std::int64_t> next = wake_;
    // A sleeping timer's tick may fall due before wake_, so the earlier of the two times is the
    // next stop.
    if (checkSleeping_) {
      const auto sleeper = program_->timers().nextDue(true);
      if (sleeper && (!next || *sleeper < *next)) next = sleeper;
    }
    if (!next || *next > target) break;
    // After a stall the due time may lie in the past: a tick due at 40 runs at 50 if the stall
    // ended there. Time never goes back.
    if (*next > now_) now_ = *next;
    Port(*program_).runDueTimers();
  }
  // A handler may open a prompt whose callback advances time itself, so now_ can already be beyond
  // this call's target.
  if (target > now_) now_ = target;
}

bool Headless::counting(const Timer& t) const { return program_ && program_->timers().contains(t); }

bool Headless::sleeping(const Timer& t) const { return program_ && program_->timers().asleep(t); }

void Headless::windowCreated(Window&) {}

void Headless::windowDestroyed(Window& w) {
  // Tells a running type() that its text box went with the window.
  if (&w == typingInto_) typingGone_ = true;
  shown_.erase(std::remove(shown_.begin(), shown_.end(), &w), shown_.end());
}

void Headless::windowChanged(Window& w, WindowProp p) {
  if (p != WindowProp::Visible) return;
  // Erasing first keeps a window in the list at most once, and one that is shown again comes to
  // the front.
  shown_.erase(std::remove(shown_.begin(), shown_.end(), &w), shown_.end());
  if (w.visible()) shown_.push_back(&w);
}

Window* Headless::activeWindow() const { return shown_.empty() ? nullptr : shown_.back(); }

void Headless::activate(Window& w) {
  const auto it = std::find(shown_.begin(), shown_.end(), &w);
  // Moves the window to the back of the vector, which is the front of the screen, and keeps the
  // others in order: A, B, C with A activated becomes B, C, A.
  if (it != shown_.end()) std::rotate(it, it + 1, shown_.end());
}

SettingList Headless::readSetting(const std::string&, const std::string& key) {
  const auto it = settings_.find(key);
  if (it == settings_.end()) return SettingList{SettingList::Status::Absent, {}, "(test)"};
  return it->second;
}

// Caption bar and frame together, plus the menu bar of a window with menus.
float Headless::frameHeight(const Window& w) {
  constexpr float kFrame = 405;
  constexpr float kMenuBar = 300;
  // 405 twips without menus, 705 with them.
  return kFrame + (w.menus().empty() ? 0.0f : kMenuBar);
}

void Headless::answer(int code, std::function<void()> whileOpen) {
  script_.push_back(Step{Action::Button, code, std::move(whileOpen)});
}

void Headless::dismiss(Action how, std::function<void()> whileOpen) {
  script_.push_back(Step{how, 0, std::move(whileOpen)});
}

const PromptRecord& Headless::lastPrompt() const {
  if (prompts_.empty()) throw std::logic_error("no prompt has been shown");
  return prompts_.back();
}

int Headless::messageBox(const std::string& text, int style, const std::string& title) {
  // Recorded before a step is taken, so a prompt that ends in UnscriptedPrompt is in the list too.
  prompts_.push_back(PromptRecord{text, style, title});
  const bool yesNo = (style & 7) == prompt::kYesNo;
  const bool secondDefault = (style & prompt::kSecondDefault) != 0;
  while (true) {
    if (script_.empty()) {
      throw UnscriptedPrompt("prompt \"" + text + "\" (\"" + title + "\", style " +
                             std::to_string(style) + ") opened with no scripted answer");
    }
    // The step leaves the queue before its callback runs, because the callback may queue more
    // steps or open a prompt that takes the next one.
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step.whileOpen) step.whileOpen();
    if (ended_) return prompt::kAnswerOk;  // the program ended under the prompt
    switch (step.action) {
      case Action::Button:
        // A Yes and No box accepts only those two codes and any other box only OK; a wrong code
        // throws instead of being passed to the program.
        if (yesNo ? (step.code == prompt::kAnswerYes || step.code == prompt::kAnswerNo)
                  : step.code == prompt::kAnswerOk) {
          return step.code;
        }
        throw UnscriptedPrompt("prompt \"" + text + "\" has no button answering " +
                               std::to_string(step.code));
      case Action::Enter:
        if (!yesNo) return prompt::kAnswerOk;
        return secondDefault ? prompt::kAnswerNo : prompt::kAnswerYes;
      case Action::Escape:
      case Action::CloseBox:
        if (!yesNo) return prompt::kAnswerOk;
        break;  // a Yes and No box ignores both; it stays open
    }
  }
}

void Headless::endProgram() {
  ended_ = true;
  shown_.clear();
}

bool Headless::canUse(const Window& w) const {
  // The promptOpen test is what keeps input from the windows while a message box waits, even input
  // sent from its `whileOpen` callback.
  return !ended_ && program_ && !program_->promptOpen() && w.realized() && w.visible();
}

bool Headless::canUse(const Element& e) const { return canUse(e.window()) && e.usableInWindow(); }

namespace {

// The element's place in its window's client coordinates.
void windowPlace(const Element& e, float& x, float& y) {
  x = e.left();
  y = e.top();
  // Each container adds its own place and its inset: left 600 in a box at 4500 with inset 30 gives
  // 5130.
  for (const PictureBox* b = e.container(); b; b = b->container()) {
    x += b->left() + b->inset();
    y += b->top() + b->inset();
  }
}

}  // namespace

bool Headless::click(Element& e) {
  if (!canUse(e)) return false;
  if (e.kind() == Kind::Timer || e.kind() == Kind::Menu) return false;
  // The player clicks the middle of the element; something lying over it
  // there takes the click instead.
  float x = 0, y = 0;
  windowPlace(e, x, y);
  // A line goes straight to the port's click, with no hit test and no press or release.
  if (e.kind() == Kind::Line) return Port(*program_).click(e);
  x += e.width() / 2;
  y += e.height() / 2;
  Window& w = e.window();
  if (w.hitTest(x, y) != &e) return false;
  const bool pressed = pointer(w, PointerEvent::Action::Press, x, y, 1, 0);
  // The press's handler may have ended the program or closed the window.
  if (!ended_ && w.realized()) pointer(w, PointerEvent::Action::Release, x, y, 1, 0);
  // The result is that of the press; the release may have been skipped.
  return pressed;
}

bool Headless::pointer(Window& w, PointerEvent::Action action, float x, float y,
                       std::int16_t button, std::int16_t shift) {
  if (!canUse(w)) return false;
  PointerEvent ev;
  ev.action = action;
  ev.shift = shift;
  ev.x = x;
  ev.y = y;
  switch (action) {
    case PointerEvent::Action::Press:
      // Comes before the event is sent, so the press's handler already finds its window active.
      activate(w);
      // One bit for each button, shared by all windows: 1 and then 2 pressed gives 3, and
      // releasing 1 leaves 2.
      held_ = static_cast<std::int16_t>(held_ | button);
      ev.button = button;
      break;
    case PointerEvent::Action::Release:
      held_ = static_cast<std::int16_t>(held_ & ~button);
      ev.button = button;
      break;
    case PointerEvent::Action::Move:
      break;
  }
  // A press counts itself and a release no longer does. A move adds `button` for this event only,
  // without storing it in held_.
  ev.buttons =
      static_cast<std::int16_t>(action == PointerEvent::Action::Move ? held_ | button : held_);
  return Port(*program_).pointer(w, ev);
}

bool Headless::pressAt(Window& w, float x, float y, std::int16_t button, std::int16_t shift) {
  return pointer(w, PointerEvent::Action::Press, x, y, button, shift);
}
bool Headless::moveTo(Window& w, float x, float y, std::int16_t button, std::int16_t shift) {
  return pointer(w, PointerEvent::Action::Move, x, y, button, shift);
}
bool Headless::releaseAt(Window& w, float x, float y, std::int16_t button, std::int16_t shift) {
  return pointer(w, PointerEvent::Action::Release, x, y, button, shift);
}

bool Headless::keyPress(Window& w, std::int16_t ch) {
  // Keys need the active window, while pointer events reach any usable one.
  if (!canUse(w) || activeWindow() != &w) return false;
  return Port(*program_).keyPress(w, w.focused(), ch);
}

bool Headless::focus(Element& e) {
  if (!canUse(e) || !e.focusable()) return false;
  e.window().setFocused(&e);
  return true;
}

bool Headless::type(TextBox& t, std::string_view text) {
  if (!focus(t) || activeWindow() != &t.window()) return false;
  // A handler may close the box's window, and the box goes with it: after
  // that, `t` must not be touched again.
  struct Watch {
    Headless& ui;
    const Window* outer;
    bool outerGone;
    Watch(Headless& h, const Window& w) : ui(h), outer(h.typingInto_), outerGone(h.typingGone_) {
      ui.typingInto_ = &w;
      ui.typingGone_ = false;
    }
    ~Watch() {
      ui.typingInto_ = outer;
      ui.typingGone_ = outerGone;
    }
  } watch(*this, t.window());
  for (char c : text) {
    // Through unsigned char, so that a byte above 127 gives a positive code: 0xE9 is 233, not -23.
    const auto ch = static_cast<std::int16_t>(static_cast<unsigned char>(c));
    if (!Port(*program_).keyPress(t.window(), &t, ch)) return false;
    // Still true, since the character was delivered. The same test follows each call that can run
    // a handler, before `t` is used again.
    if (ended_ || typingGone_) return true;
    // The box inserts the character after the handler has run.
    Port(*program_).textEdited(t, t.text() + c);
    if (ended_ || typingGone_) return true;
    // The release carries the key, not the character: 'a' is pressed as 97 and released as 65.
    const int upper = std::toupper(static_cast<unsigned char>(c));
    Port(*program_).keyUp(t, static_cast<std::int16_t>(upper), 0);
    if (ended_ || typingGone_) return true;
  }
  return true;
}

bool Headless::enter(Window& w) {
  if (!canUse(w) || activeWindow() != &w) return false;
  return Port(*program_).enter(w, w.focused());
}

bool Headless::chooseMenu(Menu& item) {
  if (!canUse(item.window()) || !item.reachable() || item.separator()) return false;
  if (!item.parentMenu() && !item.items().empty()) return false;  // a menu opens, no command
  return Port(*program_).menu(item);
}

bool Headless::shortcut(Window& w, std::string_view keys) {
  if (!canUse(w) || activeWindow() != &w) return false;
  for (Element* e : w.elements()) {
    if (e->kind() != Kind::Menu) continue;
    auto& m = static_cast<Menu&>(*e);
    // An unreachable item with the same keys does not end the search; the first reachable one is
    // chosen.
    if (m.shortcut() == keys && m.reachable()) return Port(*program_).menu(m);
  }
  return false;
}

bool Headless::closeBox(Window& w) {
  if (!canUse(w) || !w.controlBox()) return false;
  return Port(*program_).closeRequest(w);
}

}  // namespace shell::testing
