// The tarot course as a screen reader meets it, keyboard only: after each step of the course
// the keyboard focus stands where the learner goes on, and what a reader speaks of it (the
// focused control's name, the group around it, its caret) says what the page now shows.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTest>
#include <algorithm>

#include "courses/tarot/frmLearnTarotMain.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "shell/main_window.h"
#include "tarot_decks.h"
#include "tarot_environment.h"
#include "tarot_window.h"
#include "test_main.h"

using namespace tarot_window;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("<none>"); }

QString heardName(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

// The name of the nearest group around the control that screen readers speak on entering it,
// or "<no group>".
QString groupAround(QWidget* control)
{
    for (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control)->parent(); face;
         face = face->parent()) {
        if (face->role() == QAccessible::Grouping)
            return face->text(QAccessible::Name);
        if (face->role() == QAccessible::Window || face->role() == QAccessible::Application)
            break;
    }
    return QStringLiteral("<no group>");
}

// Presses the focused control with the space bar, as a learner does.
void pressFocused()
{
    QVERIFY(focused());
    QTest::keyClick(focused(), Qt::Key_Space);
}

// Moves the focus to a control by Tab, as a learner does, and presses it. No more Tab presses
// than the window has controls, so that a control out of reach fails instead of looping.
void tabToAndPress(QWidget* target)
{
    for (int steps = 0; focused() != target && steps < 200; ++steps)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), target);
    pressFocused();
}

// Answers the question on screen by keyboard, on the answer the focus stands on and the ones
// after it, until "Next Question" has the focus.
void answerByKeyboard(frmLearnTarotMain* window)
{
    auto* next = child<QPushButton>(window, "cmdNextQuestion");
    for (int steps = 0; focused() != next && steps < 40; ++steps) {
        if (qobject_cast<QAbstractButton*>(focused()) && !static_cast<QAbstractButton*>(focused())->isChecked())
            pressFocused();
        else
            QTest::keyClick(focused(), Qt::Key_Tab);
    }
    QCOMPARE(focused(), next);
}

// What is expected after a step: the focused control, and texts a reader speaks with it (its
// name, or the name of its group when the row says so).
struct Heard {
    QString focus;
    QStringList words;
};

// The steps of the course: each brings a freshly opened window to the moment to check.
enum class Step {
    TestMeDescription,
    NextDescriptionQuestion,
    ReversedQuestion,
    TestMeKeywords,
    NextKeywordQuestion,
    TestMeOnTheMemorizer,
    LastAnswer,
    Memorize,
    NextCard,
    PreviousCard,
    TabShownByProgram,
    SetNewGoals,
    SaveGoal,
    SaveRefused,
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestTarotScreenReader : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TarotEnvironment>(); }
    void cleanup() { env.reset(); }

    void eachStepFocusesWhatComesNext_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("focus");
        // Spoken with the focus: "group:" for the name of the group around the focused answer;
        // "<card>" stands for the card the page shows.
        QTest::addColumn<QStringList>("words");
        QTest::newRow("test: Test Me, description") << Step::TestMeDescription << "optAnswer_2"
            << QStringList{"group:Question: 1 of 78.", "group:shown upright", "group:Description.",
                           "group:Select one option.", "group:<card>"};
        QTest::newRow("test: Next Question, description") << Step::NextDescriptionQuestion << "optAnswer_2"
            << QStringList{"group:Question: 2 of 78.", "group:Description.", "group:<card>"};
        QTest::newRow("test: a reversed card") << Step::ReversedQuestion << "optAnswer_1"
            << QStringList{"group:shown reversed", "group:<card>"};
        QTest::newRow("test: Test Me, keywords") << Step::TestMeKeywords << "chkKeywords_0"
            << QStringList{"group:Question: 1 of 78.", "group:Keywords.", "group:You must choose 7 keywords.", "group:<card>"};
        QTest::newRow("test: Next Question, keywords") << Step::NextKeywordQuestion << "chkKeywords_0"
            << QStringList{"group:Question: 2 of 78.", "group:You must choose 3 keywords.", "group:<card>"};
        QTest::newRow("test: Test Me on the memorizer") << Step::TestMeOnTheMemorizer << "optAnswer_2"
            << QStringList{"group:Question: 1 of 22.", "group:<card>"};
        QTest::newRow("test: the last answer shows the report") << Step::LastAnswer << "txtResult"
            << QStringList{"Test report"};
        QTest::newRow("study: Memorize Meaning / Keywords") << Step::Memorize << "txtNormalMeaning"
            << QStringList{"card 1 of 78", "Card Meaning", "<card>"};
        QTest::newRow("study: Next >>") << Step::NextCard << "txtNormalMeaning"
            << QStringList{"card 2 of 78", "<card>"};
        QTest::newRow("study: << Previous") << Step::PreviousCard << "txtNormalMeaning"
            << QStringList{"card 1 of 78", "<card>"};
        QTest::newRow("tabs: File > Settings during a test") << Step::TabShownByProgram << "chkMajor"
            << QStringList{"Major Arcana"};
        QTest::newRow("goals: Set New Goals") << Step::SetNewGoals << "txtGoalName" << QStringList{"Name Of Goal"};
        QTest::newRow("goals: Save / Update Goal") << Step::SaveGoal << "lblEditMode"
            << QStringList{"Goal saved: Court cards"};
        QTest::newRow("goals: a refused save") << Step::SaveRefused << "cmdSaveGoals"
            << QStringList{"Save / Update Goal"};
    }
    void eachStepFocusesWhatComesNext()
    {
        QFETCH(Step, step);
        QFETCH(QString, focus);
        QFETCH(QStringList, words);
        frmLearnTarotMain* window = open();
        QVERIFY(window);
        reach(window, step);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(focusedName(), focus);
        const QString name = heardName(focused());
        const QString group = groupAround(focused());
        for (QString word : words) {
            // The card the page shows: on the test page its name label, on the memorizer its heading.
            word.replace(QLatin1String("<card>"), shownCardName(window));
            const bool inGroup = word.startsWith(QLatin1String("group:"));
            const QString heard = inGroup ? group : name;
            if (inGroup)
                word.remove(0, 6);
            QVERIFY2(heard.contains(word), qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(heard, word)));
        }
    }

    // A study text and the report are read line by line: they take a caret at the place the
    // learner reads from.
    void studyTextsAndTheReportHaveACaret_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("atStart");
        QTest::newRow("a card's meaning, from its start") << Step::NextCard << true;
        QTest::newRow("the report, at its summary") << Step::LastAnswer << false;
    }
    void studyTextsAndTheReportHaveACaret()
    {
        QFETCH(Step, step);
        QFETCH(bool, atStart);
        frmLearnTarotMain* window = open();
        QVERIFY(window);
        reach(window, step);
        auto* box = qobject_cast<QPlainTextEdit*>(focused());
        QVERIFY(box);
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(!box->toPlainText().isEmpty());
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), atStart ? 0 : text->characterCount());
    }

    // Each drop-down list is heard by its caption and entry, and each change by the arrow keys
    // changes what is heard.
    void listsAreHeardWithCaptionAndEntry_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("caption");
        QTest::newRow("percentage") << "" << "Combo3" << "Select Achieved Percentage Of Goal";
        QTest::newRow("start day") << "mydtpStartingDate" << "cboDate" << "Goal start day";
        QTest::newRow("start month") << "mydtpStartingDate" << "cboMonth" << "Goal start month";
        QTest::newRow("start year") << "mydtpStartingDate" << "cboYear" << "Goal start year";
        QTest::newRow("end day") << "mydtpEndingDate" << "cboDate" << "Goal end day";
        QTest::newRow("end month") << "mydtpEndingDate" << "cboMonth" << "Goal end month";
        QTest::newRow("end year") << "mydtpEndingDate" << "cboYear" << "Goal end year";
    }
    void listsAreHeardWithCaptionAndEntry()
    {
        QFETCH(QString, picker);
        QFETCH(QString, list);
        QFETCH(QString, caption);
        frmLearnTarotMain* window = open();
        QVERIFY(window);
        reach(window, Step::SetNewGoals);
        QWidget* holder = picker.isEmpty() ? static_cast<QWidget*>(window) : child<QWidget>(window, picker);
        auto* box = child<QComboBox>(holder, list);
        box->setFocus();
        QCOMPARE(focused(), box);
        // Away from the first entry, so that both arrow keys move.
        box->setCurrentIndex(1);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            const QString before = box->currentText();
            QTest::keyClick(box, key);
            QVERIFY(box->currentText() != before);
            QCOMPARE(heardName(box), caption + QStringLiteral(": ") + box->currentText());
        }
    }

    // An answer is one keyboard stop: its option, which carries the answer's text; the box that
    // shows the text is none. The arrow keys go from option to option.
    void eachAnswerIsOneStop()
    {
        frmLearnTarotMain* window = open();
        QVERIFY(window);
        startTestByKeyboard(window, 0, 2);
        QStringList walked{focusedName()};
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(focused(), Qt::Key_Down);
            walked << focusedName();
        }
        QCOMPARE(walked, (QStringList{"optAnswer_0", "optAnswer_1", "optAnswer_2", "optAnswer_3", "optAnswer_4",
                                      "optAnswer_5", "optAnswer_6"}));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QVERIFY2(!focusedName().startsWith(QLatin1String("Shape1")), qPrintable(focusedName()));
        for (int i = 0; i < 7; ++i) {
            QWidget* option = child<QWidget>(window, QStringLiteral("optAnswer_%1").arg(i));
            QCOMPARE(heardName(option), child<QTextEdit>(window, QStringLiteral("Shape1_%1").arg(i))->toPlainText());
        }
    }

    // A text box that takes the focus and a new text at once is told focused first: a reader
    // that hears of its new text first takes it for focused already and never speaks its name.
    void aFocusedTextBoxIsToldFocusedBeforeItsNewText_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::newRow("Memorize Meaning / Keywords") << "" << "cmdSetOption" << "txtNormalMeaning";
        QTest::newRow("Next >>") << "cmdSetOption" << "cmdNext" << "txtNormalMeaning";
        QTest::newRow("Set New Goals") << "mnuTabGoals" << "cmdNewGoal" << "txtGoalName";
    }
    void aFocusedTextBoxIsToldFocusedBeforeItsNewText()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, button);
        QFETCH(QString, box);
        frmLearnTarotMain* window = open();
        QVERIFY(window);
        // Only a running accessibility bus (not the offscreen platform) delivers the events.
        if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
            !QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000))
            QSKIP("needs an active accessibility bus");
        if (setUp.startsWith(QLatin1String("mnu")))
            child<QAction>(window, setUp)->trigger();
        else if (!setUp.isEmpty())
            tabToAndPress(child<QWidget>(window, setUp));
        // Something to replace in the goal's name.
        if (auto* name = window->findChild<QLineEdit*>(box))
            name->setText(QStringLiteral("Old goal"));
        static QObject* watched = nullptr;
        static QList<QAccessible::Event> told;
        watched = child<QWidget>(window, box);
        told.clear();
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->object() == watched)
                told << event->type();
        });
        tabToAndPress(child<QWidget>(window, button));
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(focusedName(), box);
        const auto isTextChange = [](QAccessible::Event event) {
            return event == QAccessible::TextCaretMoved || event == QAccessible::TextInserted ||
                   event == QAccessible::TextRemoved || event == QAccessible::TextUpdated;
        };
        const auto firstText = std::find_if(told.cbegin(), told.cend(), isTextChange);
        QVERIFY2(firstText != told.cend(), "the box was told no new text");
        QVERIFY2(std::find(told.cbegin(), firstText, QAccessible::Focus) != firstText, "told its new text before its focus");
    }

    // The tab list is a keyboard stop of its own, just before the page's controls.
    void theTabListIsReachable()
    {
        frmLearnTarotMain* window = open();
        QVERIFY(window);
        QCOMPARE(focusedName(), QStringLiteral("chkMajor"));
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(qobject_cast<QTabBar*>(focused()));
        QTest::keyClick(focused(), Qt::Key_Left);
        QCOMPARE(shownTab(window), 0);
        QVERIFY(qobject_cast<QTabBar*>(focused()));
    }

private:
    // The tarot window over the main window, both active, with the card database of the build.
    // Opened by the keyboard from its launcher; the focus goes into it.
    frmLearnTarotMain* open()
    {
        if (!tarot_decks::installBuiltDatabase())
            return nullptr;
        frmMDI* main = startMainWindow();
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            return nullptr;
        auto* launcher = child<QWidget>(main, QStringLiteral("cmdSelectOption_2"));
        launcher->setFocus();
        QTest::keyClick(launcher, Qt::Key_Space);
        auto* window = platform::Forms::find<frmLearnTarotMain>();
        if (!window || !QTest::qWaitFor([window] { return focused() && window->isAncestorOf(focused()); }, 5000))
            return nullptr;
        return window;
    }

    QString shownCardName(frmLearnTarotMain* window)
    {
        const char* label = shownTab(window) == 2 ? "lblCardNameMemorize" : "lblCardName";
        return child<QLabel>(window, QLatin1String(label))->text();
    }

    void startTestByKeyboard(frmLearnTarotMain* window, int type, int level, bool reversed = false)
    {
        chooseTest(window, type, level, reversed);
        tabToAndPress(child<QWidget>(window, "cmdStartTest2"));
    }

    void reach(frmLearnTarotMain* window, Step step)
    {
        switch (step) {
        case Step::TestMeDescription:
            startTestByKeyboard(window, 0, 0);
            break;
        case Step::NextDescriptionQuestion:
            startTestByKeyboard(window, 0, 0);
            answerByKeyboard(window);
            pressFocused();
            break;
        case Step::ReversedQuestion:
            startTestByKeyboard(window, 0, 1, true);
            for (int question = 1; question < 78 && child<QLabel>(window, "lblIsReversed")->text().isEmpty(); ++question) {
                answerByKeyboard(window);
                pressFocused();
            }
            QCOMPARE(child<QLabel>(window, "lblIsReversed")->text(), QStringLiteral("Reversed"));
            break;
        case Step::TestMeKeywords:
            startTestByKeyboard(window, 1, 2);
            break;
        case Step::NextKeywordQuestion:
            startTestByKeyboard(window, 1, 0);
            answerByKeyboard(window);
            pressFocused();
            break;
        case Step::TestMeOnTheMemorizer:
            chooseTest(window, 0, 0);
            child<QCheckBox>(window, "chkMinor")->setChecked(false);
            tabToAndPress(child<QWidget>(window, "cmdSetOption"));
            tabToAndPress(child<QWidget>(window, "cmdStartTest"));
            break;
        case Step::LastAnswer:
            child<QCheckBox>(window, "chkMinor")->setChecked(false);
            startTestByKeyboard(window, 0, 0);
            for (int question = 1; question <= 22; ++question) {
                answerByKeyboard(window);
                pressFocused();
            }
            QCOMPARE(env->lastPrompt(), QStringLiteral("Test Complete"));
            break;
        case Step::Memorize:
            tabToAndPress(child<QWidget>(window, "cmdSetOption"));
            break;
        case Step::NextCard:
            tabToAndPress(child<QWidget>(window, "cmdSetOption"));
            tabToAndPress(child<QWidget>(window, "cmdNext"));
            break;
        case Step::PreviousCard:
            tabToAndPress(child<QWidget>(window, "cmdSetOption"));
            tabToAndPress(child<QWidget>(window, "cmdNext"));
            tabToAndPress(child<QWidget>(window, "cmdPrevious"));
            break;
        case Step::TabShownByProgram:
            startTestByKeyboard(window, 0, 0);
            child<QAction>(window, "mnuTabSettings")->trigger();
            break;
        case Step::SetNewGoals:
            child<QAction>(window, "mnuTabGoals")->trigger();
            tabToAndPress(child<QWidget>(window, "cmdNewGoal"));
            break;
        case Step::SaveGoal:
            child<QAction>(window, "mnuTabGoals")->trigger();
            tabToAndPress(child<QWidget>(window, "cmdNewGoal"));
            QTest::keyClicks(focused(), QStringLiteral("Court cards"));
            tabToAndPress(child<QWidget>(window, "cmdSaveGoals"));
            QVERIFY(env->messages.empty());
            break;
        case Step::SaveRefused:
            child<QAction>(window, "mnuTabGoals")->trigger();
            tabToAndPress(child<QWidget>(window, "cmdNewGoal"));
            tabToAndPress(child<QWidget>(window, "cmdSaveGoals"));
            QCOMPARE(env->prompts(), QStringList{"Goal name can't be blank."});
            break;
        }
    }

    std::unique_ptr<TarotEnvironment> env;
};

ORVANEL_TEST_MAIN(TestTarotScreenReader)
#include "test_tarot_screen_reader.moc"
