#pragma once
// The learn page of the astrology window (Frame2): one record of the learn run (the captions,
// the item's glyph and name, and the chosen attribute's text), with "Back" and "Next" to step
// through the records. The run (owned by the window) moves between the records and refuses
// the steps past either end; this page shows its record.
#include <QFrame>
#include <array>

class QLabel;
class QPushButton;
namespace modLearnAstrologyRun {
class AstrologyRun;
}

class AstrologyLearnPage : public QFrame {
    Q_OBJECT
public:
    explicit AstrologyLearnPage(modLearnAstrologyRun::AstrologyRun& run, QWidget* parent = nullptr);

    // Shows the run's record CurrentIndex; the run loads its columns first at record 0.
    void ShowLearnRecord();

signals:
    // "&Back To Main".
    void backToMainRequested();

private slots:
    void cmdNextDesc_Click();
    void cmdBackDesc_Click();

private:
    modLearnAstrologyRun::AstrologyRun& run;

    std::array<QLabel*, 4> lblLabel{};
    QLabel* picAstro = nullptr;
    // Element 0 of the window's cmdBackToMain; element 1 is on the result page.
    QPushButton* cmdBackToMain = nullptr;
    QPushButton* cmdBackDesc = nullptr;
    QPushButton* cmdNextDesc = nullptr;
};
