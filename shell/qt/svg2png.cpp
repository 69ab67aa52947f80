// Renders an SVG file into a square PNG of the given size:
//   tellmoor_svg2png <in.svg> <out.png> <size>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <in.svg> <out.png> <size>\n", argv[0]);
    return 2;
  }
  char* end = nullptr;
  const long size = std::strtol(argv[3], &end, 10);
  if (!end || *end != '\0' || size < 1 || size > 4096) {
    std::fprintf(stderr, "%s: bad size '%s'\n", argv[0], argv[3]);
    return 2;
  }
  // Text in the artwork needs the font database, which needs a platform;
  // a build machine may have no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: cannot read '%s'\n", argv[0], argv[1]);
    return 1;
  }
  const int side = static_cast<int>(size);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the artwork's proportions, centred in the square.
    QSizeF art = renderer.viewBoxF().size();
    if (art.isEmpty()) art = QSizeF(renderer.defaultSize());
    QRectF target(0, 0, side, side);
    if (!art.isEmpty() && art.width() != art.height()) {
      const QSizeF fit = art.scaled(target.size(), Qt::KeepAspectRatio);
      target = QRectF(QPointF((side - fit.width()) / 2, (side - fit.height()) / 2), fit);
    }
    renderer.render(&painter, target);
  }
  if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
