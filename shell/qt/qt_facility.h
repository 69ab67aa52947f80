// The facility that draws a program's windows with Qt 6 Widgets.
#pragma once

#include <memory>
#include <string>

#include "shell/forms/facility.h"

class QAction;
class QMenuBar;
class QWidget;

namespace shell::qt {

// What the facility expects of the application: the font substitutions
// for the layouts' font names, the default font, and no quitting when the
// last window closes (the program decides when it ends). Call once, after
// the QApplication exists.
void configureApplication();

// One widget per element:
//   Button QPushButton, Label QLabel, CheckBox QCheckBox, TextBox QLineEdit,
//   PictureBox BoxWidget, Image ImageWidget, Shape ShapeWidget, Line
//   LineWidget, Menu QMenu or QAction. One precise single-shot QTimer wakes
//   the program when its next tick is due.
// Within a container, windowed elements lie above windowless ones, each
// layer in the model's stacking order. Every event enters the model through
// the Program's entry points. Needs a QApplication for its whole life.
class QtFacility final : public Facility {
 public:
  QtFacility();
  ~QtFacility() override;
  QtFacility(const QtFacility&) = delete;
  QtFacility& operator=(const QtFacility&) = delete;

  // Runs the application's event loop until the program ends; returns 0
  // once it has ended. Returns at once when it ended already.
  int exec();
  bool ended() const;

  // The widgets that draw a window and its elements, or nullptr when the
  // window or element is not drawn: for tests and tools.
  QWidget* frame(const Window& w) const;
  QWidget* client(const Window& w) const;
  QMenuBar* menuBar(const Window& w) const;
  QWidget* widget(const Element& e) const;
  QAction* action(const Menu& m) const;
  // Whether the program's one timer is armed: false while every timer
  // sleeps or none is on.
  bool waking() const;

  void attach(Program& program) override;
  void windowCreated(Window& w) override;
  void windowDestroyed(Window& w) override;
  void windowChanged(Window& w, WindowProp p) override;
  void elementChanged(Element& e, Prop p) override;
  void pressedChanged(Element& e, bool down) override;
  void focusMoved(Element& e) override;
  float clientWidth(const Window& w) override;
  float clientHeight(const Window& w) override;
  float frameHeight(const Window& w) override;
  void print(Window& w, const std::string& line) override;
  void maximizedClient(const Window& w, float& width, float& height) override;
  SettingList readSetting(const std::string& program, const std::string& key) override;
  std::int64_t nowMs() override;
  void wakeAt(std::optional<std::int64_t> dueMs) override;
  int messageBox(const std::string& text, int style, const std::string& title) override;
  void beep() override;
  float secondsSinceMidnight() override;
  void endProgram() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace shell::qt
