/*
 * Writes, checks and removes the entry that starts the program at logon. On Linux the entry is a
 * desktop file in the autostart folder, built by StartupDesktopEntry and replaced whole with
 * WriteWholeFile; on Windows it is a string value under the user's Run key. Failures go to
 * reportError, which shows a message box; on Linux it also shows the folder or file and the
 * system's reason.
 */
#include "platform/startup_entry.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/message_box.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "platform/xdg_folders.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

constexpr char StartupSwitch[] = " /STARTUP";

// "Error N opening key" or "Error N setting key" and a line end; on Linux a line naming the
// folder or file and the system's reason follows.
void reportError(long code, const char* what, const QString& place = QString(), const QString& reason = QString())
{
    // Code 13 with "opening key" gives "Error 13 opening key" followed by CR LF.
    QString prompt = QStringLiteral("Error ") + QString::number(code) + QLatin1Char(' ') + QLatin1String(what)
        + QLatin1String(CrLf);
    // Only the Linux calls pass a place, so the Windows message stays one line.
    if (!place.isEmpty())
        prompt += QDir::toNativeSeparators(place) + QStringLiteral(": ") + reason;
    MsgBox(prompt, vbOKOnly);
}

} // namespace

QString AutostartFolder() { return QDir(XdgConfigHome()).filePath(QStringLiteral("autostart")); }

QString AutostartFile(const QString& name) { return QDir(AutostartFolder()).filePath(name + QStringLiteral(".desktop")); }

QString DesktopExecValue(const QString& programPath)
{
    // Quoting rule: the argument in double quotes, with ", `, $ and \ escaped by a backslash;
    // a literal % is written %%.
    QString quoted = QStringLiteral("\"");
    // Path /a\b becomes "/a\\b" here, and the loop below doubles each backslash again, so the
    // value holds /a\\\\b; a % becomes %%.
    for (QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    quoted += QLatin1String(StartupSwitch);
    // The string escapes of every desktop-entry value come on top.
    QString value;
    for (QChar c : quoted) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c; break;
        }
    }
    return value;
}

QString StartupDesktopEntry(const QString& programPath)
{
    QString name = QGuiApplication::applicationDisplayName();
    if (name.isEmpty())
        name = QFileInfo(programPath).completeBaseName();
    // A line end in the name would end the Name line early, so it becomes a space.
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=%1\n"
                          "Comment=Starts %1 at logon\n"
                          "Exec=%2\n"
                          "Terminal=false\n")
        .arg(name, DesktopExecValue(programPath));
}

#ifndef Q_OS_WIN

bool IsRunAtStartup(const QString& name) { return QFileInfo::exists(AutostartFile(name)); }

void SetRunAtStartup(const QString& name, const QString& folder, bool enable)
{
    const QString file = AutostartFile(name);
    if (!enable) {
        // The outcome of the removal is ignored, so a missing entry is no error.
        QFile::remove(file);
        return;
    }
    if (const int error = MakeFolder(AutostartFolder())) {
        // A folder that cannot be made is reported as "opening key", with the folder and reason.
        reportError(error, "opening key", AutostartFolder(), qt_error_string(error));
        return;
    }
    // The entry is replaced whole: a full disk leaves the old one as it was.
    const WholeFileWrite write = WriteWholeFile(file, StartupDesktopEntry(QDir(folder).filePath(name)).toUtf8());
    if (!write)
        reportError(write.systemError, "setting key", file, write.errorString);
}

#else

namespace {
const wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
}

bool IsRunAtStartup(const QString& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RunKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    // With all buffers null the query only tests whether the value exists.
    const bool present = RegQueryValueExW(key, reinterpret_cast<const wchar_t*>(name.utf16()), nullptr, nullptr,
                                          nullptr, nullptr)
        == ERROR_SUCCESS;
    RegCloseKey(key);
    return present;
}

void SetRunAtStartup(const QString& name, const QString& folder, bool enable)
{
    HKEY key = nullptr;
    // Creates the Run key when it does not exist yet.
    const LONG opened = RegCreateKeyExW(HKEY_CURRENT_USER, RunKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                        nullptr, &key, nullptr);
    if (opened != ERROR_SUCCESS) {
        reportError(opened, "opening key");
        return;
    }
    const auto* valueName = reinterpret_cast<const wchar_t*>(name.utf16());
    if (enable) {
        // "<folder>\<name>.exe" /STARTUP, as the user's Run key holds it.
        const QString data = QLatin1Char('"') + folder + QLatin1Char('\\') + name + QStringLiteral(".exe\"")
            + QLatin1String(StartupSwitch);
        const LONG set = RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.utf16()),
                                        DWORD((data.size() + 1) * sizeof(wchar_t)));
        if (set != ERROR_SUCCESS) {
            reportError(set, "setting key");
            // The key is closed on this early return as well.
            RegCloseKey(key);
            return;
        }
    } else {
        RegDeleteValueW(key, valueName); // a missing value is no error worth telling
    }
    RegCloseKey(key);
}

#endif

} // namespace platform
