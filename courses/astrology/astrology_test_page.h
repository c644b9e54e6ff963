#pragma once
// The test page of the astrology window (Frame3): the question (the captions, the asked item's
// glyph, and its name unless the answers are names), five answer slots, each an option button
// beside a box with the slot's text, and "Next Question". The test (owned by the window) draws
// the questions and scores them; this page shows a question and sends the slot chosen. The
// answers form one group named by the question, so a screen reader speaks each question as it
// appears, then the answer under focus.
#include <QFrame>
#include <array>

#include "courses/astrology/logic/modLearnAstrologyTest.h"

class AnswerGroup;
class ChoiceTextBox;
class QLabel;
class QPushButton;
class QRadioButton;

class AstrologyTestPage : public QFrame {
    Q_OBJECT
public:
    explicit AstrologyTestPage(QWidget* parent = nullptr);

    // Shows the question and puts the focus on its chosen answer (slot 0 unless the learner
    // picked another), inside the answers' group named by the question.
    void ShowTestQuestion(const modLearnAstrologyTest::TestQuestion& question);

signals:
    // "Next Question" with the slot chosen (0..4), or -1 when none is.
    void answerGiven(int chosenSlot);

private slots:
    void cmdNextQuestion_Click();
    void txtAnswer_Choice_Click(int index);

private:
    // The slot whose option button is selected, followed through the buttons' toggles.
    int chosenSlot = -1;

    std::array<QLabel*, 4> lblTest{};
    QLabel* picTest = nullptr;
    AnswerGroup* answers = nullptr;
    std::array<QRadioButton*, modLearnAstrologyTest::SlotCount> optAnswer_Choice{};
    std::array<ChoiceTextBox*, modLearnAstrologyTest::SlotCount> txtAnswer_Choice{};
    QPushButton* cmdNextQuestion = nullptr;
};
