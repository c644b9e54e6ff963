// What a screen reader is told of the program's containers and of widgets shown and hidden:
// stacks of pages and the area of course windows are plain containers, not "layered panes";
// the visible state goes out in the accessibility bus's own event form.
#include <QAccessible>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "platform/plain_containers.h"
#include "platform/screen_reader_states.h"
#include "test_main.h"

class TestScreenReaderView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::InstallPlainContainers(); }

    void containersArePlain()
    {
        QStackedWidget pages;
        QMdiArea area;
        QTabWidget tabs;
        auto* tabStack = tabs.findChild<QStackedWidget*>();
        QVERIFY(tabStack);
        for (QWidget* container : {static_cast<QWidget*>(&pages), static_cast<QWidget*>(&area), static_cast<QWidget*>(tabStack)}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(container);
            QVERIFY(iface && iface->isValid());
            QCOMPARE(iface->role(), QAccessible::Client);
        }
    }

    void signalsHaveTheBusForm_data()
    {
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/2147483660");
        const QString app = QStringLiteral(":1.42");
        QTest::addColumn<QDBusMessage>("message");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("detail");
        QTest::addColumn<QVariant>("data"); // the text carried, or none for the object itself
        QTest::newRow("shown") << platform::VisibleStateSignal(path, true, app) << "StateChanged" << "visible" << 1
                               << QVariant();
        QTest::newRow("hidden") << platform::VisibleStateSignal(path, false, app) << "StateChanged" << "visible"
                                << 0 << QVariant();
        QTest::newRow("description") << platform::DescriptionSignal(path, QStringLiteral("December"), app)
                                     << "PropertyChange" << "accessible-description" << 0
                                     << QVariant(QStringLiteral("December"));
    }
    // Kind, detail1, detail2, any data, and the application's root object: the "siiv(so)" form
    // of the accessibility bus's object events, sent from the object's own path.
    void signalsHaveTheBusForm()
    {
        QFETCH(QDBusMessage, message);
        QFETCH(QString, member);
        QFETCH(QString, kind);
        QFETCH(int, detail);
        QFETCH(QVariant, data);
        QCOMPARE(message.type(), QDBusMessage::SignalMessage);
        QCOMPARE(message.path(), QStringLiteral("/org/a11y/atspi/accessible/2147483660"));
        QCOMPARE(message.interface(), QStringLiteral("org.a11y.atspi.Event.Object"));
        QCOMPARE(message.member(), member);
        const QList<QVariant> args = message.arguments();
        QCOMPARE(args.size(), 5);
        QCOMPARE(args.at(0).toString(), kind);
        QCOMPARE(args.at(1).toInt(), detail);
        QCOMPARE(args.at(2).toInt(), 0);
        const QVariant carried = args.at(3).value<QDBusVariant>().variant();
        if (data.isValid())
            QCOMPARE(carried, data);
        else
            QCOMPARE(QByteArray(QDBusMetaType::typeToSignature(carried.metaType())), QByteArray("(so)"));
        QCOMPARE(QByteArray(QDBusMetaType::typeToSignature(args.at(4).metaType())), QByteArray("(so)"));
    }
};

ORVANEL_TEST_MAIN(TestScreenReaderView)
#include "test_screen_reader_view.moc"
