// The astrology texts against a test-wise guesser that ticks the option sharing the most words
// with the question: every test the course offers must leave it near chance, and no teaching
// text may name its own item, its number, its subject or what the item's picture and lore show.
#include "courses/astrology/logic/modLearnAstrologyTest.h"
#include "../common/fixtures.h"
#include "courses/astrology/logic/glyph_words.h"
#include "test_main.h"
#include "word_guesser.h"

#include <QTest>
#include <memory>

#include "platform/random.h"

using namespace modLearnAstrologyRun;
using namespace modLearnAstrologyTest;
namespace content = modLearnAstrology;

namespace {

// Whole test runs per test type, each from its own seed.
constexpr int Runs = 30;
// How far above chance the guesser may score.
constexpr double Margin = 0.10;

// The key word of each subject.
const QStringList SubjectWords{"sign", "planet", "house"};
// The question of this test type shows a picture, not words.

// Other forms of the signs' and planets' names.
const QList<QStringList> SignVariants{{"Arian"},     {"Taurean"},   {"Geminian"},
                                      {"Cancerian"}, {"Leonine"},   {"Virgoan"},
                                      {"Libran"},    {"Scorpionic"}, {"Sagittarian"},
                                      {"Capricornian"}, {"Aquarian"}, {"Piscean"}};
const QList<QStringList> PlanetVariants{{"solar", "sunny"},       {"lunar"},      {"Jovian", "jovial", "Jove"},
                                        {"mercurial"},            {"Venusian"},   {"Martian"},
                                        {"Saturnine", "Saturnian"}, {"Uranian"},  {"Neptunian"},
                                        {"Plutonian", "plutonic"}};

// A sign's symbol; its ruler, element and color come from the tables.
const QList<QStringList> SignSymbols{{"ram", "horn"},
                                     {"bull"},
                                     {"twin"},
                                     {"crab", "shell", "claw", "tide"},
                                     {"lion", "mane", "roar"},
                                     {"virgin", "maiden"},
                                     {"scales", "balance", "weigh", "weighing"},
                                     {"scorpion", "sting", "stinger"},
                                     {"archer", "arrow", "centaur", "horse"},
                                     {"goat", "mountain", "climb"},
                                     {"bearer", "jug", "water"},
                                     {"fish", "swim", "sea"}};
// A planet's myth, look and color; the signs it rules come from the tables.
const QList<QStringList> PlanetLore{{"star", "Apollo", "Helios", "gold", "daylight"},
                                    {"satellite", "crescent", "phase", "tide", "month", "silver", "Selene"},
                                    {"largest", "giant", "Zeus", "benefic"},
                                    {"messenger", "winged", "Hermes", "quicksilver", "smallest"},
                                    {"goddess", "Aphrodite", "brightest", "benefic"},
                                    {"red", "Ares", "war"},
                                    {"ring", "ringed", "Cronus", "Kronos", "malefic"},
                                    {"sky", "Ouranos", "tilted", "sideways"},
                                    {"sea", "ocean", "trident", "Poseidon"},
                                    {"underworld", "Hades", "dwarf"}};
// Where a house lies in the chart; its sign and planet rulers come from the tables.
const QList<QStringList> HousePlaces{{"Ascendant", "rising", "horizon"}, {}, {}, {"Imum", "Coeli", "bottom"}, {}, {},
                                     {"Descendant", "opposite"}, {}, {}, {"Midheaven", "highest", "top"}, {},
                                     {"last"}};

const content::AstrologyTables& filledTables()
{
    static const content::AstrologyTables tables = [] {
        content::AstrologyTables t;
        t.FillSignTables();
        t.FillPlanetTables();
        t.FillHouseTables();
        return t;
    }();
    return tables;
}

QStringList variantsOf(int subject, int item)
{
    switch (subject) {
    case SubjectSigns: return SignVariants[item];
    case SubjectPlanets: return PlanetVariants[item];
    default: return {};
    }
}

// The names among `names` that `text` holds, with their variants.
QStringList namesIn(const QString& text, std::span<const QString> names, const QList<QStringList>& variants)
{
    QStringList found;
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        if (!word_guesser::namedWords(text, {names[i]}).isEmpty())
            found << names[i] << variants[int(i)];
    return found;
}

// What points at the item where the question shows it: its ruler, element, color and symbol
// for a sign; the signs it rules and its lore for a planet; its rulers and place for a house.
QStringList hintsOf(int subject, int item)
{
    const content::AstrologyTables& t = filledTables();
    switch (subject) {
    case SubjectSigns:
        return QStringList{t.Signs.Element[item], t.Signs.LuckyColor[item]} + SignSymbols[item] +
               namesIn(t.Signs.RulingPlanet[item], t.Planets.PlanetName, PlanetVariants);
    case SubjectPlanets:
        return PlanetLore[item] + namesIn(t.Planets.RulerForSign[item], t.Signs.SignName, SignVariants);
    default:
        return HousePlaces[item] + namesIn(t.Houses.HouseSignRuler[item], t.Signs.SignName, SignVariants) +
               namesIn(t.Houses.HousePlanetRuler[item], t.Planets.PlanetName, PlanetVariants);
    }
}

// The name a question shows for the item.
QString shownName(int subject, int item)
{
    const content::AstrologyTables& t = filledTables();
    switch (subject) {
    case SubjectSigns: return t.Signs.SignName[item];
    case SubjectPlanets: return t.Planets.PlanetName[item];
    default: return t.Houses.HouseNumber[item];
    }
}

} // namespace

class TestAstrologyContent : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void guesserStaysNearChance_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        for (int subject : {SubjectSigns, SubjectPlanets, SubjectHouses}) {
            const QStringList captions = AttributeCaptions(subject);
            for (int a = 0; a < captions.size(); ++a)
                QTest::addRow("%s - %s", qPrintable(SubjectCaptions(RunMode::Test)[subject]), qPrintable(captions[a]))
                    << subject << a;
        }
    }

    // Whole runs built by the course's test, each question as the guesser meets it: the name
    // and headings it shows, with the name's variants and the subject's key word.
    void guesserStaysNearChance()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        AstrologyRun run;
        AstrologyTest test{run};
        std::vector<word_guesser::Question> questions;
        for (int seed = 1; seed <= Runs; ++seed) {
            platform::setFixedSeed(std::uint64_t(seed));
            run.StartRun(RunChoice{RunMode::Test, subject, attribute});
            TestQuestion shown = test.ShowTestQuestion();
            for (bool more = true; more;) {
                const int item = test.QuestionItems[run.CurrentIndex];
                word_guesser::Question question;
                question.shown << shown.heading.name << shown.heading.subjectCaption << shown.heading.attributeCaption
                               << SubjectWords[subject];
                // The name's variants only where the question shows the name (a glyph question shows none).
                if (!shown.heading.name.isEmpty())
                    question.shown << variantsOf(subject, item);
                for (int s = 0; s < SlotCount; ++s) {
                    question.options << shown.options[std::size_t(s)];
                    if (shown.options[std::size_t(s)] == test.RightAnswers[run.CurrentIndex])
                        question.correct << s;
                }
                QVERIFY(!question.correct.isEmpty());
                questions.push_back(question);
                more = test.AnswerQuestion(0);
                if (more)
                    shown = test.ShowTestQuestion();
            }
        }
        QCOMPARE(int(questions.size()), Runs * test.QuestionCount());
        const double guesser = word_guesser::guesserScore(questions);
        const double chance = word_guesser::chanceScore(questions);
        qInfo("%s: guesser %.3f, chance %.3f", QTest::currentDataTag(), guesser, chance);
        QVERIFY2(guesser <= chance + Margin,
                 qPrintable(QStringLiteral("guesser %1, chance %2").arg(guesser).arg(chance)));
    }

    void textsNameNothingOfTheirItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("forbidden");
        const content::AstrologyTables& t = filledTables();
        struct Prose {
            int subject;
            int column; // in the attribute list
            std::span<const QString> texts;
        };
        const Prose prose[]{{SubjectSigns, 5, t.Signs.PositiveTraits},     {SubjectSigns, 6, t.Signs.NegativeTraits},
                            {SubjectPlanets, 3, t.Planets.PositiveTraits}, {SubjectPlanets, 4, t.Planets.NegativeTraits},
                            {SubjectHouses, 3, t.Houses.Attributes}};
        for (const Prose& p : prose) {
            const QString caption = AttributeCaptions(p.subject)[p.column];
            for (std::size_t item = 0; item + 1 < p.texts.size(); ++item) {
                const int i = int(item);
                const QString name = shownName(p.subject, i);
                QTest::addRow("%s, %s", qPrintable(name), qPrintable(caption))
                    << p.texts[item]
                    << QStringList{name, SubjectWords[p.subject], caption} + variantsOf(p.subject, i) +
                           hintsOf(p.subject, i);
            }
        }
        // A glyph put in words for a learner who cannot see it tells the drawing, never the item.
        for (int subject : {SubjectSigns, SubjectPlanets}) {
            const auto list = subject == SubjectSigns ? modLearnAstrologyRun::PictureList::Signs
                                                      : modLearnAstrologyRun::PictureList::Planets;
            for (int i = 0; i < (subject == SubjectSigns ? 12 : 10); ++i) {
                const QString name = shownName(subject, i);
                QTest::addRow("%s, glyph in words", qPrintable(name))
                    << content::GlyphWords(list, i) << QStringList{name, SubjectWords[subject]} + variantsOf(subject, i);
            }
        }
    }

    void textsNameNothingOfTheirItem()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, forbidden);
        QVERIFY(!text.isEmpty());
        const QStringList named = word_guesser::namedWords(text, forbidden);
        QVERIFY2(named.isEmpty(), qPrintable(named.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

ORVANEL_TEST_MAIN(TestAstrologyContent)
#include "test_astrology_content.moc"
