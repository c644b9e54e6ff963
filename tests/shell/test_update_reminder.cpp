// The update reminder's day rule and the scrambler that hides its stamp.
#include <QSettings>
#include <QTest>

#include "fixtures.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/web_browser.h"
#include "shell/update_reminder.h"
#include "test_main.h"

namespace {
// Compared exactly with the prompt text, including the carriage return between its two sentences.
const QString Question = QStringLiteral("There maybe an update to this software available\r"
                                        "Do you want to check for an update?");
const QString DownloadPage = QStringLiteral("https://www.orvanel.net/download-Orvanel.html");

// Reads the stamp back unscrambled, or an empty text when none is stored.
QString storedStamp() { return modHelp::LastReminder().valueOr(QString()); }

// Stores a moment as the reminder itself would, in the general date-time text.
void storeStamp(const QDateTime& moment) { QVERIFY(modHelp::LastReminder().save(modHelp::GeneralDateTimeText(moment))); }
} // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT
private slots:
    void scramble_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("name") << QStringLiteral("Duration")
                              << QString::fromLatin1("\x99\xca\xc7\xb6\xc9\xbe\xc4\xc3");
        // Kept codes are shifted up by 85, so 170, the highest kept, becomes 255.
        QTest::newRow("code 170 is the last kept") << QString(QChar(170)) << QString(QChar(255));
        QTest::newRow("codes above 170 are left out")
            << (QStringLiteral("a") + QChar(171) + QStringLiteral("b") + QChar(250))
            << QString::fromLatin1("\xb6\xb7");
        // A character with no code in the code page is first turned into '?', then shifted like
        // any other.
        QTest::newRow("beyond the code page") << QString(QChar(0x20ac)) << QString(QChar('?' + 85));
    }
    void scramble()
    {
        QFETCH(QString, plain);
        QFETCH(QString, scrambled);
        QCOMPARE(modHelp::ScrambleText(plain), scrambled);
    }

    // Both the stamp's name and its text are stored scrambled; stored files rely on it.
    void stampIsStoredScrambled()
    {
        TestEnvironment env;
        const QDateTime now(QDate(2026, 6, 20), QTime(12, 0));
        platform::setFixedNow(now);
        modHelp::ShowUpdateReminder();
        // The stored name is the same literal as the scrambled text of the "name" row.
        QCOMPARE(modHelp::LastReminder().name(), QString::fromLatin1("\x99\xca\xc7\xb6\xc9\xbe\xc4\xc3"));
        QCOMPARE(modHelp::LastReminder().text(), modHelp::ScrambleText(modHelp::GeneralDateTimeText(now)));
        QCOMPARE(storedStamp(), modHelp::GeneralDateTimeText(now));
    }

    void unscrambleDropsCodesBelow85()
    {
        // "A" (code 65) lies below 85 and is dropped, while 85 + 49 shifts back to 49, the digit
        // one.
        QCOMPARE(modHelp::UnscrambleText(QStringLiteral("A") + QChar(85 + 49)), QStringLiteral("1"));
    }

    void roundTripOfDateTexts_data()
    {
        QTest::addColumn<QString>("locale");
        // Day-period texts in the time: "ÖS" in tr_CY (beyond what the scrambler keeps), two
        // words, "da tarde", in pt_MO.
        for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "ja_JP", "ko_KR", "ar_EG", "el_GR", "th_TH", "tr_CY", "pt_MO"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void roundTripOfDateTexts()
    {
        QFETCH(QString, locale);
        // Fails early if the name falls back to another locale, so each row really tests the
        // locale it names.
        QCOMPARE(QLocale(locale).name(), locale); // Qt's own locale data, whatever the system has
        QLocale::setDefault(QLocale(locale));
        // An evening time with nonzero seconds, so day-period texts and seconds both appear in the
        // text.
        const QDateTime moment(QDate(2026, 12, 8), QTime(21, 5, 7));
        const QString text = modHelp::GeneralDateTimeText(moment);
        const QDateTime back = modHelp::ParseGeneralDateTime(modHelp::UnscrambleText(modHelp::ScrambleText(text)));
        // The default locale is restored before comparing, since a failed QCOMPARE leaves the
        // function and would keep it for later rows.
        QLocale::setDefault(QLocale::system());
        QCOMPARE(back, moment);
    }

    void firstRunStoresSilently()
    {
        TestEnvironment env;
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 30));
        platform::setFixedNow(now);
        modHelp::ShowUpdateReminder();
        // With no stamp stored, the first run asks nothing and opens nothing, only storing now.
        QVERIFY(env.messages.empty());
        QVERIFY(env.openedPages.isEmpty());
        QCOMPARE(modHelp::ParseGeneralDateTime(storedStamp()), now);
        // Both the value's name and its text are scrambled in the file.
        QSettings raw(env.settingsFile(), QSettings::IniFormat);
        QVERIFY(!raw.contains(QStringLiteral("Settings/Duration")));
    }

    void dayBoundaries_data()
    {
        QTest::addColumn<int>("stampDaysFromToday");
        QTest::addColumn<bool>("asks");
        QTest::newRow("same day") << 0 << false;
        QTest::newRow("14 days old") << -14 << false;
        QTest::newRow("15 days old") << -15 << true;
        QTest::newRow("a year old") << -365 << true;
        QTest::newRow("14 days ahead") << 14 << false;
        QTest::newRow("15 days ahead") << 15 << true;
    }
    void dayBoundaries()
    {
        QFETCH(int, stampDaysFromToday);
        QFETCH(bool, asks);
        TestEnvironment env;
        // Late in the day versus early in the day: only calendar days count.
        const QDateTime now(QDate(2026, 6, 20), QTime(0, 5));
        // Traced: with now at 00:05 and a stamp 14 days back at 23:55, only 13 days and ten
        // minutes have passed, yet the calendar difference of 14 decides, and 15 calendar days
        // either way asks.
        storeStamp(QDateTime(now.date().addDays(stampDaysFromToday), QTime(23, 55)));
        const QString before = storedStamp();
        platform::setFixedNow(now);
        // Queued for every row so that a row which asks gets No.
        env.queueAnswer(platform::vbNo);
        modHelp::ShowUpdateReminder();
        if (asks) {
            QCOMPARE(env.messages.size(), std::size_t(1));
            QCOMPARE(env.lastPrompt(), Question);
            QCOMPARE(env.messages.front().style, 68);
            // No still stores a fresh stamp.
            QCOMPARE(modHelp::ParseGeneralDateTime(storedStamp()), now);
        } else {
            QVERIFY(env.messages.empty());
            // A reminder that does not ask leaves the stored stamp untouched.
            QCOMPARE(storedStamp(), before);
        }
        // Neither path here opens the download page, as No was given or nothing was asked.
        QVERIFY(env.openedPages.isEmpty());
    }

    void yesStoresThenOpensDownloadPage()
    {
        TestEnvironment env;
        const QDateTime now(QDate(2026, 6, 20), QTime(12, 0));
        storeStamp(now.addDays(-30));
        platform::setFixedNow(now);
        QString stampWhenPageOpened;
        // Records the stamp at the moment the page opens, to show the fresh stamp is stored before
        // the page is opened, not after.
        platform::setWebPageOpener([&](const QString& page) {
            env.openedPages << page;
            stampWhenPageOpened = storedStamp();
        });
        env.queueAnswer(platform::vbYes);
        modHelp::ShowUpdateReminder();
        QCOMPARE(env.openedPages, QStringList{DownloadPage});
        QCOMPARE(modHelp::ParseGeneralDateTime(stampWhenPageOpened), now);
        // Asked once: the next call the same day is silent.
        modHelp::ShowUpdateReminder();
        // Still one prompt: the stamp stored by the first call is zero days old.
        QCOMPARE(env.messages.size(), std::size_t(1));
    }

    void unreadableStampIsReplacedSilently()
    {
        TestEnvironment env;
        // A stored text that does not parse as a date.
        QVERIFY(modHelp::LastReminder().save(QStringLiteral("not a date")));
        const QDateTime now(QDate(2026, 6, 20), QTime(12, 0));
        platform::setFixedNow(now);
        modHelp::ShowUpdateReminder();
        QVERIFY(env.messages.empty());
        QCOMPARE(modHelp::ParseGeneralDateTime(storedStamp()), now);
        // From now on the reminder works again.
        platform::setFixedNow(now.addDays(20));
        // Twenty days after the replacement stamp exceeds the 14 days that stay silent, so it
        // asks.
        modHelp::ShowUpdateReminder();
        QCOMPARE(env.messages.size(), std::size_t(1));
    }
};

ORVANEL_TEST_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"
