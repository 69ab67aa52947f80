#include "gildamere/gildamere.h"

#include <cstdio>
#include <map>

#include "gildamere/reels.h"
#include "shell/windows/shell_windows.h"

namespace gildamere {
namespace {

// The list each running program read at its start. It never changes
// afterwards, so no handler's outcome depends on anything but the
// elements and this constant.
std::map<const shell::Program*, std::vector<std::string>>& lists() {
  static std::map<const shell::Program*, std::vector<std::string>> all;
  return all;
}

std::vector<std::string> readPasswords(shell::Program& p) {
  const shell::SettingList s = p.readSetting("gildamere", "mnypwd");
  std::vector<std::string> texts;
  for (const std::string& t : s.texts) {
    if (!t.empty()) texts.push_back(t);
  }
  switch (s.status) {
    case shell::SettingList::Status::Absent:
      return defaultPasswords();
    case shell::SettingList::Status::Unreadable:
      std::fprintf(stderr, "gildamere: cannot read the password setting in %s; using the default\n",
                   s.file.c_str());
      return defaultPasswords();
    case shell::SettingList::Status::Found:
      break;
  }
  if (texts.empty()) {
    std::fprintf(stderr, "gildamere: the password setting in %s is empty; using the default\n",
                 s.file.c_str());
    return defaultPasswords();
  }
  return texts;
}

}  // namespace

const std::vector<std::string>& defaultPasswords() {
  static const std::vector<std::string> list{"KWelto", "kwelto", "Kwelto", "KWELTO"};
  return list;
}

const std::vector<std::string>& passwords(const shell::Program& p) {
  const auto it = lists().find(&p);
  return it == lists().end() ? defaultPasswords() : it->second;
}

const shell::ShellInfo& shellInfo() {
  static const shell::ShellInfo info{
      .program = "gildamere",
      .splashCaption = "Gildamere 2.0",
      .splashTitle = "Gildamere V 2.0",
      .splashLeft = 1185,
      .splashTop = 1590,
      .splashIcon = ":/gildamere/bell.svg",
      .middleTiles = true,
      .helpPlace = {3495, 2505, 1830, 1830},
      .helpBorder = shell::Border::FixedDialog,
      .helpButton = "Continue",
      .helpButtonPlace = {0, 1320, 1815, 495},
      .helpLabelName = "Label3",
      .helpLabelPlace = {0, 0, 1815, 1335},
      .helpFont = shell::Font{},
      .helpText =
          shell::helpText(21,
                          "Click on the button marked \"Spin.\" Your funds are displayed under "
                          "the \"Spin\" button. To exit, click \"Exit\""),
  };
  return info;
}

void start(shell::Program& p) {
  lists()[&p] = readPasswords(p);
  p.setShell(shellInfo());
  p.setMainWindow<Form1>();
  // Closed before its hand-over, the splash is the last window: the
  // program ends by itself and the game window never shows.
  p.start<shell::Form300>();
}

}  // namespace gildamere
