// Top-level windows destroyed by another X client (`xdotool windowclose`
// destroys a window instead of asking it to close). Qt keeps the widget,
// but its native window is gone for good: nothing shows and nothing can
// close it. This watches for that and says which widget lost its window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace shell::qt {

class LostWindows final : public QAbstractNativeEventFilter {
 public:
  // `lost` runs from the event loop, never inside the event filter.
  explicit LostWindows(std::function<void(QWidget*)> lost) : lost_(std::move(lost)) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  std::function<void(QWidget*)> lost_;
};

// Gives a top-level widget whose native window is gone a new one, shown
// again if it was shown.
void restoreNativeWindow(QWidget* w);

}  // namespace shell::qt
