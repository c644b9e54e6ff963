#pragma once
// The goal list: a one-column list headed "Goals" whose items may carry check boxes. Its
// screen-reader interface lets the toggle action tick and untick an item's check box (the
// standard item-view interface would select the item instead), so a goal checked that way
// counts as checked like one ticked with the mouse or the space bar.
#include <QTreeWidget>

class GoalListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit GoalListView(QWidget* parent = nullptr);

    // Adds an item for the goal at position in the goal list, showing its name; checkable items
    // show an unticked box. The item keeps nothing of the goal but its position.
    QTreeWidgetItem* addGoalItem(int position, const QString& name, bool checkable);
    // The position in the goal list of the goal an item stands for.
    static int goalPosition(const QTreeWidgetItem* item);
    static bool isChecked(const QTreeWidgetItem* item);

protected:
    // Qt tells screen readers that the focus went to the new current item even while another
    // control has the focus (a goal shown by program); a reader would then leave that control.
    // The item is told only while the list has the focus.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void announceCheckChange(QTreeWidgetItem* item, int column);
};
