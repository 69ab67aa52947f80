/*
 * Turns one window of the model into a Qt frame with a client area and, if the window has menus, a
 * menu bar. The constructor makes these bare widgets, build fills them from the model while still
 * hidden, and later model changes come in through apply. Input goes the other way: the event
 * filter and the widgets' callbacks pass it to the host. Once retire has run, those paths stop at
 * the retired_ flag, and the object only waits to be destroyed.
 */
#include "shell/qt/window_peer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "shell/qt/artwork.h"
#include "shell/qt/menus.h"

namespace shell::qt {

Qt::WindowFlags windowFlags(const Window& w) {
  // Qt::Tool keeps a window out of the task bar (X11 window managers list
  // no utility windows; Windows shows no button for tool windows), and it
  // is the small-caption window of a tool-window border.
  const bool tool = w.border() == Border::FixedToolWindow || !w.showInTaskbar();
  Qt::WindowFlags f = tool ? Qt::Tool : Qt::Window;
  if (w.border() == Border::None) return f | Qt::FramelessWindowHint;
  // CustomizeWindowHint turns off Qt's default caption buttons, so a window without a control box
  // gets a title and no buttons, whatever its minimise and maximise settings say.
  f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (w.controlBox()) {
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (w.border() != Border::FixedToolWindow) {
      if (w.minButton()) f |= Qt::WindowMinimizeButtonHint;
      if (w.maxButton()) f |= Qt::WindowMaximizeButtonHint;
    }
  }
  return f;
}

namespace {

// A maximised window takes the size the screen gives it.
bool fixedSize(const Window& w) {
  // Goes by the start state, not the present one: a window that starts maximised stays resizable
  // after it is restored.
  return w.border() != Border::Sizable && w.startState() != WindowState::Maximized;
}

}  // namespace

WindowPeer::WindowPeer(Window& w, PeerHost& host)
    : window_(w),
      host_(host),
      frame_(new FrameWidget(windowFlags(w))),
      client_(new ClientWidget(frame_)) {
  frame_->setObjectName(toText(w.name()));
  // Closing the last window would otherwise let Qt end the application.
  frame_->setAttribute(Qt::WA_QuitOnClose, false);
  client_->setObjectName(toText(w.name() + ".client"));
  // Without tracking, Qt reports moves only while a button is held.
  client_->setMouseTracking(true);
  if (!w.menus().empty()) {
    bar_ = new QMenuBar(frame_);
    bar_->setNativeMenuBar(false);  // the client's place must not depend on the desktop
  }
  frame_->setParts(bar_, client_);
  frame_->installEventFilter(this);
  client_->installEventFilter(this);
  frame_->onClose = [this] {
    if (!retired_) host_.closeAsked(*this);
  };
  client_->onResize = [this] {
    if (retired_) return;
    updateFocusReach();
    host_.clientResized(*this);
  };
}

WindowPeer::~WindowPeer() {
  // The peers first: they listen to widgets of the frame.
  drawn_.clear();
  peers_.clear();
  // Deletes the client and the menu bar too, as children of the frame.
  delete frame_;
}

// The order matters: menus are filled before the bar's height is measured for the window's place,
// and the focus reach is worked out last, from the final client size.
void WindowPeer::build() {
  Window& w = window_;
  buildLayer(client_, w.elements(), nullptr);
  if (bar_) buildMenus(*this, host_);

  std::vector<Element*> focusable;
  for (Element* e : w.elements()) {
    if (e->focusable() && elementPeer(*e)) focusable.push_back(e);
  }
  // Elements with equal tab indexes keep the model's order: indexes 2, 0, 2 give the second
  // element, then the first, then the third.
  std::stable_sort(focusable.begin(), focusable.end(), [](const Element* a, const Element* b) {
    return a->tabIndex() < b->tabIndex();
  });
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    QWidget::setTabOrder(elementPeer(*focusable[i - 1])->widget(),
                         elementPeer(*focusable[i])->widget());
  }

  for (WindowProp p :
       {WindowProp::Caption, WindowProp::Icon, WindowProp::BackColor, WindowProp::MousePointer}) {
    apply(p);
  }
  if (w.startState() == WindowState::Maximized) {
    // Until it shows maximised, the window takes the client size the model
    // was given for it, so that its load handler reads the field it gets.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only the top-left corner of this area is used; the size comes from the model.
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize client(toPixels(w.scaleWidth()), toPixels(w.scaleHeight()));
    const int bar = frame_->menuBarHeight(client.width());
    frame_->setGeometry(QRect(avail.topLeft(), QSize(client.width(), client.height() + bar)));
    frame_->layoutParts();
  } else {
    place(Place::Move);
  }
  updateFocusReach();
}

// Builds the elements whose container is box, or those directly on the window when box is null,
// and calls itself for each picture box. The list runs from the top of the stack down, hence the
// reverse walk.
void WindowPeer::buildLayer(QWidget* parent, const std::vector<Element*>& list,
                            const PictureBox* box) {
  std::vector<Element*> mine;
  for (Element* e : list) {
    if (e->container() == box && traitsOf(e->kind()).drawn == Drawn::ByPeer) {
      mine.push_back(e);
    }
  }
  // A new child lies above its older siblings: make the windowless layer
  // first, then the windowed one, each from the bottom of the stack up.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto it = mine.rbegin(); it != mine.rend(); ++it) {
      Element& e = **it;
      if (e.windowed() != (pass == 1)) continue;
      std::unique_ptr<ElementPeer> peer = makePeer(e, host_);
      if (!peer) continue;
      ElementPeer& p = *peer;
      // The element and drawn_ hold plain pointers; peers_ owns the peer. The links are set before
      // build runs, so the element already leads to its peer by then.
      e.peer = &p;
      drawn_.push_back(&p);
      keep(std::move(peer));
      p.build(parent);
      if (e.kind() == Kind::PictureBox) {
        auto& b = static_cast<PictureBox&>(e);
        buildLayer(p.childParent(), b.children(), &b);
      }
    }
  }
}

void WindowPeer::apply(WindowProp p) {
  const Window& w = window_;
  switch (p) {
    case WindowProp::Caption:
      frame_->setWindowTitle(toText(w.caption()));
      return;
    case WindowProp::Geometry:
      place(Place::Move);
      return;
    case WindowProp::OuterHeight:
      place(Place::Resize);
      return;
    case WindowProp::Icon:
      frame_->setWindowIcon(pictureIcon(w.icon()));
      return;
    case WindowProp::Visible:
      showOrHide();
      return;
    case WindowProp::BackColor:
      client_->setBackground(toColor(w.backColor(), QPalette::Button));
      return;
    case WindowProp::MousePointer:
      showPointer();
      return;
    case WindowProp::Menus:
      syncMenus(*this);
      return;
  }
}

// The model's height is the client's alone, so the bar is added above it. A place of 100, 100 and
// 500 x 240 pixels with a 20-pixel bar gives a frame at 100, 80 of 500 x 260, and the client still
// starts at 100.
void WindowPeer::place(Place how) {
  const Window& w = window_;
  // The screen, or before the first showing build, has set the size; only the parts inside are
  // laid out.
  if (frame_->isMaximized() || (w.startState() == WindowState::Maximized && !shownOnce_)) {
    frame_->layoutParts();
    return;
  }
  const QRect r = toPixels(w.left(), w.top(), w.width(), w.height());
  const QSize client = how == Place::KeepClient ? client_->size() : r.size();
  const int bar = frame_->menuBarHeight(client.width());
  const QSize outer(client.width(), client.height() + bar);
  if (fixedSize(w)) {
    frame_->setFixedSize(outer);
  } else {
    // Lifts the limits that an earlier setFixedSize would have left.
    frame_->setMinimumSize(0, 0);
    frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (how == Place::Move) {
    // The window's place is its client area's.
    frame_->setGeometry(QRect(QPoint(r.x(), r.y() - bar), outer));
  } else if (frame_->size() != outer) {
    frame_->resize(outer);
  }
  frame_->layoutParts();
}

void WindowPeer::showOrHide() {
  Window& w = window_;
  if (!w.visible()) {
    frame_->hide();
    return;
  }
  const bool first = !shownOnce_;
  // Set before the frame shows, because showing can resize the client and call back into this
  // peer.
  shownOnce_ = true;
  if (first && w.startState() == WindowState::Maximized) {
    frame_->showMaximized();
  } else {
    // Clears just the minimised bit, so a window minimised from maximised comes back maximised.
    if (frame_->isMinimized()) frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
    frame_->show();
  }
  frame_->raise();
  frame_->activateWindow();
  if (first) {
    Element* f = w.focused() ? w.focused() : w.firstFocus();
    if (ElementPeer* ep = f ? elementPeer(*f) : nullptr; ep && ep->widget()) {
      ep->widget()->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
}

void WindowPeer::showPointer() {
  const Picture& pointer = window_.mousePointer();
  if (pointer.empty()) {
    client_->unsetCursor();
  } else {
    client_->setCursor(pictureCursor(pointer));
  }
}

// One pixel of overlap is enough: in a client 240 pixels high, an element at y 239 can take the
// focus and one at y 240 can't. Positions are mapped to the client because an element may sit
// inside a picture box.
void WindowPeer::updateFocusReach() {
  const QRect area = client_->rect();
  for (ElementPeer* ep : drawn_) {
    if (!ep->element().focusable()) continue;
    QWidget* widget = ep->widget();
    const QRect r(widget->mapTo(client_, QPoint(0, 0)), widget->size());
    const Qt::FocusPolicy want = area.intersects(r) ? Qt::StrongFocus : Qt::NoFocus;
    if (widget->focusPolicy() != want) widget->setFocusPolicy(want);
  }
}

QMargins WindowPeer::decoration() const {
  if (!shownOnce_ || window_.border() == Border::None) return {};
  const QRect outer = frame_->frameGeometry();
  const QRect inner = frame_->geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// With no decoration reported and a 20-pixel bar, the result is 27 + 20 = 47 pixels, turned into
// twips. A borderless window counts its bar alone.
float WindowPeer::frameHeight() const {
  int decorated = 0;
  if (window_.border() != Border::None) {
    const QMargins m = decoration();
    decorated = m.top() + m.bottom();
    if (decorated <= 0) decorated = kFallbackDecoration;
  }
  const int bar = frame_->menuBarHeight(frame_->width());
  return static_cast<float>((decorated + bar) * kTwipsPerPixel);
}

void WindowPeer::retire() {
  // Set first, so that nothing the following steps trigger reaches the host.
  retired_ = true;
  for (ElementPeer* p : drawn_) p->retire();
  for (Element* e : window_.elements()) e->peer = nullptr;
  window_.peer = nullptr;
  frame_->hide();
}

bool WindowPeer::eventFilter(QObject* o, QEvent* e) {
  if (retired_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (o != client_) return false;
      return host_.windowPointer(*this, static_cast<QMouseEvent&>(*e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // The window has the key only when nothing in it has the focus.
      if (o != frame_) return false;
      // Qt passes a key that a focused child ignores up to the frame; this test keeps the window
      // from taking it as its own.
      const QWidget* f = frame_->focusWidget();
      if (f && f != frame_) return false;
      return host_.windowKey(*this, static_cast<QKeyEvent&>(*e));
    }
    default:
      return false;
  }
}

}  // namespace shell::qt
