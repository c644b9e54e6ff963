// The settings store (one read of the file serves every value; our own writes keep it
// right; a refused write is reported and leaves nothing behind) and the declared values.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <QTest>
#include <optional>

#include "fixtures.h"
#include "platform/ini_text.h"
#include "platform/setting.h"
#include "platform/settings_store.h"
#include "size_limit.h"
#include "test_main.h"

namespace {

using Reading = std::optional<int>;

// Colour has the default "blue", and the tests lean on it: the value reads "blue" again once the
// file is removed, when a section is malformed, when the stored text is a list, and after a
// refused write.
const platform::Setting<QString> Colour = platform::TextSetting(QStringLiteral("Colour"), QStringLiteral("blue"));
// With no default given, Shape reads as a null QString whenever it is absent, as the comparisons
// with QString() show after a removal or a refused write.
const platform::Setting<QString> Shape = platform::TextSetting(QStringLiteral("Shape"));

// The values the tarot window stores, declared as it declares them.
const platform::Setting<int> MajorArcana = platform::WholeNumberSetting(QStringLiteral("MajorArcana"), 1);
// Swords appears only in storedTexts, where textOf(0) must give "0".
const platform::Setting<int> Swords = platform::WholeNumberSetting(QStringLiteral("Swords"), 1);
// The two last arguments bound the readable values: in wholeNumbers a stored "2" reads as 2 for
// MajorArcana, which has no bounds, but reads as empty for TestType, whose range is 0 to 1.
const platform::Setting<int> TestType = platform::WholeNumberSetting(QStringLiteral("TestType"), 1, 0, 1);
// The range is 0 to 2 and the default is 0, so an absent value reads as Reading(0), while "3" or
// "-1" reads as empty.
const platform::Setting<int> Difficulty = platform::WholeNumberSetting(QStringLiteral("Difficulty"), 0, 0, 2);
// Only the exact text "True" reads as true. "true", "True " and "1" all read as false rather than
// empty. Saving writes "True" or "False".
const platform::Setting<bool> RunAtSysTray = platform::TrueFalseSetting(QStringLiteral("RunAtSysTray"), false);
// Any whole number equal to one reads as ticked: "1", " 1", "1.0" and "01" do. "2" and "yes" read
// as unticked. Saving writes "1" or "0".
const platform::Setting<bool> StoneGroup0 = platform::TickSetting(QStringLiteral("StoneGroup0"));

// The file is truncated, so every call replaces the whole content. A failing QVERIFY returns only
// from this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a missing file compares as no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the file the modification time it had, so only its content tells it changed.
void keepModified(const QString& path, const QDateTime& modified)
{
    // The file is opened read-write only to reset its time. The content is left as it is.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

// Each test function, and each data row, gets a new TestEnvironment, made in init and dropped in
// cleanup. A test that points the store elsewhere with setSettingsFile therefore affects only
// itself.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void valuesAreReadAndOwnWritesReadBack()
    {
        const QString path = env->settingsFile();
        // The file is written from outside the store, so the first reads must come from parsing
        // it. Difficulty is left out on purpose.
        writeFile(path, "[Settings]\nColour=red\nShape=round\nTestType=0\nRunAtSysTray=True\n");
        QCOMPARE(Colour.text(), QStringLiteral("red"));
        QCOMPARE(Shape.text(), QStringLiteral("round"));
        QCOMPARE(TestType.value(), Reading(0));
        QCOMPARE(RunAtSysTray.value(), std::optional<bool>(true));
        // Difficulty is not in the file, so it reads as its default wrapped in the optional, not
        // as empty.
        QCOMPARE(Difficulty.value(), Reading(0));
        QVERIFY(Colour.save(QStringLiteral("green")));
        // One call stores several entries, and the result tests true when the write succeeded.
        QVERIFY(platform::SaveSettings({Shape.entry(QStringLiteral("flat")), TestType.entry(1)}));
        QCOMPARE(Colour.text(), QStringLiteral("green"));
        QCOMPARE(Shape.text(), QStringLiteral("flat"));
        QCOMPARE(TestType.value(), Reading(1));
    }

    // Rewrites of the same size in quick succession, within one millisecond of the file times,
    // are each read back. In a memory file system, where there is one, writes are that quick.
    void quickRewritesAreReadBack()
    {
        // The placeholder letters are replaced to make a unique folder. If /dev/shm cannot hold
        // one, the store keeps the environment's own settings file.
        QTemporaryDir memory(QStringLiteral("/dev/shm/orvanel-settings-XXXXXX"));
        if (memory.isValid())
            platform::setSettingsFile(memory.filePath(QStringLiteral("settings.ini")));
        // The loop alternates between "tan" (even i) and "red" (odd i). Both have three letters,
        // so the file size never changes. Each read must still show the last save.
        for (int i = 0; i < 40; ++i) {
            const QString colour = i % 2 ? QStringLiteral("red") : QStringLiteral("tan");
            QVERIFY(Colour.save(colour));
            QCOMPARE(Colour.text(), colour);
        }
    }

    void fileChangedByAnotherWriterIsReadAgain()
    {
        const QString path = env->settingsFile();
        writeFile(path, "[Settings]\nColour=red\n");
        QCOMPARE(Colour.text(), QStringLiteral("red"));
        // Another writer replaces the file, adding Shape. The next reads must see the new content,
        // not what was read before.
        writeFile(path, "[Settings]\nColour=green\nShape=square\n");
        QCOMPARE(Colour.text(), QStringLiteral("green"));
        QCOMPARE(Shape.text(), QStringLiteral("square"));
        // With the file gone, every value falls back: Colour to "blue" and Shape to a null text.
        QFile::remove(path);
        QCOMPARE(Colour.text(), QStringLiteral("blue"));
        QCOMPARE(Shape.text(), QString());
    }

    void ownWritesAreReadBackAndKeepTheRest()
    {
        const QString path = env->settingsFile();
        // The [Other] section is placed before [Settings], so a save has to leave an earlier
        // section in place as well as a later one.
        writeFile(path, "[Other]\nKept=yes\n[Settings]\nShape=round\n");
        QCOMPARE(Shape.text(), QStringLiteral("round"));
        QVERIFY(Colour.save(QStringLiteral("red")));
        QCOMPARE(Colour.text(), QStringLiteral("red"));
        QCOMPARE(Shape.text(), QStringLiteral("round"));
        QVERIFY(platform::SaveSettings({Colour.entry(QStringLiteral("tan")), Shape.entry(QStringLiteral("flat"))}));
        QCOMPARE(Colour.text(), QStringLiteral("tan"));
        QCOMPARE(Shape.text(), QStringLiteral("flat"));
        const QByteArray stored = fileBytes(path);
        QVERIFY(stored.contains("Kept=yes"));
        QVERIFY(stored.contains("Colour=tan"));
        QVERIFY(stored.contains("Shape=flat"));
        // A second store (another run of the program) reads the same.
        platform::setSettingsFile(path + QStringLiteral(".copy"));
        QVERIFY(QFile::copy(path, path + QStringLiteral(".copy")));
        QCOMPARE(Colour.text(), QStringLiteral("tan"));
    }

    void valuesAlreadyStoredAreNotWrittenAgain()
    {
        const QString path = env->settingsFile();
        QVERIFY(Colour.save(QStringLiteral("red")));
        // An hour back is far enough that any real rewrite would show as a different modification
        // time.
        const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
        keepModified(path, earlier);
        // Saving the text already stored must not touch the file, so the old time is kept.
        QVERIFY(platform::SaveSettings({Colour.entry(QStringLiteral("red"))}));
        QCOMPARE(QFileInfo(path).lastModified(), earlier);
        // A changed value does rewrite the file, which proves the unchanged time above was not a
        // coincidence.
        QVERIFY(Colour.save(QStringLiteral("green")));
        QVERIFY(QFileInfo(path).lastModified() != earlier);
    }

    void refusedWriteIsReportedAndLeavesNothingBehind()
    {
        // The settings folder is a plain file, so nothing can be written under it.
        const QString folder = QDir(env->programFolder()).filePath(QStringLiteral("config"));
        // A plain file takes the place of the config folder, so any path below it cannot be
        // created.
        writeFile(folder, "not a folder");
        const QString path = QDir(folder).filePath(QStringLiteral("settings.ini"));
        platform::setSettingsFile(path);
        // WholeFileWrite tests false on failure and carries the system error number from the
        // refused write.
        const platform::WholeFileWrite refused = Colour.save(QStringLiteral("red"));
        QVERIFY(!refused);
        QCOMPARE(refused.systemError, ENOTDIR);
        // The message names the full settings path and the system's text for ENOTDIR.
        QCOMPARE(platform::SettingsNotSavedMessage(refused),
                 QStringLiteral("Your settings could not be saved to %1: Not a directory.").arg(path));
        // A second refused write is reported too. Neither refused value is kept for reading:
        // Colour stays "blue" and Shape stays null.
        QVERIFY(!platform::SaveSettings({Shape.entry(QStringLiteral("round"))}));
        QCOMPARE(Colour.text(), QStringLiteral("blue"));
        QCOMPARE(Shape.text(), QString());

        // Once the folder can be made, a later write carries only its own value.
        QVERIFY(QFile::remove(folder));
        // Once the folder exists, the Colour save succeeds. The "round" from the earlier refused
        // Shape save must not appear, so refused values are not held back for later writes.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Colour.save(QStringLiteral("green")));
        QCOMPARE(Colour.text(), QStringLiteral("green"));
        QCOMPARE(Shape.text(), QString());
        QVERIFY(!fileBytes(path).contains("round"));
    }

    void fileWithAFormatProblemStillTakesWrites_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The section header has no closing bracket, so the Shape line has no section the store
        // recognises.
        QTest::newRow("unclosed section") << QByteArray("[Settings\nShape=round\n");
        QTest::newRow("bytes before the first section") << QByteArray("\xff\xfe[Settings]\nShape=round\n");
    }
    // In both rows Colour reads its default. A save must still succeed and put Colour=red into the
    // file, where the next read finds it.
    void fileWithAFormatProblemStillTakesWrites()
    {
        QFETCH(QByteArray, content);
        writeFile(env->settingsFile(), content);
        QCOMPARE(Colour.text(), QStringLiteral("blue"));
        QVERIFY(Colour.save(QStringLiteral("red")));
        QVERIFY(fileBytes(env->settingsFile()).contains("Colour=red"));
        QCOMPARE(Colour.text(), QStringLiteral("red"));
    }

    // Every text reads back as it was saved, also from the file alone (another run reading it).
    void textsReadBackAsSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "Colour" << "";
        QTest::newRow("plain") << "Colour" << "red";
        QTest::newRow("blanks around") << "Colour" << "  red ";
        // Unquoted commas make QSettings read a list, so this text must be written in a form
        // QSettings reads back as one string.
        QTest::newRow("list separators") << "Colour" << "red, green; blue=sky";
        QTest::newRow("quotes and backslashes") << "Colour" << "say \"hi\" \\ \\x41";
        // QSettings reads text starting with @ as a typed value. This text and the one below must
        // be written so that they come back as plain strings.
        QTest::newRow("typed value look-alike") << "Colour" << "@Invalid()";
        QTest::newRow("at signs") << "Colour" << "@@x@";
        QTest::newRow("line breaks and tabs") << "Colour" << "one\r\ntwo\tthree\n";
        QTest::newRow("control character before hex digits") << "Colour" << QString(QChar(1)) + "abc09";
        QTest::newRow("scrambled name and text") << QString::fromLatin1("\x99\xca\xc7\xb6\xc9\xbe\xc4\xc3")
                                                 << QString::fromLatin1("\x86\x84\x84\xa6\xff\x7f");
        QTest::newRow("beyond Latin-1") << "Naïve name" << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x99");
        QTest::newRow("name with a slash and blanks") << "a b/c" << "sub key";
    }
    void textsReadBackAsSaved()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The Shape line is there so the check below can show that saving a new name leaves it
        // alone.
        writeFile(env->settingsFile(), "[Settings]\nShape=round\n");
        const platform::Setting<QString> value = platform::TextSetting(name);
        QVERIFY(value.save(text));
        QCOMPARE(value.text(), text);
        const QString copy = env->settingsFile() + QStringLiteral(".copy");
        QVERIFY(QFile::copy(env->settingsFile(), copy));
        // A separate QSettings reads a copy, so the value comes from the file alone. NoError shows
        // the whole file still parses.
        QSettings fresh(copy, QSettings::IniFormat);
        QCOMPARE(fresh.value(QStringLiteral("Settings/") + name), QVariant(text));
        QCOMPARE(fresh.value(QStringLiteral("Settings/Shape")), QVariant(QStringLiteral("round")));
        QCOMPARE(fresh.status(), QSettings::NoError);
    }

    // A write changes the lines of its own values and nothing else of the file.
    void otherLinesStayAsTheyWere()
    {
        // The file has a comment line, CRLF line ends, a Colour key in another section, a spaced
        // "Shape = round", a duplicate Colour and a last line with no line end.
        writeFile(env->settingsFile(), "; kept by hand\r\n[Other]\r\nColour=kept\r\n\r\n[Settings]\r\nShape = round\r\n"
                                       "Colour=red\r\nColour=twice\r\n\r\n[Last]\r\nx=1");
        QVERIFY(platform::SaveSettings({Colour.entry(QStringLiteral("tan")), Shape.entry(QStringLiteral("flat")),
                                        TestType.entry(0)}));
        // Traced: "Shape = round" becomes "Shape=flat", and "Colour=red" becomes "Colour=tan",
        // both keeping CRLF. "Colour=twice" is dropped. The new TestType=0 goes after the
        // section's last key with a bare \n, before the blank line.
        QCOMPARE(fileBytes(env->settingsFile()),
                 QByteArray("; kept by hand\r\n[Other]\r\nColour=kept\r\n\r\n[Settings]\r\nShape=flat\r\n"
                            "Colour=tan\r\nTestType=0\n\r\n[Last]\r\nx=1"));
        // Without the section, it is added at the end.
        writeFile(env->settingsFile(), "[Other]\nx=1");
        QVERIFY(Colour.save(QStringLiteral("tan")));
        // Traced: "[Other]\nx=1" first gets its missing line end, then a blank line, then the new
        // section with its one key.
        QCOMPARE(fileBytes(env->settingsFile()), QByteArray("[Other]\nx=1\n\n[Settings]\nColour=tan\n"));
    }

    void keysAsQSettingsWritesThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("key");
        // These characters pass through unchanged. Other examples: a blank becomes %20, a slash
        // becomes a backslash, a Latin-1 character becomes % with two upper-case hex digits, and
        // anything beyond Latin-1 becomes %U with four.
        QTest::newRow("letters, digits and marks") << "Stone_Group-0.x" << QByteArray("Stone_Group-0.x");
        QTest::newRow("blank and slash") << "a b/c" << QByteArray("a%20b\\c");
        QTest::newRow("Latin-1") << QString::fromLatin1("\x99\xe9") << QByteArray("%99%E9");
        QTest::newRow("beyond Latin-1") << QString(QChar(0x20AC)) << QByteArray("%U20AC");
    }
    void keysAsQSettingsWritesThem()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, key);
        QCOMPARE(platform::ini::Key(name), key);
        // A key QSettings wrote is found again and takes the new value in its place.
        QSettings qt(env->settingsFile(), QSettings::IniFormat);
        qt.setValue(QStringLiteral("Settings/") + name, QStringLiteral("old"));
        qt.setValue(QStringLiteral("Settings/Zzz"), QStringLiteral("last"));
        qt.sync();
        QByteArray expected = fileBytes(env->settingsFile());
        QVERIFY(expected.contains("\n" + key + "=old\n"));
        expected.replace("\n" + key + "=old\n", "\n" + key + "=new\n");
        // SaveSetting must find the encoded key, change its value in place and leave the Zzz line
        // and every other byte as QSettings wrote them.
        QVERIFY(platform::SaveSetting(name, QStringLiteral("new")));
        QCOMPARE(fileBytes(env->settingsFile()), expected);
    }

    // A full disk: the settings file keeps every byte, and the reason comes back.
    void fullDiskLeavesTheFile_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("no room at all") << qint64(0);
        // The old content below is 22 bytes, which fits in 24. The new file with Colour=green and
        // Shape=round needs 36 bytes, which does not.
        QTest::newRow("room for the old file only") << qint64(24);
    }
    void fullDiskLeavesTheFile()
    {
        QFETCH(qint64, limit);
        const QByteArray old = "[Settings]\nColour=red\n";
        // Limits above zero must leave room for the old content, so any refusal comes from the
        // larger new content.
        QVERIFY(old.size() < limit || limit == 0);
        writeFile(env->settingsFile(), old);
        // The lambda returns a text so the outcome can be compared after the limited run. "File
        // too large" is the system's text for the error the size limit causes.
        const LimitedRun run = RunWithFileSizeLimit(limit, [] {
            const platform::WholeFileWrite write =
                platform::SaveSettings({Colour.entry(QStringLiteral("green")), Shape.entry(QStringLiteral("round"))});
            return write ? QStringLiteral("written") : platform::SettingsNotSavedMessage(platform::LastSettingsWrite());
        });
        QVERIFY(run.finished);
        QCOMPARE(run.result, QStringLiteral("Your settings could not be saved to %1: File too large.").arg(env->settingsFile()));
        // Every old byte survives, and the store still reads "red", so the failed write left
        // neither the file nor the read value changed.
        QCOMPARE(fileBytes(env->settingsFile()), old);
        QCOMPARE(Colour.text(), QStringLiteral("red"));
    }

    void valueThatIsNoPlainTextReadsAsAbsent()
    {
        // "red, green" is not quoted, so it parses as a list. Colour falls back to "blue", while
        // Shape on the next line still reads.
        writeFile(env->settingsFile(), "[Settings]\nColour=red, green\nShape=round\n");
        QCOMPARE(Colour.text(), QStringLiteral("blue"));
        QCOMPARE(Shape.text(), QStringLiteral("round"));
    }

    void scrambledNamesAndTextsSurviveTheFile()
    {
        const QString name = QString::fromLatin1("\x99\xca\xc7\xb6\xc9\xbe\xc4\xc3");
        const QString text = QString::fromLatin1("\x86\x84\x84\xa6\xff");
        const platform::Setting<QString> scrambled = platform::TextSetting(name);
        QVERIFY(scrambled.save(text));
        // As with the copy above, the store is pointed before the copy exists. The name and the
        // text must therefore survive being encoded into the file and parsed back.
        platform::setSettingsFile(env->settingsFile() + QStringLiteral(".copy"));
        QVERIFY(QFile::copy(env->settingsFile(), env->settingsFile() + QStringLiteral(".copy")));
        QCOMPARE(scrambled.text(), text);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("stored"); // a null text: not stored
        QTest::addColumn<Reading>("major");
        QTest::addColumn<Reading>("testType");
        QTest::addColumn<Reading>("difficulty");
        // A null text means nothing is stored, so each setting shows its default. An empty text,
        // in the last row, is stored and reads as empty.
        QTest::newRow("absent: the defaults") << QString() << Reading(1) << Reading(1) << Reading(0);
        QTest::newRow("zero") << "0" << Reading(0) << Reading(0) << Reading(0);
        QTest::newRow("one with blanks") << " 1 " << Reading(1) << Reading(1) << Reading(1);
        // Traced: "2" reads as 2 for MajorArcana, is above TestType's highest value of 1 and so
        // empty, and lies within Difficulty's range of 0 to 2.
        QTest::newRow("two: only a level") << "2" << Reading(2) << Reading() << Reading(2);
        QTest::newRow("three: out of every range") << "3" << Reading(3) << Reading() << Reading();
        QTest::newRow("negative") << "-1" << Reading(-1) << Reading() << Reading();
        // Texts that are not whole numbers read as empty for all three settings, whatever their
        // ranges.
        QTest::newRow("a fraction") << "1.5" << Reading() << Reading() << Reading();
        QTest::newRow("a word") << "True" << Reading() << Reading() << Reading();
        QTest::newRow("stored empty") << "" << Reading() << Reading() << Reading();
    }
    void wholeNumbers()
    {
        QFETCH(QString, stored);
        QFETCH(Reading, major);
        QFETCH(Reading, testType);
        QFETCH(Reading, difficulty);
        // The same text is saved by name under all three settings, so each reading shows only how
        // that setting parses it.
        if (!stored.isNull())
            for (const auto* setting : {&MajorArcana, &TestType, &Difficulty})
                QVERIFY(platform::SaveSetting(setting->name(), stored));
        QCOMPARE(MajorArcana.value(), major);
        QCOMPARE(TestType.value(), testType);
        QCOMPARE(Difficulty.value(), difficulty);
    }

    void trueFalseAndTicks_data()
    {
        QTest::addColumn<QString>("stored"); // a null text: not stored
        QTest::addColumn<bool>("trayTicked");
        QTest::addColumn<bool>("stoneTicked");
        QTest::newRow("absent") << QString() << false << false;
        QTest::newRow("True") << "True" << true << false;
        // Unlike whole numbers, a text that is not recognised still reads as false, not as an
        // empty optional.
        QTest::newRow("true") << "true" << false << false;
        QTest::newRow("True with a blank") << "True " << false << false;
        QTest::newRow("one") << "1" << false << true;
        QTest::newRow("one with blanks") << " 1" << false << true;
        QTest::newRow("one as a fraction") << "1.0" << false << true;
        QTest::newRow("leading zero") << "01" << false << true;
        QTest::newRow("two") << "2" << false << false;
        QTest::newRow("a word") << "yes" << false << false;
    }
    void trueFalseAndTicks()
    {
        QFETCH(QString, stored);
        QFETCH(bool, trayTicked);
        QFETCH(bool, stoneTicked);
        if (!stored.isNull()) {
            QVERIFY(platform::SaveSetting(RunAtSysTray.name(), stored));
            QVERIFY(platform::SaveSetting(StoneGroup0.name(), stored));
        }
        QCOMPARE(RunAtSysTray.value(), std::optional<bool>(trayTicked));
        QCOMPARE(StoneGroup0.value(), std::optional<bool>(stoneTicked));
    }

    void storedTexts_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        // textOf gives the text a value is stored as, and defaultText gives the stored form of the
        // default. Boxes and levels use digits, the tray uses True or False, and the stone tick
        // uses 1 or 0.
        QTest::newRow("box ticked") << MajorArcana.textOf(1) << "1";
        QTest::newRow("box unticked") << Swords.textOf(0) << "0";
        QTest::newRow("level") << Difficulty.textOf(2) << "2";
        QTest::newRow("tray ticked") << RunAtSysTray.textOf(true) << "True";
        QTest::newRow("tray unticked") << RunAtSysTray.textOf(false) << "False";
        QTest::newRow("stone ticked") << StoneGroup0.textOf(true) << "1";
        QTest::newRow("stone unticked") << StoneGroup0.textOf(false) << "0";
        QTest::newRow("default of a box") << MajorArcana.defaultText() << "1";
        QTest::newRow("default of the test type") << TestType.defaultText() << "1";
        QTest::newRow("default of the tray") << RunAtSysTray.defaultText() << "False";
    }
    void storedTexts()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

private:
    // The environment is held by pointer so that init and cleanup can make and drop it around
    // every test.
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
