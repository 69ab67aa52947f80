// The artwork on real pixmaps: rendered once per size and shared, window
// icons in the sizes handed to the window manager, pointers with their hot
// spot.
#include "shell/qt/artwork.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::halvesPicture;

// Pixmaps that share their data have the same cacheKey, so equal keys show that the second call
// returned the stored rendering and did not draw a new one.
TEST(Artwork, EachSizeRendersOnceAndIsShared) {
  const Picture a = Picture::load(halvesPicture());
  const Picture b = Picture::load(halvesPicture());  // another handle, same artwork
  const QPixmap first = renderPicture(a, QSize(24, 24), 1.0);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(renderPicture(a, QSize(24, 24), 1.0).cacheKey(), first.cacheKey());
  EXPECT_EQ(renderPicture(b, QSize(24, 24), 1.0).cacheKey(), first.cacheKey())
      << "two pictures of one artwork share its renderings";

  struct Case {
    const char* what;
    Picture picture;
    QSize size;
    qreal dpr;
  };
  // Each case differs from `first` in one respect only, so a failure names the part of the request
  // that the cache ignored.
  const Case apart[] = {
      {"another size", a, QSize(25, 24), 1.0},
      {"another pixel ratio", a, QSize(24, 24), 2.0},
      {"flipped", a.mirrored(), QSize(24, 24), 1.0},
  };
  for (const Case& c : apart) {
    SCOPED_TRACE(c.what);
    const QPixmap pm = renderPicture(c.picture, c.size, c.dpr);
    ASSERT_FALSE(pm.isNull());
    EXPECT_NE(pm.cacheKey(), first.cacheKey());
    EXPECT_EQ(renderPicture(c.picture, c.size, c.dpr).cacheKey(), pm.cacheKey())
        << "asked again, the same rendering";
    // A pixmap's size counts device pixels: 24 x 24 at ratio 2.0 must be 48 x 48.
    EXPECT_EQ(pm.size(), c.size * c.dpr);
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), c.dpr);
  }
}

// A picture with curved and slanted edges at fractions of a pixel, off
// the middle: its antialiased edges are not symmetric.
const std::string& slantPicture() {
  // Static, because the folder and the file in it are deleted with this object, and the path must
  // stay valid for later calls. It is declared before `path`, whose initialiser writes the file
  // into it once.
  static QTemporaryDir dir;
  static const std::string path = [] {
    const QString file = dir.filePath(QStringLiteral("slant.svg"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
      f.write(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
          R"(<path d="M2.3 29.6 L11.7 3.2 L19.4 27.1 Z" fill="#202020"/>)"
          R"(<ellipse cx="23.3" cy="12.6" rx="6.1" ry="4.7" fill="#c03040"/>)"
          R"(<path d="M14 30 C18 20 26 31 30.6 21.4" stroke="#2050d0" stroke-width="1.3" )"
          R"(fill="none"/></svg>)");
    }
    return file.toStdString();
  }();
  return path;
}

// The flipped picture is the plain one's mirror image, pixel for pixel,
// at every size and pixel ratio: never a second rendering, whose
// antialiasing would fall otherwise.
TEST(Artwork, AMirroredPictureIsThePlainOneMirroredExactly) {
  const Picture plain = Picture::load(slantPicture());
  // Odd and oblong sizes with fractional ratios give pixel sizes that are not whole: 17 at 1.25 is
  // 21.25. Both renderings must round these alike, or the size check below fails.
  const QSize sizes[] = {{32, 32}, {17, 17}, {31, 23}, {9, 27}};
  const qreal ratios[] = {1.0, 1.25, 1.5, 2.0};
  for (const QSize& size : sizes) {
    for (const qreal dpr : ratios) {
      SCOPED_TRACE(QStringLiteral("%1x%2 at %3")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(dpr)
                       .toStdString());
      const QPixmap flipped = renderPicture(plain.mirrored(), size, dpr);
      EXPECT_DOUBLE_EQ(flipped.devicePixelRatio(), dpr);
      // Both images are brought to the same 32-bit format, so that their scan lines can be read as
      // QRgb and compared value by value.
      const QImage got = flipped.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const QImage want = renderPicture(plain, size, dpr)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .mirrored(true, false);
      // Two null images would have equal sizes and no differing pixels, and so would pass without
      // this check.
      ASSERT_FALSE(want.isNull());
      ASSERT_EQ(got.size(), want.size());
      // Counts every differing pixel instead of stopping at the first, so the message tells a
      // stray edge pixel from a wholly different picture.
      int differ = 0;
      for (int y = 0; y < want.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < want.width(); ++x) differ += a[x] != b[x] ? 1 : 0;
      }
      EXPECT_EQ(differ, 0) << "of " << want.width() * want.height() << " pixels";
    }
  }
}

// Here the flip is asked for in load, not through mirrored(). Column 4 of 32 lies well inside the
// left half, away from the blended seam, so the colours can be compared exactly: red as drawn,
// blue when flipped.
TEST(Artwork, MirroredPicturesDrawFlipped) {
  const QImage plain = renderPicture(Picture::load(halvesPicture()), QSize(32, 32), 1.0).toImage();
  const QImage flipped =
      renderPicture(Picture::load(halvesPicture(), true), QSize(32, 32), 1.0).toImage();
  EXPECT_EQ(plain.pixelColor(4, 16), QColor(Qt::red));
  EXPECT_EQ(flipped.pixelColor(4, 16), QColor(Qt::blue));
}

// An empty picture and a file that does not exist both end in a null pixmap, which callers can
// test for.
TEST(Artwork, NothingToDrawGivesNullPixmaps) {
  EXPECT_TRUE(renderPicture(Picture(), QSize(32, 32), 1.0).isNull());
  EXPECT_TRUE(renderPicture(Picture::load("/no/such/artwork.svg"), QSize(32, 32), 1.0).isNull());
  EXPECT_TRUE(pictureIcon(Picture()).isNull());
}

TEST(Artwork, WindowIconsComeInTheSizesHandedToTheWindowManager) {
  const QIcon icon = pictureIcon(Picture::load(halvesPicture()));
  const QList<QSize> sizes = icon.availableSizes();
  ASSERT_FALSE(sizes.isEmpty());
  for (const QSize& s : sizes) {
    EXPECT_LE(s.width(), 64) << "larger icons come from the installed icon files";
    // availableSizes is compared in logical pixels here, while the pixmap's own size is in device
    // pixels, hence the factor.
    EXPECT_EQ(icon.pixmap(s).size(), s * qApp->devicePixelRatio());
  }
}

// Hot spots are in the pointer's 32 x 32 logical pixels, so the default is 16, 16 whatever the
// screen's ratio.
TEST(Artwork, PointersTakeTheirHotSpot) {
  const Picture p = Picture::load(halvesPicture());
  struct Case {
    const char* what;
    Picture picture;
    QPoint hotSpot;
  };
  const Case cases[] = {
      {"the middle unless set", p, QPoint(16, 16)},
      {"where it was set", p.withHotSpot(3, 29), QPoint(3, 29)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QCursor cursor = pictureCursor(c.picture);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
    EXPECT_EQ(cursor.pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
  }
  // An empty picture gives the ordinary arrow, not a bitmap cursor with nothing in it.
  EXPECT_EQ(pictureCursor(Picture()).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace shell::qt
