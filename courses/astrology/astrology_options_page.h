#pragma once
// The options page of the astrology window (Frame1): learn or take a test, and the subject and
// attribute lists of each mode. The page keeps the entries chosen, from the lists' own change
// signals, and sends the chosen mode's entries with "Next"; the window starts the run. A screen
// reader hears each list by its caption and entry ("Test subject: Test By Planets").
#include <QFrame>
#include <array>

#include "courses/astrology/logic/modLearnAstrologyRun.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class AstrologyOptionsPage : public QFrame {
    Q_OBJECT
public:
    explicit AstrologyOptionsPage(QWidget* parent = nullptr);

    // The window's load step on this page: fills the lists, picks entry 0 of each and chooses
    // "Learn Option", with the test lists disabled.
    void LoadOptions();

    // Puts the focus on the option button of the mode chosen, where the learner starts again.
    void focusChosenMode();

signals:
    // "Next": a run of the chosen mode on the entries chosen in its lists.
    void runRequested(const modLearnAstrologyRun::RunChoice& choice);

private slots:
    void optOption_Click(int index);
    void cboLearnOptionMain_Click();
    void cboTestOptionMain_Click();
    void cmdNext_Click();

private:
    // Refills an attribute list with the captions of the subject chosen beside it, entry 0 picked.
    static void fillAttributeList(QComboBox* attributes, int subjectIndex);
    // Keeps choice's subject and attribute entries as the two lists change.
    void followLists(QComboBox* subjects, QComboBox* attributes, modLearnAstrologyRun::RunChoice& choice);

    std::array<QLabel*, 3> Label1{};
    // The mode chosen with optOption.
    std::array<QRadioButton*, 2> optOption{};
    modLearnAstrologyRun::RunMode chosenMode = modLearnAstrologyRun::RunMode::Learn;
    // The learn lists and the entries chosen in them.
    QComboBox* cboLearnOptionMain = nullptr;
    QComboBox* cboLearnOptionSub = nullptr;
    modLearnAstrologyRun::RunChoice learnChoice{.mode = modLearnAstrologyRun::RunMode::Learn};
    // The test lists and the entries chosen in them.
    QComboBox* cboTestOptionMain = nullptr;
    QComboBox* cboTestOptionSub = nullptr;
    modLearnAstrologyRun::RunChoice testChoice{.mode = modLearnAstrologyRun::RunMode::Test};
    QPushButton* cmdNext = nullptr;
};
