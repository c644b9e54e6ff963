#pragma once
// The learn page of the numerology window (fraOption 2): a subject's name and its texts, with
// Back and Next through the subjects and "Back To Main". The run walks the subjects; the page
// shows the one it is given. The text box is named by the subject and read with its caret.
#include "courses/numerology/numerology_page.h"

class QLabel;
class QPushButton;
class QTextEdit;

class NumerologyLearnPage : public NumerologyPage {
    Q_OBJECT
public:
    explicit NumerologyLearnPage(QWidget* parent = nullptr);

    // Shows the subject's name above the text and names the text box by it.
    void ShowSubject(const QString& subject);
    // Writes the subject's text, the caret at the top. A screen reader takes caret moves in
    // the focused box for the focus itself and then does not say the subject: the page is
    // presented before its text is written.
    void ShowText(const QString& text);
    // The focus goes to the text.
    void present() override;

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
