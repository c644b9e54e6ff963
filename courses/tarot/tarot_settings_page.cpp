/*
 * Builds the tarot settings page and keeps two values, m_cards and m_test, in step with its boxes.
 * Each box or option is wired through onToggle, so any change of its state first writes the value
 * and then runs the page's rule for it: a suit always stays ticked, the suits follow Minor Arcana,
 * and Reversed follows the arcana and the test type. The rules reach the window only through
 * signals: arcanaChosen, heightMissing, and studyRequested or testRequested once SelectionChosen
 * passes. LoadSettings replays stored values through the same boxes so that the same rules run,
 * and cmdSaveSettings_Click writes the values back in one save.
 */
#include "courses/tarot/tarot_settings_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "courses/tarot/logic/tarot_settings.h"
#include "courses/tarot/tarot_startup_frame.h"
#include "platform/message_box.h"
#include "shell/course_widgets.h"

using course_widgets::elementName;
using course_widgets::make;
using course_widgets::makeButton;
using course_widgets::makeText;
using course_widgets::named;

namespace {

// Put in front of the test-type and level help texts, the two settings that apply only to the
// test.
const QString TestOnly = QStringLiteral("This option applies only when taking the test.\n");

const QString CardChoiceHelp = QStringLiteral(
    "Here you can select the cards you want to practice / memorize. You can change these whenever you want or when "
    "you have cleared one objective.");
const QString ReversedHelp = QStringLiteral(
    "Since the keywords for both upright & reversed are the same, during keyword test, reversed or upright will not "
    "be taken into account. Also during the memorizing process everything - upright, reversed & keywords - are shown "
    "in one screen.");
const QString TestTypeHelp = TestOnly + QStringLiteral(
    "You can choose to take the test based on keywords or descriptions. It is important to remember that when doing "
    "an actual reading, the meaning of the card changes  depending upon the question asked. So knowing the keywords "
    "related to a particular card is more important. ");
const QString LevelHelp = TestOnly + QStringLiteral(
    "Here you can choose the level of difficulty while taking a test. The difficulty increases with each level.   ");

// Index i names box or option i: the suit order matches m_cards.Suits and the save order, the
// test-type index is cast to tarot::TestType, and the level index is stored as m_test.Level.
constexpr std::array<const char*, 4> SuitCaptions = {"Cups", "Wands", "Pentacles", "Swords"};
constexpr std::array<const char*, 2> TestTypeCaptions = {"Description", "Keywords"};
constexpr std::array<const char*, 3> LevelCaptions = {"Beginner", "Intermediate", "Advanced"};

// Gives a titled group box an empty vertical layout; callers later cast frame->layout() back to
// QVBoxLayout, which holds because the layout is always made here.
QGroupBox* makeFrame(const char* name, const QString& title, QWidget* parent)
{
    auto* frame = named(new QGroupBox(title, parent), QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    return frame;
}

// Runs rule with the new state on every change of the box: click, key, program or screen reader.
template <typename Rule>
void onToggle(QAbstractButton* box, QObject* page, Rule rule)
{
    QObject::connect(box, &QAbstractButton::toggled, page, rule);
}

// A row of option buttons named name_0, name_1, ... in the frame, the one at checked picked
// first; picked(i) runs whenever option i becomes the picked one afterwards.
template <std::size_t N, typename Picked>
void addOptionRow(QGroupBox* frame, const char* name, const std::array<const char*, N>& captions,
                  std::array<QRadioButton*, N>& options, int checked, Picked picked)
{
    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = make<QRadioButton>(elementName(name, static_cast<int>(i)), QString::fromLatin1(captions[i]), frame);
        row->addWidget(options[i]);
    }
    row->addStretch(1);
    // The first pick is made before any connection, so picked does not run for it; checked must
    // lie in 0..N-1.
    options[static_cast<std::size_t>(checked)]->setChecked(true);
    for (std::size_t i = 0; i < N; ++i)
        onToggle(options[i], frame, [picked, i](bool on) {
            // Radio buttons in one parent exclude each other, so toggled fires for the option left
            // as well as the one picked; only the true edge calls picked, once per change.
            if (on)
                picked(static_cast<int>(i));
        });
    static_cast<QVBoxLayout*>(frame->layout())->addLayout(row);
}

} // namespace

TarotSettingsPage::TarotSettingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picSettings"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    // Left column: the card choice over the start-up frame; right column: test type, level and the
    // three buttons.
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(buildCardChoice());
    fraSystemTray = new TarotStartUpFrame(this);
    left->addWidget(fraSystemTray);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(buildTestChoice());
    right->addWidget(buildLevelChoice());
    right->addStretch(1);
    // makeButton ties each click to its slot; the two run buttons pass through SelectionChosen
    // before asking the window for a run.
    cmdSaveSettings = makeButton(QStringLiteral("cmdSaveSettings"), QStringLiteral("Save Current Settings As Default"),
                                 this, this, &TarotSettingsPage::cmdSaveSettings_Click);
    cmdSetOption = makeButton(QStringLiteral("cmdSetOption"), QStringLiteral("Memorize Meaning / Keywords"), this, this,
                              &TarotSettingsPage::cmdSetOption_Click);
    cmdStartTest2 = makeButton(QStringLiteral("cmdStartTest2"), QStringLiteral("Test Me"), this, this,
                               &TarotSettingsPage::cmdStartTest2_Click);
    for (QPushButton* button : {cmdSaveSettings, cmdSetOption, cmdStartTest2})
        right->addWidget(button);

    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    // Equal stretch, so both columns share the spare width evenly.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

QGroupBox* TarotSettingsPage::buildCardChoice()
{
    Frame4 = makeFrame("Frame4", QStringLiteral("Select Objectives"), this);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(12);
    boxes->setVerticalSpacing(2);
    chkMajor = make<QCheckBox>(QStringLiteral("chkMajor"), QStringLiteral("Major Arcana"), Frame4);
    chkMinor = make<QCheckBox>(QStringLiteral("chkMinor"), QStringLiteral("Minor Arcana"), Frame4);
    chkReversed = make<QCheckBox>(QStringLiteral("chkReversed"), QStringLiteral("Reversed"), Frame4);
    boxes->addWidget(chkMajor, 0, 0);
    boxes->addWidget(chkMinor, 1, 0);
    boxes->addWidget(chkReversed, 2, 0);
    // The suits stand two by two beside the arcana, so the page keeps its height.
    for (int i = 0; i < 4; ++i) {
        chkGroup[i] = make<QCheckBox>(elementName("chkGroup", i), QString::fromLatin1(SuitCaptions[i]), Frame4);
        // Example: i = 3 (Swords) goes to row 1, column 2; the suits fill rows 0 and 1 of columns
        // 1 and 2.
        boxes->addWidget(chkGroup[i], i / 2, 1 + i % 2);
    }
    // Column 2 takes the spare width, so the boxes stay packed to the left.
    boxes->setColumnStretch(2, 1);
    // Laid out as the settings stand when nothing is stored (m_cards): every card, the keyword test.
    for (QCheckBox* box : {chkMajor, chkMinor, chkGroup[0], chkGroup[1], chkGroup[2], chkGroup[3]})
        box->setChecked(true);
    // Reversed starts disabled, matching the keyword test picked in buildTestChoice;
    // optTestType_Click enables it only for index 0, Description.
    chkReversed->setEnabled(false);
    // The connections come after the first ticks, so those ticks write nothing to m_cards and run
    // no rule.
    for (int i = 0; i < 4; ++i)
        onToggle(chkGroup[i], this, [this, i](bool on) {
            // The value is written before the rule, so chkGroup_Click reads the new state of the
            // suits.
            m_cards.Suits[static_cast<std::size_t>(i)] = on;
            chkGroup_Click(i);
        });
    onToggle(chkMajor, this, [this](bool on) {
        m_cards.Major = on;
        chkMajor_Click();
    });
    onToggle(chkMinor, this, [this](bool on) {
        m_cards.Minor = on;
        chkMinor_Click();
    });
    // Reversed has no rule of its own; only its value is kept.
    onToggle(chkReversed, this, [this](bool on) { m_test.Reversed = on; });

    // The cast holds because makeFrame always gives Frame4 a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(Frame4->layout());
    layout->addLayout(boxes);
    Label18 = makeText(QStringLiteral("Label18"), CardChoiceHelp, Frame4);
    Label21 = makeText(QStringLiteral("Label21"), ReversedHelp, Frame4);
    layout->addWidget(Label18);
    layout->addWidget(Label21);
    return Frame4;
}

QGroupBox* TarotSettingsPage::buildTestChoice()
{
    Frame2 = makeFrame("Frame2", QStringLiteral("Test Type"), this);
    // Keywords (index 1) is picked at start; a later pick stores the index as tarot::TestType,
    // then sets whether Reversed can be changed.
    addOptionRow(Frame2, "optTestType", TestTypeCaptions, optTestType, 1, [this](int i) {
        m_test.Type = tarot::TestType(i);
        optTestType_Click(i);
    });
    Label20 = makeText(QStringLiteral("Label20"), TestTypeHelp, Frame2);
    Frame2->layout()->addWidget(Label20);
    return Frame2;
}

QGroupBox* TarotSettingsPage::buildLevelChoice()
{
    Frame1 = makeFrame("Frame1", QStringLiteral("Test Level"), this);
    // Beginner (index 0) is picked at start; the level is kept as its index, 0 to 2.
    addOptionRow(Frame1, "optDifficulty", LevelCaptions, optDifficulty, 0, [this](int i) { m_test.Level = i; });
    Label19 = makeText(QStringLiteral("Label19"), LevelHelp, Frame1);
    Frame1->layout()->addWidget(Label19);
    return Frame1;
}

void TarotSettingsPage::resizeEvent(QResizeEvent* event)
{
    // Example: if the layout needs 540 pixels at the current width and the page has 500,
    // heightMissing(40) is emitted; a page that tall or taller emits nothing.
    QWidget::resizeEvent(event);
    // Nothing on the page stretches, so the height its layout asks for is the least it needs.
    if (const int missing = layout()->totalHeightForWidth(width()) - height(); missing > 0)
        emit heightMissing(missing);
}

// ---- rules ----

void TarotSettingsPage::chkGroup_Click(int index)
{
    // At least one suit stays ticked: the last one unticked is ticked again.
    if (std::ranges::none_of(m_cards.Suits, [](bool ticked) { return ticked; }))
        chkGroup[index]->setChecked(true);
}

// Tells the window whether any arcana is ticked, and lets Reversed be changed only then.
void TarotSettingsPage::enableNavigation(bool enabled)
{
    emit arcanaChosen(enabled);
    chkReversed->setEnabled(enabled);
}

// Major and Minor both go through AnyArcana, so the signal carries the combined state, not only
// the box that changed.
void TarotSettingsPage::chkMajor_Click() { enableNavigation(m_cards.AnyArcana()); }

void TarotSettingsPage::chkMinor_Click()
{
    enableNavigation(m_cards.AnyArcana());
    // Suits can be changed only while Minor Arcana is ticked; while they are disabled, their ticks
    // and m_cards.Suits stay as they are.
    for (QCheckBox* box : chkGroup)
        box->setEnabled(m_cards.Minor);
}

// Index 0 is Description; any other type disables Reversed.
void TarotSettingsPage::optTestType_Click(int index) { chkReversed->setEnabled(index == 0); }

bool TarotSettingsPage::SelectionChosen()
{
    // Shared by both run buttons; after the message, nothing is emitted.
    if (m_cards.AnyArcana())
        return true;
    platform::MsgBox(QStringLiteral("Select at least one option."), platform::vbOKOnly);
    return false;
}

void TarotSettingsPage::cmdSetOption_Click()
{
    if (SelectionChosen())
        emit studyRequested();
}

void TarotSettingsPage::cmdStartTest2_Click()
{
    if (SelectionChosen())
        emit testRequested();
}

// ---- stored settings ----

void TarotSettingsPage::LoadSettings()
{
    using namespace tarot_settings;
    // Each value is applied as a click would apply it; an unreadable value stops the reading,
    // and the boxes after it keep their state.
    const auto tick = [](QCheckBox* box, const platform::Setting<int>& setting) {
        // Sets the box only from a readable value: 1 ticks it, any other number unticks it, and a
        // change fires the box's rule as a click would.
        const std::optional<int> value = setting.value();
        if (value)
            box->setChecked(*value == 1);
        return value.has_value();
    };
    // Read in the order Major, Minor, the four suits, test type, level; the first unreadable value
    // ends the load.
    if (!tick(chkMajor, MajorArcana) || !tick(chkMinor, MinorArcana))
        return;
    // If every suit is stored as 0, Cups, Wands and Pentacles untick, and when Swords unticks,
    // chkGroup_Click ticks it again, so Swords stays ticked.
    for (std::size_t i = 0; i < chkGroup.size(); ++i)
        if (!tick(chkGroup[i], *Suits[i]))
            return;
    const std::optional<int> type = TestType.value();
    if (!type)
        return;
    // The stored type is the option's index; picking it runs optTestType_Click through
    // addOptionRow's wiring, but only when it changes the pick.
    optTestType[static_cast<std::size_t>(*type)]->setChecked(true);
    const std::optional<int> level = Difficulty.value();
    if (!level)
        return;
    // Picking the stored level sets m_test.Level through the same wiring.
    optDifficulty[static_cast<std::size_t>(*level)]->setChecked(true);
}

void TarotSettingsPage::cmdSaveSettings_Click()
{
    using namespace tarot_settings;
    // Ticks are stored as 1 or 0, the form tick in LoadSettings reads back with 1 as ticked.
    const auto box = [](bool ticked) { return ticked ? 1 : 0; };
    // All nine entries go out in one SaveSettings call: suits in m_cards.Suits order 0 to 3, and
    // the start-in-tray value taken from the start-up frame.
    const platform::WholeFileWrite write = platform::SaveSettings({
        MajorArcana.entry(box(m_cards.Major)),
        MinorArcana.entry(box(m_cards.Minor)),
        Cups.entry(box(m_cards.Suits[0])),
        Wands.entry(box(m_cards.Suits[1])),
        Pentacles.entry(box(m_cards.Suits[2])),
        Swords.entry(box(m_cards.Suits[3])),
        TestType.entry(static_cast<int>(m_test.Type)),
        Difficulty.entry(m_test.Level),
        RunAtSysTray.entry(fraSystemTray->startInTray()),
    });
    // A failed write is reported with a message built from the write result; the page's values
    // stay as they are.
    if (!write)
        platform::MsgBox(platform::SettingsNotSavedMessage(write), platform::vbCritical);
}
