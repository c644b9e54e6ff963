#include "courses/runes/runes_test_set_up_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "courses/runes/runes_widgets.h"

using namespace modLearnRunesTest;
using namespace runes_widgets;

RunesTestSetUpPage::RunesTestSetUpPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTestSetUp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    testSteps = named(new QStackedWidget(this), QStringLiteral("testSteps"));
    layout->addWidget(testSteps);
    buildSubjectStep();
    buildPositionStep();
    buildLevelStep();
}

void RunesTestSetUpPage::buildSubjectStep()
{
    auto [step, grid] = makeStep("fraTestSubjects", 2, QStringLiteral("Select your preferred test set up."));
    optTestSubjects[0] = make<QRadioButton>(elementName("optTestSubjects", 0), QStringLiteral("Stone Meanings"), step);
    optTestSubjects[1] = make<QRadioButton>(elementName("optTestSubjects", 1), QStringLiteral("Stone Keywords"), step);
    addChoice(grid, 1, optTestSubjects[0], 0, 0, QStringLiteral("Stone Meanings"),
              QStringLiteral("Stone Meanings lets you to test your ability to interpret the different meanings of "
                             "the different rune stones."));
    addChoice(grid, 2, optTestSubjects[1], 1, 1, QStringLiteral("Stone Keywords"),
              QStringLiteral("Each rune stone is associated with a particular keyword. Stone Keywords help you to "
                             "interpret the keywords associated with the different rune stones."));
    addButtons(grid, 3, -1, 0);
    holdPick(optTestSubjects, &m_choice.Subject);
}

void RunesTestSetUpPage::buildPositionStep()
{
    auto [step, grid] = makeStep("fraTestType", 8, QStringLiteral("Select your preferred position."));
    const std::array<const char*, 3> captions{"Upright Stones", "Reversed Stones", "Merkstave Stones"};
    for (int i = 0; i < 3; ++i) {
        chkTestType[i] = make<QCheckBox>(elementName("chkTestType", i), QString::fromLatin1(captions[i]), step);
        // Every change of the tick (mouse, keyboard, program or a screen reader's toggle) is the choice.
        connect(chkTestType[i], &QCheckBox::toggled, this, [this, i](bool on) { m_choice.Positions[std::size_t(i)] = on; });
    }
    addChoice(grid, 1, chkTestType[0], 4, 6, QStringLiteral("Upright Stones"),
              QStringLiteral("This displays the meanings of the image of the stone seen in the upright position."));
    addChoice(grid, 2, chkTestType[1], 5, 7, QStringLiteral("Reversed Stones"),
              QStringLiteral("This displays the reverse meanings of the reversed image of the stone seen in the "
                             "reversed position."));
    addChoice(grid, 3, chkTestType[2], 6, 9, QStringLiteral("Markstave Stones"),
              QStringLiteral("This displays the meanings of the image of the stone seen in the markstave position."));
    addButtons(grid, 4, 0, 1);
}

void RunesTestSetUpPage::buildLevelStep()
{
    auto [step, grid] = makeStep("fraTestLevel", 5, QStringLiteral("Select your preferred level."));
    optTestLevel[0] = make<QRadioButton>(elementName("optTestLevel", 0), QStringLiteral("Beginner"), step);
    optTestLevel[1] = make<QRadioButton>(elementName("optTestLevel", 1), QStringLiteral("Advanced"), step);
    addChoice(grid, 1, optTestLevel[0], 2, 3, QStringLiteral("Beginner"),
              QStringLiteral("This is the best test set up for the learners of the subject. This allows you to test "
                             "your skills at a very basic level."));
    addChoice(grid, 2, optTestLevel[1], 3, 4, QStringLiteral("Advanced"),
              QStringLiteral("This set up allows you to test your skills at a higher level. This is the ideal level "
                             "for the experienced people."));
    addButtons(grid, 3, 1, 2);
    holdPick(optTestLevel, &m_choice.Level);
}

std::pair<QFrame*, QGridLayout*> RunesTestSetUpPage::makeStep(const char* name, int instruction, const QString& text)
{
    auto* step = named(new QFrame, QString::fromLatin1(name));
    auto* grid = new QGridLayout(step);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);
    lblCaptions[instruction] = makeTitle(elementName("lblCaptions", instruction), text, step, 11);
    grid->addWidget(lblCaptions[instruction], 0, 0, 1, 2);
    steps[std::size_t(testSteps->count())] = step;
    testSteps->addWidget(step);
    return {step, grid};
}

void RunesTestSetUpPage::addChoice(QGridLayout* grid, int row, QAbstractButton* choice, int frame, int label,
                                   const QString& title, const QString& text)
{
    QWidget* step = grid->parentWidget();
    fraCaptions[frame] = make<QGroupBox>(elementName("fraCaptions", frame), title, step);
    lblCaptions[label] = makeText(elementName("lblCaptions", label), text, fraCaptions[frame]);
    (new QVBoxLayout(fraCaptions[frame]))->addWidget(lblCaptions[label]);
    grid->addWidget(choice, row, 0, Qt::AlignTop);
    grid->addWidget(fraCaptions[frame], row, 1);
}

void RunesTestSetUpPage::addButtons(QGridLayout* grid, int row, int back, int next)
{
    QWidget* step = grid->parentWidget();
    auto* buttons = new QHBoxLayout;
    if (back >= 0) {
        cmdTestBack[back] = make<QPushButton>(elementName("cmdTestBack", back), QStringLiteral("Back"), step);
        connect(cmdTestBack[back], &QPushButton::clicked, this, [this, back] { cmdTestBack_Click(back); });
        buttons->addWidget(cmdTestBack[back]);
    }
    buttons->addStretch(1);
    cmdTestNext[next] = make<QPushButton>(elementName("cmdTestNext", next), QStringLiteral("Next"), step);
    connect(cmdTestNext[next], &QPushButton::clicked, this, [this, next] { cmdTestNext_Click(next); });
    buttons->addWidget(cmdTestNext[next]);
    grid->setRowStretch(row, 1);
    grid->addLayout(buttons, row + 1, 0, 1, 2);
}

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

void RunesTestSetUpPage::cmdTestNext_Click(int index) { emit nextPressed(index, m_choice); }

void RunesTestSetUpPage::cmdTestBack_Click(int index) { emit backPressed(index, m_choice); }
