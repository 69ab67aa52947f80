// The Qt side of one window: its top-level frame with the menu bar above
// the client area, the window flags of its border style, its place, its
// showing and hiding, and the peers of its elements.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/forms/window.h"
#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

class QMenuBar;

namespace shell::qt {

// The flags of a window's border style, caption buttons and task-bar entry.
Qt::WindowFlags windowFlags(const Window& w);

// Caption bar and frame together, in pixels, where the platform reports
// none (before the first showing, or with no window manager): 405 twips.
inline constexpr int kFallbackDecoration = 27;

class WindowPeer final : public QObject, public Peer {
 public:
  enum class Place : std::uint8_t { Move, Resize, KeepClient };

  WindowPeer(Window& w, PeerHost& host);
  ~WindowPeer() override;
  WindowPeer(const WindowPeer&) = delete;
  WindowPeer& operator=(const WindowPeer&) = delete;

  Window& window() const { return window_; }
  FrameWidget* frame() const { return frame_; }
  ClientWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return bar_; }

  // Builds the element widgets, the menus and the tab order, and takes the
  // window's caption, icon, background, pointer and place; hidden.
  void build();
  // Keeps the peer of one of the window's elements.
  void keep(std::unique_ptr<Peer> peer) { peers_.push_back(std::move(peer)); }

  // A property of the window changed in the model.
  void apply(WindowProp p);
  void place(Place how);
  void showOrHide();
  // An element outside the client area (a window made shorter than its
  // layout) takes no focus, so Tab never lands on it.
  void updateFocusReach();
  // Caption bar, menu bar and frame together, in twips.
  float frameHeight() const;
  // The frame the window manager put around the window, once shown.
  QMargins decoration() const;

  // The window is gone: nothing of it reaches the program any more. The
  // peer waits for deleteLater, since a handler of one of its widgets may
  // be on the stack.
  void retire();
  bool retired() const { return retired_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void buildLayer(QWidget* parent, const std::vector<Element*>& list, const PictureBox* box);
  void showPointer();

  Window& window_;
  PeerHost& host_;
  FrameWidget* frame_;
  ClientWidget* client_;
  QMenuBar* bar_ = nullptr;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<ElementPeer*> drawn_;
  bool shownOnce_ = false;
  bool retired_ = false;
};

inline WindowPeer* windowPeer(const Window& w) { return static_cast<WindowPeer*>(w.peer); }

}  // namespace shell::qt
