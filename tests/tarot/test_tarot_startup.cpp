// The start-up frame and the tray: the start-up entry read at load and written by the
// options, the tray tick stored, and a run started with "/STARTUP" that opens the tarot
// window in the tray, with the icon's clicks and menu.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "courses/tarot/frmLearnTarotMain.h"
#include "fake_tray_icon.h"
#include "platform/command_line.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"
#include "tarot_environment.h"
#include "tarot_window.h"
#include "test_main.h"

using namespace tarot_window;

namespace {

// A start-up entry whose Exec line names the program at another place, followed by /STARTUP.
// Writing it before the window loads gives the load an entry to find, and
// anEntryIsPickedUpAndWrittenAgain then checks that the old place is replaced by this program's
// own path.
const QByteArray ElsewhereEntry = "[Desktop Entry]\nType=Application\nName=Old\nExec=\"/old/place/orvanel\" /STARTUP\n";

// Returns the whole entry file as UTF-8 text, or an empty QString when the file is absent or
// cannot be opened, so contains() checks on it fail without a separate existence check.
QString entryText(const TarotEnvironment& env)
{
    QFile file(env.startupEntry());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The "<absent>" default lets a check tell a tick never stored from one stored as any text,
// including "False" or an empty string.
QString trayTick() { return platform::GetSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("<absent>")); }

} // namespace

// Each test and each data row gets a fresh TarotEnvironment from init, dropped again in cleanup,
// so an entry, a stored tick or a recorded message box from one case never reaches the next.
class TestTarotStartUp : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TarotEnvironment>(); }
    void cleanup() { env.reset(); }

    // A stored "True" tick alone is not enough: with no entry, the load must pick "Don't run",
    // leave the tray box unticked and disabled, create no entry and show no message box.
    void withoutAnEntryTheProgramDoesNotRunAtStartUp()
    {
        platform::SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("True"));
        frmLearnTarotMain* window = openFromLauncher(startMainWindow());
        QVERIFY(child<QRadioButton>(window, "optDontRun")->isChecked());
        auto* tray = child<QCheckBox>(window, "chkSysTray");
        QVERIFY(!tray->isChecked());
        QVERIFY(!ownEnabled(tray));
        QVERIFY(!QFile::exists(env->startupEntry()));
        QVERIFY(env->messages.empty());
    }

    // Only the exact text "True" ticks the box: the lower-case "true" row expects an unticked box,
    // as do a stored "False" and no stored value.
    void anEntryIsPickedUpAndWrittenAgain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("tick absent") << QString() << false;
        QTest::newRow("tick True") << "True" << true;
        QTest::newRow("tick true") << "true" << false;
        QTest::newRow("tick False") << "False" << false;
    }
    // Whatever the stored tick, finding an entry chooses "Run" and enables the tray box. The
    // stored value is then left untouched: in the "tick true" row the box shows unticked yet the
    // setting still reads "true", and in the "tick absent" row it still reads "<absent>".
    void anEntryIsPickedUpAndWrittenAgain()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QVERIFY(env->writeStartupEntry(ElsewhereEntry));
        // A null QString marks the row that stores nothing at all, which is not the same as
        // storing an empty string.
        if (!stored.isNull())
            QVERIFY(platform::SaveSetting(QStringLiteral("RunAtSysTray"), stored));
        frmLearnTarotMain* window = openFromLauncher(startMainWindow());
        QVERIFY(window->isVisible());
        QVERIFY(child<QRadioButton>(window, "optRun")->isChecked());
        QVERIFY(ownEnabled(child<QCheckBox>(window, "chkSysTray")));
        QCOMPARE(child<QCheckBox>(window, "chkSysTray")->isChecked(), ticked);
        // The entry now names this program where it is.
        const QString entry = entryText(*env);
        // The rewritten entry must name the executable inside the program folder; QVERIFY2 prints
        // the whole entry when it does not.
        QVERIFY2(entry.contains(QDir(platform::ProgramFolder()).filePath(platform::ExecutableName())), qPrintable(entry));
        // The quote closing the path, then a space and /STARTUP, so the switch stays outside the
        // quoted path.
        QVERIFY(entry.contains(QStringLiteral("\" /STARTUP")));
        QVERIFY(!entry.contains(QStringLiteral("/old/place")));
        // An unchanged tick is not stored again.
        QCOMPARE(trayTick(), stored.isNull() ? QStringLiteral("<absent>") : stored);
    }

    void theOptionsWriteAndRemoveTheEntry_data()
    {
        QTest::addColumn<How>("how");
        for (How how : {How::Click, How::Keyboard, How::ScreenReader, How::Program})
            QTest::newRow(qPrintable(howName(how))) << how;
    }
    // Each way of using the controls runs the same round trip. Picking "Run" writes the entry and
    // enables the tray box, and ticking it stores "True". Picking "Don't run" deletes the entry,
    // clears and disables the box and stores "False" at once, so the cleared tick is kept even
    // before the settings are saved.
    void theOptionsWriteAndRemoveTheEntry()
    {
        QFETCH(How, how);
        frmLearnTarotMain* window = openFromLauncher(startMainWindow());
        auto* tray = child<QCheckBox>(window, "chkSysTray");
        pick(child<QRadioButton>(window, "optRun"), how);
        QVERIFY(QFile::exists(env->startupEntry()));
        QVERIFY(ownEnabled(tray));
        setTicked(tray, true, how);
        QCOMPARE(trayTick(), QStringLiteral("True"));
        pick(child<QRadioButton>(window, "optDontRun"), how);
        QVERIFY(!QFile::exists(env->startupEntry()));
        QVERIFY(!tray->isChecked());
        QVERIFY(!ownEnabled(tray));
        QCOMPARE(trayTick(), QStringLiteral("False"));
        QVERIFY(env->messages.empty());
        // Saving the settings stores the tick as it stands.
        click(window, "cmdSaveSettings");
        QCOMPARE(trayTick(), QStringLiteral("False"));
    }

    // A plain file is made where the folder for the entry would be created, so writing the entry
    // fails. Picking "Run" must then show exactly one OK-only box whose text starts with "Error "
    // and holds " opening key" followed by a CRLF.
    void anEntryThatCannotBeWrittenSaysSo()
    {
        // The start-up folder's place is taken by a file.
        const QString configHome = env->configFolder();
        // mkpath makes the configuration folder first, since the blocking file cannot be created
        // in a folder that does not exist.
        QDir().mkpath(configHome);
        QFile blocker(QDir(configHome).filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        frmLearnTarotMain* window = openFromLauncher(startMainWindow());
        pick(child<QRadioButton>(window, "optRun"), How::Click);
        QCOMPARE(env->messages.size(), std::size_t(1));
        QVERIFY2(env->lastPrompt().startsWith(QStringLiteral("Error ")) &&
                     env->lastPrompt().contains(QStringLiteral(" opening key\r\n")),
                 qPrintable(env->lastPrompt()));
        QCOMPARE(env->messages.front().style, platform::vbOKOnly);
        // The option and the box keep their new state.
        QVERIFY(child<QRadioButton>(window, "optRun")->isChecked());
        QVERIFY(ownEnabled(child<QCheckBox>(window, "chkSysTray")));
    }

    // A run goes to the tray only when all three hold: /STARTUP is on the command line, the stored
    // tick is "True" and the desktop has a tray. The "-x/STARTUPNOW" row shows the switch is found
    // inside a longer argument, and the "/startup" row shows lower case does not count.
    void startingAtLogonOpensTheWindowInTheTray_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<bool>("inTray");
        QTest::newRow("/STARTUP, ticked") << QStringList{"orvanel", "/STARTUP"} << true << true << true;
        QTest::newRow("/STARTUP inside another argument") << QStringList{"orvanel", "-x/STARTUPNOW"} << true << true << true;
        QTest::newRow("lower case /startup") << QStringList{"orvanel", "/startup"} << true << true << false;
        QTest::newRow("no /STARTUP") << QStringList{"orvanel"} << true << true << false;
        QTest::newRow("/STARTUP, not ticked") << QStringList{"orvanel", "/STARTUP"} << false << true << false;
        QTest::newRow("/STARTUP, no tray on this desktop") << QStringList{"orvanel", "/STARTUP"} << true << false << false;
    }
    void startingAtLogonOpensTheWindowInTheTray()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, ticked);
        QFETCH(bool, trayAvailable);
        QFETCH(bool, inTray);
        // The fake tray is made before the main window starts; tray.last is what the checks below
        // read for the icon the window adds.
        FakeTray tray(trayAvailable);
        // Set before startMainWindow, so the run sees these arguments rather than those of the
        // test executable.
        platform::setCommandLine(arguments);
        QVERIFY(env->writeStartupEntry(ElsewhereEntry));
        QVERIFY(platform::SaveSetting(QStringLiteral("RunAtSysTray"), ticked ? QStringLiteral("True") : QStringLiteral("False")));
        frmMDI* main = startMainWindow();
        frmLearnTarotMain* window = openFromLauncher(main);
        QVERIFY(window);
        QVERIFY(platform::Forms::isLoaded(window));
        QCOMPARE(window->frame()->isVisible(), !inTray);
        // tray.last is null when no icon was made, and the && keeps that case from being
        // dereferenced.
        QCOMPARE(tray.last && tray.last->added, inTray);
        if (inTray) {
            QCOMPARE(tray.last->toolTip, QStringLiteral("Recent"));
            QVERIFY(!tray.last->icon.isNull());
        }
        // The main window is left as it is.
        QVERIFY(main->isVisible());
    }

    void theTrayIconBringsTheWindowBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("Show on the icon's menu") << "menu";
    }
    // In the tray, a single left click and the right-button popup both leave the frame hidden; the
    // popup must be mnuPopUp with mnuShow as its default item. Either "Show" or a left
    // double-click must then bring the frame back, not minimized, and take the icon out of the
    // tray, with "remove" as the icon's last logged call.
    void theTrayIconBringsTheWindowBack()
    {
        QFETCH(QString, way);
        FakeTray tray;
        frmLearnTarotMain* window = openInTray();
        FakeTrayIcon* icon = tray.last;
        QVERIFY(icon && icon->added);
        // A single left click does nothing; the right button released opens the menu.
        icon->leftClick();
        QVERIFY(!window->frame()->isVisible());
        QVERIFY(icon->added);
        icon->rightButtonRelease();
        QCOMPARE(icon->poppedMenu.data(), child<QMenu>(window, "mnuPopUp"));
        QCOMPARE(icon->defaultItem.data(), child<QAction>(window, "mnuShow"));
        QVERIFY(!window->frame()->isVisible());
        if (way == QLatin1String("menu"))
            child<QAction>(window, "mnuShow")->trigger();
        else
            icon->leftDoubleClick();
        QVERIFY(window->frame()->isVisible());
        QVERIFY(!window->frame()->isMinimized());
        QVERIFY(window->isVisible());
        QVERIFY(!icon->added);
        QCOMPARE(icon->log.last(), QStringLiteral("remove"));
    }

    // "Exit" on the tray menu must unload the tarot window, bring back the main window's picMain
    // and leave no tray icon behind.
    void exitFromTheTrayUnloadsTheWindowAndItsIcon()
    {
        FakeTray tray;
        frmLearnTarotMain* window = openInTray();
        frmMDI* main = platform::Forms::find<frmMDI>();
        QVERIFY(window && main);
        child<QAction>(window, "mnuExit")->trigger();
        QVERIFY(!platform::Forms::find<frmLearnTarotMain>());
        QVERIFY(main->picMain->isVisible());
        // Runs pending deleteLater deletions, so an icon released that way is gone before
        // tray.last is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(tray.last.isNull(), "the icon outlives the window");
    }

private:
    // A run started at logon with the tray box ticked, and the tarot course opened.
    frmLearnTarotMain* openInTray()
    {
        // The same conditions as the first row of startingAtLogonOpensTheWindowInTheTray: /STARTUP
        // on the command line, an entry, and a "True" tick.
        platform::setCommandLine({QStringLiteral("orvanel"), QStringLiteral("/STARTUP")});
        env->writeStartupEntry(ElsewhereEntry);
        platform::SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("True"));
        return openFromLauncher(startMainWindow());
    }

    std::unique_ptr<TarotEnvironment> env;
};

ORVANEL_TEST_MAIN(TestTarotStartUp)
#include "test_tarot_startup.moc"
