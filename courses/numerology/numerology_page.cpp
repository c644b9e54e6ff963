#include "courses/numerology/numerology_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/colour_area.h"
#include "shell/course_widgets.h"
#include "shell/option_group.h"

using course_widgets::elementName;
using course_widgets::named;
using namespace numerology_look;

QFont numerology_look::textFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(9);
    f.setBold(false);
    return f;
}

NumerologyPage::NumerologyPage(int frame, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(elementName("fraOption", frame));
    if (frame > 0)
        setTitle(QString::number(frame));
    colour_area::paintArea(this, PageColour, TitleColour);
    QFont caption = textFont();
    caption.setBold(true);
    caption.setPointSizeF(10);
    setFont(caption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_body = named(new QWidget(this), objectName() + QStringLiteral("_body"));
    m_body->setFont(textFont());
    m_body->setPalette(colour_area::areaPalette(PageColour, LabelColour));
    layout->addWidget(m_body);
}

QVBoxLayout* NumerologyPage::makeColumn(const QMargins& margins, int spacing)
{
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    return column;
}

OptionGroup* NumerologyPage::addOptionPair(QVBoxLayout* column, const char* array,
                                           const std::array<QString, 2>& captions,
                                           std::array<QRadioButton*, 2>& options)
{
    auto* group = new OptionGroup(this);
    auto* pair = new QVBoxLayout;
    pair->setContentsMargins(20, 6, 0, 0);
    pair->setSpacing(8);
    for (int i = 0; i < 2; ++i) {
        options[i] = named(new QRadioButton(captions[i], m_body), elementName(array, i));
        group->addOption(options[i]);
        pair->addWidget(options[i]);
    }
    column->addLayout(pair);
    return group;
}

QTextEdit* NumerologyPage::makeRichText(const QString& name, const QString& accessibleName)
{
    return course_widgets::makeRichText(name, accessibleName, m_body);
}

