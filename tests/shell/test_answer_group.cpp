// What a screen reader meets when a question is asked: the answers' group named by the question
// with the focus on an answer inside it; and drop-down lists heard with their entries.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "shell/answer_group.h"
#include "shell/combo_value.h"
#include "test_main.h"

class TestAnswerGroup : public QObject {
    Q_OBJECT

private slots:
    // The rows expect spokenQuestion to drop empty and blank parts and to join the rest with
    // spaces, adding a full stop only to a part that does not already end in its own mark.
    // "Question about:" keeps its colon and "Which meaning fits?" its question mark, while "Leo"
    // becomes "Leo.".
    void questionsAreSpokenInParts_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("counter, item, kind") << QStringList{"Question 3 of 12", "Leo", "Keywords"}
                                             << "Question 3 of 12. Leo. Keywords.";
        QTest::newRow("empty parts left out") << QStringList{"Question 1 of 5", "", "  ", "Glyph asked"}
                                              << "Question 1 of 5. Glyph asked.";
        QTest::newRow("own ending kept") << QStringList{"Question about:", "Gebo", "Which meaning fits?"}
                                         << "Question about: Gebo. Which meaning fits?";
    }
    void questionsAreSpokenInParts()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, spoken);
        QCOMPARE(spokenQuestion(parts), spoken);
    }

    // The next question's focus comes from the button that asked for it into the named group.
    void askingNamesTheGroupAndFocusesAnAnswer()
    {
        // A real, shown and active window is needed because focus moves are only checked once the
        // window holds the keyboard focus; without qWaitForWindowActive the focus comparisons
        // could fail.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* group = new AnswerGroup(&window);
        auto* answers = new QVBoxLayout(group);
        QRadioButton* first = new QRadioButton(QStringLiteral("Curious"), group);
        QRadioButton* second = new QRadioButton(QStringLiteral("Patient"), group);
        answers->addWidget(first);
        answers->addWidget(second);
        auto* next = new QPushButton(QStringLiteral("Next Question"), &window);
        layout->addWidget(group);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on the button that asks, so the later checks show that ask moves it away.
        next->setFocus();

        // ask names the group with the spoken question and gives the focus to the answer passed
        // in.
        group->ask(QStringLiteral("Question 1 of 12. Leo. Keywords."), second);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(group);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Question 1 of 12. Leo. Keywords."));
        // QTRY_COMPARE retries, since the focus change may only arrive through the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), second);
        // The answer is inside the group a reader names it by.
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(second);
        QCOMPARE(focused->parent()->object(), group);

        // A widget outside the group is never given the focus.
        next->setFocus();
        // The name still changes to the new question, but the focus stays on the button, because
        // the widget passed in lies outside the group.
        group->ask(QStringLiteral("Question 2 of 12."), next);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Question 2 of 12."));
        QCOMPARE(QApplication::focusWidget(), next);
    }

    void listsAreHeardWithTheirEntry()
    {
        QComboBox list;
        list.addItems({QStringLiteral("November"), QStringLiteral("December")});
        // announce makes the list's accessible name "label: current entry" and keeps it in step
        // with the current index.
        combo_value::announce(&list, QStringLiteral("Goal start month"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Goal start month: November"));
        list.setCurrentIndex(1);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Goal start month: December"));
        // The Description carries the entry alone, without the label.
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("December"));
        list.show();
        list.setFocus();
        // A key press changes the entry the way a user does, and the name follows it just as it
        // does for setCurrentIndex.
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Goal start month: November"));
        // With no entries left, the name is the label alone, with no colon.
        list.clear();
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Goal start month"));
    }
};

ORVANEL_TEST_MAIN(TestAnswerGroup)
#include "test_answer_group.moc"
