// Study list and its steps, stored study settings and goal files of the runes course.
#include "../../courses/runes/logic/modLearnRunesGoals.h"
#include "../../courses/runes/logic/modLearnRunesStudy.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QFile>
#include <QTest>

#include "platform/settings_store.h"
#include "stored_study_settings.h"

using namespace modLearnRunes;

namespace {

// Returns the runes first to last with both ends included, in rising order; when first is greater
// than last the loop never runs and the list is empty.
QList<int> runeRange(int first, int last)
{
    QList<int> runes;
    for (int r = first; r <= last; ++r)
        runes << r;
    return runes;
}

using Ticks = QList<bool>;

// Needs at least eight ticks, read by index, so the empty Ticks{} of first-run rows must never
// reach it; for example {1,0,1, 0,1,1, 1,0} gives groups on, off, on, meanings off, on, on and
// objects on, off.
StudySettings settingsOf(const Ticks& ticks) // groups 0..2, meanings 0..2, objects 0..1
{
    StudySettings s;
    for (int i = 0; i < 3; ++i) {
        s.groups[i] = ticks[i];
        s.meanings[i] = ticks[3 + i];
    }
    s.objects = {ticks[6], ticks[7]};
    return s;
}

} // namespace

class TestRuneStudy : public QObject {
    Q_OBJECT

private slots:
    // Qt calls init before each test function and each data row, and cleanup after it, so every
    // row starts with a newly made TestEnvironment.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // Aett a holds runes 8a to 8a+7, so each ticked aett adds its block of eight in rune order and
    // an untick leaves a gap.
    void studyList_data()
    {
        QTest::addColumn<Ticks>("aetts");
        QTest::addColumn<QList<int>>("list");
        QTest::newRow("all") << Ticks{true, true, true} << runeRange(0, 23);
        QTest::newRow("first") << Ticks{true, false, false} << runeRange(0, 7);
        QTest::newRow("second") << Ticks{false, true, false} << runeRange(8, 15);
        QTest::newRow("third") << Ticks{false, false, true} << runeRange(16, 23);
        QTest::newRow("first and second") << Ticks{true, true, false} << runeRange(0, 15);
        QTest::newRow("first and third") << Ticks{true, false, true} << runeRange(0, 7) + runeRange(16, 23);
        QTest::newRow("second and third") << Ticks{false, true, true} << runeRange(8, 23);
        QTest::newRow("none") << Ticks{false, false, false} << QList<int>{};
    }

    void studyList()
    {
        QFETCH(Ticks, aetts);
        QFETCH(QList<int>, list);
        StudyState study;
        // The list is filled with two numbers outside 0..23 first, so the comparison also shows
        // that BuildStudyList replaces the old list instead of appending to it.
        study.StudyList = {99, 98};
        study.BuildStudyList({aetts[0], aetts[1], aetts[2]});
        QCOMPARE(QList<int>(study.StudyList.begin(), study.StudyList.end()), list);
        // r / 8 picks the aett of each rune, for example rune 17 falls in aett 2; the flag holds
        // the rune's own number when that aett is ticked and -1 otherwise.
        for (int r = 0; r < 24; ++r)
            QCOMPARE(study.RuneFlags[r], aetts[r / 8] ? r : -1);
    }

    // Traced for the second aett: the list is 8..15 and Restart shows 8 at position 0, seven Next
    // presses show 9 to 15, the eighth reports past the end and the position stays at 7, where one
    // Back then shows 14 at position 6. With the first and third aetts the eighth Next crosses the
    // gap from 7 to 16 at position 8.
    void studySteps_data()
    {
        QTest::addColumn<Ticks>("aetts");
        QTest::addColumn<QString>("presses"); // N: "Next >>", B: "<< Back"
        QTest::addColumn<QStringList>("steps"); // the rune shown, "last", "first" or "stay"
        QTest::addColumn<int>("position");
        QTest::newRow("second aett to its end")
            << Ticks{false, true, false} << "NNNNNNNN" << QStringList{"9", "10", "11", "12", "13", "14", "15", "last"} << 7;
        QTest::newRow("back after the end") << Ticks{false, true, false} << "NNNNNNNNNB"
                                            << QStringList{"9", "10", "11", "12", "13", "14", "15", "last", "last", "14"}
                                            << 6;
        QTest::newRow("first and third") << Ticks{true, false, true} << "NNNNNNNN"
                                          << QStringList{"1", "2", "3", "4", "5", "6", "7", "16"} << 8;
        QTest::newRow("back to the first") << Ticks{true, true, true} << "NBB" << QStringList{"1", "0", "first"} << 0;
        QTest::newRow("back on the first") << Ticks{true, true, true} << "BN" << QStringList{"first", "1"} << 1;
        QTest::newRow("no list") << Ticks{false, false, false} << "NB" << QStringList{"stay", "stay"} << 0;
    }

    // Where "Next >>" and "<< Back" go from the first rune of a fresh list.
    void studySteps()
    {
        QFETCH(Ticks, aetts);
        QFETCH(QString, presses);
        QFETCH(QStringList, steps);
        QFETCH(int, position);
        StudyState study;
        study.BuildStudyList({aetts[0], aetts[1], aetts[2]});
        // A nonzero position set beforehand shows that Restart moves back to 0 whatever the
        // earlier state; Restart returns the list's first rune, or -1 when the list is empty.
        study.StudyPosition = 5;
        QCOMPARE(study.Restart(), study.StudyList.empty() ? -1 : study.StudyList.front());
        QCOMPARE(study.StudyPosition, 0);
        QStringList taken;
        for (const QChar press : presses) {
            // Any character other than 'N' is taken as a Back press.
            const StudyStep step = press == QLatin1Char('N') ? study.Next() : study.Back();
            // Each outcome is written as a short token so that one list comparison checks the
            // whole sequence of presses in order.
            switch (step.outcome) {
            case StudyStep::ShowRune: taken << QString::number(step.rune); break;
            case StudyStep::PastLast: taken << QStringLiteral("last"); break;
            case StudyStep::BeforeFirst: taken << QStringLiteral("first"); break;
            case StudyStep::Stay: taken << QStringLiteral("stay"); break;
            }
        }
        QCOMPARE(taken, steps);
        // The position is checked after the last press, so a step that reports an end without
        // moving is told apart from one that moves.
        QCOMPARE(study.StudyPosition, position);
    }

    // The names and texts stored files hold; a renamed value would lose every user's choice.
    void storedValuesInWritingOrder()
    {
        // Values are written per index as group, meaning, object, and index 2 has no object
        // because there are only two; a tick is stored as "1" and an untick as "0".
        const auto values = StudySettingValues(settingsOf({true, false, true, false, true, true, true, false}));
        const std::vector<std::pair<QString, QString>> expected{
            {"StoneGroup0", "1"},   {"StoneMeaning0", "0"}, {"StoneObject0", "1"}, {"StoneGroup1", "0"},
            {"StoneMeaning1", "1"}, {"StoneObject1", "0"},  {"StoneGroup2", "1"},  {"StoneMeaning2", "1"},
        };
        // The whole vector is compared, so a change of name, text or order fails the test.
        QVERIFY(values == expected);
    }

    void loadStoredSettings_data()
    {
        // Box i is saved under the name of the i-th entry of studySettingsInBoxOrder, and the
        // expected ticks put it at tick i, as the second aett row shows with box 1 and tick 1.
        QTest::addColumn<QStringList>("stored"); // texts in box order; a null text is not stored
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<Ticks>("ticks");
        const QString absent;
        QTest::newRow("nothing stored") << QStringList(8, absent) << true << Ticks{};
        // An empty text in the first box counts as a first run even though another box holds a
        // value.
        QTest::newRow("first group empty") << QStringList{"", "0", absent, absent, absent, absent, absent, absent}
                                           << true << Ticks{};
        QTest::newRow("all ones") << QStringList(8, "1") << false << Ticks(8, true);
        QTest::newRow("second aett off") << QStringList{"1", "0", "1", "1", "1", "1", "1", "1"} << false
                                         << Ticks{true, false, true, true, true, true, true, true};
        // Texts that read as the number one tick their box, and boxes with nothing stored come
        // back unticked once any value exists.
        QTest::newRow("numbers equal to one") << QStringList{" 1", "1.0", "01", absent, absent, absent, absent, absent}
                                              << false << Ticks{true, true, true, false, false, false, false, false};
        // Only the exact value one ticks; words, other numbers and negative numbers all untick.
        QTest::newRow("text and other numbers untick")
            << QStringList{"yes", "2", "-1", "1", absent, absent, absent, "true"} << false
            << Ticks{false, false, false, true, false, false, false, false};
    }

    void loadStoredSettings()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, firstRun);
        QFETCH(Ticks, ticks);
        const auto settings = studySettingsInBoxOrder();
        // A null text is skipped and never saved, while an empty text is saved as empty, so isNull
        // rather than isEmpty draws the line.
        for (int i = 0; i < stored.size(); ++i)
            if (!stored[i].isNull())
                QVERIFY(platform::SaveSetting(settings[std::size_t(i)]->name(), stored[i]));
        const std::optional<StudySettings> loaded = LoadStudySettings();
        // Loading gives no value exactly on a first run; only then are the expected ticks left
        // unused.
        QCOMPARE(!loaded.has_value(), firstRun);
        if (loaded)
            QVERIFY(*loaded == settingsOf(ticks));
    }

    // The group check comes before the text check, so nothing ticked reports the group message; an
    // empty problem means the settings are accepted, and the last two rows show that a single text
    // box with index from 3 to 7 is enough.
    void settingsProblem_data()
    {
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<QString>("problem");
        QTest::newRow("nothing") << Ticks(8, false) << "Please Select A Stone Group";
        QTest::newRow("texts but no group") << Ticks{false, false, false, true, true, true, true, true}
                                            << "Please Select A Stone Group";
        QTest::newRow("group but no text") << Ticks{false, true, false, false, false, false, false, false}
                                           << "Please Select A Stone Meaning";
        QTest::newRow("group and also known as") << Ticks{true, false, false, false, false, false, false, true} << "";
        QTest::newRow("group and upright") << Ticks{false, false, true, true, false, false, false, false} << "";
    }

    void settingsProblem()
    {
        QFETCH(Ticks, ticks);
        QFETCH(QString, problem);
        QCOMPARE(StudySettingsProblem(settingsOf(ticks)), problem);
    }

    // Each line ends in CRLF, the last one too, so empty text still gives one line end; ASCII
    // spaces and trailing empty lines are cut only at the ends of the whole text, while a leading
    // line break, inner spaces, tabs and no-break spaces stay.
    void goalFileContent_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("file");
        QTest::newRow("loaded default") << "This is Goal 1.\n" << "This is Goal 1.\r\n";
        QTest::newRow("empty") << "" << "\r\n";
        QTest::newRow("only a line break") << "\n" << "\r\n";
        QTest::newRow("blanks around") << "   Learn all runes  " << "Learn all runes\r\n";
        QTest::newRow("blanks inside kept") << "a  b" << "a  b\r\n";
        QTest::newRow("three lines") << "one\ntwo\nthree" << "one\r\ntwo\r\nthree\r\n";
        QTest::newRow("trailing breaks and blanks") << "goal \n \n\n" << "goal\r\n";
        QTest::newRow("leading line break kept") << "\nlater" << "\r\nlater\r\n";
        QTest::newRow("tab kept") << "\tgoal\t" << "\tgoal\t\r\n";
        QTest::newRow("no-break spaces are not blanks") << QStringLiteral("\u00A0goal \u00A0") << QStringLiteral("\u00A0goal \u00A0\r\n");
    }

    void goalFileContent()
    {
        QFETCH(QString, box);
        QFETCH(QString, file);
        QCOMPARE(GoalFileContent(box), file);
    }

    // Unchanged text writes back the exact bytes that were read, even invalid UTF-8, LF ends or no
    // final line end; a missing file saves the default goal, and changed text is rewritten as
    // UTF-8 with CRLF ends, where an unreadable byte becomes the three bytes of the replacement
    // character.
    void goalFileKeepsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file yet
        QTest::addColumn<QString>("typed");     // appended to the loaded text; null: saved unchanged
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("missing, unchanged") << QByteArray() << QString() << QByteArray("This is Goal 1.\r\n");
        QTest::newRow("not UTF-8, unchanged") << QByteArray("Learn \xff\xfe runes\r\n") << QString()
                                              << QByteArray("Learn \xff\xfe runes\r\n");
        QTest::newRow("blanks and LF ends, unchanged") << QByteArray("  goal  \nnext\n\n") << QString()
                                                       << QByteArray("  goal  \nnext\n\n");
        QTest::newRow("no final line end, unchanged") << QByteArray("goal") << QString() << QByteArray("goal");
        QTest::newRow("not UTF-8, changed") << QByteArray("Learn \xff runes\r\n") << QStringLiteral("today")
                                            << QByteArray("Learn \xef\xbf\xbd runes\r\ntoday\r\n");
        QTest::newRow("no-break space typed") << QByteArray("Goal\r\n") << QStringLiteral("\u00A0now ")
                                              << QByteArray("Goal\r\n\xc2\xa0now\r\n");
    }

    void goalFileKeepsItsBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QByteArray, after);
        // The test writes its starting bytes to the same path that GoalFile(1) later reads.
        const QString path = GoalFilePath(1);
        // The QFile inside the braces is closed when the block ends, so its bytes are on disk
        // before GoalFile opens the path.
        if (!before.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        GoalFile goal(1);
        const QString loaded = goal.Load();
        // The box text comes back with its line ends as the box gives them.
        QString box = QString(loaded).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A null typed text leaves the box as loaded, which is the case where Save must keep the
        // file's bytes.
        if (!typed.isNull())
            box += typed;
        // Saved twice: the same text gives the same bytes each time.
        for (int save = 0; save < 2; ++save) {
            // Save reports success with true; each pass reopens the file and compares every byte.
            QVERIFY(goal.Save(box));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), after);
        }
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestRuneStudy)
#include "test_rune_study.moc"
