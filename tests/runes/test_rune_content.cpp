// The rune texts as a test-wise learner meets them: whole test runs, built as the course builds
// them, must not let a guesser who only matches words with the question beat chance, and no
// text of ours names its own rune.
#include <QTest>
#include <vector>

#include "../../courses/runes/logic/modLearnRunes.h"
#include "../../courses/runes/logic/modLearnRunesTest.h"
#include "platform/random.h"
#include "test_main.h"
#include "word_guesser.h"

using namespace modLearnRunes;
using namespace modLearnRunesTest;

namespace {

constexpr int Runs = 35; // five runs for each choice of stone positions
constexpr double Margin = 0.10;

// The letter (sound) each stave writes, in Elder Futhark order.
const QStringList& letters()
{
    static const QStringList list{"f", "u", "th", "a", "r", "k",  "g", "w", "h",  "n", "i", "j",
                                  "ei", "p", "z", "s", "t", "b", "e", "m", "l", "ng", "d", "o"};
    return list;
}

// Everything that would name the rune: its name, its other names, its letter, its place in the
// row (the first rune is number 1) and the subject's key word.
QStringList namesOfRune(int rune)
{
    QStringList names{StoneNames[rune], letters().at(rune), QString::number(rune + 1), QStringLiteral("rune")};
    for (int j = 0; j < AlternativeNamesPerRune; ++j)
        names << AlternativeNames[rune * AlternativeNamesPerRune + j];
    return names;
}

// The texts that are given word for word and stay as they stand, even where they say "rune".
bool isGivenText(const QString& text)
{
    static const QStringList given{
        "Gebo rune cannot be reversed. The meaning can be understood from the other runes that fall with it.",
        "This rune is not reversed.",
        "This rune cannot be reversed. This will have to be read with the surrounding runes.",
        "This rune is non reversible and has to be read with the surrounding runes.",
        "This rune cannot be reversed.",
        "This is a non reversible rune.",
        "This is a nonreversible rune.",
        "This indicates vulnerability. Watch for hidden traps and strengthen your defense.",
        "There may be a natural disaster or catastrophe. It may also lead to pain, suffering and disillusionment.",
        "This is the 'sun' rune which indicates victory. There may be a sudden change but always for the better. "
        "It shows good health and lot of energy. There may also be ESP related to the divine world. On the whole "
        "this is a positive rune. This is full of power and radiance."};
    return given.contains(text);
}

// A text with the given sentence openings taken out (the wealth rune's upright text begins its
// two paragraphs with given words).
QString ownPart(QString text)
{
    for (const char* given : {"The meaning of the rune is 'cattle'", "This rune may be linked to Frey or Freya"})
        text.remove(QLatin1String(given));
    return text;
}

// Every choice of stone positions the wizard allows (-1: asked).
const std::array<std::array<int, 3>, 7>& positionSets()
{
    static const std::array<std::array<int, 3>, 7> sets{{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {-1, -1, 0},
                                                         {-1, 0, -1}, {0, -1, -1}, {-1, -1, -1}}};
    return sets;
}

QString positionsName(const std::array<int, 3>& positions)
{
    static const QStringList names{QStringLiteral("upright"), QStringLiteral("reversed"), QStringLiteral("merkstave")};
    QStringList asked;
    for (int p = 0; p < 3; ++p)
        if (positions[p] == PositionAsked)
            asked << names[p];
    return asked.join(QStringLiteral(", "));
}

// One guesser question from what the window shows: the rune's name, the question number and
// the instruction; then the words a guesser would add: the rune's other names, its letter and
// number, and "rune".
word_guesser::Question guesserQuestion(const Question& q)
{
    word_guesser::Question asked;
    asked.shown = QStringList{q.stoneName, q.indexCaption, q.choiceCaption} + namesOfRune(q.rune);
    asked.options = q.options;
    for (int i = 0; i < q.options.size(); ++i)
        if (q.correctAnswers.contains(q.options[i]))
            asked.correct << i;
    asked.picks = q.requiredTicks;
    return asked;
}

// The questions of one whole run from its own seed, set up as the wizard sets a run up.
std::vector<word_guesser::Question> questionsOfRun(TestKind kind, int level, const std::array<int, 3>& positions,
                                                   int seed)
{
    platform::setFixedSeed(quint64(seed) * 7919);
    TestRun run;
    run.TestLevel = level;
    for (int p = 0; p < 3; ++p)
        run.StonePositions[p] = positions[p];
    run.ShuffleQuestionOrder();
    std::vector<word_guesser::Question> questions;
    for (int n = 1; n <= QuestionCount; ++n) {
        Question q;
        if (kind == TestKind::Keywords) {
            run.KeywordQuestionNo = n;
            q = run.BuildKeywordQuestion();
        } else {
            run.MeaningQuestionNo = n;
            q = run.BuildMeaningQuestion();
        }
        questions.push_back(guesserQuestion(q));
    }
    return questions;
}

} // namespace

Q_DECLARE_METATYPE(TestKind)

class TestRuneContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FillRuneTables(); }

    void guesserStaysNearChance_data()
    {
        QTest::addColumn<TestKind>("kind");
        QTest::addColumn<int>("level");
        QTest::newRow("keywords beginner") << TestKind::Keywords << BeginnerLevel;
        QTest::newRow("keywords advanced") << TestKind::Keywords << AdvancedLevel;
        QTest::newRow("meanings beginner") << TestKind::Meanings << BeginnerLevel;
        QTest::newRow("meanings advanced") << TestKind::Meanings << AdvancedLevel;
    }

    // A learner who knows nothing but picks the options sharing most words with the question
    // does no better than ticking at random, give or take a little. The meaning runs take every
    // choice of stone positions in turn; the score of each choice is shown as well.
    void guesserStaysNearChance()
    {
        QFETCH(TestKind, kind);
        QFETCH(int, level);
        std::vector<word_guesser::Question> questions;
        std::array<std::vector<word_guesser::Question>, 7> bySet;
        for (int seed = 1; seed <= Runs; ++seed) {
            const std::size_t set = std::size_t(seed) % positionSets().size();
            const auto run = questionsOfRun(kind, level, positionSets()[set], seed);
            questions.insert(questions.end(), run.begin(), run.end());
            bySet[set].insert(bySet[set].end(), run.begin(), run.end());
        }
        QCOMPARE(int(questions.size()), Runs * QuestionCount);
        if (kind == TestKind::Meanings)
            for (std::size_t set = 0; set < bySet.size(); ++set)
                qInfo("  asking %s: guesser %.3f, chance %.3f", qPrintable(positionsName(positionSets()[set])),
                      word_guesser::guesserScore(bySet[set]), word_guesser::chanceScore(bySet[set]));
        const double guesser = word_guesser::guesserScore(questions);
        const double chance = word_guesser::chanceScore(questions);
        qInfo("%s: guesser %.3f, chance %.3f", QTest::currentDataTag(), guesser, chance);
        QVERIFY2(guesser <= chance + Margin, qPrintable(QStringLiteral("guesser %1 against chance %2").arg(guesser).arg(chance)));
    }

    void noTextNamesItsRune_data()
    {
        QTest::addColumn<int>("rune");
        QTest::addColumn<QString>("text");
        for (int r = 0; r < RuneCount; ++r) {
            const QByteArray name = StoneNames[r].toLatin1();
            QTest::newRow("upright " + name) << r << UprightMeanings[r];
            QTest::newRow("reversed " + name) << r << ReversedMeanings[r];
            if (MerkstaveMeanings[r] != ReversedMeanings[r])
                QTest::newRow("merkstave " + name) << r << MerkstaveMeanings[r];
        }
    }

    // Texts of our own never name their rune, its other names, letter or number, nor say "rune".
    void noTextNamesItsRune()
    {
        QFETCH(int, rune);
        QFETCH(QString, text);
        if (isGivenText(text))
            return;
        const QStringList named = word_guesser::namedWords(ownPart(text), namesOfRune(rune));
        QVERIFY2(named.isEmpty(), qPrintable(named.join(QStringLiteral(", "))));
    }

    void noTextRepeatsItsKeywords_data() { noTextNamesItsRune_data(); }

    // An Advanced meaning question shows the rune's "Keywords:" line beside its meanings; a
    // meaning that repeats those words would pair up with it and give both away.
    void noTextRepeatsItsKeywords()
    {
        QFETCH(int, rune);
        QFETCH(QString, text);
        if (isGivenText(text))
            return;
        const QStringList keywords(StoneKeywords.begin() + rune * KeywordsPerRune,
                                   StoneKeywords.begin() + (rune + 1) * KeywordsPerRune);
        const QStringList repeated = word_guesser::namedWords(ownPart(text), keywords);
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral(", "))));
    }
};

ORVANEL_TEST_MAIN(TestRuneContent)
#include "test_rune_content.moc"
