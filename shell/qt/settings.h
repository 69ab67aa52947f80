// Settings from the user's configuration folder.
#pragma once

#include <string>

#include "shell/forms/facility.h"

namespace shell::qt {

// The list of texts under `key` in `<config>/tellmoor/<program>.conf`, in
// the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
//
// The file is read line by line, as written (UTF-8 in practice, but any
// bytes stay as they are):
// - `key=value` sets the key; spaces and tabs around the key are dropped.
//   The last such line of the key holds.
// - A line that is empty, or whose first character other than spaces and
//   tabs is `#` or `;`, is a comment. Only a whole line is a comment.
// - `[General]` (any letter case) starts the section the key is read in,
//   as do the lines before the first header; under any other `[header]`
//   the key belongs to that section and is not read. Lines of any other
//   form are skipped.
// - The value is a list of texts separated by commas. Every other
//   character belongs to its text, `#`, `;`, `=`, quote marks and inner
//   spaces included. A backslash makes the next character part of the
//   text, whatever it is: `\,` is a comma, `\\` a backslash, `\ ` a space
//   that stays at either end. Spaces and tabs at either end of each text
//   that no backslash protects are dropped. A backslash that ends the
//   line stands for itself.
//
// Absent when the file or the key is missing; Unreadable when the file
// cannot be read.
SettingList readUserSetting(const std::string& program, const std::string& key);

// The file readUserSetting reads for `program`.
std::string settingsFile(const std::string& program);

}  // namespace shell::qt
