#include "shell/qt/qt_facility.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "shell/forms/program.h"
#include "shell/qt/artwork.h"
#include "shell/qt/prompt.h"
#include "shell/qt/settings.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

void configureApplication() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  QApplication::setFont(toFont(Font{}));
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

namespace {

// Caption bar and frame together, in pixels, where the platform reports
// none (before the first showing, or with no window manager): 405 twips.
constexpr int kFallbackDecoration = 27;

struct WindowPeer;

struct ElementPeer final : Peer {
  Element* element = nullptr;
  QWidget* widget = nullptr;
  QAction* action = nullptr;
  QMenu* menu = nullptr;
  MaskStyle* mask = nullptr;
};

struct WindowPeer final : Peer {
  Window* window = nullptr;
  FrameWidget* frame = nullptr;
  ClientWidget* client = nullptr;
  QMenuBar* bar = nullptr;
  std::vector<std::unique_ptr<ElementPeer>> elements;
  bool shownOnce = false;
};

// Who receives the events of a widget, timer or action.
struct Route {
  WindowPeer* window = nullptr;
  Element* element = nullptr;  // nullptr: the window itself
  bool native = false;         // the Qt widget acts on the event too
  bool frame = false;          // the window's top-level widget
  bool boxBorder = false;      // a picture box's border, outside its surface
};

ElementPeer* peerOf(const Element& e) { return static_cast<ElementPeer*>(e.peer); }
WindowPeer* peerOf(const Window& w) { return static_cast<WindowPeer*>(w.peer); }

std::int16_t shiftState(Qt::KeyboardModifiers m) {
  return static_cast<std::int16_t>((m & Qt::ShiftModifier ? 1 : 0) |
                                   (m & Qt::ControlModifier ? 2 : 0) |
                                   (m & Qt::AltModifier ? 4 : 0));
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

// A character in the Western Windows code page, as key handlers expect.
std::int16_t ansiCode(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::int16_t>(c);
  static constexpr char16_t k80[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) {
    if (k80[i] == c) return static_cast<std::int16_t>(0x80 + i);
  }
  return '?';
}

// The character a key press types, if any. Ctrl with a letter types its
// control code; it is worked out from the key, since not every platform
// puts it in the event's text.
std::optional<std::int16_t> typedCharacter(const QKeyEvent& e) {
  const int key = e.key();
  const Qt::KeyboardModifiers m = e.modifiers();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return {};
  if (m & Qt::AltModifier) return {};
  if (m & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(key - Qt::Key_A + 1);
    switch (key) {
      case Qt::Key_BracketLeft:
        return 27;
      case Qt::Key_Backslash:
        return 28;
      case Qt::Key_BracketRight:
        return 29;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return 10;
      default:
        return {};
    }
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    default:
      break;
  }
  const QString text = e.text();
  if (!text.isEmpty()) {
    const char16_t c = text.at(0).unicode();
    if (c < 0x20 || c == 0x7F) return {};
    return ansiCode(c);
  }
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
    int c = key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !(m & Qt::ShiftModifier)) c += 'a' - 'A';
    return static_cast<std::int16_t>(c);
  }
  return {};
}

// The key code of a released key: letters 65 to 90 and digits 48 to 57
// whatever the shift state, and the usual codes of the other keys.
std::int16_t keyCode(const QKeyEvent& e) {
  const int k = e.key();
  const bool keypad = (e.modifiers() & Qt::KeypadModifier) != 0;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<std::int16_t>(k);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    return static_cast<std::int16_t>(keypad ? 96 + (k - Qt::Key_0) : k);
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<std::int16_t>(112 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    // Shifted digits, as a US keyboard types them.
    case Qt::Key_ParenRight:
      return 48;
    case Qt::Key_Exclam:
      return 49;
    case Qt::Key_At:
      return 50;
    case Qt::Key_NumberSign:
      return 51;
    case Qt::Key_Dollar:
      return 52;
    case Qt::Key_Percent:
      return 53;
    case Qt::Key_AsciiCircum:
      return 54;
    case Qt::Key_Ampersand:
      return 55;
    case Qt::Key_Asterisk:
      return keypad ? 106 : 56;
    case Qt::Key_ParenLeft:
      return 57;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    default:
      return 0;
  }
}

Qt::WindowFlags windowFlags(const Window& w) {
  // Qt::Tool keeps a window out of the task bar (X11 window managers list
  // no utility windows; Windows shows no button for tool windows), and it
  // is the small-caption window of a tool-window border.
  const bool tool = w.border() == Border::FixedToolWindow || !w.showInTaskbar();
  Qt::WindowFlags f = tool ? Qt::Tool : Qt::Window;
  if (w.border() == Border::None) return f | Qt::FramelessWindowHint;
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

// A maximised window takes the size the screen gives it.
bool fixedSize(const Window& w) {
  return w.border() != Border::Sizable && w.startState() != WindowState::Maximized;
}

}  // namespace

// --- The facility's state ------------------------------------------------

class Router;

struct QtFacility::Impl {
  enum class Place : std::uint8_t { Move, Resize, KeepClient };

  Impl();

  Program* program = nullptr;
  std::unique_ptr<Router> router;
  std::vector<std::unique_ptr<WindowPeer>> windows;
  QHash<const QObject*, Route> routes;
  std::vector<Prompt*> prompts;
  // Widgets and timers handed to deleteLater(); deleted at once, if still
  // there, when the facility goes.
  std::vector<QPointer<QObject>> dying;
  // The key whose press clicked a button: its release is spent too.
  int spentKey = 0;
  bool ended = false;
  bool running = false;
  QElapsedTimer clock;
  // The program's one timer: fires when its next tick is due.
  QTimer wake;
  std::optional<std::int64_t> wakeDue;

  bool alive(const QObject* o) const { return routes.contains(o); }
  std::optional<Route> routeOf(const QObject* o) const {
    const auto it = routes.constFind(o);
    if (it == routes.cend()) return {};
    return *it;
  }

  void create(Window& w);
  void destroy(Window& w);
  ElementPeer& addPeer(WindowPeer& p, Element& e);
  void buildLayer(WindowPeer& p, QWidget* parent, const std::vector<Element*>& list,
                  const PictureBox* box);
  void makeWidget(WindowPeer& p, QWidget* parent, Element& e);
  void addRoute(QWidget* w, const Route& r);
  void buildMenus(WindowPeer& p);
  void buildItems(WindowPeer& p, Menu& parent, QMenu* menu);
  void connectItem(ElementPeer& ep);
  void syncMenus(WindowPeer& p);
  void applyAll(ElementPeer& ep);
  void apply(ElementPeer& ep, Prop prop);
  void placeElement(ElementPeer& ep);
  void placeWindow(WindowPeer& p, Place how);
  void showOrHide(WindowPeer& p);
  void updateFocusReach(WindowPeer& p);
  void armWake();
  float frameHeight(const Window& w) const;
  int messageBox(const std::string& text, int style, const std::string& title);
  void end();

  bool mouse(QObject* o, QMouseEvent* me);
  bool key(QObject* o, QKeyEvent* ke);
  void focusChanged(QWidget* now);
};

// Takes the pointer and key events of every widget of every window.
class Router final : public QObject {
 public:
  explicit Router(QtFacility::Impl& d) : d_(d) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return d_.mouse(o, static_cast<QMouseEvent*>(e));
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return d_.key(o, static_cast<QKeyEvent*>(e));
      default:
        return false;
    }
  }

 private:
  QtFacility::Impl& d_;
};

QtFacility::Impl::Impl() : router(std::make_unique<Router>(*this)) {
  clock.start();
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake, &QTimer::timeout, &wake, [this] {
    wakeDue.reset();
    if (!ended && program) program->runDueTimers();
  });
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QObject::connect(app, &QApplication::focusChanged, router.get(),
                     [this](QWidget*, QWidget* now) { focusChanged(now); });
  }
}

// --- Windows -------------------------------------------------------------

void QtFacility::Impl::create(Window& w) {
  auto owned = std::make_unique<WindowPeer>();
  WindowPeer& p = *owned;
  p.window = &w;
  p.frame = new FrameWidget(windowFlags(w));
  p.frame->setObjectName(toText(w.name()));
  p.frame->setAttribute(Qt::WA_QuitOnClose, false);
  p.client = new ClientWidget(p.frame);
  p.client->setObjectName(toText(w.name() + ".client"));
  p.client->setMouseTracking(true);
  if (!w.menus().empty()) {
    p.bar = new QMenuBar(p.frame);
    p.bar->setNativeMenuBar(false);  // the client's place must not depend on the desktop
  }
  p.frame->setParts(p.bar, p.client);
  routes.insert(p.frame, Route{&p, nullptr, false, true, false});
  routes.insert(p.client, Route{&p, nullptr, false, false, false});
  p.frame->installEventFilter(router.get());
  p.client->installEventFilter(router.get());
  FrameWidget* frame = p.frame;
  frame->onClose = [this, frame] {
    if (const auto r = routeOf(frame); r && !ended) program->closeRequest(*r->window->window);
  };
  ClientWidget* client = p.client;
  client->onResize = [this, client] {
    if (const auto r = routeOf(client)) {
      updateFocusReach(*r->window);
      if (!ended) {
        program->clientResized(*r->window->window,
                               static_cast<float>(client->width() * kTwipsPerPixel),
                               static_cast<float>(client->height() * kTwipsPerPixel));
      }
    }
  };
  w.peer = &p;
  windows.push_back(std::move(owned));

  buildLayer(p, p.client, w.elements(), nullptr);
  if (p.bar) buildMenus(p);

  std::vector<Element*> focusable;
  for (Element* e : w.elements()) {
    if (e->focusable() && peerOf(*e)) {
      focusable.push_back(e);
    }
  }
  std::stable_sort(focusable.begin(), focusable.end(), [](const Element* a, const Element* b) {
    return a->tabIndex() < b->tabIndex();
  });
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    QWidget::setTabOrder(peerOf(*focusable[i - 1])->widget, peerOf(*focusable[i])->widget);
  }

  p.frame->setWindowTitle(toText(w.caption()));
  p.frame->setWindowIcon(pictureIcon(w.icon()));
  p.client->setBackground(toColor(w.backColor(), QPalette::Button));
  if (!w.mousePointer().empty()) p.client->setCursor(pictureCursor(w.mousePointer()));
  if (w.startState() == WindowState::Maximized) {
    // Until the window shows maximised, its size is the screen's less a
    // typical frame, so that load handlers read a field of about that size.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    p.frame->setGeometry(avail.adjusted(4, kFallbackDecoration - 4, -4, -4));
    p.frame->layoutParts();
  } else {
    placeWindow(p, Place::Move);
  }
  updateFocusReach(p);
  if (w.visible()) showOrHide(p);
}

void QtFacility::Impl::destroy(Window& w) {
  WindowPeer* p = peerOf(w);
  if (!p) return;
  for (auto& ep : p->elements) {
    if (ep->widget) {
      routes.remove(ep->widget);
      if (ep->element->kind() == Kind::PictureBox) {
        routes.remove(static_cast<BoxWidget*>(ep->widget)->surface());
      }
    }
    if (ep->action) routes.remove(ep->action);
    ep->element->peer = nullptr;
  }
  routes.remove(p->frame);
  routes.remove(p->client);
  // A handler of this window may be on the stack, inside one of its widgets.
  p->frame->hide();
  p->frame->deleteLater();
  dying.emplace_back(p->frame);
  dying.erase(
      std::remove_if(dying.begin(), dying.end(), [](const QPointer<QObject>& o) { return !o; }),
      dying.end());
  w.peer = nullptr;
  windows.erase(std::find_if(windows.begin(), windows.end(),
                             [p](const std::unique_ptr<WindowPeer>& q) { return q.get() == p; }));
}

ElementPeer& QtFacility::Impl::addPeer(WindowPeer& p, Element& e) {
  auto ep = std::make_unique<ElementPeer>();
  ep->element = &e;
  e.peer = ep.get();
  p.elements.push_back(std::move(ep));
  return *p.elements.back();
}

void QtFacility::Impl::buildLayer(WindowPeer& p, QWidget* parent, const std::vector<Element*>& list,
                                  const PictureBox* box) {
  std::vector<Element*> mine;
  for (Element* e : list) {
    if (e->container() == box && e->kind() != Kind::Timer && e->kind() != Kind::Menu) {
      mine.push_back(e);
    }
  }
  // A new child lies above its older siblings: make the windowless layer
  // first, then the windowed one, each from the bottom of the stack up.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto it = mine.rbegin(); it != mine.rend(); ++it) {
      if ((*it)->windowed() == (pass == 1)) makeWidget(p, parent, **it);
    }
  }
}

void QtFacility::Impl::addRoute(QWidget* w, const Route& r) {
  // The client area takes the pointer for every element and the program
  // routes it; a text box keeps its own caret handling after the program
  // has seen the event.
  const bool textBox = r.element && r.element->kind() == Kind::TextBox;
  w->setAttribute(Qt::WA_TransparentForMouseEvents, !textBox);
  w->setAttribute(Qt::WA_NoMousePropagation);
  if (textBox) w->setMouseTracking(true);
  w->installEventFilter(router.get());
  routes.insert(w, r);
}

void QtFacility::Impl::makeWidget(WindowPeer& p, QWidget* parent, Element& e) {
  ElementPeer& ep = addPeer(p, e);
  Route r{&p, &e, false, false, false};
  QWidget* w = nullptr;
  switch (e.kind()) {
    case Kind::Button: {
      auto* b = new QPushButton(parent);
      // Enter is the model's: the focused button, else the default one.
      b->setAutoDefault(false);
      b->setDefault(false);
      b->setFocusPolicy(Qt::StrongFocus);
      QObject::connect(b, &QAbstractButton::clicked, b, [this, b, &e] {
        if (alive(b)) program->click(e);
      });
      w = b;
      r.native = true;
      break;
    }
    case Kind::CheckBox: {
      auto* c = new QCheckBox(parent);
      auto& box = static_cast<CheckBox&>(e);
      QObject::connect(c, &QAbstractButton::clicked, c, [this, c, &box] {
        if (!alive(c)) return;
        program->toggle(box);
        if (!alive(c)) return;
        // The model's value stands, whether the click ran or not.
        const QSignalBlocker block(c);
        c->setChecked(box.value() == 1);
      });
      w = c;
      r.native = true;
      break;
    }
    case Kind::TextBox: {
      auto* t = new QLineEdit(parent);
      auto& box = static_cast<TextBox&>(e);
      QObject::connect(t, &QLineEdit::textEdited, t, [this, t, &box](const QString& s) {
        if (alive(t)) program->textEdited(box, s.toStdString());
      });
      w = t;
      r.native = true;
      break;
    }
    case Kind::Label: {
      w = new CaptionLabel(parent);
      break;
    }
    case Kind::Image:
      w = new ImageWidget(parent);
      break;
    case Kind::PictureBox: {
      auto* b = new BoxWidget(parent);
      b->surface()->setObjectName(toText(e.displayName() + ".surface"));
      addRoute(b->surface(), r);
      r.boxBorder = true;
      w = b;
      break;
    }
    case Kind::Shape:
      w = new ShapeWidget(parent);
      break;
    case Kind::Line:
      w = new LineWidget(parent);
      break;
    case Kind::Timer:
    case Kind::Menu:
      return;
  }
  w->setObjectName(toText(e.displayName()));
  if (!r.native && e.kind() != Kind::Label) w->setAccessibleName(toText(e.displayName()));
  addRoute(w, r);
  ep.widget = w;
  applyAll(ep);
  if (e.kind() == Kind::PictureBox) {
    auto& box = static_cast<PictureBox&>(e);
    buildLayer(p, static_cast<BoxWidget*>(w)->surface(), box.children(), &box);
  }
}

// --- Menus ---------------------------------------------------------------

void QtFacility::Impl::buildMenus(WindowPeer& p) {
  for (Menu* m : p.window->menus()) {
    ElementPeer& ep = addPeer(p, *m);
    if (m->items().empty()) {
      ep.action = p.bar->addAction(toText(m->caption()));
      connectItem(ep);
    } else {
      ep.menu = p.bar->addMenu(toText(m->caption()));
      ep.action = ep.menu->menuAction();
      buildItems(p, *m, ep.menu);
    }
    routes.insert(ep.action, Route{&p, m, false, false, false});
  }
  syncMenus(p);
}

void QtFacility::Impl::buildItems(WindowPeer& p, Menu& parent, QMenu* menu) {
  for (Menu* m : parent.items()) {
    ElementPeer& ep = addPeer(p, *m);
    if (m->separator()) {
      ep.action = menu->addSeparator();
    } else if (!m->items().empty()) {
      ep.menu = menu->addMenu(toText(m->caption()));
      ep.action = ep.menu->menuAction();
      buildItems(p, *m, ep.menu);
    } else {
      ep.action = menu->addAction(toText(m->caption()));
      if (!m->shortcut().empty()) {
        ep.action->setShortcut(QKeySequence(toText(m->shortcut()), QKeySequence::PortableText));
      }
      connectItem(ep);
    }
    routes.insert(ep.action, Route{&p, m, false, false, false});
  }
}

void QtFacility::Impl::connectItem(ElementPeer& ep) {
  QAction* a = ep.action;
  auto& item = static_cast<Menu&>(*ep.element);
  QObject::connect(a, &QAction::triggered, a, [this, a, &item] {
    if (!alive(a)) return;
    program->menu(item);
    // Qt may have ticked a checkable item; the model's flags stand.
    if (const auto r = routeOf(a)) syncMenus(*r->window);
  });
}

void QtFacility::Impl::syncMenus(WindowPeer& p) {
  if (!p.bar) return;
  bool anyShown = false;
  for (Element* e : p.window->elements()) {
    if (e->kind() != Kind::Menu) continue;
    auto& m = static_cast<Menu&>(*e);
    ElementPeer* ep = peerOf(m);
    if (!ep || !ep->action) continue;
    QAction* a = ep->action;
    if (!m.separator()) a->setText(toText(m.caption()));
    a->setVisible(m.visible());
    // An item that cannot be chosen is disabled, so its shortcut does
    // nothing either.
    a->setEnabled(m.parentMenu() ? m.reachable() : m.enabled());
    a->setCheckable(m.checked());
    a->setChecked(m.checked());
    if (!m.parentMenu() && m.visible()) anyShown = true;
  }
  if (p.bar->isHidden() == anyShown) p.bar->setVisible(anyShown);
  placeWindow(p, Place::KeepClient);
}

// --- Elements ------------------------------------------------------------

void QtFacility::Impl::applyAll(ElementPeer& ep) {
  static constexpr Prop kAll[] = {
      Prop::Geometry,    Prop::Caption,     Prop::Font,      Prop::ForeColor,
      Prop::BackColor,   Prop::Transparent, Prop::Alignment, Prop::Picture,
      Prop::Stretch,     Prop::BorderStyle, Prop::Value,     Prop::FillColor,
      Prop::BorderColor, Prop::Mask,        Prop::Enabled,   Prop::Visible};
  for (Prop p : kAll) apply(ep, p);
}

void QtFacility::Impl::apply(ElementPeer& ep, Prop prop) {
  Element& e = *ep.element;
  QWidget* w = ep.widget;
  if (!w) return;
  switch (prop) {
    case Prop::Visible:
      if (w->isHidden() == e.visible()) w->setVisible(e.visible());
      return;
    case Prop::Enabled:
      w->setEnabled(e.enabled());
      return;
    case Prop::Geometry:
      placeElement(ep);
      return;
    default:
      break;
  }
  switch (e.kind()) {
    case Kind::Button: {
      auto& b = static_cast<Button&>(e);
      auto* q = static_cast<QPushButton*>(w);
      if (prop == Prop::Caption) q->setText(toText(b.caption()));
      if (prop == Prop::Font) q->setFont(toFont(b.font()));
      return;
    }
    case Kind::Label: {
      auto& l = static_cast<Label&>(e);
      auto* q = static_cast<CaptionLabel*>(w);
      switch (prop) {
        case Prop::Caption:
          q->setCaption(toText(l.caption()));
          break;
        case Prop::Font:
          q->setWantedFont(toFont(l.font()));
          break;
        case Prop::ForeColor:
        case Prop::BackColor: {
          QPalette pal = q->palette();
          const QColor fore = toColor(l.foreColor(), QPalette::WindowText);
          // Disabled labels keep the style's grey text.
          pal.setColor(QPalette::Active, QPalette::WindowText, fore);
          pal.setColor(QPalette::Inactive, QPalette::WindowText, fore);
          pal.setColor(QPalette::Window, toColor(l.backColor(), QPalette::Button));
          q->setPalette(pal);
          break;
        }
        case Prop::Transparent:
          q->setAutoFillBackground(!l.transparent());
          break;
        case Prop::Alignment: {
          const Qt::Alignment h = l.alignment() == Align::Right    ? Qt::AlignRight
                                  : l.alignment() == Align::Center ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft;
          q->setAlignment(h | Qt::AlignTop);
          break;
        }
        default:
          break;
      }
      return;
    }
    case Kind::CheckBox: {
      auto& c = static_cast<CheckBox&>(e);
      auto* q = static_cast<QCheckBox*>(w);
      switch (prop) {
        case Prop::Caption:
          q->setText(toText(c.caption()));
          break;
        case Prop::Font:
          q->setFont(toFont(c.font()));
          break;
        case Prop::Value: {
          const QSignalBlocker block(q);
          q->setChecked(c.value() == 1);
          break;
        }
        case Prop::BackColor: {
          QPalette pal = q->palette();
          pal.setColor(QPalette::Window, toColor(c.backColor(), QPalette::Button));
          q->setPalette(pal);
          q->setAutoFillBackground(true);
          break;
        }
        case Prop::Alignment:
          q->setLayoutDirection(c.boxRight() ? Qt::RightToLeft : Qt::LeftToRight);
          break;
        default:
          break;
      }
      return;
    }
    case Kind::TextBox: {
      auto& t = static_cast<TextBox&>(e);
      auto* q = static_cast<QLineEdit*>(w);
      switch (prop) {
        case Prop::Caption: {
          // Text set from code; textEdited reports only the player's edits.
          const QString text = toText(t.text());
          if (q->text() != text) q->setText(text);
          break;
        }
        case Prop::Font:
          q->setFont(toFont(t.font()));
          break;
        case Prop::BackColor: {
          QPalette pal = q->palette();
          pal.setColor(QPalette::Base, toColor(t.backColor(), QPalette::Base));
          q->setPalette(pal);
          break;
        }
        case Prop::Mask: {
          MaskStyle* old = ep.mask;
          ep.mask = nullptr;
          if (t.mask() == 0) {
            q->setEchoMode(QLineEdit::Normal);
            q->setStyle(nullptr);
          } else {
            ep.mask = new MaskStyle(t.mask());
            ep.mask->setParent(q);
            q->setStyle(ep.mask);
            q->setEchoMode(QLineEdit::Password);
          }
          delete old;
          break;
        }
        default:
          break;
      }
      return;
    }
    case Kind::Image: {
      auto& i = static_cast<Image&>(e);
      auto* q = static_cast<ImageWidget*>(w);
      if (prop == Prop::Picture) q->setPicture(i.picture());
      if (prop == Prop::Stretch) q->setStretch(i.stretch());
      if (prop == Prop::BorderStyle) q->setBorder(i.borderStyle());
      return;
    }
    case Kind::PictureBox: {
      auto& b = static_cast<PictureBox&>(e);
      auto* q = static_cast<BoxWidget*>(w);
      if (prop == Prop::BorderStyle) q->setBorder(b.borderStyle());
      if (prop == Prop::BackColor) q->setBackground(toColor(b.backColor(), QPalette::Button));
      if (prop == Prop::Picture) q->setPicture(b.picture());
      return;
    }
    case Kind::Shape: {
      auto& s = static_cast<Shape&>(e);
      if (prop == Prop::FillColor || prop == Prop::FillStyle || prop == Prop::BorderColor) {
        static_cast<ShapeWidget*>(w)->setLook(
            s.form(), toColor(s.fillColor(), QPalette::WindowText),
            s.fillStyle() == Shape::Fill::Solid, toColor(s.borderColor(), QPalette::WindowText));
      }
      return;
    }
    case Kind::Line:
      if (prop == Prop::BorderColor) {
        static_cast<LineWidget*>(w)->setColor(
            toColor(static_cast<Line&>(e).borderColor(), QPalette::WindowText));
      }
      return;
    case Kind::Timer:
    case Kind::Menu:
      return;
  }
}

void QtFacility::Impl::placeElement(ElementPeer& ep) {
  Element& e = *ep.element;
  QWidget* w = ep.widget;
  switch (e.kind()) {
    case Kind::Line: {
      auto& l = static_cast<Line&>(e);
      const QPoint a(toPixels(l.x1()), toPixels(l.y1()));
      const QPoint b(toPixels(l.x2()), toPixels(l.y2()));
      const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
      w->setGeometry(box);
      static_cast<LineWidget*>(w)->setEnds(a - box.topLeft(), b - box.topLeft());
      return;
    }
    case Kind::Shape: {
      // The form arrives as a change of geometry.
      auto& s = static_cast<Shape&>(e);
      w->setGeometry(toPixels(e.left(), e.top(), e.width(), e.height()));
      static_cast<ShapeWidget*>(w)->setLook(s.form(), toColor(s.fillColor(), QPalette::WindowText),
                                            s.fillStyle() == Shape::Fill::Solid,
                                            toColor(s.borderColor(), QPalette::WindowText));
      return;
    }
    case Kind::PictureBox:
      w->setGeometry(toPixels(e.left(), e.top(), e.width(), e.height()));
      static_cast<BoxWidget*>(w)->placeSurface();
      break;
    default:
      w->setGeometry(toPixels(e.left(), e.top(), e.width(), e.height()));
      break;
  }
  if (e.focusable() || e.kind() == Kind::PictureBox) {
    if (WindowPeer* p = peerOf(e.window())) updateFocusReach(*p);
  }
}

void QtFacility::Impl::updateFocusReach(WindowPeer& p) {
  // An element outside the client area (a window made shorter than its
  // layout) takes no focus, so Tab never lands on it.
  const QRect area = p.client->rect();
  for (auto& ep : p.elements) {
    if (!ep->widget || !ep->element->focusable()) continue;
    const QRect r(ep->widget->mapTo(p.client, QPoint(0, 0)), ep->widget->size());
    const Qt::FocusPolicy want = area.intersects(r) ? Qt::StrongFocus : Qt::NoFocus;
    if (ep->widget->focusPolicy() != want) ep->widget->setFocusPolicy(want);
  }
}

void QtFacility::Impl::placeWindow(WindowPeer& p, Place how) {
  const Window& w = *p.window;
  if (p.frame->isMaximized() || (w.startState() == WindowState::Maximized && !p.shownOnce)) {
    p.frame->layoutParts();
    return;
  }
  const QRect r = toPixels(w.left(), w.top(), w.width(), w.height());
  const QSize client = how == Place::KeepClient ? p.client->size() : r.size();
  const int bar = p.frame->menuBarHeight(client.width());
  const QSize outer(client.width(), client.height() + bar);
  if (fixedSize(w)) {
    p.frame->setFixedSize(outer);
  } else {
    p.frame->setMinimumSize(0, 0);
    p.frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (how == Place::Move) {
    // The window's place is its client area's.
    p.frame->setGeometry(QRect(QPoint(r.x(), r.y() - bar), outer));
  } else if (p.frame->size() != outer) {
    p.frame->resize(outer);
  }
  p.frame->layoutParts();
}

void QtFacility::Impl::showOrHide(WindowPeer& p) {
  Window& w = *p.window;
  if (!w.visible()) {
    p.frame->hide();
    return;
  }
  const bool first = !p.shownOnce;
  p.shownOnce = true;
  if (first && w.startState() == WindowState::Maximized) {
    p.frame->showMaximized();
  } else {
    if (p.frame->isMinimized())
      p.frame->setWindowState(p.frame->windowState() & ~Qt::WindowMinimized);
    p.frame->show();
  }
  p.frame->raise();
  p.frame->activateWindow();
  if (first) {
    Element* f = w.focused() ? w.focused() : w.firstFocus();
    if (ElementPeer* ep = f ? peerOf(*f) : nullptr; ep && ep->widget) {
      ep->widget->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
}

// A fresh start() each time: Qt never fires a timer again while its own
// timeout is on the stack, but a restarted one has a new id, which fires in
// the nested loop of a prompt that a tick opened.
void QtFacility::Impl::armWake() {
  if (ended || !wakeDue) {
    wake.stop();
    return;
  }
  const std::int64_t wait = *wakeDue - clock.elapsed();
  wake.start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1 << 30)));
}

float QtFacility::Impl::frameHeight(const Window& w) const {
  const WindowPeer* p = peerOf(w);
  if (!p) {
    return static_cast<float>((kFallbackDecoration + (w.menus().empty() ? 0 : 20)) *
                              kTwipsPerPixel);
  }
  int decoration = 0;
  if (w.border() != Border::None) {
    if (p->shownOnce) decoration = p->frame->frameGeometry().height() - p->frame->height();
    if (decoration <= 0) decoration = kFallbackDecoration;
  }
  const int bar = p->frame->menuBarHeight(p->frame->width());
  return static_cast<float>((decoration + bar) * kTwipsPerPixel);
}

// --- Events --------------------------------------------------------------

// Every mouse event goes to the program's router as it is, in client
// coordinates. Real events reach the client area (the element widgets are
// transparent for the mouse), events sent to a widget directly are mapped.
bool QtFacility::Impl::mouse(QObject* o, QMouseEvent* me) {
  const auto r = routeOf(o);
  if (!r || r->frame) return false;
  if (ended) return true;
  // A text box acts on it too (its caret).
  const bool keep = r->element && r->element->kind() == Kind::TextBox;
  QWidget* client = r->window->client;
  auto* from = static_cast<QWidget*>(o);
  const QPointF at = from == client ? me->position() : from->mapTo(client, me->position());
  program->pointer(*r->window->window, toPointerEvent(*me, at));
  return !keep;
}

bool QtFacility::Impl::key(QObject* o, QKeyEvent* ke) {
  const auto r = routeOf(o);
  if (!r) return false;
  // Only the widget that has the key first handles it: the focused
  // element, or the window when nothing in it has the focus. The others
  // see it only as it travels up to the window.
  if (r->frame) {
    QWidget* f = r->window->frame->focusWidget();
    if (f && f != r->window->frame) return false;
  } else if (!r->element || !r->element->focusable()) {
    return false;
  }
  if (ended) return true;
  Window& w = *r->window->window;
  Element* focused = r->frame ? nullptr : r->element;
  if (ke->type() == QEvent::KeyPress) {
    const int k = ke->key();
    spentKey = 0;
    const bool enter = (k == Qt::Key_Return || k == Qt::Key_Enter) &&
                       !(ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    if (enter) {
      Element* target = nullptr;
      if (focused && focused->kind() == Kind::Button) {
        target = focused;
      } else if (Button* d = w.defaultButton(); d && d->shownInWindow() && d->enabledInWindow()) {
        target = d;
      }
      if (target) {
        spentKey = k;
        program->click(*target);
        return true;
      }
    }
    if (const auto ch = typedCharacter(*ke)) {
      program->keyPress(w, focused, *ch);
      if (!alive(o)) return true;
    }
    return false;
  }
  if (ke->isAutoRepeat()) return false;
  if (spentKey != 0 && ke->key() == spentKey) {
    spentKey = 0;
    return true;
  }
  if (focused && focused->kind() == Kind::TextBox) {
    program->keyUp(static_cast<TextBox&>(*focused), keyCode(*ke), shiftState(ke->modifiers()));
    if (!alive(o)) return true;
  }
  return false;
}

void QtFacility::Impl::focusChanged(QWidget* now) {
  if (!now) return;
  const auto r = routeOf(now);
  if (r && r->element && r->element->focusable()) r->element->window().setFocused(r->element);
}

// --- Prompts and the end -------------------------------------------------

int QtFacility::Impl::messageBox(const std::string& text, int style, const std::string& title) {
  if (ended) return prompt::kAnswerOk;
  Prompt box(text, style, title);
  prompts.push_back(&box);
  // Timers keep ticking in this nested loop.
  armWake();
  box.exec();
  prompts.erase(std::find(prompts.begin(), prompts.end(), &box));
  return ended ? prompt::kAnswerOk : box.answer();
}

void QtFacility::Impl::end() {
  ended = true;
  wake.stop();
  for (Prompt* box : prompts) box->finish();
  for (auto& p : windows) p->frame->hide();
  if (running) QCoreApplication::exit(0);
}

// --- QtFacility ----------------------------------------------------------

QtFacility::QtFacility() : d_(std::make_unique<Impl>()) {}

QtFacility::~QtFacility() {
  // Nothing of ours is on the stack any more: what waits for deleteLater
  // goes now, so that no widget outlives the facility.
  for (auto& p : d_->windows) {
    for (auto& ep : p->elements) ep->element->peer = nullptr;
    p->window->peer = nullptr;
    delete p->frame;
  }
  d_->windows.clear();
  for (auto& o : d_->dying) delete o.data();
}

int QtFacility::exec() {
  if (d_->ended) return 0;
  d_->running = true;
  const int rc = QApplication::exec();
  d_->running = false;
  return d_->ended ? 0 : rc;
}

bool QtFacility::ended() const { return d_->ended; }

bool QtFacility::waking() const { return d_->wake.isActive(); }

QWidget* QtFacility::frame(const Window& w) const {
  const WindowPeer* p = peerOf(w);
  return p ? p->frame : nullptr;
}

QWidget* QtFacility::client(const Window& w) const {
  const WindowPeer* p = peerOf(w);
  return p ? p->client : nullptr;
}

QMenuBar* QtFacility::menuBar(const Window& w) const {
  const WindowPeer* p = peerOf(w);
  return p ? p->bar : nullptr;
}

QWidget* QtFacility::widget(const Element& e) const {
  const ElementPeer* p = peerOf(e);
  return p ? p->widget : nullptr;
}

QAction* QtFacility::action(const Menu& m) const {
  const ElementPeer* p = peerOf(m);
  return p ? p->action : nullptr;
}

void QtFacility::attach(Program& program) { d_->program = &program; }

void QtFacility::windowCreated(Window& w) { d_->create(w); }

void QtFacility::windowDestroyed(Window& w) { d_->destroy(w); }

void QtFacility::windowChanged(Window& w, WindowProp p) {
  WindowPeer* peer = peerOf(w);
  if (!peer) return;
  switch (p) {
    case WindowProp::Caption:
      peer->frame->setWindowTitle(toText(w.caption()));
      break;
    case WindowProp::Geometry:
      d_->placeWindow(*peer, Impl::Place::Move);
      break;
    case WindowProp::OuterHeight:
      d_->placeWindow(*peer, Impl::Place::Resize);
      break;
    case WindowProp::Icon:
      peer->frame->setWindowIcon(pictureIcon(w.icon()));
      break;
    case WindowProp::Visible:
      d_->showOrHide(*peer);
      break;
    case WindowProp::BackColor:
      peer->client->setBackground(toColor(w.backColor(), QPalette::Button));
      break;
    case WindowProp::MousePointer:
      if (w.mousePointer().empty()) {
        peer->client->unsetCursor();
      } else {
        peer->client->setCursor(pictureCursor(w.mousePointer()));
      }
      break;
    case WindowProp::Menus:
      d_->syncMenus(*peer);
      break;
  }
}

void QtFacility::pressedChanged(Element& e, bool down) {
  const ElementPeer* ep = peerOf(e);
  if (auto* b = ep ? qobject_cast<QAbstractButton*>(ep->widget) : nullptr) b->setDown(down);
}

void QtFacility::focusMoved(Element& e) {
  const ElementPeer* ep = peerOf(e);
  if (ep && ep->widget && ep->widget->focusPolicy() != Qt::NoFocus) {
    ep->widget->setFocus(Qt::MouseFocusReason);
  }
}

void QtFacility::elementChanged(Element& e, Prop p) {
  if (ElementPeer* ep = peerOf(e)) d_->apply(*ep, p);
}

float QtFacility::clientWidth(const Window& w) {
  const WindowPeer* p = peerOf(w);
  return p ? static_cast<float>(p->client->width() * kTwipsPerPixel) : w.width();
}

float QtFacility::clientHeight(const Window& w) {
  const WindowPeer* p = peerOf(w);
  return p ? static_cast<float>(p->client->height() * kTwipsPerPixel) : w.height();
}

float QtFacility::frameHeight(const Window& w) { return d_->frameHeight(w); }

void QtFacility::print(Window& w, const std::string& line) {
  if (WindowPeer* p = peerOf(w)) p->client->addLine(toText(line));
}

int QtFacility::messageBox(const std::string& text, int style, const std::string& title) {
  return d_->messageBox(text, style, title);
}

void QtFacility::beep() { QApplication::beep(); }

float QtFacility::secondsSinceMidnight() {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void QtFacility::endProgram() { d_->end(); }

void QtFacility::maximizedClient(const Window& w, float& width, float& height) {
  // The screen's available area less a typical frame and menu bar; the
  // real size follows through clientResized once the window shows.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect client = avail.adjusted(4, kFallbackDecoration - 4, -4, -4);
  const int bar = w.menus().empty() ? 0 : QMenuBar().sizeHint().height();
  width = static_cast<float>(client.width() * kTwipsPerPixel);
  height = static_cast<float>((client.height() - bar) * kTwipsPerPixel);
}

SettingList QtFacility::readSetting(const std::string& program, const std::string& key) {
  return readUserSetting(program, key);
}

std::int64_t QtFacility::nowMs() { return d_->clock.elapsed(); }

void QtFacility::wakeAt(std::optional<std::int64_t> dueMs) {
  d_->wakeDue = dueMs;
  d_->armWake();
}

}  // namespace shell::qt
