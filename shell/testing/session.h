// A whole program on the headless facility, for tests: the shell's values,
// the game's main window and the splash started as the program starts.
#pragma once

#include "shell/forms/program.h"
#include "shell/testing/headless.h"
#include "shell/windows/shell_windows.h"

namespace shell::testing {

template <class Main>
struct Session {
  Headless ui;
  Program program{ui};

  explicit Session(const ShellInfo& info, float clock = 43200.0f) {
    ui.setClock(clock);
    program.setShell(info);
    program.setMainWindow<Main>();
    program.start<Form300>();
  }

  // Lets the splash's second pass, so the main window shows.
  Main& handOver() {
    ui.advance(1000);
    return program.form<Main>();
  }
  Main& main() { return program.form<Main>(); }
  template <class W>
  W* find() const {
    return program.find<W>();
  }
};

}  // namespace shell::testing
