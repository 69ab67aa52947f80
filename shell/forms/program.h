// One running program: its windows, its one way in for every event, its
// prompts, its chance generator and its end. Where a pointer event goes is
// the pointer router's (pointer_router.h), when timers tick the timer
// delivery's (timer_delivery.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "shell/forms/chance.h"
#include "shell/forms/pointer_router.h"
#include "shell/forms/setting.h"
#include "shell/forms/timer_delivery.h"
#include "shell/forms/window.h"

namespace shell {

struct ShellInfo;
class Facility;
class Port;

// Thrown by EndProgram to unwind every handler on the stack; the program's
// dispatch catches it. Game code never catches it.
struct ProgramEnded {};

// A sleeping timer's tick, run anyway to check that leaving it out could
// not be seen, changed something or did something that cannot be left
// out. The state it read lives outside the model (a plain member of a
// window instead of a State<T>). Not caught by the program's dispatch.
struct SleepViolation : std::logic_error {
  using std::logic_error::logic_error;
};

// MessagePrompt style codes and answers.
namespace prompt {
inline constexpr int kOk = 0;
inline constexpr int kYesNo = 4;
inline constexpr int kStop = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kSecondDefault = 256;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
}  // namespace prompt

class Program {
 public:
  explicit Program(Facility& facility);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // The shell's per-program values (splash title, Help text, icons).
  void setShell(const ShellInfo& info) { shell_ = &info; }
  const ShellInfo& shell() const;

  // The game's main window, which the splash shows at its hand-over.
  template <class W>
  void setMainWindow() {
    main_ = [this]() -> Window& { return form<W>(); };
  }
  Window& mainWindow();

  // Creates and shows the start window. Call once, before the event loop.
  template <class W>
  void start() {
    dispatch(Event::Start, [this] {
      Window& w = form<W>();
      w.show();
    });
  }

  // A reference to a window: creates it, hidden and in its design state,
  // and runs its load handler, when it does not exist yet.
  template <class W>
  W& form() {
    if (W* w = find<W>()) return *w;
    auto owned = std::make_unique<W>(*this);
    W& w = *owned;
    adopt(std::type_index(typeid(W)), std::move(owned));
    return w;
  }
  // The window if it exists, without creating it.
  template <class W>
  W* find() const {
    return static_cast<W*>(findByType(std::type_index(typeid(W))));
  }
  // Every existing window, in order of creation.
  std::vector<Window*> windows() const;

  // EndProgram: destroys every window at once, runs no further handler and
  // never returns to its caller.
  [[noreturn]] void endProgram();
  bool ended() const { return ended_; }

  // MessagePrompt: a modal box; returns 1, 6 or 7. While it is open no
  // input reaches any window, and timers keep ticking nested inside the
  // caller. If the program ends meanwhile, this never returns.
  int msgBox(std::string_view text, int style = prompt::kOk, std::string_view title = {});
  bool promptOpen() const { return promptDepth_ > 0; }

  void beep();

  // ClockRandom.
  void randomize();
  Chance& chance() {
    noteImpure();
    return chance_;
  }
  // The integer part of rnd() * n in single precision, as 16 bits.
  Index draw(float n) {
    noteImpure();
    return chance_.draw(n);
  }

  // A change of the program's state: an effective property write, input,
  // a window made or gone, a prompt opened or closed, a timer switched, a
  // State<T> written, a client size. Wakes every sleeping timer.
  void noteChange() {
    ++changes_;
    if (delivery_.anyAsleep()) delivery_.wakeSleepers();
  }
  // The running handler did something a left-out tick could not repeat
  // unseen (a draw, a clock read, a prompt, a beep, a printed line, a
  // timer switched, a window made or gone).
  void noteImpure() { impure_ = true; }

  // Every enabled timer's schedule. A tick that changed nothing and did
  // nothing impure puts its timer to sleep: it leaves the delivery order
  // until the next change, and then ticks again in its old phase, no later
  // than one interval after the change.
  const TimerQueue& timers() const { return delivery_.queue(); }

  // The setting `key` from the user's configuration of the program named
  // `programName` (its program file's name).
  SettingList readSetting(const std::string& programName, const std::string& key);

 private:
  friend class Window;
  // Facilities reach the program through a Port (shell/forms/port.h).
  friend class Port;
  friend class PointerRouter;
  friend class TimerDelivery;

  // --- The one way in for every event, for the facilities. ------------
  // A raw pointer event in `w`'s client coordinates: the program's router
  // decides which element or window it reaches. A press goes to the
  // topmost element under the pointer that takes pointer events (or the
  // window) and focuses it when it can hold the focus; that element takes
  // every move and release, in its own coordinates, until all buttons are
  // up; a left release over it clicks it (a check box flips first).
  // Buttons without one held go to whatever lies under the pointer.
  // Disabled elements take nothing. Refused while a prompt is open.
  // Returns whether a handler ran.
  bool pointer(Window& w, const PointerEvent& e);
  // Delivers every timer tick that is due by the facility's clock.
  void runDueTimers();
  // The facility saw a window's client area take a new size (twips).
  void clientResized(Window& w, float width, float height);

  // Input is refused under a prompt; a Notice (the platform tells of a
  // change, such as a new client size) and a Tick run there too.
  enum class Event : std::uint8_t { Start, Input, Tick, Notice };
  // Runs `handler` as one event: dropped once the program has ended, and
  // for input while a prompt is open. Catches the unwinding of EndProgram,
  // except where a running handler called in directly: that handler
  // unwinds with it. Returns whether the event ran.
  bool dispatch(Event kind, const std::function<void()>& handler);

  bool click(Element& e);
  // A check box clicked by the player: its value flips, then its click.
  bool toggle(CheckBox& c);
  // A typed character: the window's key preview first, then the focused
  // element's own key handler (a text box's).
  bool keyPress(Window& w, Element* focused, std::int16_t ch);
  bool keyUp(TextBox& t, std::int16_t key, std::int16_t shift);
  // Enter: clicks the focused button, else the window's default button,
  // and never reaches a key handler. Returns whether a button was clicked.
  bool enter(Window& w, Element* focused);
  // The text of a box changed from outside (typing, a paste, a drop, an
  // input method, assistive technology); the facility passes the new text
  // and afterwards shows what the box holds, which is the old text where
  // the box refuses the new one (`TextBox::accepts`). Returns whether the
  // edit ran: not under a prompt, nor on a hidden or disabled box.
  bool textEdited(TextBox& t, std::string text);
  bool menu(Menu& item);
  // The player asks to close a window: close-request handler (may cancel),
  // unload handler, then the window is destroyed. A window without a
  // control box refuses: nothing runs and it stays as it was.
  bool closeRequest(Window& w);
  // Delivers one tick of `t` now, as runDueTimers does.
  bool tick(Timer& t);

  Facility& facility() const { return facility_; }

  struct Slot {
    std::type_index type;
    std::unique_ptr<Window> window;
  };
  Window* findByType(std::type_index t) const;
  void adopt(std::type_index t, std::unique_ptr<Window> w);
  void destroy(Window& w);
  void endByItself();

  Facility& facility_;
  const ShellInfo* shell_ = nullptr;
  std::function<Window&()> main_;
  std::vector<Slot> windows_;
  // Destroyed windows wait here until no handler is running any more.
  std::vector<std::unique_ptr<Window>> graveyard_;
  // Terminate handlers of destroyed windows, run when the program ends by
  // itself.
  std::vector<std::function<void()>> terminates_;
  Chance chance_;
  int depth_ = 0;
  int promptDepth_ = 0;
  // The prompt depth at which the innermost running handler started.
  int handlerPromptDepth_ = 0;
  bool ended_ = false;
  std::uint64_t changes_ = 0;
  bool impure_ = false;
  TimerDelivery delivery_{*this};
  PointerRouter router_{*this};
};

}  // namespace shell
