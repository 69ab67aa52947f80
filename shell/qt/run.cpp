#include "shell/qt/run.h"

#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/qt/qt_facility.h"

namespace shell::qt {

namespace {

std::string programName(const char* argv0) {
  std::string name = argv0 ? argv0 : "";
  const auto slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return name.empty() ? "program" : name;
}

// Why the windowing system could not be reached, in a few words.
std::string noDisplayReason() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0)
    return std::string("the platform \"") + platform + "\" cannot start";
  if ((!display || !*display) && (!wayland || !*wayland))
    return "no display is set (DISPLAY is empty)";
  if (display && *display) return std::string("the display ") + display + " cannot be reached";
  return std::string("the display ") + wayland + " cannot be reached";
}

std::string g_name;
// Qt's messages while the application starts, said only if it starts.
std::vector<std::string> g_held;

// While the application starts, Qt's complaints about a missing display
// become one line and status 1 instead of an abort with a core dump.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", g_name.c_str(),
                 noDisplayReason().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  g_held.push_back(message.toStdString());
}

}  // namespace

int run(int argc, char** argv, const std::function<void(Program&)>& start) {
  g_name = programName(argc > 0 ? argv[0] : nullptr);
  const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  for (const std::string& m : g_held) std::fprintf(stderr, "%s\n", m.c_str());
  g_held.clear();
  configureApplication();
  // The program goes before the facility, and both before the application.
  QtFacility facility;
  Program program(facility);
  start(program);
  return facility.exec();
}

}  // namespace shell::qt
