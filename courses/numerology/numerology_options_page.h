#pragma once
// The options page of the numerology window (fraOption 1): by significance or by
// interpretation, captioned for learning or for a test, heard by the line that asks for the
// choice. "Next" sends the choice; the run decides where it leads.
#include <array>

#include "courses/numerology/numerology_page.h"

class AnswerGroup;
class OptionGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class NumerologyOptionsPage : public NumerologyPage {
    Q_OBJECT
public:
    explicit NumerologyOptionsPage(QWidget* parent = nullptr);

    // Captions the options "Learn By ..." or "Test By ...".
    void ShowMode(bool learn);
    // Unselects both options.
    void ClearChoice();
    // The focus goes to the chosen option, or to the first.
    void present() override;

signals:
    // The option chosen: 0 by significance, 1 by interpretation, -1 none.
    void nextRequested(int option);
    void backRequested();

private slots:
    void cmdNext2_Click();

private:
    QLabel* lblCaption_4 = nullptr;
    std::array<QRadioButton*, 2> optOption{};
    AnswerGroup* optionAnswers = nullptr;
    OptionGroup* optionChoice = nullptr;
    QPushButton* cmdBack2 = nullptr;
    QPushButton* cmdNext2 = nullptr;
};
