// Rules of the runes test set-up wizard.
#include "courses/runes/logic/runes_test_set_up.h"

#include <algorithm>

namespace modLearnRunesTest {

namespace {

SetUpMove refused(const char* message)
{
    SetUpMove move;
    move.outcome = SetUpMove::Refused;
    move.message = QString::fromLatin1(message);
    return move;
}

SetUpMove show(SetUpStep step)
{
    SetUpMove move;
    move.outcome = SetUpMove::ShowStep;
    move.step = step;
    return move;
}

SetUpMove start(const SetUpChoice& choice, const TestRun& run)
{
    SetUpMove move;
    move.outcome = SetUpMove::StartTest;
    // Any subject other than MeaningsSubject starts the keyword test.
    move.kind = choice.Subject == MeaningsSubject ? TestKind::Meanings : TestKind::Keywords;
    move.run = run;
    move.run.ShuffleQuestionOrder();
    // Any level other than BeginnerLevel becomes AdvancedLevel; NoChoice never gets here, since
    // step 2 refuses it first.
    move.run.TestLevel = choice.Level == BeginnerLevel ? BeginnerLevel : AdvancedLevel;
    (move.kind == TestKind::Meanings ? move.run.MeaningQuestionNo : move.run.KeywordQuestionNo) = 0;
    return move;
}

} // namespace

SetUpMove SetUpNext(int index, const SetUpChoice& choice, TestRun& run)
{
    switch (index) {
    case 0:
        // Step 0 is the subject choice; the keyword test skips the positions step and goes
        // straight to the level.
        if (choice.Subject == SetUpChoice::NoChoice)
            return refused("Please Select A Test Subject");
        // The keyword test asks no stone positions.
        return show(choice.Subject == MeaningsSubject ? SetUpStep::Positions : SetUpStep::Level);
    case 1:
        if (std::none_of(choice.Positions.begin(), choice.Positions.end(), [](bool ticked) { return ticked; }))
            return refused("Please Select At Least 1 Stone Type");
        // Entry i of StonePositions follows position box i, as -1 when ticked and 0 otherwise;
        // drawAskedPosition and AdvancedMeaningAnswers read it.
        for (std::size_t i = 0; i < choice.Positions.size(); ++i)
            run.StonePositions[i] = choice.Positions[i] ? PositionAsked : 0;
        return show(SetUpStep::Level);
    case 2:
        if (choice.Level == SetUpChoice::NoChoice)
            return refused("Please Select A Test Level");
        return start(choice, run);
    default:
        return {};
    }
}

SetUpStep SetUpBack(int index, const SetUpChoice& choice)
{
    // Only index 1 with the meanings subject gives the positions step; every other index or
    // subject gives the subjects step.
    if (index == 1 && choice.Subject == MeaningsSubject)
        return SetUpStep::Positions;
    return SetUpStep::Subjects;
}

} // namespace modLearnRunesTest
