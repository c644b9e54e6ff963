#pragma once
// The test page of the tarot window: the question card, the choices of the description test
// or the keyword boxes of the keyword test, the progress and the "Next Question" button. The
// engine (tarot::TarotTest) decides the questions; this page shows them, runs the answer rules
// and hands the answer on as a value. Each test's answers are a group that screen readers know
// by the question on screen.
#include <QWidget>
#include <array>

#include "courses/tarot/logic/tarot_questions.h"

class AnswerGroup;
class ChoiceTextBox;
class OptionGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class TarotTestPage : public QWidget {
    Q_OBJECT
public:
    explicit TarotTestPage(QWidget* parent = nullptr);

    // The panel of the test type in front of the other.
    void BringTestPanelToFront(tarot::TestType type);
    // A new run: no reversed mark, no progress, "Next Question" waits for an answer.
    void StartRun();
    void ShowDescriptionQuestion(const tarot::DescriptionQuestion& question, const QByteArray& picture);
    void ShowKeywordQuestion(const tarot::KeywordQuestion& question, const QByteArray& picture);
    // "3 of 22".
    void ShowProgress(int questionNumber, int questionCount);
    // Names the answers' group by the question on screen and puts the focus on the chosen
    // answer, or the first one, so that a screen reader speaks the question, then the answer.
    // Nothing happens while no question is on screen.
    void AskQuestion();

signals:
    // "Next Question" with the answer given to the question on screen.
    void answerGiven(const tarot::Answer& answer);

private slots:
    void cmdNextQuestion_Click();
    void optAnswer_Click(int index);
    void chkKeywords_Click(int index);

private:
    QWidget* buildDescriptionPanel();
    QWidget* buildKeywordPanel();
    void ShowQuestionCard(const QByteArray& picture, bool reversed);
    int TickedKeywords() const;
    // The answer the focus goes to when the question is asked.
    QWidget* answerToFocus() const;

    // The answer as the user gives it (the chosen description is the group's), and the keyword
    // question's limits.
    tarot::Answer m_answer;
    int m_keywordsToChoose = 0;
    int m_lastKeywordBox = 0;
    // A question is on screen (from its building to the start of the next run), and how its card is shown.
    bool m_questionShown = false;
    bool m_reversed = false;

    QLabel* lblCardName = nullptr;
    QLabel* picResult = nullptr;
    QLabel* lblIsReversed = nullptr;
    QLabel* lblQCount = nullptr;
    QPushButton* cmdNextQuestion = nullptr;
    QStackedWidget* testPanels = nullptr;
    AnswerGroup* picDescContainer = nullptr;
    std::array<QRadioButton*, tarot::AnswerSlots> optAnswer{};
    // The box around each choice, showing its meaning in full.
    std::array<ChoiceTextBox*, tarot::AnswerSlots> Shape1{};
    OptionGroup* answerGroup = nullptr;
    AnswerGroup* picKeywodContainer = nullptr;
    std::array<QCheckBox*, tarot::KeywordBoxes> chkKeywords{};
    QLabel* lblMaxKeyword = nullptr;
};
