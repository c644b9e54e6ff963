// The astrology run state and the steps of a learn run.
#include "courses/astrology/logic/modLearnAstrologyRun.h"

#include <span>

namespace modLearnAstrologyRun {

namespace {

using namespace modLearnAstrology;

// Turns a caption span into Qt strings, keeping their order.
QStringList captionList(std::span<const char* const> captions)
{
    QStringList list;
    for (const char* caption : captions)
        list << QString::fromUtf8(caption);
    return list;
}

// Copies a column view into a list the run owns, so later fills of the tables do not change what
// the run reads.
QStringList copyOf(std::span<const QString> column) { return QStringList(column.begin(), column.end()); }

// The house column of attribute entry 0 (entry k selects column k + 2): the first two columns
// have no entry.
constexpr int FirstListedHouseColumn = 2;

} // namespace

QStringList SubjectCaptions(RunMode mode)
{
    if (mode == RunMode::Learn)
        return {QStringLiteral("Learn By Signs"), QStringLiteral("Learn By Planets"), QStringLiteral("Learn By Houses")};
    return {QStringLiteral("Test By Signs"), QStringLiteral("Test By Planets"), QStringLiteral("Test By Houses")};
}

// Any index other than signs or planets lists the house captions, matching LoadRun's default
// branch.
QStringList AttributeCaptions(int subjectIndex)
{
    switch (subjectIndex) {
    case SubjectSigns: return captionList(SignAttributeCaptions());
    case SubjectPlanets: return captionList(PlanetAttributeCaptions());
    default: return captionList(HouseAttributeCaptions());
    }
}

// Only records the choice; the tables are filled later, when record or question 0 is shown. Slot
// gives an empty caption for an index outside its list.
void AstrologyRun::StartRun(const RunChoice& choice)
{
    SubjectIndex = choice.subjectIndex;
    AttributeIndex = choice.attributeIndex;
    SubjectCaption = Slot(SubjectCaptions(choice.mode), choice.subjectIndex);
    AttributeCaption = Slot(AttributeCaptions(choice.subjectIndex), choice.attributeIndex);
    CurrentIndex = 0;
}

void AstrologyRun::LoadRun()
{
    switch (SubjectIndex) {
    case SubjectSigns:
        Tables.FillSignTables();
        NameColumn = copyOf(Tables.Signs.SignName);
        AttributeColumn = copyOf(Tables.SignColumnAt(AttributeIndex));
        break;
    case SubjectPlanets:
        Tables.FillPlanetTables();
        NameColumn = copyOf(Tables.Planets.PlanetName);
        AttributeColumn = copyOf(Tables.PlanetColumnAt(AttributeIndex));
        break;
    default:
        Tables.FillHouseTables();
        NameColumn = copyOf(Tables.Houses.SignTitle);
        // House names come from SignTitle, and entry 0 reads column 2, HouseName.
        AttributeColumn = copyOf(Tables.HouseColumnAt(AttributeIndex + FirstListedHouseColumn));
        break;
    }
}

// Size minus one: a copy of 13 slots gives 12.
int UpperBound(const QStringList& column) { return column.isEmpty() ? 0 : int(column.size()) - 1; }

QString Slot(const QStringList& column, int i) { return i >= 0 && i < column.size() ? column[i] : QString(); }

QString AstrologyRun::ShownName(int item) const
{
    if (SubjectIndex == SubjectSigns || SubjectIndex == SubjectPlanets)
        return Slot(NameColumn, item);
    // Houses read their number from the tables because NameColumn holds sign titles for them: item
    // 0 shows "1st House".
    return item >= 0 && item < int(Tables.Houses.HouseNumber.size()) ? Tables.Houses.HouseNumber[std::size_t(item)] : QString();
}

bool AstrologyRun::AsksForName() const
{
    // Column 0 of the sign and planet sets is their name column.
    return (SubjectIndex == SubjectSigns || SubjectIndex == SubjectPlanets) && AttributeIndex == 0;
}

// Only upperBound tells planets from signs here: a value equal to PlanetCount picks the planet
// list, anything else the sign list. Houses keep PictureList::None.
ItemHeading AstrologyRun::HeadingOf(int item, int upperBound) const
{
    ItemHeading heading{.subjectCaption = SubjectCaption, .attributeCaption = AttributeCaption,
                        .name = ShownName(item), .pictureItem = item};
    if (SubjectIndex == SubjectSigns || SubjectIndex == SubjectPlanets)
        heading.pictures = upperBound == PlanetCount ? PictureList::Planets : PictureList::Signs;
    return heading;
}

LearnRecord AstrologyRun::ShowLearnRecord()
{
    // Loading on record 0 also reloads the columns whenever the learner steps back to record 0.
    if (CurrentIndex == 0)
        LoadRun();
    return {HeadingOf(CurrentIndex, UpperBound(AttributeColumn)), Slot(AttributeColumn, CurrentIndex)};
}

bool AstrologyRun::NextRecord()
{
    ++CurrentIndex;
    // With an upper bound of 12, stepping from 10 gives 11 and true. From 11 the step to 12 is
    // undone and false is returned, so the records run 0..11.
    if (CurrentIndex < UpperBound(AttributeColumn))
        return true;
    --CurrentIndex;
    return false;
}

bool AstrologyRun::PreviousRecord()
{
    if (CurrentIndex > 0) {
        --CurrentIndex;
        return true;
    }
    // Also pulls a negative index back to 0.
    CurrentIndex = 0;
    return false;
}

void AstrologyRun::ReleaseColumns()
{
    AttributeColumn.clear();
    NameColumn.clear();
}

} // namespace modLearnAstrologyRun
