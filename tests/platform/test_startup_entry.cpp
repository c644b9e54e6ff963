// The start-up entry: a valid autostart desktop entry whose Exec line names the program by
// the quoting rules, written, rewritten and removed, and its failures reported with their
// error number.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "fixtures.h"
#include "platform/command_line.h"
#include "platform/startup_entry.h"
#include "real_standard_paths.h"
#include "scoped_variable.h"
#include "test_main.h"

namespace {

// Returns what follows "Exec=" on the first line that starts with it. The result is empty if the
// entry cannot be read or has no such line.
QString execLine(const QString& entryFile)
{
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    return QString();
}

// Reads an Exec value back as a launcher does: string escapes first, then the first
// argument's quoting; returns the program path and the rest.
QStringList readExec(const QString& value)
{
    // The first pass undoes the entry's string escapes: \n, \t, \r and \s, and any other escaped
    // character, such as a backslash, stands for itself. Traced on the double quote row, the
    // file's \\"hi\\" becomes \"hi\" here.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                : next == QLatin1Char('t')        ? QChar(QLatin1Char('\t'))
                : next == QLatin1Char('r')        ? QChar(QLatin1Char('\r'))
                : next == QLatin1Char('s')        ? QChar(QLatin1Char(' '))
                                                  : next;
        } else {
            unescaped += value[i];
        }
    }
    // Only a program in double quotes is read. Any other value gives an empty list.
    if (!unescaped.startsWith(QLatin1Char('"')))
        return {};
    QString program;
    int i = 1;
    // The second pass ends at the first quote not preceded by a backslash. A backslash takes the
    // next character literally and %% becomes %, so \"hi\" gives "hi" and 100%% gives 100%.
    for (; i < unescaped.size() && unescaped[i] != QLatin1Char('"'); ++i) {
        if (unescaped[i] == QLatin1Char('\\') && i + 1 < unescaped.size())
            ++i;
        else if (unescaped[i] == QLatin1Char('%') && i + 1 < unescaped.size() && unescaped[i + 1] == QLatin1Char('%'))
            ++i;
        program += unescaped[i];
    }
    // The rest begins right after the closing quote, so it keeps its leading blank, as in "
    // /STARTUP".
    return {program, unescaped.mid(i + 1)};
}

} // namespace

class TestStartupEntry : public QObject {
    Q_OBJECT

private slots:
    void execLineQuotesThePath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/lib/orvanel" << "\"/usr/lib/orvanel/orvanel\" /STARTUP";
        QTest::newRow("blanks") << "/home/ann/My Programs" << "\"/home/ann/My Programs/orvanel\" /STARTUP";
        QTest::newRow("double quote") << "/opt/say \"hi\"" << "\"/opt/say \\\\\"hi\\\\\"/orvanel\" /STARTUP";
        QTest::newRow("single quote") << "/opt/it's" << "\"/opt/it's/orvanel\" /STARTUP";
        // The file holds four backslashes. The first pass of readExec makes two of them, and the
        // second pass makes the single one in the folder.
        QTest::newRow("backslash") << "/opt/back\\slash" << "\"/opt/back\\\\\\\\slash/orvanel\" /STARTUP";
        QTest::newRow("dollar sign") << "/opt/$HOME" << "\"/opt/\\\\$HOME/orvanel\" /STARTUP";
        QTest::newRow("backtick") << "/opt/`id`" << "\"/opt/\\\\`id\\\\`/orvanel\" /STARTUP";
        QTest::newRow("percent sign") << "/opt/100%" << "\"/opt/100%%/orvanel\" /STARTUP";
        QTest::newRow("tab") << "/opt/a\tb" << "\"/opt/a\\tb/orvanel\" /STARTUP";
        // With the root folder the path must be "/orvanel", with no doubled slash.
        QTest::newRow("root folder") << "/" << "\"/orvanel\" /STARTUP";
    }

    void execLineQuotesThePath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, exec);
        TestEnvironment env;
        // Enabling writes the entry, and success must post no message. The entry lies in the
        // config folder's autostart folder, named after the program with .desktop.
        platform::SetRunAtStartup(QStringLiteral("orvanel"), folder, true);
        QVERIFY(env.messages.empty());
        const QString entry = platform::AutostartFile(QStringLiteral("orvanel"));
        QCOMPARE(entry, QDir(env.configFolder()).filePath(QStringLiteral("autostart/orvanel.desktop")));
        QCOMPARE(execLine(entry), exec);
        // Read back as a launcher does, the line names this program and the switch.
        QCOMPARE(readExec(exec), (QStringList{QDir(folder).filePath(QStringLiteral("orvanel")), " /STARTUP"}));

        // The validator is run only where it can be found; otherwise this row ends here. Its
        // output is merged so any error text shows in the failure message.
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {entry});
        QVERIFY(validate.waitForFinished(10000));
        const QString said = QString::fromLocal8Bit(validate.readAll());
        QVERIFY2(validate.exitCode() == 0 && !said.contains(QLatin1String("error")), qPrintable(said));
    }

    void entryIsWrittenRewrittenAndRemoved()
    {
        TestEnvironment env;
        const QString name = QStringLiteral("orvanel");
        QVERIFY(!platform::IsRunAtStartup(name));
        platform::SetRunAtStartup(name, QStringLiteral("/first/place"), true);
        QVERIFY(platform::IsRunAtStartup(name));
        // Written again with the present folder, even though it exists.
        platform::SetRunAtStartup(name, QStringLiteral("/second/place"), true);
        QCOMPARE(execLine(platform::AutostartFile(name)), QStringLiteral("\"/second/place/orvanel\" /STARTUP"));
        // An entry of the same name whose contents point elsewhere still counts.
        QFile foreign(platform::AutostartFile(name));
        QVERIFY(foreign.open(QIODevice::WriteOnly | QIODevice::Truncate));
        foreign.write("something else");
        foreign.close();
        QVERIFY(platform::IsRunAtStartup(name));
        QVERIFY(!platform::IsRunAtStartup(QStringLiteral("other")));
        platform::SetRunAtStartup(name, QStringLiteral("/second/place"), false);
        QVERIFY(!platform::IsRunAtStartup(name));
        // Removing a missing entry says nothing.
        platform::SetRunAtStartup(name, QStringLiteral("/second/place"), false);
        QVERIFY(env.messages.empty());
    }

    void autostartFolderFollowsXdgConfigHome_data()
    {
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << "/var/tmp/cfg" << "/var/tmp/cfg/autostart";
        // An empty expectation: the default below the home folder.
        QTest::newRow("empty") << "" << "";
        // A relative XDG_CONFIG_HOME is treated like an empty one, and the default below the home
        // folder is used.
        QTest::newRow("relative is ignored") << "rel/cfg" << "";
    }

    void autostartFolderFollowsXdgConfigHome()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, expected);
        TestEnvironment env;
        const RealStandardPaths paths(env.prefixFile("home"));
        const ScopedVariable home("XDG_CONFIG_HOME", configHome);
        // The default is built from the same prefixed home given to RealStandardPaths, so both
        // sides agree on the home folder.
        QCOMPARE(platform::AutostartFolder(), expected.isEmpty() ? env.prefixFile("home/.config/autostart") : expected);
    }

    void failedWritesAreReported_data()
    {
        QTest::addColumn<QString>("inTheWay");
        QTest::addColumn<bool>("inTheWayIsFolder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // A file where the autostart folder should be, and a folder where the entry should be.
        QTest::newRow("opening") << "autostart" << false << "opening key" << ENOTDIR << qt_error_string(ENOTDIR);
        QTest::newRow("setting") << "autostart/orvanel.desktop" << true << "setting key" << EISDIR
                                 << QStringLiteral("Is a directory");
    }

    void failedWritesAreReported()
    {
        QFETCH(QString, inTheWay);
        QFETCH(bool, inTheWayIsFolder);
        QFETCH(QString, message);
        QFETCH(int, error);
        QFETCH(QString, reason);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(env.configFolder()));
        const QString path = QDir(env.configFolder()).filePath(inTheWay);
        if (inTheWayIsFolder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        platform::SetRunAtStartup(QStringLiteral("orvanel"), QStringLiteral("/opt/orvanel"), true);
        // Exactly one prompt is expected: the error number and the step, then, after CRLF, the
        // path in the way and the system's reason.
        QCOMPARE(env.prompts(), QStringList{QStringLiteral("Error %1 %2\r\n%3: %4").arg(error).arg(message, path, reason)});
        QCOMPARE(env.messages.front().style, 0);
    }

    void startupSwitchInTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("startup");
        QTest::newRow("none") << QStringList{"orvanel"} << "" << false;
        QTest::newRow("alone") << QStringList{"orvanel", "/STARTUP"} << "/STARTUP" << true;
        // The command line joins the arguments after the program with blanks and adds no quotes,
        // so "y z" shows as it is.
        QTest::newRow("among others") << QStringList{"orvanel", "-x", "/STARTUP", "y z"} << "-x /STARTUP y z" << true;
        // The switch is found anywhere in the command line, even inside an argument, but only in
        // upper case, and never in the program name, which is not part of the command line.
        QTest::newRow("inside an argument") << QStringList{"orvanel", "a/STARTUPb"} << "a/STARTUPb" << true;
        QTest::newRow("lower case") << QStringList{"orvanel", "/startup"} << "/startup" << false;
        QTest::newRow("mixed case") << QStringList{"orvanel", "/Startup"} << "/Startup" << false;
        QTest::newRow("program name holds it") << QStringList{"/opt/STARTUP/orvanel"} << "" << false;
    }

    void startupSwitchInTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, commandLine);
        QFETCH(bool, startup);
        platform::setCommandLine(arguments);
        QCOMPARE(platform::CommandLine(), commandLine);
        QCOMPARE(platform::HasStartupSwitch(), startup);
        // The arguments are cleared so later rows and tests start with no command line.
        platform::setCommandLine({});
    }
};

ORVANEL_TEST_MAIN(TestStartupEntry)
#include "test_startup_entry.moc"
