/*
 * Builds the three-step test set-up wizard as frames in a stacked widget and keeps the choices
 * made in them as one SetUpChoice value. The constructor adds the subject, position and level
 * steps in that order through addStep, so a step's place in testSteps is also its index in steps,
 * instructions and firstChoices, and ShowStep uses the SetUpStep value as that index. Radio pairs
 * write their picked index into m_choice through holdPick, and the position check boxes write
 * their ticks into m_choice.Positions. Each Back or Next press emits its button index with
 * m_choice as it stands. TakeFocus hands the shown step's instruction and a choice to that step's
 * answer group.
 */
#include "courses/runes/runes_test_set_up_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "courses/runes/runes_widgets.h"
#include "shell/answer_group.h"

using namespace modLearnRunesTest;
using namespace runes_widgets;

// What a step shows and the indices of its controls in the page's control arrays.
struct RunesTestSetUpPage::Step {
    // Object name of the step's answer group frame.
    const char* frame;
    // Index into lblCaptions of the label that shows instructionText above the choices.
    int instruction; // lblCaptions
    const char* instructionText;
    // Base object name of the choice buttons; elementName numbers them from 0.
    const char* choices;
    // For example, the position step has 4 here, so its three descriptions are fraCaptions 4, 5
    // and 6; subjects take 0 and 1 and levels 2 and 3, which fills all seven slots.
    int firstFrame; // fraCaptions of the first choice; the others follow
    int back;       // cmdTestBack, or -1 for none
    int next;       // cmdTestNext
};

// One choice of a step: its caption, and its description in a small frame.
struct RunesTestSetUpPage::Choice {
    const char* caption;
    const char* title;
    int label; // lblCaptions
    // Shown in the description frame and also set as the button's accessible description.
    const char* description;
};

RunesTestSetUpPage::RunesTestSetUpPage(QWidget* parent) : QWidget(parent)
{
    // The page and its parts get object names from elementName and named, so they can be found by
    // name.
    setObjectName(QStringLiteral("picTestSetUp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    testSteps = named(new QStackedWidget(this), QStringLiteral("testSteps"));
    layout->addWidget(testSteps);

    // The subject step has no Back button (-1) and uses Next 0.
    addStep(Step{"fraTestSubjects", 2, "Select your preferred test set up.", "optTestSubjects", 0, -1, 0},
            std::array<Choice, 2>{{
                {"Stone Meanings", "Stone Meanings", 0,
                 "Stone Meanings lets you to test your ability to interpret the different meanings of the different "
                 "rune stones."},
                {"Stone Keywords", "Stone Keywords", 1,
                 "Each rune stone is associated with a particular keyword. Stone Keywords help you to interpret the "
                 "keywords associated with the different rune stones."},
            }},
            optTestSubjects);
    // The position step uses Back 0 and Next 1. It is the only step with check boxes, so more than
    // one position can be chosen at once.
    addStep(Step{"fraTestType", 8, "Select your preferred position.", "chkTestType", 4, 0, 1},
            std::array<Choice, 3>{{
                {"Upright Stones", "Upright Stones", 6,
                 "This displays the meanings of the image of the stone seen in the upright position."},
                {"Reversed Stones", "Reversed Stones", 7,
                 "This displays the reverse meanings of the reversed image of the stone seen in the reversed position."},
                {"Merkstave Stones", "Markstave Stones", 9,
                 "This displays the meanings of the image of the stone seen in the markstave position."},
            }},
            chkTestType);
    // The level step uses Back 1 and Next 2, which makes its button indices the step number minus
    // one.
    addStep(Step{"fraTestLevel", 5, "Select your preferred level.", "optTestLevel", 2, 1, 2},
            std::array<Choice, 2>{{
                {"Beginner", "Beginner", 3,
                 "This is the best test set up for the learners of the subject. This allows you to test your skills "
                 "at a very basic level."},
                {"Advanced", "Advanced", 4,
                 "This set up allows you to test your skills at a higher level. This is the ideal level for the "
                 "experienced people."},
            }},
            optTestLevel);

    // The pointers go to members of m_choice, which lives as long as the page and its buttons.
    holdPick(optTestSubjects, &m_choice.Subject);
    holdPick(optTestLevel, &m_choice.Level);
    // Every change of a position's tick (mouse, keyboard, program or a screen reader's toggle) is the choice.
    for (int i = 0; i < int(chkTestType.size()); ++i)
        connect(chkTestType[i], &QCheckBox::toggled, this, [this, i](bool on) { m_choice.Positions[std::size_t(i)] = on; });
}

// Grid layout: the instruction spans both columns in row 0, and choice i takes row i + 1. Row N +
// 1 stretches and the buttons sit in row N + 2. With N = 3 the choices fill rows 1 to 3, row 4
// takes the spare height and the buttons go in row 5.
template <typename Button, std::size_t N>
void RunesTestSetUpPage::addStep(const Step& step, const std::array<Choice, N>& rows, std::array<Button*, N>& choices)
{
    auto* frame = named(new AnswerGroup, QString::fromLatin1(step.frame));
    auto* grid = new QGridLayout(frame);
    // Only the description column stretches, so the buttons in column 0 keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);
    lblCaptions[step.instruction] = makeTitle(elementName("lblCaptions", step.instruction),
                                              QString::fromLatin1(step.instructionText), frame, 11);
    grid->addWidget(lblCaptions[step.instruction], 0, 0, 1, 2);
    for (int i = 0; i < int(N); ++i) {
        const Choice& row = rows[std::size_t(i)];
        const int box = step.firstFrame + i;
        choices[i] = make<Button>(elementName(step.choices, i), QString::fromLatin1(row.caption), frame);
        // A screen reader reads the choice's description with it, as the eye reads it beside it.
        choices[i]->setAccessibleDescription(QString::fromLatin1(row.description));
        fraCaptions[box] = make<QGroupBox>(elementName("fraCaptions", box), QString::fromLatin1(row.title), frame);
        lblCaptions[row.label] = makeText(elementName("lblCaptions", row.label), QString::fromLatin1(row.description),
                                          fraCaptions[box]);
        (new QVBoxLayout(fraCaptions[box]))->addWidget(lblCaptions[row.label]);
        // The button is aligned to the top of its row, level with the first line of a description
        // that may wrap over several lines.
        grid->addWidget(choices[i], i + 1, 0, Qt::AlignTop);
        grid->addWidget(fraCaptions[box], i + 1, 1);
    }

    auto* buttons = new QHBoxLayout;
    // Only steps with a back index of 0 or more get a Back button.
    if (const int back = step.back; back >= 0) {
        cmdTestBack[back] = make<QPushButton>(elementName("cmdTestBack", back), QStringLiteral("Back"), frame);
        // The lambda captures the button index, so the one slot knows which step's Back was
        // pressed.
        connect(cmdTestBack[back], &QPushButton::clicked, this, [this, back] { cmdTestBack_Click(back); });
        buttons->addWidget(cmdTestBack[back]);
    }
    // The stretch pushes Next to the right edge, and Back, where a step has one, to the left.
    buttons->addStretch(1);
    const int next = step.next;
    cmdTestNext[next] = make<QPushButton>(elementName("cmdTestNext", next), QStringLiteral("Next"), frame);
    connect(cmdTestNext[next], &QPushButton::clicked, this, [this, next] { cmdTestNext_Click(next); });
    buttons->addWidget(cmdTestNext[next]);
    grid->setRowStretch(int(N) + 1, 1);
    grid->addLayout(buttons, int(N) + 2, 0, 1, 2);

    // The count before addWidget is the index the frame gets in the stack, so these arrays match
    // the order of the stack.
    const auto index = std::size_t(testSteps->count());
    steps[index] = frame;
    instructions[index] = QString::fromLatin1(step.instructionText);
    // Used by TakeFocus when none of the step's choices is checked.
    firstChoices[index] = choices[0];
    testSteps->addWidget(frame);
}

// A false toggle clears the choice only when the held value is this option. For example, with 0
// held and option 1 picked, the true toggle of 1 sets 1 and the false toggle of 0 leaves it alone,
// whichever of the two arrives first.
void RunesTestSetUpPage::holdPick(const std::array<QRadioButton*, 2>& options, int* choice)
{
    for (int i = 0; i < int(options.size()); ++i)
        connect(options[std::size_t(i)], &QRadioButton::toggled, this, [choice, i](bool on) {
            if (on)
                *choice = i;
            else if (*choice == i)
                *choice = SetUpChoice::NoChoice;
        });
}

void RunesTestSetUpPage::ShowStep(SetUpStep step) { testSteps->setCurrentWidget(steps[std::size_t(step)]); }

// Takes the first checked button found among the frame's children, or the step's first choice if
// none is checked. On the position step with several ticks, that is the first one findChildren
// returns.
void RunesTestSetUpPage::TakeFocus()
{
    const auto index = std::size_t(testSteps->currentIndex());
    QAbstractButton* choice = firstChoices[index];
    // The isCheckable test skips the Back and Next push buttons, which are children of the same
    // frame.
    for (QAbstractButton* made : steps[index]->findChildren<QAbstractButton*>())
        if (made->isCheckable() && made->isChecked()) {
            choice = made;
            break;
        }
    steps[index]->ask(instructions[index], choice);
}

// The index tells the receiver which step's Next was pressed.
void RunesTestSetUpPage::cmdTestNext_Click(int index) { emit nextPressed(index, m_choice); }

void RunesTestSetUpPage::cmdTestBack_Click(int index) { emit backPressed(index, m_choice); }
