#include "courses/numerology/numerology_learn_page.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "courses/numerology/logic/letter_chart.h"
#include "shell/course_commands.h"
#include "shell/course_title.h"
#include "shell/course_widgets.h"
#include "shell/fixed_columns_font.h"

using course_widgets::makeButton;

NumerologyLearnPage::NumerologyLearnPage(QWidget* parent) : NumerologyPage(2, parent)
{
    QVBoxLayout* layout = makeColumn({12, 6, 12, 8}, 8);
    lblLearnSubject = course_widgets::makeText(QStringLiteral("lblLearnSubject"), QStringLiteral("Subject"), body());
    styleAsTitle(lblLearnSubject, 12, numerology_look::TitleColour);
    RTBLearn = makeRichText(QStringLiteral("RTBLearn"), QStringLiteral("Learn text"));
    // The course texts empty the clipboard when touched or changed.
    course_commands::guardCopy(RTBLearn);
    // The subject labels the text, so a screen reader says it once, as the text's name.
    lblLearnSubject->setBuddy(RTBLearn);
    layout->addWidget(lblLearnSubject);
    layout->addWidget(RTBLearn, 1);

    cmdBackToMain = makeButton(QStringLiteral("cmdBackToMain"), QStringLiteral("Back To &Main"), body(), this,
                               &NumerologyLearnPage::mainRequested);
    cmdBackLearn = makeButton(QStringLiteral("cmdBackLearn"), QStringLiteral("&Back"), body(), this,
                              &NumerologyLearnPage::backRequested);
    cmdNextLearn = makeButton(QStringLiteral("cmdNextLearn"), QStringLiteral("&Next"), body(), this,
                              &NumerologyLearnPage::nextRequested);
    layout->addLayout(buttonRow({cmdBackToMain}, {cmdBackLearn, cmdNextLearn}));
}

void NumerologyLearnPage::ShowSubject(const QString& subject)
{
    lblLearnSubject->setText(subject);
    RTBLearn->setAccessibleName(subject);
}

void NumerologyLearnPage::ShowText(const QString& text)
{
    RTBLearn->clear();
    QTextCursor cursor = RTBLearn->textCursor();
    // The rows of a letter chart are set in a font of one advance for every character, so every
    // letter stands under its digit; the rest keeps the box's own font.
    QTextCharFormat chart;
    chart.setFont(fixed_columns::fixedColumnsFont(RTBLearn->font().pointSizeF()));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertText(QStringLiteral("\r\n"), QTextCharFormat());
        cursor.insertText(lines[i], modLearnNumerology::IsLetterChartLine(lines[i]) ? chart : QTextCharFormat());
    }
    // The reader starts at the top of the subject.
    cursor.movePosition(QTextCursor::Start);
    RTBLearn->setTextCursor(cursor);
}

void NumerologyLearnPage::present() { focusOn(RTBLearn); }
