/*
 * Holds what the astrology pages share: the page frame and colours, title labels, the rule that
 * turns a stored caption into shown text, and the item heading. addItemHeading builds the three
 * caption labels and the glyph box once for each page. showItemHeading fills them from a run's
 * ItemHeading each time a record or question appears. askedItem gives the words for the item when
 * the heading does not name it, and is also used for the glyph's spoken name.
 */
#include "courses/astrology/astrology_page_parts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

#include "courses/astrology/astrology_pictures.h"
#include "courses/astrology/logic/glyph_words.h"
#include "shell/colour_area.h"
#include "shell/course_title.h"
#include "shell/course_widgets.h"

namespace astrology_page {

using modLearnAstrologyRun::PictureList;

QVBoxLayout* setUpPage(QFrame* page, const char* name, int spacing)
{
    page->setObjectName(QString::fromLatin1(name));
    colour_area::paintArea(page, PageColour, LabelColour);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* makeTitle(const QString& name, QWidget* parent, qreal pointSize)
{
    QLabel* label = course_widgets::makeText(name, QString(), parent);
    styleAsTitle(label, pointSize, TitleColour);
    return label;
}

QString LabelCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    // Worked example: "A&&B\r\n&Next" gives "A&B\nNext". "&&" copies the second "&", "&N" copies
    // N, and the CR before LF is skipped. A lone "&" at the very end has no character after it, so
    // it is kept as it is.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            // "&&" shows one ampersand; "&x" shows x as the access key.
            shown += caption[++i];
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < caption.size() && caption[i + 1] == QLatin1Char('\n'))
            continue;
        shown += c;
    }
    return shown;
}

QLabel* addItemHeading(QBoxLayout* layout, std::span<QLabel*, 3> labels, const char* labelArray,
                       const QString& pictureName, QWidget* page)
{
    using course_widgets::elementName;
    labels[0] = makeTitle(elementName(labelArray, 0), page, 11);
    labels[1] = makeTitle(elementName(labelArray, 1), page, 11);
    // The item name is set larger than the two captions and stays on one line.
    labels[2] = makeTitle(elementName(labelArray, 2), page, 14);
    labels[2]->setWordWrap(false);
    // Room for the taller planet glyphs. Hidden (houses have no glyph), the box gives its
    // place up to the name beside it.
    QLabel* picture = course_widgets::makePicture(
        pictureName, QStringLiteral("Glyph"), page,
        {modLearnAstrology::PlanetPictureWidth + 4, modLearnAstrology::PlanetPictureHeight + 4});

    // The attribute caption takes the spare width of the caption row, and the name takes whatever
    // width the glyph box leaves.
    auto* captions = new QHBoxLayout;
    captions->setSpacing(24);
    captions->addWidget(labels[0]);
    captions->addWidget(labels[1], 1);
    auto* name = new QHBoxLayout;
    name->setSpacing(12);
    name->addWidget(picture);
    name->addWidget(labels[2], 1);
    layout->addLayout(captions);
    layout->addLayout(name);
    return picture;
}

QString askedItem(const modLearnAstrologyRun::ItemHeading& heading)
{
    // A heading that names its item is heard by that name. Otherwise it is heard by the glyph's
    // words, or just "Glyph asked" when GlyphWords returns nothing.
    if (!heading.name.isEmpty())
        return LabelCaption(heading.name);
    const QString drawing = modLearnAstrology::GlyphWords(heading.pictures, heading.pictureItem);
    return drawing.isEmpty() ? QStringLiteral("Glyph asked") : QStringLiteral("Glyph asked: ") + drawing;
}

void showItemHeading(std::span<QLabel* const, 3> labels, QLabel* picture,
                     const modLearnAstrologyRun::ItemHeading& heading)
{
    labels[0]->setText(LabelCaption(heading.subjectCaption));
    labels[1]->setText(LabelCaption(heading.attributeCaption));
    labels[2]->setText(LabelCaption(heading.name));
    // With no picture list the box is hidden and returns early, so its earlier pixmap and
    // accessible name are left in place but not shown.
    picture->setVisible(heading.pictures != PictureList::None);
    if (heading.pictures == PictureList::None)
        return;
    // The Planets list draws from PlanetPicture; every other list except None draws from
    // SignPicture. Both are indexed by pictureItem.
    picture->setPixmap(heading.pictures == PictureList::Planets ? modLearnAstrology::PlanetPicture(heading.pictureItem)
                                                                : modLearnAstrology::SignPicture(heading.pictureItem));
    // With a name, the glyph is heard as "Glyph of " plus the stored name, which does not go
    // through LabelCaption. Without a name, it is heard as askedItem gives it.
    picture->setAccessibleName(heading.name.isEmpty() ? askedItem(heading) : QStringLiteral("Glyph of ") + heading.name);
}

} // namespace astrology_page
