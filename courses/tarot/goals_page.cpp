/*
 * Runs the goals page over the one GoalList it owns. List items carry only positions into
 * goalList.Goals, and a click on an item copies that goal into the edit fields. Save, mark and
 * delete change the goals, write the file and redisplay the list. A failed write puts back the
 * copy of the goals taken before the change. Items made current by the code are set under a
 * QSignalBlocker and then shown by an explicit ListView1_ItemClick, so each goal is shown once.
 * goalPercentage follows Combo3, and editFieldsEnabled follows setEditFieldsEnabled;
 * ShowGoalProgress reads both.
 */
#include "courses/tarot/goals_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "courses/tarot/date_picker.h"
#include "courses/tarot/goal_list_view.h"
#include "courses/tarot/logic/goal_progress.h"
#include "courses/tarot/logic/modGlobals.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "shell/exact_text.h"

namespace {
// Every date the page fills in or measures progress against comes from platform::Now.
QDate today() { return platform::Now().date(); }
} // namespace

GoalsPage::GoalsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picGoals"));
    // The widgets must exist before the connections below; buildPage checks the current view while
    // nothing is connected yet, so no list is displayed then.
    buildPage();
    // Every index change, whether by the user or by setCurrentIndex in the code, updates
    // goalPercentage; the index is the percentage.
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this](int index) { goalPercentage = index; });
    // Nothing to edit until a goal is shown or a new goal is begun.
    cmdSaveGoals->setEnabled(false);
    setEditFieldsEnabled(false);
    mydtpStartingDate->setEnabledValue(false);
    mydtpEndingDate->setEnabledValue(false);
    showEditMode();

    // toggled fires both for the option going off and for the one coming on; only the one coming
    // on runs optGoals_Click.
    for (int index = 0; index < 2; ++index)
        connect(optGoals[index], &QRadioButton::toggled, this, [this, index](bool picked) {
            if (picked)
                optGoals_Click(index);
        });
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // currentItemChanged passes null when the list is cleared or its current item is unset,
        // and there is no goal to show then.
        if (current)
            ListView1_ItemClick(current);
    });
    connect(mydtpStartingDate, &UserControl1::DateChanged, this, &GoalsPage::mydtpStartingDate_DateChanged);
    connect(mydtpEndingDate, &UserControl1::DateChanged, this, &GoalsPage::mydtpEndingDate_DateChanged);
}

void GoalsPage::LoadAndShowGoals()
{
    // Without the file the page stays as the constructor left it: an empty list with the fields
    // and dates disabled.
    if (!GoalList::fileExists())
        return;
    // A read problem is shown, but whatever goals could be read are still displayed.
    reportProblem(goalList.ReadGoalsFile());
    pickView(0);
    if (ListView1->topLevelItemCount() > 1) {
        showFirstItemSelected();
        ListView1_ItemClick(ListView1->topLevelItem(0));
    }
}

void GoalsPage::DisplayGoals(bool showAchieved)
{
    {
        // Clearing and adding items can change the current item; blocked, they do not run
        // ListView1_ItemClick on a half-built list.
        const QSignalBlocker quiet(ListView1);
        ListView1->clear();
        const DynamicArray<GoalRecord>& goals = goalList.Goals;
        if (modGlobals::IsDimensionedGoals(goals)) {
            for (int position = goals.lowerBound(); position <= goals.upperBound(); ++position) {
                // The item keeps the goal's position in goalList.Goals, not its row: with goal 0
                // achieved and goal 1 current, row 0 of the current view carries position 1.
                if (goals[position].Achieved != showAchieved)
                    continue;
                // Items are checkable only in the current view, so in the achieved view
                // checkedPositions finds nothing.
                ListView1->addGoalItem(position, goals[position].Name, !showAchieved);
                Combo3->setCurrentIndex(goals[position].Percentage);
                if (showAchieved)
                    lblInfo->setText(QString());
            }
        }
    }
    const bool any = ListView1->topLevelItemCount() > 0;
    cmdSaveGoals->setEnabled(any);
    mydtpStartingDate->setEnabledValue(any);
    mydtpEndingDate->setEnabledValue(any);
    if (any) {
        // The first goal is made current without a signal, then shown once on the next line.
        showFirstItemSelected();
        ListView1_ItemClick(ListView1->topLevelItem(0));
    }
    ShowGoalProgress();
}

void GoalsPage::ListView1_ItemClick(QTreeWidgetItem* item)
{
    // The position is checked against the bounds of goalList.Goals before the record is read.
    const int position = GoalListView::goalPosition(item);
    if (!holdsPosition(position))
        return;
    const GoalRecord& goal = goalList.Goals[position];
    txtGoalName->setText(goal.Name);
    txtGoalDesc->setPlainText(goal.Description);
    mydtpStartingDate->setValue(goal.StartDate);
    mydtpEndingDate->setValue(goal.EndDate);
    // Through the Combo3 connection this also sets goalPercentage before ShowGoalProgress reads
    // it.
    Combo3->setCurrentIndex(goal.Percentage);
    showDayCount();
    ShowGoalProgress();
    setEditFieldsEnabled(true);
    showEditMode();
}

void GoalsPage::ShowGoalProgress()
{
    const modGoals::GoalProgress progress =
        modGoals::ProgressOf(mydtpStartingDate->value(), mydtpEndingDate->value(), today(), goalPercentage,
                             editFieldsEnabled, QLocale::system());
    lblInfo->setText(progress.info);
    lblDaysRemaining->setText(progress.daysRemaining);
}

void GoalsPage::ClearGoalFields()
{
    txtGoalName->clear();
    txtGoalDesc->clear();
    // setText, not clear(): only setText tells screen readers that the value went.
    lblDayCount->setText(QString());
    lblDaysRemaining->setText(QString());
    lblInfo->setText(QString());
    Combo3->setCurrentIndex(0);
}

void GoalsPage::AddGoal()
{
    // The percentage picked in Combo3 is not passed, because GoalList::AddGoal stores every new
    // goal at 0 percent. Nothing is written here.
    goalList.AddGoal(txtGoalName->text(), mydtpStartingDate->value(), mydtpEndingDate->value(), exactPlainText(txtGoalDesc));
}

void GoalsPage::cmdNewGoal_Click()
{
    // EditMode false makes the next save add a goal instead of updating one.
    goalList.EditMode = false;
    showEditMode();
    // The focus goes to the name before the fields are emptied: a screen reader that hears of
    // the emptied field first takes it for focused already and would not speak it.
    setEditFieldsEnabled(true);
    txtGoalName->setFocus();
    ClearGoalFields();
    mydtpStartingDate->setValue(today());
    // A new goal runs a week by default, so the day count shows 7.
    mydtpEndingDate->setValue(today().addDays(7));
    showDayCount();
    cmdSaveGoals->setEnabled(true);
    mydtpStartingDate->setEnabledValue(true);
    mydtpEndingDate->setEnabledValue(true);
    setEditFieldsEnabled(true);
    // The fields no longer show a goal of the list; a click on any item shows it again.
    {
        const QSignalBlocker quiet(ListView1);
        // Blocked, so unsetting the current item does not refill the fields just set.
        ListView1->setCurrentItem(nullptr);
        ListView1->clearSelection();
    }
}

void GoalsPage::cmdSaveGoals_Click()
{
    // Zero or negative days means the end is not after the start; the same date for start and end
    // gives 0 and is refused.
    if (mydtpStartingDate->value().daysTo(mydtpEndingDate->value()) <= 0) {
        platform::MsgBox(QStringLiteral("Starting date can't be same or later than ending date."), platform::vbCritical);
        return;
    }
    // Only a wholly empty name is refused; a name of spaces passes.
    if (txtGoalName->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("Goal name can't be blank."), platform::vbCritical);
        return;
    }
    // Kept now because the reload and redisplay below refill the fields.
    const QString savedName = txtGoalName->text();
    const DynamicArray<GoalRecord> before = goalList.Goals;
    // When no item holds a valid position, the save adds a new goal even in update mode.
    QTreeWidgetItem* updated = goalList.EditMode ? itemToUpdate() : nullptr;
    if (updated)
        goalList.UpdateGoal(GoalListView::goalPosition(updated), txtGoalName->text(), mydtpStartingDate->value(),
                            mydtpEndingDate->value(), exactPlainText(txtGoalDesc), goalPercentage);
    else
        AddGoal();
    // A save that cannot write keeps the goals as the file has them and the fields as typed.
    if (reportProblem(goalList.WriteGoalsFile())) {
        goalList.Goals = before;
        return;
    }
    // Reading back makes goalList.Goals match what was written.
    reportProblem(goalList.ReadGoalsFile());
    DisplayGoals(false);
    pickView(0);
    if (ListView1->topLevelItemCount() > 0)
        showFirstItemSelected();
    goalList.EditMode = true;
    // The save is told where the focus goes.
    showEditMode(QStringLiteral("Goal saved: %1").arg(savedName));
    // The notice is not empty, so showEditMode made the label a Tab stop.
    lblEditMode->setFocus();
}

void GoalsPage::cmdMarkAchived_Click()
{
    // With nothing checked, the list is only redisplayed.
    const QList<int> positions = checkedPositions();
    if (!positions.isEmpty()) {
        const DynamicArray<GoalRecord> before = goalList.Goals;
        goalList.MarkAchieved(positions);
        if (reportProblem(goalList.WriteGoalsFile())) {
            goalList.Goals = before;
            return;
        }
    }
    DisplayGoals(false);
}

void GoalsPage::cmdDeleteGoals_Click()
{
    const QList<int> positions = checkedPositions();
    if (!positions.isEmpty()) {
        // One write for all checked goals, so that every one of them leaves the file.
        if (reportProblem(goalList.DeleteGoalsFromFile(positions)))
            return;
        ClearGoalFields();
        // The re-read drops the deleted goals and renumbers the rest, so old item positions no
        // longer apply.
        reportProblem(goalList.ReadGoalsFile());
    }
    DisplayGoals(false);
    if (ListView1->topLevelItemCount() == 0) {
        setEditFieldsEnabled(false);
        ClearGoalFields();
    }
}

void GoalsPage::optGoals_Click(int index)
{
    txtGoalDesc->clear();
    txtGoalName->clear();
    DisplayGoals(index == 1);
}

void GoalsPage::mydtpStartingDate_DateChanged() { showDayCount(); }

void GoalsPage::mydtpEndingDate_DateChanged() { showDayCount(); }

void GoalsPage::pickView(int index)
{
    // setChecked on an option already checked emits no toggled, so the behaviour runs directly;
    // otherwise checking it runs optGoals_Click through the constructor's connection.
    if (optGoals[index]->isChecked())
        optGoals_Click(index);
    else
        optGoals[index]->setChecked(true);
}

void GoalsPage::showFirstItemSelected()
{
    // Runs no ListView1_ItemClick; callers that want the goal shown call it themselves.
    const QSignalBlocker quiet(ListView1);
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void GoalsPage::showDayCount()
{
    // From 1 March to 8 March shows 7; an end before the start gives a negative count.
    lblDayCount->setText(QString::number(mydtpStartingDate->value().daysTo(mydtpEndingDate->value())));
}

void GoalsPage::showEditMode(const QString& notice)
{
    const QString text = goalList.EditMode ? notice : QStringLiteral("New goal: not saved yet.");
    lblEditMode->setText(text);
    // A Tab stop only while it has something to say.
    lblEditMode->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

void GoalsPage::setEditFieldsEnabled(bool enabled)
{
    // Kept for ShowGoalProgress, which passes it to ProgressOf.
    editFieldsEnabled = enabled;
    txtGoalName->setEnabled(enabled);
    txtGoalDesc->setEnabled(enabled);
    Combo3->setEnabled(enabled);
}

QList<int> GoalsPage::checkedPositions() const
{
    QList<int> positions;
    for (int row = 0; row < ListView1->topLevelItemCount(); ++row)
        if (const QTreeWidgetItem* item = ListView1->topLevelItem(row); GoalListView::isChecked(item))
            positions << GoalListView::goalPosition(item);
    return positions;
}

QTreeWidgetItem* GoalsPage::itemToUpdate() const
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    QTreeWidgetItem* item = selected.isEmpty() ? ListView1->currentItem() : selected.first();
    // An item whose position lies outside the goals gives null.
    return item && holdsPosition(GoalListView::goalPosition(item)) ? item : nullptr;
}

bool GoalsPage::holdsPosition(int position) const
{
    // tryUpperBound is empty when the goals have no bounds, and then no position is held.
    const auto upper = goalList.Goals.tryUpperBound();
    return upper && position >= goalList.Goals.lowerBound() && position <= *upper;
}

bool GoalsPage::reportProblem(const QString& problem)
{
    // An empty text means the file step succeeded.
    if (problem.isEmpty())
        return false;
    platform::MsgBox(problem, platform::vbCritical);
    return true;
}
