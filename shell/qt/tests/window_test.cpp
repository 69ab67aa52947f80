// Windows and elements on real widgets: places, stacking, drawing, pointer
// routing, frames and closing.
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/qt/tests/support.h"
#include "shell/qt/widgets.h"

namespace shell::qt {
namespace {

using testing::QtProgram;

// Each element's place is checked, and some lie inside others: Text1 in Picture1, mnuexit in
// mnufle. A container is handed to the constructor of what it holds, so Picture1 and mnufle must
// stay declared before Text1 and mnuexit: C++ initialises members in the order of their
// declaration.
class Layout : public Window {
 public:
  explicit Layout(Program& p)
      : Window(p, "Layout"),
        Command1(*this, "Command1"),
        Picture1(*this, "Picture1"),
        Text1(Picture1, "Text1"),
        Label1(*this, "Label1"),
        Line1(*this, "Line1"),
        mnufle(*this, "mnufle", "&File"),
        mnuexit(mnufle, "mnuexit", "E&xit") {
    move(1500, 1200, 4500, 3000);
    setBorder(Border::FixedSingle);
    Command1.move(150, 300, 1500, 495);
    Picture1.move(1800, 150, 1500, 1500);
    Text1.move(150, 150, 900, 285);
    Label1.move(0, 2400, 4500, 255);
    // The ends run from right to left. The widget still starts at the smaller x, 300 / 15 = 20,
    // and is 1500 / 15 = 100 pixels wide plus one for the end point; 2000 / 15 = 133.3 gives y =
    // 133.
    Line1.setEnds(1800, 2000, 300, 2000);
  }
  Button Command1;
  PictureBox Picture1;
  TextBox Text1;
  Label Label1;
  Line Line1;
  Menu mnufle;
  Menu mnuexit;
};

TEST(QtWindow, PlacesAreTwipsOverFifteen) {
  QtProgram p;
  Layout& w = p.open<Layout>();
  QWidget* client = p.ui.client(w);
  // The window's place is its client area's, below the menu bar.
  EXPECT_EQ(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()), QRect(100, 80, 300, 200));
  // A menu bar of no height would leave the outer height below without the part it has to prove.
  EXPECT_GT(p.ui.menuBar(w)->height(), 0);
  EXPECT_EQ(w.scaleWidth(), 4500);
  EXPECT_EQ(w.scaleHeight(), 3000);
  // Caption bar, frame and menu bar as Qt reports them, or a typical
  // caption bar and frame where it reports none.
  const QWidget* f = p.ui.frame(w);
  // frameGeometry() includes what surrounds the window and height() does not, so the difference is
  // 0 where no frame is reported. The 27 pixels used then are 405 twips.
  const int decoration = f->frameGeometry().height() - f->height();
  EXPECT_EQ(w.outerHeight(), 3000 + 15 * ((decoration > 0 ? decoration : 27) + client->y()));

  const struct {
    const Element& element;
    QRect pixels;  // in the container's coordinates
  } cases[] = {
      {w.Command1, {10, 20, 100, 33}}, {w.Picture1, {120, 10, 100, 100}},
      {w.Text1, {10, 10, 60, 19}},  // inside the box's 2-pixel border
      {w.Label1, {0, 160, 300, 17}},   {w.Line1, {20, 133, 101, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.widget(c.element)->geometry(), c.pixels) << c.element.displayName();
  }
  // geometry() counts from the inner surface of the box, mapTo() from its outer corner: 10 pixels
  // of place plus 2 of border make 12.
  EXPECT_EQ(p.widget(w.Text1)->mapTo(p.widget(w.Picture1), QPoint(0, 0)), QPoint(12, 12));

  // The same rule holds for a window already shown, and the new place can be read at once, without
  // a turn of the event loop.
  w.move(3000, 1500, 3000, 1500);
  EXPECT_EQ(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()), QRect(200, 100, 200, 100));
}

// Overlapping elements that each write their name into `pressed`. Two rules decide who is on top:
// the buttons, being windowed, lie above the windowless elements, and within each group the one
// declared earlier lies above.
class Stack : public Window {
 public:
  explicit Stack(Program& p)
      : Window(p, "Stack"),
        Label1(*this, "Label1"),
        Command1(*this, "Command1"),
        Image1(*this, "Image1"),
        Shape1(*this, "Shape1"),
        Command2(*this, "Command2"),
        Label2(*this, "Label2") {
    move(0, 0, 6000, 3000);
    // Label1 is declared first, above everything, but it is windowless.
    Label1.move(0, 0, 3000, 750);
    Command1.move(1500, 0, 1500, 1500);
    Image1.move(0, 300, 900, 900);
    Image1.onClick = [] {};
    Shape1.move(0, 600, 1500, 1500);
    Command2.move(2250, 750, 1500, 1500);
    Label2.move(4500, 0, 1500, 1500);
    // Shape1 is left out, since a press on it has to reach the window's own handler. The handlers
    // copy the pointer `e`, because the loop variable is gone by the time they run.
    for (Element* e :
         std::initializer_list<Element*>{&Label1, &Command1, &Image1, &Command2, &Label2}) {
      e->onMouseDown = [this, e](const Pointer&) { pressed = e->name(); };
    }
    onMouseDown = [this](const Pointer&) { pressed = "window"; };
  }
  std::string pressed;
  Label Label1;
  Button Command1;
  Image Image1;
  Shape Shape1;
  Button Command2;
  Label Label2;
};

// At (190, 60) both buttons overlap: Command1 covers x 100 to 199 and y 0 to 99, Command2 x 150 to
// 249 and y 50 to 149, and the earlier declared one wins. At (150, 20) the order of declaration
// would favour Label1, yet the button wins.
TEST(QtWindow, WindowedElementsLieAboveWindowlessOnes) {
  QtProgram p;
  Stack& w = p.open<Stack>();
  const struct {
    QPoint pixel;
    const char* top;  // who takes a real press there
  } cases[] = {
      {{150, 20}, "Command1"},                           // over Label1
      {{20, 30}, "Label1"},                              // over Image1
      {{20, 50}, "Image1"},                              // over Shape1
      {{20, 100}, "window"},   {{190, 60}, "Command1"},  // shapes pass the pointer
      {{240, 60}, "Command2"}, {{310, 10}, "Label2"},    // labels take the pointer
  };
  for (const auto& c : cases) {
    // Cleared so that a press nobody takes shows as an empty name, not as the previous case's.
    w.pressed.clear();
    // The click goes to the native window and not to a chosen widget, so the routing under test
    // picks the receiver.
    QTest::mouseClick(p.handle(w), Qt::LeftButton, {}, p.onClient(w, c.pixel));
    EXPECT_EQ(w.pressed, c.top) << "at " << c.pixel.x() << "," << c.pixel.y();
  }
}

// A label over a shape, both filling the window. The window is white and the shape red, border
// included, so a red pixel can only come from the shape.
class Glass : public Window {
 public:
  explicit Glass(Program& p)
      : Window(p, "Glass"), Label1(*this, "Label1"), Shape1(*this, "Shape1") {
    move(0, 0, 3000, 1500);
    setBackColor(Color::fromRgb(0xFFFFFF));
    Label1.move(0, 0, 3000, 1500);
    Label1.setCaption("i");
    Label1.setForeColor(Color::fromRgb(0x000000));
    Shape1.move(0, 0, 3000, 1500);
    Shape1.setFillStyle(Shape::Fill::Solid);
    Shape1.setFillColor(Color::fromRgb(0xFF0000));
    Shape1.setBorderColor(Color::fromRgb(0xFF0000));
  }
  Label Label1;
  Shape Shape1;
};

TEST(QtWindow, TransparentLabelShowsWhatLiesBeneath) {
  for (const bool transparent : {true, false}) {
    QtProgram p;
    Glass& w = p.open<Glass>();
    w.Label1.setTransparent(transparent);
    const QImage shot = p.ui.client(w)->grab().toImage();
    // Far from the one letter at the top-left corner.
    const QColor seen = shot.pixelColor(shot.width() - 10, shot.height() - 10);
    if (transparent) {
      EXPECT_EQ(seen, QColor(255, 0, 0));
    } else {
      // Nothing sets the label's back colour, so an opaque label covers the shape with its
      // default, the system's button face.
      EXPECT_EQ(seen, toColor(Color::system(Color::Role::ButtonFace), QPalette::Button));
    }
  }
}

// Three images of 1200 / 15 = 80 pixels square, at x = 0, 100 and 200, each larger than the
// 32-pixel picture, so that the natural size and the stretched one differ.
class Pictures : public Window {
 public:
  explicit Pictures(Program& p)
      : Window(p, "Pictures"),
        Plain(*this, "Plain"),
        Stretched(*this, "Stretched"),
        Mirrored(*this, "Mirrored") {
    move(0, 0, 4500, 1500);
    setBackColor(Color::fromRgb(0xFFFFFF));
    const Picture pic = Picture::load(testing::halvesPicture());
    Plain.move(0, 0, 1200, 1200);
    Plain.setPicture(pic);
    Stretched.move(1500, 0, 1200, 1200);
    Stretched.setPicture(pic);
    Stretched.setStretch(true);
    Mirrored.move(3000, 0, 1200, 1200);
    Mirrored.setPicture(pic.mirrored());
  }
  Image Plain;
  Image Stretched;
  Image Mirrored;
};

TEST(QtWindow, ImagesDrawAtNaturalSizeStretchedOrMirrored) {
  QtProgram p;
  Pictures& w = p.open<Pictures>();
  const QImage shot = p.ui.client(w)->grab().toImage();
  const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
  // The halves meet at x = 16 in the plain image, at 100 + 40 = 140 in the stretched one and at
  // 200 + 16 = 216 in the mirrored one. The samples keep away from these edges, where scaling may
  // blend the colours.
  const struct {
    QPoint pixel;
    QColor colour;
  } cases[] = {
      {{8, 8}, red},    {{24, 8}, blue},   {{60, 60}, white},  // 32 x 32 from the corner
      {{110, 70}, red}, {{170, 70}, blue},                     // stretched to 80 x 80
      {{208, 8}, blue}, {{224, 8}, red},                       // flipped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shot.pixelColor(c.pixel), c.colour) << c.pixel.x() << "," << c.pixel.y();
  }
}

class Field : public Window {
 public:
  explicit Field(Program& p)
      : Window(p, "Field"),
        Mouse(*this, "Mouse"),
        Target(*this, "Target"),
        Picture1(*this, "Picture1"),
        Picture2(Picture1, "Picture2"),
        Image4(Picture2, "Image4") {
    move(0, 0, 6000, 3000);
    // Makes a handler that notes who was called and where. The handler outlives `record`, so it
    // holds copies of `this` and of `who`, which points to a string literal.
    const auto record = [this](const char* who) {
      return [this, who](const Pointer& pt) { got.push_back({who, pt.x, pt.y}); };
    };
    onMouseDown = record("window down");
    onMouseMove = record("window move");
    Mouse.move(300, 300, 480, 480);  // no handlers: passes the pointer on
    Target.move(1200, 300, 480, 480);
    Target.onMouseDown = record("Target down");
    Picture1.move(3000, 300, 945, 945);
    Picture1.onMouseMove = record("Picture1 move");
    Picture2.move(0, 0, 885, 885);
    Picture2.onMouseMove = record("Picture2 move");
    Image4.move(0, 0, 735, 735);
    Image4.setStretch(true);
    Image4.onMouseMove = record("Image4 move");
  }
  struct Got {
    std::string who;
    float x, y;
  };
  std::vector<Got> got;
  Image Mouse;
  Image Target;
  PictureBox Picture1;
  PictureBox Picture2;
  Image Image4;
};

// Picture1 starts at client pixel (200, 20) and its surface, past the border, at (202, 22);
// Picture2's surface starts at (204, 24). So x = 210 is 6 pixels into Image4, 90 twips; x = 201 is
// one pixel before Picture1's surface, -15; x = 255 is 51 pixels in, past Image4's 49 but still on
// Picture2, 765.
TEST(QtWindow, PointerEventsReachWhatLiesUnderThePointer) {
  QtProgram p;
  Field& w = p.open<Field>();
  QWindow* win = p.handle(w);
  const struct {
    bool press;
    QPoint client;  // pixels
    const char* who;
    float x, y;  // twips, in the receiver's coordinates
  } cases[] = {
      {true, {30, 30}, "window down", 450, 450},  // through the image
      {true, {90, 30}, "Target down", 150, 150},     {true, {150, 150}, "window down", 2250, 2250},
      {false, {210, 30}, "Image4 move", 90, 90},      // inside two boxes and their borders
      {false, {201, 21}, "Picture1 move", -15, -15},  // on the border, left of the surface
      {false, {255, 30}, "Picture2 move", 765, 90},
  };
  for (const auto& c : cases) {
    w.got.clear();
    const QPoint at = p.onClient(w, c.client);
    if (c.press) {
      QTest::mouseClick(win, Qt::LeftButton, {}, at);
    } else {
      QTest::mouseMove(win, at);
    }
    // Qt may report a move to the place of a press first.
    const std::string kind = c.press ? " down" : " move";
    // Ends as the last event of the wanted kind. It points into `got`, so nothing may be recorded
    // or cleared while it is in use.
    const Field::Got* seen = nullptr;
    for (const auto& g : w.got) {
      if (g.who.ends_with(kind)) seen = &g;
    }
    ASSERT_NE(seen, nullptr) << c.who;
    EXPECT_EQ(seen->who, c.who) << c.client.x() << "," << c.client.y();
    // Exact comparison of floats works here: whole multiples of 15 this small have no rounding.
    EXPECT_EQ(seen->x, c.x) << c.who;
    EXPECT_EQ(seen->y, c.y) << c.who;
  }
}

// The first three fields are set on the window; the last three are what its frame must then show.
struct FrameCase {
  Border border;
  bool controlBox;
  bool taskbar;
  bool tool;
  bool closeBox;
  bool resizable;
};

class Framed : public Window {
 public:
  explicit Framed(Program& p) : Window(p, "Framed") {
    move(1500, 1500, 3000, 1500);
    setBorder(look.border);
    setControlBox(look.controlBox);
    setShowInTaskbar(look.taskbar);
  }
  // form() takes no arguments to pass on to the constructor, so the case travels through this
  // static. It must be set before the window is made.
  static inline FrameCase look{};
};

TEST(QtWindow, BorderStylesMakeTheirFrames) {
  const FrameCase cases[] = {
      {Border::Sizable, true, true, false, true, true},
      {Border::FixedSingle, true, true, false, true, false},
      {Border::FixedDialog, true, false, true, true, false},  // no task-bar entry
      {Border::FixedToolWindow, true, true, true, true, false},
      {Border::FixedDialog, false, false, true, false, false},  // no control box
  };
  for (const auto& c : cases) {
    QtProgram p;
    Framed::look = c;
    const QWidget* f = p.ui.frame(p.program.form<Framed>());
    const Qt::WindowFlags flags = f->windowFlags();
    const int border = static_cast<int>(c.border);
    // Two ways lead to a tool window: a dialog kept off the task bar, and the tool window border
    // even with a task-bar entry.
    EXPECT_EQ(f->windowType() == Qt::Tool, c.tool) << border;
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox) << border;
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), c.closeBox) << border;
    // A widget of fixed size has equal minimum and maximum sizes.
    EXPECT_EQ(f->minimumSize() != f->maximumSize(), c.resizable) << border;
  }
}

class Wide : public Window {
 public:
  explicit Wide(Program& p) : Window(p, "Wide") {
    move(1155, 1815, 6690, 4140);
    setBorder(Border::FixedSingle);
    setMaxButton(false);
    setStartState(WindowState::Maximized);
    // Runs before the window is shown, so the width it reads cannot come from a resize on the
    // screen.
    onLoad = [this] { loadWidth = scaleWidth(); };
  }
  float loadWidth = 0;
};

TEST(QtWindow, MaximisedWindowTakesTheScreen) {
  QtProgram p;
  Wide& w = p.open<Wide>();
  QWidget* f = p.ui.frame(w);
  EXPECT_TRUE(QTest::qWaitFor([&] { return f->isMaximized(); }, 5000));
  // Its load handler already read a field about the screen's size.
  EXPECT_GT(w.loadWidth, 6690);
  // 446 pixels are the 6690 twips set in the constructor. The maximised state and the new size may
  // arrive separately, hence a second wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return p.ui.client(w)->width() > 446; }, 5000));
  EXPECT_EQ(w.scaleWidth(), 15.0f * static_cast<float>(p.ui.client(w)->width()));
}

class Collapsing : public Window {
 public:
  explicit Collapsing(Program& p) : Window(p, "Collapsing") {
    move(1485, 1695, 1710, 2535);
    setBorder(Border::FixedDialog);
    onLoad = [this] {
      setOuterHeight(1245);
      setIcon(Picture::load(testing::halvesPicture()));
    };
  }
};

TEST(QtWindow, OuterHeightIconAndPointerChangeAtRunTime) {
  QtProgram p;
  Collapsing& w = p.program.form<Collapsing>();
  QWidget* client = p.ui.client(w);
  // form() has already run the load handler; otherwise the height would be 2535 / 15 = 169. The
  // window is not shown yet, so the typical frame of 405 twips counts: 840 / 15 = 56 pixels.
  EXPECT_EQ(client->height(), (1245 - 405) / 15);
  const qint64 closed = p.ui.frame(w)->windowIcon().cacheKey();
  EXPECT_FALSE(p.ui.frame(w)->windowIcon().pixmap(32, 32).isNull());
  w.show();
  w.setOuterHeight(2940);
  EXPECT_EQ(w.outerHeight(), 2940);
  // Once the window is shown, the frame height the facility reports replaces the typical one.
  EXPECT_EQ(15 * client->height(), 2940 - p.ui.frameHeight(w));
  w.setIcon(Picture::load(testing::halvesPicture(), true));
  // The key tells that another icon was set; the pictures themselves are not compared.
  EXPECT_NE(p.ui.frame(w)->windowIcon().cacheKey(), closed);

  w.setMousePointer(Picture::load(testing::halvesPicture()));
  EXPECT_EQ(client->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(client->cursor().pixmap().deviceIndependentSize(), QSizeF(32, 32));
  // An empty picture brings the ordinary arrow back.
  w.setMousePointer({});
  EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);
}

class Printer : public Window {
 public:
  explicit Printer(Program& p) : Window(p, "Printer") {
    move(0, 0, 3000, 3000);
    setBackColor(Color::fromRgb(0xFFFFFF));
  }
};

TEST(QtWindow, PrintedLinesGoDownTheClientArea) {
  QtProgram p;
  Printer& w = p.open<Printer>();
  w.print("dt");
  w.print("dl");
  auto* client = static_cast<ClientWidget*>(p.ui.client(w));
  EXPECT_EQ(client->lines(), QStringList({"dt", "dl"}));
  const QImage shot = client->grab().toImage();
  const int line = QFontMetrics(client->font()).height();
  // Counts dark pixels in one text line's height from `top`, in the leftmost 40 columns. On the
  // white ground only letters count, so the third band must give 0.
  const auto inked = [&](int top) {
    int n = 0;
    for (int y = top; y < top + line; ++y) {
      for (int x = 0; x < 40; ++x) n += shot.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    }
    return n;
  };
  EXPECT_GT(inked(0), 0);
  EXPECT_GT(inked(line), 0);
  EXPECT_EQ(inked(2 * line), 0);
}

class Closable : public Window {
 public:
  explicit Closable(Program& p) : Window(p, "Closable") {
    move(0, 0, 3000, 1500);
    // `refuse` is read when the close is asked for, so a test can set it after opening the window.
    onQueryUnload = [this](bool& cancel) { cancel = refuse; };
  }
  bool refuse = false;
};

// A second window, which stays open when Closable goes, so the program has not ended.
class Other : public Window {
 public:
  explicit Other(Program& p) : Window(p, "Other") { move(3000, 0, 3000, 1500); }
};

TEST(QtWindow, CloseBoxAsksTheProgram) {
  for (const bool refuse : {true, false}) {
    QtProgram p;
    p.open<Other>();
    Closable& w = p.open<Closable>();
    w.refuse = refuse;
    QPointer<QWidget> frame = p.ui.frame(w);
    EXPECT_FALSE(frame->close());  // Qt never closes it by itself
    // Carries out pending deleteLater() calls now, since no event loop runs here to do it. Only
    // then does the QPointer show whether the frame is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (refuse) {
      ASSERT_TRUE(frame);
      EXPECT_TRUE(frame->isVisible());
      EXPECT_EQ(p.program.windows().size(), 2u);
    } else {
      // The window may be destroyed by now, so `w` is not used here; only the QPointer and the
      // program are asked.
      EXPECT_FALSE(frame);
      EXPECT_EQ(p.program.find<Closable>(), nullptr);
      EXPECT_FALSE(p.ui.ended());
    }
  }
}

}  // namespace
}  // namespace shell::qt

namespace shell::qt {
namespace {

class Titles : public Window {
 public:
  explicit Titles(Program& p)
      : Window(p, "Titles"), Label1(*this, "Label1"), Label2(*this, "Label2") {
    move(0, 0, 6000, 3000);
    // The splash title's label: one long word at 24 pt is wider than it.
    Label1.move(0, 0, 1935, 1575);
    Label1.setFont(Font{"MS Sans Serif", 24, false, false});
    Label1.setCaption("Lamplighter!!! V 1.0");
    Label2.move(0, 1800, 3000, 255);
    Label2.setCaption("Score:");
  }
  Label Label1;
  Label Label2;
};

// Whether every word fits the label's width and the wrapped text its height.
bool fitsWithin(const QLabel& l) {
  const QFontMetrics m(l.font());
  // Word wrap breaks between words, not inside them, so a word that is too wide would go unnoticed
  // by the height check below.
  for (const QString& word : l.text().split(u' ', Qt::SkipEmptyParts)) {
    if (m.horizontalAdvance(word) > l.width()) return false;
  }
  // The rectangle is as wide as the label but practically without limit in height, so the result
  // is the full height of the wrapped text.
  return m.boundingRect(QRect(0, 0, l.width(), 1 << 20), Qt::TextWordWrap, l.text()).height() <=
         l.height();
}

TEST(QtWindow, CaptionsShrinkToFitTheirLabels) {
  QtProgram p;
  Titles& w = p.open<Titles>();
  auto* title = qobject_cast<QLabel*>(p.widget(w.Label1));
  auto* score = qobject_cast<QLabel*>(p.widget(w.Label2));
  ASSERT_TRUE(title && score);
  EXPECT_LT(title->font().pixelSize(), 32) << "24 pt is 32 pixels; the word does not fit at that";
  EXPECT_TRUE(fitsWithin(*title));
  EXPECT_EQ(score->font().pixelSize(), 11) << "a caption that fits keeps its font";
  // A shorter caption grows back to the font it asks for.
  w.Label1.setCaption("V 1.0");
  // Fitting starts again from the font asked for, not from the last shrunken one, and is done by
  // the time setCaption() returns.
  EXPECT_EQ(title->font().pixelSize(), 32);
  EXPECT_TRUE(fitsWithin(*title));
}

}  // namespace
}  // namespace shell::qt
