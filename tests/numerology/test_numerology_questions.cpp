// The numerology question builders without a window: the drawn question sets and the five
// rows of each question.
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "numerology_course.h"
#include "test_main.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <optional>

#include "platform/random.h"

using namespace modLearnNumerologyRun;
using namespace modLearnNumerologyTest;
namespace content = modLearnNumerology;

namespace {

QSet<int> distinctValues(const auto& values) { return QSet<int>(std::begin(values), std::end(values)); }

} // namespace

class TestNumerologyQuestions : public QObject {
    Q_OBJECT

private slots:
    void init() { course.emplace(); }
    void cleanup() { course.reset(); }

    void significanceTest()
    {
        QSet<int> asked;
        QSet<int> rightRows;
        int shownTwice = 0;
        for (int run = 0; run < 20; ++run) {
            course->run.BySignificance = true;
            course->test.StartTest();
            for (course->run.CurrentIndex = 0; course->run.CurrentIndex < 10; ++course->run.CurrentIndex) {
                const Question question = course->test.ShowSignificanceQuestion();
                const int subject = course->test.QuestionSubjects[course->run.CurrentIndex];
                QCOMPARE(question.subjectName, course->run.Tables.SubjectName[subject]);
                QCOMPARE(question.questionNo, QStringLiteral("Question %1 of 10").arg(course->run.CurrentIndex + 1));
                QCOMPARE(distinctValues(course->test.RowDraws).size(), RowCount);
                QVERIFY(course->test.CorrectRow >= 0 && course->test.CorrectRow <= 3);
                rightRows.insert(course->test.CorrectRow);
                for (int j = 0; j < RowCount; ++j) {
                    QVERIFY(course->test.RowDraws[j] >= 0 && course->test.RowDraws[j] < 15);
                    QCOMPARE(question.options[j], course->run.Tables.Significance[j == course->test.CorrectRow ? subject : course->test.RowDraws[j]]);
                }
                if (std::count(question.options.begin(), question.options.end(), question.options[course->test.CorrectRow]) > 1)
                    ++shownTwice;
            }
            // Ten different subjects, drawn once per test.
            QCOMPARE(distinctValues(QList<int>(course->test.QuestionSubjects.begin(), course->test.QuestionSubjects.begin() + 10)).size(), 10);
            QCOMPARE(course->test.QuestionSubjects[10], std::int16_t(0));
            asked.unite(distinctValues(course->test.QuestionSubjects));
        }
        QCOMPARE(asked.size(), 15);
        QCOMPARE(rightRows, (QSet<int>{0, 1, 2, 3}));
        // The asked subject is sometimes drawn for another row too, so its text shows twice.
        QVERIFY(shownTwice > 0);
    }

    void interpretationTest_data()
    {
        QTest::addColumn<QList<int>>("subjects");
        QTest::newRow("one subject") << QList<int>{0};
        QTest::newRow("3 and 7") << QList<int>{3, 7};
        QTest::newRow("birthday and challenge") << QList<int>{4, 10};
        QTest::newRow("all fifteen") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    }

    void interpretationTest()
    {
        QFETCH(QList<int>, subjects);
        const int n = 5 * int(subjects.size());
        QSet<int> rightRows;
        QSet<int> rowEntries;
        for (int run = 0; run < 8; ++run) {
            course->run.SubjectChosen.fill(false);
            for (int s : subjects)
                course->run.SubjectChosen[s] = true;
            course->run.BySignificance = false;
            course->test.StartTest();
            for (course->run.CurrentIndex = 0; course->run.CurrentIndex < n; ++course->run.CurrentIndex) {
                const Question question = course->test.ShowInterpretationQuestion();
                const int item = course->test.TestItems[course->run.CurrentIndex];
                const int subject = subjects[course->run.CurrentIndex / 5];
                QCOMPARE(question.subjectName, course->run.Tables.SubjectName[subject] + QLatin1Char(' ')
                                                   + QString::number(course->run.Tables.InterpNumber[item]));
                QCOMPARE(question.questionNo, QStringLiteral("Question %1 of %2").arg(course->run.CurrentIndex + 1).arg(n));
                QCOMPARE(distinctValues(course->test.RowDraws).size(), RowCount);
                QVERIFY(course->test.CorrectRow >= 0 && course->test.CorrectRow <= 3);
                rightRows.insert(course->test.CorrectRow);
                for (int j = 0; j < RowCount; ++j) {
                    // Entry 170 is never a wrong row.
                    QVERIFY(course->test.RowDraws[j] >= 0 && course->test.RowDraws[j] <= 169);
                    rowEntries.insert(course->test.RowDraws[j]);
                    QCOMPARE(question.options[j], course->run.Tables.InterpText[j == course->test.CorrectRow ? item : course->test.RowDraws[j]]);
                }
            }
            // Five different entries of each chosen subject, subjects in rising order; the
            // last slot is never asked.
            QCOMPARE(course->test.TestItems.size(), n + 1);
            QCOMPARE(course->test.TestItems[n], std::int16_t(0));
            QCOMPARE(course->test.InterpretationAnswers, QStringList(n + 1));
            for (int k = 0; k < subjects.size(); ++k) {
                const QList<std::int16_t> five = course->test.TestItems.mid(5 * k, 5);
                QCOMPARE(distinctValues(five).size(), 5);
                for (int entry : five)
                    QCOMPARE(content::OwnerSubject(entry), subjects[k]);
            }
        }
        QCOMPARE(rightRows, (QSet<int>{0, 1, 2, 3}));
        // Wrong rows come from the whole table, not only the chosen subjects.
        QVERIFY(rowEntries.size() > 100);
    }

    // Across many seeded questions of both tests the correct text stands in rows 0 to 3 a
    // quarter of the time each and never in row 4 by the draw of the correct row. Counted on
    // questions where the correct text stands in one row only, so a wrong row that happens to
    // show the same text does not hide a correct text that always lands in one place.
    void correctTextPlaceSpreadsOverTheRows()
    {
        QList<int> alone(RowCount, 0);
        int questions = 0;
        for (int seed = 1; seed <= 30; ++seed) {
            platform::setFixedSeed(std::uint64_t(seed));
            for (bool bySignificance : {true, false}) {
                course->run.BySignificance = bySignificance;
                course->run.SubjectChosen.fill(true);
                course->test.StartTest();
                const int n = bySignificance ? SignificanceQuestionCount : 5 * content::SubjectCount;
                for (course->run.CurrentIndex = 0; course->run.CurrentIndex < n; ++course->run.CurrentIndex) {
                    const Question question = bySignificance ? course->test.ShowSignificanceQuestion()
                                                             : course->test.ShowInterpretationQuestion();
                    const int q = course->run.CurrentIndex;
                    const QString correct = bySignificance
                        ? course->run.Tables.Significance[course->test.QuestionSubjects[q]]
                        : course->run.Tables.InterpText[course->test.TestItems[q]];
                    if (std::count(question.options.begin(), question.options.end(), correct) != 1)
                        continue;
                    ++alone[int(std::find(question.options.begin(), question.options.end(), correct)
                                - question.options.begin())];
                    ++questions;
                }
            }
        }
        QVERIFY(questions > 1500);
        for (int row = 0; row < RowCount; ++row) {
            const double share = double(alone[row]) / questions;
            QVERIFY2(qAbs(share - (row < 4 ? 0.25 : 0.0)) < 0.04,
                     qPrintable(QStringLiteral("row %1: %2 of %3").arg(row).arg(alone[row]).arg(questions)));
        }
    }

    // The nearest entry to a uniform draw over the slice: its two ends come half as often.
    void entryDrawHalvesTheEndsOfTheSlice()
    {
        course->run.Tables.FillNumerologyTables();
        QList<int> counts(9, 0);
        const int draws = 48000;
        for (int i = 0; i < draws; ++i) {
            const int entry = DrawEntryOf(course->run.Tables, 5); // entries 75..83
            QVERIFY(entry >= 75 && entry <= 83);
            ++counts[entry - 75];
        }
        const int inner = draws / 8;
        for (int k = 0; k <= 8; ++k) {
            const int expected = k == 0 || k == 8 ? inner / 2 : inner;
            QVERIFY2(qAbs(counts[k] - expected) < inner / 10, qPrintable(QString::number(counts[k])));
        }
    }

private:
    std::optional<NumerologyCourse> course;
};

ORVANEL_TEST_MAIN(TestNumerologyQuestions)
#include "test_numerology_questions.moc"
