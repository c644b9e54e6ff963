#pragma once
// The subject-choice page of the numerology window (fraOption 3): a check box per subject,
// heard by the prompt above them. "Next" sends the ticks; the run decides where they lead.
#include <array>
#include <span>

#include "courses/numerology/logic/modLearnNumerologyRun.h"
#include "courses/numerology/numerology_page.h"

class AnswerGroup;
class QCheckBox;
class QLabel;
class QPushButton;

class NumerologySubjectPage : public NumerologyPage {
    Q_OBJECT
public:
    // subjectNames: the captions of the boxes, subject by subject.
    explicit NumerologySubjectPage(std::span<const QString> subjectNames, QWidget* parent = nullptr);

    // The prompt above the boxes, for learning or for a test.
    void ShowPrompt(bool learn);
    // Unticks every box.
    void ClearTicks();
    // The focus goes to the first subject's box.
    void present() override;

signals:
    void nextRequested(const modLearnNumerologyRun::SubjectTicks& ticked);
    void backRequested();

private slots:
    void cmdNext3_Click();

private:
    // The boxes' ticks as the user sets them.
    modLearnNumerologyRun::SubjectTicks ticked{};

    QLabel* lblCaption_5 = nullptr;
    std::array<QCheckBox*, modLearnNumerology::SubjectCount> chkSubject{};
    AnswerGroup* subjectAnswers = nullptr;
    QPushButton* cmdBack3 = nullptr;
    QPushButton* cmdNext3 = nullptr;
};
