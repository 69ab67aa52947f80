#include "shell/qt/facility_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "shell/forms/port.h"
#include "shell/forms/program.h"
#include "shell/qt/keys.h"
#include "shell/qt/menus.h"
#include "shell/qt/window_peer.h"

namespace shell::qt {

namespace {

// A peer deleted or retired while a handler ran is gone for the caller.
template <class T>
bool gone(const QPointer<T>& p) {
  return !p || p->retired();
}

std::int16_t buttonBits(Qt::MouseButtons b) {
  return static_cast<std::int16_t>((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
                                   (b & Qt::MiddleButton ? 4 : 0));
}

// A mouse event as the program's router takes it, at `client` pixels of
// the window's client area.
PointerEvent toPointerEvent(const QMouseEvent& me, QPointF client) {
  PointerEvent ev;
  switch (me.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      ev.action = PointerEvent::Action::Press;
      break;
    case QEvent::MouseButtonRelease:
      ev.action = PointerEvent::Action::Release;
      break;
    default:
      ev.action = PointerEvent::Action::Move;
      break;
  }
  ev.button = ev.action == PointerEvent::Action::Move ? 0 : buttonBits(me.button());
  ev.buttons = buttonBits(me.buttons());
  ev.shift = shiftState(me.modifiers());
  ev.x = static_cast<float>(client.x() * kTwipsPerPixel);
  ev.y = static_cast<float>(client.y() * kTwipsPerPixel);
  return ev;
}

}  // namespace

// Every mouse event goes to the program's router as it is, in the client
// coordinates of its window: the router decides which element it reaches.

bool FacilityInput::elementPointer(ElementPeer& from, QWidget* widget, QMouseEvent& me) {
  if (ended_) return true;
  WindowPeer* p = windowPeer(from.element().window());
  if (!p) return true;
  const QPointer<ElementPeer> guard(&from);
  const QPointF at = widget->mapTo(p->client(), me.position());
  Port(*program_).pointer(p->window(), toPointerEvent(me, at));
  // A text box acts on it too (its caret), unless it went meanwhile.
  return gone(guard) || !from.keepsPointer();
}

bool FacilityInput::windowPointer(WindowPeer& from, QMouseEvent& me) {
  if (ended_) return true;
  Port(*program_).pointer(from.window(), toPointerEvent(me, me.position()));
  return true;
}

bool FacilityInput::elementKey(ElementPeer& from, QKeyEvent& ke) {
  WindowPeer* p = windowPeer(from.element().window());
  return p ? key(*p, &from.element(), ke) : false;
}

bool FacilityInput::key(WindowPeer& p, Element* focused, QKeyEvent& ke) {
  if (ended_) return true;
  Window& w = p.window();
  const QPointer<WindowPeer> guard(&p);
  if (ke.type() == QEvent::KeyPress) {
    spentKey_ = 0;
    const KeyPress k = keyPress(ke.key(), ke.modifiers(), ke.text());
    switch (k.kind) {
      case KeyPress::Kind::Enter: {
        // Enter belongs to the buttons, with or without one to take it.
        spentKey_ = ke.key();
        Port(*program_).enter(w, focused);
        return true;
      }
      case KeyPress::Kind::Character:
        Port(*program_).keyPress(w, focused, k.code);
        return gone(guard);
      case KeyPress::Kind::Nothing:
        return false;
    }
    return false;
  }
  if (ke.isAutoRepeat()) return false;
  if (spentKey_ != 0 && ke.key() == spentKey_) {
    spentKey_ = 0;
    return true;
  }
  if (focused && focused->kind() == Kind::TextBox) {
    Port(*program_).keyUp(static_cast<TextBox&>(*focused), keyRelease(ke.key(), ke.modifiers()),
                          shiftState(ke.modifiers()));
    return gone(guard);
  }
  return false;
}

void FacilityInput::elementFocused(Element& e) { e.window().setFocused(&e); }

void FacilityInput::clicked(Element& e) { Port(*program_).click(e); }

void FacilityInput::toggled(CheckBox& c) { Port(*program_).toggle(c); }

void FacilityInput::edited(TextBox& t, const QString& text) {
  Port(*program_).textEdited(t, text.toStdString());
}

void FacilityInput::closeAsked(WindowPeer& from) {
  // Whatever the window manager sends (Alt+F4, its own menu, wmctrl -c):
  // the program refuses it for a window without a control box.
  if (!ended_) Port(*program_).closeRequest(from.window());
}

void FacilityInput::clientResized(WindowPeer& from) {
  if (ended_) return;
  const QWidget* client = from.client();
  Port(*program_).clientResized(from.window(), static_cast<float>(client->width() * kTwipsPerPixel),
                                static_cast<float>(client->height() * kTwipsPerPixel));
}

void FacilityInput::menuChosen(WindowPeer& from, Menu& item) {
  const QPointer<WindowPeer> guard(&from);
  Port(*program_).menu(item);
  // Qt may have ticked a checkable item; the model's flags stand.
  if (!gone(guard)) syncMenus(from);
}

}  // namespace shell::qt
