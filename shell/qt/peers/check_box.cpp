// A check box: Qt's own. The program's router flips it on a click. Every
// other way Qt's box can flip by itself (Space, assistive technology's
// Toggle or Press, a click sent to the widget) is one of its toggled
// signals: that goes to the model as the player's click, and the box then
// shows the model's value, whatever the handler did or the model refused.
#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

// The step from one stacked letter to the next.
int letterStep(const QFont& f) { return QFontMetrics(f).ascent() + 1; }

// A check box. Where its caption does not fit beside the box but the
// height holds it letter under letter (a box 25 pixels wide and 81 tall),
// the box and the caption's letters stand in one column, in the order of
// the layout direction (the box first, or last when it stands right of
// its caption), so that the caption can still be read. The program's
// router takes a click anywhere in the element.
class CheckWidget final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!stacked()) {
      QCheckBox::paintEvent(e);
      return;
    }
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int iw = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int ih = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    const QString t = text();
    const int lines = static_cast<int>(t.size());
    // The font shrinks until the column fits, as label captions do.
    QFont f = font();
    while (ih + 2 + letterStep(f) * lines > height() && f.pointSizeF() > 5) {
      f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    p.setFont(f);
    const int step = letterStep(f);
    int y = std::max(0, (height() - (ih + 2 + step * lines)) / 2);
    const bool boxLast = layoutDirection() == Qt::RightToLeft;
    auto indicator = [&] {
      opt.rect = QRect((width() - iw) / 2, y, iw, ih);
      style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, this);
      y += ih + 2;
    };
    if (!boxLast) indicator();
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const QChar c : t) {
      p.drawText(QRect(0, y, width(), step + 4), Qt::AlignHCenter | Qt::AlignTop, QString(c));
      y += step;
    }
    if (boxLast) indicator();
  }

 private:
  bool stacked() const {
    if (text().isEmpty() || sizeHint().width() <= width()) return false;
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return indicator + 2 + 6 * static_cast<int>(text().size()) <= height();
  }
};

class CheckBoxPeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void showPressed(bool down) override { static_cast<QCheckBox*>(widget())->setDown(down); }

 protected:
  bool namesItself() const override { return true; }
  QWidget* make(QWidget* parent) override {
    auto* c = new CheckWidget(parent);
    // The model's own writes are shown with signals blocked (showValue), so
    // only a flip Qt made by itself arrives here.
    QObject::connect(c, &QAbstractButton::toggled, this, [this](bool checked) {
      if (retired() || checked == (box().value() == 1)) return;
      const QPointer<CheckBoxPeer> self(this);
      host().toggled(box());
      if (self && !self->retired()) showValue();
    });
    return c;
  }
  void applyOwn(Prop p) override {
    auto* q = static_cast<QCheckBox*>(widget());
    switch (p) {
      case Prop::Caption:
        q->setText(toText(box().caption()));
        break;
      case Prop::Font:
        q->setFont(toFont(box().font()));
        break;
      case Prop::Value:
        showValue();
        break;
      case Prop::BackColor: {
        QPalette pal = q->palette();
        pal.setColor(QPalette::Window, toColor(box().backColor(), QPalette::Button));
        q->setPalette(pal);
        // Buttons fill with their Button role unless told otherwise.
        q->setBackgroundRole(QPalette::Window);
        q->setAutoFillBackground(true);
        break;
      }
      case Prop::Alignment:
        q->setLayoutDirection(box().boxRight() ? Qt::RightToLeft : Qt::LeftToRight);
        break;
      default:
        break;
    }
  }

 private:
  CheckBox& box() const { return static_cast<CheckBox&>(element()); }
  void showValue() {
    auto* q = static_cast<QCheckBox*>(widget());
    const QSignalBlocker block(q);
    q->setChecked(box().value() == 1);
  }
};

}  // namespace

std::unique_ptr<ElementPeer> makeCheckBoxPeer(Element& e, PeerHost& host) {
  return std::make_unique<CheckBoxPeer>(e, host);
}

}  // namespace shell::qt
