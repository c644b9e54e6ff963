#pragma once
// Replaces a whole file at once: the bytes go to a temporary file beside it, which is then
// renamed over it (QSaveFile), so a failure or a crash mid-write leaves the old file, or none,
// as it was. Every file the program writes whole goes through here; MakeFolder makes the
// folder such a file goes in.
#include <QByteArray>
#include <QString>

namespace platform {

struct WholeFileWrite {
    bool written = false;
    // Why the file was not written, in the system's words ("No space left on device").
    QString errorString;
    // The system's error number (errno) of the step that failed; EISDIR for a folder in the
    // file's place, EIO when the system gave none.
    int systemError = 0;
    explicit operator bool() const { return written; }
};

// Only a file whose every byte was written, and reached the disk, replaces the old one: a
// full disk, a quota or a file size limit leaves the old file byte for byte.
WholeFileWrite WriteWholeFile(const QString& path, const QByteArray& bytes);

// Makes a folder and its parents; 0, or the system's error number (ENOTDIR when a file
// stands in the way).
int MakeFolder(const QString& path);

} // namespace platform
