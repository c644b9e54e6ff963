/*
 * Shows one question of a keyword or meaning run and gathers its ticks. The Names value picks the
 * designed object names and first captions, and a null shapes entry leaves the options unframed.
 * StartRun makes the run's first press, and after that the owner passes each press's result to
 * ShowPress, which shows a refusal or the next question. Each toggle of an option goes through
 * option_Click into m_answer and the tick counter. "Next" resets the counter and emits answerGiven
 * with m_answer.
 */
#include "courses/runes/rune_question_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "courses/runes/asked_rune.h"
#include "courses/runes/rune_pictures.h"
#include "courses/runes/runes_widgets.h"
#include "platform/message_box.h"
#include "shell/answer_group.h"
#include "shell/option_check_box.h"

using namespace modLearnRunesTest;
using namespace runes_widgets;

RuneQuestionPage::Names RuneQuestionPage::keywordTest()
{
    return {"picTestKeywords", "lblIndex", "lblTestStone", "picTest", "lblCaption", "You must choose only 1 Keyword",
            "chkKeywords", "Keywords", nullptr, "cmdNextQuestion", "Keywords"};
}

RuneQuestionPage::Names RuneQuestionPage::meaningTest()
{
    // The non-null shapes entry gives each meaning option a boxed frame of its own.
    return {"meaningQuestion", "lblMeaningTestQuestion", "lblMeaningTestStoneName", "picMeaningTest",
            "lblMeaningTestCaption", "You must choose only 1 Meaning", "chkMeaning", "Meaning", "shaMeaning",
            "cmdNextQuestion1", "Meanings"};
}

RuneQuestionPage::RuneQuestionPage(const Names& names, QWidget* parent)
    : QWidget(parent), m_asked(QString::fromLatin1(names.asked))
{
    setObjectName(QString::fromLatin1(names.page));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(12);

    // Built first, so that the Tab key goes through the options before "Next".
    QWidget* optionArea = buildOptions(names);
    // Left: the question and how many options to tick, with "Next" at the bottom.
    auto* side = new QVBoxLayout;
    question = new AskedRune(QString::fromLatin1(names.counter), QString::fromLatin1(names.stoneName),
                             QString::fromLatin1(names.picture), this);
    choiceCaption = makeText(QString::fromLatin1(names.choiceCaption), QString::fromLatin1(names.firstChoiceCaption), this);
    // The caption is held to the stone picture's width plus 20 pixels, so changing caption texts
    // between questions do not resize the left column.
    choiceCaption->setFixedWidth(modLearnRunes::StonePictureWidth + 20);
    next = make<QPushButton>(QString::fromLatin1(names.next), QStringLiteral("Next"), this);
    connect(next, &QPushButton::clicked, this, &RuneQuestionPage::cmdNext_Click);
    side->addWidget(question);
    side->addWidget(choiceCaption);
    side->addStretch(1);
    side->addWidget(next);
    layout->addLayout(side);
    layout->addWidget(optionArea, 1);
}

// The options in a column that scrolls when long meanings need more room than the page has.
QWidget* RuneQuestionPage::buildOptions(const Names& names)
{
    auto* scroll = named(new QScrollArea(this), QStringLiteral("optionArea"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // The options are the stops; the area around them is none.
    scroll->setFocusPolicy(Qt::NoFocus);
    answers = named(new AnswerGroup(scroll), QStringLiteral("answers"));
    auto* column = new QVBoxLayout(answers);
    column->setContentsMargins(0, 0, 4, 0);
    // One box for each of the AdvancedOptions slots; ShowQuestion hides those past the question's
    // option count.
    for (int i = 0; i < int(options.size()); ++i) {
        options[i] = named(new OptionCheckBox(answers), elementName(names.options, i));
        options[i]->setCaption(QString::fromLatin1(names.firstOptionCaption));
        // Every change of a tick (mouse, keyboard, program or a screen reader's toggle) counts.
        connect(options[i], &QCheckBox::toggled, this, [this, i](bool on) { option_Click(i, on); });
        // Without a shapes name, shapes[i] stays null, which ShowQuestion checks before it touches
        // a frame.
        if (!names.shapes) {
            column->addWidget(options[i]);
            continue;
        }
        shapes[i] = named(new QFrame(answers), elementName(names.shapes, i));
        shapes[i]->setFrameShape(QFrame::Box);
        auto* inside = new QVBoxLayout(shapes[i]);
        inside->setContentsMargins(6, 4, 6, 4);
        inside->addWidget(options[i]);
        column->addWidget(shapes[i]);
    }
    column->addStretch(1);
    scroll->setWidget(answers);
    return scroll;
}

void RuneQuestionPage::StartRun(TestRun& run, TestKind kind)
{
    m_requiredTicks = run.RequiredTicks();
    next->setVisible(true);
    m_ticks.reset();
    // The first press carries an empty Answer, since no question was on screen to tick.
    ShowPress(run.PressNext(kind, Answer{}));
}

void RuneQuestionPage::ShowPress(const NextPress& press)
{
    // Any outcome other than Refused or ShowQuestion leaves the page as it is.
    if (press.outcome == NextPress::Refused)
        platform::MsgBox(press.message, platform::vbCritical);
    else if (press.outcome == NextPress::ShowQuestion)
        ShowQuestion(press.question);
}

void RuneQuestionPage::ShowQuestion(const Question& q)
{
    m_requiredTicks = q.requiredTicks;
    for (int i = 0; i < int(options.size()); ++i) {
        const bool shown = i < q.options.size();
        options[i]->setVisible(shown);
        if (shapes[i])
            shapes[i]->setVisible(shown);
        // Unticking a ticked box emits toggled, so option_Click clears its entry in m_answer; this
        // wipes the previous question's ticks, hidden boxes included, before any new tick.
        options[i]->setChecked(false);
        if (shown)
            options[i]->setCaption(q.options[i]);
    }
    choiceCaption->setText(q.choiceCaption);
    question->ShowQuestion(q);
    // Spoken as one text: for question 3, "Question 3 of" and QuestionCount, then the rune's name,
    // what is asked (m_asked) and the choice caption; options[0] is passed as the box that takes
    // the focus.
    answers->ask(spokenQuestion({QStringLiteral("Question %1 of %2").arg(q.number).arg(QuestionCount), q.stoneName,
                                 m_asked, q.choiceCaption}),
                 options[0]);
}

void RuneQuestionPage::option_Click(int index, bool ticked)
{
    m_answer.Ticked[std::size_t(index)] = ticked;
    if (m_ticks.click(ticked, m_requiredTicks))
        next->setFocus();
}

void RuneQuestionPage::cmdNext_Click()
{
    // Only the counter starts fresh here; m_answer is cleared by the untickings in ShowQuestion
    // when the next question comes.
    m_ticks.reset();
    emit answerGiven(m_answer);
}
