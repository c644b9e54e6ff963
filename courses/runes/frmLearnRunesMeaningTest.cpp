// The meaning-test window of the runes course.
#include "courses/runes/frmLearnRunesMeaningTest.h"

#include <QVBoxLayout>

#include "courses/runes/frmLearnRunesMain.h"
#include "courses/runes/rune_question_page.h"
#include "platform/process.h"

using namespace modLearnRunesTest;

frmLearnRunesMeaningTest::frmLearnRunesMeaningTest() : ChildWindow(FormName, QStringLiteral("Velmora Learn Runes"), {760, 540})
{
    QFont f = font();
    f.setPointSizeF(9);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 8);
    question = new RuneQuestionPage(RuneQuestionPage::meaningTest(), this);
    layout->addWidget(question);
    connect(question, &RuneQuestionPage::answerGiven, this, &frmLearnRunesMeaningTest::cmdNextQuestion1_Click);
}

void frmLearnRunesMeaningTest::Form_Unload()
{
    // Left before its end, the run gives the course window back on its test set-up page, so
    // the user is not left with an empty main window. When the launcher or the shutdown
    // closes the course, the course window is already gone and nothing is shown.
    if (m_runFinished || platform::ProcessEnding())
        return;
    if (auto* course = platform::Forms::find<frmLearnRunesMain>())
        course->ReturnToTestSetUp();
}

void frmLearnRunesMeaningTest::startRun(const TestRun& run)
{
    m_testRun = run;
    question->StartRun(m_testRun, TestKind::Meanings);
}

void frmLearnRunesMeaningTest::cmdNextQuestion1_Click(const Answer& answer)
{
    const NextPress press = m_testRun.PressNext(TestKind::Meanings, answer);
    question->ShowPress(press);
    if (press.outcome == NextPress::ShowResults)
        finishRun(press.resultList);
}

void frmLearnRunesMeaningTest::finishRun(const QString& resultList)
{
    m_runFinished = true;
    if (auto* course = platform::Forms::find<frmLearnRunesMain>())
        course->ShowResultPage(resultList);
    platform::Forms::unload(this);
}
