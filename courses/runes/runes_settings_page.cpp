/*
 * Shows the study settings as check boxes and keeps m_settings in step with them. holdTick wires
 * every box to its flag in m_settings, so any tick that changes a box, by hand or by
 * RestoreSettings, lands there without the boxes ever being read back. The widgets are created top
 * to bottom in constructor order, which is also Qt's default tab order. Both buttons go through
 * SaveSettings: the Save button reports a failed write, while Memorize stays silent about it and
 * asks for the study whenever the checks pass.
 */
#include "courses/runes/runes_settings_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "courses/runes/logic/modLearnRunes.h"
#include "platform/message_box.h"
#include "shell/course_widgets.h"

using namespace modLearnRunes;
using course_widgets::elementName;
using course_widgets::make;
using course_widgets::makeButton;
using course_widgets::makeText;

namespace {

// In the order of chkMeanings and m_settings.meanings: index i of all three is the same position.
constexpr std::array<const char*, 3> MeaningCaptions{"Upright Meanings", "Reversed Meanings", "Merkstave Meanings"};
constexpr std::array<const char*, 2> ObjectCaptions{"Keywords", "Also Known As"};

// Every change of the box's tick (mouse, keyboard, program or a screen reader's toggle) goes into tick.
void holdTick(QCheckBox* box, bool* tick, QObject* page)
{
    // The lambda keeps a raw pointer into the page's m_settings; with the page as the connection's
    // context, the connection ends with the page, so the pointer is never used after its bool is
    // gone.
    QObject::connect(box, &QCheckBox::toggled, page, [tick](bool on) { *tick = on; });
}

} // namespace

RunesSettingsPage::RunesSettingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(buildTexts());
    layout->addWidget(buildGroups());
    auto* lower = new QHBoxLayout;
    // The two columns get equal stretch in the row.
    lower->addWidget(buildTickColumn("Frame1", QStringLiteral("Stone Meanings"), "chkMeanings", MeaningCaptions,
                                     chkMeanings, m_settings.meanings), 1);
    lower->addWidget(buildTickColumn("Frame3", QStringLiteral("Stone Objects"), "chkObjects", ObjectCaptions,
                                     chkObjects, m_settings.objects), 1);
    layout->addLayout(lower);
    layout->addWidget(buildButtons());
    layout->addStretch(1);
}

// The introduction above the boxes.
QWidget* RunesSettingsPage::buildTexts()
{
    auto* texts = new QWidget(this);
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    // The element names follow indexed arrays: Label2 0 and 1 are the first and last texts,
    // lblLabel 0 is the middle one, and lblLabel 1 onward are taken by the aett themes in
    // buildGroups.
    column->addWidget(makeText(elementName("Label2", 0),
        QStringLiteral("Learn Runes teaches you the names, meanings, keywords and other names of the 24 rune "
                       "stones of the Elder Futhark, and then tests what you have learned."), texts));
    column->addWidget(makeText(elementName("lblLabel", 0),
        QStringLiteral("The 24 rune stones have been divided into three stone groups or 'Aett', each containing "
                       "eight stones, for your study and to make the subject more simple and interesting. Please "
                       "select your preferred Stone Group or Aett."), texts));
    QLabel* invitation = makeText(elementName("Label2", 1),
        QStringLiteral("Choose one or more of the below Stone Groups to start your Rune Lessons Now!"), texts);
    QFont bold = invitation->font();
    bold.setBold(true);
    invitation->setFont(bold);
    column->addWidget(invitation);
    return texts;
}

// The three aett boxes, each with its theme beside it.
QGroupBox* RunesSettingsPage::buildGroups()
{
    auto* frame = make<QGroupBox>(QStringLiteral("Frame2"), QStringLiteral("Stone Groups"), this);
    auto* groups = new QGridLayout(frame);
    // Column 1, the themes, takes the spare width, and the boxes keep their own width.
    groups->setColumnStretch(1, 1);
    for (int i = 0; i < AettCount; ++i) {
        chkGroups[i] = make<QCheckBox>(elementName("chkGroups", i), AettCaption(i), frame);
        holdTick(chkGroups[i], &m_settings.groups[i], this);
        // A screen reader reads the aett's theme with its box, as the eye reads it beside it.
        chkGroups[i]->setAccessibleDescription(AettTheme(i));
        // Aligned to the top, so the box stays level with the first line of its theme.
        groups->addWidget(chkGroups[i], i, 0, Qt::AlignTop);
        groups->addWidget(makeText(elementName("lblLabel", i + 1), AettTheme(i), frame), i, 1);
    }
    return frame;
}

QWidget* RunesSettingsPage::buildButtons()
{
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeButton(QStringLiteral("cmdMemorize"), QStringLiteral("Memorize Meanings / Keywords"), buttons,
                              this, &RunesSettingsPage::cmdMemorize_Click));
    row->addWidget(makeButton(QStringLiteral("cmdSaveSettings"), QStringLiteral("Save Current Settings As Default"),
                              buttons, this, &RunesSettingsPage::cmdSaveSettings_Click));
    return buttons;
}

QGroupBox* RunesSettingsPage::buildTickColumn(const char* frameName, const QString& title, const char* boxName,
                                              std::span<const char* const> captions, std::span<QCheckBox*> boxes,
                                              std::span<bool> ticks)
{
    auto* frame = make<QGroupBox>(QString::fromLatin1(frameName), title, this);
    auto* column = new QVBoxLayout(frame);
    // boxes sets the count; captions and ticks are indexed alongside it, so each must hold at
    // least as many entries as boxes.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = make<QCheckBox>(elementName(boxName, int(i)), QString::fromLatin1(captions[i]), frame);
        holdTick(boxes[i], &ticks[i], this);
        column->addWidget(boxes[i]);
    }
    column->addStretch(1);
    return frame;
}

void RunesSettingsPage::RestoreSettings()
{
    // With no stored settings every box is ticked. Only a setChecked that changes a box emits
    // toggled, and through holdTick that change reaches m_settings.
    const StudySettings settings = LoadStudySettings().value_or(StudySettings::allTicked());
    for (int i = 0; i < 3; ++i) {
        chkGroups[i]->setChecked(settings.groups[i]);
        chkMeanings[i]->setChecked(settings.meanings[i]);
    }
    for (int i = 0; i < 2; ++i)
        chkObjects[i]->setChecked(settings.objects[i]);
}

void RunesSettingsPage::TakeFocus() { chkGroups[0]->setFocus(Qt::OtherFocusReason); }

bool RunesSettingsPage::SaveSettings(bool reportWriteFailure)
{
    // A non-empty problem text means the ticks fail a check: it is shown, nothing is stored and
    // the caller gets false.
    if (const QString problem = StudySettingsProblem(m_settings); !problem.isEmpty()) {
        platform::MsgBox(problem, platform::vbCritical);
        return false;
    }
    // Boxes that pass the checks can be studied even when they could not be stored.
    if (!SaveStudySettings(m_settings) && reportWriteFailure)
        platform::MsgBox(StudySettingsNotSavedMessage(), platform::vbCritical);
    return true;
}

void RunesSettingsPage::cmdSaveSettings_Click() { SaveSettings(true); }

void RunesSettingsPage::cmdMemorize_Click()
{
    // The emitted settings are m_settings as the boxes stand, whether or not they were written to
    // the file.
    if (SaveSettings(false))
        emit studyRequested(m_settings);
}
