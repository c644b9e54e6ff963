// The program as installed into a prefix: the executable alone in bin/, the card database in
// share/orvanel/, and the user's goals kept in the per-user data folder, never beside the program.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "controls.h"
#include "courses/runes/frmLearnRunesMain.h"
#include "courses/runes/runes_course.h"
#include "courses/tarot/frmLearnTarotMain.h"
#include "courses/tarot/tarot_course.h"
#include "fixtures.h"
#include "platform/forms.h"
#include "shell/main_window.h"
#include "test_main.h"

namespace {

// The bytes of a file, or nothing when it cannot be read.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // An empty array stands both for a file that cannot be read and for an empty file, so a
    // comparison with expected contents fails the same way for a missing file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test slot runs between init and cleanup, so every test starts from a new environment and an
// open main window and ends by checking that the program folder stayed empty.
class TestInstalledRun : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A new environment per test keeps files written by one test from being seen by the next.
        env = std::make_unique<TestEnvironment>();
        const QString share = env->prefixFile(QStringLiteral("share/orvanel"));
        QVERIFY(QDir().mkpath(share));
        // The card database module goes into the prefix's share/orvanel folder; QFile::copy fails
        // when the target already exists, which the fresh environment rules out.
        QVERIFY(QFile::copy(QStringLiteral(ORVANEL_BINARY_DIR "/learn.dll"), QDir(share).filePath("learn.dll")));
        RegisterRunesCourse();
        RegisterTarotCourse();
        main = platform::Forms::instance<frmMDI>();
        main->resize(1280, 800);
        main->show();
    }
    void cleanup()
    {
        // Whatever the courses did, the program folder holds nothing of theirs.
        QCOMPARE(QDir(env->programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        // The environment is dropped only after the check above, since the listed program folder
        // belongs to it.
        env.reset();
    }

    void tarotMemorizerShowsTheInstalledCards()
    {
        // Launcher 2 opens the tarot course, which is then looked up rather than taken from the
        // click.
        click(main, QStringLiteral("cmdSelectOption_2"));
        auto* tarot = platform::Forms::find<frmLearnTarotMain>();
        QVERIFY(tarot);
        click(tarot, QStringLiteral("cmdSetOption"));
        QCOMPARE(env->prompts(), QStringList());
        // The first card of the installed database is shown.
        QCOMPARE(child<QLabel>(tarot, QStringLiteral("lblCardNameMemorize"))->text(), QStringLiteral("The Fool"));
        QVERIFY(!child<QPlainTextEdit>(tarot, QStringLiteral("txtNormalMeaning"))->toPlainText().isEmpty());
    }

    void tarotGoalIsKeptInTheUserDataFolder()
    {
        click(main, QStringLiteral("cmdSelectOption_2"));
        auto* tarot = platform::Forms::find<frmLearnTarotMain>();
        QVERIFY(tarot);
        click(tarot, QStringLiteral("cmdNewGoal"));
        child<QLineEdit>(tarot, QStringLiteral("txtGoalName"))->setText(QStringLiteral("Learn the court cards"));
        click(tarot, QStringLiteral("cmdSaveGoals"));
        QCOMPARE(env->prompts(), QStringList());
        // A missing goals file reads as empty bytes, so startsWith fails and the message shows
        // nothing.
        const QByteArray goals = bytesOf(QDir(env->userFolder()).filePath(QStringLiteral("goals.txt")));
        QVERIFY2(goals.startsWith("\"Learn the court cards\","), goals.constData());
    }

    void runesGoalFilesAreMadeInTheUserDataFolderWithoutAMessage()
    {
        click(main, QStringLiteral("cmdSelectOption_3"));
        auto* runes = platform::Forms::find<frmLearnRunesMain>();
        QVERIFY(runes);
        QCOMPARE(env->prompts(), QStringList());
        // Opening the runes course alone writes both default goal files, each one line ending in
        // CRLF.
        for (int goal : {1, 2})
            QCOMPARE(bytesOf(QDir(env->userFolder()).filePath(QStringLiteral("Goal%1.txt").arg(goal))),
                     QStringLiteral("This is Goal %1.\r\n").arg(goal).toUtf8());
        click(runes, QStringLiteral("chkGoal1"));
        child<QPlainTextEdit>(runes, QStringLiteral("txtGoal1"))->setPlainText(QStringLiteral("Read the first aett"));
        // The edited text replaces the default contents of Goal1.txt.
        click(runes, QStringLiteral("cmdGoal1"));
        QCOMPARE(env->prompts(), QStringList());
        QCOMPARE(bytesOf(QDir(env->userFolder()).filePath(QStringLiteral("Goal1.txt"))), QByteArray("Read the first aett\r\n"));
    }

private:
    std::unique_ptr<TestEnvironment> env;
    // Not owned here; the form comes from Forms::instance.
    frmMDI* main = nullptr;
};

ORVANEL_TEST_MAIN(TestInstalledRun)
#include "test_installed_run.moc"
