// Helpers for the Qt facility's tests: a program on real widgets, the
// widgets' places, a picture to draw and ways to act on open prompts.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"

namespace shell::qt::testing {

// A program on the Qt facility. Windows are made through the program, as
// game code makes them.
struct QtProgram {
  QtFacility ui;
  Program program{ui};

  // Creates and shows a window and waits (bounded) until it is active.
  template <class W>
  W& open() {
    W& w = program.form<W>();
    w.show();
    QWidget* f = ui.frame(w);
    EXPECT_TRUE(f && QTest::qWaitForWindowActive(f, 5000));
    return w;
  }
  QWidget* widget(const Element& e) const { return ui.widget(e); }
  QWindow* handle(const Window& w) const { return ui.frame(w)->windowHandle(); }
  // A point of an element in its window's top-level coordinates.
  QPoint at(const Element& e, QPoint local) const {
    return ui.widget(e)->mapTo(ui.frame(e.window()), local);
  }
  QPoint centre(const Element& e) const { return at(e, ui.widget(e)->rect().center()); }
  // A point of the client area in top-level coordinates.
  QPoint onClient(const Window& w, QPoint local) const {
    return ui.client(w)->mapTo(ui.frame(w), local);
  }
};

// A configuration folder of the test's own in place of the user's
// ($XDG_CONFIG_HOME, put back afterwards), holding `path`, the settings
// file of the program named `program`.
class ConfigFolder : public ::testing::Test {
 protected:
  explicit ConfigFolder(QString program) : program_(std::move(program)) {}
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    ASSERT_TRUE(QDir(dir.path()).mkpath("tellmoor"));
    path = dir.path() + "/tellmoor/" + program_ + ".conf";
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", old); }

  void write(const QByteArray& body) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(body), body.size());
  }

  QTemporaryDir dir;
  QByteArray old;
  QString path;

 private:
  QString program_;
};

// Virtual time on the Qt facility: the program's clock is the test's, and
// moves only when the test moves it. Each wake-up it asks for fires in the
// real event loop once the clock has reached it, so ticks come exactly as
// the clock says, whatever the machine's load.
class VirtualTime {
 public:
  explicit VirtualTime(QtFacility& ui) : ui_(ui) {
    ui_.setClockForTests([this] { return now_; });
  }
  ~VirtualTime() { ui_.setClockForTests({}); }
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;

  std::int64_t now() const { return now_; }
  // Moves the clock on by `ms`, stopping at each wake-up on the way, so
  // that every tick due meanwhile comes at its time and in order.
  void advance(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    while (!ui_.ended()) {
      const auto due = ui_.wakeDue();
      if (!due || *due > until) break;
      now_ = std::max(now_, *due);
      ui_.clockMoved();
      settle();
    }
    now_ = until;
    ui_.clockMoved();
    settle();
  }
  // Moves the clock on with nothing handled meanwhile, as a handler that
  // holds the thread does.
  void jump(std::int64_t ms) { now_ += ms; }
  // Runs the event loop until the wake timer has fired and is not armed
  // again for the present time.
  void settle() {
    for (int i = 0; i < 10000 && ui_.waking(); ++i) QCoreApplication::processEvents();
  }

 private:
  QtFacility& ui_;
  std::int64_t now_ = 1000;
};

// A key pressed and released, with the text a desktop gives with it (the
// test library's own guess ignores Shift and Ctrl).
inline void typeKey(QWindow* w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
  QTest::sendKeyEvent(QTest::Click, w, key, text, mods);
}

// A 32 x 32 picture: left half red, right half blue.
inline const std::string& halvesPicture() {
  static QTemporaryDir dir;
  static const std::string path = [] {
    const QString file = dir.filePath(QStringLiteral("halves.svg"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
      f.write(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
          R"(<rect x="0" y="0" width="16" height="32" fill="#ff0000"/>)"
          R"(<rect x="16" y="0" width="16" height="32" fill="#0000ff"/></svg>)");
    }
    return file.toStdString();
  }();
  return path;
}

inline QMessageBox* openPrompt() {
  QMessageBox* box = nullptr;
  const bool open = QTest::qWaitFor(
      [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box != nullptr && box->isVisible();
      },
      5000);
  return open ? box : nullptr;
}

// Runs `act` on the next prompt once it is open, from inside its event loop.
inline void whenPromptOpens(std::function<void(QMessageBox*)> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    QMessageBox* box = openPrompt();
    ASSERT_NE(box, nullptr) << "no prompt opened";
    act(box);
  });
}

// What an open prompt showed.
struct ShownPrompt {
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon;
};

// Answers the prompts that open from now on, each once, from inside the
// prompt's own event loop (it looks for an open prompt every few
// milliseconds), and keeps what each showed.
class PromptAnswerer {
 public:
  // Presses the buttons given, one a prompt, in turn. A prompt beyond the
  // script, or without the button, is answered No, else OK, so that a test
  // fails instead of waiting forever.
  explicit PromptAnswerer(std::vector<QMessageBox::StandardButton> presses)
      : PromptAnswerer([this, presses = std::move(presses)](QMessageBox* box) {
          const std::size_t i = shown_.size() - 1;
          QAbstractButton* b = i < presses.size() ? box->button(presses[i]) : nullptr;
          if (!b) b = box->button(QMessageBox::No);
          if (!b) b = box->button(QMessageBox::Ok);
          ASSERT_NE(b, nullptr) << box->text().toStdString();
          b->click();
        }) {}
  // Hands each prompt to `act`, which answers it; a prompt that opens
  // while `act` runs waits until it has returned.
  explicit PromptAnswerer(std::function<void(QMessageBox*)> act) : act_(std::move(act)) {
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { look(); });
    poll_.start(5);
  }
  PromptAnswerer(const PromptAnswerer&) = delete;
  PromptAnswerer& operator=(const PromptAnswerer&) = delete;

  const std::vector<ShownPrompt>& shown() const { return shown_; }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const ShownPrompt& s : shown_) out.push_back(s.title.toStdString());
    return out;
  }
  // Each prompt as "title | text".
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const ShownPrompt& s : shown_) out.push_back((s.title + " | " + s.text).toStdString());
    return out;
  }

 private:
  void look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (busy_ || !box || !box->isVisible() || box == answered_) return;
    answered_ = box;
    shown_.push_back({box->windowTitle(), box->text(), box->standardButtons(), box->icon()});
    busy_ = true;
    act_(box);
    busy_ = false;
  }

  std::function<void(QMessageBox*)> act_;
  std::vector<ShownPrompt> shown_;
  QPointer<QMessageBox> answered_;
  QTimer poll_;
  bool busy_ = false;
};

// Starts a program as its main() does, `start` naming its windows and
// opening its splash, and waits (bounded) until the splash has handed over
// and the main window `W` is the active window; nullptr if it never is.
template <class W>
W* startUntilActive(QtFacility& ui, Program& program, void (*start)(Program&), int ms = 5000) {
  start(program);
  const bool active = QTest::qWaitFor(
      [&] {
        const W* w = program.find<W>();
        return w && ui.frame(*w) && ui.frame(*w)->isActiveWindow();
      },
      ms);
  return active ? program.find<W>() : nullptr;
}

}  // namespace shell::qt::testing
