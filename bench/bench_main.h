// The main of every benchmark program on real widgets: the offscreen
// platform unless another is asked for, the application as the programs
// set it up, then Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QtGlobal>
#include <cstdlib>

#include "shell/qt/qt_facility.h"

// The offscreen platform cannot raise a window and says so each time one is
// shown, which a benchmark does thousands of times; every other message
// goes on to Qt's own handler.
inline QtMessageHandler qtMessageHandler = nullptr;
inline void withoutRaiseNotice(QtMsgType type, const QMessageLogContext& where,
                               const QString& text) {
  if (text == QLatin1String("This plugin does not support raise()")) return;
  qtMessageHandler(type, where, text);
}

inline int runBenchmarksOnWidgets(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qtMessageHandler = qInstallMessageHandler(withoutRaiseNotice);
  QApplication app(argc, argv);
  shell::qt::configureApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
