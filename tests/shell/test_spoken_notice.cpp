// A notice that a screen reader speaks each time it appears: known as a notification, named by
// its text, hidden until told, and shown anew by every telling.
#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>

#include "shell/spoken_notice.h"
#include "test_main.h"

namespace {

// Counts the times a widget comes to be shown.
class ShowCounter : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

class TestSpokenNotice : public QObject {
    Q_OBJECT

private slots:
    void toldNoticesAreShownAndNamed()
    {
        QWidget page;
        auto* notice = new SpokenNotice(&page);
        (new QVBoxLayout(&page))->addWidget(notice);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!notice->isVisible());
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(told->role(), QAccessible::Notification);

        ShowCounter counter;
        notice->installEventFilter(&counter);
        notice->tell(QStringLiteral("Goal 1 saved"));
        QVERIFY(notice->isVisible());
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Goal 1 saved"));
        // Told again while shown, it appears again, so a screen reader speaks it again.
        notice->tell(QStringLiteral("Goal 1 saved"));
        QCOMPARE(counter.shows, 2);
        notice->tell(QStringLiteral("Goal 2 saved"));
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Goal 2 saved"));

        notice->withdraw();
        QVERIFY(!notice->isVisible());
    }
};

ORVANEL_TEST_MAIN(TestSpokenNotice)
#include "test_spoken_notice.moc"
