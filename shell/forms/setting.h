// A setting of a program read from the user's configuration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// A list of texts. `file` names where it was looked for, for messages.
struct SettingList {
  enum class Status : std::uint8_t { Absent, Unreadable, Found };
  Status status = Status::Absent;
  std::vector<std::string> texts;
  std::string file;
};

}  // namespace shell
