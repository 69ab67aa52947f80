// Wendlecast on real windows: neighbouring cards share their borders, the
// buttons lie over the floor row, a real Start ends on the floor, and the
// picture column reveals the Cheat menu in the real menu bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"
#include "shell/qt/tests/support.h"
#include "wendlecast/field.h"
#include "wendlecast/wendlecast.h"

namespace wendlecast {
namespace {

constexpr int kWaitMs = 5000;
const QColor kRedCard(255, 0, 0);
const QColor kBlack(0, 0, 0);

class WendlecastOnQt : public ::testing::Test {
 protected:
  void SetUp() override {
    game = shell::qt::testing::startUntilActive<Form1>(ui, program, wendlecast::start, kWaitMs);
    ASSERT_NE(game, nullptr) << "the field never became active";
    frame = ui.frame(*game);
    client = ui.client(*game);
  }

  QImage shot() const { return client->grab().toImage(); }
  QColor at(const QImage& img, int x, int y) const { return img.pixelColor(x, y); }

  void show(std::initializer_list<int> squares) {
    for (int i : squares) game->Shape1[static_cast<shell::Index>(i)].setVisible(true);
  }

  void clickOn(const shell::Element& e) {
    QWidget* w = ui.widget(e);
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {},
                      w->mapTo(frame, w->rect().center()));
  }

  // The captions of the menu bar's shown menus.
  QStringList menuBar() const {
    QStringList out;
    for (QAction* a : ui.menuBar(*game)->actions()) {
      if (a->isVisible()) out << a->text();
    }
    return out;
  }

  shell::qt::QtFacility ui;
  shell::Program program{ui};
  Form1* game = nullptr;
  QWidget* frame = nullptr;
  QWidget* client = nullptr;
};

TEST_F(WendlecastOnQt, NeighboursShareOneBorderLine) {
  ASSERT_EQ(client->size(), QSize(296, 289));
  // Square 0 and its right and lower neighbours; square 33 diagonally.
  show({0, 1, 32});
  QImage img = shot();
  ASSERT_FALSE(img.isNull());
  ASSERT_EQ(img.devicePixelRatio(), 1.0);
  // Along the top row: border, fill, shared border, fill, border.
  EXPECT_EQ(at(img, 0, 4), kBlack);
  for (int x = 1; x <= 7; ++x) EXPECT_EQ(at(img, x, 4), kRedCard) << x;
  EXPECT_EQ(at(img, 8, 4), kBlack) << "one line between left and right";
  for (int x = 9; x <= 15; ++x) EXPECT_EQ(at(img, x, 4), kRedCard) << x;
  EXPECT_EQ(at(img, 16, 4), kBlack);
  EXPECT_NE(at(img, 17, 4), kBlack) << "the field's ground beyond square 1";
  // Down the first column: one line between upper and lower.
  EXPECT_EQ(at(img, 4, 8), kBlack);
  for (int y = 9; y <= 15; ++y) EXPECT_EQ(at(img, 4, y), kRedCard) << y;
  EXPECT_EQ(at(img, 4, 16), kBlack);

  // Alone, a card keeps the same border where its neighbour was.
  game->Shape1[1].setVisible(false);
  img = shot();
  EXPECT_EQ(at(img, 8, 4), kBlack);
  EXPECT_NE(at(img, 9, 4), kRedCard);
  EXPECT_NE(at(img, 9, 4), kBlack);
}

TEST_F(WendlecastOnQt, TheButtonsLieOverTheLowestPixelOfTheFloorRow) {
  const QImage bare = shot();
  for (int i = kFloorFirst; i < kSquares; ++i) show({i});
  const QImage floor = shot();
  // Each floor card's fill shows above the buttons' top (3840 twips, pixel
  // 256); its lowest pixel row lies under the buttons, which stay as they
  // were where they stand.
  for (int c = 0; c < kColumns; ++c) {
    EXPECT_EQ(at(floor, 8 * c + 4, 252), kRedCard) << c;
  }
  for (const shell::Button* b : {&game->Command1, &game->Command2, &game->Command3}) {
    const QRect r = ui.widget(*b)->geometry();
    EXPECT_EQ(r.top(), 256);
    // The style rounds the buttons' corners; inside them the face covers.
    for (int x = r.left() + 3; x <= r.right() - 3; ++x) {
      ASSERT_EQ(floor.pixel(x, 256), bare.pixel(x, 256)) << x;
    }
  }
  // Between two buttons the row's bottom border shows.
  EXPECT_EQ(at(floor, 84, 256), kBlack);
}

TEST_F(WendlecastOnQt, StartByMouseScattersThenLeavesOnlyTheFloorRow) {
  clickOn(game->Command1);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return game->Timer1.enabled() && game->Timer2.enabled(); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return game->Label1.caption() == "c"; }, kWaitMs))
      << "the scatter never ended";
  QApplication::processEvents();
  const QImage img = shot();
  int red = 0;
  for (int y = 0; y < 248; ++y) {
    for (int x = 0; x < 264; ++x) red += at(img, x, y) == kRedCard ? 1 : 0;
  }
  EXPECT_EQ(red, 0) << "cards left above the floor row";
  for (int c = 0; c < kColumns; ++c) EXPECT_EQ(at(img, 8 * c + 4, 252), kRedCard) << c;
}

TEST_F(WendlecastOnQt, ThePictureSequenceRevealsTheCheatMenuAndCtrlBTurnsTheCardsBlue) {
  EXPECT_EQ(menuBar(), (QStringList{"&File", "&Help"}));
  show({100});
  QTest::keyClick(frame, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(at(shot(), 8 * 4 + 4, 8 * 3 + 4), kRedCard) << "no colour while the menu is hidden";
  for (int k : {2, 7, 0, 4, 8, 1, 6, 3}) clickOn(game->Image1[static_cast<shell::Index>(k)]);
  EXPECT_EQ(menuBar(), (QStringList{"&File", "&Help", "&Cheat"}));
  QTest::keyClick(frame, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(at(shot(), 8 * 4 + 4, 8 * 3 + 4), QColor(0, 0, 255));
}

}  // namespace
}  // namespace wendlecast
