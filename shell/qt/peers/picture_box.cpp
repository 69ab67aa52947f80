// A picture box: an optional sunken border around its surface, which
// shows the background and the picture and holds the box's children.
#include <qdrawutil.h>

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "shell/qt/artwork.h"
#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

// The inner area of a picture box, which paints the back colour and then the picture at its
// natural size from the top-left corner. It sits inside a BoxWidget that draws the border around
// it, and the peer writes its fields and asks it to repaint.
class Surface final : public QWidget {
 public:
  // Qt doesn't clear an opaque widget before painting, so paintEvent must fill the whole exposed
  // area itself before it draws the picture.
  explicit Surface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QColor back;
  Picture picture;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.fillRect(e->rect(), back);
    if (!picture.empty()) {
      const QSize natural(picture.naturalWidth(), picture.naturalHeight());
      p.drawPixmap(QPoint(0, 0), renderPicture(picture, natural, devicePixelRatioF()));
    }
  }
};

// Holds the surface as its child and keeps it inside the border, on a resize as well as on a
// change of border.
class BoxWidget final : public QWidget {
 public:
  explicit BoxWidget(QWidget* parent) : QWidget(parent), surface(new Surface(this)) {}
  Surface* const surface;
  // The border's width on each side, in pixels.
  int inset() const { return border_ ? 2 : 0; }
  void setBorder(int style) {
    if (style == border_) return;
    border_ = style;
    placeSurface();
    update();
  }
  void placeSurface() {
    const int b = inset();
    // A bordered box less than 4 pixels wide or high would give a negative size (3 - 2 * 2 = -1),
    // so the surface stops at 0.
    surface->setGeometry(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!border_) return;
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), true);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    placeSurface();
  }

 private:
  int border_ = 0;
};

class PictureBoxPeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  // Children go into the surface, so their positions count from inside the border. Valid only once
  // build() has made the widget.
  QWidget* childParent() const override { return box()->surface; }

 protected:
  QWidget* make(QWidget* parent) override {
    auto* b = new BoxWidget(parent);
    b->surface->setObjectName(toText(element().displayName() + ".surface"));
    // build() calls listen() only on the widget returned here, so the surface needs its own call
    // to get the same pointer attributes and event filter.
    listen(b->surface);
    return b;
  }
  void place() override {
    // Qt holds back the resize event of a hidden widget until it is shown, so the surface is
    // placed here at once.
    ElementPeer::place();
    box()->placeSurface();
  }
  void applyOwn(Prop p) override {
    auto& b = static_cast<PictureBox&>(element());
    switch (p) {
      case Prop::BorderStyle:
        box()->setBorder(b.borderStyle());
        break;
      case Prop::BackColor:
        box()->surface->back = toColor(b.backColor(), QPalette::Button);
        box()->surface->update();
        break;
      case Prop::Picture:
        box()->surface->picture = b.picture();
        box()->surface->update();
        break;
      default:
        break;
    }
  }

 private:
  BoxWidget* box() const { return static_cast<BoxWidget*>(widget()); }
};

}  // namespace

std::unique_ptr<ElementPeer> makePictureBoxPeer(Element& e, PeerHost& host) {
  return std::make_unique<PictureBoxPeer>(e, host);
}

}  // namespace shell::qt
