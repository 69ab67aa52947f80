// The frame an X window manager will put around a window, asked of it
// before the window is ever shown.
#pragma once

#include <QMargins>
#include <chrono>
#include <optional>

class QWindow;

namespace shell::qt {

// Asks the window manager, through the EWMH request for frame extents,
// which frame it would put around `probe` (created, never shown) mapped
// maximised: `probe` keeps the window type and decoration hints Qt gave
// it, and is marked maximised for the question. The answer is in the
// probe's logical pixels. Nothing when the platform is not X11, when no
// window manager offers the request, or when none answers within `wait`.
// The question goes over a connection of its own, so no Qt event is
// handled while it waits.
std::optional<QMargins> askMaximizedFrame(QWindow& probe, std::chrono::milliseconds wait);

}  // namespace shell::qt
