// The numerology course window: its frame, menus, links, load step and the wizard's steps.
// The pages are classes of their own.
#include "courses/numerology/frmLearnNumerologyMain.h"

#include <QAction>
#include <QShowEvent>
#include <QStackedWidget>

#include "courses/numerology/numerology_learn_page.h"
#include "courses/numerology/numerology_options_page.h"
#include "courses/numerology/numerology_question_page.h"
#include "courses/numerology/numerology_result_page.h"
#include "courses/numerology/numerology_start_page.h"
#include "courses/numerology/numerology_subject_page.h"
#include "platform/message_box.h"
#include "shell/colour_area.h"
#include "shell/course_commands.h"

using namespace modLearnNumerologyRun;
using namespace numerology_look;
namespace test = modLearnNumerologyTest;

frmLearnNumerologyMain::frmLearnNumerologyMain()
    : CourseWindow(FormName, QStringLiteral("Velmora Learn Numerology"), {780, 540},
                   {.links = CourseLinks{QStringLiteral("Learn Numerology"), QStringLiteral("Label14"),
                                         course_commands::ForumInvitationText(),
                                         LinkColumnColours{SideColour, LabelColour, TitleColour, LinkColour}}})
{
    setFont(textFont());
    // The subject boxes take the subject names as captions.
    numerologyRun.Tables.FillNumerologyTables();

    mnuExit = addExitItem("mnuExit", QStringLiteral("E&xit"));
    pages = makePages();
    colour_area::paintArea(pages, PageColour, LabelColour);
    startPage = new NumerologyStartPage;
    optionsPage = new NumerologyOptionsPage;
    learnPage = new NumerologyLearnPage;
    subjectPage = new NumerologySubjectPage(numerologyRun.Tables.SubjectName);
    questionPage = new NumerologyQuestionPage;
    resultPage = new NumerologyResultPage(windowTitle());
    // In the order of Page, which is the order of fraOption.
    for (QWidget* page : std::initializer_list<QWidget*>{startPage, optionsPage, learnPage, subjectPage,
                                                         questionPage, resultPage})
        pages->addWidget(page);
    connectPages();
}

void frmLearnNumerologyMain::connectPages()
{
    const auto showStart = [this] { bringToFront(Page::Start); };
    connect(startPage, &NumerologyStartPage::proceedRequested, this, &frmLearnNumerologyMain::Proceed);
    connect(optionsPage, &NumerologyOptionsPage::nextRequested, this, &frmLearnNumerologyMain::ChooseOption);
    connect(optionsPage, &NumerologyOptionsPage::backRequested, this, &frmLearnNumerologyMain::BackToStartChoice);
    connect(subjectPage, &NumerologySubjectPage::nextRequested, this, &frmLearnNumerologyMain::ChooseSubjects);
    // Back to the options page; the ticks stay.
    connect(subjectPage, &NumerologySubjectPage::backRequested, this, [this] { bringToFront(Page::Options); });
    connect(learnPage, &NumerologyLearnPage::nextRequested, this, &frmLearnNumerologyMain::NextLearnPage);
    connect(learnPage, &NumerologyLearnPage::backRequested, this, &frmLearnNumerologyMain::PreviousLearnPage);
    // Back to the start page; the choices on the start and options pages stay.
    connect(learnPage, &NumerologyLearnPage::mainRequested, this, showStart);
    connect(questionPage, &NumerologyQuestionPage::answerGiven, this, &frmLearnNumerologyMain::AnswerQuestion);
    connect(resultPage, &NumerologyResultPage::mainRequested, this, showStart);
}

void frmLearnNumerologyMain::loadStep()
{
    startPage->ClearChoice();
    bringToFront(Page::Start);
}

void frmLearnNumerologyMain::showEvent(QShowEvent* event)
{
    CourseWindow::showEvent(event);
    // The window opens on what its page asks for, not on a link in the column beside it.
    if (!event->spontaneous())
        static_cast<NumerologyPage*>(pages->currentWidget())->present();
}

void frmLearnNumerologyMain::bringToFront(Page page)
{
    auto* frame = static_cast<NumerologyPage*>(pages->widget(int(page)));
    frame->setTitle(numerologyRun.FrameCaption(page));
    pages->setCurrentWidget(frame);
    frame->present();
}

void frmLearnNumerologyMain::follow(const Step& step)
{
    if (step.message) {
        platform::MsgBox(QString::fromLatin1(step.message), platform::vbCritical);
        return;
    }
    switch (step.page) {
    case Page::Options:
        optionsPage->ShowMode(numerologyRun.LearnMode);
        break;
    case Page::Learn: {
        const LearnPage shown = numerologyRun.ShowLearnPage();
        learnPage->ShowSubject(shown.subject);
        // In front, with the focus on the text box, before the text is written (ShowText).
        bringToFront(step.page);
        learnPage->ShowText(shown.text);
        return;
    }
    case Page::SubjectChoice:
        subjectPage->ShowPrompt(numerologyRun.LearnMode);
        break;
    case Page::Question:
        questionPage->ShowQuestion(numerologyTest.BeginTest());
        break;
    case Page::Start:
    case Page::Result:
        break;
    }
    bringToFront(step.page);
}

// ---- wizard ----

void frmLearnNumerologyMain::Proceed(int mainChoice) { follow(numerologyRun.Proceed(mainChoice)); }

void frmLearnNumerologyMain::ChooseOption(int option)
{
    const Step step = numerologyRun.ChooseOption(option);
    // A test's instruction is set as soon as its kind is chosen.
    if (!step.message && !numerologyRun.LearnMode)
        questionPage->ShowPrompt(numerologyRun.BySignificance);
    follow(step);
}

void frmLearnNumerologyMain::BackToStartChoice()
{
    startPage->ClearChoice();
    optionsPage->ClearChoice();
    bringToFront(Page::Start);
}

void frmLearnNumerologyMain::ChooseSubjects(const SubjectTicks& ticked)
{
    const Step step = numerologyRun.ChooseSubjects(ticked);
    follow(step);
    // A second visit to the page starts with no ticks. They are cleared once the focus has left
    // the boxes, so that a screen reader does not call out the untick of the focused one.
    if (!step.message)
        subjectPage->ClearTicks();
}

// ---- learn page ----

void frmLearnNumerologyMain::NextLearnPage() { follow(numerologyRun.NextLearnPage()); }

void frmLearnNumerologyMain::PreviousLearnPage() { follow(numerologyRun.PreviousLearnPage()); }

// ---- test ----

void frmLearnNumerologyMain::AnswerQuestion(int row)
{
    const test::AnswerStep step = numerologyTest.AnswerQuestion(row);
    if (step == test::AnswerStep::NoSelection) {
        platform::MsgBox(QString::fromLatin1(SelectOptionMessage), platform::vbCritical);
        return;
    }
    questionPage->ClearChoice();
    if (step == test::AnswerStep::Finished) {
        ShowNumerologyResult();
    } else {
        questionPage->ShowQuestion(numerologyTest.ShowQuestion());
        questionPage->present();
    }
}

void frmLearnNumerologyMain::ShowNumerologyResult()
{
    // In front, with the focus on the report box, before the report is written (ShowReport).
    bringToFront(Page::Result);
    resultPage->ShowReport(numerologyTest.ShowNumerologyResult());
}
