// The astrology test run without a window: captions, question order, answer slots, answers,
// score and report.
#include "courses/astrology/logic/modLearnAstrologyTest.h"
#include "../common/fixtures.h"
#include "test_main.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <QTest>
#include <memory>
#include <optional>

#include "platform/random.h"

using namespace modLearnAstrologyRun;
using namespace modLearnAstrologyTest;
namespace content = modLearnAstrology;

namespace {

// A run as the options page starts it: by the entries chosen, nothing else.
void startTest(AstrologyRun& run, int subject, int attribute)
{
    // Only the mode and the two list indices are set; every other field of the start request keeps
    // its default, as it does when the options page starts a run.
    run.StartRun({.mode = RunMode::Test, .subjectIndex = subject, .attributeIndex = attribute});
}

// Planets have ten items. Any other subject, signs or houses, has twelve.
int itemsOf(int subject) { return subject == SubjectPlanets ? 10 : 12; }

// The column a run of the subject and attribute entry reads, filled.
QStringList columnOf(int subject, int attribute)
{
    // The tables are static, so they are shared by every call. Each case fills the tables it reads
    // just before taking the column from them.
    static content::AstrologyTables tables;
    std::span<const QString> column;
    switch (subject) {
    case SubjectSigns: tables.FillSignTables(); column = tables.SignColumnAt(attribute); break;
    case SubjectPlanets: tables.FillPlanetTables(); column = tables.PlanetColumnAt(attribute); break;
    // House entries are read two columns further on: entry 0 reads house column 2, and entry 6
    // reads column 8.
    default: tables.FillHouseTables(); column = tables.HouseColumnAt(attribute + 2); break;
    }
    // The span is copied into a list, so the caller's column does not depend on the static tables
    // afterwards.
    return QStringList(column.begin(), column.end());
}

// These rows are shared by the question-order and answer-slot tests. They cover low, middle and
// high attribute entries of each subject.
void addSubjectRows()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("attribute");
    QTest::newRow("signs, glyphs") << SubjectSigns << 0;
    QTest::newRow("signs, lucky number") << SubjectSigns << 9;
    QTest::newRow("signs, flower essence") << SubjectSigns << 15;
    QTest::newRow("planets, keywords") << SubjectPlanets << 2;
    QTest::newRow("planets, ruler for house") << SubjectPlanets << 7;
    QTest::newRow("houses, house name") << SubjectHouses << 0;
    QTest::newRow("houses, house type") << SubjectHouses << 6;
}

} // namespace

class TestAstrologyQuestions : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and every data row. Each one therefore gets a
    // fresh environment, and emplace replaces any course left by the previous row.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        course.emplace();
    }
    // Only the environment is released here. The course lives on until the next init replaces it.
    void cleanup() { env.reset(); }

    // The captions come from the lists' own entries, found by the indices chosen.
    void captionsFollowTheChosenEntries_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("subjectCaption");
        QTest::addColumn<QString>("attributeCaption");
        QTest::newRow("learn signs, dates") << int(RunMode::Learn) << SubjectSigns << 1 << "Learn By Signs" << "Dates";
        QTest::newRow("learn houses, house type")
            << int(RunMode::Learn) << SubjectHouses << 6 << "Learn By Houses" << "House Type";
        QTest::newRow("test planets, ruler for house")
            << int(RunMode::Test) << SubjectPlanets << 7 << "Test By Planets" << "Ruler for House";
        QTest::newRow("test signs, flower essence")
            << int(RunMode::Test) << SubjectSigns << 15 << "Test By Signs" << "Flower Essence";
    }

    void captionsFollowTheChosenEntries()
    {
        QFETCH(int, mode);
        QFETCH(int, subject);
        QFETCH(int, attribute);
        QFETCH(QString, subjectCaption);
        QFETCH(QString, attributeCaption);
        // The index is set to a non-zero value first, so the last check proves that StartRun
        // resets it to 0 rather than merely leaving it there.
        course->run.CurrentIndex = 5;
        course->run.StartRun({.mode = RunMode(mode), .subjectIndex = subject, .attributeIndex = attribute});
        QCOMPARE(course->run.SubjectIndex, subject);
        QCOMPARE(course->run.AttributeIndex, attribute);
        QCOMPARE(course->run.SubjectCaption, subjectCaption);
        QCOMPARE(course->run.AttributeCaption, attributeCaption);
        QCOMPARE(course->run.CurrentIndex, 0);
    }

    void questionOrderAsksEveryItemOnce_data() { addSubjectRows(); }

    void questionOrderAsksEveryItemOnce()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        // For signs n is 12, so the three lists checked below must each hold 13 entries: one per
        // question plus one trailing entry.
        const int n = itemsOf(subject);
        const QStringList column = columnOf(subject, attribute);
        // The question order is drawn at random, so twenty runs are made and each must come out as
        // a permutation.
        for (int run = 0; run < 20; ++run) {
            startTest(course->run, subject, attribute);
            course->test.BuildTest();
            QCOMPARE(course->test.QuestionCount(), n);
            QCOMPARE(course->test.QuestionItems.size(), n + 1);
            QCOMPARE(course->test.RightAnswers.size(), n + 1);
            // GivenAnswers starts as n + 1 empty strings: nothing has been answered yet.
            QCOMPARE(course->test.GivenAnswers, QStringList(n + 1));
            // The trailing extra entry is dropped. Only the first n entries are questions.
            QList<int> asked = course->test.QuestionItems.first(n);
            for (int q = 0; q < n; ++q)
                QCOMPARE(course->test.RightAnswers[q], column[asked[q]]);
            // Once sorted, the asked items must equal 0..n-1. That proves every item is asked
            // exactly once.
            std::sort(asked.begin(), asked.end());
            QList<int> all(n);
            std::iota(all.begin(), all.end(), 0);
            QCOMPARE(asked, all);
        }
    }

    // Nearest whole number to Rnd x n: 0..n, the two ends half as often as the others.
    void nearestDrawHalvesTheEnds()
    {
        // With n = 4, rounding Rnd x 4 gives 0 for Rnd below 0.125 and 4 for Rnd at 0.875 or
        // above. Each end is an eighth wide, and each inner value a quarter.
        QList<int> counts(5, 0);
        const int draws = 40000;
        for (int i = 0; i < draws; ++i) {
            const int d = NearestDraw(4);
            QVERIFY(d >= 0 && d <= 4);
            ++counts[d];
        }
        for (int inner = 1; inner <= 3; ++inner)
            QVERIFY2(qAbs(counts[inner] - draws / 4) < draws / 40, qPrintable(QString::number(counts[inner])));
        for (int end : {0, 4})
            QVERIFY2(qAbs(counts[end] - draws / 8) < draws / 40, qPrintable(QString::number(counts[end])));
    }

    void answerSlotsHoldTheAskedItem_data() { addSubjectRows(); }

    void answerSlotsHoldTheAskedItem()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        const int n = itemsOf(subject);
        const QStringList column = columnOf(subject, attribute);
        // This counts the questions where the asked item was drawn into two slots.
        int twice = 0;
        QSet<int> rightSlots;
        for (int run = 0; run < 10; ++run) {
            startTest(course->run, subject, attribute);
            // CurrentIndex is stepped directly, without answering. ShowTestQuestion reads it to
            // choose the question it builds.
            for (course->run.CurrentIndex = 0; course->run.CurrentIndex < n; ++course->run.CurrentIndex) {
                const TestQuestion question = course->test.ShowTestQuestion();
                const int asked = course->test.QuestionItems[course->run.CurrentIndex];
                // Only the first SlotCount entries of ChoiceItems are the shown slots.
                QList<int> items(course->test.ChoiceItems.begin(), course->test.ChoiceItems.begin() + SlotCount);
                const qsizetype times = items.count(asked);
                // The asked item must fill one slot or two, never none and never three.
                QVERIFY(times == 1 || times == 2);
                if (times == 2)
                    ++twice;
                for (int s = 0; s < SlotCount; ++s) {
                    QVERIFY(items[s] >= 0 && items[s] < n);
                    QCOMPARE(question.options[s], column[items[s]]);
                    if (items[s] == asked)
                        rightSlots.insert(s);
                }
                // Apart from the asked item showing twice, the five items differ.
                QCOMPARE(QSet<int>(items.begin(), items.end()).size(), SlotCount - (times - 1));
            }
        }
        // The right text sometimes shows in two slots, and it lands in every slot.
        QVERIFY(twice > 0);
        // Across the ten runs, the asked item must have landed in each slot at least once.
        QCOMPARE(rightSlots.size(), SlotCount);
    }

    // Across many seeded questions the right answer's place follows the slot draw, nearest
    // whole number to Rnd x 4: slots 0 and 4 an eighth of the time each, slots 1 to 3 a quarter.
    // Counted on questions where the right item stands in one slot only, so a copy drawn into
    // another slot does not hide a right answer that always lands in one place.
    void rightAnswerPlaceSpreadsOverTheSlots()
    {
        // This is a count per slot of the questions whose asked item stands in that slot alone.
        QList<int> alone(SlotCount, 0);
        int questions = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            // A fixed seed makes each pass reproducible. Sixty seeds times 34 questions (12 + 10 +
            // 12) gives at most 2040 questions before the skips below.
            platform::setFixedSeed(std::uint64_t(seed));
            for (int subject : {SubjectSigns, SubjectPlanets, SubjectHouses}) {
                startTest(course->run, subject, 1);
                for (course->run.CurrentIndex = 0; course->run.CurrentIndex < itemsOf(subject); ++course->run.CurrentIndex) {
                    course->test.ShowTestQuestion();
                    const int asked = course->test.QuestionItems[course->run.CurrentIndex];
                    const auto first = course->test.ChoiceItems.begin();
                    // Questions where the asked item fills two slots are left out of the count.
                    if (std::count(first, first + SlotCount, asked) != 1)
                        continue;
                    // The offset of the only matching slot is the right answer's place.
                    ++alone[int(std::find(first, first + SlotCount, asked) - first)];
                    ++questions;
                }
            }
        }
        // The shares are only meaningful on a large sample, so more than 1000 counted questions
        // are required.
        QVERIFY(questions > 1000);
        const QList<double> expected{0.125, 0.25, 0.25, 0.25, 0.125};
        for (int s = 0; s < SlotCount; ++s) {
            const double share = double(alone[s]) / questions;
            // Each slot's share may stray at most 0.04 from its expected eighth or quarter.
            QVERIFY2(qAbs(share - expected[s]) < 0.04,
                     qPrintable(QStringLiteral("slot %1: %2 of %3").arg(s).arg(alone[s]).arg(questions)));
        }
    }

    // A whole test run driven by slot indices alone, as the test page sends them: the run
    // stores the chosen slot's text, decides whether a question follows, and scores. One
    // letter per question: R a slot of the asked item, S a slot of another item with the same
    // text (the asked item's when there is none), W a slot with another text, - no slot.
    void scoresFromSlotIndicesAlone_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("score");
        QTest::newRow("signs all right") << SubjectSigns << 1 << "RRRRRRRRRRRR" << 12;
        QTest::newRow("houses all right") << SubjectHouses << 3 << "RRRRRRRRRRRR" << 12;
        QTest::newRow("nothing selected") << SubjectSigns << 4 << "------------" << 0;
        QTest::newRow("planets all wrong") << SubjectPlanets << 2 << "WWWWWWWWWW" << 0;
        QTest::newRow("planets mixed") << SubjectPlanets << 7 << "RW-RRWR-WR" << 5;
        // Element repeats: any slot whose text equals the right text counts.
        QTest::newRow("same text, other item") << SubjectSigns << 7 << "SSSSSSSSSSSS" << 12;
    }

    void scoresFromSlotIndicesAlone()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        QFETCH(QString, answers);
        QFETCH(int, score);
        startTest(course->run, subject, attribute);
        const int n = itemsOf(subject);
        QCOMPARE(answers.size(), n);
        // This counts the S answers that really chose another item sharing the right text.
        int otherItems = 0;
        // The first question is shown before the loop. Each later one is shown only after
        // AnswerQuestion reports that a question follows.
        course->test.ShowTestQuestion();
        for (int q = 0; q < n; ++q) {
            QCOMPARE(course->run.CurrentIndex, q);
            const QString right = course->test.RightAnswers[q];
            const int asked = course->test.QuestionItems[q];
            // The lambda returns the first slot where the predicate holds, or -1 when none does.
            auto slotWhere = [](auto matches) {
                for (int s = 0; s < SlotCount; ++s)
                    if (matches(s))
                        return s;
                return -1;
            };
            const auto& captions = course->test.ChoiceCaptions;
            const auto& items = course->test.ChoiceItems;
            int slot = -1;
            // A '-' reaches the default branch and leaves slot at -1, which means no slot chosen.
            switch (answers[q].toLatin1()) {
            case 'R': slot = slotWhere([&](int s) { return items[s] == asked; }); break;
            // W takes the first slot whose text differs from the right text. If every slot shows
            // the right text, slot stays -1 and the check below fails.
            case 'W': slot = slotWhere([&](int s) { return captions[s] != right; }); break;
            case 'S':
                slot = slotWhere([&](int s) { return captions[s] == right && items[s] != asked; });
                if (slot >= 0)
                    ++otherItems;
                else
                    slot = slotWhere([&](int s) { return items[s] == asked; });
                break;
            default: break;
            }
            QVERIFY(answers[q] == QLatin1Char('-') || slot >= 0);
            // AnswerQuestion takes the slot index, with -1 for none, and returns whether another
            // question follows.
            const bool more = course->test.AnswerQuestion(slot);
            // The stored answer is the chosen slot's caption text, or an empty string when no slot
            // was chosen.
            QCOMPARE(course->test.GivenAnswers[q], slot < 0 ? QString() : captions[slot]);
            // Only the last question returns false.
            QCOMPARE(more, q < n - 1);
            if (more)
                course->test.ShowTestQuestion();
        }
        // After the last answer the index stays on the last question rather than moving past it.
        QCOMPARE(course->run.CurrentIndex, n - 1);
        // For example, "planets mixed" has five R answers and scores 5. The W and - answers add
        // nothing.
        QCOMPARE(course->test.Score(), score);
        // The same-text row must actually hit another item at least once; otherwise it would only
        // repeat the all-right case.
        if (answers.startsWith(QLatin1Char('S')))
            QVERIFY(otherItems > 0);
        // The report ends with a blank line and then the score line, for example "5 Correct out of
        // 10 Questions".
        QVERIFY(course->test.ReportText().endsWith(QStringLiteral("\r\n\r\n%1 Correct out of %2 Questions").arg(score).arg(n)));
    }

    // A question names its item unless the answers are names ("Glyphs (Image)" of signs and
    // planets), where it shows the glyph alone; the report names every item either way.
    void glyphQuestionsNameNoItem_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("pictures");
        QTest::newRow("signs, glyphs") << SubjectSigns << 0 << false << int(PictureList::Signs);
        QTest::newRow("planets, glyphs") << SubjectPlanets << 0 << false << int(PictureList::Planets);
        QTest::newRow("signs, dates") << SubjectSigns << 1 << true << int(PictureList::Signs);
        QTest::newRow("planets, keywords") << SubjectPlanets << 2 << true << int(PictureList::Planets);
        QTest::newRow("houses, house name") << SubjectHouses << 0 << true << int(PictureList::None);
    }

    void glyphQuestionsNameNoItem()
    {
        QFETCH(int, subject);
        QFETCH(int, attribute);
        QFETCH(bool, named);
        QFETCH(int, pictures);
        startTest(course->run, subject, attribute);
        const int n = itemsOf(subject);
        for (int q = 0; q < n; ++q) {
            const TestQuestion question = course->test.ShowTestQuestion();
            const int asked = course->test.QuestionItems[q];
            // Glyph questions carry an empty heading name, so the asked item is not given away.
            QCOMPARE(question.heading.name, named ? course->run.ShownName(asked) : QString());
            QCOMPARE(int(question.heading.pictures), pictures);
            QCOMPARE(question.heading.pictureItem, asked);
            // In a glyph question the options are names, so the asked item's name must be among
            // them.
            if (!named)
                QVERIFY(std::find(question.options.begin(), question.options.end(), course->run.NameColumn[asked])
                        != question.options.end());
            // Answering slot 0 moves the run to the next question. The next ShowTestQuestion then
            // asks QuestionItems[q + 1], which the heading check relies on.
            course->test.AnswerQuestion(0);
        }
        const QString report = course->test.ReportText();
        // Every item is asked once, so each must appear as its own Question line.
        for (int item = 0; item < n; ++item)
            QVERIFY(report.contains(QStringLiteral("Question: ") + course->run.NameColumn[item] + QStringLiteral("\r\n")));
    }

    void reportLayout()
    {
        startTest(course->run, SubjectSigns, 9);
        // After BuildTest the three lists are overwritten. Following the n + 1 rule, three entries
        // give two questions (item 4, Leo, then item 0, Aries) plus the empty trailing entry.
        course->test.BuildTest();
        // A fixed run of two questions: Leo answered right, Aries not answered.
        course->test.QuestionItems = {4, 0, 0};
        course->test.RightAnswers = {QStringLiteral("8 && 9"), QStringLiteral("9"), QString()};
        course->test.GivenAnswers = {QStringLiteral("8 && 9"), QString(), QString()};
        // Headings and labels carry true and answer texts carry false. An unanswered question
        // still gets its Your Answer label, followed by an empty text part.
        const QList<ReportPart> expected{
            {QStringLiteral("Velmora Learn Astrology Result\r\n\r\n"), true},
            {QStringLiteral("Test By Signs - Lucky Number\r\n\r\n"), true},
            {QStringLiteral("Question: Leo\r\n"), true},
            {QStringLiteral("Correct Answer: "), true},
            {QStringLiteral("8 && 9\r\n"), false},
            {QStringLiteral("Your Answer: "), true},
            {QStringLiteral("8 && 9\r\n\r\n"), false},
            {QStringLiteral("Question: Aries\r\n"), true},
            {QStringLiteral("Correct Answer: "), true},
            {QStringLiteral("9\r\n"), false},
            {QStringLiteral("Your Answer: "), true},
            {QStringLiteral("\r\n\r\n"), false},
            {QStringLiteral("1 Correct out of 2 Questions"), true},
        };
        // Only Leo's given answer equals its right answer, hence "1 Correct out of 2 Questions".
        QCOMPARE(course->test.ReportParts(), expected);
    }

    void houseReportNamesTheSign()
    {
        // The house run is built but never answered, so every Your Answer is empty and the score
        // must be 0.
        startTest(course->run, SubjectHouses, 0);
        course->test.BuildTest();
        QVERIFY(course->test.ReportText().startsWith(QStringLiteral("Velmora Learn Astrology Result\r\n\r\nTest By Houses - House Name\r\n\r\n")));
        for (int q = 0; q < 12; ++q) {
            // A house question line uses the asked house's SignTitle entry rather than NameColumn.
            const QString block = QStringLiteral("Question: %1\r\nCorrect Answer: %2\r\nYour Answer: \r\n\r\n")
                                      .arg(course->run.Tables.Houses.SignTitle[course->test.QuestionItems[q]], course->test.RightAnswers[q]);
            QVERIFY2(course->test.ReportText().contains(block), qPrintable(block));
        }
        QVERIFY(course->test.ReportText().endsWith(QStringLiteral("0 Correct out of 12 Questions")));
    }

private:
    // A course as a window owns it: the run and the test on it.
    struct Course {
        // Members are constructed in declaration order. The run must stay declared before the
        // test, which is handed the run when it is constructed.
        AstrologyRun run;
        AstrologyTest test{run};
    };

    std::unique_ptr<TestEnvironment> env;
    // Being optional, the course can be emplaced anew by each init, which destroys the previous
    // course and its test together.
    std::optional<Course> course;
};

ORVANEL_TEST_MAIN(TestAstrologyQuestions)
#include "test_astrology_questions.moc"
