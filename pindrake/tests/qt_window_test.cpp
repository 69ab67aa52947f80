// Pindrake on real windows: the window opens maximised, real pointer
// movements with no button held reach each of the dog's nested frames, a
// real press on the mouse picture reaches the field beneath it, and the
// window's pointer is the cat and its mirror.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <vector>

#include "pindrake/field.h"
#include "pindrake/pindrake.h"
#include "shell/forms/program.h"
#include "shell/qt/artwork.h"
#include "shell/qt/qt_facility.h"
#include "shell/qt/tests/support.h"

namespace pindrake {
namespace {

constexpr int kWaitMs = 5000;

using shell::qt::testing::PromptAnswerer;

class PindrakeOnQt : public ::testing::Test {
 protected:
  void SetUp() override {
    game = shell::qt::testing::startUntilActive<Form1>(ui, program, pindrake::start, kWaitMs);
    ASSERT_NE(game, nullptr) << "the game window never became active";
    frame = ui.frame(*game);
    // Held still, at places away from the panel and the button.
    game->Timer1.setEnabled(false);
    game->Timer2.setEnabled(false);
    game->Picture1.move(6000, 3000, 945, 945);
    game->Image3.move(9000, 6000, 480, 480);
    QApplication::processEvents();
  }

  QPoint at(const shell::Element& e, QPoint local) const {
    return ui.widget(e)->mapTo(frame, local);
  }
  QPoint centre(const shell::Element& e) const { return at(e, ui.widget(e)->rect().center()); }
  QPoint onClient(QPoint local) const { return ui.client(*game)->mapTo(frame, local); }

  // Waits until the prompts of one catch or touch have come and gone.
  bool answered(const PromptAnswerer& a, std::size_t n) const {
    return QTest::qWaitFor([&] { return a.titles().size() >= n; }, kWaitMs) &&
           QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kWaitMs);
  }

  shell::qt::QtFacility ui;
  shell::Program program{ui};
  Form1* game = nullptr;
  QWidget* frame = nullptr;
};

TEST_F(PindrakeOnQt, OpensMaximisedWithTheFieldAsItsClientArea) {
  EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
  QWidget* client = ui.client(*game);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return game->scaleWidth() == static_cast<float>(client->width() * 15); }, kWaitMs));
  EXPECT_EQ(game->scaleHeight(), static_cast<float>(client->height() * 15));
  EXPECT_GT(game->scaleWidth(), 6690) << "larger than the layout";
  EXPECT_EQ(frame->windowTitle(), "Pindrake");
}

// Each of the dog's five elements takes the movement itself, wherever the
// pointer is on it; no button is held, so the widgets must track the mouse.
TEST_F(PindrakeOnQt, RealMovementsOnEachNestedFrameTouch) {
  PromptAnswerer answers({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes,
                          QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes,
                          QMessageBox::Ok, QMessageBox::Yes});
  const std::vector<const shell::Element*> dog{&game->Picture1, &game->Picture2, &game->Picture3,
                                               &game->Picture4, &game->Image4};
  QTest::mouseMove(frame->windowHandle(), onClient(QPoint(5, 400)));
  std::size_t n = 0;
  for (const shell::Element* e : dog) {
    const QPoint p = e == dog.back() ? centre(*e) : at(*e, QPoint(1, 1));
    QTest::mouseMove(frame->windowHandle(), p);
    n += 2;
    ASSERT_TRUE(answered(answers, n)) << e->name();
    // The element's own handler took it, not the field's, which would
    // have written this x.
    EXPECT_EQ(game->Label1.caption(), "75") << e->name();
    // Away again, over the empty field.
    QTest::mouseMove(frame->windowHandle(), onClient(QPoint(5, 400)));
  }
  EXPECT_EQ(game->Label2.caption(), "-5");
  EXPECT_EQ(answers.titles().front(), "You Lose.");
}

// The mouse picture passes the press to the field beneath it.
TEST_F(PindrakeOnQt, ARealPressOnTheMousePictureCatches) {
  PromptAnswerer answers({QMessageBox::Ok, QMessageBox::Yes});
  QTest::mousePress(frame->windowHandle(), Qt::LeftButton, {}, centre(game->Image3));
  ASSERT_TRUE(answered(answers, 2));
  EXPECT_EQ(answers.titles(), (std::vector<std::string>{"You Won!!!", "Play Again?"}));
  EXPECT_EQ(game->Label2.caption(), "1");
  QTest::mouseRelease(frame->windowHandle(), Qt::LeftButton, {}, onClient(QPoint(5, 400)));
}

// How many pixels of `left` differ from the mirror image of `right`; -1
// when they differ in size or `right` draws hardly anything.
int mirrorDifference(const QPixmap& right, const QPixmap& left) {
  const QImage r = right.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage l = left.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (r.isNull() || r.size() != l.size()) return -1;
  const QImage mirrored = r.mirrored(true, false);
  int differ = 0, opaque = 0;
  for (int y = 0; y < r.height(); ++y) {
    const auto* m = reinterpret_cast<const QRgb*>(mirrored.constScanLine(y));
    const auto* g = reinterpret_cast<const QRgb*>(l.constScanLine(y));
    for (int x = 0; x < r.width(); ++x) {
      if (qAlpha(m[x]) > 128) ++opaque;
      if (m[x] != g[x]) ++differ;
    }
  }
  return opaque > 100 ? differ : -1;
}

// The cat facing left is the exact mirror image of the one facing right,
// at every pixel ratio a screen may have.
TEST_F(PindrakeOnQt, TheTwoCatsAreExactMirrorsAtEveryPixelRatio) {
  const shell::Picture& right = game->Image2.picture();
  const shell::Picture& left = game->Image1.picture();
  const QSize natural(right.naturalWidth(), right.naturalHeight());
  for (const qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(QStringLiteral("at %1").arg(dpr).toStdString());
    EXPECT_EQ(mirrorDifference(shell::qt::renderPicture(right, natural, dpr),
                               shell::qt::renderPicture(left, natural, dpr)),
              0);
  }
}

TEST_F(PindrakeOnQt, ThePointerIsTheCatAndTurnsToItsMirror) {
  QWidget* client = ui.client(*game);
  const QCursor right = client->cursor();
  ASSERT_EQ(right.shape(), Qt::BitmapCursor);
  EXPECT_EQ(right.hotSpot(), QPoint(kNoseX, kNoseY));
  // The cat shows over the panel, the button and the dog too.
  EXPECT_FALSE(ui.widget(game->Command1)->testAttribute(Qt::WA_SetCursor));
  EXPECT_FALSE(ui.widget(game->Picture1)->testAttribute(Qt::WA_SetCursor));

  QTest::mouseMove(frame->windowHandle(), onClient(QPoint(300, 500)));
  QTest::mouseMove(frame->windowHandle(), onClient(QPoint(200, 500)));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return game->mousePointer() == game->Image1.picture(); }, kWaitMs));
  const QCursor left = client->cursor();
  EXPECT_EQ(left.hotSpot(), QPoint(31 - kNoseX, kNoseY));
  EXPECT_EQ(mirrorDifference(right.pixmap(), left.pixmap()), 0)
      << "the left cat is the right one's mirror";

  // Straight down leaves it facing left; to the right turns it back.
  QTest::mouseMove(frame->windowHandle(), onClient(QPoint(200, 600)));
  EXPECT_EQ(game->mousePointer(), game->Image1.picture());
  QTest::mouseMove(frame->windowHandle(), onClient(QPoint(260, 600)));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return game->mousePointer() == game->Image2.picture(); }, kWaitMs));
  EXPECT_EQ(client->cursor().hotSpot(), QPoint(kNoseX, kNoseY));
}

// Ctrl+X as a real key, and the close box, ask nothing before the
// goodbye, and its OK ends the program.
TEST_F(PindrakeOnQt, CtrlXGoesStraightToTheGoodbye) {
  {
    PromptAnswerer answers({QMessageBox::Ok});
    QTest::keyClick(frame->windowHandle(), Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(answers.titles(), (std::vector<std::string>{"Goodbye!"}));
  }
  ASSERT_TRUE(ui.ended());
}

TEST_F(PindrakeOnQt, TheCloseBoxGoesStraightToTheGoodbye) {
  game->Label2.setCaption("-3");
  PromptAnswerer answers({QMessageBox::Ok});
  frame->close();
  ASSERT_EQ(answers.titles(), (std::vector<std::string>{"Goodbye!"}));
  EXPECT_TRUE(ui.ended());
  EXPECT_TRUE(program.windows().empty());
}

}  // namespace
}  // namespace pindrake
