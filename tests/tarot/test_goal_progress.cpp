// Day counts and the progress message of a goal.
#include <QTest>

#include "test_main.h"
#include "courses/tarot/logic/goal_progress.h"

using modGoals::ProgressOf;
using modGoals::ShortestShare;

// Checks two pure helpers: ShortestShare, which turns a float share into locale-formatted text,
// and ProgressOf, which takes start, end and today plus an achieved percentage and gives back an
// info message and a days-remaining text. Both tests are data-driven, so each row in a _data slot
// runs once through its matching slot. The progress rows build every date relative to one fixed
// day, so the expected texts follow from day differences alone.
class TestGoalProgress : public QObject {
    Q_OBJECT

private slots:
    void shortestShare_data()
    {
        QTest::addColumn<float>("share");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // 100/7*3 = 42.857…, which is rounded to two decimals as 42.86; the double is narrowed to
        // float, the type ShortestShare takes.
        QTest::newRow("two decimals") << float(100.0 / 7 * 3) << english << "42.86";
        QTest::newRow("whole") << 50.0f << english << "50";
        QTest::newRow("zero") << 0.0f << english << "0";
        QTest::newRow("one decimal") << 0.5f << english << "0.5";
        QTest::newRow("above a hundred") << 150.0f << english << "150";
        // 100/7*100 = 1428.571… becomes 1428.57, with no thousands separator even in English.
        QTest::newRow("no group separator") << float(100.0 / 7 * 100) << english << "1428.57";
        // 3.125 is exact in float, so this row fixes a tie to round upward, to 3.13.
        QTest::newRow("half rounds up") << 3.125f << english << "3.13";
        // 99.999 rounds to 100.00, and the trailing zeros are dropped along with the point.
        QTest::newRow("rounds to whole") << 99.999f << english << "100";
        // The German rows show that the locale supplies the decimal comma but still no group
        // separator.
        QTest::newRow("locale separator") << float(100.0 / 7 * 3) << german << "42,86";
        QTest::newRow("locale, one decimal") << 0.5f << german << "0,5";
        QTest::newRow("locale, thousands") << 1234.5f << german << "1234,5";
    }

    void shortestShare()
    {
        QFETCH(float, share);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(ShortestShare(share, locale), text);
    }

    void progress_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("showRemaining");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("remaining");
        const QDate today(2009, 9, 24);
        // Every row passes 40 as the achieved share, so only the expected share in the first
        // sentence varies.
        const QString at40 = QStringLiteral("You should have achieved %1%. You have actually achieved 40%");
        // A 7-day goal with 3 days passed: 3/7 = 42.86 percent expected, and 4 days left.
        QTest::newRow("7 days started 3 days ago") << today.addDays(-3) << today.addDays(4) << today << true
                                                   << at40.arg("42.86") << "4";
        QTest::newRow("starts tomorrow") << today.addDays(1) << today.addDays(8) << today << true
                                         << "Your goal starting date has been set for the future" << "";
        QTest::newRow("starts today") << today << today.addDays(7) << today << true << at40.arg("0") << "7";
        // A 7-day goal that ended 3 days ago: 10/7 gives 142.86 percent, and the days remaining
        // are shown as -3.
        QTest::newRow("ending passed") << today.addDays(-10) << today.addDays(-3) << today << true
                                       << at40.arg("142.86") << "-3";
        QTest::newRow("ends today") << today.addDays(-4) << today << today << true << at40.arg("100") << "0";
        // 200 days in all with 1 passed: 1/200 = 0.5 percent, kept to one decimal.
        QTest::newRow("half a percent") << today.addDays(-1) << today.addDays(199) << today << true << at40.arg("0.5") << "199";
        QTest::newRow("percentage list disabled") << today.addDays(-3) << today.addDays(4) << today << false
                                                  << at40.arg("42.86") << "";
        // A goal of zero days, or one that ends before it starts, gives neither text.
        QTest::newRow("same start and end") << today.addDays(-3) << today.addDays(-3) << today << true << "" << "";
        QTest::newRow("end before start") << today.addDays(-3) << today.addDays(-5) << today << true << "" << "";
        // Longer than 16 bits of days: 43829 in all, 21915 passed.
        QTest::newRow("whole picker range") << QDate(1980, 1, 1) << QDate(2099, 12, 31) << QDate(2040, 1, 1) << true
                                            << at40.arg("50") << "21914";
        // A 10-day goal with 43829 days passed gives 438290 percent; from 1980-01-11 to 2099-12-31
        // the remaining count is -43819.
        QTest::newRow("more than 32767 days passed") << QDate(1980, 1, 1) << QDate(1980, 1, 11) << QDate(2099, 12, 31) << true
                                                     << at40.arg("438290") << "-43819";
    }

    void progress()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, today);
        QFETCH(bool, showRemaining);
        QFETCH(QString, info);
        QFETCH(QString, remaining);
        // A fixed English locale keeps a point in the expected shares whatever the system locale
        // is.
        const auto progress = ProgressOf(start, end, today, 40, showRemaining, QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(progress.info, info);
        QCOMPARE(progress.daysRemaining, remaining);
    }
};

ORVANEL_TEST_MAIN(TestGoalProgress)
#include "test_goal_progress.moc"
