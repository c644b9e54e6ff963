/*
 * Builds one question's display for a runes question page: the counter, the rune's name and its
 * picture, stacked in that order with no margins. ShowQuestion fills all three from a Question,
 * the picture taken from the question's rune.
 */
#include "courses/runes/asked_rune.h"

#include <QVBoxLayout>

#include "courses/runes/logic/modLearnRunesTest.h"
#include "courses/runes/rune_pictures.h"
#include "courses/runes/runes_widgets.h"
#include "shell/value_label.h"

using namespace runes_widgets;

AskedRune::AskedRune(const QString& counterName, const QString& stoneName, const QString& pictureName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("askedRune"));
    // The last argument sets the size: 11 for the counter, 14 for the name.
    counter = makeTitle(counterName, QStringLiteral("Label1"), this, 11);
    name = makeTitle(stoneName, QStringLiteral("Stone Name"), this, 14);
    // A screen reader hears each as its caption and value, and each change of them.
    value_label::announce(counter, QStringLiteral("Question"));
    value_label::announce(name, QStringLiteral("Question about"));
    // The picture is sized to the stone pictures' width and height.
    picture = makePicture(pictureName, QStringLiteral("Rune stone asked"), this,
                          QSize(modLearnRunes::StonePictureWidth, modLearnRunes::StonePictureHeight));
    auto* column = new QVBoxLayout(this);
    // No margins, so the group lines up with the page's other controls.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(counter);
    column->addWidget(name);
    column->addWidget(picture);
}

void AskedRune::ShowQuestion(const modLearnRunesTest::Question& q)
{
    counter->setText(q.indexCaption);
    name->setText(q.stoneName);
    picture->setPixmap(modLearnRunes::StonePicture(q.rune));
}
