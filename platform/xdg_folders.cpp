#include "platform/xdg_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {
namespace {

// QStandardPaths takes a relative $XDG_CONFIG_HOME or $XDG_DATA_HOME as it is; the XDG rules
// ignore such a value, and the default below the home folder applies.
QString absoluteOr(const QString& folder, const char* belowHome)
{
    return QDir::isAbsolutePath(folder) ? folder : QDir::home().filePath(QLatin1String(belowHome));
}

} // namespace

QString XdgConfigHome()
{
    return absoluteOr(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), ".config");
}

QString XdgDataHome()
{
    return absoluteOr(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), ".local/share");
}

QStringList XdgDataDirs()
{
    // The first place is the writable one, XdgDataHome.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).mid(1);
    // QStandardPaths leaves out relative folders; when none is left, the defaults apply.
    return folders.isEmpty() ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")} : folders;
}

} // namespace platform
