// Cases that both facilities must run alike: a small driver that each
// facility implements, a window to run them on, and a log of what its
// handlers saw. The headless suite and the Qt suite run the same tables.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "shell/forms/program.h"
#include "shell/forms/window.h"
#include "shell/testing/case_name.h"

namespace shell::testing::cases {

// What a case does to a program. Times are milliseconds since the case
// began; places are twips of the window's client area.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual Program& program() = 0;
  // Lets `ms` pass with the program idle: it handles what comes.
  virtual void advance(std::int64_t ms) = 0;
  // Keeps the thread busy for `ms`, as a long handler does: no tick runs.
  virtual void stall(std::int64_t ms) = 0;
  virtual std::int64_t now() = 0;
  // The next prompt: `whileOpen` runs with it open, then `ms` pass, then
  // it is answered OK (unless the program ended meanwhile).
  virtual void answerAfter(std::int64_t ms, std::function<void()> whileOpen = {}) = 0;
  virtual void press(Window& w, float x, float y, std::int16_t button = 1) = 0;
  // A move with the buttons held so far.
  virtual void move(Window& w, float x, float y) = 0;
  virtual void release(Window& w, float x, float y, std::int16_t button = 1) = 0;
  virtual bool ended() = 0;
  // How late a real tick may come, in ms: 0 on virtual time.
  virtual std::int64_t slack() const = 0;
};

// The window every case runs on. Its log lives in the model too (the
// count of lines in Label9), so that a tick that logs is a tick that
// changes something and never sleeps.
class CaseWindow : public Window {
 public:
  explicit CaseWindow(Program& p)
      : Window(p, "Form1"),
        Command1(*this, "Command1"),
        CheckBox1(*this, "CheckBox1"),
        Label1(*this, "Label1"),
        Image1(*this, "Image1"),
        Image2(*this, "Image2"),
        Shape1(*this, "Shape1"),
        Picture1(*this, "Picture1"),
        Image3(Picture1, "Image3"),
        Label9(*this, "Label9"),
        Timer1(*this, "Timer1"),
        Timer2(*this, "Timer2"),
        Timer3(*this, "Timer3") {
    setCaption("Cases");
    move(1500, 1500, 7500, 3600);
    Command1.move(300, 300, 1500, 600);
    Command1.setCaption("Go");
    CheckBox1.move(300, 1800, 1500, 300);
    CheckBox1.setCaption("Tick");
    Label1.move(300, 1200, 1500, 300);
    Label1.setCaption("Label");
    Image1.move(2100, 300, 900, 900);  // no handlers: the pointer passes
    Image1.setPicture(Picture::load(":/shell/palm.svg"));
    Image2.move(3300, 300, 900, 900);
    Image2.setPicture(Picture::load(":/shell/palm.svg"));
    Shape1.move(2100, 1500, 900, 900);
    Picture1.move(4500, 300, 2400, 2400);
    Picture1.setBorderStyle(0);
    Image3.move(600, 600, 900, 900);
    Image3.setPicture(Picture::load(":/shell/palm.svg"));
    Label9.move(4500, 3000, 1500, 300);
    Label9.setCaption("0");
    for (Timer* t : {&Timer1, &Timer2, &Timer3}) {
      t->setEnabled(false);
      t->setInterval(100);
    }
  }

  void note(std::string line) {
    lines.push_back(std::move(line));
    Label9.setCaption(std::to_string(lines.size()));
  }
  // "what @ms", the time since the case began.
  void stamp(const std::string& what, std::int64_t at) { note(what + " @" + std::to_string(at)); }
  // Logs every pointer event and click of an element, in its coordinates.
  void watch(Element& e) {
    const auto at = [](const Pointer& p) {
      return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    };
    const std::string n = e.name();
    e.onMouseDown = [this, n, at](const Pointer& p) { note(n + " down " + at(p)); };
    e.onMouseMove = [this, n, at](const Pointer& p) { note(n + " move " + at(p)); };
    e.onMouseUp = [this, n, at](const Pointer& p) { note(n + " up " + at(p)); };
    e.onClick = [this, n] { note(n + " click"); };
  }
  void watchWindow() {
    const auto at = [](const Pointer& p) {
      return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    };
    onMouseDown = [this, at](const Pointer& p) { note("window down " + at(p)); };
    onMouseMove = [this, at](const Pointer& p) { note("window move " + at(p)); };
    onMouseUp = [this, at](const Pointer& p) { note("window up " + at(p)); };
  }

  Button Command1;
  CheckBox CheckBox1;
  Label Label1;
  Image Image1;
  Image Image2;
  Shape Shape1;
  PictureBox Picture1;
  Image Image3;
  Label Label9;  // the log's length
  Timer Timer1;
  Timer Timer2;
  Timer Timer3;
  // Kept outside the window, which the end of the program destroys; the
  // driver clears it as a case begins.
  static inline std::vector<std::string> lines;
};

// A case: a name, a script, and the log it must leave. Lines that end in
// " @<ms>" match a logged time from <ms> to <ms> + the driver's slack.
struct Case {
  const char* name;
  std::function<void(Driver&, CaseWindow&)> run;
  std::vector<std::string> expect;
  // Whether the program must have ended.
  bool ends = false;
};

using shell::testing::PrintTo;

// Whether a logged line is the expected one, within the slack.
inline bool sameLine(const std::string& expected, const std::string& got, std::int64_t slack) {
  const auto e = expected.rfind(" @");
  const auto g = got.rfind(" @");
  if (e == std::string::npos || g == std::string::npos) return expected == got;
  if (expected.substr(0, e) != got.substr(0, g)) return false;
  const std::int64_t want = std::atoll(expected.c_str() + e + 2);
  const std::int64_t at = std::atoll(got.c_str() + g + 2);
  return at >= want && at <= want + slack;
}

inline bool sameLog(const std::vector<std::string>& expected, const std::vector<std::string>& got,
                    std::int64_t slack) {
  if (expected.size() != got.size()) return false;
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (!sameLine(expected[i], got[i], slack)) return false;
  }
  return true;
}

}  // namespace shell::testing::cases
