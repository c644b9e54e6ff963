// What a screen reader is told of the program's containers and of widgets shown and hidden:
// stacks of pages and the area of course windows are plain containers, not "layered panes";
// the visible state goes out in the accessibility bus's own event form.
#include <QAccessible>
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

    void visibleStateSignalHasTheBusForm_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void visibleStateSignalHasTheBusForm()
    {
        QFETCH(bool, visible);
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/2147483660");
        const QDBusMessage message = platform::VisibleStateSignal(path, visible, QStringLiteral(":1.42"));
        QCOMPARE(message.type(), QDBusMessage::SignalMessage);
        QCOMPARE(message.path(), path);
        QCOMPARE(message.interface(), QStringLiteral("org.a11y.atspi.Event.Object"));
        QCOMPARE(message.member(), QStringLiteral("StateChanged"));
        // kind, detail1, detail2, any data (the object itself), and the application's root object:
        // the bus's "siiv(so)" form.
        const QList<QVariant> args = message.arguments();
        QCOMPARE(args.size(), 5);
        QCOMPARE(args.at(0).toString(), QStringLiteral("visible"));
        QCOMPARE(args.at(1).toInt(), visible ? 1 : 0);
        QCOMPARE(args.at(2).toInt(), 0);
        const QVariant self = args.at(3).value<QDBusVariant>().variant();
        QCOMPARE(QByteArray(QDBusMetaType::typeToSignature(self.metaType())), QByteArray("(so)"));
        QCOMPARE(QByteArray(QDBusMetaType::typeToSignature(args.at(4).metaType())), QByteArray("(so)"));
    }
};

ORVANEL_TEST_MAIN(TestScreenReaderView)
#include "test_screen_reader_view.moc"
