/*
 * Shows the card at the study run's cursor: its name, its picture upright and turned, both
 * meanings and its keywords. The Previous and Next buttons move the StudyRun cursor and then call
 * ShowCardHeard, which moves the focus before the texts change. nameTexts renames the three text
 * boxes after each card so that screen readers announce which card is shown. "Test Me" only emits
 * testRequested, and the window starts the test.
 */
#include "courses/tarot/tarot_memorize_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "courses/tarot/card_picture.h"
#include "courses/tarot/logic/study_card.h"
#include "courses/tarot/logic/recordset.h"
#include "courses/tarot/logic/study_run.h"
#include "courses/tarot/tarot_widgets.h"
#include "shell/answer_group.h"
#include "shell/course_widgets.h"

using course_widgets::makeButton;

// Only a reference to the study run is kept, so the run must outlive the page.
TarotMemorizePage::TarotMemorizePage(tarot::StudyRun& study, QWidget* parent) : QWidget(parent), study(study)
{
    setObjectName(QStringLiteral("picMemorize"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    lblCardNameMemorize = tarot_widgets::makeCardName(QStringLiteral("lblCardNameMemorize"), this);
    picCardMemorize = tarot_widgets::makeCardBox(QStringLiteral("picCardMemorize"), QStringLiteral("Card picture, upright"), this);
    picCardMemorizeReversed = tarot_widgets::makeCardBox(QStringLiteral("picCardMemorizeReversed"),
                                                         QStringLiteral("Card picture, reversed"), this);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(8);
    pictures->addWidget(picCardMemorize);
    pictures->addWidget(picCardMemorizeReversed);

    txtNormalMeaning = course_widgets::makeReadOnlyBox(QStringLiteral("txtNormalMeaning"), this);
    txtReverseMeaning = course_widgets::makeReadOnlyBox(QStringLiteral("txtReverseMeaning"), this);
    txtKeywords = course_widgets::makeReadOnlyBox(QStringLiteral("txtKeywords"), this);
    // The keywords box is sized for three lines of text plus 10 pixels.
    txtKeywords->setFixedHeight(txtKeywords->fontMetrics().lineSpacing() * 3 + 10);
    Label9 = tarot_widgets::makeCaption(QStringLiteral("Label9"), QStringLiteral("Card Meaning :"), txtNormalMeaning, this);
    Label17 = tarot_widgets::makeCaption(QStringLiteral("Label17"), QStringLiteral("Reverse Meaning"), txtReverseMeaning, this);
    Label8 = tarot_widgets::makeCaption(QStringLiteral("Label8"), QStringLiteral("Keywords (same for both)"), txtKeywords, this);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    // The list order sets the top-to-bottom order: each caption sits above its box.
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, txtNormalMeaning, Label17, txtReverseMeaning, Label8, txtKeywords})
        texts->addWidget(w);

    cmdPrevious = makeButton(QStringLiteral("cmdPrevious"), QStringLiteral("<< Previous"), this, this,
                             &TarotMemorizePage::cmdPrevious_Click);
    cmdNext = makeButton(QStringLiteral("cmdNext"), QStringLiteral("Next >>"), this, this, &TarotMemorizePage::cmdNext_Click);
    cmdStartTest = makeButton(QStringLiteral("cmdStartTest"), QStringLiteral("Test Me"), this, this,
                              &TarotMemorizePage::cmdStartTest_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrevious);
    buttons->addWidget(cmdNext);
    buttons->addStretch(1);
    buttons->addWidget(cmdStartTest);

    // Row 0 holds the card name across both columns, row 1 the pictures and texts, and row 2 the
    // buttons. The text column and the middle row take all the extra space.
    grid->addWidget(lblCardNameMemorize, 0, 0, 1, 2);
    grid->addLayout(pictures, 1, 0, Qt::AlignTop);
    grid->addLayout(texts, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    // A tab shown by program gives the focus to the card's meaning.
    setFocusProxy(txtNormalMeaning);
    // Before any card is shown, the boxes carry their plain names only.
    nameTexts(QString());
}

void TarotMemorizePage::nameTexts(const QString& cardName)
{
    // Only the meaning box hears the card's place in the set, as "Name, card N of M". The other
    // two boxes get the bare card name.
    const QString card =
        cardName.isEmpty()
            ? QString()
            : QStringLiteral("%1, card %2 of %3").arg(cardName).arg(study.MemorizePosition()).arg(study.cards().RecordCount());
    txtNormalMeaning->setAccessibleName(spokenQuestion({card, QStringLiteral("Card Meaning, upright")}));
    txtReverseMeaning->setAccessibleName(spokenQuestion({cardName, QStringLiteral("Reverse Meaning")}));
    txtKeywords->setAccessibleName(spokenQuestion({cardName, QStringLiteral("Keywords (same for both)")}));
}

void TarotMemorizePage::ShowCard()
{
    tarot::StudyCard card;
    QString problem;
    // If the card cannot be read, every field is cleared, so no earlier card stays on screen.
    if (!study.ReadCard(card, problem)) {
        // Nothing to show: the set is empty or the database failed.
        lblCardNameMemorize->clear();
        picCardMemorize->clear();
        picCardMemorizeReversed->clear();
        for (QPlainTextEdit* box : {txtNormalMeaning, txtReverseMeaning, txtKeywords})
            box->clear();
        nameTexts(QString());
        return;
    }
    lblCardNameMemorize->setText(card.Name);
    // The picture bytes come from the current record of the study run's card recordset, and the
    // same bytes fill both boxes.
    const QByteArray picture = study.cards().Field(QStringLiteral("PictureData")).toByteArray();
    card_picture::ShowStoredPicture(picCardMemorize, picture);
    card_picture::ShowStoredPicture(picCardMemorizeReversed, picture, true);
    picCardMemorize->setAccessibleName(card.Name + QStringLiteral(", upright"));
    picCardMemorizeReversed->setAccessibleName(card.Name + QStringLiteral(", reversed"));
    txtNormalMeaning->setPlainText(card.NormalMeaning);
    txtReverseMeaning->setPlainText(card.ReversedMeaning);
    txtKeywords->setPlainText(card.Keywords);
    // The boxes are renamed after their texts are set.
    nameTexts(card.Name);
}

void TarotMemorizePage::ShowCardHeard()
{
    // The focus first: a reader that hears the box's new text before its focus takes the box
    // for focused already and would not speak its name.
    txtNormalMeaning->setFocus(Qt::OtherFocusReason);
    ShowCard();
}

void TarotMemorizePage::setNextEnabled(bool enabled) { cmdNext->setEnabled(enabled); }

// Moving forward always makes a previous card available. When Next fails at the end of the set,
// only this button is disabled and the shown card stays.
void TarotMemorizePage::cmdNext_Click()
{
    cmdPrevious->setEnabled(true);
    if (study.Next())
        ShowCardHeard();
    else
        cmdNext->setEnabled(false);
}

void TarotMemorizePage::cmdPrevious_Click()
{
    // Moving back always makes a next card available again.
    cmdNext->setEnabled(true);
    // At the first card "<< Previous" disables itself; otherwise it stays enabled.
    const bool moved = study.Previous();
    cmdPrevious->setEnabled(moved);
    if (moved)
        ShowCardHeard();
}

void TarotMemorizePage::cmdStartTest_Click() { emit testRequested(); }
