/*
 * Builds the test page: the shared item heading, an instruction line, a column of SlotCount rows
 * that each pair an option button with its text box, and "Next Question". The option buttons share
 * one button group, and its toggles keep chosenSlot. Clicking a slot's text checks that slot's
 * button. ShowTestQuestion fills the heading and the slot texts, then asks the AnswerGroup with
 * the spoken question. "Next Question" sends chosenSlot, and the window then shows the next
 * question or the report.
 */
#include "courses/astrology/astrology_test_page.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

#include "courses/astrology/astrology_page_parts.h"
#include "platform/clipboard.h"
#include "shell/answer_group.h"
#include "shell/choice_column.h"
#include "shell/choice_text_box.h"
#include "shell/course_commands.h"
#include "shell/course_widgets.h"
#include "shell/value_label.h"

using namespace modLearnAstrologyTest;
using course_widgets::elementName;

AstrologyTestPage::AstrologyTestPage(QWidget* parent) : QFrame(parent)
{
    QVBoxLayout* layout = astrology_page::setUpPage(this, "Frame3", 8);

    // Only the first three labels form the heading; lblTest[3] is the instruction line added below
    // it.
    picTest = astrology_page::addItemHeading(layout, std::span(lblTest).first<3>(), "lblTest",
                                             QStringLiteral("picTest"), this);
    value_label::announce(lblTest[2], QStringLiteral("Question about"));
    lblTest[3] = course_widgets::makeText(elementName("lblTest", 3),
                                          QStringLiteral("Select one option from the given choices below."), this);
    layout->addWidget(lblTest[3]);

    answers = new AnswerGroup(this);
    auto* answerColumn = new ChoiceColumn(QStringLiteral("answerArea"), {8, 6}, answers);
    auto* answerLayout = new QVBoxLayout(answers);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->addWidget(answerColumn);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < SlotCount; ++i) {
        std::tie(optAnswer_Choice[i], txtAnswer_Choice[i]) =
            answerColumn->addRow("optAnswer_Choice", "txtAnswer_Choice", 3);
        // Named by its answer once a question is shown.
        optAnswer_Choice[i]->setAccessibleName(QStringLiteral("Choice %1").arg(i + 1));
        // Each button's id in the group is its slot index, and idToggled hands that id back as
        // chosenSlot.
        group->addButton(optAnswer_Choice[i], i);
        txtAnswer_Choice[i]->setAccessibleName(QStringLiteral("Answer choice %1").arg(i + 1));
        connect(txtAnswer_Choice[i], &ChoiceTextBox::clicked, this, [this, i] { txtAnswer_Choice_Click(i); });
        // The answer texts empty the clipboard when touched or changed.
        course_commands::guardCopy(txtAnswer_Choice[i]);
    }
    // A change of selection sends one "off" and one "on". chosenSlot drops to -1 only when the
    // button turning off is the one it holds, so the result does not depend on which signal comes
    // first.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            chosenSlot = id;
        else if (chosenSlot == id)
            chosenSlot = -1;
    });
    // Slot 0 starts checked, so chosenSlot is already 0 before the first question.
    optAnswer_Choice[0]->setChecked(true);
    layout->addWidget(answers, 1);

    cmdNextQuestion = course_widgets::makeButton(QStringLiteral("cmdNextQuestion"), QStringLiteral("Next Question"),
                                                 this, this, &AstrologyTestPage::cmdNextQuestion_Click);
    layout->addLayout(course_widgets::buttonRow({}, {cmdNextQuestion}));
}

void AstrologyTestPage::ShowTestQuestion(const TestQuestion& question)
{
    // The question: the item asked about, by its glyph and (unless the answers are names) its
    // name. Every question is set here.
    astrology_page::showItemHeading(std::span(lblTest).first<3>(), picTest, question.heading);
    for (int s = 0; s < SlotCount; ++s)
        txtAnswer_Choice[s]->setChoiceText(question.options[s]);
    // For example, number 3 and count 10 give "Question 3 of 10". A count of 0 gives no counter
    // text at all.
    const QString counter =
        question.count > 0 ? QStringLiteral("Question %1 of %2").arg(question.number).arg(question.count) : QString();
    // The focus goes to the chosen slot's button, or to slot 0 when no slot is chosen.
    answers->ask(spokenQuestion({counter, astrology_page::askedItem(question.heading), lblTest[1]->text(),
                                 lblTest[3]->text()}),
                 optAnswer_Choice[std::size_t(chosenSlot >= 0 ? chosenSlot : 0)]);
}

void AstrologyTestPage::cmdNextQuestion_Click()
{
    // An answer of -1 is sent as it is, and the check is left unchanged for the next question.
    const int answer = chosenSlot;
    // After a stored answer the next question starts on slot 0 again.
    if (answer >= 0)
        optAnswer_Choice[0]->setChecked(true);
    emit answerGiven(answer);
}

void AstrologyTestPage::txtAnswer_Choice_Click(int index)
{
    // Clicking an answer text first empties the clipboard, then selects its slot as if the user
    // had clicked its button.
    platform::ClearClipboard();
    optAnswer_Choice[index]->setChecked(true);
}
