// A label: its caption wrapped at spaces. Where the caption in its font
// does not fit (a word wider than the label, or more lines than its height
// holds), the font is made smaller until it fits, so that no caption is
// cut off; the layouts were drawn for narrower fonts than ours.
#include <QLabel>
#include <QShowEvent>
#include <algorithm>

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
  void showEvent(QShowEvent* e) override {
    if (unfitted_) fitNow();
    QLabel::showEvent(e);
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
  // Fits the caption now when the label is shown, else when it is next
  // shown: a window being built sets caption, font and size one by one,
  // and each font tried costs a font lookup.
  void fit() {
    if (isVisible()) {
      fitNow();
    } else {
      unfitted_ = true;
    }
  }
  void fitNow() {
    unfitted_ = false;
    QFont f = wanted_;
    // Smaller than 6 pixels reads as nothing; stop there.
    constexpr int kSmallest = 6;
    const int wanted = f.pixelSize();
    if (wanted > kSmallest && !text().isEmpty()) {
      // The largest size that fits, between one that fits (or the
      // smallest) and one that does not; a smaller font never needs more
      // room. Each size tried loads a font, so the first try is where the
      // widest word would just fit, as the font the label has now (loaded
      // already) measures it, then its neighbour, then halving what is left.
      int fitting = kSmallest;
      int tooBig = wanted + 1;
      const auto tryAt = [&](int size) {
        f.setPixelSize(size);
        if (fits(f)) {
          fitting = size;
        } else {
          tooBig = size;
        }
      };
      int guess = wanted;
      const QFontMetricsF now(font());
      qreal widest = 0;
      for (const QString& w : text().split(u' ', Qt::SkipEmptyParts)) {
        widest = std::max(widest, now.horizontalAdvance(w));
      }
      if (widest > 0 && font().pixelSize() > 0) {
        const qreal just = font().pixelSize() * width() / widest;
        guess = std::clamp(static_cast<int>(just), kSmallest + 1, wanted);
      }
      tryAt(guess);
      if (fitting == guess && guess + 1 < tooBig) {
        tryAt(guess + 1);
      } else if (tooBig == guess && guess - 1 > fitting) {
        tryAt(guess - 1);
      }
      while (tooBig - fitting > 1) tryAt((fitting + tooBig) / 2);
      f.setPixelSize(fitting);
    }
    if (f != font()) setFont(f);
  }
  QFont wanted_;
  bool unfitted_ = false;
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
