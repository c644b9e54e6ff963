/*
 * Gives SpokenNotice a Notification accessible role through an accessibility factory, with the
 * label's text as its accessible name. tell() hides the label and shows it again, so that each
 * text is announced.
 */
#include "shell/spoken_notice.h"

#include <QAccessibleWidget>

namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(SpokenNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* makeNoticeAccessible(const QString&, QObject* object)
{
    if (auto* notice = qobject_cast<SpokenNotice*>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QLabel(parent)
{
    // The static initializer installs the factory once, when the first notice is built; the
    // factory returns nullptr for any object that is not a SpokenNotice.
    static const bool factoryInstalled = (QAccessible::installFactory(makeNoticeAccessible), true);
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
    hide();
}

void SpokenNotice::tell(const QString& text)
{
    // A screen reader speaks a notification as it comes to be shown.
    hide();
    setText(text);
    show();
}

void SpokenNotice::withdraw() { hide(); }
