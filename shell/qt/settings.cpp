/*
 * Turns a program name into the path of one INI file and copies the texts of one key out of it,
 * giving the path back even when nothing could be read.
 */
#include "shell/qt/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace shell::qt {

std::string settingsFile(const std::string& program) {
  // This location has no application name in it, so only `program` tells the files apart.
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return (base + "/tellmoor/" + QString::fromStdString(program) + ".conf").toStdString();
}

SettingList readUserSetting(const std::string& program, const std::string& key) {
  SettingList out;
  out.file = settingsFile(program);
  const QString path = QString::fromStdString(out.file);
  const QFileInfo info(path);
  if (!info.exists()) return out;
  // A folder at this path is reported too, rather than taken for a missing file.
  if (!info.isFile() || !info.isReadable()) {
    out.status = SettingList::Status::Unreadable;
    return out;
  }
  QSettings file(path, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) {
    out.status = SettingList::Status::Unreadable;
    return out;
  }
  const QString name = QString::fromStdString(key);
  if (!file.contains(name)) return out;
  // A comma-separated value reads as a list; a single text as one item.
  const QStringList texts = file.value(name).toStringList();
  // A line `key=a,b` gives two texts, `a` and `b`.
  out.status = SettingList::Status::Found;
  for (const QString& t : texts) out.texts.push_back(t.toStdString());
  return out;
}

}  // namespace shell::qt
