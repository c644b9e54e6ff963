#pragma once
// The learn page of the numerology window (fraOption 2): a subject's name and its texts, with
// Back and Next through the subjects and "Back To Main". The run walks the subjects; the page
// shows the one it is given.
#include "courses/numerology/logic/modLearnNumerologyRun.h"
#include "courses/numerology/numerology_page.h"

class QLabel;
class QPushButton;
class QTextEdit;

class NumerologyLearnPage : public NumerologyPage {
    Q_OBJECT
public:
    explicit NumerologyLearnPage(QWidget* parent = nullptr);

    // Shows the subject's name and text, from the top.
    void ShowLearnPage(const modLearnNumerologyRun::LearnPage& page);

signals:
    void nextRequested();
    void backRequested();
    void mainRequested();

private:
    QLabel* lblLearnSubject = nullptr;
    QTextEdit* RTBLearn = nullptr;
    QPushButton* cmdBackLearn = nullptr;
    QPushButton* cmdNextLearn = nullptr;
    QPushButton* cmdBackToMain = nullptr;
};
