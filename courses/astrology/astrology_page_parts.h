#pragma once
// What the astrology window's pages share: their colours, their frame, titles, the rule by
// which a label shows a stored text, and the heading of the learn and test pages (the run's
// captions, the item's glyph and its name).
#include <QColor>
#include <QString>
#include <span>

#include "courses/astrology/logic/modLearnAstrologyRun.h"

class QBoxLayout;
class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace astrology_page {

inline const QColor PageColour(0, 70, 40);
inline const QColor SideColour(0, 45, 25);
inline const QColor LabelColour(235, 240, 220);
inline const QColor TitleColour(255, 225, 130);
inline const QColor LinkColour(170, 215, 255);

// Names a page and paints it dark green with light texts. Returns the column its controls go
// into, spacing pixels apart.
QVBoxLayout* setUpPage(QFrame* page, const char* name, int spacing);

// A wrapped bold label in the title colour.
QLabel* makeTitle(const QString& name, QWidget* parent, qreal pointSize);

// The text a label shows for a stored caption: "&&" reads as one "&", a lone "&" marks an
// access key and is not shown, and CR LF breaks the line.
QString LabelCaption(const QString& caption);

// Adds the heading of the learn or test page to layout: the subject and attribute captions
// (labels[0] and labels[1]) side by side, and below them the glyph box with the item's name
// (labels[2]) beside it. The labels are named "<labelArray>_k". Returns the glyph box.
QLabel* addItemHeading(QBoxLayout* layout, std::span<QLabel*, 3> labels, const char* labelArray,
                       const QString& pictureName, QWidget* page);

// What a heading shows of its item, in words: its name, or when the heading names no item (the
// glyph asks for it) "Glyph asked: " and what the glyph draws.
QString askedItem(const modLearnAstrologyRun::ItemHeading& heading);

// Shows a heading: the captions, the name and the glyph (hidden for houses). The glyph is
// heard as "Glyph of" its item's name, or as the glyph asked and its drawing when the heading
// names no item.
void showItemHeading(std::span<QLabel* const, 3> labels, QLabel* picture,
                     const modLearnAstrologyRun::ItemHeading& heading);

} // namespace astrology_page
