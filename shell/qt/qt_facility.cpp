// The facility itself: windows made and destroyed, timers, prompts and the
// end. What the widgets tell it goes into the program through its input
// half (facility_input.h). Elements are drawn by their peers (peer.h,
// peers/), windows by window peers (window_peer.h), menus in menus.cpp.
#include "shell/qt/qt_facility.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "shell/forms/port.h"
#include "shell/forms/program.h"
#include "shell/qt/facility_input.h"
#include "shell/qt/frame_extents.h"
#include "shell/qt/lost_windows.h"
#include "shell/qt/menus.h"
#include "shell/qt/peer.h"
#include "shell/qt/prompt.h"
#include "shell/qt/settings.h"
#include "shell/qt/widgets.h"
#include "shell/qt/window_peer.h"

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

// How long a window manager that offers the request for frame extents is
// given to answer it. One answers at once; this bounds the start of a
// maximised window under one that never does.
constexpr std::chrono::milliseconds kFrameAnswerWait{500};

}  // namespace

struct QtFacility::Impl {
  Program* program = nullptr;
  std::vector<WindowPeer*> windows;
  std::vector<Prompt*> prompts;
  // Window peers handed to deleteLater(); deleted at once, if still there,
  // when the facility goes.
  std::vector<QPointer<WindowPeer>> dying;
  bool ended = false;
  // The PeerHost of every window: what its widgets tell the facility.
  FacilityInput input{ended};
  bool running = false;
  QElapsedTimer clock;
  std::function<std::int64_t()> testClock;
  // The program's one timer: fires when its next tick is due.
  QTimer wake;
  std::optional<std::int64_t> wakeDue;
  // Windows that another X client destroyed.
  std::unique_ptr<LostWindows> lost;

  Impl();
  ~Impl();

  void create(Window& w);
  void destroy(Window& w);
  std::int64_t now() const { return testClock ? testClock() : clock.elapsed(); }
  void armWake();
  QMargins maximizedDecoration(const Window& w) const;
  int messageBox(const std::string& text, int style, const std::string& title);
  void end();
  void windowLost(QWidget* w);
};

QtFacility::Impl::Impl()
    : lost(std::make_unique<LostWindows>([this](QWidget* w) { windowLost(w); })) {
  clock.start();
  if (QCoreApplication* app = QCoreApplication::instance())
    app->installNativeEventFilter(lost.get());
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake, &QTimer::timeout, &wake, [this] {
    wakeDue.reset();
    if (!ended && program) Port(*program).runDueTimers();
  });
}

QtFacility::Impl::~Impl() {
  // Nothing of ours is on the stack any more: what waits for deleteLater
  // goes now, so that no widget outlives the facility.
  for (WindowPeer* p : windows) {
    p->retire();
    delete p;
  }
  windows.clear();
  for (auto& p : dying) delete p.data();
}

// --- Windows -------------------------------------------------------------

void QtFacility::Impl::create(Window& w) {
  auto* p = new WindowPeer(w, input);
  w.peer = p;
  windows.push_back(p);
  p->build();
  if (w.visible()) p->showOrHide();
}

void QtFacility::Impl::destroy(Window& w) {
  WindowPeer* p = windowPeer(w);
  if (!p) return;
  p->retire();
  // A handler of this window may be on the stack, inside one of its widgets.
  p->deleteLater();
  dying.emplace_back(p);
  dying.erase(
      std::remove_if(dying.begin(), dying.end(), [](const QPointer<WindowPeer>& o) { return !o; }),
      dying.end());
  windows.erase(std::find(windows.begin(), windows.end(), p));
}

QMargins QtFacility::Impl::maximizedDecoration(const Window& w) const {
  // A probe of the window's flags, never shown.
  QWindow probe;
  probe.setFlags(windowFlags(w));
  probe.create();
  // Under an X window manager, the frame it will put around this window
  // maximised, asked of it: the frame of a window shown unmaximised is not
  // that one (openbox drops the side and bottom borders of a maximised
  // window), and the size first shown would differ from the one the load
  // handler read.
  if (const std::optional<QMargins> asked = askMaximizedFrame(probe, kFrameAnswerWait))
    return *asked;
  // Otherwise the frame of a shown window of the same border style, else
  // of any decorated one, else the platform's, else a typical caption bar
  // and frame.
  QMargins any;
  for (const WindowPeer* p : windows) {
    const QMargins m = p->decoration();
    if (m.isNull()) continue;
    if (p->window().border() == w.border()) return m;
    if (any.isNull()) any = m;
  }
  if (!any.isNull()) return any;
  // Some platforms know the frame before the window shows.
  const QMargins platform = probe.frameMargins();
  if (!platform.isNull()) return platform;
  return QMargins(4, kFallbackDecoration - 4, 4, 4);
}

// --- Time ----------------------------------------------------------------

// A fresh start() each time: Qt never fires a timer again while its own
// timeout is on the stack, but a restarted one has a new id, which fires in
// the nested loop of a prompt that a tick opened. On a test clock the wait
// is none once the clock has reached the due time, and otherwise the wake
// waits for the test to move the clock.
void QtFacility::Impl::armWake() {
  if (ended || !wakeDue) {
    wake.stop();
    return;
  }
  const std::int64_t wait = *wakeDue - now();
  if (testClock && wait > 0) {
    wake.stop();
    return;
  }
  wake.start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1 << 30)));
}

// --- Prompts and the end -------------------------------------------------

int QtFacility::Impl::messageBox(const std::string& text, int style, const std::string& title) {
  if (ended) return prompt::kAnswerOk;
  Prompt box(text, style, title);
  prompts.push_back(&box);
  // Timers keep ticking in this nested loop. A box destroyed from outside
  // opens again until it is answered.
  armWake();
  do {
    box.setReopen(false);
    box.exec();
  } while (box.reopen() && !ended);
  prompts.erase(std::find(prompts.begin(), prompts.end(), &box));
  return ended ? prompt::kAnswerOk : box.answer();
}

// Another client destroyed one of our windows. The player never loses a
// window that way: a prompt with OK only counts as answered, one with Yes
// and No comes back; a program window comes back and takes the way a close
// by the player takes (its prompts, its refusal, or its end).
void QtFacility::Impl::windowLost(QWidget* w) {
  if (ended) return;
  for (Prompt* box : prompts) {
    if (box != w) continue;
    if (box->yesNo()) {
      // Hiding ends the box's loop; messageBox opens it again.
      box->setReopen(true);
      box->hide();
      if (QWindow* h = box->windowHandle()) h->destroy();
    } else {
      box->accept();
    }
    return;
  }
  for (WindowPeer* p : windows) {
    if (p->frame() != w) continue;
    restoreNativeWindow(p->frame());
    if (p->window().visible()) Port(*program).closeRequest(p->window());
    return;
  }
}

void QtFacility::Impl::end() {
  ended = true;
  wakeDue.reset();
  wake.stop();
  for (Prompt* box : prompts) box->finish();
  for (WindowPeer* p : windows) p->frame()->hide();
  if (running) QCoreApplication::exit(0);
}

// --- QtFacility ----------------------------------------------------------

QtFacility::QtFacility() : d_(std::make_unique<Impl>()) {}

QtFacility::~QtFacility() = default;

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
  const WindowPeer* p = windowPeer(w);
  return p ? p->frame() : nullptr;
}

QWidget* QtFacility::client(const Window& w) const {
  const WindowPeer* p = windowPeer(w);
  return p ? p->client() : nullptr;
}

QMenuBar* QtFacility::menuBar(const Window& w) const {
  const WindowPeer* p = windowPeer(w);
  return p ? p->menuBar() : nullptr;
}

QWidget* QtFacility::widget(const Element& e) const {
  const ElementPeer* p = elementPeer(e);
  return p ? p->widget() : nullptr;
}

QAction* QtFacility::action(const Menu& m) const { return menuAction(m); }

void QtFacility::attach(Program& program) {
  d_->program = &program;
  d_->input.attach(program);
}

void QtFacility::windowCreated(Window& w) { d_->create(w); }

void QtFacility::windowDestroyed(Window& w) { d_->destroy(w); }

void QtFacility::windowChanged(Window& w, WindowProp p) {
  if (WindowPeer* peer = windowPeer(w)) peer->apply(p);
}

void QtFacility::pressedChanged(Element& e, bool down) {
  if (ElementPeer* ep = elementPeer(e)) ep->showPressed(down);
}

void QtFacility::focusMoved(Element& e) {
  const ElementPeer* ep = elementPeer(e);
  if (ep && ep->widget() && ep->widget()->focusPolicy() != Qt::NoFocus) {
    ep->widget()->setFocus(Qt::MouseFocusReason);
  }
}

void QtFacility::elementChanged(Element& e, Prop p) {
  ElementPeer* ep = elementPeer(e);
  if (!ep) return;
  ep->apply(p);
  if (p == Prop::Geometry && (e.focusable() || e.kind() == Kind::PictureBox)) {
    if (WindowPeer* wp = windowPeer(e.window())) wp->updateFocusReach();
  }
}

float QtFacility::frameHeight(const Window& w) {
  if (const WindowPeer* p = windowPeer(w)) return p->frameHeight();
  return static_cast<float>((kFallbackDecoration + (w.menus().empty() ? 0 : 20)) * kTwipsPerPixel);
}

void QtFacility::print(Window& w, const std::string& line) {
  if (WindowPeer* p = windowPeer(w)) p->client()->addLine(toText(line));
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
  // The screen's available area less the frame the window manager will put
  // around the window maximised and less the menu bar. The frame is asked
  // of the window manager (maximizedDecoration) rather than the load
  // handler put off until the first real size: the handler runs before the
  // window is first shown, and the question goes over a connection of its
  // own, so nothing of the program runs while it waits. Should the window
  // manager still give another size, it follows through clientResized.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QMargins frame = w.border() == Border::None ? QMargins() : d_->maximizedDecoration(w);
  const QRect client = avail.marginsRemoved(frame);
  int bar = 0;
  const auto& menus = w.menus();
  if (std::any_of(menus.begin(), menus.end(), [](const Menu* m) { return m->visible(); })) {
    // A bar of the same menus, measured at the client's width.
    QMenuBar probe;
    for (const Menu* m : menus) {
      if (m->visible()) probe.addMenu(toText(m->caption()));
    }
    const int h = probe.heightForWidth(client.width());
    bar = h > 0 ? h : probe.sizeHint().height();
  }
  width = static_cast<float>(client.width() * kTwipsPerPixel);
  height = static_cast<float>((client.height() - bar) * kTwipsPerPixel);
}

SettingList QtFacility::readSetting(const std::string& program, const std::string& key) {
  return readUserSetting(program, key);
}

std::int64_t QtFacility::nowMs() { return d_->now(); }

void QtFacility::wakeAt(std::optional<std::int64_t> dueMs) {
  d_->wakeDue = dueMs;
  d_->armWake();
}

void QtFacility::setClockForTests(std::function<std::int64_t()> clock) {
  d_->testClock = std::move(clock);
  d_->armWake();
}

void QtFacility::clockMoved() { d_->armWake(); }

std::optional<std::int64_t> QtFacility::wakeDue() const { return d_->wakeDue; }

}  // namespace shell::qt
