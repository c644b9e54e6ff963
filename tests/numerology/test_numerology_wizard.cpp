// The numerology wizard and test driven by what the pages send (option indices, subject ticks,
// answer rows), without a window: where each choice leads, the message of a missing choice,
// the frame captions, and whole tests scored from the rows chosen.
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "numerology_course.h"
#include "test_main.h"

#include <QTest>
#include <optional>

using namespace modLearnNumerologyRun;
using namespace modLearnNumerologyTest;

// Registering Page as a metatype lets it serve as a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(modLearnNumerologyRun::Page)

namespace {

// Each listed subject index must lie within SubjectTicks. Unlisted slots stay false from the
// value-initialisation, and a repeated index just sets the same tick again.
SubjectTicks ticksOf(const QList<int>& subjects)
{
    SubjectTicks ticks{};
    for (int s : subjects)
        ticks[std::size_t(s)] = true;
    return ticks;
}

// A step without a message becomes an empty string, so table rows written with "" compare equal to
// it.
QString messageOf(const Step& step) { return step.message ? QString::fromLatin1(step.message) : QString(); }

} // namespace

class TestNumerologyWizard : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around every data row, so values one row plants (CurrentIndex,
    // SubjectChosen, the modes) never reach the next.
    void init() { course.emplace(); }
    void cleanup() { course.reset(); }

    // The start page's choice, then the options page's: the page each leads to, or the
    // message while the page stays. -9: the options page is not reached.
    void choicesLeadToTheirPages_data()
    {
        QTest::addColumn<int>("mainChoice");
        QTest::addColumn<int>("option");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        const QString selectOption = QString::fromLatin1(SelectOptionMessage);
        QTest::newRow("no start choice") << -1 << -9 << Page::Start << selectOption << "";
        // Index 2 is one past the two start choices, so it is refused exactly like -1.
        QTest::newRow("start choice out of range") << 2 << -9 << Page::Start << selectOption << "";
        QTest::newRow("learn, no option") << 0 << -1 << Page::Options << selectOption << "Learn Options";
        QTest::newRow("test, option out of range") << 1 << 2 << Page::Options << selectOption << "Test Options";
        QTest::newRow("learn by significance") << 0 << 0 << Page::Learn << "" << "Learn By Significance";
        QTest::newRow("learn by interpretation") << 0 << 1 << Page::SubjectChoice << "" << "Learn By Interpretation";
        QTest::newRow("test by significance") << 1 << 0 << Page::Question << "" << "Test By Significance";
        QTest::newRow("test by interpretation") << 1 << 1 << Page::SubjectChoice << "" << "Test By Interpretation";
    }

    void choicesLeadToTheirPages()
    {
        QFETCH(int, mainChoice);
        QFETCH(int, option);
        QFETCH(Page, page);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        NumerologyRun& run = course->run;
        // Left from an earlier visit; a refused step keeps it, an accepted one starts at 0.
        run.LearnMode = true;
        run.BySignificance = true;
        run.CurrentIndex = 7;
        Step step = run.Proceed(mainChoice);
        // LearnMode was preset true, so the rows with -1 and 2 show that Proceed writes it even
        // when it refuses the choice.
        QCOMPARE(run.LearnMode, mainChoice == 0);
        if (option != -9) {
            // An accepted start choice yields a bare Options step with no message. Only then is
            // the option page asked.
            QCOMPARE(step, (Step{Page::Options}));
            step = run.ChooseOption(option);
            QCOMPARE(run.BySignificance, option == 0);
        }
        QCOMPARE(step.page, page);
        QCOMPARE(messageOf(step), message);
        QCOMPARE(run.CurrentIndex, std::int16_t(message.isEmpty() ? 0 : 7));
        // The caption is asked for the page the step landed on. The start page has an empty
        // caption.
        QCOMPARE(run.FrameCaption(page), caption);
    }

    void subjectTicksLeadToTheirPages_data()
    {
        QTest::addColumn<bool>("learn");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<Page>("page");
        QTest::addColumn<int>("currentIndex");
        QTest::newRow("learn, nothing ticked") << true << QList<int>{} << Page::SubjectChoice << 7;
        QTest::newRow("test, nothing ticked") << false << QList<int>{} << Page::SubjectChoice << 7;
        // In learn mode the index moves to the lowest ticked subject: ticks {7, 3} give 3,
        // whatever order they came in.
        QTest::newRow("learn 7 and 3") << true << QList<int>{7, 3} << Page::Learn << 3;
        QTest::newRow("learn 14 only") << true << QList<int>{14} << Page::Learn << 14;
        // In test mode the index starts at the first question, 0, whichever subjects are ticked.
        QTest::newRow("test 9 and 2") << false << QList<int>{9, 2} << Page::Question << 0;
    }

    void subjectTicksLeadToTheirPages()
    {
        QFETCH(bool, learn);
        QFETCH(QList<int>, ticked);
        QFETCH(Page, page);
        QFETCH(int, currentIndex);
        NumerologyRun& run = course->run;
        run.Proceed(learn ? 0 : 1);
        // Option 1, by interpretation, is the one that leads to the subject page in both modes.
        run.ChooseOption(1);
        // Slot 5 and index 7 are planted so that a refused step can be seen to leave them.
        run.SubjectChosen[5] = true;
        run.CurrentIndex = 7;
        const Step step = run.ChooseSubjects(ticksOf(ticked));
        QCOMPARE(step.page, page);
        QCOMPARE(messageOf(step),
                 ticked.isEmpty() ? QString::fromLatin1(SelectAtLeastOneMessage) : QString());
        QCOMPARE(run.CurrentIndex, std::int16_t(currentIndex));
        // A refused step leaves the chosen subjects as they were; an accepted one takes the ticks.
        const QList<int> chosen = ticked.isEmpty() ? QList<int>{5} : ticked;
        // Every slot is checked, so a tick outside the chosen list that was left set fails the
        // test too.
        for (int s = 0; s < modLearnNumerology::SubjectSlots; ++s)
            QCOMPARE(run.SubjectChosen[s], chosen.contains(s));
    }

    // A whole test answered by row indices only: right on the questions of rightOnes, wrong on
    // the others. The score counts exactly the right ones.
    void scoresFromTheRowsChosen_data()
    {
        QTest::addColumn<bool>("bySignificance");
        QTest::addColumn<QList<int>>("subjects");
        QTest::addColumn<QList<int>>("rightOnes");
        QTest::newRow("significance, all right") << true << QList<int>{} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("significance, none right") << true << QList<int>{} << QList<int>{};
        QTest::newRow("significance, three right") << true << QList<int>{} << QList<int>{0, 4, 9};
        // Two ticked subjects give ValuesPerSubject questions each. Four right answers leave the
        // rest of them wrong.
        QTest::newRow("interpretation of the bridges, four right")
            << false << QList<int>{5, 6} << QList<int>{1, 2, 5, 8};
        QTest::newRow("interpretation of birthdays, all right") << false << QList<int>{4} << QList<int>{0, 1, 2, 3, 4};
    }

    void scoresFromTheRowsChosen()
    {
        QFETCH(bool, bySignificance);
        QFETCH(QList<int>, subjects);
        QFETCH(QList<int>, rightOnes);
        NumerologyRun& run = course->run;
        NumerologyTest& test = course->test;
        run.Proceed(1);
        Step step = run.ChooseOption(bySignificance ? 0 : 1);
        // Only interpretation needs subjects. A significance test goes straight from the option to
        // the question page.
        if (!bySignificance)
            step = run.ChooseSubjects(ticksOf(subjects));
        QCOMPARE(step, (Step{Page::Question}));
        // Here n is the expected number of questions, and the "Question q of n" captions and the
        // final report are checked against it.
        const int n = bySignificance ? SignificanceQuestionCount : ValuesPerSubject * int(subjects.size());
        Question question = test.BeginTest();
        for (int q = 0; q < n; ++q) {
            QCOMPARE(question.questionNo, QStringLiteral("Question %1 of %2").arg(q + 1).arg(n));
            // No row, or a row past the last, is no answer: the question stays.
            for (int none : {-1, RowCount}) {
                QCOMPARE(test.AnswerQuestion(none), AnswerStep::NoSelection);
                QCOMPARE(run.CurrentIndex, std::int16_t(q));
            }
            // The correct text is taken before any answer, since answering moves the test on to
            // the next question.
            const QString correct = question.options[std::size_t(test.CorrectRow)];
            int row = test.CorrectRow;
            // A wrong answer takes the first row whose text differs from the correct one. A row
            // that repeats the correct text would otherwise score as right. At least one differing
            // row must exist, or the loop runs past the options.
            if (!rightOnes.contains(q)) {
                row = 0;
                while (question.options[std::size_t(row)] == correct)
                    ++row;
            }
            // Only the last answer reports Finished. ShowQuestion is asked only while another
            // question remains.
            QCOMPARE(test.AnswerQuestion(row), q + 1 < n ? AnswerStep::NextQuestion : AnswerStep::Finished);
            if (q + 1 < n)
                question = test.ShowQuestion();
        }
        const Report report = test.ShowNumerologyResult();
        QCOMPARE(report.score, int(rightOnes.size()));
        QCOMPARE(report.questions, n);
        // The report's last part carries the summary line with the score and the question count.
        QCOMPARE(report.parts.last().text, QStringLiteral("%1 Correct out of %2 Questions").arg(rightOnes.size()).arg(n));
        // The result caption comes from the same FrameCaption the wizard uses, and it follows the
        // option chosen.
        QCOMPARE(report.caption, run.FrameCaption(Page::Result));
        QCOMPARE(report.caption, bySignificance ? QStringLiteral("Test Result: Significance")
                                                : QStringLiteral("Test Result: Interpretation"));
    }

    // A test begun from the wizard draws a fresh set, even over one left unfinished.
    void beginTestForgetsAnUnfinishedSet()
    {
        NumerologyRun& run = course->run;
        NumerologyTest& test = course->test;
        run.Proceed(1);
        run.ChooseOption(1);
        run.ChooseSubjects(ticksOf({0}));
        test.BeginTest();
        // One answered question leaves the interpretation set unfinished before the option
        // changes.
        QCOMPARE(test.AnswerQuestion(0), AnswerStep::NextQuestion);
        // Choosing significance is accepted even with the wizard already on the question page.
        QCOMPARE(run.ChooseOption(0), (Step{Page::Question}));
        const Question question = test.BeginTest();
        // The new test keeps none of the items of the unfinished set.
        QVERIFY(test.TestItems.isEmpty());
        // The new set has the significance count of questions, not the single subject's.
        QCOMPARE(question.questionNo, QStringLiteral("Question 1 of 10"));
        // The first question's subject name is looked up in the run's tables through the subject
        // the test drew for it.
        QCOMPARE(question.subjectName, run.Tables.SubjectName[test.QuestionSubjects[0]]);
    }

private:
    // The optional lets init build a fresh course for each row and cleanup destroy it.
    std::optional<NumerologyCourse> course;
};

ORVANEL_TEST_MAIN(TestNumerologyWizard)
#include "test_numerology_wizard.moc"
