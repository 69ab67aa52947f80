// The way into a program for its facilities (and their tests): every event
// as the player or the platform makes it. Game code never comes in here; it
// speaks to its windows and elements, and the build keeps this header from
// it.
#pragma once

#if !defined(TELLMOOR_FACILITY)
#error "shell/forms/port.h is for the model's facilities"
#endif

#include <cstdint>
#include <string>

#include "shell/forms/facility.h"
#include "shell/forms/program.h"

namespace shell {

class Port {
 public:
  explicit Port(Program& p) : p_(p) {}

  Facility& facility() const { return p_.facility(); }

  bool pointer(Window& w, const PointerEvent& e) { return p_.pointer(w, e); }
  void runDueTimers() { p_.runDueTimers(); }
  void clientResized(Window& w, float width, float height) { p_.clientResized(w, width, height); }
  bool click(Element& e) { return p_.click(e); }
  bool toggle(CheckBox& c) { return p_.toggle(c); }
  bool keyPress(Window& w, Element* focused, std::int16_t ch) {
    return p_.keyPress(w, focused, ch);
  }
  bool keyUp(TextBox& t, std::int16_t key, std::int16_t shift) { return p_.keyUp(t, key, shift); }
  bool enter(Window& w, Element* focused) { return p_.enter(w, focused); }
  bool textEdited(TextBox& t, std::string text) { return p_.textEdited(t, std::move(text)); }
  bool menu(Menu& item) { return p_.menu(item); }
  bool closeRequest(Window& w) { return p_.closeRequest(w); }
  bool tick(Timer& t) { return p_.tick(t); }

 private:
  Program& p_;
};

}  // namespace shell
