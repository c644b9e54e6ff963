#pragma once
// The runes course window: six pages (settings, study, test set-up, keyword test, result,
// goals) behind four page buttons, with the course's menus and link labels. The window
// composes the pages and owns the study list and the keyword run; the logic library
// (courses/runes/logic) decides where the study and the tests go and scores the answers.
#include <array>

#include "courses/runes/logic/modLearnRunesStudy.h"
#include "courses/runes/logic/modLearnRunesTest.h"
#include "shell/course_window.h"

class QAction;
class QPushButton;
class QStackedWidget;
class RuneQuestionPage;
class RunesGoalsPage;
class RunesResultPage;
class RunesSettingsPage;
class RunesStudyPage;
class RunesTestSetUpPage;
namespace modLearnRunesTest {
struct SetUpChoice;
}

class frmLearnRunesMain : public CourseWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "frmLearnRunesMain";

    frmLearnRunesMain();

    // The end of a meaning run: writes its list, shows this window again on the result page.
    void ShowResultPage(const QString& resultList);
    // A meaning run left before its end: shows this window again on the test set-up page.
    void ReturnToTestSetUp();

    const modLearnRunes::StudyState& study() const { return m_study; }
    // The run the wizard sets up and the keyword page runs.
    const modLearnRunesTest::TestRun& testRun() const { return m_testRun; }

protected:
    void loadStep() override;

private slots:
    // The page switch; the study page comes to the front on its first rune.
    void cmdSubjects_Click(int index);

    // What the pages ask for.
    void StartStudy(const modLearnRunes::StudySettings& settings);
    void TestSetUpNext(int index, const modLearnRunesTest::SetUpChoice& choice);
    void TestSetUpBack(int index, const modLearnRunesTest::SetUpChoice& choice);
    void cmdNextQuestion_Click(const modLearnRunesTest::Answer& answer);

private:
    QWidget* buildPageButtons();
    void connectPages();
    void StartKeywordTest(const modLearnRunesTest::TestRun& run);
    void StartMeaningTest(const modLearnRunesTest::TestRun& run);

    // Run state: the study list and the keyword run.
    modLearnRunes::StudyState m_study;
    modLearnRunesTest::TestRun m_testRun;

    QAction* mnuExit = nullptr;
    std::array<QPushButton*, 4> cmdSubjects{};

    // The pages, one in front at a time.
    QStackedWidget* pages = nullptr;
    RunesSettingsPage* picSettings = nullptr;
    RunesStudyPage* picMemorizeStones = nullptr;
    RunesTestSetUpPage* picTestSetUp = nullptr;
    RuneQuestionPage* picTestKeywords = nullptr;
    RunesResultPage* picTestResult = nullptr;
    RunesGoalsPage* picGoals = nullptr;
};
