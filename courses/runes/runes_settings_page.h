#pragma once
// The study settings page of the runes window (picSettings): the aett, meaning and object
// boxes, the Save action behind "Save Current Settings As Default" and the Memorize action
// behind "Memorize Meanings / Keywords". The page holds the boxes' ticks as a StudySettings
// value and asks the window for a study of them when the Memorize action passes.
#include <QWidget>
#include <array>
#include <span>

#include "courses/runes/logic/modLearnRunesStudy.h"

class QCheckBox;
class QGroupBox;

class RunesSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit RunesSettingsPage(QWidget* parent = nullptr);

    // Ticks the boxes as the stored settings say, or every box when none were ever saved.
    void RestoreSettings();
    // The focus goes to the first aett's box.
    void TakeFocus();

public slots:
    // The Memorize action: the Save action, then, when the boxes passed its checks, studyRequested.
    void cmdMemorize_Click();

signals:
    // A study of the aetts these settings tick.
    void studyRequested(const modLearnRunes::StudySettings& settings);

private slots:
    void cmdSaveSettings_Click();

private:
    QWidget* buildTexts();
    QGroupBox* buildGroups();
    QWidget* buildButtons();
    QGroupBox* buildTickColumn(const char* frameName, const QString& title, const char* boxName,
                               std::span<const char* const> captions, std::span<QCheckBox*> boxes,
                               std::span<bool> ticks);
    // The Save action: false, with its message, when the boxes fail a check; otherwise stores
    // them and is true. A failed write is reported only when reportWriteFailure holds.
    bool SaveSettings(bool reportWriteFailure);

    modLearnRunes::StudySettings m_settings;

    // The boxes, which the stored settings tick; the page's texts, frames and buttons are
    // children found by their names.
    std::array<QCheckBox*, 3> chkGroups{};
    std::array<QCheckBox*, 3> chkMeanings{};
    std::array<QCheckBox*, 2> chkObjects{};
};
