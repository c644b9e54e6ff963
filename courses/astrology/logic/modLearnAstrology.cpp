// The astrology columns of signs, planets and houses and the procedures that fill them.
#include "courses/astrology/logic/modLearnAstrology.h"

#include "courses/astrology/logic/astrology_texts.h"

namespace modLearnAstrology {

namespace {

// The short values of one sign. Element, quality and opposite sign follow from its place.
struct SignRow {
    // Shown as the sign's name, used as the sign title and sign ruler of the house with the same
    // index, and lower-cased into the picture key.
    const char* name;
    const char* dates;
    // Ordinal word, "First" to "Twelfth", copied as it stands.
    const char* number;
    const char* keywords;
    // May name two planets joined by "and", as for Scorpio.
    const char* rulingPlanet;
    // Kept as text because it can hold two numbers joined by " && ", as "8 && 9" for Leo.
    const char* luckyNumber;
    const char* luckyColor;
    const char* luckyDay;
    const char* birthstone;
    const char* anatomy;
    const char* flowerEssence;
};

// One row per sign from Aries, so row s is sign s + 1. FillSignTables derives element, quality and
// opposite sign from s alone, so reordering rows changes those values as well as the names.
constexpr std::array<SignRow, SignCount> SignRows{{
    {"Aries", "March 21 - April 19", "First", "Pioneer, Assertive, Energetic", "Mars", "9", "Red", "Tuesday",
     "Diamond", "Head And Face", "Tiger Lily"},
    {"Taurus", "April 20 - May 20", "Second", "Determined, Stable, Sensual", "Venus", "6", "Green", "Friday",
     "Emerald", "Throat", "Oak And Sundew"},
    {"Gemini", "May 21 - June 21", "Third", "Curious, Intelligent, Congenial", "Mercury", "5", "Yellow",
     "Wednesday", "Agate", "Arms And Shoulders", "Jojoba"},
    {"Cancer", "June 22 - July 22", "Fourth", "Protective, Cautious, Intuitive", "The Moon", "2", "Silver",
     "Monday", "Pearl", "Stomach", "Honeysuckle"},
    {"Leo", "July 23 - August 22", "Fifth", "Generous, Enthusiastic, Social", "The Sun", "8 && 9", "Gold",
     "Sunday", "Ruby", "Heart", "Sunflower, Buttercup"},
    {"Virgo", "August 23 - September 22", "Sixth", "Modest, Critical, Methodical", "Mercury", "3 && 5", "Blue",
     "Wednesday", "Sapphire", "Intestines", "Chrysanthemum"},
    {"Libra", "September 23 - October 22", "Seventh", "Pleasant, Sociable, Diplomatic", "Venus", "6 && 9",
     "Blue", "Friday", "Opal", "Skin", "Goldenseal"},
    {"Scorpio", "October 23 - November 22", "Eighth", "Secretive, Possessive, Investigative", "Pluto and Mars",
     "2 && 4", "Burgundy and Black", "Tuesday", "Topaz", "Sexual Organs", "Holly"},
    {"Sagittarius", "November 23 - December 22", "Ninth", "Adventurous, Extrovert, Philosophical", "Jupiter",
     "5 && 7", "Purple", "Thursday", "Turquoise", "Thighs", "Blackberry"},
    {"Capricorn", "December 23 - January 19", "Tenth", "Serious, Ambitious, Disciplined", "Saturn", "8 && 2",
     "Brown", "Saturday", "Garnet", "Knees", "Trillium"},
    {"Aquarius", "January 20 - February 18", "Eleventh", "Intelligent, Innovative, Individualistic",
     "Uranus and Saturn", "1 && 7", "Violet", "Wednesday", "Amethyst", "Calves", "Goldenrod"},
    {"Pisces", "February 19 - March 20", "Twelfth", "Sensitive, Compassionate, Introspective",
     "Neptune and Jupiter", "2 && 6", "Sea green", "Friday", "Aquamarine", "Feet", "Rhubarb"},
}};

// Elements and qualities repeat through the zodiac in these orders, starting at Aries.
constexpr std::array<const char*, 4> Elements{"Fire", "Earth", "Air", "Water"};
// Three qualities against four elements: the two cycles line up again only every 12 signs.
constexpr std::array<const char*, 3> Qualities{"Cardinal", "Fixed", "Mutable"};

// Row index of Leo in SignRows (Aries 0); FillSignTables appends extra positive-trait text to this
// row only.
constexpr int Leo = 4;
// Marks a planet row with no second house; FillPlanetTables checks for it and never passes it to
// houseLine.
constexpr int NoHouse = -1;

// The short values of one planet and the one or two houses it rules (lower house first).
struct PlanetRow {
    const char* name;
    const char* rulerForSign;
    const char* keywords;
    const char* anatomy;
    const char* cycleTime;
    // Row indexes into HouseRows, not house numbers: 8 and 11 for Jupiter name the 9th and 12th
    // houses.
    int firstHouse;
    int secondHouse;
};

// Row p is planet p in this order, Sun first; the planet glyph words and PlanetPictureKey index by
// the same p, so a reorder must be made in all of them.
constexpr std::array<PlanetRow, PlanetCount> PlanetRows{{
    {"Sun", "Leo", "Identity, Vitality, Goals", "Heart, Back, Arteries, Eyes", "None", 4, NoHouse},
    {"Moon", "Cancer", "Emotions, Intuition, Home", "Brain, Stomach, Bowels, Bladder, Left Eye", "27 days", 3,
     NoHouse},
    {"Jupiter", "Sagittarius", "Expansion, Good Luck, Ideals", "Liver, Lungs, Veins, Blood Circulation",
     "12 years", 8, 11},
    {"Mercury", "Gemini, Virgo", "Communication, Intelligence, Reasoning",
     "Memory, Speech, Nostrils, Hands, Feet, Nervous System", "88 days", 2, 5},
    {"Venus", "Taurus, Libra", "Love, Harmony, Pleasure", "Skin, Thyroid Gland, Ovaries, Kidneys, Veins, Throat",
     "225 days", 1, 6},
    {"Mars", "Aries", "Physical Energy, Competition, Will-Power",
     "Head, Face, Stomach, Kidneys, Knees, Gall Bladder, Reproductive Organs, Groin, Throat", "687 days", 0, 7},
    {"Saturn", "Capricorn", "Restriction, Obstacles, Stability", "Constipation, Hearing, Teeth, Spleen, Bones",
     "29 yrs", 9, 10},
    {"Uranus", "Aquarius", "Shock, Change, Independence", "Gall Bladder, Mind, Sexual Organs, Ankles", "84 yrs",
     10, NoHouse},
    {"Neptune", "Pisces", "Imagination, Spirituality, Confusion", "Memory, Parathyroid Glands, Feet", "165 yrs",
     11, NoHouse},
    {"Pluto", "Scorpio", "Elimination, Transformation, Change", "Skin, Prostate, Nails, Hormones", "248 years",
     7, NoHouse},
}};

// The short values of one house. Its sign title and sign ruler are the sign of the same number.
struct HouseRow {
    // Text such as "1st House", shown as the house's name and written before the house name in
    // houseLine.
    const char* number;
    const char* name;
    // May name two planets, comma-separated, as for the 8th, 11th and 12th houses.
    const char* planetRuler;
    const char* keywords;
    const char* mantra;
};

// Row h is house h + 1. FillHouseTables pairs it with SignRows[h] for its sign title and sign
// ruler, and PlanetRows' house indexes point into it.
constexpr std::array<HouseRow, HouseCount> HouseRows{{
    {"1st House", "The House of Identity", "Mars", "Outer-Self, Superficial Traits, Physical Appearance",
     "To Be"},
    {"2nd House", "The House of Finances", "Venus", "Money, Self - Worth, Vitality", "To Have"},
    {"3rd House", "The House of Communication", "Mercury", "Education, Communication, Relationships",
     "To Communicate"},
    {"4th House", "The House of Family", "Moon", "Home, Family, Caring", "To Belong"},
    {"5th House", "The House of Pleasures", "Sun", "Creativity, Romance, Hobbies", "To Create"},
    {"6th House", "The House of Health", "Mercury", "Health, Service, Work", "To Serve"},
    {"7th House", "The House of Partnerships", "Venus", "Agreements, Partnerships, Marriage", "To Relate"},
    {"8th House", "The House of Spirituality", "Mars, Pluto", "Sex, Possessions, Death", "To Transform"},
    {"9th House", "The House of Travel", "Jupiter", "Travel, Philosophy, Higher Mind", "To Explore"},
    {"10th House", "The House of Career", "Saturn", "Ambition, Career, Public Image", "To Achieve"},
    {"11th House", "The House of Hopes", "Uranus, Saturn", "Friends, Hopes, Goals", "To Innovate"},
    {"12th House", "The House of Shortcomings", "Neptune, Jupiter", "Compassion, Intuition, Mental Health",
     "To Reintegrate"},
}};

// House types repeat from the 1st house in this order.
constexpr std::array<const char*, 3> HouseTypes{"Angular House (Action)", "Succedent House (Fixed)",
                                                "Cadent House (Adaptable)"};

// Maps a column number to a member of SignSet, in the same order as SignCaptions, so column k is
// captioned by SignCaptions[k]. Column 0 holds the sign names but is captioned "Glyphs (Image)",
// because the name is what a glyph question asks for.
constexpr std::array<SignColumn SignSet::*, SignSet::ColumnCount> SignColumns{
    &SignSet::SignName, &SignSet::Dates, &SignSet::SignNumber, &SignSet::OppositeSign, &SignSet::Keywords,
    &SignSet::PositiveTraits, &SignSet::NegativeTraits, &SignSet::Element, &SignSet::RulingPlanet,
    &SignSet::LuckyNumber, &SignSet::LuckyColor, &SignSet::LuckyDay, &SignSet::Birthstone, &SignSet::Quality,
    &SignSet::Anatomy, &SignSet::FlowerEssence};

// Same scheme for planets: column 0 is the planet names and column 7 the house lines built by
// houseLine.
constexpr std::array<PlanetColumn PlanetSet::*, PlanetSet::ColumnCount> PlanetColumns{
    &PlanetSet::PlanetName, &PlanetSet::RulerForSign, &PlanetSet::Keywords, &PlanetSet::PositiveTraits,
    &PlanetSet::NegativeTraits, &PlanetSet::Anatomy, &PlanetSet::CycleTime, &PlanetSet::RulerForHouse};

// Nine house columns. HouseCaptions covers only the columns from 2 on, so caption k belongs to
// column k + 2: caption 0, "House Name", is column 2, HouseName.
constexpr std::array<HouseColumn HouseSet::*, HouseSet::ColumnCount> HouseColumns{
    &HouseSet::SignTitle, &HouseSet::HouseNumber, &HouseSet::HouseName, &HouseSet::HousePlanetRuler,
    &HouseSet::HouseSignRuler, &HouseSet::Attributes, &HouseSet::Keywords, &HouseSet::Mantra, &HouseSet::HouseType};

constexpr std::array<const char*, SignSet::ColumnCount> SignCaptions{
    "Glyphs (Image)", "Dates", "Sign Numbers", "Opposite Signs", "Keywords", "Positive Traits",
    "Negative Traits", "Element", "Ruling Planet", "Lucky Number", "Lucky Color", "Lucky Day", "Birthstone",
    "Quality", "Anatomy", "Flower Essence"};

constexpr std::array<const char*, PlanetSet::ColumnCount> PlanetCaptions{
    "Glyphs (Image)", "Ruler for Sign", "Keywords", "Positive Traits", "Negative Traits", "Anatomy",
    "Time to complete one Cycle", "Ruler for House"};

// The house list has no entries for the first two house columns.
constexpr std::array<const char*, HouseSet::ColumnCount - 2> HouseCaptions{
    "House Name", "House Planet Ruler", "House Sign Ruler", "Attributes", "Keywords", "Mantra", "House Type"};

// Every table literal passes through here as UTF-8.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// "<HouseNumber> - <HouseName>" of house h.
QString houseLine(int h)
{
    // For h = 8 this gives "9th House - The House of Travel". h must be a valid row; the only
    // callers pass PlanetRows' house indexes.
    return text(HouseRows[h].number) + QStringLiteral(" - ") + text(HouseRows[h].name);
}

// Two-digit item number, lower-case name and ".jpg".
QString pictureKey(int item, const char* name)
{
    // Item numbers count from 1 and are zero-padded to two digits: sign 0 (Aries) gives
    // "01aries.jpg", planet 9 (Pluto) gives "10pluto.jpg".
    return QStringLiteral("%1%2.jpg").arg(item + 1, 2, 10, QLatin1Char('0')).arg(text(name).toLower());
}

} // namespace

// Rewrites slots 0..SignCount-1 of each sign column from the tables, so calling it again gives the
// same columns.
void AstrologyTables::FillSignTables()
{
    // The binding names follow SignSet's members in declaration order. A member added or moved
    // there must be matched here, or values land in the wrong column.
    auto& [SignName, Dates, SignNumber, OppositeSign, Keywords, PositiveTraits, NegativeTraits, Element,
           RulingPlanet, LuckyNumber, LuckyColor, LuckyDay, Birthstone, Quality, Anatomy, FlowerEssence] = Signs;
    for (int s = 0; s < SignCount; ++s) {
        const SignRow& row = SignRows[s];
        SignName[s] = text(row.name);
        Dates[s] = text(row.dates);
        SignNumber[s] = text(row.number);
        // The opposite sign is six places on, wrapping: Aries 0 gives Libra 6, Virgo 5 gives
        // Pisces 11, Libra 6 gives Aries 0.
        OppositeSign[s] = text(SignRows[(s + SignCount / 2) % SignCount].name);
        Keywords[s] = text(row.keywords);
        PositiveTraits[s] = text(texts::SignPositiveTraits[s]);
        NegativeTraits[s] = text(texts::SignNegativeTraits[s]);
        // Leo 4 gives 4 % 4 = 0, Fire; Pisces 11 gives 3, Water.
        Element[s] = text(Elements[s % Elements.size()]);
        RulingPlanet[s] = text(row.rulingPlanet);
        LuckyNumber[s] = text(row.luckyNumber);
        LuckyColor[s] = text(row.luckyColor);
        LuckyDay[s] = text(row.luckyDay);
        Birthstone[s] = text(row.birthstone);
        // Leo 4 gives 4 % 3 = 1, Fixed; Capricorn 9 gives 0, Cardinal.
        Quality[s] = text(Qualities[s % Qualities.size()]);
        Anatomy[s] = text(row.anatomy);
        FlowerEssence[s] = text(row.flowerEssence);
    }
    // This comes after the loop, so the loop's assignment has already reset Leo's text and a
    // second fill does not append the ending twice.
    PositiveTraits[Leo] += text(texts::LeoPositiveTraitsEnd);
}

// Like FillSignTables, this overwrites every planet slot, so repeated calls are stable.
void AstrologyTables::FillPlanetTables()
{
    auto& [PlanetName, RulerForSign, Keywords, PositiveTraits, NegativeTraits, Anatomy, CycleTime,
           RulerForHouse] = Planets;
    for (int p = 0; p < PlanetCount; ++p) {
        const PlanetRow& row = PlanetRows[p];
        PlanetName[p] = text(row.name);
        RulerForSign[p] = text(row.rulerForSign);
        Keywords[p] = text(row.keywords);
        PositiveTraits[p] = text(texts::PlanetPositiveTraits[p]);
        NegativeTraits[p] = text(texts::PlanetNegativeTraits[p]);
        Anatomy[p] = text(row.anatomy);
        CycleTime[p] = text(row.cycleTime);
        // Mars has houses 0 and 7, giving "1st House - The House of Identity", CR LF, then "8th
        // House - The House of Spirituality". A single-house planet gets one line.
        RulerForHouse[p] = houseLine(row.firstHouse);
        if (row.secondHouse != NoHouse)
            RulerForHouse[p] += QStringLiteral("\r\n") + houseLine(row.secondHouse);
    }
}

// Houses take sign names from SignRows by the same index, so house h + 1 is titled and sign-ruled
// by sign h + 1.
void AstrologyTables::FillHouseTables()
{
    auto& [SignTitle, HouseNumber, HouseName, HousePlanetRuler, HouseSignRuler, Attributes, Keywords, Mantra,
           HouseType] = Houses;
    for (int h = 0; h < HouseCount; ++h) {
        const HouseRow& row = HouseRows[h];
        SignTitle[h] = text(SignRows[h].name);
        HouseNumber[h] = text(row.number);
        HouseName[h] = text(row.name);
        HousePlanetRuler[h] = text(row.planetRuler);
        HouseSignRuler[h] = text(SignRows[h].name);
        Attributes[h] = text(texts::HouseAttributes[h]);
        Keywords[h] = text(row.keywords);
        Mantra[h] = text(row.mantra);
        // Types cycle from the 1st house: h = 3 (4th) is Angular, h = 4 (5th) is Succedent, h = 11
        // (12th) is Cadent.
        HouseType[h] = text(HouseTypes[h % HouseTypes.size()]);
    }
}

// Returns a view of one column of Signs, chosen through SignColumns; a column outside
// 0..ColumnCount-1 gives an empty span. The view reads the set's own storage, so LoadRun copies
// it.
std::span<const QString> AstrologyTables::SignColumnAt(int column) const
{
    if (column < 0 || column >= SignSet::ColumnCount)
        return {};
    // Applies the member pointer to Signs: column 3 yields Signs.OppositeSign.
    return Signs.*SignColumns[std::size_t(column)];
}

std::span<const QString> AstrologyTables::PlanetColumnAt(int column) const
{
    if (column < 0 || column >= PlanetSet::ColumnCount)
        return {};
    return Planets.*PlanetColumns[std::size_t(column)];
}

// Takes the full house column number, not the attribute entry; LoadRun adds the offset of 2.
std::span<const QString> AstrologyTables::HouseColumnAt(int column) const
{
    if (column < 0 || column >= HouseSet::ColumnCount)
        return {};
    return Houses.*HouseColumns[std::size_t(column)];
}

// The caption lists view the static arrays above, which live for the whole program.
std::span<const char* const> SignAttributeCaptions()
{
    return SignCaptions;
}

std::span<const char* const> PlanetAttributeCaptions()
{
    return PlanetCaptions;
}

std::span<const char* const> HouseAttributeCaptions()
{
    return HouseCaptions;
}

// Out-of-range sign numbers give an empty key rather than reading past SignRows.
QString SignPictureKey(int sign)
{
    if (sign < 0 || sign >= SignCount)
        return {};
    return pictureKey(sign, SignRows[sign].name);
}

// Planet keys follow PlanetRows' order: planet 0 gives "01sun.jpg".
QString PlanetPictureKey(int planet)
{
    if (planet < 0 || planet >= PlanetCount)
        return {};
    return pictureKey(planet, PlanetRows[planet].name);
}

} // namespace modLearnAstrology
