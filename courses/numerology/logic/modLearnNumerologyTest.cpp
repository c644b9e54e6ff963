// The numerology tests: question sets, rows, answers, score and report.
#include "courses/numerology/logic/modLearnNumerologyTest.h"

#include <algorithm>
#include <vector>

#include "platform/random.h"

namespace modLearnNumerologyTest {

using namespace modLearnNumerology;

namespace {

// Line separator of the report and the printout texts.
const QString CrLf = QStringLiteral("\r\n");

// The correct text goes into row 0..3: the factor is 4, so row 4 never holds it by this draw.
constexpr int CorrectRowFactor = 4;
// Wrong rows are drawn from entries 0..169; the last entry is never one of them.
constexpr int RowEntryFactor = EntryCount - 1;

// Draws count numbers with draw(), throwing away a number already drawn in this series.
template <typename Draw>
std::vector<int> drawDistinct(int count, Draw draw)
{
    std::vector<int> drawn;
    drawn.reserve(std::size_t(count));
    // Loops until count distinct values are held. The draw must therefore be able to yield at
    // least count different numbers, or the loop never ends.
    while (int(drawn.size()) < count) {
        const int value = draw();
        // A linear search over the values kept so far. The result keeps the order in which the
        // values were first drawn.
        if (std::find(drawn.begin(), drawn.end(), value) == drawn.end())
            drawn.push_back(value);
    }
    return drawn;
}

} // namespace

// Reseeds on every call, then draws with the factor n. As the CorrectRowFactor note says, a factor
// of 4 yields rows 0..3.
int DrawIndex(int n)
{
    platform::Randomize();
    return platform::RndInt(n);
}

// Scales Rnd() over the subject's entry span, shifts it by SubjectStart and rounds half to even.
// For example, with start 10, end 20 and r = 0.25: 10 * 0.25 + 10 = 12.5, which rounds to 12.
int DrawEntryOf(const NumerologyTables& tables, int subject)
{
    platform::Randomize();
    const float r = static_cast<float>(platform::Rnd());
    const float span = static_cast<float>(tables.SubjectEnd[subject] - tables.SubjectStart[subject]);
    const float value = span * r + static_cast<float>(tables.SubjectStart[subject]);
    return platform::RoundHalfEven(value);
}

// Fills RowDraws with RowCount distinct indexes, so the factor must allow at least RowCount
// different values.
void NumerologyTest::drawRows(int factor)
{
    const std::vector<int> rows = drawDistinct(RowCount, [factor] { return DrawIndex(factor); });
    std::copy(rows.begin(), rows.end(), RowDraws.begin());
}

// Numbers from 1. CurrentIndex 0 in a set of 10 reads "Question 1 of 10".
QString NumerologyTest::questionNo(int of) const
{
    return QStringLiteral("Question %1 of %2").arg(Run.CurrentIndex + 1).arg(of);
}

// The entry asked by question q, or entry 0 outside the set.
int NumerologyTest::itemOf(int q) const { return q >= 0 && q < TestItems.size() ? TestItems[q] : 0; }

// Any question index outside the significance set falls back to subject 0.
int NumerologyTest::subjectOfQuestion(int q) const
{
    return q >= 0 && q < SignificanceQuestionCount ? QuestionSubjects[q] : 0;
}

// Clearing TestBuilt makes the next ShowQuestion build a fresh question set.
void NumerologyTest::clearQuestionSet()
{
    TestBuilt = false;
    QuestionSubjects.fill(0);
    SignificanceAnswers.fill(QString());
    TestItems.clear();
    InterpretationAnswers.clear();
}

// Picks SignificanceQuestionCount distinct subjects, one per question. The count must not exceed
// SubjectCount.
void NumerologyTest::buildSignificanceSet()
{
    TestBuilt = true;
    const std::vector<int> subjects
        = drawDistinct(SignificanceQuestionCount, [] { return DrawIndex(SubjectCount); });
    for (int q = 0; q < SignificanceQuestionCount; ++q)
        QuestionSubjects[q] = static_cast<std::int16_t>(subjects[std::size_t(q)]);
}

// The list starts with one zero slot and grows by ValuesPerSubject for each ticked subject, while
// writing starts at position 0. One slot at the end therefore stays 0. With two ticks and three
// values each, the size goes 1, 4, 7, slots 0..5 are filled and slot 6 is 0.
void NumerologyTest::buildInterpretationSet()
{
    TestBuilt = true;
    TestItems = QList<std::int16_t>(1, 0);
    int position = 0;
    for (int s = 0; s < SubjectCount; ++s) {
        if (!Run.SubjectChosen[s])
            continue;
        TestItems.resize(TestItems.size() + ValuesPerSubject, 0);
        for (int entry : drawDistinct(ValuesPerSubject, [this, s] { return DrawEntryOf(Run.Tables, s); }))
            TestItems[position++] = static_cast<std::int16_t>(entry);
    }
    InterpretationAnswers = QStringList(TestItems.size());
}

// Leaves out the trailing zero slot, so the seven-slot example above counts six questions.
int NumerologyTest::InterpretationQuestionCount() const { return TestItems.isEmpty() ? 0 : int(TestItems.size()) - 1; }

int NumerologyTest::QuestionCount() const
{
    return Run.BySignificance ? SignificanceQuestionCount : InterpretationQuestionCount();
}

void NumerologyTest::StartTest() { clearQuestionSet(); }

// Clears any earlier set before showing the first question, so each test draws its own questions.
Question NumerologyTest::BeginTest()
{
    StartTest();
    return ShowQuestion();
}

Question NumerologyTest::ShowQuestion()
{
    return Run.BySignificance ? ShowSignificanceQuestion() : ShowInterpretationQuestion();
}

// The set is built on the first question only. The wrong rows are drawn anew for every question,
// and then the row chosen as correct is overwritten with the asked subject's text.
Question NumerologyTest::ShowSignificanceQuestion()
{
    if (!TestBuilt)
        buildSignificanceSet();
    drawRows(SubjectCount);
    Run.Tables.FillNumerologyTables();
    CorrectRow = DrawIndex(CorrectRowFactor);
    const int asked = subjectOfQuestion(Run.CurrentIndex);
    Question question;
    for (int j = 0; j < RowCount; ++j)
        RowTexts[j] = Run.Tables.Significance[j == CorrectRow ? asked : RowDraws[j]];
    question.options = RowTexts;
    question.subjectName = Run.Tables.SubjectName[asked];
    question.questionNo = questionNo(SignificanceQuestionCount);
    return question;
}

// The tables are filled before the set is built, because DrawEntryOf reads SubjectStart and
// SubjectEnd from them.
Question NumerologyTest::ShowInterpretationQuestion()
{
    Run.Tables.FillNumerologyTables();
    if (!TestBuilt)
        buildInterpretationSet();
    drawRows(RowEntryFactor);
    CorrectRow = DrawIndex(CorrectRowFactor);
    const int item = itemOf(Run.CurrentIndex);
    Question question;
    for (int j = 0; j < RowCount; ++j)
        RowTexts[j] = Run.Tables.InterpText[j == CorrectRow ? item : RowDraws[j]];
    question.options = RowTexts;
    question.subjectName = EntryHeading(item);
    question.questionNo = questionNo(InterpretationQuestionCount());
    return question;
}

// A row outside 0..RowCount-1 returns NoSelection and leaves CurrentIndex unchanged. For a test of
// 10 questions, answering index 9 moves the index to 10, which exceeds 9, so the step is Finished.
AnswerStep NumerologyTest::AnswerQuestion(int selectedRow)
{
    if (selectedRow < 0 || selectedRow >= RowCount)
        return AnswerStep::NoSelection;
    // The boxes are read-only, so the row's text is what its box holds.
    const QString& chosen = RowTexts[selectedRow];
    std::int16_t& current = Run.CurrentIndex;
    if (Run.BySignificance) {
        if (current >= 0 && current < SignificanceQuestionCount)
            SignificanceAnswers[current] = chosen;
    } else if (current >= 0 && current < InterpretationAnswers.size()) {
        InterpretationAnswers[current] = chosen;
    }
    ++current;
    return current <= QuestionCount() - 1 ? AnswerStep::NextQuestion : AnswerStep::Finished;
}

// Each question adds a heading part flagged true and an answer block flagged false. value(q) gives
// an empty answer for a question with no stored answer. The last part is the tally, e.g. "7
// Correct out of 10 Questions".
Report NumerologyTest::buildReport() const
{
    const NumerologyTables& tables = Run.Tables;
    Report report;
    report.questions = QuestionCount();
    report.caption = Run.FrameCaption(modLearnNumerologyRun::Page::Result);
    for (int q = 0; q < report.questions; ++q) {
        QString heading;
        QString correct;
        QString given;
        if (Run.BySignificance) {
            const int s = subjectOfQuestion(q);
            heading = tables.SubjectName[s];
            correct = tables.Significance[s];
            given = SignificanceAnswers[q];
        } else {
            const int item = itemOf(q);
            heading = EntryHeading(item);
            correct = tables.InterpText[item];
            given = InterpretationAnswers.value(q);
        }
        report.parts << ReportPart{heading + CrLf, true}
                     << ReportPart{QStringLiteral("Your Choice: ") + CrLf + given + CrLf
                                       + QStringLiteral("Correct Choice: ") + CrLf + correct + CrLf + CrLf,
                                   false};
        // Answers count by their text, exactly and case-sensitively.
        if (correct == given)
            ++report.score;
    }
    report.parts << ReportPart{
        QStringLiteral("%1 Correct out of %2 Questions").arg(report.score).arg(report.questions), false};
    return report;
}

// The report must be built first, because EndTest clears the answers, the question set and the
// ticks it reads.
Report NumerologyTest::ShowNumerologyResult()
{
    Report report = buildReport();
    EndTest();
    return report;
}

// Clears every slot of SubjectChosen, including the spare one, so the next test starts with no
// ticks.
void NumerologyTest::EndTest()
{
    clearQuestionSet();
    Run.SubjectChosen.fill(false);
}

QString ReportLine(const QString& makerSite) { return QStringLiteral("Report Generated By ") + makerSite; }

// Puts the report line above and below the report, each time separated from it by a blank line.
QString PrintoutText(const QString& reportText, const QString& makerSite)
{
    return ReportLine(makerSite) + CrLf + CrLf + reportText + CrLf + CrLf + ReportLine(makerSite);
}

} // namespace modLearnNumerologyTest
