// Settings from the user's configuration folder.
#pragma once

#include <string>

#include "shell/forms/facility.h"

namespace shell::qt {

// The list of texts under `key` in `<config>/tellmoor/<program>.conf`, an
// INI file in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config). Absent when the file or the key is missing; Unreadable when
// the file cannot be read or parsed.
SettingList readUserSetting(const std::string& program, const std::string& key);

// The file readUserSetting reads for `program`.
std::string settingsFile(const std::string& program);

}  // namespace shell::qt
