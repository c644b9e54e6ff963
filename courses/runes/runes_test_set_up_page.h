#pragma once
// The test set-up page of the runes window (picTestSetUp): a wizard of three steps, the
// subject, the stone positions (meaning test only) and the level, each a frame of testSteps
// with its choices, their descriptions and its "Back" and "Next" buttons. The page holds the
// choices as a SetUpChoice value and sends it with each press; the wizard's rules
// (runes_test_set_up.h) decide the step that follows, and the page shows it.
#include <QWidget>
#include <array>

#include "courses/runes/logic/runes_test_set_up.h"

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class RunesTestSetUpPage : public QWidget {
    Q_OBJECT
public:
    explicit RunesTestSetUpPage(QWidget* parent = nullptr);

    void ShowStep(modLearnRunesTest::SetUpStep step);

signals:
    // "Next" of step index + 1, "Back" of step index + 2, with the choices as they stand.
    void nextPressed(int index, const modLearnRunesTest::SetUpChoice& choice);
    void backPressed(int index, const modLearnRunesTest::SetUpChoice& choice);

private slots:
    void cmdTestNext_Click(int index);
    void cmdTestBack_Click(int index);

private:
    void buildSubjectStep();
    void buildPositionStep();
    void buildLevelStep();
    // A step's frame with its instruction, lblCaptions index instruction, at the top.
    std::pair<QFrame*, QGridLayout*> makeStep(const char* name, int instruction, const QString& text);
    // A row of a step: the choice, and its description (lblCaptions index label) in the small
    // frame fraCaptions index frame.
    void addChoice(QGridLayout* grid, int row, QAbstractButton* choice, int frame, int label, const QString& title,
                   const QString& text);
    // The step's buttons below its rows: "Back" index back (none when -1) and "Next" index next.
    void addButtons(QGridLayout* grid, int row, int back, int next);
    // Picking option i of a pair sets *choice to i; unpicking it, to no choice.
    void holdPick(const std::array<QRadioButton*, 2>& options, int* choice);

    modLearnRunesTest::SetUpChoice m_choice;

    QStackedWidget* testSteps = nullptr;
    std::array<QFrame*, 3> steps{}; // fraTestSubjects, fraTestType, fraTestLevel
    std::array<QRadioButton*, 2> optTestSubjects{};
    std::array<QCheckBox*, 3> chkTestType{};
    std::array<QRadioButton*, 2> optTestLevel{};
    std::array<QGroupBox*, 7> fraCaptions{};
    std::array<QLabel*, 10> lblCaptions{};
    std::array<QPushButton*, 3> cmdTestNext{};
    std::array<QPushButton*, 2> cmdTestBack{};
};
