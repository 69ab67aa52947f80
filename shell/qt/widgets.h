// The widgets that draw windows and the elements without a Qt widget of
// their own, and the conversions from the model's units to Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QProxyStyle>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "shell/forms/elements.h"

class QMenuBar;

namespace shell::qt {

// Twips to logical pixels.
int toPixels(float twips);
// A place in twips to pixels; edges are rounded, so that elements that
// share an edge in twips share it in pixels.
QRect toPixels(float left, float top, float width, float height);
QColor toColor(Color c, QPalette::ColorRole fallback);
// Point sizes are for 96 dots per logical inch, like the layouts.
QFont toFont(const Font& f);
inline QString toText(const std::string& s) { return QString::fromStdString(s); }

// The top-level widget of a window: the menu bar, when the window has one
// shown, above the client area.
class FrameWidget final : public QWidget {
 public:
  explicit FrameWidget(Qt::WindowFlags flags);
  void setParts(QMenuBar* bar, QWidget* client);
  QMenuBar* menuBar() const { return bar_; }
  QWidget* client() const { return client_; }
  // The menu bar's height at a width of the window, 0 without one shown.
  int menuBarHeight(int width) const;
  // Places the menu bar and the client; Qt defers resize events of hidden
  // widgets, and the model reads the client size at once.
  void layoutParts();

  // The player asks to close the window. The close itself is the model's.
  std::function<void()> onClose;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QMenuBar* bar_ = nullptr;
  QWidget* client_ = nullptr;
};

// A window's client area: its background and the lines printed on it,
// under every element.
class ClientWidget final : public QWidget {
 public:
  explicit ClientWidget(QWidget* parent);
  void setBackground(const QColor& c);
  void addLine(const QString& line);
  const QStringList& lines() const { return lines_; }
  std::function<void()> onResize;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QColor back_;
  QStringList lines_;
};

// A picture box: an optional sunken border around its surface, which
// holds the box's children.
class BoxWidget final : public QWidget {
 public:
  explicit BoxWidget(QWidget* parent);
  QWidget* surface() const;
  // The border's width on each side, in pixels.
  int inset() const { return border_ ? 2 : 0; }
  void setBorder(int style);
  void setBackground(const QColor& c);
  void setPicture(const Picture& p);
  void placeSurface();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  class Surface;
  Surface* surface_;
  int border_ = 0;
};

// An image element: its picture stretched over the element or at its
// natural 32 x 32 pixels from the top-left corner.
class ImageWidget final : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent);
  void setPicture(const Picture& p);
  void setStretch(bool s);
  void setBorder(int style);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Picture picture_;
  bool stretch_ = false;
  int border_ = 0;
};

class ShapeWidget final : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent);
  void setLook(Shape::Form form, const QColor& fill, bool solid, const QColor& border);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Shape::Form form_ = Shape::Form::Rectangle;
  QColor fill_;
  bool solid_ = false;
  QColor border_;
};

// A line; the widget covers the line's bounding box, one pixel larger.
class LineWidget final : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);
  // Ends in the container's pixels.
  void setEnds(QPoint a, QPoint b);
  void setColor(const QColor& c);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPoint a_, b_;
  QColor color_;
};

// A label's caption, wrapped at spaces. Where the caption in its font does
// not fit the label (a word wider than the label, or more lines than its
// height holds), the font is made smaller until it fits, so that no caption
// is cut off; the layouts were drawn for narrower fonts than ours.
class CaptionLabel final : public QLabel {
 public:
  explicit CaptionLabel(QWidget* parent);
  void setCaption(const QString& text);
  void setWantedFont(const QFont& f);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool fits(const QFont& f) const;
  // Fits the caption now when the label is shown, else when it is next
  // shown: a window being built sets caption, font and size one by one,
  // and each font tried costs a font lookup.
  void fit();
  void fitNow();
  QFont wanted_;
  bool unfitted_ = false;
};

// Shows a text box's mask character in place of every character, at once
// (no delay that would show the last one typed).
class MaskStyle final : public QProxyStyle {
 public:
  explicit MaskStyle(char32_t mask);
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override;

 private:
  char32_t mask_;
};

}  // namespace shell::qt
