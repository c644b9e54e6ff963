#pragma once
// The question of a runes question page, as one group: the question counter ("Question 7"),
// the name of the rune asked and its picture. A page sets all three in one step when it
// shows a question.
#include <QWidget>

class QLabel;
namespace modLearnRunesTest {
struct Question;
}

class AskedRune : public QWidget {
    Q_OBJECT
public:
    // The designed names of the counter, the name and the picture; their first captions are
    // "Label1" and "Stone Name".
    AskedRune(const QString& counterName, const QString& stoneName, const QString& pictureName, QWidget* parent);

    void ShowQuestion(const modLearnRunesTest::Question& q);

private:
    QLabel* counter = nullptr;
    QLabel* name = nullptr;
    QLabel* picture = nullptr;
};
