// A whole program on the headless facility, for tests.
#pragma once

#include <functional>

#include "shell/forms/program.h"
#include "shell/testing/headless.h"
#include "shell/windows/shell_windows.h"

namespace shell::testing {

// Starts a program as its main() would: `start` gives the program its shell
// values and main window and starts the splash. The clock is set first.
struct Harness {
  Headless ui;
  shell::Program program{ui};

  explicit Harness(const std::function<void(shell::Program&)>& start, float clock = 43200.0f) {
    ui.setClock(clock);
    start(program);
  }

  // Lets the splash's second pass, so that the main window shows.
  void handOver() { ui.advance(1000); }
  template <class W>
  W& form() {
    return program.form<W>();
  }
  template <class W>
  W* find() const {
    return program.find<W>();
  }
};

// A program made of the shell and one main window, for the shell's own
// tests.
template <class Main>
struct Session : Harness {
  explicit Session(const ShellInfo& info, float clock = 43200.0f)
      : Harness(
            [&info](shell::Program& p) {
              p.setShell(info);
              p.setMainWindow<Main>();
              p.start<Form300>();
            },
            clock) {}

  Main& handOver() {
    Harness::handOver();
    return program.template form<Main>();
  }
  Main& main() { return program.template form<Main>(); }
};

}  // namespace shell::testing
