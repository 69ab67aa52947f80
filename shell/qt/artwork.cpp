#include "shell/qt/artwork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>

namespace shell::qt {
namespace {

// One renderer per artwork file, owned by the application so that it goes
// before Qt does.
QSvgRenderer* rendererFor(const QString& resource) {
  static QHash<QString, QPointer<QSvgRenderer>> renderers;
  QPointer<QSvgRenderer>& r = renderers[resource];
  if (!r) r = new QSvgRenderer(resource, QCoreApplication::instance());
  return r->isValid() ? r.data() : nullptr;
}

class PictureIconEngine final : public QIconEngine {
 public:
  explicit PictureIconEngine(Picture p) : picture_(std::move(p)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, draw(rect.size(), dpr, mode));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    return draw(size, 1.0, mode);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // `size` is in device pixels here.
    return draw(QSize(qRound(size.width() / scale), qRound(size.height() / scale)), scale, mode);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  // The sizes a window's icon is handed to the window manager in, each
  // rendered when the window is first shown (and at the screen's pixel
  // ratio). Larger ones come from the installed icon files.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  }
  QIconEngine* clone() const override { return new PictureIconEngine(picture_); }
  QString key() const override { return QStringLiteral("tellmoor-picture"); }
  bool isNull() override { return picture_.empty(); }

 private:
  QPixmap draw(QSize size, qreal dpr, QIcon::Mode mode) const {
    QPixmap pm = renderPicture(picture_, size, dpr);
    if (mode == QIcon::Disabled && !pm.isNull()) {
      // A plain greyed copy; the games show no disabled icons.
      QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QPainter p(&img);
      p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      p.fillRect(img.rect(), QColor(128, 128, 128, 160));
      p.end();
      pm = QPixmap::fromImage(img);
      pm.setDevicePixelRatio(dpr);
    }
    return pm;
  }
  Picture picture_;
};

}  // namespace

QPixmap renderPicture(const Picture& p, QSize logical, qreal dpr) {
  if (p.empty() || logical.isEmpty()) return {};
  const QString resource = QString::fromStdString(p.resource());
  const QSize device(qMax(1, qRound(logical.width() * dpr)),
                     qMax(1, qRound(logical.height() * dpr)));
  // The ratio is part of the key and set before the pixmap is cached:
  // setting it on a shared copy would copy the pixels.
  const QString key = QStringLiteral("tellmoor:%1:%2:%3x%4@%5")
                          .arg(resource)
                          .arg(p.isMirrored() ? 1 : 0)
                          .arg(device.width())
                          .arg(device.height())
                          .arg(dpr);
  QPixmap pm;
  if (QPixmapCache::find(key, &pm)) return pm;
  QImage img;
  if (p.isMirrored()) {
    // The plain rendering's mirror image, pixel for pixel: the artwork
    // painted through a flipped painter is a second rendering, whose
    // antialiased edges fall otherwise.
    const QPixmap plain = renderPicture(p.mirrored(), logical, dpr);
    if (plain.isNull()) return {};
    img = plain.toImage().mirrored(true, false);
  } else {
    QSvgRenderer* r = rendererFor(resource);
    if (!r) return {};
    img = QImage(device, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    r->render(&painter, QRectF(0, 0, device.width(), device.height()));
  }
  pm = QPixmap::fromImage(std::move(img));
  pm.setDevicePixelRatio(dpr);
  QPixmapCache::insert(key, pm);
  return pm;
}

QIcon pictureIcon(const Picture& p) {
  if (p.empty()) return {};
  return QIcon(new PictureIconEngine(p));
}

QCursor pictureCursor(const Picture& p) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
  // Rendered at the screen's pixel ratio, so that it stays sharp; the hot
  // spot is in logical pixels, as the pixmap's ratio tells Qt.
  const QPixmap pm = renderPicture(p, QSize(p.naturalWidth(), p.naturalHeight()), dpr);
  if (pm.isNull()) return QCursor();
  return QCursor(pm, p.hotSpotX(), p.hotSpotY());
}

}  // namespace shell::qt
