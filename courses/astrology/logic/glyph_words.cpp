/*
 * Turns a picture list and an item number into a plain-words drawing of that glyph, read from two
 * fixed tables kept in the same order as the sign and planet tables, so item numbers line up with
 * theirs. GlyphWords checks the list kind and the index range before it reads. PictureList::None,
 * a negative index or one past a table's end all give an empty string.
 */
#include "courses/astrology/logic/glyph_words.h"

#include <array>

namespace modLearnAstrology {
namespace {

// In the order of the sign table.
constexpr std::array<const char*, 12> SignGlyphs{
    "two horns springing from one stem, their tips curling outward",
    "a circle with a crescent resting on its top, points up",
    "two upright pillars joined by a bar across the top and a bar across the bottom",
    "two small circles with tails, one above the other, curling toward each other",
    "a small circle whose line sweeps up, over and down into a curled tail",
    "an m-like shape whose last stroke turns back in a loop that crosses it",
    "a line with a rounded hump rising from its middle, above a second straight line",
    "an m-like shape whose last stroke ends in an arrowhead pointing up",
    "an arrow pointing up to the right, with a short bar across its shaft",
    "a v-like stroke whose right arm runs down into a small loop and a curling tail",
    "two zigzag lines like waves, one above the other",
    "two curves facing away from each other, joined through their middles by a straight bar",
};

// In the order of the planet table.
constexpr std::array<const char*, 10> PlanetGlyphs{
    "a circle with a dot at its center",
    "a crescent, its hollow side facing right",
    "a shape like a numeral four: a curved stroke meeting a cross",
    "a circle above a small cross, crowned by a crescent with its points up",
    "a circle above a small cross",
    "a circle with an arrow pointing out to the upper right",
    "a small cross whose upright curls down into a hooked tail, like an h with a bar across it",
    "two upright strokes joined by a crossbar, with a middle stroke running down to a small circle",
    "a three-pronged fork on a staff, crossed by a bar near its foot",
    "a letter P whose stem stands on a short base line, joining P and L in one shape",
};

} // namespace

QString GlyphWords(modLearnAstrologyRun::PictureList list, int item)
{
    using modLearnAstrologyRun::PictureList;
    // Each list is bounded by its own table: 12 signs, 10 planets. Item 10 passes for signs but
    // fails for planets, where it falls through to the empty result.
    if (list == PictureList::Signs && item >= 0 && item < int(SignGlyphs.size()))
        return QString::fromLatin1(SignGlyphs[std::size_t(item)]);
    if (list == PictureList::Planets && item >= 0 && item < int(PlanetGlyphs.size()))
        return QString::fromLatin1(PlanetGlyphs[std::size_t(item)]);
    // Also reached for PictureList::None, since neither branch matches it.
    return {};
}

} // namespace modLearnAstrology
