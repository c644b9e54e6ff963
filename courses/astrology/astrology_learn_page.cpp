#include "courses/astrology/astrology_learn_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "courses/astrology/astrology_page_parts.h"
#include "courses/astrology/logic/modLearnAstrologyRun.h"
#include "platform/message_box.h"
#include "shell/course_widgets.h"

using namespace modLearnAstrologyRun;
using course_widgets::elementName;
using course_widgets::makeButton;

AstrologyLearnPage::AstrologyLearnPage(AstrologyRun& run, QWidget* parent) : QFrame(parent), run(run)
{
    QVBoxLayout* layout = astrology_page::setUpPage(this, "Frame2", 10);

    picAstro = astrology_page::addItemHeading(layout, std::span(lblLabel).first<3>(), "lblLabel",
                                              QStringLiteral("picAstro"), this);
    lblLabel[3] = course_widgets::makeText(elementName("lblLabel", 3), QString(), this);
    lblLabel[3]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont text = lblLabel[3]->font();
    text.setPointSizeF(10);
    lblLabel[3]->setFont(text);
    layout->addWidget(lblLabel[3], 1);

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
    astrology_page::showItemHeading(std::span(lblLabel).first<3>(), picAstro, record.heading);
    lblLabel[3]->setText(astrology_page::LabelCaption(record.text));
}

void AstrologyLearnPage::cmdNextDesc_Click()
{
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
