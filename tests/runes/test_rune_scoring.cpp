// Answer check, scoring, the press of "Next", tick counting and the result list of the runes tests.
#include "../../courses/runes/logic/modLearnRunes.h"
#include "../../courses/runes/logic/modLearnRunesTest.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QTest>
#include <memory>

using namespace modLearnRunesTest;

namespace {

// Each test uses the first run.OptionCount() texts as AnswerChoices, so the level decides how many
// boxes exist.
const QStringList Options{"A", "B", "C", "D", "E", "F", "G", "H"};

// The listed indices are set to ticked; every other box keeps Answer's default. Indices must lie
// within Ticked.
Answer answerAt(const QList<int>& ticked)
{
    Answer answer;
    for (int i : ticked)
        answer.Ticked[std::size_t(i)] = true;
    return answer;
}

// The options of the question on screen whose texts are (or are not) correct answers.
QList<int> optionsWhere(const Question& q, bool correct)
{
    // The test compares texts exactly against q.correctAnswers and returns slot indices in
    // ascending order.
    QList<int> found;
    for (int i = 0; i < q.options.size(); ++i)
        if (q.correctAnswers.contains(q.options[i]) == correct)
            found << i;
    return found;
}

// The 24 question lines of the golden list below: Othala first, then Fehu .. Dagaz.
const QString GoldenQuestionLines = QStringLiteral(
    "01.          Othala                        3 Correct Out of 4\r\n"
    "02.          Fehu                          0 Correct Out of 4\r\n"
    "03.          Uruz                          4 Correct Out of 4\r\n"
    "04.          Thurisaz                      3 Correct Out of 4\r\n"
    "05.          Ansuz                         0 Correct Out of 4\r\n"
    "06.          Raidho                        4 Correct Out of 4\r\n"
    "07.          Kenaz                         3 Correct Out of 4\r\n"
    "08.          Gebo                          0 Correct Out of 4\r\n"
    "09.          Wunjo                         4 Correct Out of 4\r\n"
    "10.          Hagalaz                       3 Correct Out of 4\r\n"
    "11.          Nauthiz                       0 Correct Out of 4\r\n"
    "12.          Isa                           4 Correct Out of 4\r\n"
    "13.          Jera                          3 Correct Out of 4\r\n"
    "14.          Eihwaz                        0 Correct Out of 4\r\n"
    "15.          Perthro                       4 Correct Out of 4\r\n"
    "16.          Algiz                         3 Correct Out of 4\r\n"
    "17.          Sowilo                        0 Correct Out of 4\r\n"
    "18.          Tiwaz                         4 Correct Out of 4\r\n"
    "19.          Berkano                       3 Correct Out of 4\r\n"
    "20.          Ehwaz                         0 Correct Out of 4\r\n"
    "21.          Mannaz                        4 Correct Out of 4\r\n"
    "22.          Laguz                         3 Correct Out of 4\r\n"
    "23.          Ingwaz                        0 Correct Out of 4\r\n"
    "24.          Dagaz                         4 Correct Out of 4\r\n");

} // namespace

class TestRuneScoring : public QObject {
    Q_OBJECT

private slots:
    // Every row gets its own TestEnvironment and a fresh TestRun. cleanup destroys the environment
    // after the row.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        run = TestRun{};
    }

    void cleanup() { env.reset(); }

    void answerCheckMessages_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("message");
        QTest::newRow("beginner none") << BeginnerLevel << QList<int>{} << "You must select 1 option";
        QTest::newRow("beginner two") << BeginnerLevel << QList<int>{0, 4} << "You can select 1 option";
        QTest::newRow("beginner one") << BeginnerLevel << QList<int>{2} << "";
        // Per these rows, boxes 6 and 7 do not count at Beginner level: ticking only box 6 is
        // refused as empty, while one real tick plus box 7 is accepted. At Advanced level, any
        // count other than four is refused.
        QTest::newRow("beginner hidden box only") << BeginnerLevel << QList<int>{6} << "You must select 1 option";
        QTest::newRow("beginner one and a hidden box") << BeginnerLevel << QList<int>{1, 7} << "";
        QTest::newRow("advanced none") << AdvancedLevel << QList<int>{} << "You must select 4 options";
        QTest::newRow("advanced one") << AdvancedLevel << QList<int>{3} << "You can select 4 options";
        QTest::newRow("advanced two") << AdvancedLevel << QList<int>{3, 4} << "You can select 4 options";
        QTest::newRow("advanced three") << AdvancedLevel << QList<int>{0, 1, 2} << "You can select 4 options";
        QTest::newRow("advanced four") << AdvancedLevel << QList<int>{0, 1, 6, 7} << "";
        QTest::newRow("advanced five") << AdvancedLevel << QList<int>{0, 1, 2, 3, 4} << "You can select 4 options";
        QTest::newRow("advanced eight") << AdvancedLevel << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << "You can select 4 options";
    }

    void answerCheckMessages()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, message);
        run.TestLevel = level;
        run.AnswerChoices = Options.mid(0, run.OptionCount());
        run.CorrectAnswers = level == BeginnerLevel ? QStringList{"B"} : QStringList{"A", "B", "G", "H"};
        // Question 5 writes to slot 4. Presetting that slot and the total shows that a refused
        // answer changes neither.
        run.QuestionResults[4] = QStringLiteral("before");
        run.TotalScore = 7;
        const AnswerCheck check = run.CheckAnswer(5, answerAt(ticked));
        QCOMPARE(check.message, message);
        // An empty message means the answer was accepted.
        if (!message.isEmpty()) {
            // A refused answer scores nothing and leaves the question as it was.
            QCOMPARE(run.QuestionResults[4], QStringLiteral("before"));
            QCOMPARE(run.TotalScore, 7);
        } else {
            QVERIFY(run.QuestionResults[4] != QLatin1String("before"));
        }
    }

    void scoring_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("correct");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("result");
        QTest::newRow("beginner right") << BeginnerLevel << QStringList{"C"} << QList<int>{2} << 1 << "1 Correct Out of 1";
        QTest::newRow("beginner wrong") << BeginnerLevel << QStringList{"C"} << QList<int>{3} << 0 << "0 Correct Out of 1";
        QTest::newRow("advanced four right") << AdvancedLevel << QStringList{"A", "C", "E", "G"} << QList<int>{0, 2, 4, 6}
                                             << 4 << "4 Correct Out of 4";
        // Ticks 0, 1, 4 and 7 are A, B, E and H; only A and E are correct, which gives 2.
        QTest::newRow("advanced two right") << AdvancedLevel << QStringList{"A", "C", "E", "G"} << QList<int>{0, 1, 4, 7}
                                            << 2 << "2 Correct Out of 4";
        QTest::newRow("advanced none right") << AdvancedLevel << QStringList{"A", "C", "E", "G"} << QList<int>{1, 3, 5, 7}
                                             << 0 << "0 Correct Out of 4";
    }

    void scoring()
    {
        QFETCH(int, level);
        QFETCH(QStringList, correct);
        QFETCH(QList<int>, ticked);
        QFETCH(int, score);
        QFETCH(QString, result);
        run.TestLevel = level;
        run.AnswerChoices = Options.mid(0, run.OptionCount());
        run.CorrectAnswers = correct;
        // Starting the total at 10 shows that CheckAnswer adds the score rather than replacing the
        // total. Question 24 writes to QuestionResults[23].
        run.TotalScore = 10;
        const AnswerCheck check = run.CheckAnswer(24, answerAt(ticked));
        QVERIFY(check.accepted());
        QCOMPARE(check.score, score);
        QCOMPARE(run.QuestionScore, score);
        QCOMPARE(run.QuestionResults[23], result);
        QCOMPARE(run.TotalScore, 10 + score);
    }

    void optionTextsCompareExactly()
    {
        run.TestLevel = BeginnerLevel;
        run.CorrectAnswers = QStringList{"Knowledge"};
        run.AnswerChoices = QStringList{"knowledge", "Knowledge ", "Know", "Fire", "Joy"};
        // Each text is ticked on its own. A case difference, a trailing space or a prefix each
        // score 0.
        for (int i = 0; i < run.AnswerChoices.size(); ++i)
            QCOMPARE(run.CheckAnswer(1, answerAt({i})).score, 0);
    }

    void runScoresFromIndicesAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("total");
        // Questions 3, 6, .. 24 are answered wrong: none right at Beginner, two of four at Advanced.
        QTest::newRow("keywords beginner") << int(TestKind::Keywords) << BeginnerLevel << "16 Correct Out Of  24 Keywords";
        // At Advanced level, 16 questions score 4 and 8 score 2, giving 80 out of 24 × 4 = 96. At
        // Beginner level, 16 of 24 are right.
        QTest::newRow("keywords advanced") << int(TestKind::Keywords) << AdvancedLevel << "80 Correct Out Of  96 Keywords";
        QTest::newRow("meanings beginner") << int(TestKind::Meanings) << BeginnerLevel << "16 Correct Out Of  24 Descriptions";
        QTest::newRow("meanings advanced") << int(TestKind::Meanings) << AdvancedLevel << "80 Correct Out Of  96 Descriptions";
    }

    // A whole run with no widget: the run builds each question, the answers are option indices,
    // and the run scores them from its own options and writes the result list.
    void runScoresFromIndicesAlone()
    {
        QFETCH(int, kind);
        QFETCH(int, level);
        QFETCH(QString, total);
        modLearnRunes::FillRuneTables();
        const TestKind test = TestKind(kind);
        const bool beginner = level == BeginnerLevel;
        // This reference follows whichever counter the kind under test advances, so the checks
        // below hold for both kinds.
        int& number = test == TestKind::Keywords ? run.KeywordQuestionNo : run.MeaningQuestionNo;
        run.ShuffleQuestionOrder();
        run.TestLevel = level;
        // Three positions are asked, and the fourth entry is 0.
        run.StonePositions = {PositionAsked, PositionAsked, PositionAsked, 0};
        number = 0;
        run.QuestionScore = 3;
        // Non-zero scores and counter 0 let the first press prove that it resets them.
        run.TotalScore = 50;

        // The first press clears the scores and asks question 1, checking nothing.
        NextPress press = run.PressNext(test, answerAt({0, 1}));
        QCOMPARE(press.outcome, NextPress::ShowQuestion);
        QCOMPARE(number, 1);
        QCOMPARE(run.TotalScore, 0);
        QCOMPARE(run.QuestionScore, 0);

        QStringList expectedLines;
        for (int question = 1; question <= 24; ++question) {
            const Question q = press.question;
            QCOMPARE(q.number, question);
            QCOMPARE(q.rune, run.QuestionOrder[question]);
            QCOMPARE(q.options.size(), beginner ? BeginnerOptions : AdvancedOptions);
            const QList<int> right = optionsWhere(q, true);
            const QList<int> wrong = optionsWhere(q, false);
            QCOMPARE(right.size(), beginner ? 1 : AdvancedAnswers);

            // A refused press keeps the question and scores nothing.
            press = run.PressNext(test, answerAt(beginner ? QList<int>{} : right.mid(0, 3)));
            QCOMPARE(press.outcome, NextPress::Refused);
            QVERIFY(!press.message.isEmpty());
            QCOMPARE(number, question);

            // Every third question is answered wrong. At Beginner level that means one wrong tick;
            // at Advanced level, two right and two wrong ticks, scoring 2.
            const bool answeredRight = question % 3 != 0;
            const QList<int> ticked = beginner ? (answeredRight ? right : wrong.mid(0, 1))
                                               : (answeredRight ? right : right.mid(0, 2) + wrong.mid(0, 2));
            const int score = answeredRight ? (beginner ? 1 : 4) : (beginner ? 0 : 2);
            press = run.PressNext(test, answerAt(ticked));
            QCOMPARE(run.QuestionResults[question - 1],
                     QStringLiteral("%1 Correct Out of %2").arg(score).arg(beginner ? 1 : 4));
            // Each expected line is the two-digit number, 10 spaces, the stone name padded to 30,
            // then the result. For example "Fehu" gets 26 spaces.
            expectedLines << QStringLiteral("%1.").arg(question, 2, 10, QLatin1Char('0')) + QString(10, QLatin1Char(' '))
                                 + q.stoneName.leftJustified(30) + run.QuestionResults[question - 1];
            // Only questions 1 to 23 advance the counter; the 24th accepted press shows the
            // results and leaves the counter at 24.
            if (question < 24) {
                QCOMPARE(press.outcome, NextPress::ShowQuestion);
                QCOMPARE(number, question + 1);
            }
        }
        QCOMPARE(press.outcome, NextPress::ShowResults);
        QCOMPARE(number, 24);
        // The 99 dashes and the total line follow the 24 question lines. The list is split on
        // "\r\n".
        expectedLines << QString(99, QLatin1Char('-')) << total;
        QCOMPARE(press.resultList.split(QStringLiteral("\r\n")), expectedLines);
        // Both scores read 0 once the results are shown.
        QCOMPARE(run.QuestionScore, 0);
        QCOMPARE(run.TotalScore, 0);
    }

    void resultListGolden()
    {
        modLearnRunes::FillRuneTables();
        // Question 1 asks rune 23 (Othala) and questions 2 to 24 ask runes 0 to 22, which is the
        // golden order.
        run.QuestionOrder[1] = 23;
        for (int i = 2; i <= 24; ++i)
            run.QuestionOrder[i] = i - 2;
        // Results cycle by i % 3: remainder 1 gives 3, remainder 2 gives 0, and remainder 0 gives
        // 4. The total is 8 × 3 + 8 × 4 = 56, matching TotalScore.
        for (int i = 1; i <= 24; ++i)
            run.QuestionResults[i - 1] = QStringLiteral("%1 Correct Out of 4").arg(i % 3 == 0 ? 4 : i % 3 == 1 ? 3 : 0);
        run.TestLevel = AdvancedLevel;
        run.TotalScore = 56;
        const QString expected = GoldenQuestionLines + QString(99, QLatin1Char('-')) + QStringLiteral("\r\n")
            + QStringLiteral("56 Correct Out Of  96 Descriptions");
        // The expected text has no "\r\n" after the total line.
        QCOMPARE(run.ResultListText(TestKind::Meanings), expected);
    }

    void resultListFehuLine()
    {
        modLearnRunes::FillRuneTables();
        for (int i = 1; i <= 24; ++i)
            run.QuestionOrder[i] = i - 1;
        run.QuestionResults[0] = QStringLiteral("1 Correct Out of 1");
        run.TestLevel = BeginnerLevel;
        run.TotalScore = 1;
        const QString list = run.ResultListText(TestKind::Keywords);
        const QStringList lines = list.split(QStringLiteral("\r\n"));
        // There are 24 question lines, the dash line and the total, making 26 pieces. There is no
        // empty trailing piece, because the list ends without "\r\n".
        QCOMPARE(lines.size(), 26);
        QCOMPARE(lines[0], QStringLiteral("01.") + QString(10, QLatin1Char(' ')) + QStringLiteral("Fehu")
                               + QString(26, QLatin1Char(' ')) + QStringLiteral("1 Correct Out of 1"));
        QCOMPARE(lines[24], QString(99, QLatin1Char('-')));
        QCOMPARE(lines[25], QStringLiteral("1 Correct Out Of  24 Keywords"));
        QVERIFY(!list.endsWith(QLatin1String("\r\n")));
    }

    void tickCounter_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<bool>>("clicks"); // the state each click leaves its box in
        QTest::addColumn<QList<bool>>("moves");  // whether each click moves the focus to "Next"
        QTest::newRow("beginner first tick") << BeginnerLevel << QList<bool>{true} << QList<bool>{true};
        QTest::newRow("beginner untick and tick again") << BeginnerLevel << QList<bool>{true, false, true}
                                                        << QList<bool>{true, false, false};
        QTest::newRow("beginner untick first") << BeginnerLevel << QList<bool>{false, true} << QList<bool>{false, true};
        QTest::newRow("advanced fourth tick") << AdvancedLevel << QList<bool>{true, true, true, true, true}
                                              << QList<bool>{false, false, false, true, false};
        QTest::newRow("advanced unticks do not count") << AdvancedLevel << QList<bool>{true, false, true, false, true, true}
                                                       << QList<bool>{false, false, false, false, false, true};
    }

    void tickCounter()
    {
        QFETCH(int, level);
        QFETCH(QList<bool>, clicks);
        QFETCH(QList<bool>, moves);
        run.TestLevel = level;
        TickCounter counter;
        counter.TickCount = 9;
        // Presetting TickCount to 9 shows that reset clears it before the clicks.
        counter.reset();
        // Per the rows, unticks never lower the count, and the focus moves only on the tick that
        // brings the count to exactly the required number. Example: at Beginner level, tick,
        // untick, tick gives counts 1 and then 2, so only the first click moves the focus.
        for (int i = 0; i < clicks.size(); ++i)
            QCOMPARE(counter.click(clicks[i], run.RequiredTicks()), moves[i]);
    }

private:
    // Holding the environment in a unique_ptr lets init create it and cleanup destroy it for every
    // row.
    std::unique_ptr<TestEnvironment> env;
    TestRun run;
};

ORVANEL_TEST_MAIN(TestRuneScoring)
#include "test_rune_scoring.moc"
