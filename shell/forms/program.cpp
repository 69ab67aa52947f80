#include "shell/forms/program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "shell/forms/facility.h"

namespace shell {

Program::Program(Facility& facility) : facility_(facility) { facility_.attach(*this); }

Program::~Program() {
  // No wake-up may come for a program that is gone.
  delivery_.leave();
  // Windows go before the facility's records of them.
  for (auto& slot : windows_) {
    if (slot.window->realized_) {
      slot.window->realized_ = false;
      facility_.windowDestroyed(*slot.window);
    }
  }
  windows_.clear();
  graveyard_.clear();
}

const ShellInfo& Program::shell() const {
  if (!shell_) {
    std::fprintf(stderr, "the program has no shell values\n");
    std::abort();
  }
  return *shell_;
}

Window& Program::mainWindow() {
  if (!main_) {
    std::fprintf(stderr, "the program has no main window\n");
    std::abort();
  }
  return main_();
}

Window* Program::findByType(std::type_index t) const {
  for (const auto& slot : windows_) {
    if (slot.type == t) return slot.window.get();
  }
  return nullptr;
}

std::vector<Window*> Program::windows() const {
  std::vector<Window*> out;
  out.reserve(windows_.size());
  for (const auto& slot : windows_) out.push_back(slot.window.get());
  return out;
}

void Program::adopt(std::type_index t, std::unique_ptr<Window> owned) {
  // A reference after the end (from a handler still unwinding) must not
  // bring a window back; it stays unrealized and draws nothing.
  Window& w = *owned;
  windows_.push_back(Slot{t, std::move(owned)});
  if (ended_) return;
  w.realized_ = true;
  noteChange();
  noteImpure();
  if (w.startState() == WindowState::Maximized) {
    facility_.maximizedClient(w, w.clientWidth_, w.clientHeight_);
  }
  facility_.windowCreated(w);
  delivery_.windowMade(w);
  if (w.onLoad) w.onLoad();
}

bool Program::dispatch(Event kind, const std::function<void()>& handler) {
  if (ended_) return false;
  if (kind == Event::Input && promptDepth_ > 0) return false;
  if (kind != Event::Tick) noteChange();
  // A running handler that calls in itself (program().closeRequest(w) in a
  // click) rather than a tick under its prompt: if the program ends in
  // here, that handler must not go on either.
  const bool calledByHandler = depth_ > 0 && promptDepth_ == handlerPromptDepth_;
  struct Depth {
    Program& p;
    int outerPromptDepth;
    explicit Depth(Program& prog) : p(prog), outerPromptDepth(prog.handlerPromptDepth_) {
      ++p.depth_;
      p.handlerPromptDepth_ = p.promptDepth_;
    }
    ~Depth() {
      p.handlerPromptDepth_ = outerPromptDepth;
      if (--p.depth_ == 0) p.graveyard_.clear();
    }
  } depth(*this);
  try {
    handler();
  } catch (const ProgramEnded&) {
    // EndProgram unwound every handler of this event, up to here.
    if (calledByHandler) throw;
  }
  return true;
}

void Program::endProgram() {
  if (!ended_) {
    ended_ = true;
    for (auto& slot : windows_) slot.window->realized_ = false;
    router_.clear();
    delivery_.stop();
    facility_.endProgram();
    for (auto& slot : windows_) {
      facility_.windowDestroyed(*slot.window);
      graveyard_.push_back(std::move(slot.window));
    }
    windows_.clear();
    terminates_.clear();
  }
  throw ProgramEnded{};
}

int Program::msgBox(std::string_view text, int style, std::string_view title) {
  if (ended_) throw ProgramEnded{};
  noteImpure();
  struct Open {
    Program& p;
    explicit Open(Program& prog) : p(prog) {
      ++p.promptDepth_;
      p.noteChange();
    }
    ~Open() {
      --p.promptDepth_;
      p.noteChange();
    }
  };
  int answer = 0;
  {
    Open open(*this);
    answer = facility_.messageBox(std::string(text), style, std::string(title));
  }
  // A tick under the prompt may have ended the program: the waiting
  // handler must not go on.
  if (ended_) throw ProgramEnded{};
  return answer;
}

void Program::destroy(Window& w) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const Slot& s) { return s.window.get() == &w; });
  if (it == windows_.end()) return;
  w.realized_ = false;
  w.visible_ = false;
  router_.windowGone(w);
  delivery_.disarmWindow(w);
  noteChange();
  noteImpure();
  delivery_.reschedule();
  facility_.windowDestroyed(w);
  if (w.onTerminate) terminates_.push_back(w.onTerminate);
  graveyard_.push_back(std::move(it->window));
  windows_.erase(it);
  if (windows_.empty()) endByItself();
}

void Program::endByItself() {
  // Hidden windows count as existing, so this runs only once none is left.
  auto handlers = std::move(terminates_);
  terminates_.clear();
  for (auto& h : handlers) h();  // may call EndProgram, which unwinds
  if (!ended_ && windows_.empty()) {
    ended_ = true;
    delivery_.stop();
    facility_.endProgram();
    throw ProgramEnded{};
  }
}

void Program::beep() {
  noteImpure();
  facility_.beep();
}

void Program::randomize() {
  noteImpure();
  chance_.reseed(facility_.secondsSinceMidnight());
}

SettingList Program::readSetting(const std::string& programName, const std::string& key) {
  noteImpure();  // the file may change between reads
  return facility_.readSetting(programName, key);
}

bool Program::pointer(Window& w, const PointerEvent& e) { return router_.route(w, e); }

void Program::runDueTimers() { delivery_.runDue(); }

bool Program::tick(Timer& t) { return delivery_.deliver(t, false); }

void Program::clientResized(Window& w, float width, float height) {
  if (!w.realized() || (width == w.scaleWidth() && height == w.scaleHeight())) return;
  w.clientWidth_ = width;
  w.clientHeight_ = height;
  noteChange();
  if (w.onResize) {
    // Under a prompt too: the layout must follow the window's size.
    dispatch(Event::Notice, [&] {
      if (w.realized() && w.onResize) w.onResize();
    });
  }
}

bool Program::click(Element& e) {
  return dispatch(Event::Input, [&] { e.fireClick(); });
}

bool Program::toggle(CheckBox& c) {
  // From outside the router (Space, assistive technology): the same click,
  // refused on a box the player could not click.
  if (!c.usableInWindow()) return false;
  return dispatch(Event::Input, [&] { playerClick(c); });
}

bool Program::keyPress(Window& w, Element* focused, std::int16_t ch) {
  return dispatch(Event::Input, [&] {
    if (w.keyPreview() && w.onKeyPress) w.onKeyPress(ch);
    if (focused && focused->kind() == Kind::TextBox) {
      auto& t = static_cast<TextBox&>(*focused);
      if (t.onKeyPress) t.onKeyPress(ch);
    }
  });
}

bool Program::enter(Window& w, Element* focused) {
  const auto usable = [](const Element* e) { return e && e->usableInWindow(); };
  Element* target = nullptr;
  if (focused && focused->kind() == Kind::Button && usable(focused)) {
    target = focused;
  } else if (usable(w.defaultButton())) {
    target = w.defaultButton();
  }
  return target && click(*target);
}

bool Program::keyUp(TextBox& t, std::int16_t key, std::int16_t shift) {
  return dispatch(Event::Input, [&] {
    if (t.onKeyUp) t.onKeyUp(key, shift);
  });
}

bool Program::textEdited(TextBox& t, std::string text) {
  if (!t.usableInWindow()) return false;
  return dispatch(Event::Input, [&] { t.editedByPlayer(std::move(text)); });
}

bool Program::menu(Menu& item) {
  return dispatch(Event::Input, [&] {
    if (item.reachable()) item.fireClick();
  });
}

bool Program::closeRequest(Window& w) {
  // No control box, no way to close it from outside (a window manager's
  // close, Alt+F4); its own button puts it away.
  if (!w.controlBox()) return false;
  return dispatch(Event::Input, [&] {
    if (!w.realized()) return;
    bool cancel = false;
    if (w.onQueryUnload) w.onQueryUnload(cancel);
    if (cancel || !w.realized()) return;
    if (w.onUnload) w.onUnload();
    if (!w.realized()) return;
    destroy(w);
  });
}

}  // namespace shell
