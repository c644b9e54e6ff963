// Whole-file writes on a full disk: a child process runs with a file size limit, so every
// write past it fails as on a full disk. The old file keeps every byte unless the whole new
// content was written, and the failure comes back with the system's reason.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cerrno>

#include "fixtures.h"
#include "platform/whole_file.h"
#include "size_limit.h"
#include "test_main.h"

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "written" or the error number and the reason, as the child saw them.
QString outcome(const platform::WholeFileWrite& write)
{
    return write ? QStringLiteral("written") : QStringLiteral("%1: %2").arg(write.systemError).arg(write.errorString);
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void wholeFileIsWrittenOrLeftAsItWas_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("written");
        const QByteArray page(4096, 'p');
        QTest::newRow("nothing can be written") << QByteArray("old goals\r\n") << QByteArray("new goals\r\n") << qint64(0) << false;
        QTest::newRow("part of it fits") << page << page + "more" << qint64(4096) << false;
        QTest::newRow("one byte short") << QByteArray("a") << QByteArray(100, 'n') << qint64(99) << false;
        QTest::newRow("beyond Qt's write buffer") << QByteArray("old") << QByteArray(40000, 'b') << qint64(20000) << false;
        QTest::newRow("a new file is not left half written") << QByteArray() << QByteArray(300, 'n') << qint64(100) << false;
        QTest::newRow("exactly fits") << QByteArray("old") << QByteArray(100, 'n') << qint64(100) << true;
    }
    void wholeFileIsWrittenOrLeftAsItWas()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, content);
        QFETCH(qint64, limit);
        QFETCH(bool, written);
        const QString path = QDir(env->programFolder()).filePath(QStringLiteral("goals.txt"));
        if (!old.isEmpty())
            putFile(path, old);
        const LimitedRun run = RunWithFileSizeLimit(limit, [&] { return outcome(platform::WriteWholeFile(path, content)); });
        QVERIFY(run.finished);
        if (written) {
            QCOMPARE(run.result, QStringLiteral("written"));
            QCOMPARE(bytesOf(path), content);
        } else {
            QCOMPARE(run.result, QStringLiteral("%1: %2").arg(EFBIG).arg(qt_error_string(EFBIG)));
            QCOMPARE(bytesOf(path), old.isEmpty() ? QByteArray("(none)") : old);
        }
        // No temporary file is left beside it.
        QCOMPARE(QDir(env->programFolder()).entryList(QDir::Files), old.isEmpty() && !written ? QStringList() : QStringList{"goals.txt"});
    }

    void folderIsMadeOrTheReasonGiven()
    {
        const QString folder = env->prefixFile(QStringLiteral("config/deep/autostart"));
        QCOMPARE(platform::MakeFolder(folder), 0);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(platform::MakeFolder(folder), 0);
        putFile(env->prefixFile(QStringLiteral("plain")), "x");
        QCOMPARE(platform::MakeFolder(env->prefixFile(QStringLiteral("plain"))), ENOTDIR);
        QCOMPARE(platform::MakeFolder(env->prefixFile(QStringLiteral("plain/below"))), ENOTDIR);
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestFullDisk)
#include "test_full_disk.moc"
