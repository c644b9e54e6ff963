// A label made a link is a link to a screen reader too: it has the link role and its text as
// name, and its press action follows it once, as a click does; a plain label stays a label.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include "shell/link_label.h"
#include "test_main.h"

class TestLinkLabel : public QObject
{
    Q_OBJECT

private slots:
    void linksAreLinks_data()
    {
        QTest::addColumn<bool>("askedBefore"); // a screen reader asked for the label before it became a link
        QTest::newRow("made a link at once") << false;
        QTest::newRow("asked about first") << true;
    }
    void linksAreLinks()
    {
        QFETCH(bool, askedBefore);
        LinkLabel link(QStringLiteral("Click Here To Visit\nVelmora Now"));
        if (askedBefore)
            QCOMPARE(QAccessible::queryAccessibleInterface(&link)->role(), QAccessible::StaticText);
        link.makeLink();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&link);
        QVERIFY(iface && iface->isValid());
        QCOMPARE(iface->role(), QAccessible::Link);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Click Here To Visit Velmora Now"));
        QVERIFY(iface->state().focusable);

        QSignalSpy followed(&link, &LinkLabel::clicked);
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(followed.count(), 1);
        QTest::qWait(20);
        QCOMPARE(followed.count(), 1);

        link.setEnabled(false);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(20);
        QCOMPARE(followed.count(), 1);
    }

    void plainLabelsStayLabels()
    {
        LinkLabel label(QStringLiteral("Support our site"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QVERIFY(!iface->state().focusable);
    }
};

ORVANEL_TEST_MAIN(TestLinkLabel)
#include "test_link_label.moc"
