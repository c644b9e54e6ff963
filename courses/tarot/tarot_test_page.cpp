/*
 * Builds the tarot test page. A left column holds the card name, the card picture, a reversed
 * mark, the progress and "Next Question"; beside it, a stack holds the description panel (an
 * option and a text box per answer slot) and the keyword panel (a grid of tick boxes).
 * Show…Question fills the panel in front for one question, and the page gathers the answer in
 * m_answer. The rules enable "Next Question" only once a choice is made, or once exactly the asked
 * number of keywords is ticked; cmdNextQuestion_Click then hands the answer on through
 * answerGiven. AskQuestion rebuilds the spoken question from what is on screen and moves the focus
 * to an answer.
 */
#include "courses/tarot/tarot_test_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "courses/tarot/card_picture.h"
#include "courses/tarot/tarot_widgets.h"
#include "platform/message_box.h"
#include "shell/answer_group.h"
#include "shell/choice_column.h"
#include "shell/choice_text_box.h"
#include "shell/course_widgets.h"
#include "shell/option_group.h"
#include "shell/value_label.h"

using course_widgets::elementName;
using course_widgets::makeButton;
using course_widgets::named;

namespace {

// Keyword boxes fill rows of four: box i goes to row i / 4, column i % 4, so box 9 sits in row 2,
// column 1.
constexpr int KeywordColumns = 4;

// A caption shown as it stands: "&" is no access key.
QString literalCaption(const QString& text)
{
    // Each "&" is doubled so the box shows it as typed: "Love & Trust" becomes "Love && Trust",
    // and no letter gets underlined.
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TarotTestPage::TarotTestPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTest"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(12);

    auto* card = new QVBoxLayout;
    card->setSpacing(4);
    lblCardName = tarot_widgets::makeCardName(QStringLiteral("lblCardName"), this);
    // Two lines for a long name, so that the picture keeps its place from card to card.
    lblCardName->setWordWrap(true);
    // Fixed to the card's width plus 10, so a long name wraps instead of widening the column.
    lblCardName->setFixedWidth(tarot_widgets::CardWidth + 10);
    // Two line heights, aligned to the bottom: a one-line name sits just above the picture, and a
    // two-line name fills the space.
    lblCardName->setFixedHeight(lblCardName->fontMetrics().lineSpacing() * 2);
    lblCardName->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    picResult = tarot_widgets::makeCardBox(QStringLiteral("picResult"), QStringLiteral("Question card"), this);
    lblIsReversed = named(new QLabel(this), QStringLiteral("lblIsReversed"));
    QFont bold = lblIsReversed->font();
    bold.setBold(true);
    lblIsReversed->setFont(bold);
    // One line high even when empty, so clearing the mark does not move the count and button below
    // it.
    lblIsReversed->setMinimumHeight(lblIsReversed->fontMetrics().lineSpacing());
    lblQCount = named(new QLabel(this), QStringLiteral("lblQCount"));
    value_label::announce(lblQCount, QStringLiteral("Question"));
    value_label::announce(lblCardName, QStringLiteral("Question about"));
    cmdNextQuestion = makeButton(QStringLiteral("cmdNextQuestion"), QStringLiteral("Next Question"), this, this,
                                 &TarotTestPage::cmdNextQuestion_Click);
    // Stays off until the first answer of a question is given.
    cmdNextQuestion->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCardName, picResult, lblIsReversed, lblQCount})
        card->addWidget(w);
    card->addStretch(1);
    card->addWidget(cmdNextQuestion);

    // Panel 0 is the description test and panel 1 the keyword test; BringTestPanelToFront picks by
    // widget, not by index.
    testPanels = named(new QStackedWidget(this), QStringLiteral("testPanels"));
    testPanels->addWidget(buildDescriptionPanel());
    testPanels->addWidget(buildKeywordPanel());

    grid->addLayout(card, 0, 0);
    grid->addWidget(testPanels, 0, 1);
    grid->setColumnStretch(1, 1);
}

QWidget* TarotTestPage::buildDescriptionPanel()
{
    picDescContainer = named(new AnswerGroup, QStringLiteral("picDescContainer"));
    auto* layout = new QVBoxLayout(picDescContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    // The choices scroll as a whole when their meanings need more height than the page has,
    // so that each shows its whole text and the window keeps its size.
    auto* choices = new ChoiceColumn(QStringLiteral("choiceColumn"), {6, 4}, picDescContainer);
    answerGroup = new OptionGroup(picDescContainer);
    for (int i = 0; i < tarot::AnswerSlots; ++i) {
        // Each slot gets an option and its text box; the option joins answerGroup, whose picked
        // signal drives optAnswer_Click.
        std::tie(optAnswer[i], Shape1[i]) = choices->addRow("optAnswer", "Shape1", 1);
        answerGroup->addOption(optAnswer[i]);
        // The option carries the meaning as its name, so the box is no second stop for the same answer.
        Shape1[i]->setFocusPolicy(Qt::NoFocus);
        Shape1[i]->setAccessibleName(QStringLiteral("Choice %1").arg(i + 1));
        // A click on the meaning picks its choice.
        connect(Shape1[i], &ChoiceTextBox::clicked, optAnswer[i], [option = optAnswer[i]] {
            // Disabled (unused) slots ignore a click on their text.
            if (option->isEnabled())
                option->setChecked(true);
        });
    }
    layout->addWidget(choices);
    connect(answerGroup, &OptionGroup::picked, this, &TarotTestPage::optAnswer_Click);
    return picDescContainer;
}

QWidget* TarotTestPage::buildKeywordPanel()
{
    picKeywodContainer = named(new AnswerGroup, QStringLiteral("picKeywodContainer"));
    auto* layout = new QVBoxLayout(picKeywodContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    lblMaxKeyword = named(new QLabel(picKeywodContainer), QStringLiteral("lblMaxKeyword"));
    QFont bold = lblMaxKeyword->font();
    bold.setBold(true);
    lblMaxKeyword->setFont(bold);
    layout->addWidget(lblMaxKeyword);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(12);
    boxes->setVerticalSpacing(10);
    for (int i = 0; i < tarot::KeywordBoxes; ++i) {
        chkKeywords[i] = named(new QCheckBox(picKeywodContainer), elementName("chkKeywords", i));
        boxes->addWidget(chkKeywords[i], i / KeywordColumns, i % KeywordColumns);
        connect(chkKeywords[i], &QCheckBox::toggled, this, [this, i](bool on) {
            // The tick is stored before the rule, so TickedKeywords counts the new state.
            m_answer.Ticked[static_cast<std::size_t>(i)] = on;
            chkKeywords_Click(i);
        });
    }
    layout->addLayout(boxes);
    layout->addStretch(1);
    return picKeywodContainer;
}

// ---- questions ----

void TarotTestPage::BringTestPanelToFront(tarot::TestType type)
{
    // Any type other than Description shows the keyword panel.
    testPanels->setCurrentWidget(type == tarot::TestType::Description ? picDescContainer : picKeywodContainer);
}

void TarotTestPage::StartRun()
{
    // Until the next Show…Question, AskQuestion does nothing.
    m_questionShown = false;
    lblIsReversed->clear();
    lblQCount->setText(QString());
    cmdNextQuestion->setEnabled(false);
}

void TarotTestPage::ShowDescriptionQuestion(const tarot::DescriptionQuestion& question, const QByteArray& picture)
{
    m_questionShown = true;
    lblCardName->setText(question.CardName);
    lblIsReversed->setText(question.Reversed ? QStringLiteral("Reversed") : QString());
    // No choice is selected when a question starts.
    answerGroup->clear();
    for (int i = 0; i < tarot::AnswerSlots; ++i) {
        // Only slots FirstAnswerSlot to LastAnswerSlot are used: with 1 and 4, slots 1 to 4 show,
        // and the others are hidden and disabled. Every slot's text is still replaced.
        const bool used = i >= question.FirstAnswerSlot && i <= question.LastAnswerSlot;
        optAnswer[i]->setEnabled(used);
        optAnswer[i]->setVisible(used);
        Shape1[i]->setVisible(used);
        Shape1[i]->setChoiceText(question.Captions[static_cast<std::size_t>(i)]);
    }
    ShowQuestionCard(picture, question.Reversed);
}

void TarotTestPage::ShowKeywordQuestion(const tarot::KeywordQuestion& question, const QByteArray& picture)
{
    m_questionShown = true;
    // The limits are stored before the boxes are cleared, because unticking a box runs
    // chkKeywords_Click, which counts against these limits.
    m_keywordsToChoose = question.KeywordsToChoose;
    m_lastKeywordBox = question.LastKeywordBox;
    lblMaxKeyword->setText(QStringLiteral("You must choose %1 keywords").arg(question.KeywordsToChoose));
    for (int i = 0; i < tarot::KeywordBoxes; ++i) {
        const bool used = i <= question.LastKeywordBox;
        // Unticking a ticked box fires toggled, so m_answer.Ticked is cleared too; boxes past
        // LastKeywordBox are unticked and hidden as well.
        chkKeywords[i]->setChecked(false);
        chkKeywords[i]->setEnabled(used);
        chkKeywords[i]->setVisible(used);
        const QString& keyword = question.Captions[static_cast<std::size_t>(i)];
        chkKeywords[i]->setText(literalCaption(keyword));
        // The accessible name keeps the keyword as written, without the doubled "&".
        chkKeywords[i]->setAccessibleName(keyword);
    }
    lblCardName->setText(question.CardName);
    lblIsReversed->clear();
    // The keyword test always shows the card upright.
    ShowQuestionCard(picture, false);
}

void TarotTestPage::ShowQuestionCard(const QByteArray& picture, bool reversed)
{
    // Kept for AskQuestion, which speaks the card's orientation.
    m_reversed = reversed;
    card_picture::ShowStoredPicture(picResult, picture, reversed);
    picResult->setAccessibleName(QStringLiteral("Question card") + (reversed ? QStringLiteral(", reversed") : QString()));
}

void TarotTestPage::ShowProgress(int questionNumber, int questionCount)
{
    lblQCount->setText(QStringLiteral("%1 of %2").arg(questionNumber).arg(questionCount));
}

void TarotTestPage::AskQuestion()
{
    if (!m_questionShown)
        return;
    // The panel in front decides which group is named and which instruction is read.
    const bool description = testPanels->currentWidget() == picDescContainer;
    AnswerGroup* group = description ? picDescContainer : picKeywodContainer;
    const QString card =
        lblCardName->text() + (m_reversed ? QStringLiteral(", shown reversed") : QStringLiteral(", shown upright"));
    // Four parts: the progress, the card with its orientation, the test type, and the instruction,
    // which for keywords is the "You must choose N keywords" text.
    group->ask(spokenQuestion({value_label::accessibleName(QStringLiteral("Question"), lblQCount->text()), card,
                               description ? QStringLiteral("Description") : QStringLiteral("Keywords"),
                               description ? QStringLiteral("Select one option.") : lblMaxKeyword->text()}),
               answerToFocus());
}

QWidget* TarotTestPage::answerToFocus() const
{
    // The keyword test always focuses box 0.
    if (testPanels->currentWidget() == picKeywodContainer)
        return chkKeywords[0];
    if (const int chosen = answerGroup->chosen(); chosen >= 0)
        return optAnswer[static_cast<std::size_t>(chosen)];
    // isVisibleTo judges visibility within the description panel, so a used slot is found even
    // while the page itself is hidden.
    for (QRadioButton* option : optAnswer)
        if (option->isVisibleTo(picDescContainer) && option->isEnabled())
            return option;
    return nullptr;
}

// ---- answers ----

void TarotTestPage::cmdNextQuestion_Click()
{
    // Disabled first, so a second click cannot hand on the same answer again.
    cmdNextQuestion->setEnabled(false);
    // The description choice is read from the group at this moment; the keyword ticks are already
    // in m_answer.
    m_answer.ChosenSlot = answerGroup->chosen();
    emit answerGiven(m_answer);
}

int TarotTestPage::TickedKeywords() const
{
    int count = 0;
    // Only boxes up to the question's last used box count: with LastKeywordBox 5 and boxes 0, 2
    // and 7 marked in m_answer, the count is 2.
    for (int i = 0; i <= m_lastKeywordBox && i < tarot::KeywordBoxes; ++i)
        if (m_answer.Ticked[static_cast<std::size_t>(i)])
            ++count;
    return count;
}

void TarotTestPage::optAnswer_Click(int)
{
    // Any pick in the description test is a full answer.
    cmdNextQuestion->setEnabled(true);
    cmdNextQuestion->setFocus();
}

void TarotTestPage::chkKeywords_Click(int index)
{
    const int count = TickedKeywords();
    // Exactly the asked number enables "Next Question"; fewer disables it.
    if (count == m_keywordsToChoose) {
        cmdNextQuestion->setEnabled(true);
        cmdNextQuestion->setFocus();
    } else if (count > m_keywordsToChoose) {
        // Over the limit, the new tick is undone before the message. Unticking runs this rule
        // again with the count back at the limit, so with a limit of 3, a fourth tick ends with
        // three boxes ticked and "Next Question" enabled.
        chkKeywords[index]->setChecked(false);
        platform::MsgBox(QStringLiteral("You can select only %1 keywords.\r\nPlease unselect one before selecting another keyword")
                             .arg(m_keywordsToChoose),
                         platform::vbExclamation);
    } else {
        cmdNextQuestion->setEnabled(false);
    }
}
