// The guesser that the courses' content tests rely on: it must find what gives an answer away,
// and score chance where nothing does.
#include <QTest>

#include "test_main.h"
#include "word_guesser.h"

using word_guesser::Question;

class TestWordGuesser : public QObject
{
    Q_OBJECT

private slots:
    void numbersMeetInEveryForm_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("option");
        QTest::newRow("ordinal and word") << "8th House" << "The eighth sector of the chart";
        QTest::newRow("digits and word") << "Life Path 5" << "Five senses are awake";
        QTest::newRow("tens") << "22" << "twenty-two paths";
        QTest::newRow("plural") << "Pinnacle" << "Pinnacles rise";
        QTest::newRow("possessive") << "Leo" << "Leo's roar";
    }
    void numbersMeetInEveryForm()
    {
        QFETCH(QString, question);
        QFETCH(QString, option);
        QVERIFY2(!word_guesser::namedWords(option, {question}).isEmpty(), qPrintable(option));
    }

    void littleWordsAndOtherNumbersDoNotMeet()
    {
        QVERIFY(word_guesser::namedWords("The house of the rising sun", {"The 2nd"}).isEmpty());
        QVERIFY(word_guesser::namedWords("Three of a kind", {"4"}).isEmpty());
    }

    void scoresAgainstChance()
    {
        // The right option names the asked item: the guesser always finds it.
        std::vector<Question> giveaway;
        for (int i = 0; i < 5; ++i)
            giveaway.push_back({{"Mars"}, {"Bold and quick", "Mars is red", "Calm", "Gentle", "Kind"}, {1}, 1});
        QCOMPARE(word_guesser::guesserScore(giveaway), 1.0);
        QCOMPARE(word_guesser::chanceScore(giveaway), 0.2);

        // Nothing shared: every option ties, and the guesser scores chance.
        std::vector<Question> fair{{{"Mars"}, {"Bold", "Calm", "Gentle", "Kind"}, {2}, 1}};
        QCOMPARE(word_guesser::guesserScore(fair), 0.25);

        // Four ticks among eight, two right options share words, two right ones tie with four wrong.
        std::vector<Question> ticks{{{"Fehu wealth"},
                                     {"wealth gained", "fehu cattle", "a", "b", "c", "d", "e", "f"},
                                     {0, 1, 2, 3},
                                     4}};
        // Both sharing options right, then 2 of the 6 tied picked with 2 of them right: 2 + 2 * 2/6.
        QCOMPARE(word_guesser::guesserScore(ticks), (2.0 + 2.0 * 2.0 / 6.0) / 4.0);
        QCOMPARE(word_guesser::chanceScore(ticks), 0.5);
    }
};

ORVANEL_TEST_MAIN(TestWordGuesser)
#include "test_word_guesser.moc"
