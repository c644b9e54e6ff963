#pragma once
// Builders for the runes windows' own kinds of controls, beside the shared ones.
#include <QLabel>
#include <QString>
#include <QWidget>

#include "shell/course_widgets.h"

namespace runes_widgets {

using course_widgets::elementName;
using course_widgets::make;
using course_widgets::makePicture;
using course_widgets::makeText;
using course_widgets::named;

// A label with a bigger bold font, for titles and rune names.
inline QLabel* makeTitle(const QString& name, const QString& text, QWidget* parent, qreal pointSize = 12)
{
    auto* label = make<QLabel>(name, text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(pointSize);
    label->setFont(f);
    return label;
}

} // namespace runes_widgets
