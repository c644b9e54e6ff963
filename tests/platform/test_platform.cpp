// The platform stand-ins: random numbers, blank trimming, text files, the window collection.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <set>

#include "fixtures.h"
#include "platform/forms.h"
#include "platform/plain_text.h"
#include "platform/random.h"
#include "platform/text_file.h"
#include "test_main.h"

namespace {
// A function-local static, so every RecordingWindow writes into one list, made on first use and
// cleared by init before each test.
QStringList& unloadLog()
{
    static QStringList log;
    return log;
}

// A window that records its unload step and can hold another window inside it.
class RecordingWindow : public QWidget, public platform::Form {
public:
    // The form is built with this widget and the name that the unload step logs through
    // formName().
    explicit RecordingWindow(const QString& name, QWidget* parent = nullptr)
        : QWidget(parent), platform::Form(this, name) {}
    // Counts load steps, so the test can show that a repeated instance call loads the window only
    // once.
    int loads = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_Unload() override { unloadLog() << formName(); }
};

// A window with a fixed name and a constructor without arguments, for the typed Forms::instance
// call.
struct ProbeWindow : RecordingWindow {
    static constexpr const char* FormName = "ProbeWindow";
    ProbeWindow() : RecordingWindow(QString::fromLatin1(FormName)) {}
};
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void init() { unloadLog().clear(); }

    // Fifty reseeds in quick succession, each followed by one draw from a million values. If a
    // reseed in the same clock tick reused the seed, draws would repeat and the set would stay
    // small; requiring more than 45 distinct values still leaves room for chance repeats.
    void reseedInSameTickStillChanges()
    {
        TestEnvironment env;
        std::set<int> draws;
        for (int i = 0; i < 50; ++i) {
            platform::Randomize();
            draws.insert(platform::RndInt(1000000));
        }
        QVERIFY(draws.size() > 45);
    }

    // Shows that after a fixed seed even Randomize goes on deterministically: both the first draw
    // and the draw after reseeding come back the same.
    void fixedSeedRepeats()
    {
        platform::setFixedSeed(7);
        const double a = platform::Rnd();
        platform::Randomize();
        const double b = platform::Rnd();
        platform::setFixedSeed(7);
        QCOMPARE(platform::Rnd(), a);
        platform::Randomize();
        QCOMPARE(platform::Rnd(), b);
    }

    void rndIntCoversItsRangeOnly()
    {
        // 5000 draws spread over five values expect 1000 each. The bounds allow 15 percent either
        // way, and the fixed seed keeps the outcome repeatable.
        platform::setFixedSeed(99);
        std::vector<int> counts(5, 0);
        for (int i = 0; i < 5000; ++i) {
            const int r = platform::RndInt(5);
            QVERIFY(r >= 0 && r < 5);
            ++counts[static_cast<std::size_t>(r)];
        }
        for (int c : counts)
            QVERIFY2(c > 850 && c < 1150, qPrintable(QString::number(c)));
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5 to 0") << 0.5 << 0;
        QTest::newRow("1.5 to 2") << 1.5 << 2;
        // Ties go to the even neighbour, so 2.5 drops to 2 while 1.5 rises to 2; 2.51 is no tie
        // and rounds up.
        QTest::newRow("2.5 to 2") << 2.5 << 2;
        QTest::newRow("2.51 to 3") << 2.51 << 3;
        QTest::newRow("3.49 to 3") << 3.49 << 3;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(platform::RoundHalfEven(value), expected);
    }

    void trimBlanksTakesBlanksOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("plain") << "Dates" << "Dates";
        QTest::newRow("blanks") << "  Lucky Day   " << "Lucky Day";
        // Only spaces go: the tab, CR and LF stay at both ends, while the space after the line
        // break is cut.
        QTest::newRow("tab and line break stay") << "\tKeywords\r\n " << "\tKeywords\r\n";
        QTest::newRow("only blanks") << "   " << "";
    }
    void trimBlanksTakesBlanksOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(platform::TrimBlanks(text), trimmed);
    }

    void textFileKeepsItsLineEndsAndReadsLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo \r\n\r\nfour\r\n") << QStringList{"one", "two ", "", "four"};
        // A lone CR ends a line as CR LF does, two CRs in a row give an empty line, and the last
        // line needs no line end.
        QTest::newRow("lone CR ends a line") << QByteArray("one\rtwo\r\rfour") << QStringList{"one", "two", "", "four"};
    }

    void textFileKeepsItsLineEndsAndReadsLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        TestEnvironment env;
        const QString path = QDir(env.programFolder()).filePath(QStringLiteral("a.txt"));
        QVERIFY(platform::WriteTextFile(path, QString::fromLatin1(text)));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The raw bytes must equal the input, so line ends are written as given and not rewritten.
        QCOMPARE(raw.readAll(), text);
        QStringList read;
        QVERIFY(platform::ReadTextLines(path, &read));
        QCOMPARE(read, lines);
    }

    void textFileFailuresAreReported()
    {
        TestEnvironment env;
        QStringList lines{"kept"};
        QVERIFY(!platform::ReadTextLines(QDir(env.programFolder()).filePath(QStringLiteral("missing.txt")), &lines));
        // A failed read leaves the list as it was.
        QCOMPARE(lines, QStringList{"kept"});
        // Missing parent folders are not created, so the write fails.
        QVERIFY(!platform::WriteTextFile(QDir(env.programFolder()).filePath(QStringLiteral("no/such/dir/a.txt")),
                                         QStringLiteral("x")));
    }

    void windowsLoadOnceAndUnloadInOrder()
    {
        TestEnvironment env;
        ProbeWindow* probe = platform::Forms::instance<ProbeWindow>();
        QCOMPARE(platform::Forms::instance<ProbeWindow>(), probe);
        QCOMPARE(probe->loads, 1);
        auto* outer = new RecordingWindow(QStringLiteral("outer"));
        platform::Forms::load(outer);
        auto* inner = new RecordingWindow(QStringLiteral("inner"), outer);
        platform::Forms::load(inner);
        // The probe and both windows are loaded, with the probe first, as it was loaded first.
        QCOMPARE(platform::Forms::loaded().size(), std::size_t(3));
        QCOMPARE(platform::Forms::loaded().front(), static_cast<platform::Form*>(probe));

        platform::Forms::unload(outer);
        // The window held inside goes with it, after the outer unload step.
        QCOMPARE(unloadLog(), (QStringList{"outer", "inner"}));
        QVERIFY(!platform::Forms::isLoaded(inner));
        platform::Forms::unload(outer); // a second unload does nothing
        QCOMPARE(unloadLog().size(), 2);
        // Only the probe remains loaded.
        QCOMPARE(platform::Forms::loaded().size(), std::size_t(1));
    }
};

ORVANEL_TEST_MAIN(TestPlatform)
#include "test_platform.moc"
