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

constexpr std::array<const char*, 3> MeaningCaptions{"Upright Meanings", "Reversed Meanings", "Merkstave Meanings"};
constexpr std::array<const char*, 2> ObjectCaptions{"Keywords", "Also Known As"};

// Every change of the box's tick (mouse, keyboard, program or a screen reader's toggle) goes into tick.
void holdTick(QCheckBox* box, bool* tick, QObject* page)
{
    QObject::connect(box, &QCheckBox::toggled, page, [tick](bool on) { *tick = on; });
}

} // namespace

RunesSettingsPage::RunesSettingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);

    Label2[0] = makeText(elementName("Label2", 0),
        QStringLiteral("Learn Runes teaches you the names, meanings, keywords and other names of the 24 rune "
                       "stones of the Elder Futhark, and then tests what you have learned."), this);
    Label2[1] = makeText(elementName("Label2", 1),
        QStringLiteral("Choose one or more of the below Stone Groups to start your Rune Lessons Now!"), this);
    QFont bold = Label2[1]->font();
    bold.setBold(true);
    Label2[1]->setFont(bold);
    lblLabel[0] = makeText(elementName("lblLabel", 0),
        QStringLiteral("The 24 rune stones have been divided into three stone groups or 'Aett', each containing "
                       "eight stones, for your study and to make the subject more simple and interesting. Please "
                       "select your preferred Stone Group or Aett."), this);
    layout->addWidget(Label2[0]);
    layout->addWidget(lblLabel[0]);
    layout->addWidget(Label2[1]);
    layout->addWidget(buildGroups());

    auto* lower = new QHBoxLayout;
    Frame1 = buildTickColumn("Frame1", QStringLiteral("Stone Meanings"), "chkMeanings", MeaningCaptions, chkMeanings,
                             m_settings.meanings);
    Frame3 = buildTickColumn("Frame3", QStringLiteral("Stone Objects"), "chkObjects", ObjectCaptions, chkObjects,
                             m_settings.objects);
    lower->addWidget(Frame1, 1);
    lower->addWidget(Frame3, 1);
    layout->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    cmdMemorize = makeButton(QStringLiteral("cmdMemorize"), QStringLiteral("Memorize Meanings / Keywords"), this, this,
                             &RunesSettingsPage::cmdMemorize_Click);
    cmdSaveSettings = makeButton(QStringLiteral("cmdSaveSettings"), QStringLiteral("Save Current Settings As Default"),
                                 this, this, &RunesSettingsPage::cmdSaveSettings_Click);
    buttons->addWidget(cmdMemorize);
    buttons->addWidget(cmdSaveSettings);
    layout->addLayout(buttons);
    layout->addStretch(1);
}

// The three aett boxes, each with its theme beside it.
QGroupBox* RunesSettingsPage::buildGroups()
{
    Frame2 = make<QGroupBox>(QStringLiteral("Frame2"), QStringLiteral("Stone Groups"), this);
    auto* groups = new QGridLayout(Frame2);
    groups->setColumnStretch(1, 1);
    for (int i = 0; i < AettCount; ++i) {
        chkGroups[i] = make<QCheckBox>(elementName("chkGroups", i), AettCaption(i), Frame2);
        holdTick(chkGroups[i], &m_settings.groups[i], this);
        lblLabel[i + 1] = makeText(elementName("lblLabel", i + 1), AettTheme(i), Frame2);
        groups->addWidget(chkGroups[i], i, 0, Qt::AlignTop);
        groups->addWidget(lblLabel[i + 1], i, 1);
    }
    return Frame2;
}

QGroupBox* RunesSettingsPage::buildTickColumn(const char* frameName, const QString& title, const char* boxName,
                                              std::span<const char* const> captions, std::span<QCheckBox*> boxes,
                                              std::span<bool> ticks)
{
    auto* frame = make<QGroupBox>(QString::fromLatin1(frameName), title, this);
    auto* column = new QVBoxLayout(frame);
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
    const StudySettings settings = LoadStudySettings().value_or(StudySettings::allTicked());
    for (int i = 0; i < 3; ++i) {
        chkGroups[i]->setChecked(settings.groups[i]);
        chkMeanings[i]->setChecked(settings.meanings[i]);
    }
    for (int i = 0; i < 2; ++i)
        chkObjects[i]->setChecked(settings.objects[i]);
}

bool RunesSettingsPage::SaveSettings(bool reportWriteFailure)
{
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
    if (SaveSettings(false))
        emit studyRequested(m_settings);
}
