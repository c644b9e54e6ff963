#pragma once
// The result page of the runes window (picTestResult): the result list of the last keyword or
// meaning run, in fixed columns, under its title.
#include <QWidget>

class QLabel;
class QPlainTextEdit;

class RunesResultPage : public QWidget {
    Q_OBJECT
public:
    explicit RunesResultPage(QWidget* parent = nullptr);

    void ShowResultList(const QString& resultList);

private:
    QLabel* lblResultTitle = nullptr;
    QPlainTextEdit* txtResult = nullptr;
};
