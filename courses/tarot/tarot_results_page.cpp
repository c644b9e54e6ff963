/*
 * Shows a finished test's report in a fixed-column box with its score line and saves it on
 * request. ShowReport keeps the report text as given for saving, while the box shows it with CRLF
 * line ends turned into plain newlines. Command5 asks for a file name and writes the kept text
 * with a final CRLF, reporting any write failure in a message box.
 */
#include "courses/tarot/tarot_results_page.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "courses/tarot/logic/test_report.h"
#include "platform/message_box.h"
#include "platform/save_file_dialog.h"
#include "platform/text_file.h"
#include "shell/course_commands.h"
#include "shell/value_label.h"
#include "shell/course_widgets.h"
#include "shell/fixed_columns_font.h"

using course_widgets::makeButton;
using course_widgets::named;

TarotResultsPage::TarotResultsPage(qreal reportPointSize, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picResults"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    txtResult = course_widgets::makeReadOnlyBox(QStringLiteral("txtResult"), this);
    txtResult->setAccessibleName(QStringLiteral("Test report"));
    txtResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With a fixed-column font and no wrapping, the report's columns stay lined up.
    txtResult->setFont(fixed_columns::fixedColumnsFont(reportPointSize));
    // The report cannot be carried out of the program with the mouse.
    course_commands::guardCopy(txtResult);

    lblResultInfo = named(new QLabel(this), QStringLiteral("lblResultInfo"));
    QFont bold = lblResultInfo->font();
    bold.setBold(true);
    lblResultInfo->setFont(bold);
    lblResultInfo->setTextFormat(Qt::PlainText);
    value_label::announce(lblResultInfo, QStringLiteral("Score"));
    Command5 = makeButton(QStringLiteral("Command5"), QStringLiteral("Save Current Result"), this, this,
                          &TarotResultsPage::Command5_Click);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblResultInfo, 1);
    bottom->addWidget(Command5);
    layout->addWidget(txtResult, 1);
    layout->addLayout(bottom);
}

void TarotResultsPage::ShowReport(const tarot::TestReport& report)
{
    // The original text, CRLF ends included, is kept for the saved file.
    reportText = report.text;
    txtResult->clear();
    txtResult->setPlainText(QString(report.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblResultInfo->setText(report.summary);
    // The view opens at the end of the report.
    txtResult->moveCursor(QTextCursor::End);
}

void TarotResultsPage::Command5_Click()
{
    const QString path = platform::AskSaveFileName(this);
    // An empty path means the user cancelled the dialog, so nothing is written.
    if (path.isEmpty())
        return;
    // A final CRLF is appended. On failure the message shows the path with native separators and
    // the write's error text.
    if (const platform::WholeFileWrite write = platform::WriteTextFile(path, reportText + QLatin1String(platform::CrLf));
        !write)
        platform::MsgBox(QStringLiteral("The result could not be saved to %1: %2.")
                             .arg(QDir::toNativeSeparators(path), write.errorString),
                         platform::vbCritical);
}
