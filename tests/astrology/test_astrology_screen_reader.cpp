// The astrology course as a screen-reader user meets it, keyboard only: after each step (a run
// started, Next, Back, Next Question, the report, Back To Main) the focus lands on what comes
// next, and what a reader speaks there (the study item's heading, the question with its counter,
// the report line by line, the lists' captions and entries) is what the accessibility interface
// offers.
#include "courses/astrology/frmLearnAstrologyMain.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

#include "controls.h"
#include "platform/forms.h"
#include "courses/astrology/logic/glyph_words.h"
#include "shell/answer_group.h"
#include "shell/choice_text_box.h"

using namespace modLearnAstrologyRun;

namespace {

const QString Instruction = QStringLiteral("Select one option from the given choices below.");

frmLearnAstrologyMain* openActiveCourse()
{
    frmLearnAstrologyMain* w = platform::Forms::instance<frmLearnAstrologyMain>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qFatal("the astrology window did not become active");
    return w;
}

// A button pressed from the keyboard: focused, then Space.
void press(QWidget* w, const QString& button)
{
    auto* control = child<QPushButton>(w, button);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
}

// A pick in a list, as the user makes it.
void pick(QWidget* w, const QString& list, int index)
{
    auto* box = child<QComboBox>(w, list);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Chooses the run on the options page and presses "Next".
void startRun(QWidget* w, bool learn, int subject, int attribute)
{
    child<QRadioButton>(w, learn ? "optOption_0" : "optOption_1")->setChecked(true);
    pick(w, learn ? "cboLearnOptionMain" : "cboTestOptionMain", subject);
    pick(w, learn ? "cboLearnOptionSub" : "cboTestOptionSub", attribute);
    press(w, "cmdNext");
}

QString focusName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The name of the answer group a reader finds above object in the accessible tree, or "" when
// none holds it.
QString groupHeardAbove(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    for (QAccessibleInterface* up = accessible ? accessible->parent() : nullptr; up; up = up->parent())
        if (qobject_cast<AnswerGroup*>(up->object()))
            return up->text(QAccessible::Name);
    return {};
}

// The item the question on screen asks about, as the test page shows it.
QString askedItem(const frmLearnAstrologyMain* w)
{
    const int question = w->runState().CurrentIndex;
    const int item = w->testState().QuestionItems[question];
    if (w->runState().AsksForName())
        return QStringLiteral("Glyph asked: ") +
               modLearnAstrology::GlyphWords(w->runState().SubjectIndex == modLearnAstrologyRun::SubjectPlanets
                                                 ? modLearnAstrologyRun::PictureList::Planets
                                                 : modLearnAstrologyRun::PictureList::Signs,
                                             item);
    return w->runState().ShownName(item);
}

bool hasCaret(Qt::TextInteractionFlags flags)
{
    return flags.testFlag(Qt::TextSelectableByKeyboard) && flags.testFlag(Qt::TextSelectableByMouse);
}

} // namespace

class TestAstrologyScreenReader : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // After each step the focus is on the control named, and a reader hears it by the name
    // given: a study text by its heading, an answer first by its question (the group above it,
    // "{item}" standing for the item asked), any other control by its own name.
    void focusAfterEachStep_data()
    {
        QTest::addColumn<bool>("learn");
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("heard");
        const QStringList none;
        const auto answers = [](int n) { return QStringList(n, QStringLiteral("cmdNextQuestion")); };

        QTest::newRow("study: run started") << true << SubjectHouses << 0 << none << "lblLabel_3"
                                            << "1st House. House Name.";
        QTest::newRow("study: Next") << true << SubjectHouses << 0 << QStringList{"cmdNextDesc"} << "lblLabel_3"
                                     << "2nd House. House Name.";
        QTest::newRow("study: Next, Next, Back")
            << true << SubjectSigns << 1 << QStringList{"cmdNextDesc", "cmdNextDesc", "cmdBackDesc"} << "lblLabel_3"
            << "Taurus. Dates.";
        QTest::newRow("study: glyphs") << true << SubjectPlanets << 0 << QStringList{"cmdNextDesc", "cmdNextDesc"}
                                       << "lblLabel_3" << "Jupiter. Glyphs (Image).";
        QTest::newRow("study: Back refused at the first record")
            << true << SubjectSigns << 1 << QStringList{"cmdBackDesc"} << "cmdBackDesc" << "Back";
        QTest::newRow("study: Back To Main") << true << SubjectSigns << 4 << QStringList{"cmdNextDesc", "cmdBackToMain_0"}
                                             << "optOption_0" << "Learn Option";

        const QString asked = QStringLiteral("{item}. %1. ") + Instruction;
        QTest::newRow("test: first question") << false << SubjectSigns << 4 << none << "optAnswer_Choice_0"
                                              << "Question 1 of 12. " + asked.arg("Keywords");
        QTest::newRow("test: Next Question") << false << SubjectSigns << 4 << answers(1) << "optAnswer_Choice_0"
                                             << "Question 2 of 12. " + asked.arg("Keywords");
        QTest::newRow("test: house question") << false << SubjectHouses << 5 << answers(2) << "optAnswer_Choice_0"
                                              << "Question 3 of 12. " + asked.arg("Mantra");
        QTest::newRow("test: glyph question") << false << SubjectPlanets << 0 << none << "optAnswer_Choice_0"
                                              << "Question 1 of 10. " + asked.arg("Glyphs (Image)");
        QTest::newRow("test: last question") << false << SubjectPlanets << 2 << answers(9) << "optAnswer_Choice_0"
                                             << "Question 10 of 10. " + asked.arg("Keywords");
        QTest::newRow("test: report") << false << SubjectPlanets << 2 << answers(10) << "RTB" << "Test result";
        QTest::newRow("test: Back To Main")
            << false << SubjectHouses << 0 << answers(12) + QStringList{"cmdBackToMain_1"} << "optOption_1"
            << "Test Criteria";
    }

    void focusAfterEachStep()
    {
        QFETCH(bool, learn);
        QFETCH(int, subject);
        QFETCH(int, attribute);
        QFETCH(QStringList, presses);
        QFETCH(QString, focus);
        QFETCH(QString, heard);
        frmLearnAstrologyMain* w = openActiveCourse();
        startRun(w, learn, subject, attribute);
        for (const QString& button : presses)
            press(w, button);

        QCOMPARE(focusName(), focus);
        QWidget* focused = QApplication::focusWidget();
        if (auto* answer = qobject_cast<QRadioButton*>(focused); answer && focus.startsWith(QLatin1String("optAnswer"))) {
            QCOMPARE(groupHeardAbove(answer), QString(heard).replace(QStringLiteral("{item}"), askedItem(w)));
            // Then the answer itself, by its text.
            const int slot = focus.section(QLatin1Char('_'), -1).toInt();
            QCOMPARE(accessibleName(answer), child<ChoiceTextBox>(w, "txtAnswer_Choice_" + QString::number(slot))
                                                 ->toPlainText());
            QVERIFY(answer->isChecked());
        } else {
            QCOMPARE(accessibleName(focused), heard);
        }
    }

    // The study text: the record's text from its start, with a caret the arrow keys move.
    void studyTextIsReadLineByLine()
    {
        frmLearnAstrologyMain* w = openActiveCourse();
        startRun(w, true, SubjectPlanets, 7);
        press(w, "cmdNextDesc");
        press(w, "cmdNextDesc");
        auto* text = child<QPlainTextEdit>(w, "lblLabel_3");
        QCOMPARE(QApplication::focusWidget(), text);
        QCOMPARE(text->toPlainText(), QStringLiteral("9th House - The House of Travel\n12th House - The House of Shortcomings"));
        QVERIFY(hasCaret(text->textInteractionFlags()));
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->textCursor().position(), 0);
        QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 1);
        // A message at either end leaves the record and the text as they were.
        press(w, "cmdBackDesc");
        press(w, "cmdBackDesc");
        press(w, "cmdBackDesc");
        QCOMPARE(env->lastPrompt(), QStringLiteral("You are at the first record"));
        QCOMPARE(accessibleName(text), QStringLiteral("Sun. Ruler for House."));
    }

    // The report takes the focus with its caret at the start; the arrow keys read on, down to
    // the score, and Tab leaves the box.
    void reportIsReadLineByLine_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("questions");
        QTest::newRow("signs") << SubjectSigns << 12;
        QTest::newRow("planets") << SubjectPlanets << 10;
        QTest::newRow("houses") << SubjectHouses << 12;
    }

    void reportIsReadLineByLine()
    {
        QFETCH(int, subject);
        QFETCH(int, questions);
        frmLearnAstrologyMain* w = openActiveCourse();
        startRun(w, false, subject, 1);
        for (int q = 0; q < questions; ++q)
            press(w, "cmdNextQuestion");
        auto* report = child<QTextEdit>(w, "RTB");
        QCOMPARE(QApplication::focusWidget(), report);
        QVERIFY(hasCaret(report->textInteractionFlags()));
        QCOMPARE(report->textCursor().position(), 0);
        QTest::keyClick(report, Qt::Key_Down);
        QTest::keyClick(report, Qt::Key_Down);
        QCOMPARE(report->textCursor().block().text(), w->runState().SubjectCaption + " - " + w->runState().AttributeCaption);
        QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(report->textCursor().block().text(),
                 QStringLiteral("%1 Correct out of %2 Questions").arg(w->testState().Score()).arg(questions));
        // What a reader reads through the text interface is the whole report.
        QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(report)->textInterface();
        QVERIFY(read);
        QVERIFY(read->text(0, read->characterCount()).endsWith(report->textCursor().block().text()));
        QTest::keyClick(report, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdBackToMain_1"));
    }

    // Each answer is one Tab stop, its option named by its text; the text beside it takes no
    // focus but still picks the option when clicked.
    void eachAnswerIsOneStop()
    {
        frmLearnAstrologyMain* w = openActiveCourse();
        startRun(w, false, SubjectSigns, 4);
        for (int slot = 0; slot < 5; ++slot) {
            auto* box = child<ChoiceTextBox>(w, "txtAnswer_Choice_" + QString::number(slot));
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
            QCOMPARE(accessibleName(child<QRadioButton>(w, "optAnswer_Choice_" + QString::number(slot))),
                     box->toPlainText());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focusName(), QStringLiteral("optAnswer_Choice_1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdNextQuestion"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("optAnswer_Choice_1"));
        auto* third = child<ChoiceTextBox>(w, "txtAnswer_Choice_2");
        QTest::mouseClick(third->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(child<QRadioButton>(w, "optAnswer_Choice_2")->isChecked());
    }

    // Choosing an answer with the arrow keys brings its whole row into view, where the long
    // texts of a house test make the column scroll.
    void arrowKeysBringTheChosenAnswerIntoView()
    {
        frmLearnAstrologyMain* w = openActiveCourse();
        startRun(w, false, SubjectHouses, 3);
        // The page lays the new texts out, as the event loop would before the next key.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* column = child<QScrollArea>(w, "answerArea");
        for (int slot = 1; slot < 5; ++slot) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(focusName(), "optAnswer_Choice_" + QString::number(slot));
            auto* box = child<ChoiceTextBox>(w, "txtAnswer_Choice_" + QString::number(slot));
            const QRect shown = column->viewport()->rect();
            const QRect row(box->mapTo(column->viewport(), QPoint(0, 0)), box->size());
            QVERIFY2(row.height() > shown.height() || shown.contains(row),
                     qPrintable(QStringLiteral("slot %1 at %2..%3, view 0..%4")
                                    .arg(slot).arg(row.top()).arg(row.bottom()).arg(shown.bottom())));
        }
        QVERIFY2(column->verticalScrollBar()->value() > 0, "the house texts did not make the column scroll");
    }

    // The lists are heard by what they are and their entry, after every change.
    void listsAreHeardByCaptionAndEntry_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("heard");
        QTest::newRow("learn subject") << "cboLearnOptionMain" << 2 << "Learn subject: Learn By Houses";
        QTest::newRow("learn attribute") << "cboLearnOptionSub" << 1 << "Learn attribute: Dates";
        QTest::newRow("test subject") << "cboTestOptionMain" << 1 << "Test subject: Test By Planets";
        QTest::newRow("test attribute") << "cboTestOptionSub" << 15 << "Test attribute: Flower Essence";
    }

    void listsAreHeardByCaptionAndEntry()
    {
        QFETCH(QString, list);
        QFETCH(int, entry);
        QFETCH(QString, heard);
        frmLearnAstrologyMain* w = openActiveCourse();
        // The lists of the mode chosen are the ones enabled.
        child<QRadioButton>(w, list.startsWith(QLatin1String("cboTest")) ? "optOption_1" : "optOption_0")->setChecked(true);
        auto* box = child<QComboBox>(w, list);
        QCOMPARE(accessibleName(box), heard.section(QStringLiteral(": "), 0, 0) + ": " + box->currentText());
        box->setFocus();
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(accessibleName(box), heard);
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestAstrologyScreenReader)
#include "test_astrology_screen_reader.moc"
