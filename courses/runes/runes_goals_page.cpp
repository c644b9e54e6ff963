#include "courses/runes/runes_goals_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/message_box.h"
#include "shell/course_commands.h"
#include "shell/course_widgets.h"
#include "shell/exact_text.h"
#include "shell/spoken_notice.h"

using course_widgets::make;
using course_widgets::named;

RunesGoalsPage::RunesGoalsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picGoals"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    buildGoal(goals[0], &RunesGoalsPage::chkGoal1_Click, &RunesGoalsPage::cmdGoal1_Click);
    buildGoal(goals[1], &RunesGoalsPage::chkGoal2_Click, &RunesGoalsPage::cmdGoal2_Click);
}

// The goal's check box above its text box, with "Save" at the right; text box and button are
// locked until the box is ticked.
void RunesGoalsPage::buildGoal(Goal& goal, void (RunesGoalsPage::*ticked)(bool), void (RunesGoalsPage::*saved)())
{
    const QString n = QString::number(goal.number);
    goal.chkGoal = make<QCheckBox>(QStringLiteral("chkGoal") + n, QStringLiteral("Goal ") + n, this);
    goal.txtGoal = named(new QPlainTextEdit(this), QStringLiteral("txtGoal") + n);
    goal.txtGoal->setAccessibleName(QStringLiteral("Goal ") + n);
    goal.txtGoal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box, so the keyboard reaches "Save"; Return still breaks the line.
    goal.txtGoal->setTabChangesFocus(true);
    goal.cmdGoal = make<QPushButton>(QStringLiteral("cmdGoal") + n, QStringLiteral("Save"), this);
    // Both buttons read "Save": a screen reader hears which goal each one saves.
    goal.cmdGoal->setAccessibleName(QStringLiteral("Save Goal ") + n);
    goal.saved = named(new SpokenNotice(this), QStringLiteral("lblGoal%1Saved").arg(n));
    enableGoal(goal, false);
    // The goal's text cannot be carried out of the program with the mouse.
    course_commands::guardCopy(goal.txtGoal);
    // Every change of the tick (mouse, keyboard, program or a screen reader's toggle) locks or
    // unlocks the goal.
    connect(goal.chkGoal, &QCheckBox::toggled, this, ticked);
    connect(goal.cmdGoal, &QPushButton::clicked, this, saved);
    connect(goal.txtGoal, &QPlainTextEdit::textChanged, goal.saved, &SpokenNotice::withdraw);

    auto* grid = static_cast<QGridLayout*>(layout());
    const int row = (goal.number - 1) * 2;
    grid->addWidget(goal.chkGoal, row, 0, 1, 2);
    grid->addWidget(goal.txtGoal, row + 1, 0);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(goal.saved);
    side->addWidget(goal.cmdGoal);
    grid->addLayout(side, row + 1, 1);
    grid->setRowStretch(row + 1, 1);
}

void RunesGoalsPage::LoadGoals()
{
    for (Goal& goal : goals)
        goal.txtGoal->setPlainText(goal.file.Load());
}

void RunesGoalsPage::enableGoal(const Goal& goal, bool on)
{
    goal.cmdGoal->setEnabled(on);
    goal.txtGoal->setEnabled(on);
}

void RunesGoalsPage::TakeFocus() { goals[0].chkGoal->setFocus(Qt::OtherFocusReason); }

void RunesGoalsPage::saveGoal(Goal& goal)
{
    const platform::WholeFileWrite write = goal.file.Save(exactPlainText(goal.txtGoal));
    if (write) {
        goal.saved->tell(QStringLiteral("Goal %1 saved").arg(goal.number));
        return;
    }
    goal.saved->withdraw();
    platform::MsgBox(modLearnRunes::GoalNotSavedMessage(goal.number, write), platform::vbCritical);
}

void RunesGoalsPage::chkGoal1_Click(bool ticked) { enableGoal(goals[0], ticked); }

void RunesGoalsPage::chkGoal2_Click(bool ticked) { enableGoal(goals[1], ticked); }

void RunesGoalsPage::cmdGoal1_Click() { saveGoal(goals[0]); }

void RunesGoalsPage::cmdGoal2_Click() { saveGoal(goals[1]); }
