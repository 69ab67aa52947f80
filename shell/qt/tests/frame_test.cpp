// A window's frame on real widgets: the client size a maximised window
// knows before its load handler, its pointer picture, and close requests
// from the window manager.
#include <QCloseEvent>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using testing::QtProgram;

class Maximised : public Window {
 public:
  static inline Border border = Border::FixedSingle;
  static inline bool withMenu = false;
  explicit Maximised(Program& p)
      : Window(p, "Maximised"),
        mnufle(*this, "mnufle", "&File"),
        mnuexit(mnufle, "mnuexit", "E&xit") {
    move(1155, 1815, 6690, 4140);
    setBorder(border);
    setMaxButton(false);
    setStartState(WindowState::Maximized);
    mnufle.setVisible(withMenu);
    onLoad = [this] {
      loadWidth = scaleWidth();
      loadHeight = scaleHeight();
    };
    onResize = [this] { ++resized; };
  }
  Menu mnufle;
  Menu mnuexit;
  float loadWidth = 0;
  float loadHeight = 0;
  int resized = 0;
};

TEST(QtFrame, MaximisedWindowKnowsItsClientSizeBeforeItsLoadHandler) {
  const struct {
    Border border;
    bool menu;
  } cases[] = {
      {Border::FixedSingle, false},
      {Border::FixedSingle, true},
      {Border::Sizable, true},
      {Border::None, false},
  };
  for (const auto& c : cases) {
    Maximised::border = c.border;
    Maximised::withMenu = c.menu;
    QtProgram p;
    Maximised& w = p.open<Maximised>();
    QWidget* f = p.ui.frame(w);
    const std::string what =
        std::to_string(static_cast<int>(c.border)) + (c.menu ? " with a menu bar" : "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isMaximized(); }, 5000)) << what;
    QCoreApplication::processEvents();
    const QRect avail = f->screen()->availableGeometry();
    // The screen's area less the frame and menu bar, as it shows.
    EXPECT_EQ(f->frameGeometry().size(), avail.size()) << what;
    EXPECT_EQ(w.loadWidth, 15.0f * static_cast<float>(p.ui.client(w)->width())) << what;
    EXPECT_EQ(w.loadHeight, 15.0f * static_cast<float>(p.ui.client(w)->height())) << what;
    EXPECT_EQ(w.scaleWidth(), w.loadWidth) << what;
    EXPECT_EQ(w.scaleHeight(), w.loadHeight) << what;
    // No size change to report: the load handler's size was the size.
    EXPECT_EQ(w.resized, 0) << what;
  }
}

class Resizable : public Window {
 public:
  explicit Resizable(Program& p) : Window(p, "Resizable") {
    move(0, 0, 3000, 1500);
    onResize = [this] { sizes.push_back({scaleWidth(), scaleHeight()}); };
  }
  std::vector<std::pair<float, float>> sizes;
};

TEST(QtFrame, EveryClientSizeChangeReachesTheWindow) {
  QtProgram p;
  Resizable& w = p.open<Resizable>();
  QWidget* f = p.ui.frame(w);
  f->resize(300, 150);
  f->resize(300, 150);
  f->resize(250, 150);
  using Size = std::pair<float, float>;
  EXPECT_EQ(w.sizes, std::vector<Size>({{4500, 2250}, {3750, 2250}}));
  w.move(0, 0, 1500, 1500);
  EXPECT_EQ(w.sizes.back(), Size(1500, 1500));
}

// A 32 x 32 picture: left half red, right half blue; the pointer's hot spot
// is set near its top-left corner.
class Pointing : public Window {
 public:
  explicit Pointing(Program& p) : Window(p, "Pointing") { move(0, 0, 3000, 1500); }
};

TEST(QtFrame, PointerPictureIsSharpWithItsHotSpotAndMirrorsExactly) {
  QtProgram p;
  Pointing& w = p.open<Pointing>();
  QWidget* client = p.ui.client(w);
  const qreal dpr = client->devicePixelRatioF();
  const Picture halves = Picture::load(testing::halvesPicture()).withHotSpot(3, 5);
  const QColor red(255, 0, 0), blue(0, 0, 255);
  const struct {
    const char* name;
    Picture picture;
    QColor left, right;
    QPoint hotSpot;
  } cases[] = {
      {"as drawn", halves, red, blue, {3, 5}},
      {"mirrored", halves.mirrored(), blue, red, {28, 5}},
  };
  for (const auto& c : cases) {
    w.setMousePointer(c.picture);
    const QCursor cursor = client->cursor();
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << c.name;
    const QPixmap pm = cursor.pixmap();
    // Rendered at the screen's scale, not scaled up from 32 pixels.
    EXPECT_EQ(pm.devicePixelRatio(), dpr) << c.name;
    EXPECT_EQ(pm.size(), QSize(qRound(32 * dpr), qRound(32 * dpr))) << c.name;
    EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(32, 32)) << c.name;
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot) << c.name;
    const QImage img = pm.toImage();
    EXPECT_EQ(img.pixelColor(2, img.height() / 2), c.left) << c.name;
    EXPECT_EQ(img.pixelColor(img.width() - 3, img.height() / 2), c.right) << c.name;
  }
  w.setMousePointer({});
  EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);
}

class Boxed : public Window {
 public:
  static inline bool controlBox = false;
  explicit Boxed(Program& p) : Window(p, "Boxed"), Command1(*this, "Command1") {
    move(1500, 1500, 3000, 1500);
    setBorder(Border::FixedDialog);
    setControlBox(controlBox);
    Command1.move(0, 0, 1500, 495);
    Command1.onClick = [this] { hide(); };
    onQueryUnload = [this](bool&) { ++asked; };
  }
  Button Command1;
  int asked = 0;
};

class Behind : public Window {
 public:
  explicit Behind(Program& p) : Window(p, "Behind") { move(0, 0, 1500, 1500); }
};

TEST(QtFrame, WindowWithoutAControlBoxRefusesEveryCloseRequest) {
  for (const bool controlBox : {false, true}) {
    Boxed::controlBox = controlBox;
    QtProgram p;
    p.open<Behind>();
    Boxed& w = p.open<Boxed>();
    QPointer<QWidget> frame = p.ui.frame(w);
    const QRect before = frame->geometry();
    // A close request as the window manager sends it (Alt+F4, its menu,
    // wmctrl -c): a close event on the window, twice.
    for (int i = 0; i < 2; ++i) {
      if (!frame) break;
      QCloseEvent ask;
      QCoreApplication::sendEvent(frame->windowHandle(), &ask);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!controlBox) {
      ASSERT_TRUE(frame);
      EXPECT_TRUE(frame->isVisible());
      EXPECT_EQ(frame->geometry(), before);
      EXPECT_EQ(p.program.find<Boxed>(), &w);
      EXPECT_EQ(w.asked, 0);  // refused before any handler
      // Its own button still puts it away.
      QTest::mouseClick(p.handle(w), Qt::LeftButton, {}, p.centre(w.Command1));
      EXPECT_FALSE(frame->isVisible());
    } else {
      EXPECT_FALSE(frame);
      EXPECT_EQ(p.program.find<Boxed>(), nullptr);
    }
    EXPECT_FALSE(p.ui.ended());
  }
}

}  // namespace
}  // namespace shell::qt
