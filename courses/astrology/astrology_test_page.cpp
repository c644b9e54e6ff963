#include "courses/astrology/astrology_test_page.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

#include "courses/astrology/astrology_page_parts.h"
#include "platform/clipboard.h"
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

    picTest = astrology_page::addItemHeading(layout, std::span(lblTest).first<3>(), "lblTest",
                                             QStringLiteral("picTest"), this);
    value_label::announce(lblTest[2], QStringLiteral("Question about"));
    lblTest[3] = course_widgets::makeText(elementName("lblTest", 3),
                                          QStringLiteral("Select one option from the given choices below."), this);
    layout->addWidget(lblTest[3]);

    auto* answers = new ChoiceColumn(QStringLiteral("answerArea"), {8, 6}, this);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < SlotCount; ++i) {
        std::tie(optAnswer_Choice[i], txtAnswer_Choice[i]) = answers->addRow("optAnswer_Choice", "txtAnswer_Choice", 3);
        // Named by its answer once a question is shown.
        optAnswer_Choice[i]->setAccessibleName(QStringLiteral("Choice %1").arg(i + 1));
        group->addButton(optAnswer_Choice[i], i);
        txtAnswer_Choice[i]->setAccessibleName(QStringLiteral("Answer choice %1").arg(i + 1));
        connect(txtAnswer_Choice[i], &ChoiceTextBox::clicked, this, [this, i] { txtAnswer_Choice_Click(i); });
        // The answer texts empty the clipboard when touched or changed.
        course_commands::guardCopy(txtAnswer_Choice[i]);
    }
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            chosenSlot = id;
        else if (chosenSlot == id)
            chosenSlot = -1;
    });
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
}

void AstrologyTestPage::cmdNextQuestion_Click()
{
    const int answer = chosenSlot;
    // After a stored answer the next question starts on slot 0 again.
    if (answer >= 0)
        optAnswer_Choice[0]->setChecked(true);
    emit answerGiven(answer);
}

void AstrologyTestPage::txtAnswer_Choice_Click(int index)
{
    platform::ClearClipboard();
    optAnswer_Choice[index]->setChecked(true);
}
