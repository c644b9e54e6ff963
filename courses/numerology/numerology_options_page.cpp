/*
 * Builds frame 1 of the numerology window: a caption and two radio buttons, which addOptionPair
 * places in one answer group, plus an option group that tracks the pick, then Back and Next
 * buttons. ShowMode rewrites both captions with a "Learn" or "Test" prefix, and ClearChoice
 * empties the option group. present has the answer group ask the caption's text. Next emits
 * whatever index the option group reports.
 */
#include "courses/numerology/numerology_options_page.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/course_widgets.h"
#include "shell/option_group.h"

using course_widgets::makeButton;

NumerologyOptionsPage::NumerologyOptionsPage(QWidget* parent) : NumerologyPage(1, parent)
{
    QVBoxLayout* layout = makeColumn({12, 8, 12, 8}, 12);
    lblCaption_4 = course_widgets::makeText(
        course_widgets::elementName("lblCaption", 4),
        QStringLiteral("Select one of the following options and click on Next to continue."), body());
    // ShowMode gives the options their captions for learning or for a test.
    const OptionPair pair = addOptionPair(
        layout, lblCaption_4, "optOption",
        {QStringLiteral("By Significance of Numbers"), QStringLiteral("By Interpretation of Numbers")}, optOption);
    optionAnswers = pair.answers;
    optionChoice = pair.choice;
    layout->addStretch(1);

    cmdBack2 = makeButton(QStringLiteral("cmdBack2"), QStringLiteral("&Back"), body(), this,
                          &NumerologyOptionsPage::backRequested);
    cmdNext2 = makeButton(QStringLiteral("cmdNext2"), QStringLiteral("&Next"), body(), this,
                          &NumerologyOptionsPage::cmdNext2_Click);
    layout->addLayout(buttonRow({}, {cmdBack2, cmdNext2}));
}

// Only the button texts change. Which option is checked is left as it was, so a caller wanting a
// fresh choice also calls ClearChoice.
void NumerologyOptionsPage::ShowMode(bool learn)
{
    const QString mode = learn ? QStringLiteral("Learn") : QStringLiteral("Test");
    optOption[0]->setText(mode + QStringLiteral(" By Significance of Numbers"));
    optOption[1]->setText(mode + QStringLiteral(" By Interpretation of Numbers"));
}

void NumerologyOptionsPage::ClearChoice() { optionChoice->clear(); }

void NumerologyOptionsPage::present() { ask(optionAnswers, {lblCaption_4->text()}, optionChoice->focusOption()); }

// The option group's current index is passed straight out, even when nothing is picked. Whoever
// handles nextRequested decides what to do with it.
void NumerologyOptionsPage::cmdNext2_Click() { emit nextRequested(optionChoice->chosen()); }
