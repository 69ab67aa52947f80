// The artwork on real pixmaps: rendered once per size and shared, window
// icons in the sizes handed to the window manager, pointers with their hot
// spot.
#include "shell/qt/artwork.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::halvesPicture;

// Passes a loaded test picture through renderPicture, pictureIcon and pictureCursor and inspects
// the Qt objects that come back. Sharing is judged by QPixmap::cacheKey: copies of one pixmap have
// equal keys and separately made pixmaps do not, so an equal key shows that nothing was rendered
// again. Orientation is judged by reading single pixels after toImage. Empty pictures take the
// same routes, which fixes what callers must expect: null pixmaps and icons, but an arrow for the
// pointer.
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
    // Sizes are asked for in device-independent units and the pixmap counts device pixels: 24 x 24
    // at ratio 2.0 must come back as 48 x 48.
    EXPECT_EQ(pm.size(), c.size * c.dpr);
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), c.dpr);
  }
}

TEST(Artwork, MirroredPicturesDrawFlipped) {
  const QImage plain = renderPicture(Picture::load(halvesPicture()), QSize(32, 32), 1.0).toImage();
  const QImage flipped =
      renderPicture(Picture::load(halvesPicture(), true), QSize(32, 32), 1.0).toImage();
  // Column 4 lies well inside the left half of 32 columns, away from the border at 16 where
  // smoothing could mix the two colours, so an exact comparison holds.
  EXPECT_EQ(plain.pixelColor(4, 16), QColor(Qt::red));
  EXPECT_EQ(flipped.pixelColor(4, 16), QColor(Qt::blue));
}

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
    // QIcon::pixmap scales the request by the application's pixel ratio, so on a screen of ratio 2
    // a 16 x 16 entry yields 32 x 32 pixels.
    EXPECT_EQ(icon.pixmap(s).size(), s * qApp->devicePixelRatio());
  }
}

TEST(Artwork, PointersTakeTheirHotSpot) {
  const Picture p = Picture::load(halvesPicture());
  struct Case {
    const char* what;
    Picture picture;
    QPoint hotSpot;
  };
  // Pointers are 32 x 32, so an unset hot spot falls at 32 / 2 = 16 both ways.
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
  EXPECT_EQ(pictureCursor(Picture()).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace shell::qt
