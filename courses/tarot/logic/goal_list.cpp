/*
 * Reads and writes goals.txt in the user data folder and edits the goals in memory. ReadGoalsFile
 * empties Goals, decodes the file in the system encoding and keeps what modGoals::ParseGoals makes
 * of it. Any problem comes back as one text joined with carriage returns, and the next write first
 * copies the old file to a free backup name. Writes format the list and replace the file at once,
 * and each file method returns an empty text on success. AddGoal, UpdateGoal and MarkAchieved
 * change Goals only; the caller writes.
 */
#include "courses/tarot/logic/goal_list.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "courses/tarot/logic/goals_format.h"
#include "courses/tarot/logic/modGlobals.h"
#include "platform/program_folder.h"
#include "platform/whole_file.h"

namespace {

// "line 4" or "lines 4, 9".
QString lineList(const QList<int>& lines)
{
    QStringList numbers;
    for (int line : lines)
        numbers << QString::number(line);
    return (lines.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + numbers.join(QStringLiteral(", "));
}

// The first of goals.txt.bak, goals.txt.bak2, goals.txt.bak3 ... that does not exist yet.
QString freeBackupPath(const QString& path)
{
    QString candidate = path + QStringLiteral(".bak");
    // With goals.txt.bak and goals.txt.bak2 present, the result is goals.txt.bak3; no ".bak1" is
    // tried.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".bak") + QString::number(n);
    return candidate;
}

} // namespace

QString GoalList::filePath() { return platform::UserDataFile(QStringLiteral("goals.txt")); }

bool GoalList::fileExists() { return QFileInfo::exists(filePath()); }

QString GoalList::ReadGoalsFile()
{
    // Emptied first, so a failed read leaves no goals from before.
    Goals.erase();
    m_copyBeforeWriting = false;
    const QString path = filePath();
    // A missing file is no problem: the list is just empty.
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A later write first copies the file, and stops if that copy fails.
        m_copyBeforeWriting = true;
        m_backupPath = freeBackupPath(path);
        return QStringLiteral("Your goals could not be read from %1 (%2).\rNo goals are shown. The file is not replaced "
                              "until a copy of it can be kept.")
            .arg(path, file.errorString());
    }
    QStringDecoder decode(QStringConverter::System);
    const QString text = decode(file.readAll());
    const modGoals::ParsedGoals parsed = modGoals::ParseGoals(text);
    // Goals that parsed are kept even when other lines failed.
    Goals = parsed.goals;

    QStringList problems;
    if (decode.hasError())
        problems << QStringLiteral("Some characters in %1 could not be read in the system's encoding.").arg(path);
    if (!parsed.badLines.isEmpty())
        problems << QStringLiteral("Some goals in %1 could not be read and are not shown (%2).")
                        .arg(path, lineList(parsed.badLines));
    if (!parsed.clampedLines.isEmpty())
        problems << QStringLiteral("Some goals in %1 had dates outside 1980 to 2099 or a percentage outside 0 to 100; "
                                   "they now show the nearest date or percentage the page can show (%2).")
                        .arg(path, lineList(parsed.clampedLines));
    if (problems.isEmpty())
        return {};
    // After any problem the file is copied before the next write replaces it.
    m_copyBeforeWriting = true;
    m_backupPath = freeBackupPath(path);
    problems << QStringLiteral("Before your goals are saved again, the file is copied to %1.").arg(m_backupPath);
    // Each problem becomes one line of the shown message.
    return problems.join(QLatin1Char('\r'));
}

QString GoalList::WriteGoalsFile()
{
    // With no dimensioned goals, nothing is written and success is returned.
    if (!modGlobals::IsDimensionedGoals(Goals))
        return {};
    return writeGoals(modGoals::FormatGoals(Goals));
}

QString GoalList::DeleteGoalsFromFile(const QList<int>& positions)
{
    if (!modGlobals::IsDimensionedGoals(Goals))
        return {};
    // Goals itself stays as it was, so the caller re-reads the file.
    return writeGoals(modGoals::FormatGoals(Goals, positions));
}

void GoalList::AddGoal(const QString& name, const QDate& start, const QDate& end, const QString& description)
{
    GoalRecord goal;
    goal.Name = name;
    goal.StartDate = start;
    goal.EndDate = end;
    goal.Description = description;
    goal.Achieved = false;
    goal.Percentage = 0;
    Goals.append(goal);
}

void GoalList::UpdateGoal(int position, const QString& name, const QDate& start, const QDate& end,
                          const QString& description, int percentage)
{
    // position must lie within Goals; the page checks it with holdsPosition first.
    GoalRecord& goal = Goals[position];
    goal.Name = name;
    goal.StartDate = start;
    goal.EndDate = end;
    goal.Description = description;
    // 130 becomes 100, and -5 becomes 0.
    goal.Percentage = static_cast<std::int16_t>(std::clamp(percentage, 0, 100));
}

void GoalList::MarkAchieved(const QList<int>& positions)
{
    for (int position : positions)
        Goals[position].Achieved = true;
}

QString GoalList::writeGoals(const QString& text)
{
    const QString path = filePath();
    // The copy is made only after a problem read and only if the file is still there; a failed
    // copy stops the write before the file is touched.
    if (m_copyBeforeWriting && QFileInfo::exists(path))
        if (const QString problem = keepCopy(path); !problem.isEmpty())
            return problem;
    // Cleared once the copy is kept, so one problem read gives one copy.
    m_copyBeforeWriting = false;

    QStringEncoder encode(QStringConverter::System);
    const QByteArray bytes = encode(text);
    // A text the system encoding cannot hold is refused before anything is written.
    if (encode.hasError())
        return QStringLiteral("Your goals were not saved: some characters cannot be stored in %1 in the system's "
                              "encoding.")
            .arg(path);
    // The whole file is replaced at once: a failure leaves the old file as it was.
    if (const platform::WholeFileWrite write = platform::WriteWholeFile(path, bytes); !write)
        return QStringLiteral("Your goals could not be saved to %1 (%2).").arg(path, write.errorString);
    return {};
}

QString GoalList::keepCopy(const QString& path)
{
    // If the backup name chosen at read time has been taken since, the next free one is used.
    if (QFileInfo::exists(m_backupPath))
        m_backupPath = freeBackupPath(path);
    QString reason;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        // A read error after opening stops the write too, so no partial copy is written.
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
        else if (const platform::WholeFileWrite copy = platform::WriteWholeFile(m_backupPath, bytes); !copy)
            reason = copy.errorString;
    }
    // An empty reason means the copy was written.
    if (reason.isEmpty())
        return {};
    return QStringLiteral("Your goals were not saved: %1 could not be read in full, and no copy of it could be kept "
                          "as %2 (%3), so it was not replaced.")
        .arg(path, m_backupPath, reason);
}
