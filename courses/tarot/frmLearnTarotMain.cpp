// The tarot course window: its frame, menus, links, load step and tab rules. The pages are
// classes of their own; the runs they ask for are in tarot_runs.cpp, the tray in tarot_tray.cpp.
#include "courses/tarot/frmLearnTarotMain.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>

#include "courses/tarot/goals_page.h"
#include "courses/tarot/logic/card_query.h"
#include "courses/tarot/tarot_memorize_page.h"
#include "courses/tarot/tarot_results_page.h"
#include "courses/tarot/tarot_settings_page.h"
#include "courses/tarot/tarot_startup_frame.h"
#include "courses/tarot/tarot_test_page.h"
#include "platform/forms.h"
#include "platform/tray_icon.h"
#include "shell/course_commands.h"
#include "shell/course_tabs.h"
#include "shell/course_widgets.h"
#include "shell/link_label.h"
#include "shell/frmExitScreen.h"
#include "shell/update_reminder.h"

using course_widgets::makeButton;
using course_widgets::named;

namespace {

// Shown in the link band's forum label, Label6.
const QString ForumAdvertisement = QStringLiteral(
    "Velmora is a free discussion forum for everyone who reads or studies the tarot. Share your spreads, ask about "
    "the meaning of a card and learn from other readers. Visit Velmora Now");

} // namespace

frmLearnTarotMain::frmLearnTarotMain()
    : CourseWindow(FormName, QStringLiteral("Velmora Learn Tarot Software"), {768, 528},
                   {.aboutOverWindow = true, .margin = 6, .spacing = 8})
{
    // The window's font is set before the pages are made, and picResults sizes its own font from
    // it.
    QFont f = font();
    f.setPointSizeF(8.25);
    setFont(f);

    buildMenus();

    setWindowIcon(QIcon(QStringLiteral(":/shell/tarot")));
    SSTab1 = makeTabs();
    // The goals page alone is made with the tab control as its parent.
    picGoals = new GoalsPage(SSTab1);
    SSTab1->addTab(picGoals, QStringLiteral("My Personal Goal"));
    // The pages are built apart from the window, as its tabs, and take its font there.
    picSettings = new TarotSettingsPage;
    // The memorize page works on the window's own study list, which SSTab1_Click restarts through
    // study.Begin.
    picMemorize = new TarotMemorizePage(study);
    picTest = new TarotTestPage;
    // With the 8.25-point window font the results page gets 9.0 points.
    picResults = new TarotResultsPage(font().pointSizeF() + 0.75);
    SSTab1->addTab(picSettings, QStringLiteral("Settings"));
    SSTab1->addTab(picMemorize, QStringLiteral("Memorize Cards"));
    SSTab1->addTab(picTest, QStringLiteral("Take Test"));
    SSTab1->addTab(picResults, QStringLiteral("Results"));
    connect(SSTab1, &CourseTabs::Click, this, &frmLearnTarotMain::SSTab1_Click);
    // connectPages must run after all four pages exist, because it connects their signals.
    connectPages();
    // The links and the "Exit" button run along the bottom, so the tabs have the window's width.
    if (auto* rows = qobject_cast<QBoxLayout*>(layout()))
        rows->addWidget(buildLinkBand());
}

// The tray icon goes with the window.
frmLearnTarotMain::~frmLearnTarotMain() { RemoveTrayIcon(); }

// Grid layout: the forum label spans columns 0 and 1 of row 0, and the two brand labels share row
// 1. The Exit button spans both rows in column 2, centred vertically. Only columns 0 and 1
// stretch, so they share the spare width equally and the button keeps its own size.
QWidget* frmLearnTarotMain::buildLinkBand()
{
    auto* band = named(new QWidget(this), QStringLiteral("linkBand"));
    auto* grid = new QGridLayout(band);
    grid->setContentsMargins(8, 0, 8, 6);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    Label6 = course_commands::makeForumLabel(QStringLiteral("Label6"), ForumAdvertisement, band);
    lblCobrand = course_commands::makeCoBrandLabel(band);
    lblFullBrand = course_commands::makeFullBrandLabel(band);
    cmdNav = makeButton(QStringLiteral("cmdNav"), QStringLiteral("Exit"), band, this, &frmLearnTarotMain::cmdNav_Click);
    grid->addWidget(Label6, 0, 0, 1, 2);
    grid->addWidget(lblCobrand, 1, 0);
    grid->addWidget(lblFullBrand, 1, 1);
    grid->addWidget(cmdNav, 0, 2, 2, 1, Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return band;
}

// The File menu gets the goal and settings items, a separator and Exit, and the tray menu is built
// apart from it.
void frmLearnTarotMain::buildMenus()
{
    mnuTabGoals = addFileItem("mnuTabGoals", QStringLiteral("&My Personal Goals"));
    mnuTabSettings = addFileItem("mnuTabSettings", QStringLiteral("Settings"));
    addFileSeparator();
    mnuExit1 = addExitItem("mnuExit1", QStringLiteral("&Exit"));
    connect(mnuTabGoals, &QAction::triggered, this, &frmLearnTarotMain::mnuTabGoals_Click);
    connect(mnuTabSettings, &QAction::triggered, this, &frmLearnTarotMain::mnuTabSettings_Click);

    // The tray icon's menu; it is not in the menu bar.
    mnuPopUp = named(new QMenu(this), QStringLiteral("mnuPopUp"));
    mnuShow = named(mnuPopUp->addAction(QStringLiteral("Show")), QStringLiteral("mnuShow"));
    mnuExit = named(mnuPopUp->addAction(QStringLiteral("Exit")), QStringLiteral("mnuExit"));
    // Show is the tray menu's default action.
    mnuPopUp->setDefaultAction(mnuShow);
    connect(mnuShow, &QAction::triggered, this, &frmLearnTarotMain::mnuShow_Click);
    // Exit in the tray menu unloads the window directly, without the exit screen that cmdNav_Click
    // shows.
    connect(mnuExit, &QAction::triggered, this, &CourseWindow::unloadWindow);
}

void frmLearnTarotMain::connectPages()
{
    // Choosing arcana on the settings page turns Next on the memorize page on or off.
    connect(picSettings, &TarotSettingsPage::arcanaChosen, picMemorize, &TarotMemorizePage::setNextEnabled);
    connect(picSettings, &TarotSettingsPage::heightMissing, this,
            [this](int pixels) { frame()->resize(frame()->width(), frame()->height() + pixels); });
    connect(picSettings, &TarotSettingsPage::studyRequested, this, &frmLearnTarotMain::StartStudyRun);
    connect(picSettings, &TarotSettingsPage::testRequested, this, &frmLearnTarotMain::StartTestOnNewSet);
    connect(picMemorize, &TarotMemorizePage::testRequested, this, &frmLearnTarotMain::StartTestRun);
    // Each answer given on the test page moves on to the next question.
    connect(picTest, &TarotTestPage::answerGiven, this, &frmLearnTarotMain::AskNextQuestion);
}

// The card query is built from the settings page's current card choice.
QString frmLearnTarotMain::BuildCardQuery() const { return tarot::BuildCardQuery(picSettings->cardChoice()); }

// Loading runs in this order: the designed size, the update reminder, the Settings tab, the goals,
// the settings and their start-up options, then the tray. The Memorize, Test and Results tabs stay
// disabled until something enables them again.
void frmLearnTarotMain::loadStep()
{
    // The placement has run; the designed size follows.
    frame()->resize(frame()->sizeHint());
    modHelp::ShowUpdateReminder();
    SSTab1->showTab(SettingsTab);
    picGoals->LoadAndShowGoals();
    picSettings->LoadSettings();
    picSettings->startUpFrame()->RestoreStartUpOptions();
    for (int tab : {MemorizeTab, TestTab, ResultsTab})
        SSTab1->setTabEnabled(tab, false);
    StartInTrayIfAsked();
}

// The argument is not used; the case is chosen by the tab that is shown now.
void frmLearnTarotMain::SSTab1_Click(int)
{
    switch (SSTab1->tab()) {
    case SettingsTab:
        // Going back to Settings disables all three later tabs.
        for (int tab : {MemorizeTab, TestTab, ResultsTab})
            SSTab1->setTabEnabled(tab, false);
        break;
    case MemorizeTab:
        // Each visit to Memorize restarts the study list at its beginning and shows its card, then
        // disables Test and Results.
        study.Begin();
        picMemorize->ShowCard();
        SSTab1->setTabEnabled(TestTab, false);
        SSTab1->setTabEnabled(ResultsTab, false);
        break;
    case TestTab:
        // Opening Test disables Results and asks a question at once.
        SSTab1->setTabEnabled(ResultsTab, false);
        picTest->AskQuestion();
        break;
    case ResultsTab:
        // On Results, Test is disabled.
        SSTab1->setTabEnabled(TestTab, false);
        break;
    default:
        break;
    }
}

// The menu items jump straight to their tabs, and SSTab1_Click runs for that tab if showTab raises
// CourseTabs::Click.
void frmLearnTarotMain::mnuTabGoals_Click() { SSTab1->showTab(GoalsTab); }

void frmLearnTarotMain::mnuTabSettings_Click() { SSTab1->showTab(SettingsTab); }

void frmLearnTarotMain::cmdNav_Click()
{
    // The exit screen is shown and activated before the window unloads.
    frmExitScreen* exitScreen = platform::Forms::instance<frmExitScreen>();
    exitScreen->show();
    exitScreen->activateWindow();
    unloadWindow();
}
