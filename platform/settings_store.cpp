/*
 * Keeps text values in the "Settings" section of the INI file that SettingsFile names: the path
 * given to setSettingsFile, or <config home>/<executable>.ini. Each read opens a fresh QSettings
 * on that path. SaveSettings first compares the values with what is stored and skips the write
 * when all match; otherwise writeValues merges them into the file's raw text and replaces the
 * whole file. Each outcome is kept in lastWrite for LastSettingsWrite.
 */
#include "platform/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cerrno>

#include "platform/ini_text.h"
#include "platform/program_folder.h"
#include "platform/xdg_folders.h"

namespace platform {
namespace {

const QString Section = QStringLiteral("Settings");

// Name "TestType" becomes key "Settings/TestType".
QString key(const QString& name) { return Section + QLatin1Char('/') + name; }

QString& overridePath()
{
    static QString path;
    return path;
}

WholeFileWrite& lastWrite()
{
    // Starts out as success, so LastSettingsWrite reports success until a save fails.
    static WholeFileWrite write{true, QString(), 0};
    return write;
}

// A value that is not a plain text (a hand-edited list, say) reads as missing.
bool isText(const QVariant& value) { return value.typeId() == QMetaType::QString; }

// QSettings keeps what it read of a file and reads it again when its size or modification
// time (in milliseconds) changed. A rewrite of the same size within the same millisecond
// would go unseen, so its time moves on by one.
void makeChangeSeen(const QString& path, qint64 sizeBefore, const QDateTime& modifiedBefore)
{
    const QFileInfo after(path);
    // Only a file that existed before and whose size and time both came out unchanged gets its
    // time moved.
    if (!modifiedBefore.isValid() || after.size() != sizeBefore || after.lastModified() != modifiedBefore)
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(modifiedBefore.addMSecs(1), QFileDevice::FileModificationTime);
}

WholeFileWrite writeValues(const QString& path, const std::vector<std::pair<QString, QString>>& values)
{
    QByteArray text;
    QFile file(path);
    if (file.exists()) {
        errno = 0;
        if (!file.open(QIODevice::ReadOnly))
            return {false, file.errorString(), errno ? errno : EIO};
        text = file.readAll();
        file.close();
    }
    if (const int error = MakeFolder(QFileInfo(path).absolutePath()))
        return {false, qt_error_string(error), error};
    const QFileInfo before(path);
    const qint64 sizeBefore = before.size();
    // A file that did not exist gets an invalid time, which makes makeChangeSeen do nothing.
    const QDateTime modifiedBefore = before.exists() ? before.lastModified() : QDateTime();
    const WholeFileWrite write = WriteWholeFile(path, ini::WithValues(text, Section, values));
    if (write)
        makeChangeSeen(path, sizeBefore, modifiedBefore);
    return write;
}

} // namespace

QString SettingsFile()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QDir(XdgConfigHome()).filePath(ExecutableName() + QStringLiteral(".ini"));
}

QString GetSetting(const QString& name, const QString& defaultValue)
{
    const QVariant value = QSettings(SettingsFile(), QSettings::IniFormat).value(key(name));
    return isText(value) ? value.toString() : defaultValue;
}

WholeFileWrite SaveSetting(const QString& name, const QString& value) { return SaveSettings({{name, value}}); }

WholeFileWrite SaveSettings(const std::vector<std::pair<QString, QString>>& values)
{
    const QString path = SettingsFile();
    const QSettings store(path, QSettings::IniFormat);
    // An empty list counts as unchanged, so it writes nothing and reports success.
    const bool unchanged = std::all_of(values.begin(), values.end(), [&store](const auto& entry) {
        const QVariant stored = store.value(key(entry.first));
        return isText(stored) && stored.toString() == entry.second;
    });
    lastWrite() = unchanged ? WholeFileWrite{true, QString(), 0} : writeValues(path, values);
    return lastWrite();
}

WholeFileWrite LastSettingsWrite() { return lastWrite(); }

QString SettingsNotSavedMessage(const WholeFileWrite& write)
{
    return QStringLiteral("Your settings could not be saved to %1: %2.")
        .arg(QDir::toNativeSeparators(SettingsFile()), write.errorString);
}

void setSettingsFile(const QString& path) { overridePath() = path; }

} // namespace platform
