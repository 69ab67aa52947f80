// The yardstick for pindrake's cost at rest: a bare Qt 6 program that moves
// two pictures over a maximised white window by random steps on a 50 ms
// timer and brings them back at the edges on a 10 ms timer, and nothing
// else.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget field;
  field.setWindowTitle(QStringLiteral("Bare chase"));
  field.setAutoFillBackground(true);
  QPalette pal = field.palette();
  pal.setColor(QPalette::Window, Qt::white);
  field.setPalette(pal);

  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::gray);
    p.drawEllipse(4, 10, 24, 14);
  }
  auto* mouse = new QLabel(&field);
  mouse->setPixmap(pm);
  mouse->setGeometry(272, 200, 32, 32);
  auto* dog = new QFrame(&field);
  dog->setFrameStyle(QFrame::Box | QFrame::Raised);
  dog->setGeometry(104, 208, 63, 63);
  auto* face = new QLabel(dog);
  face->setPixmap(pm.scaled(49, 49));
  face->setGeometry(8, 8, 49, 49);

  QTimer step;
  QObject::connect(&step, &QTimer::timeout, [&] {
    for (QWidget* w : {static_cast<QWidget*>(mouse), static_cast<QWidget*>(dog)}) {
      const int code = static_cast<int>(QRandomGenerator::global()->bounded(9));
      w->move(w->x() + 20 * (code % 3 - 1), w->y() + 20 * (code / 3 - 1));
    }
  });
  QTimer edges;
  QObject::connect(&edges, &QTimer::timeout, [&] {
    for (QWidget* w : {static_cast<QWidget*>(mouse), static_cast<QWidget*>(dog)}) {
      int x = w->x(), y = w->y();
      if (x <= 0) x = field.width() - w->width() - 1;
      if (x >= field.width() - w->width()) x = 1;
      if (y <= 0) y = field.height() - w->height() - 1;
      if (y >= field.height() - w->height()) y = 1;
      if (x != w->x() || y != w->y()) w->move(x, y);
    }
  });
  step.start(50);
  edges.start(10);
  field.showMaximized();
  return QApplication::exec();
}
