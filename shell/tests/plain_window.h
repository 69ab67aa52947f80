// Windows of the runtime tests' own, and a journal of the handlers they run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/forms/captions.h"
#include "shell/forms/program.h"
#include "shell/testing/session.h"

namespace shell::tests {

// What the windows' handlers did, in order. Cleared by every Journaled
// test.
struct Journal {
  std::vector<std::string> lines;
  // Whether close-request handlers cancel.
  bool refuseClose = false;
  // Runs at the end of every load handler.
  std::function<void(Window&)> afterLoad;

  void note(std::string line) { lines.push_back(std::move(line)); }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  bool has(const std::string& line) const { return count(line) > 0; }
};

inline Journal& journal() {
  static Journal j;
  return j;
}

class Journaled : public ::testing::Test {
 protected:
  Journaled() { journal() = Journal{}; }
  ~Journaled() override { journal() = Journal{}; }
};

// A window with a button, a text box, a label, a menu and two timers:
// Timer1 is off by design, Timer2 ticks every 250 ms from creation and
// counts its ticks in the hidden Label2. Load, close request, unload and
// terminate write to the journal, as does a click on Command1.
template <int N>
class Plain : public Window {
 public:
  explicit Plain(Program& p)
      : Window(p, "Form" + std::to_string(N)),
        mnuFile(*this, "mnuFile", "&File"),
        mnuGo(mnuFile, "mnuGo", "&Go", "Ctrl+G"),
        Command1(*this, "Command1"),
        Text1(*this, "Text1"),
        Label1(*this, "Label1"),
        Label2(*this, "Label2"),
        Image1(*this, "Image1"),
        Timer1(*this, "Timer1"),
        Timer2(*this, "Timer2") {
    setCaption("Form " + std::to_string(N));
    move(600.0f * N, 600.0f * N, 4800, 3600);
    Command1.move(120, 120, 1200, 375);
    Command1.setCaption("Go");
    Text1.move(120, 600, 1200, 285);
    Label1.move(120, 1000, 1200, 255);
    Label1.setCaption("design");
    Label2.setVisible(false);
    setNumber(Label2, 0);
    Image1.move(2000, 120, 480, 480);
    Image1.setPicture(Picture::load(":/shell/palm.svg"));
    Timer1.setInterval(100);
    Timer1.setEnabled(false);
    Timer2.setInterval(250);

    onLoad = [this] {
      journal().note(name() + " load");
      if (journal().afterLoad) journal().afterLoad(*this);
    };
    onQueryUnload = [this](bool& cancel) {
      journal().note(name() + " close request");
      cancel = journal().refuseClose;
    };
    onUnload = [this] { journal().note(name() + " unload"); };
    onTerminate = [n = name()] { journal().note(n + " terminate"); };
    Command1.onClick = [this] { journal().note(name() + " click"); };
    mnuGo.onClick = [this] { journal().note(name() + " menu"); };
    Timer2.onTick = [this] { addNumber(Label2, 1); };
  }

  Menu mnuFile;
  Menu mnuGo;
  Button Command1;
  TextBox Text1;
  Label Label1;
  Label Label2;  // Timer2's ticks
  Image Image1;
  Timer Timer1;
  Timer Timer2;
};

using Form1 = Plain<1>;
using Form2 = Plain<2>;
using Form3 = Plain<3>;

// A program that starts with Form1 shown.
struct Started {
  testing::Harness h{[](Program& p) { p.start<Form1>(); }};
  testing::Headless& ui = h.ui;
  Program& program = h.program;
  Form1& form1 = h.form<Form1>();
};

}  // namespace shell::tests
