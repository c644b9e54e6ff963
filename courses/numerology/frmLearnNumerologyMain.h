#pragma once
// The numerology course window: a wizard of six pages at one place (start, options, learn,
// subject choice, test question, result), with the course's menus and link labels. The window
// composes the pages and owns the course state and the test (NumerologyRun and
// NumerologyTest); the pages send what the user chose, the run and the test decide the flow
// and the score, and the window shows their answers on the pages.
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "shell/course_window.h"

class NumerologyLearnPage;
class NumerologyOptionsPage;
class NumerologyQuestionPage;
class NumerologyResultPage;
class NumerologyStartPage;
class NumerologySubjectPage;
class QAction;
class QStackedWidget;

class frmLearnNumerologyMain : public CourseWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "frmLearnNumerologyMain";

    frmLearnNumerologyMain();

    // The course state and the test as they stand, for the window's tests to read.
    const modLearnNumerologyRun::NumerologyRun& runState() const { return numerologyRun; }
    const modLearnNumerologyTest::NumerologyTest& testState() const { return numerologyTest; }

protected:
    void loadStep() override;
    void showEvent(QShowEvent* event) override;

private slots:
    // What the pages ask for.
    void Proceed(int mainChoice);
    void ChooseOption(int option);
    void BackToStartChoice();
    void ChooseSubjects(const modLearnNumerologyRun::SubjectTicks& ticked);
    void NextLearnPage();
    void PreviousLearnPage();
    void AnswerQuestion(int row);

private:
    using Page = modLearnNumerologyRun::Page;

    void connectPages();
    // Shows a step's message, or fills its page and brings it to the front.
    void follow(const modLearnNumerologyRun::Step& step);
    // Brings a page to the front, with the caption the run gives it, and lets it take the focus.
    void bringToFront(Page page);
    void ShowNumerologyResult();

    modLearnNumerologyRun::NumerologyRun numerologyRun;
    modLearnNumerologyTest::NumerologyTest numerologyTest{numerologyRun};

    QAction* mnuExit = nullptr;
    QStackedWidget* pages = nullptr;

    // The pages, fraOption 0 to 5.
    NumerologyStartPage* startPage = nullptr;
    NumerologyOptionsPage* optionsPage = nullptr;
    NumerologyLearnPage* learnPage = nullptr;
    NumerologySubjectPage* subjectPage = nullptr;
    NumerologyQuestionPage* questionPage = nullptr;
    NumerologyResultPage* resultPage = nullptr;
};
