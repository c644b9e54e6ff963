// Goal files of the runes course.
#include "courses/runes/logic/modLearnRunesGoals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/plain_text.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

namespace modLearnRunes {

namespace {

// Returns the raw bytes, or nullopt when the file cannot be opened; an empty file gives an empty
// array, not nullopt.
std::optional<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

QString GoalFilePath(int goal) { return platform::UserDataFile(QStringLiteral("Goal%1.txt").arg(goal)); }

QString DefaultGoalLine(int goal) { return QStringLiteral("This is Goal %1.").arg(goal); }

// Writes the default line only when the file is missing; an existing file, even an empty one, is
// left alone.
void EnsureGoalFile(int goal)
{
    const QString path = GoalFilePath(goal);
    if (!QFileInfo::exists(path))
        platform::WriteTextFile(path, DefaultGoalLine(goal) + QLatin1String(platform::CrLf));
}

// Each line read comes back followed by platform::CrLf; a failed read returns an empty string.
QString ReadGoalText(int goal)
{
    QStringList lines;
    if (!platform::ReadTextLines(GoalFilePath(goal), &lines))
        return {};
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String(platform::CrLf);
    return text;
}

// Trims leading spaces and trailing spaces and line feeds, then ends the text with one CrLf: "
// Run daily\n\n" becomes "Run daily" plus CrLf, and an empty box gives CrLf alone. Leading line
// feeds stay.
QString GoalFileContent(const QString& boxText)
{
    QString text = platform::WithLineFeeds(boxText);
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    qsizetype end = text.size();
    while (end > start && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\n')))
        --end;
    // Trailing line breaks go too, so that saving a loaded goal unchanged writes it unchanged.
    text = text.mid(start, end - start);
    text.replace(QLatin1Char('\n'), QLatin1String(platform::CrLf));
    return text + QLatin1String(platform::CrLf);
}

// Ensures the file exists before reading, so the first Load shows the default line; the bytes kept
// here let Save put the file back exactly as it was.
QString GoalFile::Load()
{
    EnsureGoalFile(m_goal);
    m_loadedBytes = readBytes(GoalFilePath(m_goal));
    m_loadedText = m_loadedBytes ? ReadGoalText(m_goal) : QString();
    return m_loadedText;
}

platform::WholeFileWrite GoalFile::Save(const QString& boxText)
{
    const QString path = GoalFilePath(m_goal);
    // An unchanged box writes back the exact bytes read at Load, keeping their line endings; any
    // edit goes through GoalFileContent instead.
    if (m_loadedBytes && platform::WithLineFeeds(boxText) == platform::WithLineFeeds(m_loadedText))
        return platform::WriteWholeFile(path, *m_loadedBytes);
    return platform::WriteTextFile(path, GoalFileContent(boxText));
}

QString GoalNotSavedMessage(int goal, const platform::WholeFileWrite& write)
{
    return QStringLiteral("Goal %1 could not be saved to %2: %3.")
        .arg(QString::number(goal), QDir::toNativeSeparators(GoalFilePath(goal)), write.errorString);
}

} // namespace modLearnRunes
