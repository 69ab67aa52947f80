// The main of every test program on real widgets: one QApplication, on
// the offscreen platform unless the environment names another.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string_view>

#include "shell/qt/qt_facility.h"

int main(int argc, char** argv) {
  // The build lists the tests to hand them to ctest, outside any session:
  // a list needs no application, which would only complain of the missing
  // runtime folder.
  if (std::any_of(argv + 1, argv + argc,
                  [](const char* a) { return std::string_view(a) == "--gtest_list_tests"; })) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::qt::configureApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
