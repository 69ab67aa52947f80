// The facility's input half: what the widgets of a program's windows tell
// it (PeerHost), passed into the program through its Port as it comes.
// Pointer events go on raw, in client coordinates, to the program's router;
// keys are translated by keys.h.
#pragma once

#include <QString>

#include "shell/qt/peer.h"

namespace shell {
class Program;
}

namespace shell::qt {

class FacilityInput final : public PeerHost {
 public:
  // `ended` is the facility's own flag: once it is set, every event is
  // spent and none reaches the program.
  explicit FacilityInput(const bool& ended) : ended_(ended) {}
  FacilityInput(const FacilityInput&) = delete;
  FacilityInput& operator=(const FacilityInput&) = delete;

  void attach(Program& program) { program_ = &program; }

  bool elementPointer(ElementPeer& from, QWidget* widget, QMouseEvent& e) override;
  bool elementKey(ElementPeer& from, QKeyEvent& e) override;
  void elementFocused(Element& e) override;
  void clicked(Element& e) override;
  void toggled(CheckBox& c) override;
  void edited(TextBox& t, const QString& text) override;
  bool windowPointer(WindowPeer& from, QMouseEvent& e) override;
  bool windowKey(WindowPeer& from, QKeyEvent& e) override { return key(from, nullptr, e); }
  void closeAsked(WindowPeer& from) override;
  void clientResized(WindowPeer& from) override;
  void menuChosen(WindowPeer& from, Menu& item) override;

 private:
  // A key in `p`'s window, with the focus on `focused` or on none of its
  // elements.
  bool key(WindowPeer& p, Element* focused, QKeyEvent& ke);

  const bool& ended_;
  Program* program_ = nullptr;
  // The key whose press went to the buttons: its release is spent too.
  int spentKey_ = 0;
};

}  // namespace shell::qt
