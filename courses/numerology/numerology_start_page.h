#pragma once
// The start page of the numerology window (fraOption 0): the welcome texts and the choice
// between learning and a test, which a screen reader hears by the line that asks for it.
// "Click Here To Proceed" sends the choice; the run decides.
#include <array>

#include "courses/numerology/numerology_page.h"

class AnswerGroup;
class OptionGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class NumerologyStartPage : public NumerologyPage {
    Q_OBJECT
public:
    explicit NumerologyStartPage(QWidget* parent = nullptr);

    // Unselects both options.
    void ClearChoice();
    // The focus goes to the chosen option, or to the first.
    void present() override;

signals:
    // The option chosen: 0 learn, 1 test, -1 none.
    void proceedRequested(int mainChoice);

private slots:
    void cmdNext_Click();

private:
    std::array<QLabel*, 4> lblCaption{};
    std::array<QRadioButton*, 2> optMain{};
    AnswerGroup* mainAnswers = nullptr;
    OptionGroup* mainChoice = nullptr;
    QPushButton* cmdNext = nullptr;
};
