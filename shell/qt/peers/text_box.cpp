// A text box: Qt's line edit. Every change of its text that Qt makes by
// itself (typing, a paste, the X selection's middle click, a drop, an
// input method's commit, undo, assistive technology setting, inserting or
// deleting text) goes to the model before anything is drawn, and the line
// edit then shows what the model holds: a text the model refuses never
// stays. Text set from code is shown without echoing back as an edit. A
// mask character shows in place of every character, at once.
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

#include "shell/qt/peer.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

namespace {

class MaskStyle final : public QProxyStyle {
 public:
  explicit MaskStyle(char32_t mask) : mask_(mask) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return static_cast<int>(mask_);
    // No delay that would show the last character typed.
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }

 private:
  char32_t mask_;
};

class TextBoxPeer final : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  // Its caret follows the pointer.
  bool keepsPointer() const override { return true; }

 protected:
  bool namesItself() const override { return true; }
  QWidget* make(QWidget* parent) override {
    auto* t = new QLineEdit(parent);
    // textChanged, not textEdited: assistive technology sets the text as
    // code would, and only textChanged tells of that.
    QObject::connect(t, &QLineEdit::textChanged, this, [this](const QString& s) {
      if (retired() || s == toText(box().text())) return;
      const QPointer<TextBoxPeer> self(this);
      host().edited(box(), s);
      if (self && !self->retired()) showText();
    });
    return t;
  }
  void applyOwn(Prop p) override {
    auto* q = static_cast<QLineEdit*>(widget());
    switch (p) {
      case Prop::Caption:
        showText();
        break;
      case Prop::Font:
        q->setFont(toFont(box().font()));
        break;
      case Prop::BackColor: {
        QPalette pal = q->palette();
        pal.setColor(QPalette::Base, toColor(box().backColor(), QPalette::Base));
        q->setPalette(pal);
        break;
      }
      case Prop::Mask:
        setMask(*q);
        break;
      default:
        break;
    }
  }

 private:
  TextBox& box() const { return static_cast<TextBox&>(element()); }
  void showText() {
    auto* q = static_cast<QLineEdit*>(widget());
    const QString text = toText(box().text());
    if (q->text() != text) q->setText(text);
  }
  void setMask(QLineEdit& q) {
    MaskStyle* old = mask_;
    mask_ = nullptr;
    if (box().mask() == 0) {
      q.setEchoMode(QLineEdit::Normal);
      q.setStyle(nullptr);
    } else {
      mask_ = new MaskStyle(box().mask());
      mask_->setParent(&q);
      q.setStyle(mask_);
      q.setEchoMode(QLineEdit::Password);
    }
    delete old;
  }
  MaskStyle* mask_ = nullptr;
};

}  // namespace

std::unique_ptr<ElementPeer> makeTextBoxPeer(Element& e, PeerHost& host) {
  return std::make_unique<TextBoxPeer>(e, host);
}

}  // namespace shell::qt
