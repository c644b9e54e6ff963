#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

WholeFileWrite failed(int error, const QString& text = QString())
{
    return {false, text.isEmpty() ? qt_error_string(error) : text, error};
}

// Data the system still holds can fail on its way to the disk (a quota, an I/O error). Windows
// reports such failures at the write itself.
bool reachesDisk([[maybe_unused]] QSaveFile& file)
{
#ifdef Q_OS_WIN
    return true;
#elif defined(Q_OS_LINUX)
    return ::fdatasync(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

WholeFileWrite WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so that every write reaches the system here and a failing one is seen before
    // commit renames the file into place: Qt keeps small writes in a buffer that only commit
    // writes out, and commit does not tell when that last write fails.
    // QSaveFile turns a folder away itself, before the system is asked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(errno ? errno : (QFileInfo(path).isDir() ? EISDIR : EIO));
    // A write the system takes only in part is tried again with the rest, which then fails
    // with the reason (a full disk, a file size limit).
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return failed(errno ? errno : EIO);
        done += written;
    }
    errno = 0;
    if (!reachesDisk(file))
        return failed(errno ? errno : EIO);
    errno = 0;
    if (!file.commit())
        return errno ? failed(errno) : failed(EIO, file.errorString());
    return {true, QString(), 0};
}

int MakeFolder(const QString& path)
{
#ifdef Q_OS_WIN
    if (QDir().mkpath(path))
        return 0;
    return QFileInfo(path).exists() ? ENOTDIR : EACCES;
#else
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(path));
    for (qsizetype i = 1; i <= folder.size(); ++i)
        if ((i == folder.size() || folder[i] == '/') && ::mkdir(folder.left(i).constData(), 0700) != 0
            && errno != EEXIST)
            return errno;
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
#endif
}

} // namespace platform
