// The game on real Qt widgets where the window itself matters: what lies
// over the explosion on the board and what covers the contents after it,
// the main menu's element places while its window is resized, and the
// visible counter over the smiley.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "kestrune/board.h"
#include "kestrune/kestrune.h"
#include "kestrune/main_menu.h"
#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"
#include "shell/qt/tests/support.h"

namespace kestrune {
namespace {

using shell::Index;
using shell::qt::testing::PromptAnswerer;

constexpr int kWaitMs = 5000;

Index idx(int i) { return static_cast<Index>(i); }

// The program as main() starts it, on real widgets.
struct QtGame {
  shell::qt::QtFacility ui;
  shell::Program program{ui};

  QtGame() { kestrune::start(program); }

  QWidget* widget(const shell::Element& e) const { return ui.widget(e); }

  // The main menu, once the splash has handed over to it.
  Form1& menu() {
    const auto shown = [this] {
      const Form1* m = program.find<Form1>();
      return m && ui.frame(*m) && ui.frame(*m)->isVisible();
    };
    EXPECT_TRUE(QTest::qWaitFor(shown, kWaitMs)) << "no main menu after the splash";
    Form1& m = program.form<Form1>();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ui.frame(m), kWaitMs));
    return m;
  }

  // A left click on an element's widget, as the player gives it.
  void click(const shell::Element& e) const {
    QWidget* w = widget(e);
    ASSERT_NE(w, nullptr) << e.displayName();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
};

void press(QMessageBox* box, QMessageBox::StandardButton which) {
  QAbstractButton* b = box->button(which);
  ASSERT_NE(b, nullptr) << box->text().toStdString();
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// A widget's own drawing on nothing: no window background, nothing of
// what lies beneath it.
QImage alone(QWidget* w) {
  QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
  return img;
}

bool opaque(QRgb c) { return qAlpha(c) == 255; }
bool sameColour(QRgb a, QRgb b) { return (a & 0xFFFFFFu) == (b & 0xFFFFFFu); }

// How `top` shows in a grab of the client area it lies in: of its opaque
// pixels outside `above` (what lies over it), how many the grab shows
// unchanged, and how many of those hide a different opaque pixel of
// `under`.
struct Cover {
  int opaque = 0;
  int shown = 0;
  int hides = 0;
};

Cover cover(const QImage& shot, const QWidget* client, QWidget* top, QWidget* under,
            const QRegion& above) {
  Cover c;
  const QImage own = alone(top);
  const QImage below = alone(under);
  const QPoint at = top->mapTo(client, QPoint(0, 0));
  const QPoint belowAt = under->mapTo(client, QPoint(0, 0));
  for (int y = 0; y < own.height(); ++y) {
    for (int x = 0; x < own.width(); ++x) {
      const QRgb mine = own.pixel(x, y);
      const QPoint p = at + QPoint(x, y);
      if (!opaque(mine) || above.contains(p)) continue;
      ++c.opaque;
      if (!shot.rect().contains(p) || !sameColour(shot.pixel(p), mine)) continue;
      ++c.shown;
      const QPoint q = p - belowAt;
      if (below.rect().contains(q) && opaque(below.pixel(q)) && !sameColour(below.pixel(q), mine)) {
        ++c.hides;
      }
    }
  }
  return c;
}

// `top` is drawn whole over `under`, and it hides some of it.
void expectOver(const QImage& shot, const QWidget* client, QWidget* top, QWidget* under,
                const std::string& what, const QRegion& above = {}) {
  const Cover c = cover(shot, client, top, under, above);
  EXPECT_GT(c.opaque, 0) << what;
  EXPECT_EQ(c.shown, c.opaque) << what << " is not drawn whole";
  EXPECT_GT(c.hides, 0) << what << " hides nothing of what lies beneath";
}

// A transparent label's text over `under`: the grab shows exactly the label
// drawn over what lies beneath it, outside `above`, and the text changes
// some of those pixels. Its glyphs are anti-aliased, so their pixels blend
// with the ground and are checked as a blend, not as opaque colours.
void expectTextOver(const QImage& shot, const QWidget* client, QWidget* label, QWidget* under,
                    const std::string& what, const QRegion& above) {
  const QPoint at = label->mapTo(client, QPoint(0, 0));
  const QPoint underAt = under->mapTo(client, QPoint(0, 0));
  QImage expected = alone(under).copy(QRect(at - underAt, label->size()));
  {
    QPainter painter(&expected);
    painter.drawImage(0, 0, alone(label));
  }
  const QImage ground = alone(under).copy(QRect(at - underAt, label->size()));
  int compared = 0;
  int mismatched = 0;
  int inked = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QPoint p = at + QPoint(x, y);
      if (above.contains(p) || !shot.rect().contains(p)) continue;
      ++compared;
      if (!sameColour(shot.pixel(p), expected.pixel(x, y))) ++mismatched;
      if (!sameColour(ground.pixel(x, y), expected.pixel(x, y))) ++inked;
    }
  }
  EXPECT_GT(compared, 0) << what;
  EXPECT_EQ(mismatched, 0) << what << " is not drawn whole over what lies beneath";
  EXPECT_GT(inked, 0) << what << " changes nothing of what lies beneath";
}

constexpr int kEmpty = -1;
constexpr int kBomb = -2;

// What cabinet i holds: kEmpty, kBomb or part k, told by which template's
// picture its content shares.
int contentOf(const Form2& b, int i) {
  const shell::Picture& pic = b.Image7[idx(i)].picture();
  if (pic == b.Image9.picture()) return kEmpty;
  if (pic == b.Image8.picture()) return kBomb;
  for (int k = 0; k < 5; ++k) {
    if (pic == b.Image2[idx(k)].picture()) return k;
  }
  return -3;
}

int firstHolding(const Form2& b, int what) {
  for (int i = 0; i < 25; ++i) {
    if (contentOf(b, i) == what) return i;
  }
  return -1;
}

TEST(QtBoard, ExplosionLiesUnderEverythingThenTheButtonsCoverTheContents) {
  QtGame g;
  g.click(g.menu().Command1);  // "Mission"
  ASSERT_NE(g.program.find<Form2>(), nullptr);
  Form2& b = *g.program.find<Form2>();
  QWidget* client = g.ui.client(b);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.ui.frame(b), kWaitMs));
  // The first look ends and the buttons come up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.widget(b.Command1[0])->isVisible(); }, kWaitMs));

  // An empty cabinet and four of the five parts opened, then a bomb.
  std::vector<int> opened = {firstHolding(b, kEmpty)};
  for (int k = 0; k < 4; ++k) opened.push_back(firstHolding(b, k));
  const int bomb = firstHolding(b, kBomb);
  ASSERT_GE(bomb, 0);
  for (const int i : opened) {
    ASSERT_GE(i, 0);
    g.click(b.Command1[idx(i)]);
    ASSERT_FALSE(g.widget(b.Command1[idx(i)])->isEnabled()) << "cabinet " << i;
  }
  const auto isOpened = [&](int i) {
    return std::find(opened.begin(), opened.end(), i) != opened.end();
  };

  QWidget* explosion = g.widget(b.Image1);
  const auto duringExplosion = [&](QMessageBox* box) {
    ASSERT_TRUE(explosion->isVisible()) << "the explosion ended before it could be seen";
    const QImage shot = client->grab().toImage();
    QRegion contents;
    for (int i = 0; i < 25; ++i) {
      EXPECT_TRUE(g.widget(b.Command1[idx(i)])->isHidden()) << "button " << i;
      QWidget* content = g.widget(b.Image7[idx(i)]);
      expectOver(shot, client, content, explosion, "content " + std::to_string(i));
      contents += content->geometry();
    }
    // The contents' edges lie over the score line's lowest row and the
    // tray's top row; the button lies over the tray's lowest row.
    expectTextOver(shot, client, g.widget(b.Label2), explosion, "the score line", contents);
    QWidget* mainMenu = g.widget(b.Command2);
    expectOver(shot, client, mainMenu, explosion, "\"Main Menu\"");
    for (int k = 0; k < 4; ++k) {
      expectOver(shot, client, g.widget(b.Image2[idx(k)]), explosion,
                 "found part " + std::to_string(k), contents + mainMenu->geometry());
    }
    EXPECT_TRUE(g.widget(b.Image2[4])->isHidden());
    // The explosion is drawn where nothing lies over it.
    const QPoint open(2, 200);
    EXPECT_TRUE(sameColour(shot.pixel(open), alone(explosion).pixel(open)));

    // A second later, under the same prompt, the buttons are back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return explosion->isHidden(); }, kWaitMs));
    EXPECT_TRUE(box->isVisible());
    const QImage after = client->grab().toImage();
    for (int i = 0; i < 25; ++i) {
      QWidget* button = g.widget(b.Command1[idx(i)]);
      QWidget* content = g.widget(b.Image7[idx(i)]);
      EXPECT_TRUE(button->isVisible()) << "button " << i;
      EXPECT_EQ(button->isEnabled(), !isOpened(i)) << "button " << i;
      EXPECT_TRUE(content->isVisible()) << "content " << i;
      expectOver(after, client, button, content, "button " + std::to_string(i));
    }
  };
  PromptAnswerer prompts([&](QMessageBox* box) {
    const std::string text = box->text().toStdString();
    if (text == "You lose.") {
      duringExplosion(box);
      press(box, QMessageBox::Ok);
    } else if (text == "Play Again?") {
      press(box, QMessageBox::No);
    } else if (text.starts_with("Your score is: ")) {
      press(box, QMessageBox::Ok);
    } else {
      box->buttons().constFirst()->click();  // unexpected: answered, so that the test goes on
    }
  });
  g.click(b.Command1[idx(bomb)]);

  const std::vector<std::string> want = {"You lose. | You lose.", "Play again? | Play Again?",
                                         "Goodbye! | Your score is: -1"};
  EXPECT_EQ(prompts.lines(), want);
  EXPECT_TRUE(g.program.ended());
}

TEST(QtMainMenu, ResizingOrMaximisingMovesNoElement) {
  QtGame g;
  Form1& m = g.menu();
  QWidget* frame = g.ui.frame(m);
  QWidget* client = g.ui.client(m);
  EXPECT_EQ(client->size(), QSize(3015 / 15, 3150 / 15));

  struct Place {
    const shell::Element* element;
    QWidget* widget;
    QRect pixels;
    bool hidden;
  };
  std::vector<Place> places;
  for (const shell::Element* e : m.elements()) {
    QWidget* w = g.widget(*e);
    if (!w) continue;  // the timer and the menus
    const QRect pixels(static_cast<int>(e->left()) / 15, static_cast<int>(e->top()) / 15,
                       static_cast<int>(e->width()) / 15, static_cast<int>(e->height()) / 15);
    places.push_back({e, w, pixels, w->isHidden()});
  }
  ASSERT_EQ(places.size(), 22u);  // four buttons, twelve pictures, five labels, the smiley
  const auto expectInPlace = [&](const char* when) {
    for (const Place& p : places) {
      EXPECT_EQ(p.widget->geometry(), p.pixels) << p.element->displayName() << " " << when;
      EXPECT_EQ(p.widget->isHidden(), p.hidden) << p.element->displayName() << " " << when;
    }
  };
  expectInPlace("at first");

  const QSize first = frame->size();
  for (const QSize size : {first + QSize(240, 180), QSize(90, 80)}) {
    frame->resize(size);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frame->size() == size && client->width() == size.width(); }, kWaitMs));
    expectInPlace(size.width() > first.width() ? "grown" : "shrunk");
  }
  frame->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return frame->isMaximized() && client->width() > first.width(); }, kWaitMs));
  expectInPlace("maximised");
}

TEST(QtMainMenu, CounterStaysOverTheSmiley) {
  QtGame g;
  Form1& m = g.menu();
  for (const int i : {6, 4, 7, 5, 6}) g.click(m.Image4[idx(i)]);
  QWidget* smiley = g.widget(m.Image3);
  QWidget* counter = g.widget(m.Label4);
  QWidget* client = g.ui.client(m);
  ASSERT_TRUE(smiley->isVisible()) << "the picture feature did not start";

  const QImage shot = client->grab().toImage();
  expectOver(shot, client, counter, smiley, "Label4");
  // And the pointer finds it there too.
  const QPoint mid = counter->mapTo(client, counter->rect().center());
  EXPECT_EQ(m.hitTest(static_cast<float>(mid.x() * shell::kTwipsPerPixel),
                      static_cast<float>(mid.y() * shell::kTwipsPerPixel)),
            &m.Label4);
  // Elsewhere the smiley shows, over the hidden border pictures.
  const QPoint corner = g.widget(m.Image1[idx(11)])->geometry().center();
  EXPECT_TRUE(sameColour(shot.pixel(corner), alone(smiley).pixel(corner)));

  ASSERT_TRUE(QTest::qWaitFor([&] { return smiley->isHidden(); }, kWaitMs));
  EXPECT_TRUE(counter->isVisible());
  EXPECT_TRUE(g.widget(m.Image4[idx(6)])->isVisible());
}

}  // namespace
}  // namespace kestrune
