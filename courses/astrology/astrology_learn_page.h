#pragma once
// The learn page of the astrology window (Frame2): one record of the learn run (the captions,
// the item's glyph and name, and the chosen attribute's text), with "Back" and "Next" to step
// through the records. The run (owned by the window) moves between the records and refuses
// the steps past either end; this page shows its record. The attribute text stands in a
// read-only box named by the record's heading; each record shown puts the focus there, caret
// at the start, so a screen reader speaks the heading and the text and reads on line by line.
#include <QFrame>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace modLearnAstrologyRun {
class AstrologyRun;
}

class AstrologyLearnPage : public QFrame {
    Q_OBJECT
public:
    explicit AstrologyLearnPage(modLearnAstrologyRun::AstrologyRun& run, QWidget* parent = nullptr);

    // Shows the run's record CurrentIndex; the run loads its columns first at record 0. The
    // focus goes to the attribute text.
    void ShowLearnRecord();

signals:
    // "&Back To Main".
    void backToMainRequested();

private slots:
    void cmdNextDesc_Click();
    void cmdBackDesc_Click();

private:
    modLearnAstrologyRun::AstrologyRun& run;

    // lblLabel (0..2): the subject and attribute captions and the item's name.
    std::array<QLabel*, 3> lblLabel{};
    // lblLabel (3): the attribute text.
    QPlainTextEdit* lblLabel3 = nullptr;
    QLabel* picAstro = nullptr;
    // Element 0 of the window's cmdBackToMain; element 1 is on the result page.
    QPushButton* cmdBackToMain = nullptr;
    QPushButton* cmdBackDesc = nullptr;
    QPushButton* cmdNextDesc = nullptr;
};
