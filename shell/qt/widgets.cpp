#include "shell/qt/widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace shell::qt {

int toPixels(float twips) {
  return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}

QRect toPixels(float left, float top, float width, float height) {
  const int x0 = toPixels(left);
  const int y0 = toPixels(top);
  const int x1 = toPixels(left + width);
  const int y1 = toPixels(top + height);
  return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

QColor toColor(Color c, QPalette::ColorRole fallback) {
  const QPalette pal = QGuiApplication::palette();
  switch (c.role) {
    case Color::Role::Rgb:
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
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 96.0 / 72.0))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return q;
}

// --- FrameWidget ---------------------------------------------------------

FrameWidget::FrameWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

void FrameWidget::setParts(QMenuBar* bar, QWidget* client) {
  bar_ = bar;
  client_ = client;
  layoutParts();
}

int FrameWidget::menuBarHeight(int width) const {
  if (!bar_ || bar_->isHidden()) return 0;
  const int h = bar_->heightForWidth(width);
  return h > 0 ? h : bar_->sizeHint().height();
}

void FrameWidget::layoutParts() {
  const int bar = menuBarHeight(width());
  if (bar_ && !bar_->isHidden()) bar_->setGeometry(0, 0, width(), bar);
  if (client_) client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void FrameWidget::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (onClose) onClose();
}

void FrameWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutParts();
}

// --- ClientWidget --------------------------------------------------------

ClientWidget::ClientWidget(QWidget* parent) : QWidget(parent) {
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
    if (y + fm.height() > e->rect().top()) p.drawText(QPoint(0, y + fm.ascent()), line);
    y += fm.height();
  }
}

void ClientWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (onResize) onResize();
}

}  // namespace shell::qt
