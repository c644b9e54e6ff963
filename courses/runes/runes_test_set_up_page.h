#pragma once
// The test set-up page of the runes window (picTestSetUp): a wizard of three steps, the
// subject, the stone positions (meaning test only) and the level, each a frame of testSteps
// with its choices, their descriptions and its "Back" and "Next" buttons. The page holds the
// choices as a SetUpChoice value and sends it with each press; the wizard's rules
// (runes_test_set_up.h) decide the step that follows, and the page shows it. Each step is an
// answer group named by its instruction, so a screen reader speaks the step as it comes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <array>

#include "courses/runes/logic/runes_test_set_up.h"

class AnswerGroup;

class RunesTestSetUpPage : public QWidget {
    Q_OBJECT
public:
    explicit RunesTestSetUpPage(QWidget* parent = nullptr);

    void ShowStep(modLearnRunesTest::SetUpStep step);
    // The focus goes to the step's choice made last, or its first choice.
    void TakeFocus();

signals:
    // "Next" of step index + 1, "Back" of step index + 2, with the choices as they stand.
    void nextPressed(int index, const modLearnRunesTest::SetUpChoice& choice);
    void backPressed(int index, const modLearnRunesTest::SetUpChoice& choice);

private slots:
    void cmdTestNext_Click(int index);
    void cmdTestBack_Click(int index);

private:
    struct Step;
    struct Choice;
    // Adds a step's frame: its instruction, a row per choice (the choice, and its description
    // in a small frame beside it), and its buttons.
    template <typename Button, std::size_t N>
    void addStep(const Step& step, const std::array<Choice, N>& rows, std::array<Button*, N>& choices);
    // Picking option i of a pair sets *choice to i; unpicking it, to no choice.
    void holdPick(const std::array<QRadioButton*, 2>& options, int* choice);

    modLearnRunesTest::SetUpChoice m_choice;

    QStackedWidget* testSteps = nullptr;
    std::array<AnswerGroup*, 3> steps{}; // fraTestSubjects, fraTestType, fraTestLevel
    std::array<QString, 3> instructions;
    // The choice a step's focus goes to: the one made, or the first.
    std::array<QAbstractButton*, 3> firstChoices{};
    std::array<QRadioButton*, 2> optTestSubjects{};
    std::array<QCheckBox*, 3> chkTestType{};
    std::array<QRadioButton*, 2> optTestLevel{};
    std::array<QGroupBox*, 7> fraCaptions{};
    std::array<QLabel*, 10> lblCaptions{};
    std::array<QPushButton*, 3> cmdTestNext{};
    std::array<QPushButton*, 2> cmdTestBack{};
};
