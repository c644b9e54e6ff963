// The numerology teaching texts against a test-wise guesser: no significance or interpretation
// text shares a word with what its own question shows (the subject, the value in any form, the
// subject's key words, the page's heading and instruction), and picking the option that shares
// the most words with the question does no better than chance in any test. The worked examples
// of the texts add up.
#include "courses/numerology/logic/modLearnNumerologyTest.h"
#include "../common/fixtures.h"
#include "test_main.h"
#include "word_guesser.h"

#include <QRegularExpression>
#include <QTest>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/random.h"

using namespace modLearnNumerologyRun;
using namespace modLearnNumerologyTest;
namespace content = modLearnNumerology;

namespace {

// What the question page shows besides the asked item: its heading and its instruction.
const QStringList SignificancePage{"Test By Significance", "Select one option from the given choices below."};
const QStringList InterpretationPage{"Test By Interpretation",
                                     "Select the correct interpretation for the number displayed at the bottom."};

// Besides the words of its name, the words a guesser would try for each subject.
const std::array<QStringList, content::SubjectCount> ExtraKeyWords{{
    {"living"},
    {"express", "expressive", "destined"},
    {"desired", "soulful"},
    {"personal", "dreamer"},
    {"birth", "born", "day"},
    {"express", "expressive"},
    {"desired"},
    {"balanced", "balancing"},
    {"mature", "maturing", "realize", "realized"},
    {"peak"},
    {"challenging", "challenged"},
    {"periodic"},
    {"today", "daily"},
    {"monthly"},
    {"yearly", "annual"},
}};

// Texts the course quotes word for word; they are left as they stand.
const QList<int> QuotedSignificance{0, 12};

const int RunsPerTest = 30;

// What sets a question on a subject apart: the subject's name, less the word "Number" that every
// subject's name ends with, and the subject's key words.
QStringList subjectWords(const content::NumerologyTables& tables, int subject)
{
    QString name = tables.SubjectName[subject];
    name.remove(QRegularExpression(QStringLiteral("\\s*Number$")));
    return QStringList{name} + ExtraKeyWords[std::size_t(subject)];
}

// The words a guesser matches on a question: those that set it apart, with the value in every
// form. The page's heading and instruction and the word "Number" are on every question and tell
// it nothing.
QStringList guessedWords(const content::NumerologyTables& tables, int subject, int value = -1)
{
    QStringList words = subjectWords(tables, subject);
    if (value >= 0)
        words << word_guesser::numberForms(value).join(QLatin1Char(' '));
    return words;
}

// Everything the question on an entry shows or a guesser reads into it.
QStringList interpretationShown(const content::NumerologyTables& tables, int entry)
{
    return InterpretationPage + QStringList{content::EntryHeading(entry)}
        + guessedWords(tables, content::OwnerSubject(entry), tables.InterpNumber[entry]);
}

QStringList significanceShown(const content::NumerologyTables& tables, int subject)
{
    return SignificancePage + QStringList{tables.SubjectName[subject]} + guessedWords(tables, subject);
}

// A worked sum: parts joined by "=", each part numbers (or a date) joined by "+" and "-".
const QRegularExpression& workedSum()
{
    static const QString atom = QStringLiteral("\\d+(?:/\\d+)*");
    static const QString part = atom + QStringLiteral("(?:\\s*[-+]\\s*") + atom + QStringLiteral(")*");
    static const QRegularExpression sum(part + QStringLiteral("(?:\\s*=\\s*") + part + QStringLiteral(")+"));
    return sum;
}

struct Part {
    bool single = false; // one number or one date, nothing added
    bool date = false;
    int value = 0;       // the sum; for a date, none
    int digitSum = 0;    // of a single number or date
};

Part evaluate(const QString& text)
{
    static const QRegularExpression term(QStringLiteral("([-+]?)\\s*(\\d+(?:/\\d+)*)"));
    Part part;
    int terms = 0;
    for (auto it = term.globalMatch(text); it.hasNext(); ++terms) {
        const auto m = it.next();
        const QString atom = m.captured(2);
        part.date = atom.contains(QLatin1Char('/'));
        part.value += (m.captured(1) == QLatin1String("-") ? -1 : 1) * atom.toInt();
        part.digitSum = 0;
        for (const QChar c : atom)
            if (c.isDigit())
                part.digitSum += c.digitValue();
    }
    part.single = terms == 1;
    return part;
}

// The steps of the worked sums in a line that do not hold; a step holds when both sides are
// equal, or when the left side is one number (or date) and the right side its digit sum, the
// reduction numerology writes as "40 = 4".
QStringList falseSteps(const QString& line)
{
    QStringList wrong;
    for (auto it = workedSum().globalMatch(line); it.hasNext();) {
        const QStringList parts = it.next().captured(0).split(QLatin1Char('='));
        for (int i = 0; i + 1 < parts.size(); ++i) {
            const Part left = evaluate(parts[i]);
            const Part right = evaluate(parts[i + 1]);
            const bool equal = !left.date && left.value == right.value;
            const bool reduced = left.single && left.digitSum == right.value;
            if (!equal && !reduced)
                wrong << parts[i].trimmed() + QStringLiteral(" = ") + parts[i + 1].trimmed();
        }
    }
    return wrong;
}

int workedSums(const QString& text)
{
    int count = 0;
    for (auto it = workedSum().globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace

class TestNumerologyContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tables.FillNumerologyTables(); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        course.emplace();
    }
    void cleanup()
    {
        course.reset();
        env.reset();
    }

    // Whole tests as the course builds them, over many seeds: per kind of test the guesser that
    // ticks the option sharing the most words with the question stays near chance.
    void guesserNoBetterThanChance_data()
    {
        QTest::addColumn<bool>("bySignificance");
        QTest::addColumn<QList<int>>("subjects");
        QList<int> all;
        for (int s = 0; s < content::SubjectCount; ++s)
            all << s;
        QTest::newRow("significance") << true << QList<int>{};
        QTest::newRow("interpretation, all subjects") << false << all;
        for (int s = 0; s < content::SubjectCount; ++s)
            QTest::addRow("interpretation, %s", qPrintable(tables.SubjectName[s])) << false << QList<int>{s};
    }
    void guesserNoBetterThanChance()
    {
        QFETCH(bool, bySignificance);
        QFETCH(QList<int>, subjects);
        std::vector<word_guesser::Question> questions;
        for (int seed = 1; seed <= RunsPerTest; ++seed) {
            platform::setFixedSeed(std::uint64_t(seed));
            course->run.BySignificance = bySignificance;
            course->run.SubjectChosen.fill(false);
            for (int s : subjects)
                course->run.SubjectChosen[s] = true;
            course->test.StartTest();
            const int count = bySignificance ? SignificanceQuestionCount : ValuesPerSubject * int(subjects.size());
            for (course->run.CurrentIndex = 0; course->run.CurrentIndex < count; ++course->run.CurrentIndex) {
                const int q = course->run.CurrentIndex;
                const Question shown = bySignificance ? course->test.ShowSignificanceQuestion()
                                                      : course->test.ShowInterpretationQuestion();
                word_guesser::Question question;
                QString correct;
                if (bySignificance) {
                    const int subject = course->test.QuestionSubjects[q];
                    QCOMPARE(shown.subjectName, tables.SubjectName[subject]);
                    question.shown = guessedWords(tables, subject);
                    correct = tables.Significance[subject];
                } else {
                    const int entry = course->test.TestItems[q];
                    QCOMPARE(shown.subjectName, content::EntryHeading(entry));
                    question.shown = guessedWords(tables, content::OwnerSubject(entry), tables.InterpNumber[entry]);
                    correct = tables.InterpText[entry];
                }
                for (int row = 0; row < RowCount; ++row) {
                    question.options << shown.options[std::size_t(row)];
                    // Answers count by their text, so every row showing the right text is right.
                    if (shown.options[std::size_t(row)] == correct)
                        question.correct << row;
                }
                QVERIFY(!question.correct.isEmpty());
                questions.push_back(question);
            }
            course->test.EndTest();
        }
        const double guesser = word_guesser::guesserScore(questions);
        const double chance = word_guesser::chanceScore(questions);
        qInfo("%s: guesser %.3f, chance %.3f over %d questions", QTest::currentDataTag(), guesser, chance,
              int(questions.size()));
        QVERIFY2(guesser <= chance + 0.10, qPrintable(QStringLiteral("guesser %1, chance %2").arg(guesser).arg(chance)));
    }

    // No text that a question offers shares a word with what that question shows: its subject's
    // name and key words, its value in any form, the page's heading and instruction. The
    // calculation texts never stand among the options and name their subject freely.
    void noTextNamesItsQuestion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        for (int s = 0; s < content::SubjectCount; ++s)
            if (!QuotedSignificance.contains(s))
                QTest::addRow("significance of %s", qPrintable(tables.SubjectName[s]))
                    << tables.Significance[s] << significanceShown(tables, s);
        for (int e = 0; e < content::EntryCount; ++e) {
            QStringList shown = interpretationShown(tables, e);
            // A text shared by the two bridge subjects is asked under both headings.
            for (int other = 0; other < content::EntryCount; ++other)
                if (other != e && tables.InterpText[other] == tables.InterpText[e])
                    shown += interpretationShown(tables, other);
            QTest::addRow("%s", qPrintable(content::EntryHeading(e))) << tables.InterpText[e] << shown;
        }
    }
    void noTextNamesItsQuestion()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        const QStringList named = word_guesser::namedWords(text, shown);
        QVERIFY2(named.isEmpty(), qPrintable(named.join(QStringLiteral(", "))));
    }

    void workedSumChecker_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("holds");
        QTest::newRow("sum") << "so 1 + 9 + 5 = 15 and 1 + 5 = 6" << true;
        QTest::newRow("reduction") << "Life Path 30 = 3, then 37 = 10 = 1" << true;
        QTest::newRow("digits written out") << "EMMA = 5 + 4 + 4 + 1 = 14 = 1 + 4 = 5" << true;
        QTest::newRow("date") << "e.g.: 06/08/1979= 6+8+1+9+7+9 =40=4." << true;
        QTest::newRow("difference") << "36 - 8 = 28" << true;
        QTest::newRow("wrong sum") << "1 + 9 + 5 = 16" << false;
        QTest::newRow("reduced parts are no sum") << "Personality Number = 1+8+5 + 1+4+2+8 = 5+6 = 11" << false;
        QTest::newRow("wrong date sum") << "23/05/1978 = 2+3+0+5+1+9+7+8 = 36" << false;
        QTest::newRow("sum reduced without its total") << "5 + 9 = 5" << false;
    }
    void workedSumChecker()
    {
        QFETCH(QString, line);
        QFETCH(bool, holds);
        QVERIFY(workedSums(line) > 0);
        QCOMPARE(falseSteps(line).isEmpty(), holds);
    }

    // Every worked example in the texts adds up, step by step.
    void workedExamplesAddUp_data()
    {
        QTest::addColumn<QString>("text");
        for (int s = 0; s < content::SubjectCount; ++s) {
            QTest::addRow("calculation of %s", qPrintable(tables.SubjectName[s])) << tables.Calculation[s];
            QTest::addRow("significance of %s", qPrintable(tables.SubjectName[s])) << tables.Significance[s];
        }
        for (int e = 0; e < content::EntryCount; ++e)
            QTest::addRow("%s", qPrintable(content::EntryHeading(e))) << tables.InterpText[e];
    }
    void workedExamplesAddUp()
    {
        QFETCH(QString, text);
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            const QStringList wrong = falseSteps(line);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        }
    }

    // The calculation texts work their examples through: the checker above has sums to check.
    void calculationsHoldWorkedSums()
    {
        int withSums = 0;
        for (int s = 0; s < content::SubjectCount; ++s)
            withSums += workedSums(tables.Calculation[s]) > 0 ? 1 : 0;
        QVERIFY2(withSums >= 12, qPrintable(QString::number(withSums)));
    }

private:
    // A course as a window owns it: the wizard state and the test on it.
    struct Course {
        NumerologyRun run;
        NumerologyTest test{run};
    };

    // The built-in content, for the rows of the data-driven tests.
    content::NumerologyTables tables;
    std::unique_ptr<TestEnvironment> env;
    std::optional<Course> course;
};

ORVANEL_TEST_MAIN(TestNumerologyContent)
#include "test_numerology_content.moc"
