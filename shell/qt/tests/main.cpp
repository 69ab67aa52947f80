// The main of every test program on real widgets: one QApplication, on
// the offscreen platform unless the environment names another.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/qt/qt_facility.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::qt::configureApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
