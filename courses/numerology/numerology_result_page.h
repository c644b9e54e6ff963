#pragma once
// The result page of the numerology window (fraOption 5): the report of the last test, the
// command that prints it between two report lines, and "Main Screen". The report is read with
// its caret, from the top.
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "courses/numerology/numerology_page.h"

class QPushButton;
class QTextEdit;

class NumerologyResultPage : public NumerologyPage {
    Q_OBJECT
public:
    // printJobName: the name the printout goes to the printer by.
    explicit NumerologyResultPage(const QString& printJobName, QWidget* parent = nullptr);

    // Writes the report, its headings bold, with the caret at its start. A screen reader takes
    // caret moves in the focused box for the focus itself and then does not read the report:
    // the page is presented before the report is written.
    void ShowReport(const modLearnNumerologyTest::Report& report);
    // The focus goes to the report.
    void present() override;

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
