/*
 * Looks up one key in a program's configuration file and splits its value into texts.
 * readUserSetting reads the whole file, valueOf walks it line by line, and texts cuts up the value
 * of each matching line. The views used on the way point into the file's bytes, but the resulting
 * strings are copies and outlive them. Nothing is cached, so every call reads the file again.
 */
#include "shell/qt/settings.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>
#include <string_view>
#include <vector>

namespace shell::qt {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool isGeneral(std::string_view name) {
  constexpr std::string_view kGeneral = "general";
  if (name.size() != kGeneral.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c =
        name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != kGeneral[i]) return false;
  }
  return true;
}

// The texts of a value, by the rule in settings.h.
std::vector<std::string> texts(std::string_view value) {
  std::vector<std::string> out;
  std::string text;
  // The length of `text` up to its last escaped character, below which no
  // blank is dropped.
  std::size_t kept = 0;
  const auto close = [&] {
    while (text.size() > kept && isBlank(text.back())) text.pop_back();
    out.push_back(std::move(text));
    text.clear();
    kept = 0;
  };
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      text += value[++i];
      kept = text.size();
    } else if (c == ',') {
      close();
    } else if (!(isBlank(c) && text.empty())) {
      text += c;
    }
  }
  // The last text has no comma after it, so it is closed here. An empty value thus gives one empty
  // text, and `a,` gives "a" and "".
  close();
  return out;
}

// The texts of `key` in the file's `body`, if it holds the key.
std::optional<std::vector<std::string>> valueOf(std::string_view body, std::string_view key) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
  std::optional<std::vector<std::string>> found;
  bool general = true;
  while (!body.empty()) {
    const std::size_t end = body.find('\n');
    std::string_view line = body.substr(0, end);
    // Without a final newline `end` is npos, and `end + 1` would wrap to 0 and loop forever.
    body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() == '#' || t.front() == ';') continue;
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      general = isGeneral(trimmed(t.substr(1, t.size() - 2)));
      continue;
    }
    // Cut from `line`, not from `t`: trimming first would strip an escaped blank at the line's
    // end.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || !general) continue;
    if (trimmed(line.substr(0, eq)) == key) found = texts(line.substr(eq + 1));
  }
  return found;
}

}  // namespace

std::string settingsFile(const std::string& program) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return (base + "/tellmoor/" + QString::fromStdString(program) + ".conf").toStdString();
}

SettingList readUserSetting(const std::string& program, const std::string& key) {
  SettingList out;
  out.file = settingsFile(program);
  const QString path = QString::fromStdString(out.file);
  const QFileInfo info(path);
  if (!info.exists()) return out;
  QFile file(path);
  // A folder of that name exists but is no file, so it counts as unreadable, not absent.
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    out.status = SettingList::Status::Unreadable;
    return out;
  }
  const QByteArray body = file.readAll();
  // readAll does not report a failure itself; unchecked, a broken read could pass for a file
  // without the key.
  if (file.error() != QFileDevice::NoError) {
    out.status = SettingList::Status::Unreadable;
    return out;
  }
  auto found =
      valueOf(std::string_view(body.constData(), static_cast<std::size_t>(body.size())), key);
  if (!found) return out;
  out.status = SettingList::Status::Found;
  out.texts = std::move(*found);
  return out;
}

}  // namespace shell::qt
