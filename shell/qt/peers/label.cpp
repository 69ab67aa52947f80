// A label: its caption wrapped at spaces. Where the caption in its font
// does not fit (a word wider than the label, or more lines than its height
// holds), the font is made smaller until it fits, so that no caption is
// cut off; the layouts were drawn for narrower fonts than ours.
#include <QLabel>

#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

class CaptionLabel final : public QLabel {
 public:
  explicit CaptionLabel(QWidget* parent) : QLabel(parent), wanted_(font()) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
  }
  void setCaption(const QString& text) {
    if (text == QLabel::text()) return;
    setText(text);
    fit();
  }
  void setWantedFont(const QFont& f) {
    wanted_ = f;
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    fit();
  }

 private:
  bool fits(const QFont& f) const {
    const QFontMetrics m(f);
    const QStringList words = text().split(u' ', Qt::SkipEmptyParts);
    for (const QString& w : words) {
      if (m.horizontalAdvance(w) > width()) return false;
    }
    const QRect used =
        m.boundingRect(QRect(0, 0, width(), 1 << 20), Qt::TextWordWrap | int(alignment()), text());
    return used.height() <= height();
  }
  void fit() {
    QFont f = wanted_;
    // Smaller than 6 pixels reads as nothing; stop there.
    while (f.pixelSize() > 6 && !text().isEmpty() && !fits(f)) f.setPixelSize(f.pixelSize() - 1);
    if (f != font()) setFont(f);
  }
  QFont wanted_;
};

class LabelPeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;

 protected:
  // Its caption names it in the accessibility tree.
  bool namesItself() const override { return true; }
  QWidget* make(QWidget* parent) override { return new CaptionLabel(parent); }
  void applyOwn(Prop p) override {
    auto& l = static_cast<Label&>(element());
    auto* q = static_cast<CaptionLabel*>(widget());
    switch (p) {
      case Prop::Caption:
        q->setCaption(toText(l.caption()));
        break;
      case Prop::Font:
        q->setWantedFont(toFont(l.font()));
        break;
      case Prop::ForeColor:
      case Prop::BackColor: {
        QPalette pal = q->palette();
        const QColor fore = toColor(l.foreColor(), QPalette::WindowText);
        // Disabled labels keep the style's grey text.
        pal.setColor(QPalette::Active, QPalette::WindowText, fore);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, fore);
        pal.setColor(QPalette::Window, toColor(l.backColor(), QPalette::Button));
        q->setPalette(pal);
        break;
      }
      case Prop::Transparent:
        q->setAutoFillBackground(!l.transparent());
        break;
      case Prop::Alignment: {
        const Qt::Alignment h = l.alignment() == Align::Right    ? Qt::AlignRight
                                : l.alignment() == Align::Center ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
        q->setAlignment(h | Qt::AlignTop);
        break;
      }
      default:
        break;
    }
  }
};

}  // namespace

std::unique_ptr<ElementPeer> makeLabelPeer(Element& e, PeerHost& host) {
  return std::make_unique<LabelPeer>(e, host);
}

}  // namespace shell::qt
