/*
 * Provides the shared base for the numerology window's pages. Each page is a group box named
 * fraOption with its frame number, titled with that number when it is above zero, and painted in
 * the page colours. Every control is built into one body widget that a screen reader hears without
 * a name. Subclasses lay out that body with makeColumn, make two radio buttons with addOptionPair,
 * and make text boxes with makeRichText. ask and focusOn act only while the page is visible, so a
 * hidden page neither takes the focus nor is handed an answer control to focus.
 */
#include "courses/numerology/numerology_page.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/answer_group.h"
#include "shell/colour_area.h"
#include "shell/course_widgets.h"
#include "shell/option_group.h"

using course_widgets::elementName;
using course_widgets::named;
using namespace numerology_look;

namespace {

// The body that holds a page's controls. Qt lends the only child of a group box the box's
// caption as its name, and Orca takes a group whose only child bears its name for mere layout
// and never says it; the body goes without a name, so the caption is heard.
class PageBody : public QWidget {
public:
    using QWidget::QWidget;
};

// Returns an empty name for the body and hands every other text query to the widget's default.
// This way the caption of the surrounding group box is what gets announced.
class PageBodyAccessible : public QAccessibleWidget {
public:
    explicit PageBodyAccessible(QWidget* body) : QAccessibleWidget(body) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

// Accessibility factory: gives PageBody objects the nameless interface and returns null for any
// other object, so those keep Qt's own interfaces.
QAccessibleInterface* makeBodyAccessible(const QString&, QObject* object)
{
    if (auto* body = dynamic_cast<PageBody*>(object))
        return new PageBodyAccessible(body);
    return nullptr;
}

} // namespace

QFont numerology_look::textFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(9);
    f.setBold(false);
    return f;
}

NumerologyPage::NumerologyPage(int frame, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(elementName("fraOption", frame));
    if (frame > 0)
        setTitle(QString::number(frame));
    colour_area::paintArea(this, PageColour, TitleColour);
    QFont caption = textFont();
    caption.setBold(true);
    caption.setPointSizeF(10);
    setFont(caption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // A function-local static is initialised once per process, so the factory is installed when
    // the first page is built and not again for each later page.
    static const bool factoryInstalled = (QAccessible::installFactory(makeBodyAccessible), true);
    Q_UNUSED(factoryInstalled);
    m_body = named(new PageBody(this), objectName() + QStringLiteral("_body"));
    m_body->setFont(textFont());
    m_body->setPalette(colour_area::areaPalette(PageColour, LabelColour));
    layout->addWidget(m_body);
}

QVBoxLayout* NumerologyPage::makeColumn(const QMargins& margins, int spacing)
{
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    return column;
}

AnswerGroup* NumerologyPage::addAnswerGroup(QVBoxLayout* column, const QString& name, QLabel* prompt,
                                            QLayout* answers)
{
    auto* group = named(new AnswerGroup(m_body), name);
    auto* inside = new QVBoxLayout(group);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(column->spacing());
    prompt->setParent(group);
    inside->addWidget(prompt);
    inside->addLayout(answers);
    column->addWidget(group);
    return group;
}

NumerologyPage::OptionPair NumerologyPage::addOptionPair(QVBoxLayout* column, QLabel* prompt, const char* array,
                                                         const std::array<QString, 2>& captions,
                                                         std::array<QRadioButton*, 2>& options)
{
    auto* choice = new OptionGroup(this);
    auto* pair = new QVBoxLayout;
    pair->setContentsMargins(20, 6, 0, 0);
    pair->setSpacing(8);
    // The caller's array is filled in place, so the subclass keeps direct pointers to both buttons
    // for recaptioning.
    for (int i = 0; i < 2; ++i) {
        options[i] = named(new QRadioButton(captions[i], m_body), elementName(array, i));
        choice->addOption(options[i]);
        pair->addWidget(options[i]);
    }
    AnswerGroup* answers = addAnswerGroup(column, QString::fromLatin1(array) + QStringLiteral("Group"), prompt, pair);
    return {answers, choice};
}

void NumerologyPage::ask(AnswerGroup* answers, const QStringList& spoken, QWidget* answer)
{
    // While the page is hidden the question is still set, but no answer control is passed for
    // focus.
    answers->ask(spokenQuestion(spoken), isVisible() ? answer : nullptr);
}

void NumerologyPage::focusOn(QWidget* control)
{
    if (!control || !isVisible())
        return;
    const QWidget* focused = QApplication::focusWidget();
    // Leaves the focus alone when a different top-level window holds it, so showing this page
    // never pulls focus out of another window.
    if (focused && focused->window() != window())
        return;
    control->setFocus(Qt::OtherFocusReason);
}

QTextEdit* NumerologyPage::makeRichText(const QString& name, const QString& accessibleName)
{
    return course_widgets::makeRichText(name, accessibleName, m_body);
}

