#include "courses/numerology/numerology_result_page.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/message_box.h"
#include "platform/printer.h"
#include "shell/course_commands.h"
#include "shell/course_widgets.h"
#include "shell/report_writer.h"
#include "shell/web_pages.h"

using course_widgets::makeButton;

NumerologyResultPage::NumerologyResultPage(const QString& printJobName, QWidget* parent)
    : NumerologyPage(5, parent)
    , printJobName(printJobName)
{
    QVBoxLayout* layout = makeColumn({12, 6, 12, 8}, 8);
    RTBTestResult = makeRichText(QStringLiteral("RTBTestResult"), QStringLiteral("Test result"));
    // The report empties the clipboard when touched or changed; RTB1 is not guarded.
    course_commands::guardCopy(RTBTestResult);
    layout->addWidget(RTBTestResult, 1);
    // Composes the printout only; never shown.
    RTB1 = makeRichText(QStringLiteral("RTB1"), QStringLiteral("Printout"));
    RTB1->hide();

    cmdGoToMain = makeButton(QStringLiteral("cmdGoToMain"), QStringLiteral("Main Screen"), body(), this,
                             &NumerologyResultPage::mainRequested);
    cmdPrint = makeButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print Test Results"), body(), this,
                          &NumerologyResultPage::cmdPrint_Click);
    layout->addLayout(buttonRow({cmdGoToMain}, {cmdPrint}));
}

void NumerologyResultPage::ShowReport(const modLearnNumerologyTest::Report& report)
{
    reportText = ReportPlainText(report.parts);
    writeReport(RTBTestResult, report.parts);
    // The reader starts at the first question.
    RTBTestResult->moveCursor(QTextCursor::Start);
}

void NumerologyResultPage::present() { focusOn(RTBTestResult); }

void NumerologyResultPage::cmdPrint_Click()
{
    const QString printout = modLearnNumerologyTest::PrintoutText(reportText, QString::fromLatin1(modHelp::MainSite));
    writeReport(RTB1, {ReportPart{printout, false}});
    // Nothing selected, so the whole content is printed.
    RTB1->setTextCursor(QTextCursor(RTB1->document()));
    // A printout that never reached a printer is said, so the user does not wait for paper.
    if (!platform::PrintDocument(*RTB1->document(), printJobName))
        platform::MsgBox(QStringLiteral("The test results could not be printed. Please check that a printer is "
                                        "installed and set as the default printer."),
                         platform::vbCritical);
}
