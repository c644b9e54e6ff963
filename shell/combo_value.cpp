#include "shell/combo_value.h"

#include <QAccessibleWidget>
#include <QComboBox>

#include "platform/screen_reader_states.h"
#include "shell/value_label.h"

namespace {

constexpr char CaptionProperty[] = "orvanelListCaption";

// A list heard as "caption: entry"; Qt's own list interface is named by its entry alone.
class ValueListAccessible : public QAccessibleWidget {
public:
    explicit ValueListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return value_label::accessibleName(list()->property(CaptionProperty).toString(), list()->currentText());
        if (t == QAccessible::Value || t == QAccessible::Description)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    // No "labelled by" relation to a buddy label: a reader would speak the label in place of
    // the name, and so never the entry.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        return found;
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* makeValueListAccessible(const QString&, QObject* object)
{
    auto* list = qobject_cast<QComboBox*>(object);
    if (!list || !list->property(CaptionProperty).isValid())
        return nullptr;
    return new ValueListAccessible(list);
}

} // namespace

namespace combo_value {

void announce(QComboBox* list, const QString& caption)
{
    static const bool factoryInstalled = (QAccessible::installFactory(makeValueListAccessible), true);
    Q_UNUSED(factoryInstalled);
    // A list may be given a new caption; its changes are told once all the same.
    const bool toldAlready = list->property(CaptionProperty).isValid();
    list->setProperty(CaptionProperty, caption);
    // Qt may have made its own interface for the list already (it keeps one per object).
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(list);
    if (known && !dynamic_cast<ValueListAccessible*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    if (toldAlready)
        return;
    // Readers take a list's new name as nothing new; a new description they speak.
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [list] { platform::TellDescription(list, list->currentText()); });
}

} // namespace combo_value
