// The astrology course window: its frame, menus and links, the pages it composes, and the
// runs they ask for.
#include "courses/astrology/frmLearnAstrologyMain.h"

#include <QApplication>
#include <QStackedWidget>

#include "courses/astrology/astrology_learn_page.h"
#include "courses/astrology/astrology_options_page.h"
#include "courses/astrology/astrology_page_parts.h"
#include "courses/astrology/astrology_result_page.h"
#include "courses/astrology/astrology_test_page.h"

using namespace modLearnAstrologyRun;
using namespace modLearnAstrologyTest;

frmLearnAstrologyMain::frmLearnAstrologyMain()
    : CourseWindow(FormName, QStringLiteral("Velmora Learn Astrology"), {780, 540},
                   {.fileMenuName = "nuFile",
                    .updateCaption = QStringLiteral("&Check for Software Update"),
                    .links = CourseLinks{
                        QStringLiteral("Learn Astrology"), QStringLiteral("Label61"),
                        QStringLiteral("Velmora is the free online forum where students of astrology talk about "
                                       "signs, planets and houses. Ask your questions, share your chart readings "
                                       "and learn from other members. Visit Velmora Now."),
                        LinkColumnColours{astrology_page::SideColour, astrology_page::LabelColour,
                                          astrology_page::TitleColour, astrology_page::LinkColour}}})
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(9);
    setFont(f);

    addExitItem("mnuExit", QStringLiteral("E&xit"));
    pages = makePages();
    Frame1 = new AstrologyOptionsPage;
    Frame2 = new AstrologyLearnPage(astrologyRun);
    Frame3 = new AstrologyTestPage;
    Frame4 = new AstrologyResultPage;
    for (QFrame* page : std::initializer_list<QFrame*>{Frame1, Frame2, Frame3, Frame4})
        pages->addWidget(page);

    connect(Frame1, &AstrologyOptionsPage::runRequested, this, &frmLearnAstrologyMain::StartRun);
    connect(Frame2, &AstrologyLearnPage::backToMainRequested, this, [this] { cmdBackToMain_Click(0); });
    connect(Frame3, &AstrologyTestPage::answerGiven, this, &frmLearnAstrologyMain::AnswerQuestion);
    connect(Frame4, &AstrologyResultPage::backToMainRequested, this, [this] { cmdBackToMain_Click(1); });
}

void frmLearnAstrologyMain::loadStep()
{
    Frame1->LoadOptions();
    pages->setCurrentWidget(Frame1);
}

void frmLearnAstrologyMain::bringToFront(QFrame* page)
{
    // The stack would hand the focus to the new page's first control before the page puts it
    // where the learner goes on.
    QWidget* focused = QApplication::focusWidget();
    if (focused && pages->isAncestorOf(focused))
        focused->clearFocus();
    pages->setCurrentWidget(page);
}

// Each page is brought to the front before it shows its record, question or report, so that
// the focus it then takes lands on a shown control.
void frmLearnAstrologyMain::StartRun(const RunChoice& choice)
{
    astrologyRun.StartRun(choice);
    if (choice.mode == RunMode::Learn) {
        bringToFront(Frame2);
        Frame2->ShowLearnRecord();
        return;
    }
    bringToFront(Frame3);
    ShowTestQuestion();
}

void frmLearnAstrologyMain::ShowTestQuestion() { Frame3->ShowTestQuestion(astrologyTest.ShowTestQuestion()); }

void frmLearnAstrologyMain::AnswerQuestion(int chosenSlot)
{
    if (astrologyTest.AnswerQuestion(chosenSlot)) {
        ShowTestQuestion();
        return;
    }
    bringToFront(Frame4);
    Frame4->ShowTestResult(astrologyTest.ReportParts());
}

// Either "&Back To Main" ends the run and shows the options page; its lists keep their entries.
void frmLearnAstrologyMain::cmdBackToMain_Click(int /*index*/)
{
    astrologyTest.EndRun();
    bringToFront(Frame1);
    Frame1->focusChosenMode();
}
