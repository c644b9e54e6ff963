#include "shell/link_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int FocusMargin = 2;

// A followed label is a link to a screen reader: the link role, its text as name, and a press
// action that follows it as a click does.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text().simplified();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Followed once control is back in the event loop, as a button's press is.
        if (action == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(static_cast<LinkLabel*>(widget()), &LinkLabel::clicked, Qt::QueuedConnection);
    }
};

QAccessibleInterface* makeLinkAccessible(const QString&, QObject* object)
{
    auto* link = qobject_cast<LinkLabel*>(object);
    return link && link->isLink() ? new LinkAccessible(link) : nullptr;
}
} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : WrappedLabel(text, parent)
{
    setMouseTracking(true);
}

void LinkLabel::makeLink()
{
    static const bool factoryInstalled = (QAccessible::installFactory(makeLinkAccessible), true);
    Q_UNUSED(factoryInstalled);
    setUnderline(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(FocusMargin, FocusMargin, FocusMargin, FocusMargin);
    // Qt may have made a label's interface already (it keeps one per object): a link's replaces it.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(this);
    if (known && !dynamic_cast<LinkAccessible*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

bool LinkLabel::isLink() const { return focusPolicy() != Qt::NoFocus; }

void LinkLabel::setUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void LinkLabel::putLinksLastInTabOrder(QWidget* window)
{
    QWidget* last = nullptr;
    QList<LinkLabel*> links;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w))
            continue;
        if (auto* link = qobject_cast<LinkLabel*>(w))
            links << link;
        else if (w->focusPolicy() & Qt::TabFocus)
            last = w;
    }
    if (!last)
        return;
    for (LinkLabel* link : links) {
        QWidget::setTabOrder(last, link);
        last = link;
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    WrappedLabel::mouseReleaseEvent(event);
    // The click belongs to the label alone; a container that takes clicks must not see it.
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    WrappedLabel::mouseMoveEvent(event);
    // The move belongs to the label alone; its container must not see it too.
    event->accept();
    emit mouseMoved();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const bool follows = isLink() &&
                         (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space);
    if (!follows) {
        WrappedLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    WrappedLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
