// A check box: Qt's own. The program's router flips it on a click; Space
// flips it through Qt, and the box then shows the model's value, whatever
// the handler did.
#include <QCheckBox>
#include <QPointer>
#include <QSignalBlocker>

#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

class CheckBoxPeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void showPressed(bool down) override { static_cast<QCheckBox*>(widget())->setDown(down); }

 protected:
  bool namesItself() const override { return true; }
  QWidget* make(QWidget* parent) override {
    auto* c = new QCheckBox(parent);
    QObject::connect(c, &QAbstractButton::clicked, this, [this] {
      if (retired()) return;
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
