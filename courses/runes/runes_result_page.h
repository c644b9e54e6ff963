#pragma once
// The result page of the runes window (picTestResult): the result list of the last keyword or
// meaning run, in fixed columns, under its title.
#include <QPlainTextEdit>

class RunesResultPage : public QWidget {
    Q_OBJECT
public:
    explicit RunesResultPage(QWidget* parent = nullptr);

    // Writes the list; on the shown page the focus goes to it, caret at its start, so a screen
    // reader reads the list from there.
    void ShowResultList(const QString& resultList);

private:
    QPlainTextEdit* txtResult = nullptr;
};
