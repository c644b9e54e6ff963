/*
 * Builds the learn page's heading, its read-only attribute text box and its three buttons, and
 * shows the run's current record when asked. "Back" and "Next" ask the run to step. When the run
 * moves, the record is drawn again through ShowLearnRecord. When the run refuses at either end, a
 * message box tells the learner and the page keeps what it shows. "Back To Main" is only passed on
 * as a signal for the window to handle.
 */
#include "courses/astrology/astrology_learn_page.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "courses/astrology/astrology_page_parts.h"
#include "courses/astrology/logic/modLearnAstrologyRun.h"
#include "platform/message_box.h"
#include "shell/answer_group.h"
#include "shell/course_commands.h"
#include "shell/course_widgets.h"

using namespace modLearnAstrologyRun;
using course_widgets::elementName;
using course_widgets::makeButton;

AstrologyLearnPage::AstrologyLearnPage(AstrologyRun& run, QWidget* parent) : QFrame(parent), run(run)
{
    QVBoxLayout* layout = astrology_page::setUpPage(this, "Frame2", 10);

    picAstro = astrology_page::addItemHeading(layout, lblLabel, "lblLabel", QStringLiteral("picAstro"), this);
    lblLabel3 = course_widgets::makeReadOnlyBox(elementName("lblLabel", 3), this);
    // The box keeps its inherited font family and weight; only the size changes to 10 points.
    QFont text = lblLabel3->font();
    text.setPointSizeF(10);
    lblLabel3->setFont(text);
    // The course text empties the clipboard when touched or changed.
    course_commands::guardCopy(lblLabel3);
    layout->addWidget(lblLabel3, 1);

    cmdBackToMain = makeButton(elementName("cmdBackToMain", 0), QStringLiteral("&Back To Main"), this, this,
                               &AstrologyLearnPage::backToMainRequested);
    cmdBackDesc = makeButton(QStringLiteral("cmdBackDesc"), QStringLiteral("Back"), this, this,
                             &AstrologyLearnPage::cmdBackDesc_Click);
    cmdNextDesc = makeButton(QStringLiteral("cmdNextDesc"), QStringLiteral("Next"), this, this,
                             &AstrologyLearnPage::cmdNextDesc_Click);
    layout->addLayout(course_widgets::buttonRow({cmdBackToMain}, {cmdBackDesc, cmdNextDesc}));
}

void AstrologyLearnPage::ShowLearnRecord()
{
    const LearnRecord record = run.ShowLearnRecord();
    astrology_page::showItemHeading(lblLabel, picAstro, record.heading);
    // Heard by the record's heading: "1st House. House Name."
    lblLabel3->setAccessibleName(spokenQuestion({lblLabel[2]->text(), lblLabel[1]->text()}));
    // The stored text follows the label rule, so "&&" shows as one ampersand, a lone "&" before a
    // character is dropped, and CR LF becomes a single line break.
    lblLabel3->setPlainText(astrology_page::LabelCaption(record.text));
    lblLabel3->moveCursor(QTextCursor::Start);
    lblLabel3->setFocus(Qt::OtherFocusReason);
}

void AstrologyLearnPage::cmdNextDesc_Click()
{
    // NextRecord and PreviousRecord return false at the last and first record, and the page then
    // stays on the same record.
    if (run.NextRecord())
        ShowLearnRecord();
    else
        platform::MsgBox(QString::fromLatin1(LastRecordMessage), platform::vbInformation);
}

void AstrologyLearnPage::cmdBackDesc_Click()
{
    if (run.PreviousRecord())
        ShowLearnRecord();
    else
        platform::MsgBox(QString::fromLatin1(FirstRecordMessage), platform::vbInformation);
}
