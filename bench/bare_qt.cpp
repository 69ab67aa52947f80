// The yardstick for bench/play.sh: a bare Qt 6 Widgets window with one
// button and one label, nothing else.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("A label")));
  layout->addWidget(new QPushButton(QStringLiteral("A button")));
  window.show();
  return QApplication::exec();
}
