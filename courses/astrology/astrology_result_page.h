#pragma once
// The result page of the astrology window (Frame4): the report of the test run in the
// rich-text box RTB, which takes the focus with its caret at the start when a report is
// written, so that a screen reader reads it line by line.
#include <QFrame>
#include <QList>

#include "platform/report_part.h"

class QPushButton;
class QTextEdit;

class AstrologyResultPage : public QFrame {
    Q_OBJECT
public:
    explicit AstrologyResultPage(QWidget* parent = nullptr);

    // Writes the report's runs into RTB, at the report's font size, and puts the focus on it.
    void ShowTestResult(const QList<ReportPart>& report);

signals:
    // "&Back To Main".
    void backToMainRequested();

private:
    QTextEdit* RTB = nullptr;
    // Element 1 of the window's cmdBackToMain; element 0 is on the learn page.
    QPushButton* cmdBackToMain = nullptr;
};
