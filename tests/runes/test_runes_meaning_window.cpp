// The meaning-test window: started by the wizard in the course window's place, and handing
// its result list back to the course window at the end, or the set-up page when left early.
#include "../../courses/runes/frmLearnRunesMain.h"
#include "../../courses/runes/frmLearnRunesMeaningTest.h"
#include "../../courses/runes/logic/modLearnRunes.h"
#include "../../courses/runes/logic/modLearnRunesTest.h"
#include "../common/fixtures.h"
#include "../common/heard_value.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include "controls.h"
#include "screen_reader.h"
#include "platform/forms.h"
#include "platform/message_box.h"

using namespace modLearnRunes;
using namespace modLearnRunesTest;

namespace {

// Looks a label up by object name through child<QLabel> and returns its current text, so the
// checks below compare captions rather than widgets.
QString labelText(QWidget* window, const QString& name) { return child<QLabel>(window, name)->text(); }

// Returns the object name of the page in front of the window's "testSteps" stack, so a test can
// name the wizard step it expects instead of using an index.
QString frontStep(QWidget* window) { return child<QStackedWidget>(window, "testSteps")->currentWidget()->objectName(); }

// Picks the answer check box named chkMeaning_ with i as its suffix; the loops here run i from 0
// to 7.
QCheckBox* option(QWidget* window, int i) { return child<QCheckBox>(window, QStringLiteral("chkMeaning_%1").arg(i)); }

// Opens the course, shows it and starts a meaning run through the wizard.
frmLearnRunesMain* startMeaningRun(int level, const QList<int>& positions)
{
    // Gets the course window from platform::Forms and shows it as an MDI child first, since the
    // clicks below work through its buttons.
    auto* course = platform::Forms::instance<frmLearnRunesMain>();
    platform::Forms::showMdiChild(course);
    // Clicks through the wizard in order: a subject button, the first test subject and Next on
    // step 0, then one chkTestType_ box for each entry in positions and Next on step 1, then the
    // level option and Next on step 2, which opens the meaning window.
    click(course, "cmdSubjects_2");
    click(course, "optTestSubjects_0");
    click(course, "cmdTestNext_0");
    for (int p : positions)
        click(course, QStringLiteral("chkTestType_%1").arg(p));
    click(course, "cmdTestNext_1");
    click(course, QStringLiteral("optTestLevel_%1").arg(level));
    click(course, "cmdTestNext_2");
    return course;
}

// Finds the meaning window among the loaded forms; the tests expect null once it has been closed
// or unloaded.
frmLearnRunesMeaningTest* meaningWindow() { return platform::Forms::find<frmLearnRunesMeaningTest>(); }

void tickRightAnswers(frmLearnRunesMeaningTest* window)
{
    // Clicks each shown option whose text is among the run's CorrectAnswers and skips any box
    // already ticked, so a second call never unticks a right answer.
    const QStringList correct = window->testRun().CorrectAnswers;
    for (int i = 0; i < 8; ++i)
        if (!option(window, i)->isHidden() && correct.contains(option(window, i)->text()) && !option(window, i)->isChecked())
            option(window, i)->click();
}

} // namespace

class TestRunesMeaningWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh TestEnvironment, and cleanup resets it, so prompts recorded in
    // env->messages never carry from one test into the next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void startTakesTheCourseWindowsPlace()
    {
        // Ticks positions 0 and 2. The checks below expect -1 at StonePositions indexes 0 and 2,
        // and 0 at index 1, which was left unticked.
        frmLearnRunesMain* course = startMeaningRun(BeginnerLevel, {0, 2});
        frmLearnRunesMeaningTest* test = meaningWindow();
        QVERIFY(test);
        // The course window's frame is hidden but the window stays loaded, so it can take the
        // screen back when the run ends.
        QVERIFY(!course->frame()->isVisible());
        QVERIFY(platform::Forms::isLoaded(course));
        QVERIFY(test->isVisible());
        QCOMPARE(test->windowTitle(), QStringLiteral("Velmora Learn Runes"));
        // x must equal (1280 - width) / 2, so a 640-wide window sits at x 320, and y must be 0.
        QCOMPARE(test->frame()->x(), (1280 - test->width()) / 2);
        QCOMPARE(test->frame()->y(), 0);
        QCOMPARE(test->testRun().StonePositions[0], -1);
        QCOMPARE(test->testRun().StonePositions[1], 0);
        QCOMPARE(test->testRun().StonePositions[2], -1);
        // The window opens on question 1, never on its first captions.
        QCOMPARE(test->testRun().MeaningQuestionNo, 1);
        // The rune name comes from QuestionOrder at index 1, the same number as MeaningQuestionNo,
        // not from index 0.
        QCOMPARE(labelText(test, "lblMeaningTestStoneName"), StoneNames[test->testRun().QuestionOrder[1]]);
        QCOMPARE(labelText(test, "lblMeaningTestQuestion"), QStringLiteral("Question 1"));
        QCOMPARE(labelText(test, "lblMeaningTestCaption"), QStringLiteral("You must choose only 1 option"));
        QVERIFY(child<QAbstractButton>(test, "cmdNextQuestion1")->isVisible());
    }

    // Two rows: beginner shows 5 options and asks for 1, advanced shows 8 and asks for 4.
    // screenReaderTicks reuses these rows.
    void opensOnQuestionOne_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("caption");
        QTest::newRow("beginner") << BeginnerLevel << 5 << "You must choose only 1 option";
        QTest::newRow("advanced") << AdvancedLevel << 8 << "You must choose 4 options";
    }

    // The run opens on question 1, and the first press of "Next" checks it like any other.
    void opensOnQuestionOne()
    {
        QFETCH(int, level);
        QFETCH(int, options);
        QFETCH(QString, caption);
        startMeaningRun(level, {0, 1, 2});
        frmLearnRunesMeaningTest* test = meaningWindow();
        QVERIFY(env->messages.empty());
        // Pressing Next with nothing ticked gives one prompt that names the required count, and it
        // leaves the question number, labels and options as they were.
        click(test, "cmdNextQuestion1");
        QCOMPARE(env->prompts(),
                 QStringList{level == BeginnerLevel ? "You must select 1 option" : "You must select 4 options"});
        QCOMPARE(test->testRun().MeaningQuestionNo, 1);
        QCOMPARE(labelText(test, "lblMeaningTestQuestion"), QStringLiteral("Question 1"));
        QCOMPARE(labelText(test, "lblMeaningTestStoneName"), StoneNames[test->testRun().QuestionOrder[1]]);
        QCOMPARE(labelText(test, "lblMeaningTestCaption"), caption);
        QVERIFY(!child<QLabel>(test, "picMeaningTest")->pixmap().isNull());
        for (int i = 0; i < 8; ++i) {
            // Each option and its shaMeaning_ partner is hidden when its index is options or more.
            // At beginner level, indexes 5, 6 and 7 are hidden.
            QCOMPARE(option(test, i)->isHidden(), i >= options);
            QCOMPARE(child<QWidget>(test, QStringLiteral("shaMeaning_%1").arg(i))->isHidden(), i >= options);
            QVERIFY(!option(test, i)->isChecked());
            if (i < options)
                QCOMPARE(option(test, i)->text(), test->testRun().AnswerChoices[i]);
        }
    }

    // Uses the same rows; only the level column is fetched below.
    void screenReaderTicks_data() { opensOnQuestionOne_data(); }

    // A screen reader ticks the right answers: the tick that completes them moves the focus to
    // "Next", and the press scores them in full.
    void screenReaderTicks()
    {
        QFETCH(int, level);
        startMeaningRun(level, {0, 1, 2});
        frmLearnRunesMeaningTest* test = meaningWindow();
        auto* next = child<QWidget>(test, "cmdNextQuestion1");
        const QStringList correct = test->testRun().CorrectAnswers;
        for (int i = 0; i < 8; ++i) {
            if (option(test, i)->isHidden() || !correct.contains(option(test, i)->text()))
                continue;
            // Before each tick, focus must not yet be on Next. This proves focus moves only on the
            // tick that completes the right answers.
            QVERIFY(test->focusWidget() != next);
            QVERIFY(toggleByScreenReader(option(test, i)));
        }
        QCOMPARE(test->focusWidget(), next);
        click(test, "cmdNextQuestion1");
        QVERIFY(env->messages.empty());
        // QuestionResults[0] holds question 1's score: "1 Correct Out of 1" at beginner level and
        // "4 Correct Out of 4" at advanced.
        QCOMPARE(test->testRun().QuestionResults[0], level == BeginnerLevel ? QStringLiteral("1 Correct Out of 1")
                                                                             : QStringLiteral("4 Correct Out of 4"));
    }

    void runEndsOnTheCourseWindow_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("total");
        // The total is 24 questions times the answers each one needs: 24 × 1 = 24 for beginner and
        // 24 × 4 = 96 for advanced, whichever positions are ticked.
        QTest::newRow("beginner, all positions") << BeginnerLevel << QList<int>{0, 1, 2} << "24 Correct Out Of  24 Descriptions";
        QTest::newRow("beginner, reversed") << BeginnerLevel << QList<int>{1} << "24 Correct Out Of  24 Descriptions";
        QTest::newRow("advanced, upright") << AdvancedLevel << QList<int>{0} << "96 Correct Out Of  96 Descriptions";
        QTest::newRow("advanced, merkstave") << AdvancedLevel << QList<int>{2} << "96 Correct Out Of  96 Descriptions";
    }

    void runEndsOnTheCourseWindow()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, positions);
        QFETCH(QString, total);
        frmLearnRunesMain* course = startMeaningRun(level, positions);
        // Held by QPointer so the test can watch the window object being deleted after it leaves
        // the form list.
        QPointer<frmLearnRunesMeaningTest> test = meaningWindow();
        QStringList asked;
        // Answers all 24 questions right, recording each rune asked so it can be matched against
        // the result lines.
        for (int question = 1; question <= 24; ++question) {
            QCOMPARE(labelText(test, "lblMeaningTestQuestion"), QStringLiteral("Question %1").arg(question));
            asked << labelText(test, "lblMeaningTestStoneName");
            // A screen reader hears the counter and the rune asked, each new with each question.
            QVERIFY_HEARD(child<QLabel>(test, "lblMeaningTestQuestion"), QStringLiteral("Question"));
            QVERIFY_HEARD(child<QLabel>(test, "lblMeaningTestStoneName"), QStringLiteral("Question about"));
            tickRightAnswers(test);
            click(test, "cmdNextQuestion1");
        }
        QVERIFY(env->messages.empty());
        QVERIFY(!meaningWindow());
        // The run's scores were cleared by the list, before its window goes.
        QVERIFY(test);
        // The window has left the form list, yet its object still lives and its scores already
        // read 0.
        QCOMPARE(test->testRun().QuestionScore, 0);
        QCOMPARE(test->testRun().TotalScore, 0);
        // Runs the pending deferred deletes; only after this does the QPointer read null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(test.isNull());
        QVERIFY(course->frame()->isVisible());
        QCOMPARE(frontPage(course), QStringLiteral("picTestResult"));
        const QStringList lines = child<QPlainTextEdit>(course, "txtResult")->toPlainText().split(QLatin1Char('\n'));
        // The result text has 26 lines: 24 question lines, one line that is not checked, and the
        // total at index 25.
        QCOMPARE(lines.size(), 26);
        for (int i = 0; i < 24; ++i)
            QCOMPARE(lines[i].mid(13, 30).trimmed(), asked[i]);
        QCOMPARE(lines[25], total);
    }

    void leavingEarlyReturnsToTheSetUp()
    {
        frmLearnRunesMain* course = startMeaningRun(BeginnerLevel, {0});
        frmLearnRunesMeaningTest* test = meaningWindow();
        click(course, "cmdSubjects_3"); // the hidden course window had another page in front
        // Closing the window mid-run hands control back to the set-up page on its subjects step,
        // even though another page was in front before.
        test->close();
        QVERIFY(!meaningWindow());
        QVERIFY(course->frame()->isVisible());
        QCOMPARE(frontPage(course), QStringLiteral("picTestSetUp"));
        QCOMPARE(frontStep(course), QStringLiteral("fraTestSubjects"));
        QVERIFY(env->messages.empty());
    }

    void closingTheCourseClosesQuietly()
    {
        // The launcher unloads the course window first, then the meaning window.
        frmLearnRunesMain* course = startMeaningRun(BeginnerLevel, {0});
        // The course window is unloaded while the meaning window is still open; neither unload may
        // raise a message, and both windows must end up unloaded.
        platform::Forms::unload(course);
        platform::Forms::unload(meaningWindow());
        QVERIFY(platform::Forms::loaded().empty());
        QVERIFY(env->messages.empty());
    }

private:
    // Owned by the test class; it is created in init and destroyed in cleanup around each test.
    std::unique_ptr<TestEnvironment> env;
};

// Expands to the test program's main for this class. The .moc include is needed because Q_OBJECT
// is declared in this .cpp file.
ORVANEL_TEST_MAIN(TestRunesMeaningWindow)
#include "test_runes_meaning_window.moc"
