#pragma once
// A question page of the runes tests, for the keyword page of the course window and for the
// meaning-test window: the question (its counter, the rune's name and picture), how many
// options to tick, the option boxes and "Next". The run decides the questions and scores the
// answers; this page shows the question it is given, moves the focus to "Next" once enough
// boxes are ticked, and hands on the ticked options as an Answer value. The options stand in
// an answer group named by the question, so a screen reader speaks each question as it comes.
#include <QWidget>
#include <array>

#include "courses/runes/logic/modLearnRunesTest.h"

class AnswerGroup;
class AskedRune;
class OptionCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class RuneQuestionPage : public QWidget {
    Q_OBJECT
public:
    // The designed names and first captions of one test's page.
    struct Names {
        const char* page;
        // The question's counter, the rune's name and its picture.
        const char *counter, *stoneName, *picture;
        // How many options to tick: the label, and its caption until the first question.
        const char *choiceCaption, *firstChoiceCaption;
        // The option boxes' array, their caption until the first question, and the frames'
        // array around them (none when null).
        const char *options, *firstOptionCaption, *shapes;
        const char* next;
        // What a question asks for, as a screen reader hears it after the rune's name.
        const char* asked;
    };
    // picTestKeywords of the course window, and the page of the meaning-test window.
    static Names keywordTest();
    static Names meaningTest();

    explicit RuneQuestionPage(const Names& names, QWidget* parent = nullptr);

    // A new run: "Next" shows, and the page shows the run's first question (the run's first
    // press, which checks nothing). Call it with the page in front, so the question is heard.
    void StartRun(modLearnRunesTest::TestRun& run, modLearnRunesTest::TestKind kind);
    // Shows what the run made of a press of "Next": its refusal, or its next question, which
    // takes the focus to its first option.
    void ShowPress(const modLearnRunesTest::NextPress& press);

signals:
    // "Next" with the options ticked on the question on screen.
    void answerGiven(const modLearnRunesTest::Answer& answer);

private:
    QWidget* buildOptions(const Names& names);
    void ShowQuestion(const modLearnRunesTest::Question& q);
    void option_Click(int index, bool ticked);
    void cmdNext_Click();

    AskedRune* question = nullptr;
    QLabel* choiceCaption = nullptr;
    AnswerGroup* answers = nullptr;
    QString m_asked;
    std::array<OptionCheckBox*, modLearnRunesTest::AdvancedOptions> options{};
    std::array<QFrame*, modLearnRunesTest::AdvancedOptions> shapes{};
    QPushButton* next = nullptr;

    // The ticks of the question on screen, and the counter that moves the focus to "Next".
    modLearnRunesTest::Answer m_answer;
    modLearnRunesTest::TickCounter m_ticks;
    int m_requiredTicks = 1;
};
