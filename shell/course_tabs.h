#pragma once
// The tab frame of a course window (SSTab1). Its Click notification follows every change of
// the shown tab, whether by a click, the keyboard or the program, once per change, and
// passes the tab shown before. Unlike a bare QTabWidget, disabling the shown tab leaves it
// shown; a disabled tab can be shown by program (and its page stays disabled until enabled).
// A tab shown by program takes the keyboard focus to its page's first control (or the page's
// focus proxy), so that a screen reader speaks what the page offers; a page shown disabled takes
// it when its tab is enabled. The window's Click rule may move the focus on from there.
#include <QTabWidget>

class CourseTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit CourseTabs(QWidget* parent = nullptr);

    // The shown tab, numbered from 0.
    int tab() const { return currentIndex(); }
    // Shows a tab, enabled or not, and moves the focus into its page; showing the tab already
    // shown changes nothing.
    void showTab(int index);
    // Enables or disables a tab; the shown tab stays shown. Use this, not the QTabWidget
    // function of the same name, which moves away from a disabled shown tab.
    void setTabEnabled(int index, bool enabled);

signals:
    // After every change of the shown tab; the window connects its SSTab1_Click rule here.
    void Click(int previousTab);

private:
    void shownTabChanged(int index);
    // Focus to the shown page's focus proxy or its first control that the Tab key reaches.
    void focusShownPage();

    int m_shown = -1;
    // A change of tab made by showTab, not by the user.
    bool m_byProgram = false;
    // The page was shown by program while disabled: it takes the focus once its tab is enabled.
    bool m_focusPending = false;
};
