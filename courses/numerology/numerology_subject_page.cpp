/*
 * Builds the subject-choice page, frame 3 of fraOption: an empty prompt that ShowPrompt fills, one
 * check box per subject in two columns, and Back and Next buttons. The ticked array mirrors the
 * boxes through their toggled signals, so Next sends the current ticks without reading the boxes,
 * and ClearTicks resets both.
 */
#include "courses/numerology/numerology_subject_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/course_widgets.h"

using course_widgets::elementName;
using course_widgets::makeButton;

NumerologySubjectPage::NumerologySubjectPage(std::span<const QString> subjectNames, QWidget* parent)
    : NumerologyPage(3, parent)
{
    QVBoxLayout* layout = makeColumn({12, 8, 12, 8}, 12);
    lblCaption_5 = course_widgets::makeText(elementName("lblCaption", 5), QString(), body());

    // Two columns, subjects 0..7 on the left and 8..14 on the right, under the prompt.
    auto* boxes = new QGridLayout;
    boxes->setContentsMargins(8, 0, 0, 0);
    boxes->setHorizontalSpacing(16);
    boxes->setVerticalSpacing(8);
    // Rounded up so the left column gets the odd box: with 15 subjects, (15 + 1) / 2 = 8, so
    // subject 9 sits at row 9 % 8 = 1 of column 9 / 8 = 1.
    constexpr int perColumn = (modLearnNumerology::SubjectCount + 1) / 2;
    for (int s = 0; s < modLearnNumerology::SubjectCount; ++s) {
        // subjectNames must hold at least SubjectCount names; the span is indexed without a check.
        chkSubject[s] = course_widgets::make<QCheckBox>(elementName("chkSubject", s), subjectNames[s], body());
        boxes->addWidget(chkSubject[s], s % perColumn, s / perColumn);
        // Every change of a tick counts: mouse, keyboard, program or a screen reader's toggle.
        connect(chkSubject[s], &QCheckBox::toggled, this, [this, s](bool on) { ticked[s] = on; });
    }
    // The empty third column takes the spare width, so the two box columns stay packed to the
    // left.
    boxes->setColumnStretch(2, 1);
    subjectAnswers = addAnswerGroup(layout, QStringLiteral("chkSubjectGroup"), lblCaption_5, boxes);
    layout->addStretch(1);

    cmdBack3 = makeButton(QStringLiteral("cmdBack3"), QStringLiteral("&Back"), body(), this,
                          &NumerologySubjectPage::backRequested);
    cmdNext3 = makeButton(QStringLiteral("cmdNext3"), QStringLiteral("&Next"), body(), this,
                          &NumerologySubjectPage::cmdNext3_Click);
    layout->addLayout(buttonRow({}, {cmdBack3, cmdNext3}));
}

void NumerologySubjectPage::ShowPrompt(bool learn)
{
    lblCaption_5->setText(learn ? QStringLiteral("Select the options which you would like to memorize.")
                                : QStringLiteral("Select the options which you would like to take the test in."));
}

void NumerologySubjectPage::ClearTicks()
{
    // Unticking a ticked box emits toggled, which clears its entry in ticked as well.
    for (QCheckBox* box : chkSubject)
        box->setChecked(false);
}

// The first box takes the focus whatever is ticked.
void NumerologySubjectPage::present() { ask(subjectAnswers, {lblCaption_5->text()}, chkSubject[0]); }

void NumerologySubjectPage::cmdNext3_Click() { emit nextRequested(ticked); }
