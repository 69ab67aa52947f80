#include "shell/qt/lost_windows.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>

namespace shell::qt {

namespace {

// The X protocol's DestroyNotify event: its code and where its window's id
// stands, read from the raw event so that no X headers are needed.
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::size_t kWindowOffset = 8;

}  // namespace

bool LostWindows::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !message) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(message);
  if ((bytes[0] & 0x7f) != kDestroyNotify) return false;
  std::uint32_t id = 0;
  std::memcpy(&id, bytes + kWindowOffset, sizeof id);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only a window Qt still believes in: Qt's own destroys come with the
    // widget's handle already gone or renewed.
    const QWindow* h = w->windowHandle();
    if (!h || !w->testAttribute(Qt::WA_WState_Created) || h->winId() != id) continue;
    QPointer<QWidget> widget(w);
    QTimer::singleShot(0, w, [this, widget] {
      if (widget) lost_(widget);
    });
    break;
  }
  return false;
}

void restoreNativeWindow(QWidget* w) {
  const bool shown = w->isVisible();
  const QRect place = w->geometry();
  w->hide();
  if (QWindow* h = w->windowHandle()) h->destroy();
  if (shown) {
    w->setGeometry(place);
    w->show();
    w->raise();
    w->activateWindow();
  }
}

}  // namespace shell::qt
