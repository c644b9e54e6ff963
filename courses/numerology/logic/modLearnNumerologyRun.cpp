// The numerology wizard state, its flow and the learn pages.
#include "courses/numerology/logic/modLearnNumerologyRun.h"

#include <algorithm>

namespace modLearnNumerologyRun {

using namespace modLearnNumerology;

namespace {

// Separates the lines of every learn-page text built here, so that each text ends its lines in CR
// LF as the header requires.
const QString CrLf = QStringLiteral("\r\n");
// The highest valid subject index. The walks and bounds checks below all treat it as an inclusive
// upper limit.
constexpr int LastSubject = SubjectCount - 1;

} // namespace

// CurrentIndex also counts test questions, so it can lie outside the subject range. Both page
// builders check it here before they index the tables.
bool NumerologyRun::subjectOnScreen() const { return CurrentIndex >= 0 && CurrentIndex <= LastSubject; }

// Refills the tables first, so the page has text even when it is the first thing read. When no
// subject is on screen, it returns a LearnPage with both strings empty.
LearnPage NumerologyRun::ShowSignificancePage()
{
    Tables.FillNumerologyTables();
    LearnPage page;
    if (!subjectOnScreen())
        return page;
    page.subject = Tables.SubjectName[CurrentIndex];
    page.text = QStringLiteral("Significance") + CrLf + Tables.Significance[CurrentIndex] + CrLf + CrLf
        + QStringLiteral("Calculation") + CrLf + Tables.Calculation[CurrentIndex];
    return page;
}

// Writes one block for each entry from SubjectStart to SubjectEnd, both inclusive. Each block is
// "<name> <number>", then the entry's text, then a blank line. A range of 0..10 gives eleven
// blocks, and the text ends in CR LF CR LF.
LearnPage NumerologyRun::ShowInterpretationPage()
{
    Tables.FillNumerologyTables();
    LearnPage page;
    if (!subjectOnScreen())
        return page;
    page.subject = Tables.SubjectName[CurrentIndex];
    for (int e = Tables.SubjectStart[CurrentIndex]; e <= Tables.SubjectEnd[CurrentIndex]; ++e)
        page.text += Tables.SubjectName[CurrentIndex] + QLatin1Char(' ') + QString::number(Tables.InterpNumber[e]) + CrLf
            + Tables.InterpText[e] + CrLf + CrLf;
    return page;
}

// Scans only 0..LastSubject, so the spare slot of SubjectChosen never counts.
int NumerologyRun::LowestChosenSubject() const
{
    for (int s = 0; s <= LastSubject; ++s)
        if (SubjectChosen[s])
            return s;
    return -1;
}

// LearnMode is reset before the check. A missing or invalid choice (e.g. -1) therefore leaves test
// mode set and returns the message with the start page kept.
Step NumerologyRun::Proceed(int mainChoice)
{
    LearnMode = false;
    if (mainChoice != 0 && mainChoice != 1)
        return {Page::Start, SelectOptionMessage};
    LearnMode = mainChoice == 0;
    return {Page::Options};
}

// An invalid choice leaves BySignificance false. Option 1 leads to the subject-choice page in both
// learn and test mode. Option 0 leads to the learn page or the question page, depending on
// LearnMode.
Step NumerologyRun::ChooseOption(int option)
{
    BySignificance = false;
    if (option != 0 && option != 1)
        return {Page::Options, SelectOptionMessage};
    BySignificance = option == 0;
    CurrentIndex = 0;
    if (!BySignificance)
        return {Page::SubjectChoice};
    return {LearnMode ? Page::Learn : Page::Question};
}

// With no tick, SubjectChosen is left as it was. In learn mode with ticks on 3 and 7, CurrentIndex
// becomes 3. The cast cannot receive -1 here, because a tick was found above.
Step NumerologyRun::ChooseSubjects(const SubjectTicks& ticked)
{
    if (std::find(ticked.begin(), ticked.end(), true) == ticked.end())
        return {Page::SubjectChoice, SelectAtLeastOneMessage};
    std::copy(ticked.begin(), ticked.end(), SubjectChosen.begin());
    CurrentIndex = 0;
    if (!LearnMode)
        return {Page::Question};
    CurrentIndex = static_cast<std::int16_t>(LowestChosenSubject());
    return {Page::Learn};
}

// The subject-choice caption always says "By Interpretation", since only option 1 reaches that
// page. In learn mode that gives "Learn By Interpretation". The return after the switch covers
// values outside the enum.
QString NumerologyRun::FrameCaption(Page page) const
{
    const QString mode = LearnMode ? QStringLiteral("Learn") : QStringLiteral("Test");
    const QString kind = BySignificance ? QStringLiteral("Significance") : QStringLiteral("Interpretation");
    switch (page) {
    case Page::Start:
        return QString();
    case Page::Options:
        return mode + QStringLiteral(" Options");
    case Page::Learn:
        return QStringLiteral("Learn By ") + kind;
    case Page::SubjectChoice:
        return mode + QStringLiteral(" By Interpretation");
    case Page::Question:
        return QStringLiteral("Test By ") + kind;
    case Page::Result:
        return QStringLiteral("Test Result: ") + kind;
    }
    return QString();
}

LearnPage NumerologyRun::ShowLearnPage() { return BySignificance ? ShowSignificancePage() : ShowInterpretationPage(); }

// By significance, the index steps by one and clamps at LastSubject. By interpretation, it jumps
// to the next ticked subject. With ticks on 3 and 7, Next from 3 gives 7, and Next from 7 returns
// the message with 7 kept.
Step NumerologyRun::NextLearnPage()
{
    if (BySignificance) {
        if (CurrentIndex + 1 > LastSubject) {
            CurrentIndex = LastSubject;
            return {Page::Learn, LastRecordMessage};
        }
        ++CurrentIndex;
        return {Page::Learn};
    }
    for (int s = CurrentIndex + 1; s <= LastSubject; ++s) {
        if (SubjectChosen[s]) {
            CurrentIndex = static_cast<std::int16_t>(s);
            return {Page::Learn};
        }
    }
    return {Page::Learn, LastRecordMessage};
}

// Mirrors NextLearnPage. With ticks on 3 and 7, Previous from 7 gives 3, and Previous from 3
// returns FirstRecordMessage with 3 kept.
Step NumerologyRun::PreviousLearnPage()
{
    if (BySignificance) {
        if (CurrentIndex - 1 < 0) {
            CurrentIndex = 0;
            return {Page::Learn, FirstRecordMessage};
        }
        --CurrentIndex;
        return {Page::Learn};
    }
    for (int s = CurrentIndex - 1; s >= 0; --s) {
        if (SubjectChosen[s]) {
            CurrentIndex = static_cast<std::int16_t>(s);
            return {Page::Learn};
        }
    }
    return {Page::Learn, FirstRecordMessage};
}

} // namespace modLearnNumerologyRun
