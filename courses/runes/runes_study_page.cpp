#include "courses/runes/runes_study_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtMath>

#include "courses/runes/logic/modLearnRunes.h"
#include "courses/runes/logic/modLearnRunesStudy.h"
#include "courses/runes/rune_pictures.h"
#include "courses/runes/runes_widgets.h"
#include "platform/message_box.h"
#include "shell/course_commands.h"

using namespace modLearnRunes;
using namespace runes_widgets;

namespace {

constexpr std::array<const char*, 5> Captions{"Normal Meaning", "Reverse Meaning", "Markstave Meaning", "Keywords",
                                              "Alternative Names"};

// A read-only box one line high. A screen reader reads it once and whole, with a caret, as it
// reads the meanings (a read-only line edit selects its text on Tab and is read twice).
QPlainTextEdit* makeLineBox(const QString& name, QWidget* parent)
{
    QPlainTextEdit* box = course_widgets::makeReadOnlyBox(name, parent);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One line with the document's margins and the frame, and a pixel spare above and below.
    const int margins = 2 * qCeil(box->document()->documentMargin()) + 2 * box->frameWidth() + 2;
    box->setFixedHeight(box->fontMetrics().lineSpacing() + margins);
    return box;
}

// The rune's entries of a table that holds `count` entries per rune, joined by ", ".
template <std::size_t N>
QString entriesOf(const std::array<QString, N>& table, int rune, int count)
{
    QStringList entries;
    for (int k = rune * count; k < (rune + 1) * count; ++k)
        entries << table[std::size_t(k)];
    return entries.join(QStringLiteral(", "));
}

} // namespace

RunesStudyPage::RunesStudyPage(StudyState& study, QWidget* parent) : QWidget(parent), study(study)
{
    setObjectName(QStringLiteral("picMemorizeStones"));
    // Left: name and the two stones; right: the upright meaning beside them; below, the
    // two other meanings side by side, then keywords and other names, then the step buttons.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setVerticalSpacing(3);
    lblStoneName = makeTitle(QStringLiteral("lblStoneName"), QStringLiteral("Stone Name"), this, 14);
    const QSize stone(StonePictureWidth, StonePictureHeight);
    picStone[0] = makePicture(elementName("picStone", 0), QStringLiteral("Upright stone"), this, stone);
    picStone[1] = makePicture(elementName("picStone", 1), QStringLiteral("Turned stone"), this, stone);
    auto* stones = new QHBoxLayout;
    stones->addWidget(picStone[0]);
    stones->addWidget(picStone[1]);
    layout->addWidget(lblStoneName, 0, 0, 1, 2);
    layout->addLayout(stones, 1, 0, 1, 2, Qt::AlignTop);
    buildTexts(layout);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(3, 2);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 1);

    cmdBack = course_widgets::makeButton(QStringLiteral("cmdBack"), QStringLiteral("<< Back"), this, this,
                                         &RunesStudyPage::cmdBack_Click);
    cmdNext = course_widgets::makeButton(QStringLiteral("cmdNext"), QStringLiteral("Next >>"), this, this,
                                         &RunesStudyPage::cmdNext_Click);
    auto* steps = new QHBoxLayout;
    steps->addWidget(cmdBack);
    steps->addStretch(1);
    steps->addWidget(cmdNext);
    layout->addLayout(steps, 8, 0, 1, 4);
}

void RunesStudyPage::buildTexts(QGridLayout* layout)
{
    // Where each caption stands (row, column, columns spanned); its text stands below it.
    constexpr std::array<std::array<int, 3>, 5> Cells{{{0, 2, 2}, {2, 0, 2}, {2, 2, 2}, {4, 0, 4}, {6, 0, 4}}};
    for (int i = 0; i < 3; ++i)
        txtMeaning[i] = course_widgets::makeReadOnlyBox(elementName("txtMeaning", i), this);
    txtKeywords = makeLineBox(QStringLiteral("txtKeywords"), this);
    txtAlternativeNames = makeLineBox(QStringLiteral("txtAlternativeNames"), this);
    const std::array<QWidget*, 5> texts{txtMeaning[0], txtMeaning[1], txtMeaning[2], txtKeywords, txtAlternativeNames};
    for (int i = 0; i < 5; ++i) {
        const QString caption = QString::fromLatin1(Captions[i]);
        auto* label = make<QLabel>(elementName("lblMeaningCaption", i), caption, this);
        // Named by its caption, not labelled by the caption's label: a screen reader speaks a
        // box's label in place of its name, and the first box's name also holds the rune's.
        texts[i]->setAccessibleName(caption);
        // The texts cannot be carried out of the program with the mouse.
        course_commands::guardCopy(texts[i]);
        const auto [row, column, span] = Cells[std::size_t(i)];
        layout->addWidget(label, row, column, 1, span, i == 0 ? Qt::AlignBottom : Qt::Alignment());
        layout->addWidget(texts[i], row + 1, column, 1, span);
    }
}

void RunesStudyPage::Begin()
{
    const int first = study.Restart();
    cmdBack->setEnabled(false);
    cmdNext->setEnabled(true);
    if (first >= 0)
        ShowStudyRune(first);
}

void RunesStudyPage::ShowStudyRune(int rune)
{
    FillRuneTables();
    lblStoneName->setText(StoneNames[rune]);
    // The first meaning is where the focus comes to a rune: heard with the rune's name. With
    // the page shown, the focus comes before the texts change: a screen reader takes the caret
    // move of a new text in a box that holds the focus for the focus itself, and says nothing.
    txtMeaning[0]->setAccessibleName(StoneNames[rune] + QStringLiteral(". ") + QString::fromLatin1(Captions[0]));
    if (isVisible())
        TakeFocus();
    txtMeaning[0]->setPlainText(UprightMeanings[rune]);
    txtMeaning[1]->setPlainText(ReversedMeanings[rune]);
    txtMeaning[2]->setPlainText(MerkstaveMeanings[rune]);
    const QPixmap picture = StonePicture(rune);
    picStone[0]->setPixmap(picture);
    picStone[1]->setPixmap(picture);
    DrawReversedStone(picStone[1]);
    txtKeywords->setPlainText(entriesOf(StoneKeywords, rune, KeywordsPerRune));
    txtAlternativeNames->setPlainText(entriesOf(AlternativeNames, rune, AlternativeNamesPerRune));
}

void RunesStudyPage::TakeFocus()
{
    txtMeaning[0]->moveCursor(QTextCursor::Start);
    txtMeaning[0]->setFocus(Qt::OtherFocusReason);
}

// Shows the rune a step lands on, with both step buttons enabled; false when it lands on none.
bool RunesStudyPage::ShowStep(const StudyStep& step)
{
    if (step.outcome != StudyStep::ShowRune)
        return false;
    ShowStudyRune(step.rune);
    cmdNext->setEnabled(true);
    cmdBack->setEnabled(true);
    return true;
}

void RunesStudyPage::cmdNext_Click()
{
    const StudyStep step = study.Next();
    if (ShowStep(step) || step.outcome != StudyStep::PastLast)
        return;
    // The focus leaves the button that is disabled for the one step left, before the offer.
    (cmdBack->isEnabled() ? static_cast<QWidget*>(cmdBack) : txtMeaning[0])->setFocus(Qt::OtherFocusReason);
    cmdNext->setEnabled(false);
    if (platform::MsgBox(QStringLiteral("You Are Ready To Give Test\rAre You Sure You Want To Give Test"),
                         platform::vbYesNo + platform::vbInformation) == platform::vbYes)
        emit testRequested();
}

void RunesStudyPage::cmdBack_Click()
{
    const StudyStep step = study.Back();
    if (!ShowStep(step) && step.outcome == StudyStep::BeforeFirst) {
        // On the first rune the way on is "Next >>".
        cmdNext->setFocus(Qt::OtherFocusReason);
        cmdBack->setEnabled(false);
    }
}
