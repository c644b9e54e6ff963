#pragma once
// Builders for the controls the tarot window's tabs share: card names, card picture boxes
// and the captions above fields.
#include <QString>

class QLabel;
class QWidget;

namespace tarot_widgets {

// The size of a card picture box, in pixels.
inline constexpr int CardWidth = 150;
inline constexpr int CardHeight = 260;

// A card's name, bold and larger than the texts around it.
QLabel* makeCardName(const QString& name, QWidget* parent);
// A picture box of a card's size that the keyboard can reach; accessibleName says what it shows.
QLabel* makeCardBox(const QString& name, const QString& accessibleName, QWidget* parent);
// A caption above a field, and the field's name for screen readers. It is no buddy of the field:
// a reader would speak a buddy's caption in place of a name the page gives the field later.
QLabel* makeCaption(const QString& name, const QString& caption, QWidget* field, QWidget* parent);

} // namespace tarot_widgets
