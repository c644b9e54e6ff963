// The runes course as a screen reader meets it, keyboard only: after each step of the study
// and the tests the focus stands where the user goes on, and what a reader speaks there (the
// focused control's accessible name and the names of the groups around it) says where the user
// is: the question with its counter and rune, the rune studied, the wizard's step, the result.
#include "../../courses/runes/frmLearnRunesMain.h"
#include "../../courses/runes/frmLearnRunesMeaningTest.h"
#include "../../courses/runes/logic/modLearnRunesTest.h"
#include "../../courses/runes/runes_course.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "controls.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "shell/main_window.h"

using namespace modLearnRunesTest;

namespace {

// What a screen reader says of a control as the focus comes to it: its name, and the names of
// the groups that hold it, innermost first.
QStringList heard(QWidget* control)
{
    QStringList names;
    for (QAccessibleInterface* a = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
         a && a->role() != QAccessible::Window; a = a->parent()) {
        const QString name = a->text(QAccessible::Name);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// A press of a button from the keyboard: the focus is on it when it acts.
void press(QWidget* window, const QString& name)
{
    auto* button = child<QAbstractButton>(window, name);
    button->setFocus(Qt::TabFocusReason);
    button->click();
}

// Ticks the options the question on screen counts as correct, from the keyboard's place.
void answerRight(QWidget* window, const QString& options, const TestRun& run)
{
    for (int i = 0; i < AdvancedOptions; ++i) {
        auto* box = child<QCheckBox>(window, options + QStringLiteral("_%1").arg(i));
        if (!box->isHidden() && run.CorrectAnswers.contains(box->text()))
            box->click();
    }
}

QString spokenQuestionOf(const QString& counter, const QString& stone, const QString& asked, int level)
{
    return QStringLiteral("%1 of 24. %2. %3. %4.")
        .arg(counter, stone, asked,
             level == BeginnerLevel ? QStringLiteral("You must choose only 1 option")
                                    : QStringLiteral("You must choose 4 options"));
}

// The lines a reader reads with the Down key from the caret's place to the box's end: the line
// at the caret after each key, until a key leaves the caret on the same line.
QStringList linesReadDownwards(QPlainTextEdit* box)
{
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    QStringList lines;
    int lastStart = -1;
    for (int guard = 0; guard < 100; ++guard) {
        int start = 0;
        int end = 0;
        const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        if (start == lastStart)
            break;
        lastStart = start;
        lines << line.trimmed();
        QTest::keyClick(box, Qt::Key_Down);
    }
    return lines;
}

} // namespace

class TestRunesScreenReader : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        RegisterRunesCourse();
        main = platform::Forms::instance<frmMDI>();
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        press(main, QStringLiteral("cmdSelectOption_3"));
        course = platform::Forms::find<frmLearnRunesMain>();
        QVERIFY(course);
    }
    void cleanup()
    {
        env.reset();
        course = nullptr;
        main = nullptr;
    }

    // Each step of the course ends with the focus on what comes next, heard with what it is.
    void pageChanges_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Settings") << QStringList{"cmdSubjects_3", "cmdSubjects_0"} << "chkGroups_0" << "First Aett";
        QTest::newRow("Memorize Stones") << QStringList{"cmdSubjects_1"} << "txtMeaning_0" << "Fehu. Normal Meaning";
        QTest::newRow("Memorize Meanings / Keywords")
            << QStringList{"cmdMemorize"} << "txtMeaning_0" << "Fehu. Normal Meaning";
        QTest::newRow("Next >>") << QStringList{"cmdSubjects_1", "cmdNext"} << "txtMeaning_0" << "Uruz. Normal Meaning";
        QTest::newRow("<< Back") << QStringList{"cmdSubjects_1", "cmdNext", "cmdNext", "cmdBack"} << "txtMeaning_0"
                                 << "Uruz. Normal Meaning";
        QTest::newRow("<< Back on the first rune")
            << QStringList{"cmdSubjects_1", "cmdNext", "cmdBack", "cmdBack"} << "cmdNext" << "Next >>";
        QTest::newRow("Test Set Up") << QStringList{"cmdSubjects_2"} << "optTestSubjects_0"
                                     << "Select your preferred test set up.";
        QTest::newRow("subject Next, meanings")
            << QStringList{"cmdSubjects_2", "optTestSubjects_0", "cmdTestNext_0"} << "chkTestType_0"
            << "Select your preferred position.";
        QTest::newRow("subject Next, keywords")
            << QStringList{"cmdSubjects_2", "optTestSubjects_1", "cmdTestNext_0"} << "optTestLevel_0"
            << "Select your preferred level.";
        QTest::newRow("level Back, keywords")
            << QStringList{"cmdSubjects_2", "optTestSubjects_1", "cmdTestNext_0", "cmdTestBack_1"}
            << "optTestSubjects_1" << "Select your preferred test set up.";
        QTest::newRow("positions Next")
            << QStringList{"cmdSubjects_2", "optTestSubjects_0", "cmdTestNext_0", "chkTestType_1", "cmdTestNext_1"}
            << "optTestLevel_0" << "Select your preferred level.";
        QTest::newRow("level Back, meanings")
            << QStringList{"cmdSubjects_2", "optTestSubjects_0", "cmdTestNext_0", "chkTestType_1", "cmdTestNext_1",
                           "cmdTestBack_1"}
            << "chkTestType_1" << "Select your preferred position.";
        QTest::newRow("Goals") << QStringList{"cmdSubjects_3"} << "chkGoal1" << "Goal 1";
    }

    void pageChanges()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, focused);
        QFETCH(QString, spoken);
        for (const QString& name : presses)
            press(course, name);
        QCOMPARE(focusName(), focused);
        QVERIFY2(heard(QApplication::focusWidget()).contains(spoken),
                 qPrintable(heard(QApplication::focusWidget()).join(QStringLiteral(" | "))));
        // A rune's text is read from its start.
        if (auto* box = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
            QCOMPARE(box->textCursor().position(), 0);
    }

    // Each question is heard as it appears, the first one too, with the focus on its first
    // option; the first press of "Next" checks question 1 like every other.
    void questionsAreSpoken_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("level");
        QTest::newRow("keywords, Beginner") << 1 << BeginnerLevel;
        QTest::newRow("keywords, Advanced") << 1 << AdvancedLevel;
        QTest::newRow("meanings, Beginner") << 0 << BeginnerLevel;
        QTest::newRow("meanings, Advanced") << 0 << AdvancedLevel;
    }

    void questionsAreSpoken()
    {
        QFETCH(int, subject);
        QFETCH(int, level);
        const bool keywords = subject == 1;
        press(course, "cmdSubjects_2");
        press(course, QStringLiteral("optTestSubjects_%1").arg(subject));
        press(course, "cmdTestNext_0");
        if (!keywords) {
            press(course, "chkTestType_0");
            press(course, "cmdTestNext_1");
        }
        press(course, QStringLiteral("optTestLevel_%1").arg(level));
        press(course, "cmdTestNext_2");

        QWidget* window = keywords ? static_cast<QWidget*>(course) : platform::Forms::find<frmLearnRunesMeaningTest>();
        QVERIFY(window);
        const QString options = keywords ? QStringLiteral("chkKeywords") : QStringLiteral("chkMeaning");
        const QString next = keywords ? QStringLiteral("cmdNextQuestion") : QStringLiteral("cmdNextQuestion1");
        const QString stone = keywords ? QStringLiteral("lblTestStone") : QStringLiteral("lblMeaningTestStoneName");
        const QString counter = keywords ? QStringLiteral("lblIndex") : QStringLiteral("lblMeaningTestQuestion");
        const QString asked = keywords ? QStringLiteral("Keywords") : QStringLiteral("Meanings");
        auto run = [&]() -> const TestRun& {
            return keywords ? course->testRun() : qobject_cast<frmLearnRunesMeaningTest*>(window)->testRun();
        };

        // Nothing ticked on question 1: the first press checks it and refuses.
        press(window, next);
        QCOMPARE(env->prompts(), QStringList{level == BeginnerLevel ? "You must select 1 option" : "You must select 4 options"});
        QCOMPARE(child<QLabel>(window, counter)->text(), QStringLiteral("Question 1"));

        for (int question = 1; question <= 3; ++question) {
            QCOMPARE(keywords ? run().KeywordQuestionNo : run().MeaningQuestionNo, question);
            QCOMPARE(child<QLabel>(window, counter)->text(), QStringLiteral("Question %1").arg(question));
            const QString expected = spokenQuestionOf(child<QLabel>(window, counter)->text(),
                                                      child<QLabel>(window, stone)->text(), asked, level);
            if (question > 1) {
                QCOMPARE(focusName(), options + QStringLiteral("_0"));
                QVERIFY2(heard(QApplication::focusWidget()).contains(expected),
                         qPrintable(heard(QApplication::focusWidget()).join(QStringLiteral(" | "))));
                // The option is heard by its own text.
                QCOMPARE(heard(QApplication::focusWidget()).constFirst(),
                         child<QCheckBox>(window, options + QStringLiteral("_0"))->text());
            }
            answerRight(window, options, run());
            press(window, next);
        }
        QCOMPARE(env->prompts().size(), 1);
    }

    // The first question is heard as the test's page or window appears.
    void firstQuestionIsSpoken_data()
    {
        QTest::addColumn<int>("subject");
        QTest::newRow("keywords") << 1;
        QTest::newRow("meanings") << 0;
    }

    void firstQuestionIsSpoken()
    {
        QFETCH(int, subject);
        press(course, "cmdSubjects_2");
        press(course, QStringLiteral("optTestSubjects_%1").arg(subject));
        press(course, "cmdTestNext_0");
        if (subject == 0) {
            press(course, "chkTestType_2");
            press(course, "cmdTestNext_1");
        }
        press(course, "optTestLevel_0");
        press(course, "cmdTestNext_2");
        const bool keywords = subject == 1;
        QWidget* window = keywords ? static_cast<QWidget*>(course) : platform::Forms::find<frmLearnRunesMeaningTest>();
        const QString stone = child<QLabel>(window, keywords ? "lblTestStone" : "lblMeaningTestStoneName")->text();
        QVERIFY(stone != QStringLiteral("Stone Name"));
        QCOMPARE(focusName(), keywords ? QStringLiteral("chkKeywords_0") : QStringLiteral("chkMeaning_0"));
        QVERIFY(heard(QApplication::focusWidget())
                    .contains(spokenQuestionOf(QStringLiteral("Question 1"), stone,
                                               keywords ? QStringLiteral("Keywords") : QStringLiteral("Meanings"),
                                               BeginnerLevel)));
    }

    // The result list takes the focus as it appears, with a caret, and the Down key reaches
    // every line, the total line too.
    void resultIsReadLineByLine_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("total");
        QTest::newRow("keywords") << 1 << "24 Correct Out Of  24 Keywords";
        QTest::newRow("meanings") << 0 << "24 Correct Out Of  24 Descriptions";
    }

    void resultIsReadLineByLine()
    {
        QFETCH(int, subject);
        QFETCH(QString, total);
        const bool keywords = subject == 1;
        press(course, "cmdSubjects_2");
        press(course, QStringLiteral("optTestSubjects_%1").arg(subject));
        press(course, "cmdTestNext_0");
        if (!keywords) {
            press(course, "chkTestType_0");
            press(course, "cmdTestNext_1");
        }
        press(course, "optTestLevel_0");
        press(course, "cmdTestNext_2");
        QWidget* window = keywords ? static_cast<QWidget*>(course) : platform::Forms::find<frmLearnRunesMeaningTest>();
        for (int question = 1; question <= QuestionCount; ++question) {
            const TestRun& run =
                keywords ? course->testRun() : qobject_cast<frmLearnRunesMeaningTest*>(window)->testRun();
            answerRight(window, keywords ? QStringLiteral("chkKeywords") : QStringLiteral("chkMeaning"), run);
            press(window, keywords ? QStringLiteral("cmdNextQuestion") : QStringLiteral("cmdNextQuestion1"));
        }
        QVERIFY(env->messages.empty());
        QCOMPARE(frontPage(course), QStringLiteral("picTestResult"));
        auto* result = child<QPlainTextEdit>(course, "txtResult");
        QTRY_COMPARE(QApplication::focusWidget(), result);
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(result->textCursor().position(), 0);
        const QStringList lines = linesReadDownwards(result);
        QCOMPARE(lines.size(), 26);
        QVERIFY2(lines[0].startsWith(QLatin1String("01.")), qPrintable(lines[0]));
        QCOMPARE(lines[24], QString(99, QLatin1Char('-')));
        QCOMPARE(lines[25], total);
    }

    // Read-only boxes take the focus with a caret and no selection, and are read whole: a
    // reader reads the line at the caret and then any selection, so a box that selects its
    // text on Tab is heard twice.
    void readOnlyBoxesAreReadOnceAndWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("keywords") << "txtKeywords" << "Wealth, Mobility, Fulfillment, Intuition";
        QTest::newRow("alternative names") << "txtAlternativeNames" << "Faihu, Foeh, Fe";
        QTest::newRow("reverse meaning") << "txtMeaning_1" << "";
    }

    void readOnlyBoxesAreReadOnceAndWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, firstLine);
        press(course, "cmdSubjects_1");
        auto* text = qobject_cast<QPlainTextEdit*>(child<QWidget>(course, box));
        QVERIFY2(text, "a text box with a caret");
        QVERIFY(text->isReadOnly());
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        // Tab comes to it from the box before it.
        QWidget* before = text->previousInFocusChain();
        while (before->focusPolicy() == Qt::NoFocus || !before->isVisible())
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(focusName(), box);
        QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(text)->textInterface();
        QCOMPARE(read->selectionCount(), 0);
        int start = 0;
        int end = 0;
        const QString line = read->textAtOffset(read->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        if (!firstLine.isEmpty())
            QCOMPARE(line.trimmed(), firstLine);
        QCOMPARE(start, 0);
        QVERIFY(!line.trimmed().isEmpty());
    }

    // A goal's box and "Save" are heard with their goal, and each save that wrote the file is
    // told; a change of the text takes the notice back.
    void goalSavesAreTold_data()
    {
        QTest::addColumn<int>("goal");
        QTest::newRow("Goal 1") << 1;
        QTest::newRow("Goal 2") << 2;
    }

    void goalSavesAreTold()
    {
        QFETCH(int, goal);
        const QString n = QString::number(goal);
        press(course, "cmdSubjects_3");
        press(course, QStringLiteral("chkGoal") + n);
        auto* save = child<QPushButton>(course, QStringLiteral("cmdGoal") + n);
        QCOMPARE(save->text(), QStringLiteral("Save"));
        QCOMPARE(heard(save).constFirst(), QStringLiteral("Save Goal ") + n);
        QCOMPARE(heard(child<QWidget>(course, QStringLiteral("txtGoal") + n)).constFirst(), QStringLiteral("Goal ") + n);

        auto* notice = course->findChild<QLabel*>(QStringLiteral("lblGoal%1Saved").arg(n));
        QVERIFY2(notice, "a notice of the save");
        QVERIFY(!notice->isVisible());
        for (int time = 0; time < 2; ++time) {
            press(course, QStringLiteral("cmdGoal") + n);
            QCOMPARE(focusName(), save->objectName());
            QVERIFY(notice->isVisible());
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
            QCOMPARE(told->role(), QAccessible::Notification);
            QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Goal %1 saved").arg(n));
        }
        child<QPlainTextEdit>(course, QStringLiteral("txtGoal") + n)->insertPlainText(QStringLiteral("Learn Isa"));
        QVERIFY(!notice->isVisible());
    }

    void failedGoalSaveIsNotToldAsSaved()
    {
        // A folder in the goal file's place: the file cannot be written.
        const QDir folder(env->userFolder());
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Goal1.txt"))));
        QVERIFY(folder.mkdir(QStringLiteral("Goal1.txt")));
        press(course, "cmdSubjects_3");
        press(course, "chkGoal1");
        press(course, "cmdGoal1");
        QCOMPARE(env->messages.size(), std::size_t(1));
        auto* notice = course->findChild<QLabel*>(QStringLiteral("lblGoal1Saved"));
        QVERIFY2(notice, "a notice of the save");
        QVERIFY(!notice->isVisible());
    }

    // Tab goes round the window: from its last control back to "Settings", and the options'
    // scroll area is no stop on the way.
    void tabReachesEveryStop_data()
    {
        QTest::addColumn<bool>("meaningWindow");
        QTest::newRow("course window") << false;
        QTest::newRow("meaning window") << true;
    }

    void tabReachesEveryStop()
    {
        QFETCH(bool, meaningWindow);
        QWidget* window = course;
        QStringList expected{"cmdSubjects_0", "cmdSubjects_1", "cmdSubjects_2", "cmdSubjects_3"};
        if (meaningWindow) {
            press(course, "cmdSubjects_2");
            press(course, "optTestSubjects_0");
            press(course, "cmdTestNext_0");
            press(course, "chkTestType_0");
            press(course, "cmdTestNext_1");
            press(course, "optTestLevel_0");
            press(course, "cmdTestNext_2");
            window = platform::Forms::find<frmLearnRunesMeaningTest>();
            expected = QStringList{"chkMeaning_0", "chkMeaning_1", "chkMeaning_2", "chkMeaning_3", "chkMeaning_4",
                                   "cmdNextQuestion1"};
        }
        QStringList stops;
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && window->isAncestorOf(first));
        for (int guard = 0; guard < 40; ++guard) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now && window->isAncestorOf(now), qPrintable(focusName()));
            stops << now->objectName();
            if (now == first)
                break;
        }
        QCOMPARE(stops.constLast(), first->objectName());
        for (const QString& stop : expected)
            QVERIFY2(stops.contains(stop), qPrintable(stops.join(QStringLiteral(", "))));
        QVERIFY2(!stops.contains(QStringLiteral("optionArea")), qPrintable(stops.join(QStringLiteral(", "))));
    }

    // A choice is heard with the description that stands beside it.
    void choicesAreHeardWithTheirDescriptions_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("description");
        QTest::newRow("First Aett") << "chkGroups_0" << "lblLabel_1";
        QTest::newRow("Third Aett") << "chkGroups_2" << "lblLabel_3";
        QTest::newRow("Stone Meanings") << "optTestSubjects_0" << "lblCaptions_0";
        QTest::newRow("Stone Keywords") << "optTestSubjects_1" << "lblCaptions_1";
        QTest::newRow("Merkstave Stones") << "chkTestType_2" << "lblCaptions_9";
        QTest::newRow("Advanced") << "optTestLevel_1" << "lblCaptions_4";
    }

    void choicesAreHeardWithTheirDescriptions()
    {
        QFETCH(QString, choice);
        QFETCH(QString, description);
        const QString beside = child<QLabel>(course, description)->text();
        QVERIFY(!beside.isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>(course, choice))->text(QAccessible::Description),
                 beside);
    }

    // After the last rune the offer of a test: No leaves the focus on "<< Back", never on a
    // link; Yes opens the wizard on its first choice.
    void offerAfterTheLastRune_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("focused");
        QTest::newRow("No") << platform::vbNo << "cmdBack";
        QTest::newRow("Yes") << platform::vbYes << "optTestSubjects_0";
    }

    void offerAfterTheLastRune()
    {
        QFETCH(int, answer);
        QFETCH(QString, focused);
        press(course, "cmdSubjects_1");
        for (int step = 1; step < 24; ++step)
            press(course, "cmdNext");
        QVERIFY(env->messages.empty());
        env->queueAnswer(answer);
        press(course, "cmdNext");
        QCOMPARE(env->messages.size(), std::size_t(1));
        QCOMPARE(focusName(), focused);
    }

private:
    std::unique_ptr<TestEnvironment> env;
    frmMDI* main = nullptr;
    frmLearnRunesMain* course = nullptr;
};

ORVANEL_TEST_MAIN(TestRunesScreenReader)
#include "test_runes_screen_reader.moc"
