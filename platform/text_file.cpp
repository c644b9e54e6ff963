/*
 * Converts between QString and the system locale's encoding: writing encodes and replaces the file
 * whole through WriteWholeFile; reading decodes the whole file, turns every line end into LF and
 * splits there.
 */
#include "platform/text_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>


namespace platform {

WholeFileWrite WriteTextFile(const QString& path, const QString& text)
{
    QStringEncoder encode(QStringConverter::System);
    return WriteWholeFile(path, encode(text));
}

bool ReadTextLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decode(QStringConverter::System);
    QString text = decode(file.readAll());
    // CR LF is replaced first; otherwise "a\r\nb" would turn into two line ends and an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList result = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    *lines = result;
    return true;
}

} // namespace platform
