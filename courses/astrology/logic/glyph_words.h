#pragma once
// The glyphs of the signs and planets in words, for a learner who cannot see the pictures: a
// glyph test asks by the drawing alone, so the words tell what is drawn and never which item
// it stands for.
#include <QString>

#include "courses/astrology/logic/modLearnAstrologyRun.h"

namespace modLearnAstrology {

// The drawing of item's glyph in the given picture list; "" for none.
QString GlyphWords(modLearnAstrologyRun::PictureList list, int item);

} // namespace modLearnAstrology
