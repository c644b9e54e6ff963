#pragma once
// The result page of the numerology window (fraOption 5): the report of the last test, the
// command that prints it between two report lines, and "Main Screen".
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "courses/numerology/numerology_page.h"

class QPushButton;
class QTextEdit;

class NumerologyResultPage : public NumerologyPage {
    Q_OBJECT
public:
    // printJobName: the name the printout goes to the printer by.
    explicit NumerologyResultPage(const QString& printJobName, QWidget* parent = nullptr);

    // Writes the report, its headings bold.
    void ShowReport(const modLearnNumerologyTest::Report& report);

signals:
    void mainRequested();

private slots:
    void cmdPrint_Click();

private:
    QString printJobName;
    // The report shown, as plain text.
    QString reportText;

    QTextEdit* RTBTestResult = nullptr;
    QTextEdit* RTB1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdGoToMain = nullptr;
};
