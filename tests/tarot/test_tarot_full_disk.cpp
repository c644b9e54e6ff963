// The tarot window on a full disk: saving the settings, ticking "Start at system tray", writing
// the start-up entry and saving a result each say which file could not be written and why, and
// the file keeps its bytes. A child process runs the step with a file size limit, which fails
// every write past it as a full disk does.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include "courses/tarot/frmLearnTarotMain.h"
#include "courses/tarot/logic/test_report.h"
#include "courses/tarot/tarot_results_page.h"
#include "platform/save_file_dialog.h"
#include "platform/settings_store.h"
#include "platform/startup_entry.h"
#include "size_limit.h"
#include "tarot_environment.h"
#include "tarot_window.h"
#include "test_main.h"

using namespace tarot_window;

namespace {

// init writes these bytes before every test, so each step has an existing settings file whose
// bytes must survive the failed write.
const QByteArray OldSettings = "[Settings]\nMajorArcana=1\nMinorArcana=1\nRunAtSysTray=False\n";
// An existing start-up entry that points at another folder gives the window's load step a reason
// to write the entry again.
const QByteArray OldEntry = "[Desktop Entry]\nType=Application\nName=Old\nExec=\"/old/place/orvanel\" /STARTUP\n";

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as "<no file>", which never equals the expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void putFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, since the environment's folders may not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString settingsMessage()
{
    return QStringLiteral("Your settings could not be saved to %1: File too large.")
        .arg(QDir::toNativeSeparators(platform::SettingsFile()));
}

} // namespace

class TestTarotFullDisk : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TarotEnvironment>();
        putFile(env->settingsFile(), OldSettings);
    }
    void cleanup()
    {
        platform::setSaveFileHandler({});
        env.reset();
    }

    void settingsSave()
    {
        frmLearnTarotMain* window = openFromLauncher(startMainWindow());
        // Unticking a box before the limited run gives the save a change to write.
        setTicked(child<QCheckBox>(window, "chkMajor"), false, How::Click);
        const QByteArray old = fileBytes(env->settingsFile());
        env->messages.clear();
        // The limit is the file's present size, so any write past those bytes fails with "File too
        // large"; the lambda runs in the child and its joined prompts become run.result.
        const LimitedRun run = RunWithFileSizeLimit(old.size(), [&] {
            click(window, "cmdSaveSettings");
            return env->prompts().join(QLatin1Char('\n'));
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result, settingsMessage());
        QCOMPARE(fileBytes(env->settingsFile()), old);
    }

    void trayTick()
    {
        QVERIFY(env->writeStartupEntry(OldEntry));
        frmLearnTarotMain* window = openFromLauncher(startMainWindow());
        const QByteArray old = fileBytes(env->settingsFile());
        QVERIFY(old.contains("RunAtSysTray=False"));
        env->messages.clear();
        // With a limit of 0 the first byte written fails; ticking the tray box saves the settings
        // at once, so the same settings message is expected.
        const LimitedRun run = RunWithFileSizeLimit(0, [&] {
            setTicked(child<QCheckBox>(window, "chkSysTray"), true, How::ScreenReader);
            return env->prompts().join(QLatin1Char('\n'));
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result, settingsMessage());
        QCOMPARE(fileBytes(env->settingsFile()), old);
    }

    // The window's load step writes the entry again with the present folder; on a full disk the
    // old entry stays.
    void startupEntryRewrite()
    {
        QVERIFY(env->writeStartupEntry(OldEntry));
        const LimitedRun run = RunWithFileSizeLimit(OldEntry.size(), [&] {
            openFromLauncher(startMainWindow());
            return env->prompts().join(QLatin1Char('\n'));
        });
        QVERIFY(run.finished);
        // The start-up entry reports the error number (EFBIG) and a "\r\n" break, unlike the
        // messages of the other steps.
        QCOMPARE(run.result, QStringLiteral("Error %1 setting key\r\n%2: File too large")
                                 .arg(EFBIG)
                                 .arg(QDir::toNativeSeparators(env->startupEntry())));
        QCOMPARE(fileBytes(env->startupEntry()), OldEntry);
    }

    void resultSave()
    {
        TarotResultsPage page(10);
        page.ShowReport({QStringLiteral("Test Report For Orvanel\r\n-----------------------\r\n\r\n"
                                        "01.      The Fool                            Correct\r\n"),
                         QStringLiteral("1 out of 1 questions correct")});
        const QString path = QDir(env->programFolder()).filePath(QStringLiteral("result.txt"));
        putFile(path, "an older result\r\n");
        // The save dialog answers with the prepared path instead of asking.
        platform::setSaveFileHandler([&](const QString&) { return path; });
        // The report's first two lines alone exceed 40 bytes, so the save fails partway, yet the
        // file must still hold its older text.
        const LimitedRun run = RunWithFileSizeLimit(40, [&] {
            click(&page, "Command5");
            return env->prompts().join(QLatin1Char('\n'));
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result,
                 QStringLiteral("The result could not be saved to %1: File too large.").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(fileBytes(path), QByteArray("an older result\r\n"));
    }

private:
    std::unique_ptr<TarotEnvironment> env;
};

ORVANEL_TEST_MAIN(TestTarotFullDisk)
#include "test_tarot_full_disk.moc"
