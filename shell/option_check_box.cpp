// Check box with a word-wrapped caption.
#include "shell/option_check_box.h"

#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

// The label draws the caption while the check box keeps the unaltered caption in text(); the label
// lets mouse events through, so a click on the caption reaches the box.
OptionCheckBox::OptionCheckBox(QWidget* parent) : QCheckBox(parent), m_label(new QLabel(this))
{
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Height-for-width lets a layout give the box as many lines as its caption needs at the width
    // it gets.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void OptionCheckBox::setCaption(const QString& caption)
{
    // text() keeps the caption exactly, for the answer check; the label shows its line breaks.
    setText(caption);
    QString shown = caption;
    // Each CRLF pair becomes a single line break in the label.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_label->setText(shown);
    updateGeometry();
}

int OptionCheckBox::textIndent() const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    // The label starts after the indicator, the style's label spacing and 2 more pixels;
    // resizeEvent and heightForWidth both use this offset.
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this) + 2;
}

int OptionCheckBox::indicatorHeight() const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    // At least one text line high, so the indicator row is as tall as the caption's first line.
    return std::max(style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this), fontMetrics().height());
}

int OptionCheckBox::heightForWidth(int width) const
{
    const int labelHeight = m_label->heightForWidth(std::max(1, width - textIndent()));
    // The label wraps in the width left after the indent; for example, width 300 with an indent of
    // 20 wraps at 280, and the taller of label and indicator row gets 2 pixels more, one of them
    // for the label's 1-pixel top offset.
    return std::max(indicatorHeight(), labelHeight) + 2;
}

QSize OptionCheckBox::sizeHint() const
{
    // Only the nominal width is fixed here; the height follows from the wrapped caption at that
    // width.
    const int width = 300;
    return {width, heightForWidth(width)};
}

QSize OptionCheckBox::minimumSizeHint() const { return {textIndent() + 60, indicatorHeight()}; }

void OptionCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    // The label fills the area right of the indent and below a 1-pixel top offset; max(1, …) keeps
    // its size positive when the box is very small.
    m_label->setGeometry(textIndent(), 1, std::max(1, width() - textIndent()), std::max(1, height() - 1));
}

void OptionCheckBox::paintEvent(QPaintEvent*)
{
    // Only the indicator, level with the first caption line; the label draws the text.
    QStylePainter painter(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The text is cleared so that the style does not draw a second caption over the label.
    opt.text.clear();
    opt.rect.setHeight(indicatorHeight());
    painter.drawControl(QStyle::CE_CheckBox, opt);
    // The focus frame goes round the caption, as a check box draws it round its text.
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = captionRect().adjusted(-2, -1, 2, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QRect OptionCheckBox::captionRect() const
{
    const QRect area = m_label->geometry();
    // The wrapped text is measured inside the label's area, and the result is clipped to that
    // area.
    const QRect text = m_label->fontMetrics().boundingRect(QRect(0, 0, area.width(), area.height()),
                                                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                          m_label->text());
    return QRect(area.topLeft(), QSize(std::min(area.width(), text.width()), std::min(area.height(), text.height())));
}

// Any point in the box, caption included, counts as the button.
bool OptionCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }
