#include "courses/runes/runes_result_page.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "courses/runes/runes_widgets.h"
#include "shell/course_commands.h"
#include "shell/fixed_columns_font.h"

RunesResultPage::RunesResultPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTestResult"));
    txtResult = course_widgets::makeReadOnlyBox(QStringLiteral("txtResult"), this);
    txtResult->setAccessibleName(QStringLiteral("Result"));
    // Fixed columns: one advance for every character, and no wrapping of the long lines.
    txtResult->setFont(fixed_columns::fixedColumnsFont(9));
    txtResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The result cannot be carried out of the program with the mouse.
    course_commands::guardCopy(txtResult);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(runes_widgets::makeTitle(QStringLiteral("lblResultTitle"), QStringLiteral("Your Test Result"), this, 12));
    layout->addWidget(txtResult, 1);
}

void RunesResultPage::ShowResultList(const QString& resultList)
{
    // The focus comes before the text: a screen reader takes the caret move of a new text in a
    // box that holds the focus for the focus itself, and says nothing.
    if (isVisible())
        txtResult->setFocus(Qt::OtherFocusReason);
    txtResult->clear();
    txtResult->setPlainText(resultList);
}
