// A shape: a drawing only; the router lets the pointer through it.
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

// Draws a rectangle, square, oval or circle from a stored look. The peer reads form, fill and
// border from the model together and hands them over in one call, both when the element is placed
// and when one of its colours or its fill style changes; a call that changes nothing causes no
// repaint.
class ShapeWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  void setLook(Shape::Form form, const QColor& fill, bool solid, const QColor& border) {
    if (form == form_ && fill == fill_ && solid == solid_ && border == border_) return;
    form_ = form;
    fill_ = fill;
    solid_ = solid;
    border_ = border;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk to keep the right and bottom edges visible.
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (form_ == Shape::Form::Square || form_ == Shape::Form::Circle) {
      const int side = std::min(r.width(), r.height());
      // Squares and circles take the shorter side and are centred: a widget of 41 by 21 gives r as
      // 40 by 20, so side is 20 and the figure starts at (10, 0).
      r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    QPainter p(this);
    p.setPen(QPen(border_, 0));
    p.setBrush(solid_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
    if (form_ == Shape::Form::Oval || form_ == Shape::Form::Circle) {
      p.setRenderHint(QPainter::Antialiasing);
      p.drawEllipse(r);
    } else {
      p.drawRect(r);
    }
  }

 private:
  Shape::Form form_ = Shape::Form::Rectangle;
  QColor fill_;
  bool solid_ = false;
  QColor border_;
};

class ShapePeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;

 protected:
  QWidget* make(QWidget* parent) override { return new ShapeWidget(parent); }
  // The form arrives as a change of geometry.
  void place() override {
    ElementPeer::place();
    // A new form with unchanged bounds causes no resize, so the look is passed on explicitly.
    look();
  }
  void applyOwn(Prop p) override {
    // build() doesn't apply FillStyle, but look() reads it too, so the first place() already
    // brings it in.
    if (p == Prop::FillColor || p == Prop::FillStyle || p == Prop::BorderColor) look();
  }

 private:
  void look() {
    auto& s = static_cast<Shape&>(element());
    static_cast<ShapeWidget*>(widget())->setLook(
        s.form(), toColor(s.fillColor(), QPalette::WindowText), s.fillStyle() == Shape::Fill::Solid,
        toColor(s.borderColor(), QPalette::WindowText));
  }
};

}  // namespace

std::unique_ptr<ElementPeer> makeShapePeer(Element& e, PeerHost& host) {
  return std::make_unique<ShapePeer>(e, host);
}

}  // namespace shell::qt
