#pragma once
// A short notice that a screen reader speaks each time it appears ("Goal 1 saved"): a label
// known to screen readers as a notification. Qt 6.4 sends screen readers no new name or
// description of a control (it sends the control in their place), so an outcome the user
// should hear while the focus stays where it is is shown as a notice.
#include <QLabel>

class SpokenNotice : public QLabel {
    Q_OBJECT
public:
    // Hidden until told.
    explicit SpokenNotice(QWidget* parent = nullptr);

    // Shows the text; a notice shown already appears anew, so each call is spoken.
    void tell(const QString& text);
    // Hides the notice, once what it told no longer holds.
    void withdraw();
};
