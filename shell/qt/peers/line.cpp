// A line: a drawing only; the router lets the pointer through it. Its widget
// covers the line's bounding box, one pixel larger.
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

// Draws one line between two points held in the widget's own coordinates. The peer works out the
// bounding box from the model's end points, moves the widget there and shifts the points to match;
// the colour arrives separately through applyOwn.
class LineWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  QPoint a, b;
  QColor color;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, 0));
    p.drawLine(a, b);
  }
};

class LinePeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;

 protected:
  QWidget* make(QWidget* parent) override { return new LineWidget(parent); }
  void place() override {
    auto& l = static_cast<Line&>(element());
    auto* w = static_cast<LineWidget*>(widget());
    const QPoint a(toPixels(l.x1()), toPixels(l.y1()));
    const QPoint b(toPixels(l.x2()), toPixels(l.y2()));
    // Either end may be the left or the upper one. Ends (30, 10) and (10, 40) give a box from (10,
    // 10) to (30, 40), both corners included, so 21 by 31 pixels; a becomes (20, 0) and b (0, 30).
    const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                    QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    w->setGeometry(box);
    w->a = a - box.topLeft();
    w->b = b - box.topLeft();
    // Needed even when the box stays the same: a line that flips to the other diagonal changes no
    // geometry, so setGeometry alone would not repaint it.
    w->update();
  }
  void applyOwn(Prop p) override {
    if (p != Prop::BorderColor) return;
    auto* w = static_cast<LineWidget*>(widget());
    w->color = toColor(static_cast<Line&>(element()).borderColor(), QPalette::WindowText);
    w->update();
  }
};

}  // namespace

std::unique_ptr<ElementPeer> makeLinePeer(Element& e, PeerHost& host) {
  return std::make_unique<LinePeer>(e, host);
}

}  // namespace shell::qt
