// Question order and the keyword and meaning question builders of the runes tests.
#include "../../courses/runes/logic/modLearnRunes.h"
#include "../../courses/runes/logic/modLearnRunesTest.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QSet>
#include <numeric>
#include <QTest>

#include "platform/random.h"

using namespace modLearnRunes;
using namespace modLearnRunesTest;

namespace {

using Positions = QList<int>;

// Every non-empty choice of stone positions, as the wizard sets them.
const QList<QPair<QByteArray, Positions>>& positionSets()
{
    // Each entry pairs a row-name fragment with three flags: -1 asks that position, 0 leaves it
    // out. Indices follow tableOf: 0 is upright, 1 reversed, 2 merkstave. The letters name the
    // asked positions; the seven entries are the 2³ - 1 non-empty subsets.
    static const QList<QPair<QByteArray, Positions>> sets{
        {"U", {-1, 0, 0}},   {"R", {0, -1, 0}},   {"M", {0, 0, -1}},   {"UR", {-1, -1, 0}},
        {"UM", {-1, 0, -1}}, {"RM", {0, -1, -1}}, {"URM", {-1, -1, -1}},
    };
    return sets;
}

// The rune goes into QuestionOrder[1] and both question counters are set to 1, so either builder
// asks about it. Only the first three StonePositions are written, and positions must have at least
// three entries. The default asks all three positions.
void askAbout(TestRun& run, int rune, int level, const Positions& positions = {-1, -1, -1})
{
    run.QuestionOrder.fill(0);
    run.QuestionOrder[1] = rune;
    run.TestLevel = level;
    for (int i = 0; i < 3; ++i)
        run.StonePositions[i] = positions[i];
    run.KeywordQuestionNo = 1;
    run.MeaningQuestionNo = 1;
}

// Keywords are stored flat: rune r owns indices r * KeywordsPerRune up to (r + 1) *
// KeywordsPerRune - 1.
QStringList keywordsOf(int rune)
{
    QStringList keywords;
    for (int j = 0; j < KeywordsPerRune; ++j)
        keywords << StoneKeywords[rune * KeywordsPerRune + j];
    return keywords;
}

// Every text that belongs to the rune as a whole, as a user who studied it knows them.
QSet<QString> textsOfRune(int rune)
{
    // The keyword and alternative-name lines are built in the same form as KeywordsLine and
    // AlternativeNamesLine (checked in ownTextLines). Alternative names sit three per rune at
    // rune*3 to rune*3+2. The set collapses equal texts, such as a reversed text equal to the
    // merkstave text.
    return {UprightMeanings[rune], ReversedMeanings[rune], MerkstaveMeanings[rune],
            QStringLiteral("Keywords: ") + keywordsOf(rune).join(QStringLiteral(", ")),
            QStringLiteral("Also known as: ") + AlternativeNames[rune * 3] + QStringLiteral(", ")
                + AlternativeNames[rune * 3 + 1] + QStringLiteral(", ") + AlternativeNames[rune * 3 + 2]};
}

const std::array<QString, RuneCount>& tableOf(int position)
{
    // Position 0 maps to the upright table, 1 to the reversed table, and any other value to the
    // merkstave table.
    return position == 0 ? UprightMeanings : position == 1 ? ReversedMeanings : MerkstaveMeanings;
}

} // namespace

class TestRuneQuestions : public QObject {
    Q_OBJECT

private slots:
    // The rune tables are filled once for the class. init runs before every row and gives it a
    // fresh TestRun, so no order, counter or score carries over between rows.
    void initTestCase() { FillRuneTables(); }
    void init() { run = TestRun{}; }

    void shuffleGivesEveryRuneOnce_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1ULL, 2ULL, 12345ULL, 987654321ULL, 0xDEADBEEFULL})
            QTest::newRow(QByteArray::number(seed)) << seed;
    }

    void shuffleGivesEveryRuneOnce()
    {
        QFETCH(quint64, seed);
        TestEnvironment env;
        platform::setFixedSeed(seed);
        // Slots 0 and 25 lie outside the question slots 1 to 24. Slot 25 gets a marker value so
        // the test proves the shuffle writes only slots 1 to 24.
        run.QuestionOrder.fill(0);
        run.QuestionOrder[25] = 77;
        run.ShuffleQuestionOrder();
        // This copies slots 1 to 24 (the end iterator is exclusive). After sorting they must equal
        // 0 to 23, meaning each rune appears exactly once.
        QList<int> runes(run.QuestionOrder.begin() + 1, run.QuestionOrder.begin() + 25);
        std::sort(runes.begin(), runes.end());
        QList<int> expected(24);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(runes, expected);
        QCOMPARE(run.QuestionOrder[0], 0);
        QCOMPARE(run.QuestionOrder[25], 77);
    }

    void keywordBeginner_data()
    {
        QTest::addColumn<int>("rune");
        // Each row is named by the rune's stone name.
        for (int r = 0; r < RuneCount; ++r)
            QTest::newRow(StoneNames[r].toLatin1()) << r;
    }

    void keywordBeginner()
    {
        QFETCH(int, rune);
        TestEnvironment env;
        askAbout(run, rune, BeginnerLevel);
        // The question number is moved to 9, with the rune also placed in QuestionOrder[9]. The
        // caption "Question 9" then shows that the builder reads KeywordQuestionNo.
        run.KeywordQuestionNo = 9;
        run.QuestionOrder[9] = rune;
        QSet<QString> correctSeen;
        // The question is built 150 times so that each keyword gets repeated chances to be the one
        // asked; the check after the loop requires all KeywordsPerRune of them to appear.
        for (int build = 0; build < 150; ++build) {
            const Question q = run.BuildKeywordQuestion();
            QCOMPARE(q.options.size(), BeginnerOptions);
            // The builder also stores its options in run.AnswerChoices, which is what CheckAnswer
            // scores against.
            QCOMPARE(run.AnswerChoices, q.options);
            QCOMPARE(run.CorrectAnswers.size(), 1);
            QCOMPARE(q.requiredTicks, 1);
            QCOMPARE(q.choiceCaption, QStringLiteral("You must choose only 1 option"));
            QCOMPARE(q.indexCaption, QStringLiteral("Question 9"));
            QCOMPARE(q.stoneName, StoneNames[rune]);
            QCOMPARE(q.pictureKey, StoneImageKey(rune));
            const QString correct = run.CorrectAnswers[0];
            QVERIFY(keywordsOf(rune).contains(correct));
            QCOMPARE(q.options.count(correct), 1);
            correctSeen.insert(correct);
            // A wrong option that is another keyword of the rune would score a true keyword as
            // wrong; and no text stands twice.
            QCOMPARE(QSet<QString>(q.options.begin(), q.options.end()).size(), BeginnerOptions);
            for (const QString& option : q.options) {
                // Each option must be a keyword text of some rune.
                QVERIFY(StoneKeywords.end() != std::find(StoneKeywords.begin(), StoneKeywords.end(), option));
                if (option != correct)
                    QVERIFY2(!keywordsOf(rune).contains(option), qPrintable(option));
            }
        }
        // Each of the rune's keywords gets asked.
        QCOMPARE(correctSeen.size(), KeywordsPerRune);
    }

    void keywordSharedByRunesIsNeverAWrongOption()
    {
        // Ansuz asked with "Knowledge": Kenaz and Eihwaz carry the same text, which stays out.
        TestEnvironment env;
        // Index 3 is Ansuz, since the index is the glyph's number minus one.
        askAbout(run, 3, BeginnerLevel);
        int knowledgeAsked = 0;
        // Only builds whose correct keyword is "Knowledge" are checked. More than 20 of the 400
        // must qualify, so the check runs often enough to mean something.
        for (int build = 0; build < 400; ++build) {
            const Question q = run.BuildKeywordQuestion();
            if (run.CorrectAnswers[0] != QLatin1String("Knowledge"))
                continue;
            ++knowledgeAsked;
            QCOMPARE(q.options.count(QStringLiteral("Knowledge")), 1);
        }
        QVERIFY(knowledgeAsked > 20);
    }

    // This reuses the beginner rows: one per rune.
    void keywordAdvanced_data() { keywordBeginner_data(); }

    void keywordAdvanced()
    {
        QFETCH(int, rune);
        TestEnvironment env;
        askAbout(run, rune, AdvancedLevel);
        for (int build = 0; build < 40; ++build) {
            const Question q = run.BuildKeywordQuestion();
            QCOMPARE(q.options.size(), AdvancedOptions);
            QCOMPARE(q.requiredTicks, 4);
            QCOMPARE(q.choiceCaption, QStringLiteral("You must choose 4 options"));
            // At Advanced level, every keyword of the rune is correct, in table order.
            QCOMPARE(run.CorrectAnswers, keywordsOf(rune));
            // Each keyword once, so the other four options carry none of them; no text twice.
            for (const QString& keyword : keywordsOf(rune))
                QCOMPARE(q.options.count(keyword), 1);
            QCOMPARE(QSet<QString>(q.options.begin(), q.options.end()).size(), AdvancedOptions);
        }
    }

    void meaningBeginnerAskedPosition_data()
    {
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<quint64>("seed");
        // The rows cover 7 position sets times 12 seeds, 84 rows in all.
        for (const auto& [name, positions] : positionSets())
            for (quint64 seed = 1; seed <= 12; ++seed)
                QTest::newRow(name + " seed " + QByteArray::number(seed)) << positions << seed;
    }

    // The first draw after the re-seed picks the order of preference; the first asked
    // position in it is asked.
    void meaningBeginnerAskedPosition()
    {
        QFETCH(Positions, positions);
        QFETCH(quint64, seed);
        TestEnvironment env;
        // The seeds 1 to 12 give runes 1 to 12, since RuneCount is 24.
        const int rune = int(seed % RuneCount);
        askAbout(run, rune, BeginnerLevel, positions);
        platform::setFixedSeed(seed);
        const Question q = run.BuildMeaningQuestion();

        // This replays the builder's first draw with the same seed, as the comment above the
        // function describes; the test expects that draw to be Randomize followed by RndInt(3).
        platform::setFixedSeed(seed);
        platform::Randomize();
        const int c = platform::RndInt(3);
        // Row c is the order of preference: c = 0 tries upright, reversed, merkstave; c = 1 tries
        // reversed, upright, merkstave; c = 2 tries merkstave, upright, reversed. Example: set
        // "RM" with c = 0 skips upright and expects 1; with c = 2 it expects 2.
        const std::array<std::array<int, 3>, 3> preference{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}};
        int expected = -1;
        for (int position : preference[c])
            if (expected < 0 && positions[position] == -1)
                expected = position;
        QCOMPARE(q.askedPosition, expected);
        // A beginner meaning question has exactly one correct answer: the asked position's text.
        QCOMPARE(run.CorrectAnswers, QStringList{tableOf(expected)[rune]});
    }

    void meaningBeginnerOptions_data()
    {
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<int>("rune");
        // The rows cover 7 position sets times 24 runes, 168 rows.
        for (const auto& [name, positions] : positionSets())
            for (int r = 0; r < RuneCount; ++r)
                QTest::newRow(name + " " + StoneNames[r].toLatin1()) << positions << r;
    }

    void meaningBeginnerOptions()
    {
        QFETCH(Positions, positions);
        QFETCH(int, rune);
        TestEnvironment env;
        askAbout(run, rune, BeginnerLevel, positions);
        for (int build = 0; build < 12; ++build) {
            const Question q = run.BuildMeaningQuestion();
            QCOMPARE(q.options.size(), BeginnerOptions);
            QCOMPARE(q.choiceCaption, QStringLiteral("You must choose only 1 option"));
            // The asked position must always be one the set flags with -1.
            QCOMPARE(positions[q.askedPosition], -1);
            // One option carries the answer; a reversible rune asked merkstave never shows its
            // reversed text elsewhere, as it is the same text.
            QCOMPARE(q.options.count(run.CorrectAnswers[0]), 1);
            // The question does not name the position, so no other meaning of the rune may
            // stand as a wrong option, and no text stands twice.
            const QSet<QString> own = textsOfRune(rune);
            for (const QString& option : q.options)
                QVERIFY2(option == run.CorrectAnswers[0] || !own.contains(option), "another meaning of the rune");
            QCOMPARE(QSet<QString>(q.options.begin(), q.options.end()).size(), BeginnerOptions);
        }
    }

    // Each rune is asked with only the reversed position enabled.
    void meaningOnlyReversedAsksTheReversedText()
    {
        TestEnvironment env;
        for (int rune = 0; rune < RuneCount; ++rune) {
            askAbout(run, rune, BeginnerLevel, {0, -1, 0});
            for (int build = 0; build < 6; ++build) {
                run.BuildMeaningQuestion();
                QCOMPARE(run.CorrectAnswers[0], ReversedMeanings[rune]);
            }
        }
        // Rune 6 is Gebo. Its reversed entry is a note rather than a meaning, and that note is
        // what gets asked.
        askAbout(run, 6, BeginnerLevel, {0, -1, 0});
        run.BuildMeaningQuestion();
        QCOMPARE(run.CorrectAnswers[0], QStringLiteral("Gebo rune cannot be reversed. The meaning can be understood from "
                                                   "the other runes that fall with it."));
    }

    void ownTextLines()
    {
        // Rune 0 is Fehu and rune 23 is Othala. Keywords are joined by ", " after the prefix.
        QCOMPARE(KeywordsLine(0), QStringLiteral("Keywords: Wealth, Mobility, Fulfillment, Intuition"));
        QCOMPARE(AlternativeNamesLine(0), QStringLiteral("Also known as: Faihu, Foeh, Fe"));
        QCOMPARE(AlternativeNamesLine(23), QStringLiteral("Also known as: Utal, Odal, Otael"));
    }

    void meaningAdvancedAllowsFullScore_data() { meaningBeginnerOptions_data(); }

    // A user who knows the rune ticks the options that belong to it: exactly four, all counted.
    void meaningAdvancedAllowsFullScore()
    {
        QFETCH(Positions, positions);
        QFETCH(int, rune);
        TestEnvironment env;
        askAbout(run, rune, AdvancedLevel, positions);
        const QSet<QString> own = textsOfRune(rune);
        // The flag is true when this rune's reversed text differs from its merkstave text; only
        // then are the wrong options scanned for other such reversed texts.
        const bool nonReversible = ReversedMeanings[rune] != MerkstaveMeanings[rune];
        for (int build = 0; build < 10; ++build) {
            const Question q = run.BuildMeaningQuestion();
            QCOMPARE(q.options.size(), AdvancedOptions);
            QCOMPARE(q.choiceCaption, QStringLiteral("You must choose 4 options"));
            QCOMPARE(run.CorrectAnswers.size(), 4);
            QCOMPARE(QSet<QString>(run.CorrectAnswers.begin(), run.CorrectAnswers.end()).size(), 4);
            // The text of each asked position must be among the four correct answers.
            for (int position = 0; position < 3; ++position)
                if (positions[position] == -1)
                    QVERIFY(run.CorrectAnswers.contains(tableOf(position)[rune]));

            QList<bool> ticks;
            Answer answer;
            for (const QString& option : q.options) {
                // Answer.Ticked is indexed by slot. Before the append, ticks.size() equals the
                // current slot index.
                answer.Ticked[std::size_t(ticks.size())] = own.contains(option);
                ticks << own.contains(option);
                if (!own.contains(option) && nonReversible)
                    for (int other = 0; other < RuneCount; ++other)
                        if (ReversedMeanings[other] != MerkstaveMeanings[other])
                            QVERIFY2(option != ReversedMeanings[other], "a like reversal note is not a fair wrong option");
            }
            // A user ticks every option that belongs to the rune, so exactly four such options
            // must exist for that user to score four.
            QCOMPARE(ticks.count(true), 4);
            QCOMPARE(QSet<QString>(q.options.begin(), q.options.end()).size(), AdvancedOptions);
            // TotalScore is cleared on each pass. CheckAnswer(1, ...) writes question 1's line to
            // QuestionResults[0].
            run.TotalScore = 0;
            const AnswerCheck check = run.CheckAnswer(1, answer);
            QVERIFY(check.accepted());
            QCOMPARE(check.score, 4);
            QCOMPARE(run.QuestionResults[0], QStringLiteral("4 Correct Out of 4"));
        }
    }


    // The kinds of text (meanings, "Keywords:" lines, "Also known as:" lines) stand among the
    // wrong options as often as among the right ones, so no kind of text marks the right ones.
    void meaningAdvancedFormsAreBalanced()
    {
        TestEnvironment env;
        // "meaning" serves only as a label: formOf never tests it, and any option without the
        // other two prefixes counts as form 0.
        const QStringList forms{QStringLiteral("meaning"), QStringLiteral("Keywords: "), QStringLiteral("Also known as: ")};
        auto formOf = [&forms](const QString& option) {
            for (int f = 1; f < forms.size(); ++f)
                if (option.startsWith(forms[f]))
                    return f;
            return 0;
        };
        QList<int> right(forms.size(), 0);
        QList<int> wrong(forms.size(), 0);
        for (int build = 0; build < 480; ++build) {
            // The 480 builds are 20 passes over the 24 runes. The position set cycles by build %
            // 7, and the seed build + 11 makes every build reproducible.
            askAbout(run, build % RuneCount, AdvancedLevel, positionSets()[build % positionSets().size()].second);
            platform::setFixedSeed(quint64(build) + 11);
            const Question q = run.BuildMeaningQuestion();
            for (const QString& option : q.options)
                ++(q.correctAnswers.contains(option) ? right : wrong)[formOf(option)];
        }
        for (int f = 0; f < forms.size(); ++f) {
            QVERIFY2(right[f] > 0, qPrintable(forms[f]));
            // The bounds are reciprocal (1 / 0.8 = 1.25), so the check is symmetric between right
            // and wrong. The right[f] > 0 check just before keeps the division defined.
            const double ratio = double(wrong[f]) / right[f];
            QVERIFY2(ratio > 0.8 && ratio < 1.25, qPrintable(QStringLiteral("%1: %2 right, %3 wrong options")
                                                                 .arg(forms[f]).arg(right[f]).arg(wrong[f])));
        }
    }


    void rightAnswersSpreadOverTheSlots_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        // The kind is stored as an int and cast back to TestKind when the question is built.
        QTest::newRow("keywords beginner") << int(TestKind::Keywords) << BeginnerLevel;
        QTest::newRow("keywords advanced") << int(TestKind::Keywords) << AdvancedLevel;
        QTest::newRow("meanings beginner") << int(TestKind::Meanings) << BeginnerLevel;
        QTest::newRow("meanings advanced") << int(TestKind::Meanings) << AdvancedLevel;
    }

    // Over many seeded questions every slot carries its share of the right answers, so a
    // builder that keeps them in some slots (the first, say) is caught.
    void rightAnswersSpreadOverTheSlots()
    {
        QFETCH(int, kind);
        QFETCH(int, level);
        TestEnvironment env;
        constexpr int Builds = 600;
        QList<int> rightInSlot(level == BeginnerLevel ? BeginnerOptions : AdvancedOptions, 0);
        for (int build = 0; build < Builds; ++build) {
            askAbout(run, build % RuneCount, level);
            // The seed is fixed per build, so the slot counts repeat from one run to the next.
            platform::setFixedSeed(quint64(build) + 1);
            const Question q = TestKind(kind) == TestKind::Keywords ? run.BuildKeywordQuestion() : run.BuildMeaningQuestion();
            QCOMPARE(q.options.size(), rightInSlot.size());
            for (int slot = 0; slot < q.options.size(); ++slot)
                if (q.correctAnswers.contains(q.options[slot]))
                    ++rightInSlot[slot];
        }
        const int answersPerQuestion = level == BeginnerLevel ? 1 : AdvancedAnswers;
        // share is the expected count per slot if right answers spread evenly. For instance, with
        // 8 slots and 4 answers it would be 600 × 4 / 8 = 300, and counts between 210 and 390
        // would pass.
        const double share = double(Builds) * answersPerQuestion / rightInSlot.size();
        for (int slot = 0; slot < rightInSlot.size(); ++slot)
            QVERIFY2(rightInSlot[slot] > 0.7 * share && rightInSlot[slot] < 1.3 * share,
                     qPrintable(QStringLiteral("slot %1 held %2 right answers of about %3")
                                    .arg(slot).arg(rightInSlot[slot]).arg(share)));
    }

private:
    // This is reset to a fresh TestRun in init before every row.
    TestRun run;
};

ORVANEL_TEST_MAIN(TestRuneQuestions)
#include "test_rune_questions.moc"
