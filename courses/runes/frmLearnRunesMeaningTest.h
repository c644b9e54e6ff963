#pragma once
// The meaning test of the runes course, on a window of its own that takes the course
// window's place during a run and hands the result list back to it at the end. The window
// shows the run's questions on a question page; the run decides and scores.
#include "courses/runes/logic/modLearnRunesTest.h"
#include "shell/child_window.h"

class RuneQuestionPage;

class frmLearnRunesMeaningTest : public ChildWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "frmLearnRunesMeaningTest";

    frmLearnRunesMeaningTest();

    // Takes the run the wizard set up, shows "Next" and asks question 1; the first press of
    // "Next" checks it. Call it with the window shown.
    void startRun(const modLearnRunesTest::TestRun& run);
    const modLearnRunesTest::TestRun& testRun() const { return m_testRun; }

protected:
    void Form_Unload() override;

private slots:
    void cmdNextQuestion1_Click(const modLearnRunesTest::Answer& answer);

private:
    void finishRun(const QString& resultList);

    modLearnRunesTest::TestRun m_testRun;
    // True once the result list went back to the course window.
    bool m_runFinished = false;

    RuneQuestionPage* question = nullptr;
};
