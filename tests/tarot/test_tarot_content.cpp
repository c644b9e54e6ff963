// The card texts of the built card database as a test-wise learner meets them: whole test runs,
// asked as the course asks them, must not let a guesser who only matches words with the
// question beat chance; no card text names its card; and no two cards' reversed meanings share
// a phrase long enough to read alike.
#include <QHash>
#include <QTest>
#include <memory>
#include <vector>

#include "courses/tarot/logic/modDB.h"
#include "courses/tarot/logic/modGlobals.h"
#include "courses/tarot/logic/tarot_test.h"
#include "fixtures.h"
#include "platform/random.h"
#include "tarot_decks.h"
#include "test_main.h"
#include "word_guesser.h"

using namespace tarot;

namespace {

// Whole runs per row; a keyword question reads the database twice, so fewer of those.
constexpr int DescriptionRuns = 20;
constexpr int KeywordRuns = 10;
constexpr double Margin = 0.10;
constexpr int LongPhrase = 5; // words in a row (little words aside) that two texts may not share

struct Card {
    int id = 0;
    int group = 0;
    QString name;
    QString upright;
    QString reversed;
};

const QStringList& suitNames()
{
    static const QStringList names{QString(), QStringLiteral("Cups"), QStringLiteral("Wands"),
                                   QStringLiteral("Pentacles"), QStringLiteral("Swords")};
    return names;
}

constexpr int MajorCount = 22;
constexpr int RanksPerSuit = 14;

// Everything that would name the card: its name, its arcana, its suit, its number (the trump
// number of a major, the rank of an Ace to Ten) and the subject's key words.
QStringList namesOfCard(int id, int group, const QString& name)
{
    QStringList names{name, QStringLiteral("tarot"), QStringLiteral("card")};
    if (group == 0) {
        names << QStringLiteral("Major Arcana") << QString::number(id - 1);
    } else {
        names << QStringLiteral("Minor Arcana") << suitNames().value(group);
        const int rank = (id - MajorCount - 1) % RanksPerSuit + 1;
        if (rank <= 10)
            names << QString::number(rank);
    }
    return names;
}

// Every card of the open set, read from the database as the course reads it.
std::vector<Card> cardsOf(const Recordset& cards)
{
    Recordset set = cards;
    set.Filter(QString());
    std::vector<Card> read;
    for (bool more = set.MoveFirst(); more; more = set.MoveNext())
        read.push_back({set.Field(QStringLiteral("ID")).toInt(), set.Field(QStringLiteral("Group")).toInt(),
                        set.Field(QStringLiteral("Name")).toString(), set.Field(QStringLiteral("normalmeaning")).toString(),
                        set.Field(QStringLiteral("reversedmeaning")).toString()});
    return read;
}

// Every run of `length` words of a text, joined by blanks. The words are those the guesser
// reads (little words left out, simple plurals met), so "fears are faced and found smaller"
// and "fears faced and found smaller" are the same phrase.
QSet<QString> phrasesOf(const QString& text, int length)
{
    const QStringList words = word_guesser::words(text);
    QSet<QString> phrases;
    for (qsizetype i = 0; i + length <= words.size(); ++i)
        phrases.insert(words.mid(i, length).join(QLatin1Char(' ')));
    return phrases;
}

} // namespace

Q_DECLARE_METATYPE(TestType)

class TestTarotContent : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QVERIFY(tarot_decks::installBuiltDatabase());
        QVERIFY(tarot_decks::openCardSet(db));
    }
    void cleanup()
    {
        db.CardRecordset.Close();
        db.CardConnection.Close();
        env.reset();
    }

    void guesserStaysNearChance_data()
    {
        QTest::addColumn<TestType>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("reversed");
        const QStringList levels{QStringLiteral("beginner"), QStringLiteral("intermediate"), QStringLiteral("advanced")};
        for (int level = 0; level < levels.size(); ++level) {
            QTest::newRow(qPrintable(QStringLiteral("description %1").arg(levels[level])))
                << TestType::Description << level << false;
            QTest::newRow(qPrintable(QStringLiteral("description %1 with reversed cards").arg(levels[level])))
                << TestType::Description << level << true;
            QTest::newRow(qPrintable(QStringLiteral("keywords %1").arg(levels[level]))) << TestType::Keywords << level << false;
        }
    }

    // Whole runs over the full deck, each question as the window shows it: the card's name, the
    // "Reversed" mark, the progress and the instruction. A guesser who ticks the choices sharing
    // most words with that (and with the card's suit, arcana, number, "tarot" and "card") does
    // no better than ticking at random, give or take a little.
    void guesserStaysNearChance()
    {
        QFETCH(TestType, type);
        QFETCH(int, level);
        QFETCH(bool, reversed);
        QHash<int, Card> cards;
        for (const Card& card : cardsOf(db.CardRecordset))
            cards.insert(card.id, card);
        std::vector<word_guesser::Question> questions;
        const int runs = type == TestType::Description ? DescriptionRuns : KeywordRuns;
        for (int seed = 1; seed <= runs; ++seed) {
            platform::setFixedSeed(quint64(seed) * 104729);
            TarotRun run;
            TarotTest test(db, run);
            test.Start({type, level, reversed});
            for (TarotTest::Step step = test.NextQuestion(0); step != TarotTest::Step::Complete;
                 step = test.NextQuestion(0)) {
                QVERIFY2(step != TarotTest::Step::Failed, qPrintable(test.problem()));
                const Card& card = cards.value(run.CurrentCardId);
                word_guesser::Question q;
                q.shown = namesOfCard(card.id, card.group, card.name);
                q.shown << QStringLiteral("%1 of %2").arg(run.QuestionNumber).arg(test.QuestionCount());
                if (type == TestType::Description) {
                    const DescriptionQuestion& asked = test.description();
                    if (asked.Reversed)
                        q.shown << QStringLiteral("Reversed");
                    for (int slot = asked.FirstAnswerSlot; slot <= asked.LastAnswerSlot; ++slot) {
                        if (slot == asked.RightSlot)
                            q.correct << int(q.options.size());
                        q.options << asked.Captions[std::size_t(slot)];
                    }
                } else {
                    const KeywordQuestion& asked = test.keywords();
                    q.shown << QStringLiteral("You must choose %1 keywords").arg(asked.KeywordsToChoose);
                    for (int box = 0; box <= asked.LastKeywordBox; ++box) {
                        if (modGlobals::IsInArrayLong(box, run.TrueKeywordBoxes))
                            q.correct << int(q.options.size());
                        q.options << asked.Captions[std::size_t(box)];
                    }
                    q.picks = asked.KeywordsToChoose;
                }
                questions.push_back(q);
            }
        }
        QCOMPARE(int(questions.size()), runs * cardCount());
        const double guesser = word_guesser::guesserScore(questions);
        const double chance = word_guesser::chanceScore(questions);
        qInfo("%s: guesser %.3f, chance %.3f", QTest::currentDataTag(), guesser, chance);
        QVERIFY2(guesser <= chance + Margin, qPrintable(QStringLiteral("guesser %1 against chance %2").arg(guesser).arg(chance)));
    }

    void noTextNamesItsCard()
    {
        QStringList problems;
        for (const Card& card : cardsOf(db.CardRecordset)) {
            const QStringList forbidden = namesOfCard(card.id, card.group, card.name);
            for (const auto& [side, text] : {std::pair{"upright", card.upright}, std::pair{"reversed", card.reversed}}) {
                const QStringList named = word_guesser::namedWords(text, forbidden);
                if (!named.isEmpty())
                    problems << QStringLiteral("%1 (%2): %3").arg(card.name, QLatin1String(side), named.join(QStringLiteral(", ")));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // Two cards whose reversed meanings share a run of words read alike to a learner.
    void reversedMeaningsShareNoLongPhrase()
    {
        const std::vector<Card> cards = cardsOf(db.CardRecordset);
        QCOMPARE(int(cards.size()), 78);
        QHash<QString, QString> firstCardWith;
        QStringList shared;
        for (const Card& card : cards) {
            for (const QString& phrase : phrasesOf(card.reversed, LongPhrase)) {
                const auto it = firstCardWith.constFind(phrase);
                if (it == firstCardWith.constEnd())
                    firstCardWith.insert(phrase, card.name);
                else if (it.value() != card.name)
                    shared << QStringLiteral("\"%1\" in %2 and %3").arg(phrase, it.value(), card.name);
            }
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
    }

private:
    int cardCount() const { return db.CardRecordset.RecordCount(); }

    std::unique_ptr<TestEnvironment> env;
    modDB db;
};

ORVANEL_TEST_MAIN(TestTarotContent)
#include "test_tarot_content.moc"
