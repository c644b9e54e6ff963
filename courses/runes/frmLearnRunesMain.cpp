// The runes course window: its frame, page buttons, load step and page switch, and the runs
// the pages ask for. The pages are classes of their own.
#include "courses/runes/frmLearnRunesMain.h"

#include <QAction>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "courses/runes/frmLearnRunesMeaningTest.h"
#include "courses/runes/logic/runes_test_set_up.h"
#include "courses/runes/rune_question_page.h"
#include "courses/runes/runes_goals_page.h"
#include "courses/runes/runes_result_page.h"
#include "courses/runes/runes_settings_page.h"
#include "courses/runes/runes_study_page.h"
#include "courses/runes/runes_test_set_up_page.h"
#include "platform/message_box.h"
#include "shell/course_commands.h"
#include "shell/course_widgets.h"
#include "shell/start_page.h"

using namespace modLearnRunes;
using namespace modLearnRunesTest;
using course_widgets::elementName;
using course_widgets::make;
using course_widgets::named;

frmLearnRunesMain::frmLearnRunesMain()
    : CourseWindow(FormName, QStringLiteral("Velmora Learn Runes"), {780, 540},
                   {.margin = 6,
                    .spacing = 8,
                    .links = CourseLinks{.forumName = QStringLiteral("Label14"),
                                         .forumText = course_commands::ForumInvitationText()}})
{
    QFont f = font();
    f.setPointSizeF(9);
    setFont(f);

    mnuExit = addExitItem("mnuExit", QStringLiteral("E&xit"));
    addToLinkColumn(buildPageButtons());
    pages = makePages();
    picSettings = new RunesSettingsPage;
    picMemorizeStones = new RunesStudyPage(m_study);
    picTestSetUp = new RunesTestSetUpPage;
    picTestKeywords = new RuneQuestionPage(RuneQuestionPage::keywordTest());
    picTestResult = new RunesResultPage;
    picGoals = new RunesGoalsPage;
    for (QWidget* page : std::initializer_list<QWidget*>{picSettings, picMemorizeStones, picTestSetUp,
                                                         picTestKeywords, picTestResult, picGoals})
        pages->addWidget(page);
    connectPages();

    // Lay the study page out at its final size now, so the texts the load step puts in are
    // laid out once, not first at a provisional width and again when the window shows.
    layout()->activate();
    picMemorizeStones->setGeometry(pages->contentsRect());
    picMemorizeStones->layout()->activate();
}

QWidget* frmLearnRunesMain::buildPageButtons()
{
    auto* column = named(new QWidget(this), QStringLiteral("pageButtons"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 4> captions{"Settings", "Memorize Stones", "Test Set Up", "Goals"};
    for (int i = 0; i < 4; ++i) {
        cmdSubjects[i] = make<QPushButton>(elementName("cmdSubjects", i), QString::fromLatin1(captions[i]), column);
        cmdSubjects[i]->setMinimumHeight(30);
        connect(cmdSubjects[i], &QPushButton::clicked, this, [this, i] { cmdSubjects_Click(i); });
        layout->addWidget(cmdSubjects[i]);
    }
    return column;
}

void frmLearnRunesMain::connectPages()
{
    connect(picSettings, &RunesSettingsPage::studyRequested, this, &frmLearnRunesMain::StartStudy);
    connect(picMemorizeStones, &RunesStudyPage::testRequested, this, [this] { cmdSubjects_Click(2); });
    connect(picTestSetUp, &RunesTestSetUpPage::nextPressed, this, &frmLearnRunesMain::TestSetUpNext);
    connect(picTestSetUp, &RunesTestSetUpPage::backPressed, this, &frmLearnRunesMain::TestSetUpBack);
    connect(picTestKeywords, &RuneQuestionPage::answerGiven, this, &frmLearnRunesMain::cmdNextQuestion_Click);
}

void frmLearnRunesMain::loadStep()
{
    picGoals->LoadGoals();
    picSettings->RestoreSettings();
    // The Memorize action stores the restored settings and prepares the study page behind.
    picSettings->cmdMemorize_Click();
    pages->setCurrentWidget(picSettings);
}

void frmLearnRunesMain::cmdSubjects_Click(int index)
{
    // The page's first control takes the focus, so a screen reader speaks where the user is.
    // The load step prepares pages before the window shows and moves no focus.
    const bool focus = isVisible();
    switch (index) {
    case 0:
        pages->setCurrentWidget(picSettings);
        if (focus)
            picSettings->TakeFocus();
        break;
    case 1:
        // In front first: the rune it begins with takes the focus on the shown page.
        pages->setCurrentWidget(picMemorizeStones);
        picMemorizeStones->Begin();
        break;
    case 2:
        pages->setCurrentWidget(picTestSetUp);
        picTestSetUp->ShowStep(SetUpStep::Subjects);
        if (focus)
            picTestSetUp->TakeFocus();
        break;
    case 3:
        pages->setCurrentWidget(picGoals);
        if (focus)
            picGoals->TakeFocus();
        break;
    default: break;
    }
}

void frmLearnRunesMain::ShowResultPage(const QString& resultList)
{
    platform::Forms::showMdiChild(this);
    pages->setCurrentWidget(picTestResult);
    picTestResult->ShowResultList(resultList);
}

void frmLearnRunesMain::ReturnToTestSetUp()
{
    platform::Forms::showMdiChild(this);
    cmdSubjects_Click(2);
}

// ---- the runs ----

void frmLearnRunesMain::StartStudy(const StudySettings& settings)
{
    m_study.BuildStudyList(settings.groups);
    cmdSubjects_Click(1);
}

void frmLearnRunesMain::TestSetUpNext(int index, const SetUpChoice& choice)
{
    const SetUpMove move = SetUpNext(index, choice, m_testRun);
    switch (move.outcome) {
    case SetUpMove::Refused: platform::MsgBox(move.message, platform::vbCritical); break;
    case SetUpMove::ShowStep:
        picTestSetUp->ShowStep(move.step);
        picTestSetUp->TakeFocus();
        break;
    case SetUpMove::StartTest:
        if (move.kind == TestKind::Meanings)
            StartMeaningTest(move.run);
        else
            StartKeywordTest(move.run);
        break;
    case SetUpMove::Stay: break;
    }
}

void frmLearnRunesMain::TestSetUpBack(int index, const SetUpChoice& choice)
{
    picTestSetUp->ShowStep(SetUpBack(index, choice));
    picTestSetUp->TakeFocus();
}

// The keyword page opens on the run's first question, which a screen reader speaks.
void frmLearnRunesMain::StartKeywordTest(const TestRun& run)
{
    m_testRun = run;
    pages->setCurrentWidget(picTestKeywords);
    picTestKeywords->StartRun(m_testRun, TestKind::Keywords);
}

// The meaning window runs its own run in this window's place; this window's keyword run keeps
// its state. The run starts once the window shows, so its first question is heard.
void frmLearnRunesMain::StartMeaningTest(const TestRun& run)
{
    auto* meaningTest = platform::Forms::instance<frmLearnRunesMeaningTest>();
    platform::Forms::showMdiChild(meaningTest);
    frame()->hide();
    start_page::SetVisible(false);
    meaningTest->startRun(run);
}

void frmLearnRunesMain::cmdNextQuestion_Click(const Answer& answer)
{
    const NextPress press = m_testRun.PressNext(TestKind::Keywords, answer);
    picTestKeywords->ShowPress(press);
    if (press.outcome == NextPress::ShowResults) {
        pages->setCurrentWidget(picTestResult);
        picTestResult->ShowResultList(press.resultList);
    }
}
