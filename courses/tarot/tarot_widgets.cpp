/*
 * Makes the labels shared by the tarot pages: a bold, enlarged plain-text card name, a fixed-size
 * focusable picture box, and a caption that also names its field for screen readers.
 */
#include "courses/tarot/tarot_widgets.h"

#include <QLabel>

#include "shell/course_widgets.h"

namespace tarot_widgets {

QLabel* makeCardName(const QString& name, QWidget* parent)
{
    auto* label = course_widgets::named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    // 1.4 times the inherited size: a 10 point font becomes 14 points.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    label->setFont(f);
    label->setMinimumHeight(label->fontMetrics().lineSpacing());
    return label;
}

QLabel* makeCardBox(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* box = course_widgets::named(new QLabel(parent), name);
    box->setFixedSize(CardWidth, CardHeight);
    box->setAlignment(Qt::AlignCenter);
    // Focusable, so the keyboard or a screen reader can reach the picture and its accessible name.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setAccessibleName(accessibleName);
    return box;
}

QLabel* makeCaption(const QString& name, const QString& caption, QWidget* field, QWidget* parent)
{
    auto* label = course_widgets::named(new QLabel(caption, parent), name);
    label->setTextFormat(Qt::PlainText);
    // The field is named by the caption without colons or extra spaces: " Card  name: " becomes
    // "Card name".
    field->setAccessibleName(caption.simplified().remove(QLatin1Char(':')).trimmed());
    return label;
}

} // namespace tarot_widgets
