#pragma once
// Option buttons of which at most one is chosen. The group keeps the index of the chosen button
// as it changes, by mouse, keyboard, program or a screen reader's toggle (each emits toggled),
// so that a page sends the choice as a value instead of reading its buttons back. Unlike a plain
// exclusive group, it can also leave every button unselected.
#include <QObject>

class QAbstractButton;
class QButtonGroup;

class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent);

    // Adds the next option; its index is the number of options added before it.
    void addOption(QAbstractButton* option);
    // The chosen option's index, or -1 while none is chosen.
    int chosen() const { return m_chosen; }
    // Unselects every option.
    void clear();
    // Where the focus lands when the options are asked for: the chosen option, or the first
    // while none is chosen (none while the group is empty).
    QAbstractButton* focusOption() const;

signals:
    // Option index has become the chosen one.
    void picked(int index);

private:
    QButtonGroup* m_group;
    int m_chosen = -1;
};
