// The numerology result report without a window: its runs of text, the score and the end of
// the test.
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "numerology_course.h"
#include "test_main.h"

#include <QTest>
#include <algorithm>
#include <optional>

using namespace modLearnNumerologyRun;
using namespace modLearnNumerologyTest;
namespace content = modLearnNumerology;

// Each test fills the course's test state by hand instead of calling StartTest, builds the report,
// then checks both the parts it returns and the state it leaves behind.
class TestNumerologyReport : public QObject {
    Q_OBJECT

private slots:
    // Every test gets a freshly built course; cleanup destroys it, so answers and flags set by one
    // report cannot carry into the next.
    void init() { course.emplace(); }
    void cleanup() { course.reset(); }

    // Answers count by their exact text: the other bridge subject's copy of a text counts, a
    // copy differing in case or blanks does not.
    void interpretationReport()
    {
        course->run.BySignificance = false;
        course->test.TestBuilt = true;
        course->run.SubjectChosen.fill(true);
        // Five asked entries, bridge numbers 6, 7, 8 and 0 and challenge number 0, plus a sixth
        // slot that is never reported.
        course->test.TestItems = {81, 82, 83, 75, 124, 0};
        // Traced against the items: entry 90's text for item 81 counts as right, while 82
        // upper-cased, 83 with a trailing blank and the empty answer for 124 do not; only 75
        // matches exactly, so two answers score.
        const QStringList given{course->run.Tables.InterpText[90], course->run.Tables.InterpText[82].toUpper(),
                                course->run.Tables.InterpText[83] + QLatin1Char(' '), course->run.Tables.InterpText[75], QString()};
        // The extra empty answer pads the list to the six slots of TestItems.
        course->test.InterpretationAnswers = given + QStringList{QString()};
        const Report report = course->test.ShowNumerologyResult();

        QCOMPARE(report.caption, QStringLiteral("Test Result: Interpretation"));
        const QStringList headings{"Life Path / Expression Bridge Number 6", "Life Path / Expression Bridge Number 7",
                                   "Life Path / Expression Bridge Number 8", "Life Path / Expression Bridge Number 0",
                                   "Challenge Number 0"};
        const QList<int> items{81, 82, 83, 75, 124};
        for (int q = 0; q < 5; ++q) {
            // Each question gives two parts: a bold heading (flag true) ending in CRLF, then a
            // plain body holding the given text and the correct text, closed by a blank line.
            QCOMPARE(report.parts[2 * q], (ReportPart{headings[q] + QStringLiteral("\r\n"), true}));
            QCOMPARE(report.parts[2 * q + 1],
                     (ReportPart{QStringLiteral("Your Choice: \r\n") + given[q] + QStringLiteral("\r\nCorrect Choice: \r\n")
                                     + course->run.Tables.InterpText[items[q]] + QStringLiteral("\r\n\r\n"),
                                 false}));
        }
        // Five questions times two parts, plus the closing score line, gives 11.
        QCOMPARE(report.parts.size(), 11);
        QCOMPARE(report.parts.last(), (ReportPart{QStringLiteral("2 Correct out of 5 Questions"), false}));

        // The result ends the test: the set and the answers are released, the choice cleared.
        QVERIFY(!course->test.TestBuilt);
        QVERIFY(course->test.TestItems.isEmpty() && course->test.InterpretationAnswers.isEmpty());
        QVERIFY(std::none_of(course->run.SubjectChosen.begin(), course->run.SubjectChosen.end(), [](bool chosen) { return chosen; }));
    }

    void significanceReportEndsTheTest()
    {
        course->run.BySignificance = true;
        course->test.TestBuilt = true;
        for (int q = 0; q < 10; ++q) {
            course->test.QuestionSubjects[q] = std::int16_t(q + 5);
            // Questions 0 to 6 get their own subject's text; questions 7 to 9 get Significance[0]
            // for subjects 12 to 14, so the score is 7 of 10.
            course->test.SignificanceAnswers[q] = course->run.Tables.Significance[q < 7 ? q + 5 : 0];
        }
        const Report report = course->test.ShowNumerologyResult();
        QCOMPARE(report.caption, QStringLiteral("Test Result: Significance"));
        // The significance heading is the subject name alone, with no number after it, unlike the
        // interpretation headings.
        QCOMPARE(report.parts.first(), (ReportPart{QStringLiteral("Life Path / Expression Bridge Number\r\n"), true}));
        QCOMPARE(report.parts.last(), (ReportPart{QStringLiteral("7 Correct out of 10 Questions"), false}));
        // Building the report resets every asked subject to 0 and empties every answer, which is
        // why a second report scores nothing.
        QVERIFY(std::all_of(course->test.QuestionSubjects.begin(), course->test.QuestionSubjects.end(), [](auto s) { return s == 0; }));
        QVERIFY(std::all_of(course->test.SignificanceAnswers.begin(), course->test.SignificanceAnswers.end(), [](auto& a) { return a.isEmpty(); }));
        // The score starts at 0 for every report.
        QCOMPARE(course->test.ShowNumerologyResult().parts.last().text, QStringLiteral("0 Correct out of 10 Questions"));
    }

private:
    // Kept in an optional, so init and cleanup can build and destroy the course around each test.
    std::optional<NumerologyCourse> course;
};

ORVANEL_TEST_MAIN(TestNumerologyReport)
#include "test_numerology_report.moc"
