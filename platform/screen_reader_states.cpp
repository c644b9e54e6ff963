/*
 * Sends screen-reader events on the accessibility bus connection named by BridgeConnection, the
 * one QDBusConnection finds under that name. ShowFollower is an event filter on the application
 * object that turns each Show or Hide of a widget into a "visible" state event, and
 * TellDescription sends a description change. Both look up the widget's object path with busPath,
 * build the message with objectEvent and send it; an empty path (no reader, no connection, no
 * interface) means nothing is sent.
 */
#include "platform/screen_reader_states.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QWidget>

namespace {

// An object on the accessibility bus: the bus name of its connection and its path.
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

// Marshals the pair as one D-Bus structure of a string and an object path; the extraction operator
// below must read the fields in the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const BusObject& object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusObject& object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

} // namespace

// Lets QVariant::fromValue carry BusObject, which objectEvent needs for the event's object
// arguments.
Q_DECLARE_METATYPE(BusObject)

namespace {

// Where Qt's bridge puts accessible objects, and the name of its connection.
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
// Path of the application's root object, sent as the last argument of every event.
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString BridgeConnection = QStringLiteral("a11y");

// The bus path of the widget's accessible object on Qt's connection, or "" when no reader
// listens or the widget has no interface.
QString busPath(QObject* widget, QDBusConnection& bus)
{
    if (!QAccessible::isActive() || !bus.isConnected())
        return {};
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    // An interface of role Application gets no path here, so only objects below the root are ever
    // addressed.
    if (!iface || !iface->isValid() || iface->role() == QAccessible::Application)
        return {};
    // The path ends in Qt's unique id for the interface: id 42 gives
    // "/org/a11y/atspi/accessible/42".
    return ObjectPathPrefix + QString::number(QAccessible::uniqueId(iface));
}

QDBusMessage objectEvent(const QString& path, const QString& member, const QString& kind, int detail,
                         const QVariant& data, const QString& appService)
{
    // The static initializer registers the D-Bus type once, on the first event built.
    static const bool registered = (qDBusRegisterMetaType<BusObject>(), true);
    Q_UNUSED(registered);
    QDBusMessage message =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    const BusObject application{appService, QDBusObjectPath(RootPath)};
    // Arguments in order: kind, detail, a second detail of 0, the data wrapped as a variant, then
    // the application's root object.
    message << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariant::fromValue(application);
    return message;
}

class ShowFollower : public QObject {
public:
    explicit ShowFollower(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType())
            tell(static_cast<QWidget*>(watched), type == QEvent::Show);
        // Returning false lets every event go on to the widget unchanged.
        return false;
    }

private:
    static void tell(QWidget* widget, bool visible)
    {
        QDBusConnection bus(BridgeConnection);
        if (const QString path = busPath(widget, bus); !path.isEmpty())
            bus.send(platform::VisibleStateSignal(path, visible, bus.baseService()));
    }
};

} // namespace

namespace platform {

void FollowShownWidgets(QObject* application)
{
    // A filter on the application object sees the events of every object; parenting it to the
    // application deletes it along with the application.
    application->installEventFilter(new ShowFollower(application));
}

void TellDescription(QObject* widget, const QString& text)
{
    QDBusConnection bus(BridgeConnection);
    if (const QString path = busPath(widget, bus); !path.isEmpty())
        bus.send(DescriptionSignal(path, text, bus.baseService()));
}

QDBusMessage VisibleStateSignal(const QString& path, bool visible, const QString& appService)
{
    const BusObject self{appService, QDBusObjectPath(path)};
    // The detail is 1 for shown and 0 for hidden, and the data names the object itself.
    return objectEvent(path, QStringLiteral("StateChanged"), QStringLiteral("visible"), int(visible),
                       QVariant::fromValue(self), appService);
}

QDBusMessage DescriptionSignal(const QString& path, const QString& text, const QString& appService)
{
    return objectEvent(path, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), 0, text,
                       appService);
}

} // namespace platform
