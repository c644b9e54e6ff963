// Printing through the print system's queues: a queue that rejects jobs, a stopped printer,
// a refused job and a job that fails at once all come back as not printed. First through a
// fake queue, then, where CUPS is installed, through a scheduler of the test's own.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "cups_server.h"
#include "fake_print_queues.h"
#include "platform/print_queues.h"
#include "platform/printer.h"
#include "platform/printing.h"
#include "platform/modules.h"
#include "test_main.h"

namespace {

using QueueState = platform::PrintQueues::QueueState;
using JobState = platform::PrintQueues::JobState;

// 120 lines, enough that the PDF built from it has more than one page, which the tests check.
QString longText()
{
    QString text;
    for (int i = 1; i <= 120; ++i)
        text += QStringLiteral("Report line %1\n").arg(i);
    return text;
}

} // namespace

class TestPrintQueues : public QObject {
    Q_OBJECT

private slots:
    // Each test replaces the module folder, the print queues or the print server, so all three are
    // reset after every test function.
    void cleanup()
    {
        platform::setModuleFolder(QStringLiteral(ORVANEL_BINARY_DIR));
        platform::setPrintQueues(nullptr);
        platform::setPrintServer(QString());
    }

    void outcomeFollowsTheQueue_data()
    {
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QueueState>("state");
        QTest::addColumn<int>("jobId");
        QTest::addColumn<JobState>("job");
        QTest::addColumn<bool>("printed");
        // sent means the job reached the queue; printed means PrintDocument returned true.
        QTest::addColumn<bool>("sent");
        QTest::newRow("printed") << "office" << QueueState::Ready << 7 << JobState::Done << true << true;
        // A job still waiting counts as printed.
        QTest::newRow("waiting in the queue") << "office" << QueueState::Ready << 7 << JobState::Waiting << true << true;
        // A queue that rejects jobs, or a stopped printer, stops the job before it is submitted.
        QTest::newRow("queue rejects jobs") << "office" << QueueState::Rejecting << 7 << JobState::Done << false << false;
        QTest::newRow("printer stopped") << "office" << QueueState::Stopped << 7 << JobState::Done << false << false;
        // A job number of 0 means the queue refused the job after it was submitted.
        QTest::newRow("job refused") << "office" << QueueState::Ready << 0 << JobState::Done << false << true;
        QTest::newRow("job failed at once") << "office" << QueueState::Ready << 7 << JobState::Failed << false << true;
        // With no default printer name, nothing is submitted.
        QTest::newRow("no default printer") << "" << QueueState::Ready << 7 << JobState::Done << false << false;
    }

    void outcomeFollowsTheQueue()
    {
        QFETCH(QString, defaultName);
        QFETCH(QueueState, state);
        QFETCH(int, jobId);
        QFETCH(JobState, job);
        QFETCH(bool, printed);
        QFETCH(bool, sent);
        auto fake = std::make_unique<FakeQueues>();
        // A raw pointer is kept because ownership moves into the platform below, and the test
        // reads what the fake recorded after printing.
        FakeQueues* queues = fake.get();
        queues->defaultName = defaultName;
        queues->state = state;
        queues->jobId = jobId;
        queues->job = job;
        platform::setPrintQueues(std::move(fake));

        QCOMPARE(platform::PrintDocument(QTextDocument(longText()), QStringLiteral("Numerology")), printed);
        // Each submission is recorded as "queue:job".
        QCOMPARE(queues->submitted, sent ? QStringList{QStringLiteral("office:Numerology")} : QStringList());
        if (sent) {
            // The job is the whole document as a PDF of several pages.
            QVERIFY(queues->lastFile.startsWith("%PDF-"));
            // Counts page objects; more than one shows that the whole document went out, not only
            // its first page.
            QVERIFY(queues->lastFile.count("/Type /Page\n") > 1);
        }
    }

    // The program prints through the module it loads; without the module a job is not
    // printed (and nothing passes for a printout).
    void programLoadsThePrintingModule_data()
    {
        QTest::addColumn<bool>("moduleThere");
        QTest::newRow("module beside the program") << true;
        QTest::newRow("module missing") << false;
    }

    void programLoadsThePrintingModule()
    {
        QFETCH(bool, moduleThere);
        QTemporaryDir empty;
        // An empty temporary folder holds no module, so the lookup finds nothing.
        platform::setModuleFolder(moduleThere ? QStringLiteral(ORVANEL_BINARY_DIR) : empty.path());
        auto fake = std::make_unique<FakeQueues>();
        FakeQueues* queues = fake.get();
        platform::setPrintQueues(std::move(fake));

        QCOMPARE(platform::PrintDocument(QTextDocument(longText()), QStringLiteral("Numerology")), moduleThere);
        // Without the module, nothing reaches the queue at all.
        QCOMPARE(queues->submitted, moduleThere ? QStringList{QStringLiteral("office:Numerology")} : QStringList());
        if (moduleThere)
            QVERIFY(queues->lastFile.count("/Type /Page\n") > 1);
    }

    void realSchedulerRefusals_data()
    {
        QTest::addColumn<QString>("queue");
        // The CUPS command applied to the queue before printing; empty for none.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("printed");
        QTest::newRow("taking jobs") << "working" << "" << true;
        QTest::newRow("rejecting jobs (cupsreject)") << "refusing" << "cupsreject" << false;
        QTest::newRow("stopped printer (cupsdisable)") << "stopped" << "cupsdisable" << false;
        // No queue is added, so printing goes to the name absent, which the scheduler does not
        // know.
        QTest::newRow("no such queue") << "" << "" << false;
    }

    void realSchedulerRefusals()
    {
        QFETCH(QString, queue);
        QFETCH(QString, refusal);
        QFETCH(bool, printed);
        // A false result means there are no system print queues, which the skip message reads as a
        // build without CUPS.
        if (!platform::makeSystemPrintQueues())
            QSKIP("built without CUPS");
        CupsServer server;
        QString why;
        // A scheduler that cannot start skips the test with its reason instead of failing it.
        if (!server.start(&why))
            QSKIP(qPrintable(why));
        const QString name = queue.isEmpty() ? QStringLiteral("absent") : queue;
        if (!queue.isEmpty()) {
            QVERIFY(server.addQueue(queue));
            if (!refusal.isEmpty())
                QVERIFY(server.command(refusal, {queue}));
            // lpadmin -d makes the queue the scheduler's default, which PrintDocument uses.
            QVERIFY(server.command(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}));
        }
        // Points printing at this scheduler's socket instead of the system's.
        platform::setPrintServer(server.socketPath());

        // Through the default printer, as the courses print, and through the named queue.
        QCOMPARE(platform::PrintDocument(QTextDocument(longText()), QStringLiteral("Report")), printed);
        QCOMPARE(platform::PrintOnQueue(QTextDocument(longText()), *platform::printQueues(), name, QStringLiteral("Report")), printed);
        QString jobs;
        // lpstat -W all -o lists completed and pending jobs alike, so jobs that finished at once
        // still count.
        QVERIFY(server.command(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")},
                               &jobs));
        // Job names take the form queue-number, so counting the name followed by a hyphen counts
        // the jobs on that queue: one for each of the two print calls when printed.
        QCOMPARE(jobs.count(name + QLatin1Char('-')), printed ? 2 : 0);
    }
};

ORVANEL_TEST_MAIN(TestPrintQueues)
#include "test_print_queues.moc"
