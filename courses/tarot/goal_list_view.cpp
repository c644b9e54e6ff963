/*
 * Shows the goals as a one-column QTreeWidget without editing. Each item stores its goal position
 * in a data role and may have a check box. The constructor installs an accessibility factory once,
 * so screen readers see the view as a GoalListAccessible list. In that list child 0 is the column
 * header when it is shown, and every item follows in row order. The list keeps each child's
 * GoalItemAccessible in a map of registered ids keyed by child number, and replaces an entry when
 * it no longer matches that number. announceCheckChange uses the same numbering to report check
 * changes as state-change events.
 */
#include "courses/tarot/goal_list_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QPointer>
#include <map>

namespace {

// The data role of an item's goal position.
constexpr int PositionRole = Qt::UserRole;

// One item of the list (or, for row -1, its column header) as a screen reader sees it.
class GoalItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // A null item makes this the header's interface. A QPersistentModelIndex stays with its item
    // when rows move and becomes invalid once the item is removed.
    GoalItemAccessible(GoalListView* view, QTreeWidgetItem* item)
        : m_view(view), m_index(item ? view->indexFromItem(item) : QModelIndex()), m_header(item == nullptr)
    {
    }

    // The interface is invalid once the view is destroyed (the QPointer becomes null) or its item
    // is gone; the header's interface stays valid as long as the view exists.
    bool isValid() const override { return m_view && (m_header || m_index.isValid()); }
    // No QObject of its own stands behind the item.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Only the Name text is given: the header's label or the item's text in column 0.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return m_header ? m_view->headerItem()->text(0) : item()->text(0);
    }

    // Qt expects global screen coordinates. The header section is mapped from the header widget,
    // and the item's rectangle from the viewport it is drawn in.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (m_header) {
            QHeaderView* header = m_view->header();
            return QRect(header->mapToGlobal(QPoint(header->sectionViewportPosition(0), 0)),
                         QSize(header->sectionSize(0), header->height()));
        }
        const QRect r = m_view->visualRect(m_index);
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return m_header ? QAccessible::ColumnHeader : QAccessible::ListItem; }

    // The header has no states. An item reports focused only while the view itself has the focus
    // and the item is its current index.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (m_header)
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_view->selectionModel()->isSelected(m_index);
        s.focused = m_view->hasFocus() && m_view->currentIndex() == m_index;
        s.checkable = checkable();
        s.checked = s.checkable && GoalListView::isChecked(item());
        return s;
    }

    // The action interface is the only one this item supports.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Every item can be pressed, and only checkable items can be toggled.
    QStringList actionNames() const override
    {
        if (!isValid() || m_header)
            return {};
        QStringList names{pressAction()};
        if (checkable())
            names << toggleAction();
        return names;
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

    // Press makes the item current. Toggle flips the check state, which raises itemChanged, so
    // announceCheckChange reports the change. Nothing happens while the view is disabled.
    void doAction(const QString& action) override
    {
        if (!isValid() || m_header || !m_view->isEnabled())
            return;
        if (action == pressAction())
            m_view->setCurrentItem(item());
        else if (action == toggleAction() && checkable())
            item()->setCheckState(0, GoalListView::isChecked(item()) ? Qt::Unchecked : Qt::Checked);
    }

    // Used by the child cache to check that a stored item interface still stands for the row at
    // its child number.
    bool refersTo(const QModelIndex& index) const { return !m_header && m_index == index; }

private:
    QTreeWidgetItem* item() const { return m_view->itemFromIndex(m_index); }
    // The header's interface is never checkable.
    bool checkable() const { return !m_header && (item()->flags() & Qt::ItemIsUserCheckable); }

    QPointer<GoalListView> m_view;
    QPersistentModelIndex m_index;
    bool m_header;
};

// The list: child 0 is the column header when it is shown, then one child per item, the
// numbering that the item view uses in its own focus and selection events.
class GoalListAccessible : public QAccessibleWidget {
public:
    explicit GoalListAccessible(GoalListView* view) : QAccessibleWidget(view, QAccessible::List) {}
    // Removes every child interface this list registered from Qt's accessibility cache.
    ~GoalListAccessible() override
    {
        for (const auto& [index, id] : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    // For example, with the header shown and 4 items there are 5 children, and item row 2 is child
    // 3.
    int childCount() const override { return headerRows() + view()->topLevelItemCount(); }

    // A cached interface is reused only when it is still valid and still stands for the same item,
    // or the header, at this number. Otherwise it is deleted and a new one is made. For example,
    // when the header is hidden, child 0 cached as the header no longer matches, because child 0
    // is now item row 0.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QTreeWidgetItem* item = index < headerRows() ? nullptr : view()->topLevelItem(index - headerRows());
        const auto cached = m_children.find(index);
        if (cached != m_children.end()) {
            auto* known = static_cast<GoalItemAccessible*>(QAccessible::accessibleInterface(cached->second));
            if (known && known->isValid() && (item ? known->refersTo(view()->indexFromItem(item)) : known->role() == QAccessible::ColumnHeader))
                return known;
            QAccessible::deleteAccessibleInterface(cached->second);
            m_children.erase(cached);
        }
        auto* made = new GoalItemAccessible(view(), item);
        // Registering gives the new interface an id in Qt's cache, and the map keeps that id for
        // reuse and for deletion.
        m_children[index] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    // Only interfaces from the map that are still valid get a number; any other interface gets -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : m_children)
            if (QAccessible::accessibleInterface(id) == child && child->isValid())
                return index;
        return -1;
    }

    // The screen point is mapped into the viewport. Over the header or empty space there is no
    // item, so no child is returned.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
        if (QTreeWidgetItem* item = view()->itemAt(local))
            return child(headerRows() + view()->indexOfTopLevelItem(item));
        return nullptr;
    }

    // The current item's child number takes the header row into account, as in child().
    QAccessibleInterface* focusChild() const override
    {
        QTreeWidgetItem* current = view()->currentItem();
        return current ? child(headerRows() + view()->indexOfTopLevelItem(current)) : nullptr;
    }

private:
    GoalListView* view() const { return static_cast<GoalListView*>(widget()); }
    int headerRows() const { return view()->isHeaderHidden() ? 0 : 1; }

    // Mutable because the const child() fills and prunes the cache.
    mutable std::map<int, QAccessible::Id> m_children;
};

// A null return for any other class lets Qt look for other interfaces.
QAccessibleInterface* goalListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("GoalListView"))
        if (auto* view = qobject_cast<GoalListView*>(object))
            return new GoalListAccessible(view);
    return nullptr;
}

} // namespace

GoalListView::GoalListView(QWidget* parent) : QTreeWidget(parent)
{
    // The static initializer makes sure the factory is installed only once, however many views are
    // made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(goalListFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("Goals")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemChanged, this, &GoalListView::announceCheckChange);
}

// The position is stored in PositionRole for goalPosition to read back. Items are enabled and
// selectable but not editable. A checkable item starts unchecked.
QTreeWidgetItem* GoalListView::addGoalItem(int position, const QString& name, bool checkable)
{
    auto* item = new QTreeWidgetItem(this, QStringList{name});
    item->setData(0, PositionRole, position);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (checkable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    if (checkable)
        item->setCheckState(0, Qt::Unchecked);
    return item;
}

// An item without position data gives 0.
int GoalListView::goalPosition(const QTreeWidgetItem* item) { return item->data(0, PositionRole).toInt(); }

// Without the checkable flag an item counts as unchecked, whatever check state it holds.
bool GoalListView::isChecked(const QTreeWidgetItem* item)
{
    return (item->flags() & Qt::ItemIsUserCheckable) && item->checkState(0) == Qt::Checked;
}

// When the view has the focus, QTreeWidget's handling of the change runs; without the focus, only
// QAbstractItemView's handling runs.
void GoalListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QTreeWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

// itemChanged fires for any change of an item's data, so this runs only for column 0 and only
// while accessibility is active.
void GoalListView::announceCheckChange(QTreeWidgetItem* item, int column)
{
    if (column != 0 || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    // The child number must match GoalListAccessible: one header row when the header is shown,
    // then the item's row.
    const int headerRows = isHeaderHidden() ? 0 : 1;
    if (QAccessibleInterface* child = list->child(headerRows + indexOfTopLevelItem(item))) {
        QAccessibleStateChangeEvent event(child, changed);
        QAccessible::updateAccessibility(&event);
    }
}
