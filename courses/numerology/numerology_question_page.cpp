#include "courses/numerology/numerology_question_page.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/clipboard.h"
#include "shell/answer_group.h"
#include "shell/choice_column.h"
#include "shell/choice_text_box.h"
#include "shell/course_commands.h"
#include "shell/course_title.h"
#include "shell/course_widgets.h"
#include "shell/option_group.h"
#include "shell/value_label.h"

using course_widgets::elementName;
using course_widgets::makeText;

NumerologyQuestionPage::NumerologyQuestionPage(QWidget* parent) : NumerologyPage(4, parent)
{
    QVBoxLayout* layout = makeColumn({8, 4, 8, 6}, 6);
    lblCaption_6 = makeText(elementName("lblCaption", 6), QString(), body());
    lblQuestionNo = makeText(QStringLiteral("lblQuestionNo"), QStringLiteral("Question No"), body());
    lblQuestionNo->setWordWrap(false);
    lblQuestionNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value_label::announce(lblQuestionNo, QStringLiteral("Question"));
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(lblCaption_6, 1);
    top->addWidget(lblQuestionNo);
    layout->addLayout(top);

    answers = course_widgets::named(new AnswerGroup(body()), QStringLiteral("answers"));
    auto* answerLayout = new QVBoxLayout(answers);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    auto* rows = new ChoiceColumn(QStringLiteral("choiceArea"), {6, 5}, answers);
    answerLayout->addWidget(rows);
    rowChoice = new OptionGroup(this);
    for (int i = 0; i < RowCount; ++i) {
        std::tie(optChoice[i], txtOption[i]) = rows->addRow("optChoice", "txtOption", 3);
        rowChoice->addOption(optChoice[i]);
        // The option button carries the answer's text (setChoiceText names it); the box beside
        // it is no Tab stop of its own, so each answer is heard once.
        optChoice[i]->setAccessibleName(QStringLiteral("Choice %1").arg(i + 1));
        txtOption[i]->setAccessibleName(QStringLiteral("Choice %1 text").arg(i + 1));
        txtOption[i]->setFocusPolicy(Qt::NoFocus);
        // The answer texts empty the clipboard when touched or changed.
        course_commands::guardCopy(txtOption[i]);
        connect(txtOption[i], &ChoiceTextBox::pressed, this,
                [this, i](Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& at) {
                    txtOption_MouseDown(i, button, shift, at.x(), at.y());
                });
    }
    layout->addWidget(answers, 1);

    lblSubjectName = makeText(QStringLiteral("lblSubjectName"), QStringLiteral("Subject Name"), body());
    styleAsTitle(lblSubjectName, 11, numerology_look::TitleColour);
    value_label::announce(lblSubjectName, QStringLiteral("Question about"));
    cmdNextQuestion = course_widgets::makeButton(QStringLiteral("cmdNextQuestion"), QStringLiteral("Next &Question"),
                                                 body(), this, &NumerologyQuestionPage::cmdNextQuestion_Click);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addWidget(lblSubjectName, 1);
    bottom->addWidget(cmdNextQuestion, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
}

void NumerologyQuestionPage::ShowPrompt(bool bySignificance)
{
    lblCaption_6->setText(bySignificance
                              ? QStringLiteral("Select one option from the given choices below.")
                              : QStringLiteral("Select the correct interpretation for the number displayed at the bottom."));
}

void NumerologyQuestionPage::ShowQuestion(const modLearnNumerologyTest::Question& question)
{
    for (int i = 0; i < RowCount; ++i)
        txtOption[i]->setChoiceText(question.options[i]);
    // The question itself: what is asked and its place in the test.
    lblSubjectName->setText(question.subjectName);
    lblQuestionNo->setText(question.questionNo);
}

void NumerologyQuestionPage::ClearChoice() { rowChoice->clear(); }

void NumerologyQuestionPage::present()
{
    ask(answers, {lblQuestionNo->text(), lblSubjectName->text(), lblCaption_6->text()}, rowChoice->focusOption());
}

void NumerologyQuestionPage::cmdNextQuestion_Click()
{
    const int row = rowChoice->chosen();
    // Pressed by its access key from an answer, the button takes the focus as a click would: the
    // answers then change and lose their choice away from the focus, so a screen reader does not
    // read that out, and it hears the next question as the focus comes back to the answers.
    if (row >= 0 && answers->isAncestorOf(QApplication::focusWidget()))
        cmdNextQuestion->setFocus(Qt::OtherFocusReason);
    emit answerGiven(row);
}

void NumerologyQuestionPage::txtOption_MouseDown(int index, Qt::MouseButton /*button*/,
                                                 Qt::KeyboardModifiers /*shift*/, int /*x*/, int /*y*/)
{
    platform::ClearClipboard();
    optChoice[index]->setChecked(true);
}
