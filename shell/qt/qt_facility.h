// The facility that draws a program's windows with Qt 6 Widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// Draws each window with a window peer (window_peer.h) and each element with
// the peer of its kind (peer.h, peers/registry.cpp); menus in menus.cpp.
// Every event of their widgets enters the model through the input half
// (facility_input.h), keys translated by keys.h. One precise single-shot QTimer wakes the program
// when its next tick is due, and none runs while no tick is due. Needs a
// QApplication for its whole life.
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

  // For tests: the clock that nowMs() reads, in place of the steady one.
  // On it the wake timer fires as soon as the event loop runs once the
  // clock has reached the due time; call clockMoved() after moving it.
  void setClockForTests(std::function<std::int64_t()> clock);
  void clockMoved();
  // The time the wake timer was last asked for, while it stands.
  std::optional<std::int64_t> wakeDue() const;

  void attach(Program& program) override;
  void windowCreated(Window& w) override;
  void windowDestroyed(Window& w) override;
  void windowChanged(Window& w, WindowProp p) override;
  void elementChanged(Element& e, Prop p) override;
  void pressedChanged(Element& e, bool down) override;
  void focusMoved(Element& e) override;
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
