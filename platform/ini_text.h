#pragma once
// The settings file's INI text, written without QSettings: QSettings (Qt 6.4) keeps the file's
// text in a buffer that it writes out only while committing, does not notice when that last
// write fails (a full disk), and renames the cut-off file over the old one. The settings store
// therefore writes the file through WriteWholeFile with the text made here, and reads it
// through QSettings, which reads this text back as the same values.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace platform::ini {

// A key or section name as QSettings writes it: letters, digits, "_", "-" and "." stay, "/"
// becomes "\", any other character %XX (or %UXXXX above 0xFF).
QByteArray Key(const QString& name);
// A text value that QSettings reads back as the same text (a text, never a list): printable
// ASCII as it is, quotes and backslashes escaped, every other character as a \x escape, a
// leading "@" doubled, and quotes around it when it holds ";", "," or "=" or starts or ends
// with a blank.
QByteArray Value(const QString& text);

// The file's bytes with the values set in the section. The first line of the section that
// holds a key takes its new value in its place, later lines with that key go; keys not found
// follow the section's last line, and a missing section is added at the end of the file. Every
// other line stays byte for byte. Lines are the file's own lines: QSettings writes each value
// on one line.
QByteArray WithValues(const QByteArray& file, const QString& section,
                      const std::vector<std::pair<QString, QString>>& values);

} // namespace platform::ini
