// Built-in rune texts and the tables that the rune lessons and quizzes read from.
#include "courses/runes/logic/modLearnRunes.h"

namespace modLearnRunes {

// Every table here stays default-constructed, holding empty strings, until FillRuneTables runs;
// each is indexed by rune number, the position in Runes, so StoneNames[5] reads "Kenaz" after the
// fill.
std::array<QString, RuneCount> StoneNames;
// UprightMeanings[r] holds the upright field of Runes[r] exactly as written, including any "\r\n"
// inside it.
std::array<QString, RuneCount> UprightMeanings;
// For a non-reversible rune ReversedMeanings[r] gets the block's note, not a reading; see Gebo.
std::array<QString, RuneCount> ReversedMeanings;
std::array<QString, RuneCount> MerkstaveMeanings;
// Flat table: keyword j of rune r sits at r * KeywordsPerRune + j, so Kenaz's third keyword,
// "Guiding Light", is at 5 * KeywordsPerRune + 2.
std::array<QString, RuneCount * KeywordsPerRune> StoneKeywords;
// Same flat layout with AlternativeNamesPerRune per rune: Fehu's "Foeh" is at index 1, and Uruz's
// first name, "Uraz", at index AlternativeNamesPerRune.
std::array<QString, RuneCount * AlternativeNamesPerRune> AlternativeNames;

namespace {

// Everything known about one rune. A reversible rune reads the same when merkstave as when
// reversed, so its block points both fields at one constant; the seven runes that look the
// same upside down carry a note in place of a reversed reading and a merkstave text of their own.
struct RuneText {
    // Copied into StoneNames and also read by StoneImageKey to build the stone's image key.
    const char* name;
    // Copied in this order into StoneKeywords, so the order here fixes each keyword's flat index.
    std::array<const char*, KeywordsPerRune> keywords;
    // Copied in this order into AlternativeNames.
    std::array<const char*, AlternativeNamesPerRune> alternativeNames;
    // A "\r\n" in this text, as in Fehu and Uruz, is kept and splits the reading into paragraphs.
    const char* upright;
    const char* reversed;
    const char* merkstave;
};

// ---- First Aett ----

constexpr char FehuReversed[] =
    "There may be a loss of property, money or self-esteem. Greed, failure and frustration are "
    "possible; look at what you truly value before chasing more.";
// Fehu is Runes[0]: its image key is "01 Fehu" and its keywords fill StoneKeywords from index 0. A
// rune's number comes only from its place in the Runes list below; moving a block in this file
// changes nothing, but reordering that list renumbers every table.
constexpr RuneText Fehu{
    "Fehu", {"Wealth", "Mobility", "Fulfillment", "Intuition"}, {"Faihu", "Foeh", "Fe"},
    "The meaning of the rune is 'cattle', the movable riches of the old northern farmer, "
    "counted on the hoof and driven from pasture to market. It stands for money, possessions "
    "and the earnings that come from honest work. The Old English poem says riches should be "
    "dealt out freely by anyone who hopes for honor, while the Norwegian verse warns that they "
    "breed strife among kinsmen.\r\n"
    "This rune may be linked to Frey or Freya, the Vanir gods of plenty. Read further, it "
    "speaks of energy set in motion, of hopes that come true and of trusting the inner voice "
    "that tells you when to act.",
    FehuReversed, FehuReversed};

// Feeds both ReversedMeanings[1] and MerkstaveMeanings[1], so editing it changes both readings of
// Uruz.
constexpr char UruzReversed[] =
    "Strength is misdirected or weak. There may be illness, lack of drive or a chance missed. "
    "Brutality, or being dominated by others, is also possible.";
// Runes[1], key "02 Uruz"; like Fehu, its upright text carries a "\r\n" that UprightMeanings[1]
// keeps as a paragraph break.
constexpr RuneText Uruz{
    "Uruz", {"Beginnings", "Spirituality", "Opportunity", "Harmony"}, {"Uraz", "Uros", "Ur"},
    "The literal meaning here is the aurochs, the great wild ox of the European forests, a "
    "proud and savage beast that fought with its horns and roamed the moors. It stands for raw "
    "physical strength, stamina and good health.\r\n"
    "In a deeper reading it marks a fresh start in which untamed energy is shaped into purpose. "
    "A chance is at hand, and meeting it with courage brings body and soul into balance.",
    UruzReversed, UruzReversed};

// Both of Thurisaz's reading fields point here.
constexpr char ThurisazReversed[] =
    "There is danger and defenselessness. A hasty decision may cause regret; beware of malice, "
    "spite and people who would do you harm.";
// Runes[2]; its keyword "Protection" also belongs to Hagalaz and Algiz, so a keyword on its own
// does not pick out a single rune.
constexpr RuneText Thurisaz{
    "Thurisaz", {"Protection", "Action", "Destruction", "Willpower"}, {"Thuith", "Thorn", "Thurs"},
    "A sharp briar that tears the hand of any knight who grips it, and a giant of the frost, "
    "hostile to gods and men: this is raw force that does not care whom it wounds. Yet a hedge "
    "of briars also guards whatever lies behind it, and the hammer of the thunder god defends "
    "the world of humans. The power can shield or wreck. It calls for decisive deeds driven by "
    "a firm will, but also for a pause to think before striking, because the same force used "
    "carelessly does harm.",
    ThurisazReversed, ThurisazReversed};

// Both Ansuz fields point here.
constexpr char AnsuzReversed[] =
    "There may be misunderstanding, deception or manipulation by others. Bad advice, boredom "
    "and vanity are possible; check what you are told before you trust it.";
// Runes[3]; "Knowledge" recurs under Kenaz and Eihwaz, and "Rebirth" under Berkano.
constexpr RuneText Ansuz{
    "Ansuz", {"Rebirth", "Knowledge", "Communication", "Justice"}, {"Os", "Ass", "Ansur"},
    "The god of breath and poetry speaks here, the wanderer who gave an eye for wisdom; in the "
    "Old English poem this is the mouth, the source of all speech. It points to messages, "
    "advice and signs received, to study and examinations, and to wise words from an older "
    "person. What you learn now renews your thinking from the ground up. Listen carefully and "
    "speak honestly, for clear words and fair dealing walk together.",
    AnsuzReversed, AnsuzReversed};

// Raidho's single text for its reversed and merkstave tables.
constexpr char RaidhoReversed[] =
    "A journey is delayed or goes wrong. Plans may be disrupted, and there may be injustice, "
    "rigidity or a crisis; do not rush a decision.";
// Runes[4], key "05 Raidho"; its keyword "Movement" is shared with Ehwaz.
constexpr RuneText Raidho{
    "Raidho", {"Rhythm", "Movement", "Travel", "Spiritual"}, {"Raidha", "Rad", "Raid"},
    "Riding and the wagon are meant, and so every journey. The Old English verse jokes that "
    "riding seems easy to a warrior sitting indoors, but is hard work on a stout horse along "
    "the high road. It points to trips, a change of place and the right timing of events. "
    "Beyond the road it is the soul's journey through life, and it asks you to keep pace with "
    "what is right rather than rushing ahead.",
    RaidhoReversed, RaidhoReversed};

// Kenaz reads this text whether reversed or merkstave.
constexpr char KenazReversed[] =
    "The torch goes out: a creative spell fades and a friendship or relationship may end. There "
    "may be confusion, lack of clarity and false hope.";
// Runes[5]; "Fertility" is also a Jera keyword and "Knowledge" an Ansuz one.
constexpr RuneText Kenaz{
    "Kenaz", {"Knowledge", "Fire", "Guiding Light", "Fertility"}, {"Kusma", "Kaun", "Kaunaz"},
    "The torch, known to every living soul by its pale bright flame, burns in the hall where "
    "the nobles sit. It is the glow of craft and understanding that shows what was hidden. "
    "Expect clarity, creative skill and a teacher who shows the way. The same flame stands for "
    "the warmth of passion and for a fruitful body and mind, so new ideas and projects thrive.",
    KenazReversed, KenazReversed};

// Runes[6], the first non-reversible block: ReversedMeanings[6] gets the note and
// MerkstaveMeanings[6] the separate text after it.
constexpr RuneText Gebo{
    "Gebo", {"Gift", "Exchange", "Interaction", "Balance"}, {"Geuua", "Gipt", "Geofu"},
    "A present freely given lies at the heart of this sign. The Old English poem praises "
    "generosity as something that brings honor and supports the dignity of the giver, while "
    "helping those who have nothing else. Every present creates a bond, so it speaks of give "
    "and take, partnership, contracts and marriage. Giving and receiving should weigh the same; "
    "a bond in which the same side always takes will not last.",
    "Gebo rune cannot be reversed. The meaning can be understood from the other runes that fall "
    "with it.",
    "Greed or dependence; a present with strings attached, given to buy loyalty or to keep "
    "someone in debt."};

// Shared by Wunjo's two fields, index 7.
constexpr char WunjoReversed[] =
    "There is sorrow, strife and alienation. Matters may be delayed and a sense of being cut "
    "off from others may grow; avoid acting in anger.";
// Runes[7], the last block of the first group, key "08 Wunjo".
constexpr RuneText Wunjo{
    "Wunjo", {"Joy", "Pleasure", "Hope", "Fellowship"}, {"Uuinne", "Vend", "Wynn"},
    "Bliss belongs to whoever knows little suffering, sorrow or anxiety and has a good enough "
    "house, says the Old English verse. Delight, comfort and contentment arrive after a period "
    "of struggle. Harmony within a group, family or team is shown, with the companionship of "
    "people working toward the same goal. Your wishes are well founded now, and a dear wish may "
    "be granted.",
    WunjoReversed, WunjoReversed};

// ---- Second Aett ----

constexpr RuneText Hagalaz{
    "Hagalaz", {"Transformation", "Change", "Evolution", "Protection"}, {"Haal", "Hagall", "Hagl"},
    "Hail, the whitest of grain, is whirled from the vault of heaven and tossed by the wind "
    "before it melts into water. It is disruption from outside, events beyond your control that "
    "break up the old pattern. Yet the hail melts and waters the field: the damage clears the "
    "way for something new. Accept what happens as part of your growth and you will find "
    "shelter within the storm.",
    "This rune is not reversed.",
    "There may be a natural disaster or catastrophe. It may also lead to pain, suffering and "
    "disillusionment."};

// Both of Nauthiz's tables get this text.
constexpr char NauthizReversed[] =
    "Beware of rash actions driven by want. There may be poverty, deprivation or emotional "
    "hunger; restraint is needed.";
// Runes[9], since Hagalaz sits at 8 in the list; key "10 Nauthiz".
constexpr RuneText Nauthiz{
    "Nauthiz", {"Need", "Help", "Resistance", "Love"}, {"Noicz", "Naud", "Naudr"},
    "Want is the friction of two sticks rubbed together to kindle an emergency fire when plague "
    "threatens the herds. The old poem says that hardship weighs on the heart, yet it often "
    "becomes a source of aid and salvation to anyone who heeds it in time. Delay and opposition "
    "are shown, to be met with patience. Facing what you truly lack, not what you merely "
    "desire, builds strength; in matters of the heart it asks for endurance.",
    NauthizReversed, NauthizReversed};

// Runes[10]; non-reversible, so its reversed field is a note sending the reader to the surrounding
// runes.
constexpr RuneText Isa{
    "Isa", {"Constraint", "Massive Force", "Gradual Integration", "Delay"}, {"Icz", "Iss", "Is"},
    "Ice is very cold and slippery, glittering clear as glass and like gems, a floor made by "
    "the frost that is fair to look at. It brings a standstill: plans are frozen and progress "
    "is held back or postponed. The ice is a huge weight that holds things still so they can "
    "settle. Use this time for rest and for slowly absorbing what you have learned, and do not "
    "try to hurry the thaw.",
    "This rune cannot be reversed. This will have to be read with the surrounding runes.",
    "Treachery, betrayal or a plot may lie hidden under the surface, like thin ice that gives "
    "way underfoot."};

// Runes[11], non-reversible; its keyword "Fertility" matches Kenaz's.
constexpr RuneText Jera{
    "Jera", {"Cycles", "Right Action", "Completion", "Fertility"}, {"Gaar", "Ar", "Ger"},
    "The year and its harvest are meant, the season when the earth brings forth shining fruits "
    "for rich and poor alike. It speaks of the turning wheel of nature and of reward for work "
    "done at the proper time. The harvest cannot be hurried; what is done well now bears fruit "
    "later. A task finished, fields that yield well and the seasons turning in your favor lie "
    "ahead.",
    "This rune is non reversible and has to be read with the surrounding runes.",
    "Bad timing and a sudden setback; the seasons turn against you before the harvest, bringing "
    "conflict or want."};

// Eihwaz's shared reversed and merkstave text.
constexpr char EihwazReversed[] =
    "There may be confusion, destruction or weakness. Something you depend on is not reliable; "
    "look for the root of the problem.";
// Runes[12]; its keywords "Communication" and "Knowledge" both also occur under Ansuz.
constexpr RuneText Eihwaz{
    "Eihwaz", {"Communication", "Death", "Regeneration", "Knowledge"}, {"Ezck", "Yr", "Eo"},
    "The yew is a hard tree with rough bark, fast in the earth and held by its roots, a "
    "guardian of the fire. Evergreen yet poisonous, it grows in graveyards and so joins the "
    "living and the dead. Some link it to the world tree that joins the nine worlds, which "
    "makes it a path between realms along which messages travel. An ending here closes a "
    "chapter and opens the next, and hidden lore opens to the steadfast.",
    EihwazReversed, EihwazReversed};

// Perthro's shared reversed and merkstave text.
constexpr char PerthroReversed[] =
    "The throw goes badly and luck turns against you. There may be addiction, stagnation or "
    "loneliness, or a confidence broken to your cost; do not trust to chance now.";
// Runes[13], key "14 Perthro"; "Birth" is also a Laguz keyword.
constexpr RuneText Perthro{
    "Perthro", {"Birth", "Wisdom", "Kinship", "Manifestation"}, {"Pertra", "Peordh", "Peorth"},
    "The dice cup, a source of play and laughter where warriors sit together in the beer hall, "
    "is the usual reading of this most mysterious sign. It stands for chance, fate and what is "
    "not yet known. It is also linked to the womb and to the Norns who spin destiny at the foot "
    "of the world tree. A lucky throw, a fortune shared among relatives, or a talent kept quiet "
    "until its moment may be shown; trust the unseen pattern as it unfolds.",
    PerthroReversed, PerthroReversed};

// Algiz's shared reversed and merkstave text.
constexpr char AlgizReversed[] =
    "This indicates vulnerability. Watch for hidden traps and strengthen your defense.";
// Runes[14], key "15 Algiz"; "Protection" here matches Thurisaz and Hagalaz.
constexpr RuneText Algiz{
    "Algiz", {"Spirit", "Protection", "Sanctuary", "Refuge"}, {"Algis", "Elhaz", "Eolh"},
    "The elk sedge grows in the marsh and makes a ghastly wound in the hand of any warrior who "
    "grasps it, so nothing dares trample what shelters among its blades. Here is a strong sign "
    "of defense and of the higher self reaching toward the gods. It shows a safe haven, a "
    "guardian watching over you. New chances may come, but keep your instincts alert so that "
    "what shields you is not turned against you.",
    AlgizReversed, AlgizReversed};

// Runes[15], non-reversible; "Transformation" matches Hagalaz and "Partnership" matches Ehwaz.
constexpr RuneText Sowilo{
    "Sowilo", {"Partnership", "Journey", "Power", "Transformation"}, {"Sugil", "Sol", "Sulu"},
    "This is the 'sun' rune which indicates victory. There may be a sudden change but always "
    "for the better. It shows good health and lot of energy. There may also be ESP related to "
    "the divine world. On the whole this is a positive rune. This is full of power and "
    "radiance.",
    "This rune cannot be reversed.",
    "False goals and bad advice; the light becomes a scorching glare that brings vanity, pride "
    "and loss of direction."};

// ---- Third Aett ----

constexpr char TiwazReversed[] =
    "There is a lack of energy or enthusiasm. Injustice, imbalance and conflict are possible, "
    "and a relationship may fail or a contest be lost.";
// Runes[16], key "17 Tiwaz", the first block of the last group.
constexpr RuneText Tiwaz{
    "Tiwaz", {"Justice", "Loyalty", "Victory", "Support"}, {"Tys", "Tyr", "Tir"},
    "The god of law and war gave his hand so the great wolf could be bound, and his sense of "
    "duty lives in this sign. The Old English poem calls it a guiding star that keeps faith and "
    "never fails on its course through the mists of night. It shows fairness, honor and "
    "steadfast faith, sacrifice for a worthy cause and success in a contest or legal matter. "
    "People in authority will back you when you act rightly.",
    TiwazReversed, TiwazReversed};

// Berkano's shared reversed and merkstave text.
constexpr char BerkanoReversed[] =
    "There may be family problems, worry about someone dear or trouble with conception. New "
    "shoots are blocked and carelessness causes setbacks.";
// Runes[17]; "Spirit" is shared with Algiz and "Rebirth" with Ansuz.
constexpr RuneText Berkano{
    "Berkano", {"Rebirth", "Growth", "Transition", "Spirit"}, {"Berkana", "Bercna", "Bjarkan"},
    "The birch is the earliest tree to turn green in spring, and it spreads from its roots "
    "without seed. The mother goddess watches here over birth and the household. Renewal and "
    "steady increase follow, with a gentle passage into a new phase of life. Patience and "
    "tender care let things blossom, and you are held in a nurturing embrace.",
    BerkanoReversed, BerkanoReversed};

// Ehwaz's shared reversed and merkstave text.
constexpr char EhwazReversed[] =
    "There may be restlessness or an urge for change for its own sake. Mistrust or betrayal "
    "between close allies is possible; avoid reckless moves.";
// Runes[18]; three of its keywords, "Movement", "Partnership" and "Interaction", also occur under
// Raidho, Sowilo and Gebo.
constexpr RuneText Ehwaz{
    "Ehwaz", {"Duality", "Movement", "Partnership", "Interaction"}, {"Eys", "Ehol", "Ior"},
    "The horse is a joy to princes and a comfort to the restless. Horse and rider are two "
    "beings who have to trust each other, so a pair becomes a team. Steady progress and a "
    "change of home or work are shown. Marriage and every close alliance are favored, as is any "
    "dealing built on loyalty and trust.",
    EhwazReversed, EhwazReversed};

// Mannaz's shared reversed and merkstave text.
constexpr char MannazReversed[] =
    "There may be isolation, self-deception or manipulation by others. Enemies may be near; "
    "look at yourself honestly before blaming anyone else.";
// Runes[19], key "20 Mannaz".
constexpr RuneText Mannaz{
    "Mannaz", {"Godhood", "Humanity", "Ancestors", "Memory"}, {"Manna", "Madr", "Mann"},
    "A single person and the whole of mortal kind are the subject. The old poem says the joyful "
    "are dear to their kin, yet all are bound to fail each other in the end and return to the "
    "earth. The divine spark within every mortal is held here, along with the legacy of those "
    "who came before. It asks for self-knowledge, cooperation and care for what the forebears "
    "left behind.",
    MannazReversed, MannazReversed};

// Laguz's shared reversed and merkstave text.
constexpr char LaguzReversed[] =
    "Fear and confusion may lead to poor judgment. There may be emotional turmoil, escapism or "
    "a wish to avoid change; do not drift.";
// Runes[20]; "Intuition" also appears under Fehu and Dagaz.
constexpr RuneText Laguz{
    "Laguz", {"Fluidity", "Life Force", "Birth", "Intuition"}, {"Laaz", "Logr", "Lagu"},
    "Water in all its forms is meant, the sea that seems endless to a sailor in a rolling boat. "
    "Water flows around every obstacle, so it stands for adaptability and the tides of feeling. "
    "From it every living thing came, and it is bound up with the womb. Trust your hunches, "
    "dreams and psychic feelings now; they will guide you through uncertain waters.",
    LaguzReversed, LaguzReversed};

// Runes[21], non-reversible, so ReversedMeanings[21] holds the note and MerkstaveMeanings[21] the
// stalled-power text.
constexpr RuneText Ingwaz{
    "Ingwaz", {"Energy", "Gestation", "Integration", "Male Fertility"}, {"Enguz", "Ing", "Ingvarr"},
    "The earth god was seen among the East Danes, the old poem says, before he left over the "
    "waves with his wagon. Stored power is meant, a seed resting in the ground, and the quiet "
    "months before a child is born. A task is brought to its end as everything prepared comes "
    "together. As a sign of the fruitful father it also promises growth, a household and new "
    "beginnings.",
    "This is a non reversible rune.",
    "Power spent without result; a task drags on, movement stalls and work is done for nothing."};

// Runes[22], non-reversible, key "23 Dagaz".
constexpr RuneText Dagaz{
    "Dagaz", {"Light", "Enlightenment", "Awakening", "Intuition"}, {"Daaz", "Daeg", "Dagur"},
    "The glorious brightness of the Creator, beloved of men and a source of hope to rich and "
    "poor alike, shines here. It is the breakthrough at dawn when darkness gives way. Clarity, "
    "insight and a sense of the soul lifting are shown, with a major change for the better. "
    "Trust your inner knowing, for the moment is right to begin something new.",
    "This is a nonreversible rune.",
    "An ending that feels like nightfall: a completion that leaves you empty, or a sudden loss "
    "of hope."};

constexpr char OthalaReversed[] =
    "Property or a legacy may be lost. Beware of prejudice, clinging to old customs or a "
    "quarrel among kin; you may feel without a home.";
// Runes[23], the last entry of the Runes list; the blank stone takes the index after it.
constexpr RuneText Othala{
    "Othala", {"Ancestry", "Prosperity", "Inheritance", "Family"}, {"Utal", "Odal", "Otael"},
    "The home estate, held by the same kin for generations, is dear to everyone who can enjoy "
    "in their own house what is right and proper in lasting plenty. It stands for land, house "
    "and property passed down, and for the values handed on through the generations. Wealth "
    "built over time, a legacy, the strength of kin and a sense of belonging to your own people "
    "are shown.",
    OthalaReversed, OthalaReversed};

// Elder Futhark order: index = rune number.
constexpr std::array<RuneText, RuneCount> Runes{
    Fehu, Uruz,   Thurisaz, Ansuz,   Raidho, Kenaz, Gebo,   Wunjo,
    Hagalaz, Nauthiz, Isa,  Jera,    Eihwaz, Perthro, Algiz, Sowilo,
    Tiwaz, Berkano, Ehwaz, Mannaz,   Laguz,  Ingwaz, Dagaz, Othala};

// One caption per aett, indexed 0 to AettCount - 1 and read through AettCaption.
constexpr std::array<const char*, AettCount> AettCaptions{"First Aett", "Second Aett", "Third Aett"};

// One theme per aett, in the same order as AettCaptions and read through AettTheme.
constexpr std::array<const char*, AettCount> AettThemes{
    "The theme of the first Aett of runes is the unity of the initial forces of fire, chaos, ice "
    "and order to bring about the gift of the gods.",
    "The theme of the second Aett of runes is development of consciousness from the basic level "
    "to the more matured, higher and the complex thought patterns.",
    "The theme of the third Aett of runes is 'transition'. It projects the natural progression "
    "of mankind from his first days to the end of the world."};

// The blank stone takes the index just past the last rune, so StoneImageKey accepts it as one more
// valid argument while Runes has no entry for it.
constexpr int BlankStone = RuneCount; // the unmarked stone follows the 24 runes in the image list

} // namespace

// Converts each block of Runes into the exported tables; it must run before anything reads them,
// and running it again writes the same strings.
void FillRuneTables()
{
    // Rune r fills slot r of each per-rune table and its own stretch of the two flat tables.
    for (int r = 0; r < RuneCount; ++r) {
        const RuneText& rune = Runes[r];
        StoneNames[r] = QString::fromLatin1(rune.name);
        UprightMeanings[r] = QString::fromLatin1(rune.upright);
        ReversedMeanings[r] = QString::fromLatin1(rune.reversed);
        MerkstaveMeanings[r] = QString::fromLatin1(rune.merkstave);
        // Keyword j lands at r * KeywordsPerRune + j, so the four strings of rune 3 follow
        // straight after those of rune 2.
        for (int j = 0; j < KeywordsPerRune; ++j)
            StoneKeywords[r * KeywordsPerRune + j] = QString::fromLatin1(rune.keywords[j]);
        // Alternative names use the same stride scheme with AlternativeNamesPerRune.
        for (int j = 0; j < AlternativeNamesPerRune; ++j)
            AlternativeNames[r * AlternativeNamesPerRune + j] = QString::fromLatin1(rune.alternativeNames[j]);
    }
}

// An out-of-range aett, negatives included, returns an empty QString; AettCaption(0) returns
// "First Aett".
QString AettCaption(int aett)
{
    if (aett < 0 || aett >= AettCount)
        return {};
    return QString::fromLatin1(AettCaptions[aett]);
}

// Same bounds as AettCaption; AettTheme(2) returns the third theme.
QString AettTheme(int aett)
{
    if (aett < 0 || aett >= AettCount)
        return {};
    return QString::fromLatin1(AettThemes[aett]);
}

// Accepts 0 through BlankStone inclusive; any other value returns an empty QString.
QString StoneImageKey(int rune)
{
    if (rune < 0 || rune > BlankStone)
        return {};
    // BlankStone has no Runes entry, so its name is supplied here instead of reading past the end
    // of the array.
    const char* name = rune == BlankStone ? "Blank" : Runes[rune].name;
    // The number is rune + 1, zero-padded to two digits: rune 0 gives "01 Fehu", rune 14 gives "15
    // Algiz" and rune 23 gives "24 Othala".
    return QStringLiteral("%1 %2").arg(rune + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(name));
}

} // namespace modLearnRunes
