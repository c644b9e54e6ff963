#pragma once
// The answers of a test question, held together as one group that a screen reader knows by the
// question. Asking a question names the group by it and puts the focus on an answer inside, so
// a reader speaks the question first ("Question 3 of 12: Leo. Keywords. Select one option."),
// then the answer under focus; moving among the answers does not repeat it.
#include <QWidget>

class AnswerGroup : public QWidget {
    Q_OBJECT
public:
    explicit AnswerGroup(QWidget* parent = nullptr);

    // Names the group by the question and moves the focus to answer (the first answer, or the
    // one already chosen), unless another window (a message box) holds the focus.
    void ask(const QString& question, QWidget* answer);
};

// The words a question is heard by: its parts that are not empty, each ended by a full stop,
// joined by blanks ("Question 3 of 12", "Leo", "Keywords" -> "Question 3 of 12. Leo. Keywords.").
QString spokenQuestion(const QStringList& parts);
