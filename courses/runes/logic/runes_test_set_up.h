#pragma once
// The rules of the runes test set-up wizard: which step follows a press of "Next" or "Back"
// for the choices the user made, the message for a missing choice, and the run that the last
// step starts. The wizard page sends its choices as a SetUpChoice value and shows the step
// or starts the run it is told.
#include <QString>
#include <array>

#include "courses/runes/logic/modLearnRunesTest.h"

namespace modLearnRunesTest {

// The wizard's steps, in the order of their frames fraTestSubjects, fraTestType, fraTestLevel.
enum class SetUpStep { Subjects, Positions, Level };

inline constexpr int MeaningsSubject = 0; // optTestSubjects 0, "Stone Meanings"
inline constexpr int KeywordsSubject = 1; // optTestSubjects 1, "Stone Keywords"

// The choices on the wizard's steps as they stand: the picked option's index, or NoChoice.
struct SetUpChoice {
    static constexpr int NoChoice = -1;
    int Subject = NoChoice;
    std::array<bool, 3> Positions{}; // chkTestType: Upright, Reversed, Merkstave
    int Level = NoChoice;            // optTestLevel: BeginnerLevel or AdvancedLevel
};

// What a press of one of the wizard's buttons leads to.
struct SetUpMove {
    enum Outcome { Stay, Refused, ShowStep, StartTest };
    Outcome outcome = Stay;
    QString message;                      // Refused: the message to show
    SetUpStep step = SetUpStep::Subjects; // ShowStep: the step to bring to the front
    TestKind kind = TestKind::Keywords;   // StartTest: the test to run
    TestRun run;                          // StartTest: shuffled, at the level, question number 0
};

// "Next" of step index + 1 (0 subject, 1 positions, 2 level). The positions step writes the
// stone positions of run; the level step starts a new run of the chosen test from run, which
// keeps those positions and is itself left as it is.
SetUpMove SetUpNext(int index, const SetUpChoice& choice, TestRun& run);

// "Back" of step index + 2 (0 on the positions step, 1 on the level step): the step it shows.
SetUpStep SetUpBack(int index, const SetUpChoice& choice);

} // namespace modLearnRunesTest
