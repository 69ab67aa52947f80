#include "shell/qt/frame_extents.h"

#include <QGuiApplication>
#include <QWindow>

#if TELLMOOR_HAVE_XCB
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace shell::qt {

#if TELLMOOR_HAVE_XCB
namespace {

struct FreeReply {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

enum AtomName : std::size_t {
  kSupported,
  kRequestFrameExtents,
  kFrameExtents,
  kWmState,
  kMaximizedVert,
  kMaximizedHorz,
  kWmPid,
  kAtomCount
};

constexpr std::array<const char*, kAtomCount> kAtomNames{
    "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",   "_NET_FRAME_EXTENTS",
    "_NET_WM_STATE",  "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_PID",
};

// The 32-bit values of a window's property, or none when it is not set.
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                      xcb_atom_t type, std::uint32_t most) {
  const Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, most), nullptr));
  if (!r || r->format != 32 || r->type != type) return {};
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
  return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

// Waits until the window manager writes the probe's frame extents, or the
// time is up.
bool waitForExtents(xcb_connection_t* c, xcb_window_t probe, xcb_atom_t extents,
                    std::chrono::milliseconds wait) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + wait;
  while (true) {
    while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
      const Reply<xcb_generic_event_t> hold(ev);
      if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
      const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(ev);
      if (notice->window == probe && notice->atom == extents &&
          notice->state == XCB_PROPERTY_NEW_VALUE)
        return true;
    }
    if (xcb_connection_has_error(c)) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
  }
}

}  // namespace

std::optional<QMargins> askMaximizedFrame(QWindow& probe, std::chrono::milliseconds wait) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(probe.winId());
  if (id == 0) return std::nullopt;

  // A connection of our own: the window manager's answer must not pass
  // through Qt's event queue, and Qt's events must not be handled here.
  const std::unique_ptr<xcb_connection_t, Disconnect> conn(xcb_connect(nullptr, nullptr));
  xcb_connection_t* c = conn.get();
  if (xcb_connection_has_error(c)) return std::nullopt;

  std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
  for (std::size_t i = 0; i < kAtomCount; ++i) {
    cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])),
                                 kAtomNames[i]);
  }
  std::array<xcb_atom_t, kAtomCount> atom{};
  for (std::size_t i = 0; i < kAtomCount; ++i) {
    const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], nullptr));
    if (!r) return std::nullopt;
    atom[i] = r->atom;
  }

  // Qt may have been sent to another display than DISPLAY names: the id
  // is our probe only where the window carries our process id.
  const Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
  if (!geometry) return std::nullopt;
  const std::vector<std::uint32_t> pid = property32(c, id, atom[kWmPid], XCB_ATOM_CARDINAL, 1);
  if (pid.size() != 1 || pid[0] != static_cast<std::uint32_t>(getpid())) return std::nullopt;

  // With no window manager, or one that never answers this request, there
  // is nothing to wait for.
  const xcb_window_t root = geometry->root;
  const std::vector<std::uint32_t> supported =
      property32(c, root, atom[kSupported], XCB_ATOM_ATOM, 4096);
  if (std::find(supported.begin(), supported.end(), atom[kRequestFrameExtents]) == supported.end())
    return std::nullopt;

  // Our own selection on the probe, beside Qt's: the notice of the answer
  // comes to this connection.
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  if (const Reply<xcb_generic_error_t> e(xcb_request_check(
          c, xcb_change_window_attributes_checked(c, id, XCB_CW_EVENT_MASK, &mask)));
      e)
    return std::nullopt;
  // Maximised, as the window will map: a window manager may frame a
  // maximised window differently (openbox drops the side and bottom
  // borders).
  const std::array<xcb_atom_t, 2> state{atom[kMaximizedVert], atom[kMaximizedHorz]};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom[kWmState], XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(state.size()), state.data());

  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = atom[kRequestFrameExtents];
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);
  if (!waitForExtents(c, id, atom[kFrameExtents], wait)) return std::nullopt;

  // Left, right, top and bottom, in device pixels.
  const std::vector<std::uint32_t> e = property32(c, id, atom[kFrameExtents], XCB_ATOM_CARDINAL, 4);
  if (e.size() != 4) return std::nullopt;
  const qreal dpr = probe.devicePixelRatio();
  const auto logical = [dpr](std::uint32_t v) { return qRound(static_cast<qreal>(v) / dpr); };
  return QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
}

#else

std::optional<QMargins> askMaximizedFrame(QWindow&, std::chrono::milliseconds) {
  return std::nullopt;
}

#endif

}  // namespace shell::qt
