// The Qt side of one element: a peer builds the element's widget and
// applies each of its properties to it. One small peer per element kind,
// each in its own file under peers/, all listed in peers/registry.cpp.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "shell/forms/elements.h"

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace shell::qt {

class ElementPeer;
class WindowPeer;

// What the widgets of a window tell the facility: the one way from a
// widget back into the program. Widgets hold no table of their own; each
// peer knows its element and passes it along.
class PeerHost {
 public:
  // A pointer event that reached an element's own widget (one that keeps
  // the pointer); it goes to the program's router like any other. Returns
  // whether the widget's own handling is to be skipped.
  virtual bool elementPointer(ElementPeer& from, QWidget* widget, QMouseEvent& e) = 0;
  // A key on the element that has the focus; returns whether it is spent.
  virtual bool elementKey(ElementPeer& from, QKeyEvent& e) = 0;
  virtual void elementFocused(Element& e) = 0;
  // Qt's own widgets act by themselves: a button pressed from the
  // keyboard, a check box ticked, a text box edited.
  virtual void clicked(Element& e) = 0;
  virtual void toggled(CheckBox& c) = 0;
  virtual void edited(TextBox& t, const QString& text) = 0;

  // The events of a window's own widgets.
  virtual bool windowPointer(WindowPeer& from, QMouseEvent& e) = 0;
  virtual bool windowKey(WindowPeer& from, QKeyEvent& e) = 0;
  virtual void closeAsked(WindowPeer& from) = 0;
  virtual void clientResized(WindowPeer& from) = 0;
  virtual void menuChosen(WindowPeer& from, Menu& item) = 0;

 protected:
  virtual ~PeerHost() = default;
};

class ElementPeer : public QObject, public Peer {
 public:
  ElementPeer(Element& e, PeerHost& host) : element_(e), host_(host) {}
  ElementPeer(const ElementPeer&) = delete;
  ElementPeer& operator=(const ElementPeer&) = delete;

  Element& element() const { return element_; }
  QWidget* widget() const { return widget_; }

  // Makes the widget in `parent` and gives it every property.
  void build(QWidget* parent);
  // A property changed in the model.
  void apply(Prop p);

  // Where the element's children go; only picture boxes have children.
  virtual QWidget* childParent() const { return nullptr; }
  // The pointer passes through every element's widget to the client area,
  // where the program's router takes it; a widget that keeps the pointer
  // (a text box, for its caret) sees it too, after the router.
  virtual bool keepsPointer() const { return false; }
  // The router holds the element pressed, or no longer.
  virtual void showPressed(bool down) { (void)down; }

  // The element's window is gone; the peer waits to be deleted, since one
  // of its handlers may be on the stack. It passes nothing on any more.
  void retire() { retired_ = true; }
  bool retired() const { return retired_; }

 protected:
  virtual QWidget* make(QWidget* parent) = 0;
  // A property of the kind's own (all but Visible, Enabled, Geometry).
  virtual void applyOwn(Prop p) = 0;
  virtual void place();
  // Whether the widget gives its own accessible name (Qt's widgets and
  // labels show their text), else it takes the element's name.
  virtual bool namesItself() const { return false; }
  // Lets the pointer through `w` (or passes it on, where the peer keeps
  // it) and passes its key and focus events to the host.
  void listen(QWidget* w);
  PeerHost& host() const { return host_; }

  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Element& element_;
  PeerHost& host_;
  QWidget* widget_ = nullptr;
  bool retired_ = false;
};

// The peer of an element drawn by a peer of its own (kKindTraits);
// nullptr for the other kinds (timers, menus).
std::unique_ptr<ElementPeer> makePeer(Element& e, PeerHost& host);

inline ElementPeer* elementPeer(const Element& e) {
  if (traitsOf(e.kind()).drawn != Drawn::ByPeer) return nullptr;
  return static_cast<ElementPeer*>(e.peer);
}

}  // namespace shell::qt
