/*
 * Builds the result page: one rich-text box for the report and one "Back To Main" button, whose
 * click is passed on as a signal. ShowTestResult rewrites the box through writeReport at the
 * test's report font size, then moves the caret to the start and gives the box the focus.
 */
#include "courses/astrology/astrology_result_page.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "courses/astrology/astrology_page_parts.h"
#include "courses/astrology/logic/modLearnAstrologyTest.h"
#include "shell/course_commands.h"
#include "shell/course_widgets.h"
#include "shell/report_writer.h"

AstrologyResultPage::AstrologyResultPage(QWidget* parent) : QFrame(parent)
{
    QVBoxLayout* layout = astrology_page::setUpPage(this, "Frame4", 10);
    RTB = course_widgets::makeRichText(QStringLiteral("RTB"), QStringLiteral("Test result"), this);
    // The report empties the clipboard when touched or changed.
    course_commands::guardCopy(RTB);
    layout->addWidget(RTB, 1);

    // This is element 1 of cmdBackToMain and the learn page makes element 0, so the two buttons
    // have distinct object names.
    cmdBackToMain = course_widgets::makeButton(course_widgets::elementName("cmdBackToMain", 1),
                                               QStringLiteral("&Back To Main"), this, this,
                                               &AstrologyResultPage::backToMainRequested);
    layout->addLayout(course_widgets::buttonRow({cmdBackToMain}, {}));
}

void AstrologyResultPage::ShowTestResult(const QList<ReportPart>& report)
{
    writeReport(RTB, report, modLearnAstrologyTest::ReportFontSize);
    RTB->moveCursor(QTextCursor::Start);
    RTB->setFocus(Qt::OtherFocusReason);
}
