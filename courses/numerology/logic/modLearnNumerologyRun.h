#pragma once
// The numerology course state that the wizard sets (learn or test, by significance or by
// interpretation, the subjects chosen, the page or question on screen), the wizard's flow from
// the choices its pages send, and the learn pages: their texts and the walk from subject to
// subject. QtCore only; the course window owns the state and shows the pages.
#include <QString>
#include <array>
#include <cstdint>

#include "courses/numerology/logic/modLearnNumerology.h"

namespace modLearnNumerologyRun {

inline constexpr char SelectOptionMessage[] = "Please select an option";
inline constexpr char SelectAtLeastOneMessage[] = "Please select at least one option";
inline constexpr char FirstRecordMessage[] = "You are at the first record";
inline constexpr char LastRecordMessage[] = "You are at the last record";

// The wizard's pages, in the order of the frames fraOption 0..5.
enum class Page { Start, Options, Learn, SubjectChoice, Question, Result };

// Where a wizard command leads: the page to bring to the front or, when message is set, the
// message to show while the page on screen stays.
struct Step {
    Page page = Page::Start;
    const char* message = nullptr;
    bool operator==(const Step&) const = default;
};

// The ticks of the subject-choice page, subject by subject.
using SubjectTicks = std::array<bool, modLearnNumerology::SubjectCount>;

// What the learn page shows: the subject's name and the text of its box, lines ending in CR LF.
struct LearnPage {
    QString subject;
    QString text;
};

class NumerologyRun {
public:
    // True to learn, false to take a test; set on the start page.
    bool LearnMode = false;
    // True by significance, false by interpretation; set on the options page.
    bool BySignificance = false;
    // On a learn page the subject shown (0..14); in a test the number of the question, from 0.
    std::int16_t CurrentIndex = 0;
    // The subjects ticked on the subject-choice page (slot 15 unused).
    std::array<bool, modLearnNumerology::SubjectSlots> SubjectChosen{};
    // The content the pages and the tests read.
    modLearnNumerology::NumerologyTables Tables;

    // "Click Here To Proceed" with the start page's choice: 0 learn, 1 test, -1 none. Leads to
    // the options page.
    Step Proceed(int mainChoice);
    // "Next" on the options page with its choice: 0 by significance, 1 by interpretation, -1
    // none. Leads to the learn page (learn by significance), the subject-choice page (by
    // interpretation) or the question page (test by significance), with CurrentIndex 0.
    Step ChooseOption(int option);
    // "Next" on the subject-choice page with its ticks: records them as SubjectChosen and leads
    // to the question page (test, CurrentIndex 0) or to the learn page of the lowest ticked
    // subject.
    Step ChooseSubjects(const SubjectTicks& ticked);

    // The caption of a page's frame, as learning or testing and the kind of test give it; the
    // start page has none.
    QString FrameCaption(Page page) const;

    // Subject CurrentIndex as the learn page shows it: by significance or by interpretation.
    LearnPage ShowLearnPage();
    // Subject CurrentIndex by significance: "Significance", its text, "Calculation", its text.
    LearnPage ShowSignificancePage();
    // Every value of subject CurrentIndex, each heading followed by its interpretation.
    LearnPage ShowInterpretationPage();

    // The lowest chosen subject, or -1 when none is chosen.
    int LowestChosenSubject() const;

    // Steps to the next or previous subject of the walk: all 15 by significance, the chosen ones
    // by interpretation. At the end of the walk the step carries LastRecordMessage or
    // FirstRecordMessage, and CurrentIndex names the subject that stays on screen.
    Step NextLearnPage();
    Step PreviousLearnPage();

private:
    bool subjectOnScreen() const;
};

} // namespace modLearnNumerologyRun
