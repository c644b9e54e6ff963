#include "shell/course_widgets.h"

#include <QPlainTextEdit>

namespace course_widgets {

QPlainTextEdit* makeReadOnlyBox(const QString& name, QWidget* parent)
{
    auto* box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Read-only boxes still take the focus, so that the keyboard and screen readers reach them.
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return box;
}

} // namespace course_widgets
