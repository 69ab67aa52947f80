#include "shell/qt/run.h"

#include <QApplication>

#include "shell/qt/qt_facility.h"

namespace shell::qt {

int run(int argc, char** argv, const std::function<void(Program&)>& start) {
  QApplication app(argc, argv);
  configureApplication();
  // The program goes before the facility, and both before the application.
  QtFacility facility;
  Program program(facility);
  start(program);
  return facility.exec();
}

}  // namespace shell::qt
