// The goals page: loading, the two views, new, save, update, mark and delete with their
// messages, control states and file contents, file problems, and the keyboard and screen
// reader paths to the list's check boxes and the view options.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "../common/controls.h"
#include "../common/fixtures.h"
#include "../common/heard_value.h"
#include "../common/size_limit.h"
#include "test_main.h"
#include "courses/tarot/date_picker.h"
#include "courses/tarot/goals_page.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "shell/exact_text.h"

namespace {

// Drives a real GoalsPage against goal files written beforehand, with the clock fixed at Today in
// init, and checks labels, fields, control states, prompts and file bytes after each user action.
// open() builds a fresh page and loads the file, so every test writes its file first; showPage()
// is needed only where real mouse, keyboard or focus events must reach the window. Actions reach
// the page by clicks, keys, screen reader actions or direct calls, and file problems are staged
// through the environment's folder blocking or a size limit. The environment's message list shows
// what the user was told.
const QDate Today(2009, 9, 24);
// Arcana has a two-line description, Done is the only achieved goal, and Suits has an empty
// description at 0 percent.
const QByteArray CourtCards = "\"Memorise the court cards\",#2009-09-21#,#2009-09-28#,\"Three cards a day\",#FALSE#,40\r\n";
const QByteArray Arcana = "\"Learn the major arcana\",#2009-09-01#,#2009-12-01#,\"Line one\r\nLine two\",#FALSE#,10\r\n";
const QByteArray Done = "\"Done goal\",#2009-01-01#,#2009-02-01#,\"x\",#TRUE#,100\r\n";
const QByteArray Suits = "\"Suits\",#2009-09-20#,#2009-10-20#,\"\",#FALSE#,0\r\n";

// These are the exact texts of the two critical prompts that Save can raise.
const QString DateMessage = QStringLiteral("Starting date can't be same or later than ending date.");
const QString NameMessage = QStringLiteral("Goal name can't be blank.");

QString goalsPath() { return platform::UserDataFile(QStringLiteral("goals.txt")); }

void writeGoals(const QByteArray& bytes)
{
    QFile file(goalsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray goalsBytes()
{
    QFile file(goalsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// The page shows shares with the system locale's decimal point, so the expected text is written
// with a point and has it swapped.
QString progressText(const QString& expected, int achieved)
{
    QString share = expected;
    share.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return QStringLiteral("You should have achieved %1%. You have actually achieved %2%").arg(share).arg(achieved);
}

} // namespace

class TestGoalsPage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // A fixed "now" makes day counts and progress depend only on the dates each test picks.
        platform::setFixedNow(QDateTime(Today, QTime(9, 30)));
    }
    void cleanup()
    {
        // The page is destroyed first, while the environment it was created in still exists.
        page.reset();
        env.reset();
    }

    void withoutFileThePageStaysEmpty()
    {
        open();
        QCOMPARE(listed(), QStringList());
        for (const char* name : {"txtGoalName", "txtGoalDesc", "cmdSaveGoals", "Combo3"})
            QVERIFY2(!control<QWidget>(name)->isEnabled(), name);
        QVERIFY(!picker("mydtpStartingDate")->Enabled());
        QVERIFY(env->messages.empty());
        // Loading without a file does not create one.
        QVERIFY(!QFile::exists(goalsPath()));
    }

    void loadShowsTheCurrentGoalsAndTheFirstOne()
    {
        // Done sits between the two current goals and must be left out of the current view.
        writeGoals(CourtCards + Done + Arcana);
        open();
        QCOMPARE(listed(), (QStringList{"Memorise the court cards", "Learn the major arcana"}));
        QVERIFY(control<QRadioButton>("optGoals_0")->isChecked());
        QTreeWidgetItem* first = list()->topLevelItem(0);
        QCOMPARE(list()->currentItem(), first);
        QVERIFY(first->isSelected());
        QVERIFY(first->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(first->checkState(0), Qt::Unchecked);
        expectFields("Memorise the court cards", "Three cards a day", QDate(2009, 9, 21), QDate(2009, 9, 28), 40);
        // 21 to 28 September is 7 days; from today, the 24th, 4 remain; 3 of 7 days passed gives
        // 42.86 percent against the 40 achieved.
        QCOMPARE(label("lblDayCount"), QStringLiteral("7"));
        QCOMPARE(label("lblDaysRemaining"), QStringLiteral("4"));
        QCOMPARE(label("lblInfo"), progressText("42.86", 40));
        for (const char* name : {"txtGoalName", "txtGoalDesc", "cmdSaveGoals", "Combo3"})
            QVERIFY2(control<QWidget>(name)->isEnabled(), name);
        QVERIFY(picker("mydtpStartingDate")->Enabled());
        QVERIFY(env->messages.empty());
    }

    // A screen reader hears each value with its caption, reads it as the label's text, and
    // hears the new value after each change.
    void valuesAreHeardWithTheirCaptions_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("changed");
        // Selecting Arcana gives 91 days from 1 September to 1 December, 68 days remaining, and 23
        // of 91 days passed, which is 25.27 percent.
        QTest::newRow("day count") << "lblDayCount" << "Total Day(s) To Achieve Goal" << "7" << "91";
        QTest::newRow("days remaining") << "lblDaysRemaining" << "Day(s) Remaining To Achieve Goal" << "4" << "68";
        QTest::newRow("progress") << "lblInfo" << "Progress" << progressText("42.86", 40) << progressText("25.27", 10);
    }

    void valuesAreHeardWithTheirCaptions()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, changed);
        writeGoals(CourtCards + Arcana);
        open();
        auto* shown = control<QLabel>(qPrintable(label));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
        // The accessible name joins the caption and the value, while the text interface gives the
        // value alone.
        QCOMPARE(accessible->text(QAccessible::Name), caption + QStringLiteral(": ") + value);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), value);

        list()->setCurrentItem(list()->topLevelItem(1));
        QCOMPARE(shown->text(), changed);
        QVERIFY_HEARD(shown, caption);
        QCOMPARE(accessible->text(QAccessible::Name), caption + QStringLiteral(": ") + changed);

        // Without goals the caption is heard alone.
        for (int row = 0; row < 2; ++row)
            list()->topLevelItem(row)->setCheckState(0, Qt::Checked);
        // With both goals checked, Delete removes every goal, leaving the labels empty.
        control<QPushButton>("cmdDeleteGoals")->click();
        QCOMPARE(accessible->text(QAccessible::Name), caption);
        QCOMPARE(text->characterCount(), 0);
    }

    void aClickedItemShowsItsGoal()
    {
        writeGoals(CourtCards + Arcana + Suits);
        open();
        // Mouse and key clicks need the window shown and active.
        showPage();
        QTreeWidgetItem* arcana = list()->topLevelItem(1);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(arcana).center());
        // The CR LF stored in the file comes back as a single line break in the field.
        expectFields("Learn the major arcana", "Line one\nLine two", QDate(2009, 9, 1), QDate(2009, 12, 1), 10);
        QCOMPARE(label("lblDayCount"), QStringLiteral("91"));
        QCOMPARE(label("lblInfo"), progressText("25.27", 10));
        // Down from Arcana selects Suits, whose empty description and 0 percent replace Arcana's.
        QTest::keyClick(list(), Qt::Key_Down);
        expectFields("Suits", "", QDate(2009, 9, 20), QDate(2009, 10, 20), 0);
    }

    void viewsShowCurrentOrAchievedGoals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("view");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("achieved") << CourtCards + Done << 1 << QStringList{"Done goal"};
        QTest::newRow("achieved, none") << CourtCards << 1 << QStringList{};
        QTest::newRow("current again") << CourtCards + Done << 0 << QStringList{"Memorise the court cards"};
        QTest::newRow("current, none") << Done << 0 << QStringList{};
    }

    void viewsShowCurrentOrAchievedGoals()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, view);
        QFETCH(QStringList, shown);
        writeGoals(file);
        open();
        // The achieved view is always picked first, so the current-view rows also prove that
        // switching back refreshes the list.
        control<QRadioButton>("optGoals_1")->click();
        if (view == 0)
            control<QRadioButton>("optGoals_0")->click();
        QCOMPARE(listed(), shown);
        for (int row = 0; row < list()->topLevelItemCount(); ++row)
            QCOMPARE(bool(list()->topLevelItem(row)->flags() & Qt::ItemIsUserCheckable), view == 0);
        QCOMPARE(control<QPushButton>("cmdSaveGoals")->isEnabled(), !shown.isEmpty());
        QCOMPARE(picker("mydtpEndingDate")->Enabled(), !shown.isEmpty());
        // value(0) is an empty string when nothing is shown, so an empty view must also clear the
        // name.
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), shown.value(0));
    }

    void newGoalIsAppendedAtZeroPercent_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("from the current view") << 0;
        QTest::newRow("from the achieved view") << 1;
    }

    void newGoalIsAppendedAtZeroPercent()
    {
        QFETCH(int, view);
        writeGoals(CourtCards + Done);
        open();
        showPage();
        control<QRadioButton>(qPrintable(QStringLiteral("optGoals_%1").arg(view)))->click();
        control<QPushButton>("cmdNewGoal")->click();
        // New clears the fields and proposes one week from today at 0 percent.
        expectFields("", "", Today, Today.addDays(7), 0);
        QCOMPARE(label("lblDayCount"), QStringLiteral("7"));
        QVERIFY(!label("lblEditMode").isEmpty());
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("txtGoalName"));
        for (const char* name : {"txtGoalName", "txtGoalDesc", "cmdSaveGoals", "Combo3"})
            QVERIFY2(control<QWidget>(name)->isEnabled(), name);

        QTest::keyClicks(control<QLineEdit>("txtGoalName"), "Reversed cards");
        control<QPlainTextEdit>("txtGoalDesc")->setPlainText("two\nlines");
        // A percentage is picked here, yet the saved line below ends in 0: a new goal is saved at
        // 0 percent.
        control<QComboBox>("Combo3")->setCurrentIndex(60);
        control<QPushButton>("cmdSaveGoals")->click();

        QVERIFY(env->messages.empty());
        // The goal is appended after the existing lines, with the dates New proposed and the
        // description's line break written as CR LF.
        QCOMPARE(goalsBytes(), CourtCards + Done +
                                   "\"Reversed cards\",#2009-09-24#,#2009-10-01#,\"two\r\nlines\",#FALSE#,0\r\n");
        // After a save the page returns to the current view and shows its first goal, not the one
        // saved.
        QVERIFY(control<QRadioButton>("optGoals_0")->isChecked());
        QCOMPARE(listed(), (QStringList{"Memorise the court cards", "Reversed cards"}));
        QCOMPARE(list()->currentItem(), list()->topLevelItem(0));
        QVERIFY(list()->topLevelItem(0)->isSelected());
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QStringLiteral("Memorise the court cards"));
        QCOMPARE(label("lblEditMode"), QStringLiteral("Goal saved: Reversed cards"));
        // The next goal shown is no longer the one just saved.
        list()->setCurrentItem(list()->topLevelItem(1));
        QVERIFY(label("lblEditMode").isEmpty());
    }

    void saveChecksDatesThenName_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The start stays today from New and the end is today plus days, so 0 and -1 break the
        // date rule while 1 passes it.
        QTest::newRow("same day") << 0 << "n" << DateMessage;
        QTest::newRow("end before start") << -1 << "n" << DateMessage;
        // When both are wrong only the date message appears, so dates are checked before the name.
        QTest::newRow("dates are checked first") << 0 << "" << DateMessage;
        QTest::newRow("empty name") << 1 << "" << NameMessage;
        QTest::newRow("one day later") << 1 << "n" << "";
        // A name of blanks does not count as blank and is saved.
        QTest::newRow("a name of blanks") << 1 << "   " << "";
    }

    void saveChecksDatesThenName()
    {
        QFETCH(int, days);
        QFETCH(QString, name);
        QFETCH(QString, message);
        writeGoals(CourtCards);
        open();
        control<QPushButton>("cmdNewGoal")->click();
        picker("mydtpEndingDate")->setValue(Today.addDays(days));
        control<QLineEdit>("txtGoalName")->setText(name);
        control<QPlainTextEdit>("txtGoalDesc")->setPlainText("typed");
        control<QPushButton>("cmdSaveGoals")->click();
        if (message.isEmpty()) {
            QVERIFY(env->messages.empty());
            QCOMPARE(listed(), (QStringList{"Memorise the court cards", name}));
            return;
        }
        // There is exactly one critical prompt and nothing is written; the typed name and
        // description stay for correction.
        QCOMPARE(env->prompts(), QStringList{message});
        QCOMPARE(env->messages.front().style, platform::vbCritical);
        QCOMPARE(goalsBytes(), CourtCards);
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), name);
        QCOMPARE(control<QPlainTextEdit>("txtGoalDesc")->toPlainText(), QStringLiteral("typed"));
    }

    void updateOverwritesTheSelectedGoal()
    {
        writeGoals(CourtCards + Arcana + Done);
        open();
        // Row 1 of the current view is Arcana.
        list()->setCurrentItem(list()->topLevelItem(1));
        control<QLineEdit>("txtGoalName")->setText("Major arcana");
        control<QComboBox>("Combo3")->setCurrentIndex(70);
        picker("mydtpEndingDate")->setValue(QDate(2010, 1, 31));
        control<QPushButton>("cmdSaveGoals")->click();
        QVERIFY(env->messages.empty());
        // The start date and description stay as loaded; only the name, the end date and 70
        // percent change, and the line keeps its place between the others.
        QCOMPARE(goalsBytes(), CourtCards +
                                   "\"Major arcana\",#2009-09-01#,#2010-01-31#,\"Line one\r\nLine two\",#FALSE#,70\r\n" + Done);
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QStringLiteral("Memorise the court cards"));
    }

    void updateKeepsAnAchievedGoalAchieved()
    {
        writeGoals(CourtCards + Done);
        open();
        // Done is the first achieved goal, so it is the one shown and updated.
        control<QRadioButton>("optGoals_1")->click();
        control<QLineEdit>("txtGoalName")->setText("Done, renamed");
        control<QPushButton>("cmdSaveGoals")->click();
        // The update keeps the achieved flag and the 100 percent.
        QCOMPARE(goalsBytes(), CourtCards + "\"Done, renamed\",#2009-01-01#,#2009-02-01#,\"x\",#TRUE#,100\r\n");
        // Saving returns to the current view, where the renamed goal no longer appears.
        QVERIFY(control<QRadioButton>("optGoals_0")->isChecked());
        QCOMPARE(listed(), QStringList{"Memorise the court cards"});
    }

    void clickingAnItemKeepsNewGoalMode()
    {
        writeGoals(CourtCards + Arcana);
        open();
        control<QPushButton>("cmdNewGoal")->click();
        // Selecting an item after New fills the fields but does not leave New mode.
        list()->setCurrentItem(list()->topLevelItem(1));
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QStringLiteral("Learn the major arcana"));
        // So this save appends a second copy instead of updating the selected goal.
        control<QPushButton>("cmdSaveGoals")->click();
        QCOMPARE(listed(), (QStringList{"Memorise the court cards", "Learn the major arcana", "Learn the major arcana"}));
    }

    void markAndDeleteTheCheckedGoals_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("view");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("shown");
        const QByteArray three = CourtCards + Arcana + Suits;
        // Marking keeps each goal's percentage; only the flag changes.
        const QByteArray doneCourt = "\"Memorise the court cards\",#2009-09-21#,#2009-09-28#,\"Three cards a day\",#TRUE#,40\r\n";
        const QByteArray doneSuits = "\"Suits\",#2009-09-20#,#2009-10-20#,\"\",#TRUE#,0\r\n";
        // The checked rows 0 and 2 are the court cards and Suits goals.
        QTest::newRow("mark two") << "cmdMarkAchived" << 0 << QList<int>{0, 2} << doneCourt + Arcana + doneSuits
                                  << QStringList{"Learn the major arcana"};
        QTest::newRow("mark none") << "cmdMarkAchived" << 0 << QList<int>{} << three
                                   << QStringList{"Memorise the court cards", "Learn the major arcana", "Suits"};
        // Achieved items cannot be ticked, so nothing is checked and the file keeps its three
        // lines.
        QTest::newRow("mark in the achieved view") << "cmdMarkAchived" << 1 << QList<int>{} << three
                                                   << QStringList{"Memorise the court cards", "Learn the major arcana", "Suits"};
        // Deleting rows 0 and 2 leaves only Arcana's line.
        QTest::newRow("delete two") << "cmdDeleteGoals" << 0 << QList<int>{0, 2} << Arcana << QStringList{"Learn the major arcana"};
        QTest::newRow("delete in the achieved view") << "cmdDeleteGoals" << 1 << QList<int>{} << three
                                                     << QStringList{"Memorise the court cards", "Learn the major arcana", "Suits"};
    }

    void markAndDeleteTheCheckedGoals()
    {
        QFETCH(QString, button);
        QFETCH(int, view);
        QFETCH(QList<int>, checked);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, shown);
        writeGoals(CourtCards + Arcana + Suits);
        open();
        if (view == 1)
            control<QRadioButton>("optGoals_1")->click();
        for (int row : checked)
            list()->topLevelItem(row)->setCheckState(0, Qt::Checked);
        control<QPushButton>(qPrintable(button))->click();
        QVERIFY(env->messages.empty()); // no question before deleting
        QCOMPARE(goalsBytes(), file);
        QCOMPARE(listed(), shown);
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), shown.value(0));
        // The list shows the current goals; the view option stays as it was.
        QVERIFY(control<QRadioButton>(qPrintable(QStringLiteral("optGoals_%1").arg(view)))->isChecked());
    }

    void deletingTheOnlyGoalEmptiesThePage()
    {
        writeGoals(CourtCards);
        open();
        list()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        control<QPushButton>("cmdDeleteGoals")->click();
        // The file is emptied, not removed; a missing file would give the "<no file>" marker
        // instead.
        QCOMPARE(goalsBytes(), QByteArray());
        QCOMPARE(listed(), QStringList());
        for (const char* name : {"txtGoalName", "txtGoalDesc", "Combo3", "cmdSaveGoals"})
            QVERIFY2(!control<QWidget>(name)->isEnabled(), name);
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QString());
        QCOMPARE(label("lblDayCount"), QString());
        QCOMPARE(label("lblInfo"), QString());
    }

    void goalsSurviveARestart()
    {
        // The page starts without a file.
        open();
        control<QPushButton>("cmdNewGoal")->click();
        // The name holds quotes, a comma and a non-ASCII character; the description adds no-break
        // spaces and a trailing line break, and all must survive the file.
        const QString name = QString::fromUtf8("The \"Tower\", reversed ♜");
        const QString description = QString::fromUtf8("First \"line\"\nSecond line, ü,\u00a010\u00a0days\n");
        control<QLineEdit>("txtGoalName")->setText(name);
        control<QPlainTextEdit>("txtGoalDesc")->setPlainText(description);
        // A leap day and the last day the picker allows.
        picker("mydtpStartingDate")->setValue(QDate(2024, 2, 29));
        picker("mydtpEndingDate")->setValue(QDate(2099, 12, 31));
        // This first save appends the goal at 0 percent.
        control<QPushButton>("cmdSaveGoals")->click();
        // An update stores the picked percentage.
        control<QComboBox>("Combo3")->setCurrentIndex(35);
        // After the first save the page shows its first current goal, the new one, so this save
        // updates it.
        control<QPushButton>("cmdSaveGoals")->click();

        // A new page reads the file afresh.
        page.reset();
        open();
        QCOMPARE(listed(), QStringList{name});
        expectFields(name, description, QDate(2024, 2, 29), QDate(2099, 12, 31), 35);
        QVERIFY(env->messages.empty());
    }

    void dayCountFollowsThePickers_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("count");
        QTest::newRow("a week") << QDate(2009, 9, 21) << QDate(2009, 9, 28) << "7";
        QTest::newRow("negative shown as it is") << QDate(2009, 9, 21) << QDate(2009, 9, 18) << "-3";
        QTest::newRow("zero") << QDate(2009, 9, 21) << QDate(2009, 9, 21) << "0";
        // 1980-01-01 to 2099-12-31 is 43829 days, more than a signed 16-bit count holds.
        QTest::newRow("whole range, beyond 16 bits") << QDate(1980, 1, 1) << QDate(2099, 12, 31) << "43829";
        QTest::newRow("whole range backwards") << QDate(2099, 12, 31) << QDate(1980, 1, 1) << "-43829";
    }

    void dayCountFollowsThePickers()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, count);
        writeGoals(CourtCards);
        open();
        picker("mydtpStartingDate")->setValue(start);
        picker("mydtpEndingDate")->setValue(end);
        QCOMPARE(label("lblDayCount"), count);
    }

    void screenReaderToggleChecksAGoal_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("mark") << "cmdMarkAchived"
                              << CourtCards + "\"Learn the major arcana\",#2009-09-01#,#2009-12-01#,\"Line one\r\nLine two\",#TRUE#,10\r\n" + Suits;
        QTest::newRow("delete") << "cmdDeleteGoals" << CourtCards + Suits;
    }

    void screenReaderToggleChecksAGoal()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, file);
        writeGoals(CourtCards + Arcana + Suits);
        open();
        QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list());
        // Child 0 is the header, so goal row r is child r + 1: Arcana, row 1, is child 2.
        QCOMPARE(listInterface->childCount(), 4); // the column header and three goals
        QAccessibleInterface* header = listInterface->child(0);
        QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Goals"));
        QAccessibleInterface* arcana = listInterface->child(2);
        QCOMPARE(arcana->text(QAccessible::Name), QStringLiteral("Learn the major arcana"));
        QCOMPARE(listInterface->indexOfChild(arcana), 2);
        QVERIFY(arcana->state().checkable);
        QVERIFY(!arcana->state().checked);
        QAccessibleActionInterface* actions = arcana->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(arcana->state().checked);
        // A second toggle unticks again.
        QAccessibleInterface* suits = listInterface->child(3);
        suits->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        suits->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!suits->state().checked);
        // Toggling is not selecting: the shown goal stays the first one.
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QStringLiteral("Memorise the court cards"));
        // Marking sets Arcana's flag and keeps its 10 percent; deleting drops its line.
        control<QPushButton>(qPrintable(button))->click();
        QCOMPARE(goalsBytes(), file);
    }

    void screenReaderPressShowsAGoal()
    {
        writeGoals(CourtCards + Arcana);
        open();
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list())->child(2);
        // Pressing an item both selects it and shows its goal.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QStringLiteral("Learn the major arcana"));
        QVERIFY(item->state().selected);
    }

    void achievedItemsOfferNoToggle()
    {
        writeGoals(Done);
        open();
        control<QRadioButton>("optGoals_1")->click();
        // Child 1 is the first row after the header, here the only achieved goal.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list())->child(1);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Done goal"));
        QVERIFY(!item->state().checkable);
        QVERIFY(!item->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Calling the toggle that is not offered must still not make the item checkable.
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!(list()->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable));
    }

    void spaceBarChecksTheCurrentGoal()
    {
        writeGoals(CourtCards + Arcana);
        open();
        showPage();
        list()->setFocus();
        list()->setCurrentItem(list()->topLevelItem(1));
        // Space ticks the current item when the list has focus.
        QTest::keyClick(list(), Qt::Key_Space);
        QCOMPARE(list()->topLevelItem(1)->checkState(0), Qt::Checked);
        // Marking the ticked Arcana leaves only the court cards goal current.
        control<QPushButton>("cmdMarkAchived")->click();
        QCOMPARE(listed(), QStringList{"Memorise the court cards"});
    }

    // A tick by mouse or keyboard is told to screen readers as a change of the item's state.
    // A goal shown by program (a save, a view change) moves no reader's focus into the list;
    // moving along the list with the keyboard does.
    void theListTellsItsCurrentGoalOnlyWithTheFocus()
    {
        writeGoals(CourtCards + Arcana);
        open();
        showPage();
        if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
            !QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000))
            QSKIP("needs an active accessibility bus");
        // The variable is static because the handler is a plain function pointer made from a
        // lambda that captures nothing.
        static QStringList focused;
        focused.clear();
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Focus)
                focused << event->accessibleInterface()->text(QAccessible::Name);
        });
        // Expected events, in order: the name field's focus, the list's own focus when it gets the
        // keyboard, and the item reached by Up; the programmatic setCurrentItem before that adds
        // none.
        control<QWidget>("txtGoalName")->setFocus();
        list()->setCurrentItem(list()->topLevelItem(1));
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Up);
        // The previous handler is restored before comparing, so a failed comparison does not leave
        // this one installed.
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(focused, (QStringList{"Name Of Goal", "Goals", "Memorise the court cards"}));
    }

    void keyboardTicksAreAnnounced()
    {
        writeGoals(CourtCards + Arcana);
        open();
        showPage();
        // Only a running accessibility bus (not the offscreen platform) delivers the events.
        if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
            !QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000))
            QSKIP("needs an active accessibility bus");
        static QStringList announced;
        announced.clear();
        // Only state changes that include the checked state count, recorded by item name.
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::StateChanged &&
                static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
                announced << event->accessibleInterface()->text(QAccessible::Name);
        });
        list()->setFocus();
        list()->setCurrentItem(list()->topLevelItem(1));
        QTest::keyClick(list(), Qt::Key_Space);
        QAccessible::installUpdateHandler(previous);
        // The single Space press must be announced once, with the ticked goal's name.
        QCOMPARE(announced, QStringList{"Learn the major arcana"});
    }

    void viewOptionsAnswerEveryWayOfPicking_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("screen reader") << "accessible";
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("program") << "program";
    }

    void viewOptionsAnswerEveryWayOfPicking()
    {
        QFETCH(QString, how);
        writeGoals(CourtCards + Done);
        open();
        showPage();
        auto* achieved = control<QRadioButton>("optGoals_1");
        if (how == "accessible") {
            QAccessibleInterface* option = QAccessible::queryAccessibleInterface(achieved);
            const QStringList actions = option->actionInterface()->actionNames();
            // Toggle is used when the option lists it, otherwise press; either must pick the view.
            option->actionInterface()->doAction(actions.contains(QAccessibleActionInterface::toggleAction())
                                                    ? QAccessibleActionInterface::toggleAction()
                                                    : QAccessibleActionInterface::pressAction());
        } else if (how == "keyboard") {
            control<QRadioButton>("optGoals_0")->setFocus();
            // Down moves the radio check from the current option to the achieved option.
            QTest::keyClick(control<QRadioButton>("optGoals_0"), Qt::Key_Down);
        } else {
            achieved->setChecked(true);
        }
        QVERIFY(achieved->isChecked());
        // Every way of picking must refresh the list to the achieved goals.
        QCOMPARE(listed(), QStringList{"Done goal"});
    }

    void everyControlHasANameAndTakesTheKeyboard()
    {
        open();
        // The three picker combos exist in both pickers, so findChildren returns, and the loop
        // checks, each copy.
        for (const char* name : {"optGoals_0", "optGoals_1", "ListView1", "txtGoalName", "txtGoalDesc", "Combo3",
                                 "cboDate", "cboMonth", "cboYear", "cmdNewGoal", "cmdSaveGoals", "cmdMarkAchived",
                                 "cmdDeleteGoals"}) {
            const auto widgets = page->findChildren<QWidget*>(name);
            QVERIFY2(!widgets.isEmpty(), name);
            for (QWidget* w : widgets) {
                QVERIFY2(w->focusPolicy() & Qt::TabFocus, name);
                QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(), name);
            }
        }
        // The start picker's month combo is named with a caption followed by the month it shows.
        QCOMPARE(QAccessible::queryAccessibleInterface(picker("mydtpStartingDate")->findChild<QComboBox*>("cboMonth"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Goal start month: September"));
    }

    void tabWalksThroughTheFieldsInOrder()
    {
        writeGoals(CourtCards);
        open();
        showPage();
        control<QWidget>("txtGoalName")->setFocus();
        QStringList walked;
        // Eight Tab presses from the name field cover the description, the percentage and both
        // pickers' three combos.
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // Picker combos are prefixed with their picker's name, because both pickers use the
            // same combo names.
            walked << (focus->parentWidget()->inherits("UserControl1") ? focus->parentWidget()->objectName() + "." : QString()) +
                          focus->objectName();
        }
        QCOMPARE(walked, (QStringList{"txtGoalDesc", "Combo3", "mydtpStartingDate.cboDate", "mydtpStartingDate.cboMonth",
                                      "mydtpStartingDate.cboYear", "mydtpEndingDate.cboDate", "mydtpEndingDate.cboMonth",
                                      "mydtpEndingDate.cboYear"}));
    }

    void damagedFileIsShownToldAndKept()
    {
        const QByteArray file = CourtCards + "not a goal\r\n" + "\"Old\",#1970-01-01#,#2009-01-01#,\"\",#FALSE#,0\r\n";
        writeGoals(file);
        open();
        // Loading raises one critical message that names both lines.
        QCOMPARE(env->messages.size(), std::size_t(1));
        QCOMPARE(env->messages.front().style, platform::vbCritical);
        QVERIFY2(env->lastPrompt().contains("line 2") && env->lastPrompt().contains("line 3"), qPrintable(env->lastPrompt()));
        // The bad line is dropped, and the out-of-range goal is kept.
        QCOMPARE(listed(), (QStringList{"Memorise the court cards", "Old"}));
        list()->setCurrentItem(list()->topLevelItem(1));
        // Old's 1970 start is shown moved to the first day of the range.
        QCOMPARE(picker("mydtpStartingDate")->value(), QDate(1980, 1, 1));

        list()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        // Marking triggers the first rewrite, which copies the damaged original to .bak before
        // anything else.
        control<QPushButton>("cmdMarkAchived")->click();
        QFile copy(goalsPath() + ".bak");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), file);
        // The rewritten file drops the bad line and stores Old with its moved start date and its
        // new flag.
        QCOMPARE(goalsBytes(), CourtCards + "\"Old\",#1980-01-01#,#2009-01-01#,\"\",#TRUE#,0\r\n");
    }

    void unreadableFileIsToldAndNotReplaced()
    {
        // A folder in the file's place makes loading fail with one message.
        QVERIFY(QDir(env->userFolder()).mkdir("goals.txt"));
        open();
        QCOMPARE(env->messages.size(), std::size_t(1));
        QCOMPARE(listed(), QStringList());
        control<QPushButton>("cmdNewGoal")->click();
        control<QLineEdit>("txtGoalName")->setText("typed");
        control<QPushButton>("cmdSaveGoals")->click();
        // Saving adds a second message saying the goals were not saved.
        QCOMPARE(env->messages.size(), std::size_t(2));
        QVERIFY(env->lastPrompt().contains("not saved"));
        // The typed name stays, and the folder is not replaced.
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QStringLiteral("typed"));
        QVERIFY(QFileInfo(goalsPath()).isDir());
    }

    void failedWritesKeepPageAndFile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("new goal") << "new";
        QTest::newRow("update") << "update";
        QTest::newRow("mark") << "mark";
        QTest::newRow("delete") << "delete";
    }

    void failedWritesKeepPageAndFile()
    {
        QFETCH(QString, action);
        writeGoals(CourtCards + Arcana);
        open();
        // New and update leave a typed name; mark and delete tick Arcana, row 1.
        if (action == "new")
            control<QPushButton>("cmdNewGoal")->click();
        if (action == "new" || action == "update")
            control<QLineEdit>("txtGoalName")->setText("typed");
        else
            list()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        // The edit-mode text before the click, which a failed save must leave as it was.
        const QString editMode = label("lblEditMode");

        // Blocking the user folder makes every kind of save fail.
        env->blockUserFolder(true);
        const QString button = action == "mark" ? "cmdMarkAchived" : action == "delete" ? "cmdDeleteGoals" : "cmdSaveGoals";
        control<QPushButton>(qPrintable(button))->click();
        QCOMPARE(env->messages.size(), std::size_t(1));
        QCOMPARE(env->messages.front().style, platform::vbCritical);
        QVERIFY2(env->lastPrompt().contains("could not be saved"), qPrintable(env->lastPrompt()));
        QCOMPARE(listed(), (QStringList{"Memorise the court cards", "Learn the major arcana"}));
        QCOMPARE(label("lblEditMode"), editMode);
        // The page's goals are unchanged as well: two goals, Arcana not achieved, court cards
        // still first.
        QCOMPARE(page->goals().Goals.size(), 2);
        QVERIFY(!page->goals().Goals[1].Achieved);
        QCOMPARE(page->goals().Goals[0].Name, QStringLiteral("Memorise the court cards"));
        if (action == "new" || action == "update")
            QCOMPARE(control<QLineEdit>("txtGoalName")->text(), QStringLiteral("typed"));
        else
            QCOMPARE(list()->topLevelItem(1)->checkState(0), Qt::Checked);

        // Once the folder can be written again, the same click succeeds.
        env->blockUserFolder(false);
        // The failed click left the file exactly as it was.
        QCOMPARE(goalsBytes(), CourtCards + Arcana);
        control<QPushButton>(qPrintable(button))->click();
        // The message count is still one, so the repeated click succeeds without a prompt.
        QCOMPARE(env->messages.size(), std::size_t(1));
        QVERIFY(goalsBytes() != CourtCards + Arcana);
    }

    // On a full disk every kind of save says which file and why, and the file keeps its bytes.
    void fullDiskIsToldAndKeepsTheFile_data() { failedWritesKeepPageAndFile_data(); }
    void fullDiskIsToldAndKeepsTheFile()
    {
        QFETCH(QString, action);
        writeGoals(CourtCards + Arcana);
        open();
        if (action == "new")
            control<QPushButton>("cmdNewGoal")->click();
        if (action == "new" || action == "update")
            control<QLineEdit>("txtGoalName")->setText("typed");
        else
            list()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        const QString button = action == "mark" ? "cmdMarkAchived" : action == "delete" ? "cmdDeleteGoals" : "cmdSaveGoals";
        // A zero limit leaves no room for any save; the result joins every prompt, so exactly one
        // message with the full text is expected.
        const LimitedRun run = RunWithFileSizeLimit(0, [&] {
            control<QPushButton>(qPrintable(button))->click();
            return env->prompts().join(QLatin1Char('\n'));
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result, QStringLiteral("Your goals could not be saved to %1 (File too large).").arg(goalsPath()));
        QCOMPARE(goalsBytes(), CourtCards + Arcana);
    }

private:
    void open()
    {
        // Each call builds a new page and loads the goals file, so the file must be written before
        // open.
        page = std::make_unique<GoalsPage>();
        page->resize(740, 470);
        page->LoadAndShowGoals();
    }
    void showPage()
    {
        // The page is shown and activated, and the test waits until its window is active.
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
    }
    template <typename T>
    T* control(const char* name)
    {
        // Finds the page's child of type T by its object name.
        return child<T>(page.get(), QString::fromLatin1(name));
    }
    QTreeWidget* list() { return control<QTreeWidget>("ListView1"); }
    UserControl1* picker(const char* name) { return control<UserControl1>(name); }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    // Collects the first-column text of each top-level row, in order.
    QStringList listed()
    {
        QStringList names;
        for (int row = 0; row < list()->topLevelItemCount(); ++row)
            names << list()->topLevelItem(row)->text(0);
        return names;
    }
    void expectFields(const QString& name, const QString& description, QDate start, QDate end, int percentage)
    {
        QCOMPARE(control<QLineEdit>("txtGoalName")->text(), name);
        QCOMPARE(exactPlainText(control<QPlainTextEdit>("txtGoalDesc")), description);
        QCOMPARE(picker("mydtpStartingDate")->value(), start);
        QCOMPARE(picker("mydtpEndingDate")->value(), end);
        // Combo3's shown text is the percentage number itself.
        QCOMPARE(control<QComboBox>("Combo3")->currentText(), QString::number(percentage));
    }

    std::unique_ptr<TestEnvironment> env;
    // A fresh page is made by each open() and destroyed in cleanup, or earlier where a test
    // reopens the page.
    std::unique_ptr<GoalsPage> page;
};

ORVANEL_TEST_MAIN(TestGoalsPage)
#include "test_goals_page.moc"
