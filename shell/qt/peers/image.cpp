// An image: its picture stretched over the element, or at the artwork's
// natural size from the top-left corner; an optional one-pixel border.
#include <QPainter>
#include <QWidget>

#include "shell/qt/artwork.h"
#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

// Paints from its own public fields rather than from the model. The peer stores one changed
// property in them at a time and then asks for a repaint, so a change shows at the next paint
// event.
class ImageWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  Picture picture;
  bool stretch = false;
  int border = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int b = border ? 1 : 0;
    if (!picture.empty()) {
      // A border takes one pixel from each side of a stretched picture: an element of 100 by 50
      // gets it at 98 by 48, drawn from (1, 1). The natural size isn't reduced, so a larger
      // picture is cut off at the widget's edge.
      const QSize size = stretch ? QSize(width() - 2 * b, height() - 2 * b)
                                 : QSize(picture.naturalWidth(), picture.naturalHeight());
      const QPixmap pm = renderPicture(picture, size, devicePixelRatioF());
      if (!pm.isNull()) p.drawPixmap(QPoint(b, b), pm);
    }
    // Drawn after the picture, which at natural size may run over the right and bottom edges and
    // would cover the border.
    if (border) {
      p.setPen(QPen(Qt::black, 0));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
};

class ImagePeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;

 protected:
  QWidget* make(QWidget* parent) override { return new ImageWidget(parent); }
  void applyOwn(Prop p) override {
    auto& i = static_cast<Image&>(element());
    auto* q = static_cast<ImageWidget*>(widget());
    switch (p) {
      case Prop::Picture:
        q->picture = i.picture();
        break;
      case Prop::Stretch:
        q->stretch = i.stretch();
        break;
      case Prop::BorderStyle:
        q->border = i.borderStyle();
        break;
      // Returns instead of breaking, so a property the drawing doesn't use causes no repaint.
      default:
        return;
    }
    q->update();
  }
};

}  // namespace

std::unique_ptr<ElementPeer> makeImagePeer(Element& e, PeerHost& host) {
  return std::make_unique<ImagePeer>(e, host);
}

}  // namespace shell::qt
