// A window's menu bar: one QMenu per menu with items, one QAction per item,
// separator and menu without items, built from the model's menus and kept
// in step with their captions, flags and ticks.
#pragma once

#include "shell/forms/elements.h"

class QAction;

namespace shell::qt {

class PeerHost;
class WindowPeer;

// Builds the menus of `w` into its menu bar; choosing an item tells `host`.
void buildMenus(WindowPeer& w, PeerHost& host);
// Gives every action its menu's caption, visibility, reach and tick, and
// shows the bar only while one of its menus is visible.
void syncMenus(WindowPeer& w);
QAction* menuAction(const Menu& m);

}  // namespace shell::qt
