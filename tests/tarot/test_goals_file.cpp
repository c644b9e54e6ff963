// The goals file: its exact bytes, reading back what was written, older and damaged files,
// and how the goal list keeps the user's file when it cannot be read or written.
#include <QDir>
#include <QFile>
#include <QTest>

#include "../common/fixtures.h"
#include "../common/size_limit.h"
#include "test_main.h"
#include "courses/tarot/logic/goal_list.h"
#include "courses/tarot/logic/goals_format.h"
#include "platform/program_folder.h"

using modGoals::ParseGoals;

namespace {

// Checks the goals file at byte level, both through ParseGoals directly and through GoalList's
// ReadGoalsFile, WriteGoalsFile and DeleteGoalsFromFile. The helpers above the class build
// GoalRecords and read and write raw bytes at the path the goal list uses inside the
// TestEnvironment that init creates for every test row. Reading always comes before a rewrite in
// these tests, because what the read found decides the next write: after a damaged read the first
// write copies the original to a free .bak name, and after an unreadable read nothing is written
// at all. Size-limit runs simulate a full disk, and the tests check that the old bytes survive
// each failure.
GoalRecord goal(const QString& name, QDate start, QDate end, const QString& description, bool achieved, int percentage)
{
    GoalRecord g;
    g.Name = name;
    g.StartDate = start;
    g.EndDate = end;
    g.Description = description;
    g.Achieved = achieved;
    g.Percentage = static_cast<std::int16_t>(percentage);
    return g;
}

// This is the reference goal most tests share; its exact written form is CourtCardsLine below, so
// the two must change together.
GoalRecord courtCards()
{
    return goal(QStringLiteral("Memorise the court cards"), QDate(2009, 9, 21), QDate(2009, 9, 28),
                QStringLiteral("Three cards a day"), false, 40);
}

// The fields are a quoted name, start and end dates in ISO form between hashes, a quoted
// description, #TRUE# or #FALSE#, and the percentage, followed by a CR LF line end.
const QByteArray CourtCardsLine = "\"Memorise the court cards\",#2009-09-21#,#2009-09-28#,\"Three cards a day\",#FALSE#,40\r\n";

// Copying into a QList keeps the order and gives QCOMPARE a type it can compare and print.
QList<GoalRecord> listOf(const DynamicArray<GoalRecord>& goals) { return {goals.begin(), goals.end()}; }

// This path lies in the folder that env->userFolder() reports, which is what the directory
// listings below rely on.
QString goalsPath() { return platform::UserDataFile(QStringLiteral("goals.txt")); }

// Replaces the whole file with the given bytes; an empty array leaves an existing file of zero
// length.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A marker is returned instead of an empty array, so a missing file never matches an expected
// empty one.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestGoalsFile : public QObject {
    Q_OBJECT

private slots:
    // Qt runs init and cleanup around every data row, so each row starts with a fresh environment.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void writesExactBytes_data()
    {
        QTest::addColumn<GoalRecord>("goal");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("example") << courtCards() << CourtCardsLine;
        // The ends of the picker range must be written unchanged, and an empty description is
        // written as two quotes.
        QTest::newRow("achieved, full, range ends")
            << goal("Done", QDate(1980, 1, 1), QDate(2099, 12, 31), "", true, 100)
            << QByteArray("\"Done\",#1980-01-01#,#2099-12-31#,\"\",#TRUE#,100\r\n");
        // Each quote is doubled, so a description made of a single quote becomes four quotes in a
        // row.
        QTest::newRow("quotes doubled") << goal("The \"Fool\"", QDate(2009, 1, 2), QDate(2009, 1, 3), "\"", false, 0)
                                        << QByteArray("\"The \"\"Fool\"\"\",#2009-01-02#,#2009-01-03#,\"\"\"\",#FALSE#,0\r\n");
        // Bare LF and CR LF in a description both become CR LF in the file.
        QTest::newRow("line breaks as CR LF") << goal("Lines", QDate(2009, 1, 2), QDate(2009, 1, 3), "one\ntwo\r\nthree", false, 5)
                                             << QByteArray("\"Lines\",#2009-01-02#,#2009-01-03#,\"one\r\ntwo\r\nthree\",#FALSE#,5\r\n");
        QTest::newRow("locale encoding") << goal(QString::fromUtf8("Kärtchen ♥"), QDate(2009, 1, 2), QDate(2009, 1, 3), "", false, 0)
                                         << QByteArray("\"K\xc3\xa4rtchen \xe2\x99\xa5\",#2009-01-02#,#2009-01-03#,\"\",#FALSE#,0\r\n");
    }

    void writesExactBytes()
    {
        QFETCH(GoalRecord, goal);
        QFETCH(QByteArray, line);
        GoalList list;
        // A second goal follows the tested one, so the expected bytes also prove where the row's
        // line ends and the next one starts.
        list.Goals.append(goal);
        list.Goals.append(courtCards());
        // An empty string from WriteGoalsFile means success; a failure comes back as a message.
        QCOMPARE(list.WriteGoalsFile(), QString());
        QCOMPARE(readBytes(goalsPath()), line + CourtCardsLine);
    }

    void readsBackWhatItWrote_data()
    {
        QTest::addColumn<GoalRecord>("goal");
        QTest::newRow("example") << courtCards();
        QTest::newRow("quote inside") << goal("He said \"hi\" today", QDate(2009, 1, 2), QDate(2009, 2, 3), "a \" b", false, 1);
        QTest::newRow("quotes at the ends") << goal("\"quoted\"", QDate(2009, 1, 2), QDate(2009, 2, 3), "\"\"", false, 1);
        // Separators inside quoted text, even text that mimics the end of a record, must not split
        // the field when it is read.
        QTest::newRow("quote, comma, hash inside") << goal("a\",#b", QDate(2009, 1, 2), QDate(2009, 2, 3), "x\",#TRUE#,1", false, 1);
        // Repeated and trailing line breaks survive the CR LF form in the file and come back as
        // bare LF.
        QTest::newRow("line breaks") << goal("n", QDate(2009, 1, 2), QDate(2009, 2, 3), "one\ntwo\n\nthree\n", false, 1);
        QTest::newRow("commas and hashes") << goal("a, b # c", QDate(2009, 1, 2), QDate(2009, 2, 3), ",#,", true, 99);
        // Characters outside the Basic Multilingual Plane and a leap day must also round trip.
        QTest::newRow("non-ASCII") << goal(QString::fromUtf8("Таро ♠ ü 🂡"), QDate(2024, 2, 29), QDate(2024, 3, 1),
                                           QString::fromUtf8("日本語"), false, 7);
        QTest::newRow("empty texts") << goal("", QDate(1980, 1, 1), QDate(2099, 12, 31), "", false, 0);
    }

    void readsBackWhatItWrote()
    {
        QFETCH(GoalRecord, goal);
        GoalList written;
        written.Goals.append(goal);
        written.Goals.append(courtCards());
        QCOMPARE(written.WriteGoalsFile(), QString());
        GoalList read;
        // A fresh GoalList reads the same file, so the comparison covers every field of both goals
        // and their order.
        QCOMPARE(read.ReadGoalsFile(), QString());
        QCOMPARE(listOf(read.Goals), (QList<GoalRecord>{goal, courtCards()}));
    }

    void readsOtherWritings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("descriptions");
        // All rows share these dates, and the loop below checks the start date on every goal read.
        const QString rest = QStringLiteral(",#2009-09-21#,#2009-09-28#,");
        // Files whose inner quotes were never doubled still read, each lone quote kept as one
        // quote.
        QTest::newRow("undoubled quotes inside")
            << QString("\"He said \"hi\" today\"" + rest + "\"a \"b\" c\",#FALSE#,40\r\n")
            << QStringList{"He said \"hi\" today"} << QStringList{"a \"b\" c"};
        // The name field ends in two quotes before the comma; one of them is kept as the text's
        // last character.
        QTest::newRow("undoubled quote at the end")
            << QString("\"Say \"x\"\"" + rest + "\"d\",#FALSE#,40\r\n") << QStringList{"Say \"x\""} << QStringList{"d"};
        // A record may end in LF or in a lone CR, and the last record needs no line end; the LF
        // inside the quoted description stays part of it.
        QTest::newRow("LF and CR line ends, last without")
            << QString("\"a\"" + rest + "\"1\nx\",#FALSE#,1\n\"b\"" + rest + "\"2\",#FALSE#,2\r\"c\"" + rest + "\"3\",#TRUE#,3")
            << QStringList{"a", "b", "c"} << QStringList{"1\nx", "2", "3"};
        // Blank and whitespace-only lines are skipped, spaces around fields are ignored, and the
        // flag is also accepted in lower case.
        QTest::newRow("blank lines and blanks around fields")
            << QString("\r\n  \r\n \"a\" , #2009-09-21# ,#2009-09-28#, \"d\" , #false# , 40 \r\n\r\n")
            << QStringList{"a"} << QStringList{"d"};
    }

    void readsOtherWritings()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QStringList, descriptions);
        const modGoals::ParsedGoals parsed = ParseGoals(text);
        // None of these writings may be reported as a bad line.
        QCOMPARE(parsed.badLines, QList<int>());
        QStringList readNames, readDescriptions;
        for (const GoalRecord& g : parsed.goals) {
            readNames << g.Name;
            readDescriptions << g.Description;
            QCOMPARE(g.StartDate, QDate(2009, 9, 21));
        }
        QCOMPARE(readNames, names);
        QCOMPARE(readDescriptions, descriptions);
    }

    void damagedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("badLines");
        QTest::addColumn<QList<int>>("clampedLines");
        const QString good = QString::fromLatin1(CourtCardsLine);
        const QString name = QStringLiteral("Memorise the court cards");
        // Empty text, or text with only line ends, gives no goals and no bad lines.
        QTest::newRow("empty") << QString() << QStringList{} << QList<int>{} << QList<int>{};
        QTest::newRow("only line ends") << QString("\r\n\r\n") << QStringList{} << QList<int>{} << QList<int>{};
        QTest::newRow("stray line between goals")
            << good + "hello\r\n" + good << QStringList{name, name} << QList<int>{2} << QList<int>{};
        // A record needs exactly six fields; five or seven make the line bad.
        QTest::newRow("five fields") << QString("\"a\",#2009-09-21#,#2009-09-28#,\"d\",#FALSE#\r\n") + good
                                     << QStringList{name} << QList<int>{1} << QList<int>{};
        QTest::newRow("seven fields") << QString("\"a\",#2009-09-21#,#2009-09-28#,\"d\",#FALSE#,4,5\r\n") + good
                                      << QStringList{name} << QList<int>{1} << QList<int>{};
        // A date that does not exist makes the line bad; it is not moved to a nearby day.
        QTest::newRow("no such day") << QString("\"a\",#2009-02-30#,#2009-09-28#,\"d\",#FALSE#,4\r\n")
                                     << QStringList{} << QList<int>{1} << QList<int>{};
        QTest::newRow("not a flag") << QString("\"a\",#2009-09-21#,#2009-09-28#,\"d\",#MAYBE#,4\r\n") + good
                                    << QStringList{name} << QList<int>{1} << QList<int>{};
        // An unquoted name makes the line bad.
        QTest::newRow("unquoted name") << QString("a,#2009-09-21#,#2009-09-28#,\"d\",#FALSE#,4\r\n")
                                       << QStringList{} << QList<int>{1} << QList<int>{};
        // A quote left open to the end of the text marks that last line bad without losing the
        // goal before it.
        QTest::newRow("open quote to the end") << good + "\"a,#2009-09-21#" << QStringList{name} << QList<int>{2} << QList<int>{};
        QTest::newRow("line numbers after a two-line goal")
            << QString("\"a\",#2009-09-21#,#2009-09-28#,\"x\r\ny\",#FALSE#,4\r\n???\r\n") + good
            << QStringList{"a", name} << QList<int>{3} << QList<int>{};
        // Out-of-range values keep the line and its goal: these lines go to clampedLines, not to
        // badLines.
        QTest::newRow("dates and percentage out of range")
            << good + "\"old\",#1975-05-01#,#2150-01-01#,\"d\",#FALSE#,250\r\n\"neg\",#2009-09-21#,#2009-09-28#,\"d\",#FALSE#,-5\r\n"
            << QStringList{name, "old", "neg"} << QList<int>{} << QList<int>{2, 3};
    }

    void damagedText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, badLines);
        QFETCH(QList<int>, clampedLines);
        const modGoals::ParsedGoals parsed = ParseGoals(text);
        QStringList readNames;
        for (const GoalRecord& g : parsed.goals)
            readNames << g.Name;
        QCOMPARE(readNames, names);
        // hasBounds() must be true exactly when at least one goal was read.
        QCOMPARE(parsed.goals.hasBounds(), !names.isEmpty());
        QCOMPARE(parsed.badLines, badLines);
        QCOMPARE(parsed.clampedLines, clampedLines);
    }

    void outOfRangeValuesMoveToTheNearest()
    {
        // 1975 lies before the range, so the start moves to 1980-01-01; 2150 moves to 2099-12-31;
        // 250 percent becomes 100, and -5 becomes 0.
        const auto parsed = ParseGoals("\"old\",#1975-05-01#,#2150-01-01#,\"d\",#FALSE#,250\r\n"
                                       "\"neg\",#2009-09-21#,#2009-09-28#,\"d\",#FALSE#,-5\r\n");
        QCOMPARE(parsed.goals[0].StartDate, QDate(1980, 1, 1));
        QCOMPARE(parsed.goals[0].EndDate, QDate(2099, 12, 31));
        QCOMPARE(parsed.goals[0].Percentage, std::int16_t(100));
        QCOMPARE(parsed.goals[1].Percentage, std::int16_t(0));
    }

    void fileStatesWithoutMessage_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("no file") << false;
        QTest::newRow("empty file") << true;
    }

    void fileStatesWithoutMessage()
    {
        QFETCH(bool, exists);
        // An existing empty file must read the same as no file.
        if (exists)
            writeBytes(goalsPath(), {});
        GoalList list;
        // The goal added first shows that reading replaces the list's contents even when there is
        // nothing to read.
        list.Goals.append(courtCards());
        QCOMPARE(list.ReadGoalsFile(), QString());
        QVERIFY(!list.Goals.hasBounds());
        // Without goals nothing is written: the file stays as it was.
        QCOMPARE(list.WriteGoalsFile(), QString());
        QCOMPARE(QFile::exists(goalsPath()), exists);
    }

    void damagedFileIsCopiedBeforeRewriting_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        // Each row's message must name what went wrong: the bad line's number, the accepted year
        // range, or the encoding.
        QTest::newRow("line that does not read") << QByteArray("garbage\r\n" + CourtCardsLine) << QStringLiteral("(line 1)");
        QTest::newRow("date out of range") << QByteArray("\"x\",#1970-01-01#,#2009-01-01#,\"\",#FALSE#,0\r\n" + CourtCardsLine)
                                           << QStringLiteral("outside 1980 to 2099");
        // This row holds a byte that is not valid in the file's encoding.
        QTest::newRow("bytes not in the encoding") << QByteArray("\"caf\xe9\",#2009-01-01#,#2009-02-01#,\"\",#FALSE#,0\r\n")
                                                   << QStringLiteral("encoding");
    }

    void damagedFileIsCopiedBeforeRewriting()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        writeBytes(goalsPath(), bytes);
        const QString olderCopy = goalsPath() + QStringLiteral(".bak");
        // Because a .bak already exists, the copy must go to the next name, .bak2, leaving the
        // older copy alone.
        writeBytes(olderCopy, "an older copy");
        GoalList list;
        const QString message = list.ReadGoalsFile();
        QVERIFY2(message.contains(told), qPrintable(message));
        const QString copy = goalsPath() + QStringLiteral(".bak2");
        // The message names the copy's path before the copy exists.
        QVERIFY2(message.contains(copy), qPrintable(message));
        QVERIFY(!QFile::exists(copy)); // only a rewrite makes the copy

        list.Goals.append(courtCards());
        QCOMPARE(list.WriteGoalsFile(), QString());
        // The first write after a damaged read copies the original bytes unchanged before it
        // replaces the file.
        QCOMPARE(readBytes(copy), bytes);
        QCOMPARE(readBytes(olderCopy), QByteArray("an older copy"));
        // The rewritten file reads cleanly, and later writes make no further copies.
        QCOMPARE(list.ReadGoalsFile(), QString());
        QCOMPARE(list.WriteGoalsFile(), QString());
        // goals.txt, .bak and .bak2 make three files: after the clean read, the second write made
        // no new copy.
        QCOMPARE(QDir(env->userFolder()).entryList({"goals.txt*"}, QDir::Files).size(), 3);
    }

    void unreadableFileIsNeverReplaced()
    {
        // A folder in the file's place cannot be read as a file, so reading fails outright.
        QVERIFY(QDir(env->userFolder()).mkdir(QStringLiteral("goals.txt")));
        GoalList list;
        const QString readMessage = list.ReadGoalsFile();
        QVERIFY2(readMessage.contains(QStringLiteral("could not be read")), qPrintable(readMessage));
        QVERIFY(!list.Goals.hasBounds());
        // The write must refuse rather than remove the folder to put a file there.
        list.AddGoal("new", QDate(2009, 1, 1), QDate(2009, 1, 8), "");
        const QString writeMessage = list.WriteGoalsFile();
        QVERIFY2(writeMessage.contains(QStringLiteral("not saved")), qPrintable(writeMessage));
        QVERIFY(QFileInfo(goalsPath()).isDir());
    }

    void failedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("folder gone") << QStringLiteral("fine") << true;
        // A lone high surrogate has no encoded form, so this row fails without any folder problem.
        QTest::newRow("text the encoding cannot hold") << QString(QChar(0xD800)) << false;
    }

    void failedWriteLeavesTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, folderMissing);
        writeBytes(goalsPath(), CourtCardsLine);
        GoalList list;
        QCOMPARE(list.ReadGoalsFile(), QString());
        list.AddGoal(name, QDate(2009, 1, 1), QDate(2009, 1, 8), "");
        // Only the "folder gone" row blocks the folder; the other row fails on its text alone.
        env->blockUserFolder(folderMissing);
        const QString message = list.WriteGoalsFile();
        // Both kinds of failure message, "could not be saved" and "not saved", contain "saved".
        QVERIFY2(message.contains(QStringLiteral("saved")), qPrintable(message));
        env->blockUserFolder(false);
        QCOMPARE(readBytes(goalsPath()), CourtCardsLine);
        // No temporary or copy file, hidden ones included, is left beside goals.txt.
        QCOMPARE(QDir(env->userFolder()).entryList(QDir::Files | QDir::Hidden).filter("goals"), QStringList{"goals.txt"});
    }

    // A full disk: the write fails before the file is replaced, and the message names the file
    // and the system's reason.
    void fullDiskLeavesTheOldFile_data()
    {
        QTest::addColumn<qint64>("limit");
        // The second row leaves room for exactly one line, while the list now holds two.
        QTest::newRow("no room at all") << qint64(0);
        QTest::newRow("room for part of it") << qint64(CourtCardsLine.size());
    }
    void fullDiskLeavesTheOldFile()
    {
        QFETCH(qint64, limit);
        writeBytes(goalsPath(), CourtCardsLine);
        GoalList list;
        QCOMPARE(list.ReadGoalsFile(), QString());
        list.AddGoal(QStringLiteral("Learn the minor arcana"), QDate(2009, 1, 1), QDate(2009, 1, 8), QString());
        // The write runs under the file size limit; run carries the lambda's result and whether
        // the run finished.
        const LimitedRun run = RunWithFileSizeLimit(limit, [&] { return list.WriteGoalsFile(); });
        QVERIFY(run.finished);
        QCOMPARE(run.result, QStringLiteral("Your goals could not be saved to %1 (File too large).").arg(goalsPath()));
        QCOMPARE(readBytes(goalsPath()), CourtCardsLine);
        // Only goals.txt remains: no partly written file is left behind.
        QCOMPARE(QDir(env->userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"goals.txt"});
    }

    // A file read only in part is copied before it is rewritten; when the copy cannot be
    // written, neither is the file. Once there is room, the next save makes the copy first.
    void copyThatCannotBeWrittenStopsTheRewrite_data()
    {
        QTest::addColumn<int>("room"); // bytes beyond the damaged file's size
        QTest::addColumn<bool>("copied");
        // With -1 the limit is one byte smaller than the damaged file, so its copy cannot fit;
        // with 0 the copy fits exactly, but the longer goal list does not.
        QTest::newRow("no room for the copy") << -1 << false;
        QTest::newRow("room for the copy, not for the goals") << 0 << true;
    }
    void copyThatCannotBeWrittenStopsTheRewrite()
    {
        QFETCH(int, room);
        QFETCH(bool, copied);
        // The last goal cut short, as a write cut off by a full disk left it.
        const QByteArray damaged = CourtCardsLine + CourtCardsLine.left(40);
        writeBytes(goalsPath(), damaged);
        const QString copy = goalsPath() + QStringLiteral(".bak");
        GoalList list;
        // The read announces the copy it will make, here .bak because none exists yet.
        QVERIFY(list.ReadGoalsFile().contains(copy));
        list.AddGoal(QStringLiteral("A goal long enough to need more room than the damaged file"), QDate(2009, 1, 1),
                     QDate(2009, 1, 8), QString());
        // Everything that must happen under the limit, and the file state right after the failure,
        // is gathered inside the run and returned as one string.
        const LimitedRun run = RunWithFileSizeLimit(damaged.size() + room, [&] {
            const QString full = list.WriteGoalsFile();
            // The file is read before the limit is lifted, to show that the failed save left the
            // damaged bytes in place.
            const QByteArray afterFailure = readBytes(goalsPath());
            LiftFileSizeLimit();
            const QString roomy = list.WriteGoalsFile();
            // The parts are joined by newlines, so the file bytes travel as hex and cannot split
            // the result with newlines of their own.
            return QStringList{full, QString::fromLatin1(afterFailure.toHex()), roomy}.join(QLatin1Char('\n'));
        });
        QVERIFY(run.finished);
        const QStringList results = run.result.split(QLatin1Char('\n'));
        QCOMPARE(results.size(), 3);
        const QString expected = copied ? QStringLiteral("Your goals could not be saved to %1 (File too large).").arg(goalsPath())
                                        : QStringLiteral("Your goals were not saved: %1 could not be read in full, and no copy "
                                                         "of it could be kept as %2 (File too large), so it was not replaced.")
                                              .arg(goalsPath(), copy);
        QCOMPARE(results[0], expected);
        QCOMPARE(QByteArray::fromHex(results[1].toLatin1()), damaged);
        // With room again the copy holds the damaged file, and the goals are written.
        QCOMPARE(results[2], QString());
        QCOMPARE(readBytes(copy), damaged);
        // The new file holds the clean first goal followed by the added one; the cut-off record is
        // gone.
        QVERIFY(readBytes(goalsPath()).startsWith(CourtCardsLine + "\"A goal long"));
        // There is exactly one copy: in the copied row the second save reuses the .bak from the
        // first save and makes no .bak2.
        QCOMPARE(QDir(env->userFolder()).entryList(QDir::Files | QDir::Hidden), (QStringList{"goals.txt", "goals.txt.bak"}));
    }

    void deletingWritesEveryOtherGoal_data()
    {
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first") << QList<int>{0} << QStringList{"b", "c"};
        QTest::newRow("first and last") << QList<int>{0, 2} << QStringList{"b"};
        // Indices may come in any order, here descending, to name the goals left out.
        QTest::newRow("all") << QList<int>{2, 1, 0} << QStringList{};
    }

    void deletingWritesEveryOtherGoal()
    {
        QFETCH(QList<int>, deleted);
        QFETCH(QStringList, left);
        GoalList list;
        for (const char* name : {"a", "b", "c"})
            list.AddGoal(name, QDate(2009, 1, 1), QDate(2009, 1, 8), "");
        // DeleteGoalsFromFile writes every goal whose index is not listed and leaves the in-memory
        // list as it was.
        QCOMPARE(list.DeleteGoalsFromFile(deleted), QString());
        QCOMPARE(list.Goals.size(), 3); // the list itself is not changed
        QCOMPARE(list.ReadGoalsFile(), QString());
        QStringList names;
        for (const GoalRecord& g : list.Goals)
            names << g.Name;
        QCOMPARE(names, left);
        if (left.isEmpty())
            QCOMPARE(QFileInfo(goalsPath()).size(), 0);
    }

    void addAndUpdateKeepTheirRules()
    {
        GoalList list;
        list.AddGoal("a", QDate(2009, 1, 1), QDate(2009, 1, 8), "d");
        // AddGoal starts a goal unachieved at 0 percent.
        QCOMPARE(listOf(list.Goals), QList<GoalRecord>{goal("a", QDate(2009, 1, 1), QDate(2009, 1, 8), "d", false, 0)});
        list.MarkAchieved({0});
        // UpdateGoal sets the name, dates, description and percentage, but keeps the Achieved flag
        // that MarkAchieved set.
        list.UpdateGoal(0, "b", QDate(2009, 2, 1), QDate(2009, 2, 8), "e", 70);
        QCOMPARE(listOf(list.Goals), QList<GoalRecord>{goal("b", QDate(2009, 2, 1), QDate(2009, 2, 8), "e", true, 70)});
    }

private:
    // This field is recreated in init and reset in cleanup for every row; it supplies the user
    // folder, can block writes to it, and records messages.
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestGoalsFile)
#include "test_goals_file.moc"
