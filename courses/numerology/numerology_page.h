#pragma once
// A page of the numerology window: one of the six frames fraOption 0..5 that lie on top of
// each other, dark purple with light texts and a bold caption. Its controls sit on body(), in
// the course's text font, so that only the caption is bold. The colours and the text font are
// the window's too. A screen reader hears the caption as the focus comes into the page, and
// a page brought to the front takes the focus to what it asks for (present).
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <array>
#include <initializer_list>

#include "shell/course_widgets.h"

class AnswerGroup;
class OptionGroup;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;

namespace numerology_look {

inline const QColor PageColour(58, 28, 80);
inline const QColor SideColour(38, 16, 54);
inline const QColor LabelColour(242, 236, 250);
inline const QColor TitleColour(255, 214, 120);
inline const QColor LinkColour(200, 205, 255);

// Verdana, 9 points, not bold.
QFont textFont();

} // namespace numerology_look

class NumerologyPage : public QGroupBox {
    Q_OBJECT
public:
    // frame: the page's index in fraOption. Frames 1 to 5 are captioned with their index until
    // the wizard gives them their caption.
    explicit NumerologyPage(int frame, QWidget* parent = nullptr);

    // Puts the focus on what the page asks for next (an option, the subject boxes, a text to
    // read), so that a screen reader speaks it; nothing while the page is not shown or another
    // window (a message box) holds the focus.
    virtual void present() = 0;

protected:
    QWidget* body() const { return m_body; }
    // The body's column of controls, with these margins and this spacing.
    QVBoxLayout* makeColumn(const QMargins& margins, int spacing);
    // A group on the body that holds prompt and, under it, the answers' layout. A screen reader
    // names the group by the prompt (ask), so the prompt is heard once, before the answers.
    AnswerGroup* addAnswerGroup(QVBoxLayout* column, const QString& name, QLabel* prompt, QLayout* answers);
    struct OptionPair {
        AnswerGroup* answers;
        OptionGroup* choice;
    };
    // Two option buttons "<array>_0" and "<array>_1" under each other and slightly indented,
    // below prompt in an answer group added to column. The option group keeps which of them is
    // chosen.
    OptionPair addOptionPair(QVBoxLayout* column, QLabel* prompt, const char* array,
                             const std::array<QString, 2>& captions, std::array<QRadioButton*, 2>& options);
    // Names answers by the words a reader says first and, while the page is shown, puts the
    // focus on answer.
    void ask(AnswerGroup* answers, const QStringList& spoken, QWidget* answer);
    // Puts the focus on control while the page is shown and no other window holds the focus.
    void focusOn(QWidget* control);
    // A read-only box for the course's texts.
    QTextEdit* makeRichText(const QString& name, const QString& accessibleName);
    // A row of buttons: left ones at the left edge, right ones at the right.
    static constexpr auto buttonRow = course_widgets::buttonRow;

private:
    QWidget* m_body;
};
