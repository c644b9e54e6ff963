#pragma once
// The test question page of the numerology window (fraOption 4): the instruction, the question
// (its subject and counter) and five rows of an option button beside the choice's text.
// "Next Question" sends the chosen row; the test records and scores it. A screen reader hears
// each question (counter, subject, instruction) as the focus comes to its first answer; an
// answer is one Tab stop, its option button named by the answer's text.
#include <array>

#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "courses/numerology/numerology_page.h"

class AnswerGroup;
class ChoiceTextBox;
class OptionGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class NumerologyQuestionPage : public NumerologyPage {
    Q_OBJECT
public:
    explicit NumerologyQuestionPage(QWidget* parent = nullptr);

    // The instruction above the rows, for a test by significance or by interpretation.
    void ShowPrompt(bool bySignificance);
    // Shows a question: what is asked, the counter and the five choices.
    void ShowQuestion(const modLearnNumerologyTest::Question& question);
    // Unselects every row.
    void ClearChoice();
    // Names the answers by the question and puts the focus on the chosen row, or the first.
    void present() override;

signals:
    // The row chosen, 0 at the top, or -1 for none.
    void answerGiven(int row);

private slots:
    void cmdNextQuestion_Click();
    void txtOption_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    static constexpr int RowCount = modLearnNumerologyTest::RowCount;

    QLabel* lblCaption_6 = nullptr;
    QLabel* lblQuestionNo = nullptr;
    QLabel* lblSubjectName = nullptr;
    std::array<QRadioButton*, RowCount> optChoice{};
    std::array<ChoiceTextBox*, RowCount> txtOption{};
    AnswerGroup* answers = nullptr;
    OptionGroup* rowChoice = nullptr;
    QPushButton* cmdNextQuestion = nullptr;
};
