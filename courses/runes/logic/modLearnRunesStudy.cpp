// Study list and stored study settings of the runes course.
#include "courses/runes/logic/modLearnRunesStudy.h"


#include "platform/settings_store.h"

namespace modLearnRunes {

namespace {
// Rune i belongs to aett i / 8, so runes 0..7, 8..15 and 16..23 follow the three aett boxes in
// order.
constexpr int RunesPerAett = 8;

// The stored boxes of one kind: the stem followed by the box index as one decimal digit.
std::vector<platform::Setting<bool>> stoneSettings(const char* stem, int count)
{
    // A count above 9 would give two-digit names; the callers pass 3 or 2, giving for example
    // StoneGroup0..StoneGroup2.
    std::vector<platform::Setting<bool>> settings;
    for (int i = 0; i < count; ++i)
        settings.push_back(platform::TickSetting(QLatin1String(stem) + QString::number(i)));
    return settings;
}

bool ticksBox(const platform::Setting<bool>& setting) { return setting.valueOr(false); }

bool anyTicked(const auto& boxes)
{
    for (bool ticked : boxes)
        if (ticked)
            return true;
    return false;
}
} // namespace

void StudyState::BuildStudyList(const std::array<bool, 3>& aettTicked)
{
    // With aettTicked {true, false, true}, rune 5 keeps 5, rune 12 becomes -1, and the list
    // becomes runes 0..7 then 16..23.
    for (int i = 0; i < int(RuneFlags.size()); ++i)
        RuneFlags[i] = aettTicked[i / RunesPerAett] ? i : -1;
    StudyList.clear();
    for (int rune : RuneFlags)
        if (rune != -1)
            StudyList.push_back(rune);
}

int StudyState::Restart()
{
    StudyPosition = 0;
    return StudyList.empty() ? -1 : StudyList.front();
}

StudyStep StudyState::Next()
{
    const int count = int(StudyList.size());
    if (count == 0)
        return {};
    // With 8 entries and the position on 7, the increment gives 8, which fails the test, so the
    // position goes back to 7 and the step is PastLast.
    if (++StudyPosition < count)
        return {StudyStep::ShowRune, StudyList[std::size_t(StudyPosition)]};
    StudyPosition = count - 1;
    return {StudyStep::PastLast};
}

StudyStep StudyState::Back()
{
    if (StudyList.empty())
        return {};
    // The upper bound catches a position left from a longer list: after a rebuild to 8 runes, 23
    // drops to 22, fails and restarts at 0.
    if (--StudyPosition >= 0 && StudyPosition < int(StudyList.size()))
        return {StudyStep::ShowRune, StudyList[std::size_t(StudyPosition)]};
    StudyPosition = 0;
    return {StudyStep::BeforeFirst};
}

StudySettings StudySettings::allTicked()
{
    StudySettings s;
    s.groups.fill(true);
    s.meanings.fill(true);
    s.objects.fill(true);
    return s;
}

const platform::Setting<bool>& StoneGroup(int index)
{
    // Built once on first call; at() throws std::out_of_range for an index outside 0..2.
    static const auto settings = stoneSettings("StoneGroup", 3);
    return settings.at(std::size_t(index));
}

const platform::Setting<bool>& StoneMeaning(int index)
{
    static const auto settings = stoneSettings("StoneMeaning", 3);
    return settings.at(std::size_t(index));
}

const platform::Setting<bool>& StoneObject(int index)
{
    static const auto settings = stoneSettings("StoneObject", 2);
    return settings.at(std::size_t(index));
}

std::vector<std::pair<QString, QString>> StudySettingValues(const StudySettings& settings)
{
    std::vector<std::pair<QString, QString>> values;
    for (int i = 0; i < 3; ++i) {
        values.push_back(StoneGroup(i).entry(settings.groups[i]));
        values.push_back(StoneMeaning(i).entry(settings.meanings[i]));
        if (i < 2)
            values.push_back(StoneObject(i).entry(settings.objects[i]));
    }
    return values;
}

std::optional<StudySettings> LoadStudySettings()
{
    // Only StoneGroup0 decides whether a choice was ever saved; the other seven are then read even
    // when empty, which leaves them unticked.
    if (StoneGroup(0).text().isEmpty())
        return std::nullopt;
    StudySettings s;
    for (int i = 0; i < 3; ++i) {
        s.groups[i] = ticksBox(StoneGroup(i));
        s.meanings[i] = ticksBox(StoneMeaning(i));
        if (i < 2)
            s.objects[i] = ticksBox(StoneObject(i));
    }
    return s;
}

platform::WholeFileWrite SaveStudySettings(const StudySettings& settings)
{
    return platform::SaveSettings(StudySettingValues(settings));
}

QString StudySettingsNotSavedMessage() { return platform::SettingsNotSavedMessage(platform::LastSettingsWrite()); }

QString StudySettingsProblem(const StudySettings& settings)
{
    if (!anyTicked(settings.groups))
        return QStringLiteral("Please Select A Stone Group");
    // A group alone is not enough: at least one meaning or object box must be ticked as well.
    if (!anyTicked(settings.meanings) && !anyTicked(settings.objects))
        return QStringLiteral("Please Select A Stone Meaning");
    return {};
}

} // namespace modLearnRunes
