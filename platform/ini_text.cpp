#include "platform/ini_text.h"

#include <QList>
#include <algorithm>
#include <optional>

namespace platform::ini {
namespace {

#ifdef Q_OS_WIN
constexpr char LineEnd[] = "\r\n";
// QSettings compares INI keys and sections without case on Windows.
constexpr Qt::CaseSensitivity KeyCase = Qt::CaseInsensitive;
#else
constexpr char LineEnd[] = "\n";
constexpr Qt::CaseSensitivity KeyCase = Qt::CaseSensitive;
#endif

constexpr char Hex[] = "0123456789ABCDEF";

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmedBlanks(QByteArray text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

bool sameKey(const QByteArray& a, const QByteArray& b)
{
    return QString::fromLatin1(a).compare(QString::fromLatin1(b), KeyCase) == 0;
}

// One line of the file: its text and its own line end (empty on a last line without one).
struct Line {
    QByteArray text;
    QByteArray end;
};

QList<Line> splitLines(const QByteArray& file)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = start;
        while (end < file.size() && file[end] != '\n' && file[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < file.size() && file[next] == '\r')
            ++next;
        if (next < file.size() && file[next] == '\n' && (next == end || file[end] == '\r'))
            ++next;
        lines.append({file.mid(start, end - start), file.mid(end, next - end)});
        start = next;
    }
    return lines;
}

// The section a header line opens, as written between its brackets; nothing for other lines.
std::optional<QByteArray> headerName(QByteArray text, bool firstLine)
{
    if (firstLine && text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    text = trimmedBlanks(text);
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.indexOf(']');
    return trimmedBlanks(text.mid(1, (close < 0 ? text.size() : close) - 1));
}

// The key of a "key=value" line, as written; nothing for comments and other lines.
std::optional<QByteArray> lineKey(const QByteArray& text)
{
    const QByteArray trimmed = trimmedBlanks(text);
    const qsizetype equals = trimmed.indexOf('=');
    if (trimmed.startsWith(';') || equals < 0)
        return std::nullopt;
    return trimmedBlanks(trimmed.left(equals));
}

} // namespace

QByteArray Key(const QString& name)
{
    QByteArray key;
    for (QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            key += '\\';
        } else if (isAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == '.') {
            key += char(c);
        } else if (c <= 0xFF) {
            key += '%';
            key += Hex[c >> 4];
            key += Hex[c & 0xF];
        } else {
            key += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                key += Hex[(c >> shift) & 0xF];
        }
    }
    return key;
}

QByteArray Value(const QString& text)
{
    QByteArray value;
    // A text that starts with "@" would be read as a typed value ("@Invalid()").
    if (text.startsWith(QLatin1Char('@')))
        value += '@';
    bool afterHexEscape = false;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // A hex escape takes every hex digit that follows it, so a digit after one is escaped too.
        const bool printable = c >= 0x20 && c < 0x7F && !(afterHexEscape && isHexDigit(c));
        afterHexEscape = false;
        if (c == '"' || c == '\\') {
            value += '\\';
            value += char(c);
        } else if (printable) {
            value += char(c);
        } else {
            value += "\\x" + QByteArray::number(c, 16);
            afterHexEscape = true;
        }
    }
    const bool quoted = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char(',')) ||
                        text.contains(QLatin1Char('=')) || text.startsWith(QLatin1Char(' ')) ||
                        text.endsWith(QLatin1Char(' '));
    return quoted ? '"' + value + '"' : value;
}

QByteArray WithValues(const QByteArray& file, const QString& section,
                      const std::vector<std::pair<QString, QString>>& values)
{
    const QByteArray sectionKey = Key(section);
    QList<QByteArray> keys;
    for (const auto& entry : values)
        keys << Key(entry.first);
    const auto lineOf = [&](qsizetype i) { return keys[i] + '=' + Value(values[std::size_t(i)].second); };

    QList<Line> lines = splitLines(file);
    std::vector<bool> written(values.size(), false);
    bool inSection = false;
    qsizetype sectionEnd = -1; // the index after the last non-blank line of the section
    for (qsizetype i = 0; i < lines.size();) {
        if (const auto name = headerName(lines[i].text, i == 0)) {
            inSection = sameKey(*name, sectionKey);
            if (inSection)
                sectionEnd = i + 1;
            ++i;
            continue;
        }
        if (!inSection) {
            ++i;
            continue;
        }
        if (const auto key = lineKey(lines[i].text)) {
            const auto at = std::find_if(keys.begin(), keys.end(), [&](const QByteArray& k) { return sameKey(k, *key); });
            if (at != keys.end()) {
                const std::size_t index = std::size_t(at - keys.begin());
                if (written[index]) {
                    lines.removeAt(i);
                    continue;
                }
                lines[i].text = lineOf(qsizetype(index));
                written[index] = true;
            }
        }
        if (!trimmedBlanks(lines[i].text).isEmpty())
            sectionEnd = i + 1;
        ++i;
    }

    QList<Line> added;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!written[i])
            added.append({lineOf(qsizetype(i)), LineEnd});
    if (!added.isEmpty()) {
        if (sectionEnd < 0) {
            // A new section at the end, after an empty line as QSettings writes sections.
            QList<Line> opening{{'[' + sectionKey + ']', LineEnd}};
            if (!lines.isEmpty())
                opening.prepend({QByteArray(), LineEnd});
            added = opening + added;
            sectionEnd = lines.size();
        }
        // The line before the new ones ends with a line end.
        if (sectionEnd > 0 && lines[sectionEnd - 1].end.isEmpty())
            lines[sectionEnd - 1].end = LineEnd;
        for (qsizetype i = 0; i < added.size(); ++i)
            lines.insert(sectionEnd + i, added[i]);
    }

    QByteArray result;
    for (const Line& line : lines)
        result += line.text + line.end;
    return result;
}

} // namespace platform::ini
