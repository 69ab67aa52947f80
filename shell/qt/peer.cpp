#include "shell/qt/peer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "shell/qt/widgets.h"

namespace shell::qt {

void ElementPeer::build(QWidget* parent) {
  widget_ = make(parent);
  widget_->setObjectName(toText(element_.displayName()));
  if (!namesItself()) widget_->setAccessibleName(toText(element_.displayName()));
  listen(widget_);
  static constexpr Prop kAll[] = {
      Prop::Geometry,    Prop::Caption,     Prop::Font,      Prop::ForeColor,
      Prop::BackColor,   Prop::Transparent, Prop::Alignment, Prop::Picture,
      Prop::Stretch,     Prop::BorderStyle, Prop::Value,     Prop::FillColor,
      Prop::BorderColor, Prop::Mask,        Prop::Enabled,   Prop::Visible};
  for (Prop p : kAll) apply(p);
}

void ElementPeer::apply(Prop p) {
  if (!widget_) return;
  switch (p) {
    case Prop::Visible:
      if (widget_->isHidden() == element_.visible()) widget_->setVisible(element_.visible());
      return;
    case Prop::Enabled:
      // A widget that loses its focus by being disabled leaves the window
      // with none, as the platform the layouts come from does: Qt would
      // pass it on to the next widget, and Enter would then click a button
      // the player never chose.
      if (!element_.enabled() && widget_->hasFocus()) widget_->clearFocus();
      widget_->setEnabled(element_.enabled());
      return;
    case Prop::Geometry:
      place();
      return;
    default:
      applyOwn(p);
      return;
  }
}

void ElementPeer::place() {
  const Element& e = element_;
  widget_->setGeometry(toPixels(e.left(), e.top(), e.width(), e.height()));
}

void ElementPeer::listen(QWidget* w) {
  const bool keep = keepsPointer();
  w->setAttribute(Qt::WA_TransparentForMouseEvents, !keep);
  w->setAttribute(Qt::WA_NoMousePropagation, keep);
  w->setMouseTracking(keep);
  w->installEventFilter(this);
}

bool ElementPeer::eventFilter(QObject* o, QEvent* e) {
  if (retired_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // Only a widget that keeps the pointer gets here; events sent to a
      // widget directly (tests, accessibility) are passed on too.
      return host_.elementPointer(*this, static_cast<QWidget*>(o), static_cast<QMouseEvent&>(*e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Only the widget that has the key first handles it; its container
      // sees it only as it travels up to the window.
      if (o != widget_ || !element_.focusable()) return false;
      return host_.elementKey(*this, static_cast<QKeyEvent&>(*e));
    case QEvent::FocusIn:
      if (o == widget_ && element_.focusable()) host_.elementFocused(element_);
      return false;
    default:
      return false;
  }
}

}  // namespace shell::qt
