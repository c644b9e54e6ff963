#pragma once
// The goals page of the runes window (picGoals): two free-text goals, each with a check box
// that unlocks its text box and its "Save" button, kept in the goal files Goal1.txt and
// Goal2.txt. The page owns the two goal files; the window's load step calls LoadGoals.
#include <QWidget>
#include <array>

#include "courses/runes/logic/modLearnRunesGoals.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class SpokenNotice;

class RunesGoalsPage : public QWidget {
    Q_OBJECT
public:
    explicit RunesGoalsPage(QWidget* parent = nullptr);

    // Creates a missing goal file with its default line and shows both goals' texts.
    void LoadGoals();
    // The focus goes to the first goal's box.
    void TakeFocus();

private slots:
    void chkGoal1_Click(bool ticked);
    void chkGoal2_Click(bool ticked);
    void cmdGoal1_Click();
    void cmdGoal2_Click();

private:
    // The controls and the file of one goal.
    struct Goal {
        int number;
        modLearnRunes::GoalFile file;
        QCheckBox* chkGoal = nullptr;
        QPlainTextEdit* txtGoal = nullptr;
        QPushButton* cmdGoal = nullptr;
        SpokenNotice* saved = nullptr;
    };

    void buildGoal(Goal& goal, void (RunesGoalsPage::*ticked)(bool), void (RunesGoalsPage::*saved)());
    // Ticked, the goal's box and "Save" take input; unticked, they do not.
    static void enableGoal(const Goal& goal, bool on);
    // Saves the goal's text to its file; says so when the file cannot be written. A save that
    // wrote the file shows "Goal N saved" (a screen reader speaks it) until the text changes.
    static void saveGoal(Goal& goal);

    std::array<Goal, 2> goals{Goal{1, modLearnRunes::GoalFile(1)}, Goal{2, modLearnRunes::GoalFile(2)}};
};
