// The program's end through its real shutdown: the main loop ends with the program, and every
// window is gone afterwards, also when the exit screen's Exit was pressed (by a screen reader)
// while a message box of the exit screen was still open.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "fixtures.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "program.h"
#include "shell/frmExitScreen.h"
#include "shell/frmStartup.h"
#include "shell/main_window.h"
#include "test_main.h"

namespace {

void pressAccessibly(QAbstractButton* button)
{
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Runs then as soon as a message box is up (checked every few milliseconds).
void whenBoxIsUp(const std::function<void(QMessageBox*)>& then)
{
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, then] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            then(box);
        }
    });
    poll->start();
}

} // namespace

class TestExitUnderMessageBox : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsReleasedAtTheEnd_data()
    {
        QTest::addColumn<bool>("underBox");
        QTest::newRow("Exit while the refer-a-friend message is open") << true;
        QTest::newRow("Exit with nothing open") << false;
    }
    void everyWindowIsReleasedAtTheEnd()
    {
        QFETCH(bool, underBox);
        TestEnvironment env;
        // The real message boxes and the real end of the program.
        platform::setMsgBoxHandler({});
        platform::setEndProcessHandler({});
        QPointer<QWidget> startup, main, screen;
        QString shownPrompt;
        const int code = RunProgram([&] {
            // The last guard: a run that does not end by itself ends here and fails.
            QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(3); });
            QTimer::singleShot(0, qApp, [&] {
                startup = platform::Forms::find<frmStartup>();
                main = platform::Forms::find<frmMDI>();
                auto* exitScreen = platform::Forms::instance<frmExitScreen>();
                screen = exitScreen;
                exitScreen->show();
                auto* close = exitScreen->findChild<QPushButton*>(QStringLiteral("cmdClose"));
                if (!underBox) {
                    close->click();
                    return;
                }
                exitScreen->findChild<QLineEdit*>(QStringLiteral("txtEmail"))->setText(QStringLiteral("not an address"));
                whenBoxIsUp([&, close](QMessageBox* box) {
                    shownPrompt = box->text();
                    pressAccessibly(close);
                    // Should the box still be up after the end, it is answered.
                    QTimer::singleShot(50, qApp, [] {
                        if (auto* still = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                            pressAccessibly(still->button(QMessageBox::Ok));
                    });
                });
                exitScreen->findChild<QPushButton*>(QStringLiteral("cmdSubmit"))->click();
            });
        });
        QCOMPARE(code, 0);
        QVERIFY(platform::ProcessEnding());
        if (underBox)
            QCOMPARE(shownPrompt, QStringLiteral("Please Enter Proper Email Address"));
        QVERIFY(platform::Forms::loaded().empty());
        QCOMPARE(platform::Forms::awaitingDestruction(), std::size_t(0));
        QVERIFY(startup.isNull());
        QVERIFY(main.isNull());
        QVERIFY(screen.isNull());
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    // A second copy ends in its start-up step, after its message, without a main loop; its
    // start-up window goes all the same.
    void secondCopyReleasesItsWindow()
    {
        TestEnvironment env;
        QLockFile other(env.prefixFile(QStringLiteral("instance.lock")));
        QVERIFY(other.tryLock(0));
        platform::setMsgBoxHandler({});
        platform::setEndProcessHandler({});
        QString shownPrompt;
        const int code = RunProgram([&] {
            whenBoxIsUp([&](QMessageBox* box) {
                shownPrompt = box->text();
                pressAccessibly(box->button(QMessageBox::Ok));
            });
        });
        QCOMPARE(code, 0);
        QCOMPARE(shownPrompt, QStringLiteral("Application is already running"));
        QVERIFY(platform::Forms::loaded().empty());
        QCOMPARE(platform::Forms::awaitingDestruction(), std::size_t(0));
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }
};

ORVANEL_TEST_MAIN(TestExitUnderMessageBox)
#include "test_exit_under_message_box.moc"
