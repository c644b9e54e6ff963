// The rules of the runes test set-up wizard: the step each press leads to, the messages for
// missing choices, the stone positions and the run the last step starts.
#include "../../courses/runes/logic/runes_test_set_up.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QTest>
#include <algorithm>
#include <memory>

using namespace modLearnRunesTest;

// Registers SetUpStep with Qt's meta-type system, so QTest::addColumn<SetUpStep> and QFETCH can
// carry it in the data rows of next and back.
Q_DECLARE_METATYPE(SetUpStep)

namespace {

using Ticks = QList<bool>;

// Builds a choice from a subject, the position ticks and a level. std::copy writes the ticks into
// Positions from its start without a bounds check, so the list must fit in Positions; every caller
// here passes three ticks.
SetUpChoice choiceOf(int subject, const Ticks& positions, int level)
{
    SetUpChoice choice;
    choice.Subject = subject;
    std::copy(positions.begin(), positions.end(), choice.Positions.begin());
    choice.Level = level;
    return choice;
}

// A run with a recognizable state, as an earlier run and step 2 may have left it.
TestRun earlierRun()
{
    TestRun run;
    // Slot 0 keeps its default, and slots 1 onward hold one less than their index: slot 1 holds 0,
    // slot 2 holds 1. A new order that changed any slot would show up in the QuestionOrder
    // comparisons.
    for (int i = 1; i <= QuestionCount; ++i)
        run.QuestionOrder[std::size_t(i)] = i - 1;
    // Entries 0 and 2 are asked. A positions step that writes only the third tick must therefore
    // clear entry 0 to be seen.
    run.StonePositions = {PositionAsked, 0, PositionAsked, 0};
    run.TestLevel = AdvancedLevel;
    // 17 and 24 are markers: levelStepStartsARun checks that the subject not chosen keeps its
    // counter.
    run.KeywordQuestionNo = 17;
    run.MeaningQuestionNo = 24;
    return run;
}

} // namespace

class TestRuneTestSetUp : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and cleanup after it, so every row gets a fresh
    // TestEnvironment and no state carries over.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // Each row names which Next was pressed (0 subjects, 1 positions, 2 level, 3 none) and the
    // subject and ticks chosen. It gives the expected outcome and message, and the step. next()
    // compares the step only when the outcome is ShowStep.
    void next_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("subject");
        QTest::addColumn<Ticks>("positions");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<SetUpStep>("step");
        const int none = SetUpChoice::NoChoice;
        const Ticks unticked(3, false);
        // Every position is ticked and the press is still refused, so the first step checks the
        // subject and nothing else.
        QTest::newRow("no subject") << 0 << none << Ticks(3, true) << int(SetUpMove::Refused)
                                    << "Please Select A Test Subject" << SetUpStep::Subjects;
        QTest::newRow("meanings ask the positions") << 0 << MeaningsSubject << unticked << int(SetUpMove::ShowStep) << ""
                                                    << SetUpStep::Positions;
        QTest::newRow("keywords go to the level") << 0 << KeywordsSubject << unticked << int(SetUpMove::ShowStep) << ""
                                                  << SetUpStep::Level;
        // Index 1 with no tick is refused even though a subject is set.
        QTest::newRow("no position") << 1 << MeaningsSubject << unticked << int(SetUpMove::Refused)
                                     << "Please Select At Least 1 Stone Type" << SetUpStep::Subjects;
        QTest::newRow("one position") << 1 << MeaningsSubject << Ticks{false, false, true} << int(SetUpMove::ShowStep)
                                      << "" << SetUpStep::Level;
        // next() always passes NoChoice as the level, so a press at index 2 can only be this
        // refusal. The accepted level step is tested in levelStepStartsARun.
        QTest::newRow("no level") << 2 << KeywordsSubject << unticked << int(SetUpMove::Refused)
                                  << "Please Select A Test Level" << SetUpStep::Subjects;
        // An index past the three steps is neither refused nor moved on: SetUpNext returns Stay
        // with an empty message.
        QTest::newRow("no such button") << 3 << KeywordsSubject << unticked << int(SetUpMove::Stay) << ""
                                        << SetUpStep::Subjects;
    }

    // Every refusal and step leaves the run as it was, but for the positions step's positions.
    void next()
    {
        QFETCH(int, index);
        QFETCH(int, subject);
        QFETCH(Ticks, positions);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(SetUpStep, step);
        TestRun run = earlierRun();
        const SetUpMove move = SetUpNext(index, choiceOf(subject, positions, SetUpChoice::NoChoice), run);
        QCOMPARE(int(move.outcome), outcome);
        QCOMPARE(move.message, message);
        if (move.outcome == SetUpMove::ShowStep)
            QCOMPARE(move.step, step);
        // A fresh earlierRun gives the untouched state to compare against, because run may have
        // been changed by the call.
        const TestRun before = earlierRun();
        QCOMPARE(run.QuestionOrder, before.QuestionOrder);
        // Only an accepted positions step writes positions. In "one position" only the third box
        // is ticked, so entry 0, asked in the earlier run, becomes 0 and entry 2 stays asked;
        // unticked boxes are written, not skipped.
        QCOMPARE(run.StonePositions, move.outcome == SetUpMove::ShowStep && index == 1
                                         ? (std::array<int, 4>{0, 0, PositionAsked, 0}) : before.StonePositions);
    }

    // Seven rows, one for each non-empty set of three ticks. Bit 0 of set is the first box, bit 1
    // the second and bit 2 the third. For example, set 5 gives {true, false, true} and the row
    // name "UM". Set 0 is left out because no tick at all is refused.
    void positionsStepWritesEachPosition_data()
    {
        QTest::addColumn<Ticks>("ticks");
        for (int set = 1; set < 8; ++set) {
            const Ticks ticks{bool(set & 1), bool(set & 2), bool(set & 4)};
            QTest::addRow("%s%s%s", ticks[0] ? "U" : "", ticks[1] ? "R" : "", ticks[2] ? "M" : "") << ticks;
        }
    }

    void positionsStepWritesEachPosition()
    {
        QFETCH(Ticks, ticks);
        TestRun run = earlierRun();
        // Every non-empty set must be accepted before its positions are checked.
        QCOMPARE(SetUpNext(1, choiceOf(MeaningsSubject, ticks, SetUpChoice::NoChoice), run).outcome, SetUpMove::ShowStep);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(run.StonePositions[std::size_t(i)], ticks[i] ? PositionAsked : 0);
        // Entry 3 is never set.
        QCOMPARE(run.StonePositions[3], 0);
    }

    void levelStepStartsARun_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("level");
        QTest::newRow("keywords, beginner") << KeywordsSubject << BeginnerLevel;
        QTest::newRow("keywords, advanced") << KeywordsSubject << AdvancedLevel;
        QTest::newRow("meanings, beginner") << MeaningsSubject << BeginnerLevel;
        QTest::newRow("meanings, advanced") << MeaningsSubject << AdvancedLevel;
    }

    // The new run asks every rune once, at the chosen level, from question number 0, with the
    // positions of step 2; the run it was set up from stays as it was.
    void levelStepStartsARun()
    {
        QFETCH(int, subject);
        QFETCH(int, level);
        TestRun run = earlierRun();
        // Index 2 with all boxes unticked: the level step does not look at the ticks.
        const SetUpMove move = SetUpNext(2, choiceOf(subject, Ticks(3, false), level), run);
        QCOMPARE(move.outcome, SetUpMove::StartTest);
        const bool meanings = subject == MeaningsSubject;
        QCOMPARE(move.kind, meanings ? TestKind::Meanings : TestKind::Keywords);
        QCOMPARE(move.run.TestLevel, level);
        // The chosen subject's counter starts at 0, and the other keeps its marker from
        // earlierRun: 17 for keywords, 24 for meanings.
        QCOMPARE(meanings ? move.run.MeaningQuestionNo : move.run.KeywordQuestionNo, 0);
        QCOMPARE(meanings ? move.run.KeywordQuestionNo : move.run.MeaningQuestionNo, meanings ? 17 : 24);
        // The positions come from the run passed in, not from the choice, whose ticks are all
        // false here.
        QCOMPARE(move.run.StonePositions, earlierRun().StonePositions);
        std::array<int, QuestionCount> asked{};
        // Slots 1 to QuestionCount, sorted, must be exactly 0 to QuestionCount-1. The order is a
        // permutation, so each rune is asked once in any order; slot 0 is not checked.
        std::copy(move.run.QuestionOrder.begin() + 1, move.run.QuestionOrder.begin() + 1 + QuestionCount, asked.begin());
        std::sort(asked.begin(), asked.end());
        for (int i = 0; i < QuestionCount; ++i)
            QCOMPARE(asked[std::size_t(i)], i);
        // The new run is only returned in move.run. The run passed in keeps its order and its
        // advanced level.
        QCOMPARE(run.QuestionOrder, earlierRun().QuestionOrder);
        QCOMPARE(run.TestLevel, AdvancedLevel);
    }

    // index names the Back button: 0 on the positions step, 1 on the level step. From the level
    // step, meanings go back to positions, while keywords, and a missing subject, go back to the
    // subjects.
    void back_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("subject");
        QTest::addColumn<SetUpStep>("step");
        QTest::newRow("positions step") << 0 << MeaningsSubject << SetUpStep::Subjects;
        QTest::newRow("level step, meanings") << 1 << MeaningsSubject << SetUpStep::Positions;
        QTest::newRow("level step, keywords") << 1 << KeywordsSubject << SetUpStep::Subjects;
        QTest::newRow("level step, no subject") << 1 << int(SetUpChoice::NoChoice) << SetUpStep::Subjects;
    }

    void back()
    {
        QFETCH(int, index);
        QFETCH(int, subject);
        QFETCH(SetUpStep, step);
        // The ticks and the level are the same in every row, so only the subject can decide the
        // step returned.
        QCOMPARE(SetUpBack(index, choiceOf(subject, Ticks(3, true), BeginnerLevel)), step);
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestRuneTestSetUp)
#include "test_rune_test_set_up.moc"
