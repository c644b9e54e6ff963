/*
 * Builds a module file in one of the ModuleCopy forms and writes it into a folder under the
 * platform's module file name. placeModule handles Folder and Empty itself, because they need a
 * directory or a zero-length file rather than bytes. Every other form goes through moduleBytes,
 * which derives its bytes from builtModule or from files at build-time paths. An empty result
 * there means the source could not be read, so placeModule then returns false instead of writing a
 * file that would look like ModuleCopy::Empty.
 */
#include "module_copies.h"

#include <QDir>
#include <QFile>

#include "platform/modules.h"

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray standIn(const char* answer)
{
    const QString name = QStringLiteral("test-module-") + QLatin1String(answer);
    // Reads the prebuilt test module whose name ends in the answer, e.g. "other-version" gives
    // ModuleFileName("test-module-other-version") in ORVANEL_TEST_MODULES_DIR.
    return bytesOf(QDir(QStringLiteral(ORVANEL_TEST_MODULES_DIR)).filePath(platform::ModuleFileName(qPrintable(name))));
}

// The file's bytes for every way but a folder; empty when the source is missing.
QByteArray moduleBytes(const char* module, ModuleCopy how)
{
    const QByteArray built = builtModule(module);
    switch (how) {
    case ModuleCopy::Sound:
        return built;
    case ModuleCopy::CutToHalf:
        // Integer division: a 1001-byte module keeps its first 500 bytes.
        return built.left(built.size() / 2);
    case ModuleCopy::CutByOneByte:
        // Guarded because chopped needs at least one byte to remove.
        return built.isEmpty() ? built : built.chopped(1);
    case ModuleCopy::Text:
        return QByteArray("This file holds the printing and card database modules.\n").repeated(100);
    case ModuleCopy::Picture:
        return bytesOf(QStringLiteral(ORVANEL_SOURCE_DIR "/docs/main-window.png"));
    case ModuleCopy::ThisBuild:
        return standIn("this-build");
    case ModuleCopy::OtherVersion:
        return standIn("other-version");
    case ModuleCopy::OtherInterface:
        return standIn("other-interface");
    case ModuleCopy::Unversioned:
        return standIn("unversioned");
    case ModuleCopy::Empty:
    case ModuleCopy::Folder:
        // Neither form has bytes; placeModule handles both before calling here.
        break;
    }
    return {};
}

} // namespace

QByteArray builtModule(const char* module)
{
    return bytesOf(QDir(QStringLiteral(ORVANEL_BINARY_DIR)).filePath(platform::ModuleFileName(module)));
}

bool writeModule(const QString& folder, const char* module, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(platform::ModuleFileName(module)));
    // The folder is made first; a short write counts as failure.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool placeModule(const QString& folder, const char* module, ModuleCopy how)
{
    if (how == ModuleCopy::Folder)
        return QDir().mkpath(QDir(folder).filePath(platform::ModuleFileName(module)));
    if (how == ModuleCopy::Empty)
        return writeModule(folder, module, QByteArray());
    const QByteArray bytes = moduleBytes(module, how);
    // An unreadable source writes nothing and reports false.
    return !bytes.isEmpty() && writeModule(folder, module, bytes);
}
