#pragma once
// The astrology course window: four pages at one place (options, learn, test, result), with
// the course's menus and link labels. The window composes the pages and owns the run and the
// test (AstrologyRun and AstrologyTest), which decide the flow and the score from what the
// pages send; the pages only show.
#include "courses/astrology/logic/modLearnAstrologyTest.h"
#include "shell/course_window.h"

class AstrologyLearnPage;
class AstrologyOptionsPage;
class AstrologyResultPage;
class AstrologyTestPage;
class QFrame;
class QStackedWidget;

class frmLearnAstrologyMain : public CourseWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "frmLearnAstrologyMain";

    frmLearnAstrologyMain();

    // The run and the test as they stand, for the window's tests to read.
    const modLearnAstrologyRun::AstrologyRun& runState() const { return astrologyRun; }
    const modLearnAstrologyTest::AstrologyTest& testState() const { return astrologyTest; }

protected:
    void loadStep() override;

private slots:
    // "Next" on the options page: a learn run or a test run on the chosen entries.
    void StartRun(const modLearnAstrologyRun::RunChoice& choice);
    // "Next Question": stores the answer, then the next question or, after the last, the report.
    void AnswerQuestion(int chosenSlot);
    void cmdBackToMain_Click(int index);

private:
    void ShowTestQuestion();
    // Brings page to the front with no control of the old page focused on the way, so that the
    // focus the page then takes is the first a screen reader hears.
    void bringToFront(QFrame* page);

    modLearnAstrologyRun::AstrologyRun astrologyRun;
    modLearnAstrologyTest::AstrologyTest astrologyTest{astrologyRun};

    QStackedWidget* pages = nullptr;
    AstrologyOptionsPage* Frame1 = nullptr;
    AstrologyLearnPage* Frame2 = nullptr;
    AstrologyTestPage* Frame3 = nullptr;
    AstrologyResultPage* Frame4 = nullptr;
};
