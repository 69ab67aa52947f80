// The widgets that draw a window around its elements, and the conversions
// from the model's units to Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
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

}  // namespace shell::qt
