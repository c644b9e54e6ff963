/*
 * Shows one answer text read-only at a height that fits its whole text at any width the layout
 * offers. heightForWidth lays the text out either on the box's own document, when the width
 * matches, or on a private copy, m_measure. It keeps the last two answers in m_measured.
 * setChoiceText and a font change call updateMeasure, which forgets those answers and marks the
 * copy stale, then updateGeometry, so the layout asks again.
 */
#include "shell/choice_text_box.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

ChoiceTextBox::ChoiceTextBox(int minimumLines, QWidget* parent)
    : QTextEdit(parent)
    , m_minimumLines(minimumLines)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A screen reader hears the answer once, on its option button.
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Starts with an empty cache and a stale copy, so the first height query copies the text in.
    updateMeasure();
}

void ChoiceTextBox::updateMeasure()
{
    m_measureCopied = false;
    // A width of -1 marks an empty slot; the loop in heightForWidth matches none of them for the
    // widths a layout passes.
    m_measured.fill({-1, 0});
}

void ChoiceTextBox::copyIntoMeasure() const
{
    if (m_measureCopied)
        return;
    // The font, text options and margin are copied along with the text, so the copy wraps exactly
    // as the box does and the heights agree.
    m_measure.setDefaultFont(document()->defaultFont());
    m_measure.setDefaultTextOption(document()->defaultTextOption());
    m_measure.setDocumentMargin(document()->documentMargin());
    m_measure.setPlainText(toPlainText());
    m_measureCopied = true;
}

void ChoiceTextBox::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateMeasure();
        updateGeometry();
    }
}

void ChoiceTextBox::setChoiceText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    if (m_button)
        m_button->setAccessibleName(shown);
    updateMeasure();
    updateGeometry();
}

int ChoiceTextBox::frameHeight() const { return 2 * frameWidth() + viewportMargins().top() + viewportMargins().bottom(); }

bool ChoiceTextBox::hasHeightForWidth() const { return true; }

int ChoiceTextBox::minimumHeight() const
{
    // Example: 3 lines at a line spacing of 17 with a document margin of 4 give ceil(51 + 8) = 59,
    // plus the frame.
    return int(std::ceil(m_minimumLines * fontMetrics().lineSpacing() + 2 * document()->documentMargin()))
        + frameHeight();
}

int ChoiceTextBox::heightForWidth(int width) const
{
    for (const auto& [measuredWidth, measuredHeight] : m_measured)
        if (measuredWidth == width)
            return measuredHeight;
    // The text laid out at the width the viewport would get, as the box lays it out itself. At
    // the box's own width that is the box's document, laid out already; other widths are
    // measured on a copy, so that the box's own layout stays as it is.
    const int frame = 2 * frameWidth() + viewportMargins().left() + viewportMargins().right();
    // At least 1, so a width narrower than the frame still lays out one character per line and
    // does not leave the text unwrapped.
    const int textWidth = std::max(1, width - frame);
    const QTextDocument* laidOut = document();
    if (document()->textWidth() != textWidth) {
        copyIntoMeasure();
        m_measure.setTextWidth(textWidth);
        laidOut = &m_measure;
    }
    const int height = std::max(int(std::ceil(laidOut->size().height())) + frameHeight(), minimumHeight());
    // Shifts the older answer out and frees the front slot for the newest, so that asking for
    // widths A, B, A, B alternately stays within the cache.
    std::rotate(m_measured.rbegin(), m_measured.rbegin() + 1, m_measured.rend());
    m_measured.front() = {width, height};
    return height;
}

QSize ChoiceTextBox::sizeHint() const
{
    const int width = QTextEdit::sizeHint().width();
    // Before the box has a width of its own (1 or less), the height follows QTextEdit's preferred
    // width.
    return {width, heightForWidth(this->width() > 1 ? this->width() : width)};
}

QSize ChoiceTextBox::minimumSizeHint() const { return {QTextEdit::minimumSizeHint().width(), minimumHeight()}; }

void ChoiceTextBox::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the base handler runs, so a receiver can select the option before the text
    // edit reacts to the press.
    emit pressed(event->button(), event->modifiers(), event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void ChoiceTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QTextEdit::mouseReleaseEvent(event);
}
