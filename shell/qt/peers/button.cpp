// A push button: Qt's own. The program's router clicks it and holds it
// pressed; Space clicks it by itself through Qt. Enter is the facility's
// (the focused button, else the default one).
#include <QPushButton>

#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

class ButtonPeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void showPressed(bool down) override { static_cast<QPushButton*>(widget())->setDown(down); }

 protected:
  bool namesItself() const override { return true; }
  QWidget* make(QWidget* parent) override {
    auto* b = new QPushButton(parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(b, &QAbstractButton::clicked, this, [this] {
      if (!retired()) host().clicked(element());
    });
    return b;
  }
  void applyOwn(Prop p) override {
    auto& b = static_cast<Button&>(element());
    auto* q = static_cast<QPushButton*>(widget());
    if (p == Prop::Caption) q->setText(toText(b.caption()));
    if (p == Prop::Font) q->setFont(toFont(b.font()));
  }
};

}  // namespace

std::unique_ptr<ElementPeer> makeButtonPeer(Element& e, PeerHost& host) {
  return std::make_unique<ButtonPeer>(e, host);
}

}  // namespace shell::qt
