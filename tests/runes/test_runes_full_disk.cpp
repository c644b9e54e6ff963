// The runes window on a full disk: a goal save and a settings save each say which file could
// not be written and why, and the file keeps its bytes. A child process runs the click with a
// file size limit, which fails every write past it as a full disk does.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "../../courses/runes/frmLearnRunesMain.h"
#include "../../courses/runes/logic/modLearnRunesGoals.h"
#include "../common/fixtures.h"
#include "controls.h"
#include "platform/forms.h"
#include "platform/settings_store.h"
#include "size_limit.h"
#include "test_main.h"

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

class TestRunesFullDisk : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void goalSave_data()
    {
        QTest::addColumn<int>("goal");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("goal 1, no room") << 1 << qint64(0);
        QTest::newRow("goal 2, room for part of it") << 2 << qint64(20);
    }
    void goalSave()
    {
        QFETCH(int, goal);
        QFETCH(qint64, limit);
        auto* window = platform::Forms::instance<frmLearnRunesMain>();
        const QString path = modLearnRunes::GoalFilePath(goal);
        const QByteArray old = fileBytes(path);
        QCOMPARE(old, QStringLiteral("This is Goal %1.\r\n").arg(goal).toLatin1());
        const QString n = QString::number(goal);
        click(window, "chkGoal" + n);
        child<QPlainTextEdit>(window, "txtGoal" + n)->setPlainText(QStringLiteral("Learn the eight runes of each aett by heart"));
        const LimitedRun run = RunWithFileSizeLimit(limit, [&] {
            click(window, "cmdGoal" + n);
            return env->prompts().join(QLatin1Char('\n')) + QLatin1Char('\n') +
                   child<QPlainTextEdit>(window, "txtGoal" + n)->toPlainText();
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result, QStringLiteral("Goal %1 could not be saved to %2: File too large.\n"
                                            "Learn the eight runes of each aett by heart")
                                 .arg(n, QDir::toNativeSeparators(path)));
        QCOMPARE(fileBytes(path), old);
    }

    // The load step makes missing goal files with their default line; on a full disk it makes
    // none, rather than a cut-off one, and the boxes stay empty.
    void defaultGoalFilesAtLoad()
    {
        const LimitedRun run = RunWithFileSizeLimit(5, [&] {
            auto* window = platform::Forms::instance<frmLearnRunesMain>();
            return child<QPlainTextEdit>(window, "txtGoal1")->toPlainText() +
                   child<QPlainTextEdit>(window, "txtGoal2")->toPlainText();
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result, QString());
        QCOMPARE(QDir(env->userFolder()).entryList({"Goal*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    void settingsSave()
    {
        auto* window = platform::Forms::instance<frmLearnRunesMain>();
        const QByteArray old = fileBytes(env->settingsFile());
        QVERIFY(old.contains("StoneGroup1=1"));
        click(window, "chkGroups_1");
        const LimitedRun run = RunWithFileSizeLimit(old.size() - 1, [&] {
            click(window, "cmdSaveSettings");
            return env->prompts().join(QLatin1Char('\n'));
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result, QStringLiteral("Your settings could not be saved to %1: File too large.")
                                 .arg(QDir::toNativeSeparators(env->settingsFile())));
        QCOMPARE(fileBytes(env->settingsFile()), old);
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestRunesFullDisk)
#include "test_runes_full_disk.moc"
