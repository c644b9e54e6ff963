/*
 * Installs, once, an accessibility factory that presents each QStackedWidget and QMdiArea as a
 * plain Client-role QAccessibleWidget; it returns null for other objects, leaving their usual
 * interfaces.
 */
#include "platform/plain_containers.h"

#include <QAccessibleWidget>
#include <QMdiArea>
#include <QStackedWidget>

namespace platform {
namespace {

QAccessibleInterface* makePlainContainer(const QString&, QObject* object)
{
    if (qobject_cast<QStackedWidget*>(object) || qobject_cast<QMdiArea*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

void InstallPlainContainers()
{
    // The static's initialiser runs on the first call only.
    static const bool installed = (QAccessible::installFactory(makePlainContainer), true);
    Q_UNUSED(installed);
}

} // namespace platform
