#pragma once
// A page of the numerology window: one of the six frames fraOption 0..5 that lie on top of
// each other, dark purple with light texts and a bold caption. Its controls sit on body(), in
// the course's text font, so that only the caption is bold. The colours and the text font are
// the window's too.
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <array>
#include <initializer_list>

#include "shell/course_widgets.h"

class OptionGroup;
class QHBoxLayout;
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

protected:
    QWidget* body() const { return m_body; }
    // The body's column of controls, with these margins and this spacing.
    QVBoxLayout* makeColumn(const QMargins& margins, int spacing);
    // Two option buttons "<array>_0" and "<array>_1" under each other, slightly indented,
    // added to column; the group keeps which of them is chosen.
    OptionGroup* addOptionPair(QVBoxLayout* column, const char* array, const std::array<QString, 2>& captions,
                               std::array<QRadioButton*, 2>& options);
    // A read-only box for the course's texts.
    QTextEdit* makeRichText(const QString& name, const QString& accessibleName);
    // A row of buttons: left ones at the left edge, right ones at the right.
    static constexpr auto buttonRow = course_widgets::buttonRow;

private:
    QWidget* m_body;
};
