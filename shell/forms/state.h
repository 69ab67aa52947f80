// A piece of a window's state that lives outside its elements (a flag that
// a prompt is open, a step of a sequence). Writes that change the value
// count as changes of the program, like an element's property, so that a
// sleeping timer wakes for them.
#pragma once

#include <utility>

#include "shell/forms/program.h"
#include "shell/forms/window.h"

namespace shell {

template <class T>
class State {
 public:
  State(Window& owner, T initial) : program_(owner.program()), value_(std::move(initial)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  const T& get() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)

  void set(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    program_.noteChange();
  }
  State& operator=(T v) {
    set(std::move(v));
    return *this;
  }

 private:
  Program& program_;
  T value_;
};

}  // namespace shell
