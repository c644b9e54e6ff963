/*
 * Builds the numerology window's start page, frame 0 of fraOption: three welcome texts, a fourth
 * text that asks for the choice, two options under it and a proceed button at the bottom. The
 * option group made by addOptionPair is kept in mainChoice and serves ClearChoice, present and the
 * click alike, so all three read and reset the same choice.
 */
#include "courses/numerology/numerology_start_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "shell/course_title.h"
#include "shell/course_widgets.h"
#include "shell/option_group.h"

NumerologyStartPage::NumerologyStartPage(QWidget* parent) : NumerologyPage(0, parent)
{
    QVBoxLayout* layout = makeColumn({12, 8, 12, 8}, 12);
    // Four texts: the first three are plain intro texts, the last heads the options.
    const std::array<const char*, 4> texts{
        "Welcome to Velmora Learn Numerology, which helps you learn the basics of numerology and the "
        "interpretation of the different numbers and their calculations.",
        "This software is a great tool for beginners and novices who are new to the fascinating world of numerology.",
        "You can learn the different meanings of different numbers in numerology and their calculations. You can then "
        "take a test to know how much you have learnt.",
        "Select one option below and click on the button to continue."};
    // Only the first three labels and texts go to the intro, in the title colour; lblCaption[3] is
    // filled below.
    addIntroTexts(layout, std::span(lblCaption).first(3), "lblCaption", std::span(texts).first(3), body(),
                  numerology_look::TitleColour);
    // The last text asks for the choice, so it heads the options.
    lblCaption[3] = course_widgets::makeText(course_widgets::elementName("lblCaption", 3),
                                             QString::fromLatin1(texts[3]), body());
    // The option buttons are named "optMain_0" and "optMain_1" and land in optMain.
    const OptionPair pair = addOptionPair(
        layout, lblCaption[3], "optMain", {QStringLiteral("Learn Numerology"), QStringLiteral("Test Numerology")}, optMain);
    mainAnswers = pair.answers;
    mainChoice = pair.choice;
    // The stretch keeps the proceed button at the bottom edge however tall the window is.
    layout->addStretch(1);

    cmdNext = course_widgets::makeButton(QStringLiteral("cmdNext"), QStringLiteral("Click Here To Proceed"), body(),
                                         this, &NumerologyStartPage::cmdNext_Click);
    layout->addLayout(buttonRow({}, {cmdNext}));
}

void NumerologyStartPage::ClearChoice() { mainChoice->clear(); }

void NumerologyStartPage::present() { ask(mainAnswers, {lblCaption[3]->text()}, mainChoice->focusOption()); }

// The page checks nothing itself: with no option chosen, -1 goes out and the receiver decides.
void NumerologyStartPage::cmdNext_Click() { emit proceedRequested(mainChoice->chosen()); }
