#include "shell/answer_group.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace {

QAccessibleInterface* makeGroupAccessible(const QString&, QObject* object)
{
    if (auto* group = qobject_cast<AnswerGroup*>(object))
        return new QAccessibleWidget(group, QAccessible::Grouping);
    return nullptr;
}

} // namespace

AnswerGroup::AnswerGroup(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(makeGroupAccessible), true);
    Q_UNUSED(factoryInstalled);
}

void AnswerGroup::ask(const QString& question, QWidget* answer)
{
    setAccessibleName(question);
    // A reader speaks the group's name as the focus comes into it (from the button that asked
    // for the question). A box or dialog in front keeps its focus.
    if (!answer || !isAncestorOf(answer))
        return;
    const QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() != window())
        return;
    answer->setFocus(Qt::OtherFocusReason);
}

QString spokenQuestion(const QStringList& parts)
{
    QStringList said;
    for (QString part : parts) {
        part = part.simplified();
        if (part.isEmpty())
            continue;
        if (!part.endsWith(QLatin1Char('.')) && !part.endsWith(QLatin1Char('?')) && !part.endsWith(QLatin1Char(':')))
            part += QLatin1Char('.');
        said << part;
    }
    return said.join(QLatin1Char(' '));
}
