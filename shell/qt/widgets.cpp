/*
 * Converts model units, colours and fonts to Qt's, and implements the widgets that paint a window
 * and its elements. The drawing widgets mostly store what a setter gives them and call update(),
 * so the painting comes later, from paintEvent, out of the stored fields. The frame and the box
 * also place child widgets, again on each resize, because their menu bar or border takes room from
 * the child. The caption label chooses its font size before painting and puts that work off while
 * it is hidden. Closing and client resizing are only reported, through callbacks the owner sets.
 */
#include "shell/qt/widgets.h"

#include <qdrawutil.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "shell/qt/artwork.h"

namespace shell::qt {

// Halves round away from zero, so places left of or above the origin mirror those on the other
// side. At 15 twips to the pixel, 22 twips give 1, 23 give 2 and -23 give -2.
int toPixels(float twips) {
  return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}

// The size comes from the rounded edges, so equal widths can differ by a pixel. At 15 twips to the
// pixel, a width of 100 gives 7 pixels at left 0 (0 to 7) but 6 at left 10 (1 to 7). A negative
// size becomes 0.
QRect toPixels(float left, float top, float width, float height) {
  const int x0 = toPixels(left);
  const int y0 = toPixels(top);
  const int x1 = toPixels(left + width);
  const int y1 = toPixels(top + height);
  return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// The palette is read on each call, so a role gives the colour in force now; a colour kept by a
// widget does not follow a later palette change.
QColor toColor(Color c, QPalette::ColorRole fallback) {
  const QPalette pal = QGuiApplication::palette();
  switch (c.role) {
    case Color::Role::Rgb:
      // Red is in bits 16 to 23, green in 8 to 15, blue in the lowest 8: 0xff8000 gives 255, 128,
      // 0. Higher bits are ignored.
      return QColor(static_cast<int>((c.rgb >> 16) & 0xff), static_cast<int>((c.rgb >> 8) & 0xff),
                    static_cast<int>(c.rgb & 0xff));
    case Color::Role::ButtonFace:
      return pal.color(QPalette::Button);
    case Color::Role::Window:
      return pal.color(QPalette::Base);
    case Color::Role::WindowText:
      return pal.color(QPalette::WindowText);
    case Color::Role::Default:
      break;
  }
  return pal.color(fallback);
}

QFont toFont(const Font& f) {
  QFont q(toText(f.family));
  // 12 points give 16 pixels and 8 give 11. The floor of 1 is there because Qt refuses a pixel
  // size of zero or less.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 96.0 / 72.0))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return q;
}

// --- CaptionLabel ---------------------------------------------------------

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent), wanted_(font()) {
  // Without this, QLabel guesses the format and could read a caption with tags in it as rich text.
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
}

void CaptionLabel::setCaption(const QString& text) {
  if (text == QLabel::text()) return;
  setText(text);
  fit();
}

// The wanted font is kept apart from the label's own, which may have been shrunk. Each fit starts
// from it again, so a caption grows back when the label gets larger or the text shorter.
void CaptionLabel::setWantedFont(const QFont& f) {
  wanted_ = f;
  fit();
}

void CaptionLabel::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  fit();
}

bool CaptionLabel::fits(const QFont& f) const {
  const QFontMetrics m(f);
  const QStringList words = text().split(u' ', Qt::SkipEmptyParts);
  for (const QString& w : words) {
    // Word wrap does not break inside a word, so one that is too wide would stick out without
    // adding height. The height test below cannot catch that.
    if (m.horizontalAdvance(w) > width()) return false;
  }
  // The rectangle is far taller than any label, so the result is the full height of the wrapped
  // text, to be compared with the real height.
  const QRect used =
      m.boundingRect(QRect(0, 0, width(), 1 << 20), Qt::TextWordWrap | int(alignment()), text());
  return used.height() <= height();
}

void CaptionLabel::showEvent(QShowEvent* e) {
  if (unfitted_) fitNow();
  QLabel::showEvent(e);
}

void CaptionLabel::fit() {
  if (isVisible()) {
    fitNow();
  } else {
    unfitted_ = true;
  }
}

void CaptionLabel::fitNow() {
  unfitted_ = false;
  QFont f = wanted_;
  // Smaller than 6 pixels reads as nothing; stop there.
  constexpr int kSmallest = 6;
  const int wanted = f.pixelSize();
  // A font set in points reports a pixel size of -1 and so skips the search, as do an empty
  // caption and a font already at 6 pixels or below; the wanted font is then used as it is.
  if (wanted > kSmallest && !text().isEmpty()) {
    // The largest size that fits, between one that fits (or the smallest)
    // and one that does not; a smaller font never needs more room. Each
    // size tried loads a font, so the first try is where the widest word
    // would just fit, as the font the label has now (loaded already)
    // measures it, then its neighbour, then halving what is left.
    int fitting = kSmallest;
    // One above the wanted size counts as too big without being tried, so the result never exceeds
    // the wanted size.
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
      // Text width grows about in step with font size: a word 120 pixels wide at size 20, in a
      // label 90 wide, suggests 20 * 90 / 120 = 15. The lower bound is 7 because 6 is accepted
      // untested.
      const qreal just = font().pixelSize() * width() / widest;
      guess = std::clamp(static_cast<int>(just), kSmallest + 1, wanted);
    }
    // If 15 fits and 16 does not, the gap is 1 and the loop below never runs. If the height is the
    // limit and both 15 and 14 fail, halving goes on between 6 and 14, starting at 10.
    tryAt(guess);
    if (fitting == guess && guess + 1 < tooBig) {
      tryAt(guess + 1);
    } else if (tooBig == guess && guess - 1 > fitting) {
      tryAt(guess - 1);
    }
    while (tooBig - fitting > 1) tryAt((fitting + tooBig) / 2);
    // The last size tried may be one that failed, so the best one is set again.
    f.setPixelSize(fitting);
  }
  if (f != font()) setFont(f);
}

// --- FrameWidget ---------------------------------------------------------

FrameWidget::FrameWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

void FrameWidget::setParts(QMenuBar* bar, QWidget* client) {
  bar_ = bar;
  client_ = client;
  layoutParts();
}

// Tests isHidden() and not isVisible(): a bar in a window not yet shown is not visible, but its
// height must already count. A narrow width can wrap the bar to more rows, hence the height for
// that width.
int FrameWidget::menuBarHeight(int width) const {
  if (!bar_ || bar_->isHidden()) return 0;
  const int h = bar_->heightForWidth(width);
  return h > 0 ? h : bar_->sizeHint().height();
}

void FrameWidget::layoutParts() {
  const int bar = menuBarHeight(width());
  if (bar_ && !bar_->isHidden()) bar_->setGeometry(0, 0, width(), bar);
  // A frame shorter than its menu bar leaves the client a height of 0, not a negative one.
  if (client_) client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void FrameWidget::closeEvent(QCloseEvent* e) {
  // Ignoring the event keeps Qt from hiding the window before the owner has decided.
  e->ignore();
  if (onClose) onClose();
}

void FrameWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutParts();
}

// --- ClientWidget --------------------------------------------------------

ClientWidget::ClientWidget(QWidget* parent) : QWidget(parent) {
  // Tells Qt not to clear the area first, so paintEvent must cover all of the exposed rectangle,
  // which its first fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientWidget::setBackground(const QColor& c) {
  if (c == back_) return;
  back_ = c;
  update();
}

void ClientWidget::addLine(const QString& line) {
  lines_.append(line);
  const QFontMetrics fm(font());
  update(0, fm.height() * static_cast<int>(lines_.size() - 1), width(), fm.height());
}

void ClientWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), back_);
  if (lines_.isEmpty()) return;
  const QFontMetrics fm(font());
  p.setPen(palette().color(QPalette::WindowText));
  int y = 0;
  for (const QString& line : lines_) {
    if (y > e->rect().bottom()) break;
    // Lines wholly above the exposed area are skipped but still counted in y. drawText takes the
    // baseline, hence the ascent.
    if (y + fm.height() > e->rect().top()) p.drawText(QPoint(0, y + fm.ascent()), line);
    y += fm.height();
  }
}

void ClientWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (onResize) onResize();
}

// --- BoxWidget -----------------------------------------------------------

class BoxWidget::Surface final : public QWidget {
 public:
  explicit Surface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QColor back;
  Picture picture;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.fillRect(e->rect(), back);
    if (!picture.empty()) {
      p.drawPixmap(QPoint(0, 0), renderPicture(picture, QSize(32, 32), devicePixelRatioF()));
    }
  }
};

// The surface belongs to the box as its Qt child, so it is not deleted by hand.
BoxWidget::BoxWidget(QWidget* parent) : QWidget(parent), surface_(new Surface(this)) {}

QWidget* BoxWidget::surface() const { return surface_; }

void BoxWidget::setBorder(int style) {
  if (style == border_) return;
  // Must be stored before the surface is placed, since inset() reads it.
  border_ = style;
  placeSurface();
  update();
}

void BoxWidget::setBackground(const QColor& c) {
  surface_->back = c;
  surface_->update();
}

void BoxWidget::setPicture(const Picture& p) {
  surface_->picture = p;
  surface_->update();
}

void BoxWidget::placeSurface() {
  const int b = inset();
  // A bordered box of 100 x 60 gets a surface of 96 x 56 at (2, 2). Below 4 pixels the size stops
  // at 0.
  surface_->setGeometry(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

void BoxWidget::paintEvent(QPaintEvent*) {
  if (!border_) return;
  QPainter p(this);
  // The last argument makes the panel sunken. Its edge is 2 pixels wide and must match inset(), or
  // the surface would cover part of it.
  qDrawWinPanel(&p, rect(), palette(), true);
}

void BoxWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  placeSurface();
}

// --- ImageWidget ---------------------------------------------------------

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

void ImageWidget::setPicture(const Picture& p) {
  picture_ = p;
  update();
}

void ImageWidget::setStretch(bool s) {
  stretch_ = s;
  update();
}

void ImageWidget::setBorder(int style) {
  border_ = style;
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int b = border_ ? 1 : 0;
  if (!picture_.empty()) {
    const QSize size = stretch_ ? QSize(width() - 2 * b, height() - 2 * b) : QSize(32, 32);
    const QPixmap pm = renderPicture(picture_, size, devicePixelRatioF());
    if (!pm.isNull()) p.drawPixmap(QPoint(b, b), pm);
  }
  // Drawn after the picture, so the border stays on top of one that reaches the edge. A one-pixel
  // outline covers one pixel more than its rectangle's width, hence the -1.
  if (border_) {
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// --- ShapeWidget ---------------------------------------------------------

// Shapes, like lines, are drawings only: the pointer passes through them.
ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setLook(Shape::Form form, const QColor& fill, bool solid, const QColor& border) {
  if (form == form_ && fill == fill_ && solid == solid_ && border == border_) return;
  form_ = form;
  fill_ = fill;
  solid_ = solid;
  border_ = border;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QRect r = rect().adjusted(0, 0, -1, -1);
  if (form_ == Shape::Form::Square || form_ == Shape::Form::Circle) {
    // The shorter side decides, and the shape is centred: a widget of 101 x 61 leaves 100 x 60, so
    // a square of 60 starts at x 20.
    const int side = std::min(r.width(), r.height());
    r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
  }
  QPainter p(this);
  // A pen of width 0 is cosmetic: one pixel wide under any transform.
  p.setPen(QPen(border_, 0));
  p.setBrush(solid_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
  if (form_ == Shape::Form::Oval || form_ == Shape::Form::Circle) {
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(r);
  } else {
    p.drawRect(r);
  }
}

// --- LineWidget ----------------------------------------------------------

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setEnds(QPoint a, QPoint b) {
  a_ = a;
  b_ = b;
  update();
}

void LineWidget::setColor(const QColor& c) {
  color_ = c;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(color_, 0));
  p.drawLine(a_, b_);
}

// --- MaskStyle -----------------------------------------------------------

MaskStyle::MaskStyle(char32_t mask) : mask_(mask) {}

int MaskStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* ret) const {
  // Line edits in password mode ask the style for this character, so the masking needs no change
  // to the text itself.
  if (hint == SH_LineEdit_PasswordCharacter) return static_cast<int>(mask_);
  if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
  return QProxyStyle::styleHint(hint, option, widget, ret);
}

}  // namespace shell::qt
