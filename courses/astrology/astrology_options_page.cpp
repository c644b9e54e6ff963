/*
 * Builds the options page: the intro texts, two option buttons that each have a subject list and
 * an attribute list, and "Next". The page keeps one RunChoice per mode, updated from the lists'
 * currentIndexChanged signals, so each record follows the indices shown. A user's pick of a
 * subject refills the attribute list beside it. LoadOptions must run once before use, because it
 * fills the lists and picks the starting entries. "Next" sends the chosen mode's record as kept
 * and does not read the lists at that moment.
 */
#include "courses/astrology/astrology_options_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "courses/astrology/astrology_page_parts.h"
#include "shell/combo_value.h"
#include "shell/course_title.h"
#include "shell/course_widgets.h"

using namespace modLearnAstrologyRun;
using course_widgets::elementName;
using course_widgets::named;

namespace {

// The list grows to fit its longest entry but is never narrower than 260 pixels, and a screen
// reader hears it by the caption given here.
QComboBox* makeList(const QString& name, const QString& caption, QWidget* parent)
{
    auto* list = named(new QComboBox(parent), name);
    combo_value::announce(list, caption);
    list->setMinimumWidth(260);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

} // namespace

AstrologyOptionsPage::AstrologyOptionsPage(QWidget* parent) : QFrame(parent)
{
    QVBoxLayout* layout = astrology_page::setUpPage(this, "Frame1", 10);

    const std::array<const char*, 3> texts{
        "Welcome to the world of learning the significance of astrology, signs, stars, planets and houses!",
        "This software aims to help you understand the importance of astrology better and learn the effects and "
        "attributes of the signs, planets and houses.",
        "Select one option below and click on the Next button to continue."};
    addIntroTexts(layout, Label1, "Label1", texts, this, astrology_page::TitleColour);

    auto* choices = new QGridLayout;
    choices->setContentsMargins(0, 10, 0, 0);
    choices->setHorizontalSpacing(16);
    choices->setVerticalSpacing(6);
    optOption[0] = named(new QRadioButton(QStringLiteral("Learn Option"), this), elementName("optOption", 0));
    optOption[1] = named(new QRadioButton(QStringLiteral("Test Criteria"), this), elementName("optOption", 1));
    cboLearnOptionMain = makeList(QStringLiteral("cboLearnOptionMain"), QStringLiteral("Learn subject"), this);
    cboLearnOptionSub = makeList(QStringLiteral("cboLearnOptionSub"), QStringLiteral("Learn attribute"), this);
    cboTestOptionMain = makeList(QStringLiteral("cboTestOptionMain"), QStringLiteral("Test subject"), this);
    cboTestOptionSub = makeList(QStringLiteral("cboTestOptionSub"), QStringLiteral("Test attribute"), this);
    choices->addWidget(optOption[0], 0, 0);
    choices->addWidget(cboLearnOptionMain, 0, 1);
    choices->addWidget(cboLearnOptionSub, 1, 1);
    choices->setRowMinimumHeight(2, 14);
    choices->addWidget(optOption[1], 3, 0);
    choices->addWidget(cboTestOptionMain, 3, 1);
    choices->addWidget(cboTestOptionSub, 4, 1);
    choices->setColumnStretch(2, 1);
    layout->addLayout(choices);
    layout->addStretch(1);

    for (int i = 0; i < 2; ++i)
        // Any change of the choice runs the rule: mouse, keyboard, program or a screen reader's toggle.
        connect(optOption[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
            // A change of choice toggles both buttons. Only the button turned on acts, so
            // chosenMode and the enabled lists change once per change.
            if (!chosen)
                return;
            chosenMode = i == 0 ? RunMode::Learn : RunMode::Test;
            optOption_Click(i);
        });
    // These connections are made before LoadOptions fills the lists, so the records track the
    // indices from the first entries added.
    followLists(cboLearnOptionMain, cboLearnOptionSub, learnChoice);
    followLists(cboTestOptionMain, cboTestOptionSub, testChoice);
    // activated comes only from a user's pick, never from setCurrentIndex, so program picks call
    // the click steps themselves.
    connect(cboLearnOptionMain, &QComboBox::activated, this, &AstrologyOptionsPage::cboLearnOptionMain_Click);
    connect(cboTestOptionMain, &QComboBox::activated, this, &AstrologyOptionsPage::cboTestOptionMain_Click);

    cmdNext = course_widgets::makeButton(QStringLiteral("cmdNext"), QStringLiteral("Next"), this, this,
                                         &AstrologyOptionsPage::cmdNext_Click);
    layout->addLayout(course_widgets::buttonRow({}, {cmdNext}));
}

void AstrologyOptionsPage::followLists(QComboBox* subjects, QComboBox* attributes, RunChoice& choice)
{
    // The lambdas hold choice by reference. It must be one of this page's own records, so that it
    // lives as long as the connections, which end with the page.
    connect(subjects, &QComboBox::currentIndexChanged, this, [&choice](int index) { choice.subjectIndex = index; });
    connect(attributes, &QComboBox::currentIndexChanged, this, [&choice](int index) { choice.attributeIndex = index; });
}

void AstrologyOptionsPage::LoadOptions()
{
    cboLearnOptionMain->addItems(SubjectCaptions(RunMode::Learn));
    cboTestOptionMain->addItems(SubjectCaptions(RunMode::Test));
    // Both attribute lists start with the SubjectSigns captions. The click steps below then refill
    // each one for its list's subject entry.
    cboLearnOptionSub->addItems(AttributeCaptions(SubjectSigns));
    cboTestOptionSub->addItems(AttributeCaptions(SubjectSigns));

    // Picking entry 0 of a subject list by program runs its click step, as a user's pick does.
    cboLearnOptionMain->setCurrentIndex(0);
    cboLearnOptionMain_Click();
    // The refill has already picked entry 0, so this pick repeats it.
    cboLearnOptionSub->setCurrentIndex(0);
    cboTestOptionMain->setCurrentIndex(0);
    cboTestOptionMain_Click();
    cboTestOptionSub->setCurrentIndex(0);

    // If the button was unchecked, checking it runs the toggled handler, which sets chosenMode to
    // Learn and enables only the learn lists. The next two lines disable the test lists in every
    // case.
    optOption[0]->setChecked(true);
    cboTestOptionMain->setEnabled(false);
    cboTestOptionSub->setEnabled(false);
}

void AstrologyOptionsPage::focusChosenMode()
{
    optOption[chosenMode == RunMode::Learn ? 0 : 1]->setFocus(Qt::OtherFocusReason);
}

void AstrologyOptionsPage::optOption_Click(int index)
{
    // Index 0 means Learn and any other index means Test. Only the chosen mode's two lists stay
    // enabled.
    const bool learn = index == 0;
    cboLearnOptionMain->setEnabled(learn);
    cboLearnOptionSub->setEnabled(learn);
    cboTestOptionMain->setEnabled(!learn);
    cboTestOptionSub->setEnabled(!learn);
}

void AstrologyOptionsPage::fillAttributeList(QComboBox* attributes, int subjectIndex)
{
    // clear() sends currentIndexChanged(-1), so the record's attributeIndex is -1 for a moment and
    // becomes 0 again once the new entries are in and entry 0 is picked.
    attributes->clear();
    attributes->addItems(AttributeCaptions(subjectIndex));
    attributes->setCurrentIndex(0);
}

// The refill reads the subject index that followLists keeps, not the list itself.
void AstrologyOptionsPage::cboLearnOptionMain_Click() { fillAttributeList(cboLearnOptionSub, learnChoice.subjectIndex); }

void AstrologyOptionsPage::cboTestOptionMain_Click() { fillAttributeList(cboTestOptionSub, testChoice.subjectIndex); }

// Only the chosen mode's record is sent. The other mode's record keeps its entries for a later
// run.
void AstrologyOptionsPage::cmdNext_Click() { emit runRequested(chosenMode == RunMode::Learn ? learnChoice : testChoice); }
