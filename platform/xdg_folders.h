#pragma once
// The user's base folders by the XDG rules, as QStandardPaths gives them (so that its test
// mode covers every one of them): $XDG_CONFIG_HOME or ~/.config, $XDG_DATA_HOME or
// ~/.local/share, and the folders of $XDG_DATA_DIRS.
#include <QString>
#include <QStringList>

namespace platform {

QString XdgConfigHome();
QString XdgDataHome();
// The absolute folders of $XDG_DATA_DIRS, or /usr/local/share and /usr/share.
QStringList XdgDataDirs();

} // namespace platform
