#pragma once
// The per-user settings store: text values in section "Settings" under the executable's
// name (an INI file in the user's config folder). Values are read through QSettings, which
// reads the file once and again only after it changed on disk. A write replaces the whole file
// (WriteWholeFile), so a full disk leaves the old file byte for byte. Code reads and writes its
// values through their declarations (platform/setting.h), not through these names directly.
#include <QString>
#include <utility>
#include <vector>

#include "platform/whole_file.h"

namespace platform {

// The stored text, or defaultValue when the value is absent or is not a plain text.
QString GetSetting(const QString& name, const QString& defaultValue = QString());
// Writes one value; the result says why the file could not be written.
WholeFileWrite SaveSetting(const QString& name, const QString& value);
// Writes several values in the order given, with one write of the file; nothing is written
// when every value already stands as given. When the file cannot be written it keeps what it
// held, and the store reads that.
WholeFileWrite SaveSettings(const std::vector<std::pair<QString, QString>>& values);
// The outcome of the last write of the file, for a message shown later.
WholeFileWrite LastSettingsWrite();
// "Your settings could not be saved to <file>: <reason>."
QString SettingsNotSavedMessage(const WholeFileWrite& write);

// The INI file in use.
QString SettingsFile();
// Points the store at another file (tests); empty restores the user's file.
void setSettingsFile(const QString& path);

} // namespace platform
