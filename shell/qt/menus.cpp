/*
 * Turns a window's menu model into Qt actions in two phases. Building walks the menu tree once,
 * creating an action for each entry and leaving a pointer to it in the model; syncing then finds
 * each action through that pointer and copies the current state over. Building ends with a sync,
 * since visibility, enabling and ticks are set only there.
 */
#include "shell/qt/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "shell/qt/window_peer.h"

namespace shell::qt {

namespace {

struct MenuPeer final : Peer {
  QAction* action = nullptr;
  QMenu* menu = nullptr;  // for a menu with items
};

// The window takes ownership through keep(), while the model holds just a raw pointer for lookup.
MenuPeer& addPeer(WindowPeer& w, Menu& m) {
  auto owned = std::make_unique<MenuPeer>();
  MenuPeer& p = *owned;
  m.peer = &p;
  w.keep(std::move(owned));
  return p;
}

void connectItem(WindowPeer& w, PeerHost& host, Menu& item, QAction* a) {
  WindowPeer* window = &w;
  // The window is the connection's context object, so the connection ends with it; the retired
  // check covers the time before its deletion.
  QObject::connect(a, &QAction::triggered, window, [window, &host, &item] {
    if (!window->retired()) host.menuChosen(*window, item);
  });
}

void buildItems(WindowPeer& w, PeerHost& host, Menu& parent, QMenu* menu) {
  for (Menu* m : parent.items()) {
    MenuPeer& p = addPeer(w, *m);
    if (m->separator()) {
      p.action = menu->addSeparator();
    } else if (!m->items().empty()) {
      p.menu = menu->addMenu(toText(m->caption()));
      p.action = p.menu->menuAction();
      buildItems(w, host, *m, p.menu);
    } else {
      p.action = menu->addAction(toText(m->caption()));
      if (!m->shortcut().empty()) {
        p.action->setShortcut(QKeySequence(toText(m->shortcut()), QKeySequence::PortableText));
      }
      connectItem(w, host, *m, p.action);
    }
  }
}

}  // namespace

void buildMenus(WindowPeer& w, PeerHost& host) {
  QMenuBar* bar = w.menuBar();
  for (Menu* m : w.window().menus()) {
    MenuPeer& p = addPeer(w, *m);
    if (m->items().empty()) {
      p.action = bar->addAction(toText(m->caption()));
      connectItem(w, host, *m, p.action);
    } else {
      p.menu = bar->addMenu(toText(m->caption()));
      p.action = p.menu->menuAction();
      buildItems(w, host, *m, p.menu);
    }
  }
  syncMenus(w);
}

void syncMenus(WindowPeer& w) {
  QMenuBar* bar = w.menuBar();
  if (!bar) return;
  bool anyShown = false;
  for (Element* e : w.window().elements()) {
    if (e->kind() != Kind::Menu) continue;
    auto& m = static_cast<Menu&>(*e);
    QAction* a = menuAction(m);
    if (!a) continue;
    if (!m.separator()) a->setText(toText(m.caption()));
    a->setVisible(m.visible());
    // An item that cannot be chosen is disabled, so its shortcut does
    // nothing either.
    a->setEnabled(m.parentMenu() ? m.reachable() : m.enabled());
    // Only a ticked item is checkable, so Qt cannot tick an unticked one when it is chosen.
    a->setCheckable(m.checked());
    a->setChecked(m.checked());
    if (!m.parentMenu() && m.visible()) anyShown = true;
  }
  // True when the bar's state is wrong: hidden with a menu to show, or shown with none.
  if (bar->isHidden() == anyShown) bar->setVisible(anyShown);
  w.place(WindowPeer::Place::KeepClient);
}

QAction* menuAction(const Menu& m) {
  // Null until addPeer has run for this menu, and syncMenus skips such a menu.
  const auto* p = static_cast<const MenuPeer*>(m.peer);
  return p ? p->action : nullptr;
}

}  // namespace shell::qt
