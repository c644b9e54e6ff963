// Astrology test runs: question order, answer slots, answers, score and report.
#include "courses/astrology/logic/modLearnAstrologyTest.h"

#include <algorithm>

#include "platform/random.h"

namespace modLearnAstrologyTest {

using namespace modLearnAstrologyRun;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Looks for value in slots 0..last inclusive. Unfilled slots hold -1, which no drawn item equals.
bool heldIn(int value, const auto& drawn, int last)
{
    return std::find(drawn.begin(), drawn.begin() + last + 1, value) != drawn.begin() + last + 1;
}

} // namespace

// For n = 11, a draw of 0.5 gives 5.5, which rounds to the even 6.
int NearestDraw(int n) { return platform::RoundHalfEven(platform::Rnd() * n); }

int AstrologyTest::itemOfQuestion(int q) const { return q >= 0 && q < QuestionItems.size() ? QuestionItems[q] : -1; }

// The arrays have n + 1 slots, so this gives n: 12, or 10 for planets.
int AstrologyTest::QuestionCount() const { return QuestionItems.isEmpty() ? 0 : int(QuestionItems.size()) - 1; }

void AstrologyTest::BuildTest()
{
    // Any subject but planets draws SignCount items.
    const int n = Run.SubjectIndex == SubjectPlanets ? modLearnAstrology::PlanetCount : modLearnAstrology::SignCount;
    QuestionItems = QList<int>(n + 1, 0);
    RightAnswers = QStringList(n + 1);
    GivenAnswers = QStringList(n + 1);
    // Loaded before the draws, since each right answer is read from the attribute column.
    Run.LoadRun();
    std::fill(QuestionItems.begin(), QuestionItems.end() - 1, -1);
    // Redraws until every item 0..n-1 appears once; a duplicate leaves q unchanged and loops
    // again.
    for (int q = 0; q < n;) {
        const int r = NearestDraw(n - 1);
        if (heldIn(r, QuestionItems, q))
            continue;
        QuestionItems[q] = r;
        RightAnswers[q] = Slot(Run.AttributeColumn, r);
        ++q;
    }
}

void AstrologyTest::DrawChoices(int question)
{
    // Draws from the question count, so BuildTest must have run first.
    const int n = QuestionCount();
    std::fill(ChoiceItems.begin(), ChoiceItems.begin() + SlotCount, -1);
    for (int s = 0; s < SlotCount;) {
        const int c = NearestDraw(n - 1);
        if (heldIn(c, ChoiceItems, s))
            continue;
        ChoiceItems[std::size_t(s)] = c;
        ++s;
    }
    // The asked item overwrites one slot, so the correct answer always shows.
    ChoiceItems[std::size_t(NearestDraw(SlotCount - 1))] = itemOfQuestion(question);
    for (int s = 0; s < SlotCount; ++s)
        ChoiceCaptions[std::size_t(s)] = Slot(Run.AttributeColumn, ChoiceItems[std::size_t(s)]);
}

TestQuestion AstrologyTest::ShowTestQuestion()
{
    if (Run.CurrentIndex == 0)
        BuildTest();
    // Choices are redrawn each time a question is shown, so showing the same question again may
    // move its answers.
    DrawChoices(Run.CurrentIndex);
    // QuestionCount serves as the upper bound, so a 10-question run picks planet glyphs.
    TestQuestion question{Run.HeadingOf(itemOfQuestion(Run.CurrentIndex), QuestionCount()), ChoiceCaptions,
                          Run.CurrentIndex + 1, QuestionCount()};
    if (Run.AsksForName())
        question.heading.name.clear();
    return question;
}

bool AstrologyTest::AnswerQuestion(int selectedSlot)
{
    int& current = Run.CurrentIndex;
    // Slot -1 or an out-of-range slot stores nothing, but the run still moves on.
    if (selectedSlot >= 0 && selectedSlot < SlotCount && current >= 0 && current < GivenAnswers.size())
        GivenAnswers[current] = ChoiceCaptions[std::size_t(selectedSlot)];
    ++current;
    if (current < QuestionCount())
        return true;
    // With 12 questions, answering question 11 steps to 12, is pulled back to 11 and returns
    // false.
    current = QuestionCount() - 1;
    return false;
}

int AstrologyTest::Score() const
{
    int score = 0;
    for (int q = 0; q < QuestionCount(); ++q)
        if (GivenAnswers[q] == RightAnswers[q])
            ++score;
    return score;
}

QList<ReportPart> AstrologyTest::ReportParts() const
{
    QList<ReportPart> parts;
    parts << ReportPart{QStringLiteral("Velmora Learn Astrology Result") + CrLf + CrLf, true}
          << ReportPart{Run.SubjectCaption + QStringLiteral(" - ") + Run.AttributeCaption + CrLf + CrLf, true};
    for (int q = 0; q < QuestionCount(); ++q) {
        // The question is named by the item's NameColumn entry, which for houses is the sign
        // title.
        parts << ReportPart{QStringLiteral("Question: ") + Slot(Run.NameColumn, QuestionItems[q]) + CrLf, true}
              << ReportPart{QStringLiteral("Correct Answer: "), true} << ReportPart{RightAnswers[q] + CrLf, false}
              << ReportPart{QStringLiteral("Your Answer: "), true} << ReportPart{GivenAnswers[q] + CrLf + CrLf, false};
    }
    // Ends in the tally, for example "9 Correct out of 12 Questions".
    parts << ReportPart{QStringLiteral("%1 Correct out of %2 Questions").arg(Score()).arg(QuestionCount()), true};
    return parts;
}

QString AstrologyTest::ReportText() const { return ReportPlainText(ReportParts()); }

void AstrologyTest::EndRun()
{
    // Index 0 makes the next ShowTestQuestion build a fresh test.
    Run.CurrentIndex = 0;
    Run.ReleaseColumns();
    QuestionItems.clear();
    RightAnswers.clear();
    GivenAnswers.clear();
}

} // namespace modLearnAstrologyTest
