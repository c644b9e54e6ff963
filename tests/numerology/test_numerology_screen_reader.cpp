// The numerology course as a screen reader meets it, keyboard only: after each step of the
// wizard, the learn walk and the tests, the focus is on what comes next, and the groups around
// it carry the words the reader says first (the frame's caption, the prompt, the question);
// texts are read line by line with a caret; an answer is one Tab stop.
#include "courses/numerology/frmLearnNumerologyMain.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "controls.h"
#include "platform/forms.h"

namespace {

const QString StartPrompt = QStringLiteral("Select one option below and click on the button to continue.");
const QString OptionsPrompt = QStringLiteral("Select one of the following options and click on Next to continue.");
const QString MemorizePrompt = QStringLiteral("Select the options which you would like to memorize.");
const QString TestSubjectsPrompt = QStringLiteral("Select the options which you would like to take the test in.");
const QString SignificanceInstruction = QStringLiteral("Select one option from the given choices below.");
const QString InterpretationInstruction =
    QStringLiteral("Select the correct interpretation for the number displayed at the bottom.");

// A step that answers the question on screen with its first row.
const QString Answer = QStringLiteral("answer");

QStringList startTest(bool bySignificance)
{
    return {"optMain_1", "cmdNext", bySignificance ? "optOption_0" : "optOption_1", "cmdNext2"};
}

QStringList learnBySignificance() { return {"optMain_0", "cmdNext", "optOption_0", "cmdNext2"}; }

QStringList times(int n, const QString& step) { return QStringList(n, step); }

// The access key of "Next Question", pressed where the focus is.
const QString NextQuestionKey = QStringLiteral("Alt+Q");

// What the keyboard does: Tab to the control (the focus is put there), then Space.
void press(QWidget* window, const QString& name)
{
    auto* control = child<QWidget>(window, name);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
}

void run(QWidget* window, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step == NextQuestionKey) {
            // The button clicks as it is let go, a moment after the key.
            auto* button = child<QAbstractButton>(window, QStringLiteral("cmdNextQuestion"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
        } else if (step == Answer) {
            press(window, QStringLiteral("optChoice_0"));
            press(window, QStringLiteral("cmdNextQuestion"));
        } else {
            press(window, step);
        }
    }
}

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// What Orca says of the groups around the focus as the focus comes into them: the name of
// each named group up to the window, outermost first. Orca passes over a group whose only
// child bears the group's own name, taking it for mere layout.
QStringList heardGroups(QWidget* focus, QWidget* window)
{
    QStringList heard;
    for (QAccessibleInterface* a = accessible(focus)->parent(); a && a->object() != window; a = a->parent()) {
        const QString name = a->text(QAccessible::Name);
        if (a->role() != QAccessible::Grouping || name.isEmpty())
            continue;
        if (a->childCount() == 1 && a->child(0)->text(QAccessible::Name) == name)
            continue;
        heard.prepend(name);
    }
    return heard;
}

QString lineAtCaret(QAccessibleTextInterface* text)
{
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
}

} // namespace

class TestNumerologyScreenReader : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = platform::Forms::instance<frmLearnNumerologyMain>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup()
    {
        window = nullptr;
        env.reset();
    }

    // {subject} in an expected text stands for what the question page asks about.
    void focusLandsOnWhatComesNext_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("focusName");
        QTest::addColumn<QStringList>("heard");

        // Start and options pages.
        QTest::newRow("window opens") << QStringList{} << "optMain_0" << "Learn Numerology" << QStringList{StartPrompt};
        QTest::newRow("proceed to learning") << QStringList{"optMain_0", "cmdNext"} << "optOption_0"
                                             << "Learn By Significance of Numbers"
                                             << QStringList{"Learn Options", OptionsPrompt};
        QTest::newRow("proceed to a test") << QStringList{"optMain_1", "cmdNext"} << "optOption_0"
                                           << "Test By Significance of Numbers"
                                           << QStringList{"Test Options", OptionsPrompt};
        QTest::newRow("Back on the options page")
            << QStringList{"optMain_1", "cmdNext", "optOption_1", "cmdBack2"} << "optMain_0" << "Learn Numerology"
            << QStringList{StartPrompt};

        // The learn walk: the study text, named by its subject.
        QTest::newRow("learn by significance") << learnBySignificance() << "RTBLearn" << "Life Path Number"
                                               << QStringList{"Learn By Significance"};
        QTest::newRow("learn Next") << learnBySignificance() + QStringList{"cmdNextLearn"} << "RTBLearn"
                                    << "Destiny / Expression Number" << QStringList{"Learn By Significance"};
        QTest::newRow("learn Back") << learnBySignificance() + QStringList{"cmdNextLearn", "cmdBackLearn"}
                                    << "RTBLearn" << "Life Path Number" << QStringList{"Learn By Significance"};
        QTest::newRow("learn Back on the first subject (message)")
            << learnBySignificance() + QStringList{"cmdBackLearn"} << "cmdBackLearn" << "" << QStringList{"Learn By Significance"};
        QTest::newRow("Back To Main") << learnBySignificance() + QStringList{"cmdBackToMain"} << "optMain_0"
                                      << "Learn Numerology" << QStringList{StartPrompt};
        const QStringList learnSubjects{"optMain_0", "cmdNext", "optOption_1", "cmdNext2"};
        QTest::newRow("subjects to memorize") << learnSubjects << "chkSubject_0" << "Life Path Number"
                                              << QStringList{"Learn By Interpretation", MemorizePrompt};
        QTest::newRow("subjects chosen for study")
            << learnSubjects + QStringList{"chkSubject_3", "chkSubject_9", "cmdNext3"} << "RTBLearn"
            << "Inner Dreams / Personality Number" << QStringList{"Learn By Interpretation"};
        QTest::newRow("Back on the subjects") << learnSubjects + QStringList{"cmdBack3"} << "optOption_1"
                                              << "Learn By Interpretation of Numbers"
                                              << QStringList{"Learn Options", OptionsPrompt};

        // The tests: each question heard as the focus comes to its first answer.
        QTest::newRow("first question by significance")
            << startTest(true) << "optChoice_0" << ""
            << QStringList{"Test By Significance", "Question 1 of 10. {subject}. " + SignificanceInstruction};
        QTest::newRow("Next Question") << startTest(true) + QStringList{"optChoice_2", "cmdNextQuestion"}
                                       << "optChoice_0" << ""
                                       << QStringList{"Test By Significance",
                                                      "Question 2 of 10. {subject}. " + SignificanceInstruction};
        QTest::newRow("Next Question by its access key from an answer")
            << startTest(true) + QStringList{"optChoice_3", NextQuestionKey} << "optChoice_0" << ""
            << QStringList{"Test By Significance", "Question 2 of 10. {subject}. " + SignificanceInstruction};
        QTest::newRow("Next Question without a choice (message)")
            << startTest(true) + QStringList{"cmdNextQuestion"} << "cmdNextQuestion" << ""
            << QStringList{"Test By Significance"};
        QTest::newRow("subjects to be tested in") << startTest(false) << "chkSubject_0" << "Life Path Number"
                                                  << QStringList{"Test By Interpretation", TestSubjectsPrompt};
        const QStringList interpretation = startTest(false) + QStringList{"chkSubject_4", "cmdNext3"};
        QTest::newRow("first question by interpretation")
            << interpretation << "optChoice_0" << ""
            << QStringList{"Test By Interpretation", "Question 1 of 5. {subject}. " + InterpretationInstruction};
        QTest::newRow("fifth question by interpretation")
            << interpretation + times(4, Answer) << "optChoice_0" << ""
            << QStringList{"Test By Interpretation", "Question 5 of 5. {subject}. " + InterpretationInstruction};

        // The report after the last answer, and the way back.
        QTest::newRow("report by interpretation") << interpretation + times(5, Answer) << "RTBTestResult"
                                                  << "Test result" << QStringList{"Test Result: Interpretation"};
        QTest::newRow("report by significance") << startTest(true) + times(10, Answer) << "RTBTestResult"
                                                << "Test result" << QStringList{"Test Result: Significance"};
        QTest::newRow("Main Screen") << interpretation + times(5, Answer) + QStringList{"cmdGoToMain"} << "optMain_1"
                                     << "Test Numerology" << QStringList{StartPrompt};
    }

    void focusLandsOnWhatComesNext()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, focus);
        QFETCH(QString, focusName);
        QFETCH(QStringList, heard);
        run(window, steps);

        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), focus);
        if (!focusName.isEmpty())
            QCOMPARE(accessible(focused)->text(QAccessible::Name), focusName);
        heard.replaceInStrings(QStringLiteral("{subject}"), child<QLabel>(window, "lblSubjectName")->text());
        QCOMPARE(heardGroups(focused, window), heard);

        // A text to read takes the caret, at its start.
        if (auto* box = qobject_cast<QTextEdit*>(focused)) {
            QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
            QCOMPARE(accessible(box)->textInterface()->cursorPosition(), 0);
            QVERIFY(!box->toPlainText().isEmpty());
        }
    }

    // Each answer is heard once: its option button carries the text, the box beside it is no
    // Tab stop, and Tab goes from the answers to "Next Question" and back.
    void anAnswerIsOneTabStop_data()
    {
        QTest::addColumn<bool>("bySignificance");
        QTest::newRow("significance") << true;
        QTest::newRow("interpretation") << false;
    }
    void anAnswerIsOneTabStop()
    {
        QFETCH(bool, bySignificance);
        run(window, startTest(bySignificance) + (bySignificance ? QStringList{} : QStringList{"chkSubject_12", "cmdNext3"}));
        for (int i = 0; i < 5; ++i) {
            const QString text = child<QTextEdit>(window, QStringLiteral("txtOption_%1").arg(i))->toPlainText();
            QVERIFY(!text.isEmpty());
            QCOMPARE(accessible(child<QRadioButton>(window, QStringLiteral("optChoice_%1").arg(i)))->text(QAccessible::Name),
                     text);
            QCOMPARE(child<QWidget>(window, QStringLiteral("txtOption_%1").arg(i))->focusPolicy(), Qt::NoFocus);
        }
        QWidget* first = QApplication::focusWidget();
        QCOMPARE(first->objectName(), QStringLiteral("optChoice_0"));
        // The arrow keys go from answer to answer, Space chooses.
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optChoice_1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(child<QRadioButton>(window, "optChoice_1")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdNextQuestion"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optChoice_1"));
    }

    // The study text and the report are read line by line, from their first line to their
    // last (the report's last line is its score).
    void textsAreReadLineByLine_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("study text") << learnBySignificance() << "RTBLearn" << "Significance"
                                    << "^Life path Number = 4$";
        QTest::newRow("report") << startTest(false) + QStringList{"chkSubject_0", "cmdNext3"} + times(5, Answer)
                                << "RTBTestResult" << "Life Path Number \\d+"
                                << "^\\d Correct out of 5 Questions$";
    }
    void textsAreReadLineByLine()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, box);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);
        run(window, steps);
        auto* text = child<QTextEdit>(window, box);
        QCOMPARE(QApplication::focusWidget(), text);
        QAccessibleTextInterface* reader = accessible(text)->textInterface();
        QStringList lines{lineAtCaret(reader)};
        QVERIFY2(QRegularExpression(QLatin1Char('^') + firstLine + QLatin1Char('$')).match(lines.first()).hasMatch(),
                 qPrintable(lines.first()));
        // Down until the caret stays put; a text has far fewer lines than this bound.
        for (int step = 0; step < 1000; ++step) {
            const int before = reader->cursorPosition();
            QTest::keyClick(text, Qt::Key_Down);
            if (reader->cursorPosition() == before)
                break;
            lines << lineAtCaret(reader);
        }
        QVERIFY(lines.size() > 3);
        QVERIFY2(QRegularExpression(lastLine).match(lines.last()).hasMatch(), qPrintable(lines.last()));
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(lineAtCaret(reader), lines.first());
        // Keys move the caret only: the text stays as written.
        QVERIFY(text->isReadOnly());
    }

    // Orca takes a caret move in a focused box for the focus itself and then stays silent on
    // the focus, and reads out changes of the focused control: the focus must come to a text
    // before its text is written (caret moves), and leave the subject boxes and the answers
    // before they are unticked or change.
    void focusComesBeforeTheChanges_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("change");
        const QStringList learnSubjects{"optMain_0", "cmdNext", "optOption_1", "cmdNext2", "chkSubject_3"};
        QTest::newRow("study text from the options page") << QStringList{"optMain_0", "cmdNext", "optOption_0"}
                                                          << "cmdNext2" << "RTBLearn" << "caret RTBLearn";
        QTest::newRow("study text after Next") << learnBySignificance() << "cmdNextLearn" << "RTBLearn"
                                               << "caret RTBLearn";
        QTest::newRow("study text from the subjects") << learnSubjects << "cmdNext3" << "RTBLearn"
                                                      << "untick chkSubject_3";
        QTest::newRow("answers changed after the access key") << startTest(true) + QStringList{"optChoice_1"}
                                                              << NextQuestionKey << "cmdNextQuestion"
                                                              << "text txtOption_1";
        QTest::newRow("report after the last answer")
            << startTest(true) + times(9, Answer) + QStringList{"optChoice_0"} << "cmdNextQuestion" << "RTBTestResult"
            << "caret RTBTestResult";
    }
    void focusComesBeforeTheChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, step);
        QFETCH(QString, focus);
        QFETCH(QString, change);
        run(window, steps);
        QStringList timeline;
        QObject watcher;
        connect(qApp, &QApplication::focusChanged, &watcher, [&timeline](QWidget*, QWidget* now) {
            if (now)
                timeline << QStringLiteral("focus ") + now->objectName();
        });
        for (QTextEdit* box : window->findChildren<QTextEdit*>()) {
            connect(box, &QTextEdit::cursorPositionChanged, &watcher,
                    [&timeline, box] { timeline << QStringLiteral("caret ") + box->objectName(); });
            connect(box, &QTextEdit::textChanged, &watcher,
                    [&timeline, box] { timeline << QStringLiteral("text ") + box->objectName(); });
        }
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            connect(box, &QCheckBox::toggled, &watcher, [&timeline, box](bool on) {
                if (!on)
                    timeline << QStringLiteral("untick ") + box->objectName();
            });
        run(window, {step});
        const qsizetype focused = timeline.indexOf(QStringLiteral("focus ") + focus);
        const qsizetype changed = timeline.indexOf(change);
        QVERIFY2(focused >= 0 && changed > focused, qPrintable(timeline.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<TestEnvironment> env;
    frmLearnNumerologyMain* window = nullptr;
};

ORVANEL_TEST_MAIN(TestNumerologyScreenReader)
#include "test_numerology_screen_reader.moc"
