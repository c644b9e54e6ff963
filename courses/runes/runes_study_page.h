#pragma once
// The study page of the runes window (picMemorizeStones): one rune of the study list with its
// name, its picture upright and turned, its three meanings, its keywords and its alternative
// names, and the step buttons "<< Back" and "Next >>". The study list (StudyState, owned by the
// window) decides where a step goes; this page shows the rune it gives.
#include <QWidget>
#include <array>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace modLearnRunes {
struct StudyState;
struct StudyStep;
}

class RunesStudyPage : public QWidget {
    Q_OBJECT
public:
    explicit RunesStudyPage(modLearnRunes::StudyState& study, QWidget* parent = nullptr);

    // The list's first rune, with "<< Back" disabled and "Next >>" enabled. Each rune shown on
    // the shown page takes the focus to its first meaning (see TakeFocus).
    void Begin();
    // The focus goes to the rune's first meaning, caret at its start; a screen reader hears the
    // rune's name with it.
    void TakeFocus();

signals:
    // Yes to the offer of a test after the last rune.
    void testRequested();

private slots:
    void cmdNext_Click();
    void cmdBack_Click();

private:
    // The rune's five texts, each under its caption.
    void buildTexts(QGridLayout* layout);
    void ShowStudyRune(int rune);
    bool ShowStep(const modLearnRunes::StudyStep& step);

    modLearnRunes::StudyState& study;

    QLabel* lblStoneName = nullptr;
    std::array<QLabel*, 2> picStone{};
    std::array<QPlainTextEdit*, 3> txtMeaning{};
    QPlainTextEdit* txtKeywords = nullptr;
    QPlainTextEdit* txtAlternativeNames = nullptr;
    QPushButton *cmdBack = nullptr, *cmdNext = nullptr;
};
