/*
 * Measures how well guessing by word overlap alone answers multiple-choice questions, and finds
 * forbidden words in a text. words lowercases the text, splits it, trims apostrophes, stems each
 * word and drops little words. expandedWords adds every spelling of each number word, so "7",
 * "seven" and "seventh" match one another. guesserScore ticks, for each question, the options that
 * share the most expanded words with the shown text and averages the expected share of right
 * ticks; chanceScore gives the matching average for random ticks. optionWords caches results in a
 * static hash that is never cleared.
 */
#include "word_guesser.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace word_guesser {

namespace {

const QSet<QString>& littleWords()
{
    // words checks each word both as written and stemmed, so "one's" is dropped as well as "one".
    static const QSet<QString> set{"a",    "an",   "the",  "of",   "and",  "or",   "to",   "in",  "on",  "is",
                                   "are",  "be",   "your", "you",  "with", "for",  "as",   "by",  "at",  "it",
                                   "its",  "this", "that", "from", "into", "not",  "but",  "can", "may", "will",
                                   "has",  "have", "who",  "what", "when", "all",  "more", "one's"};
    return set;
}

// "pinnacles" -> "pinnacle", "energies" -> "energy", "lion's" -> "lion".
QString stem(QString word)
{
    // The possessive goes first, so "lion's" can still lose a plural ending after it.
    if (word.endsWith(QLatin1String("'s")))
        word.chop(2);
    // Needs more than four letters: "pies" skips this and becomes "pie" through the next rule.
    if (word.size() > 4 && word.endsWith(QLatin1String("ies")))
        return word.left(word.size() - 3) + QLatin1Char('y');
    // Keeps "glass", "bonus", "basis" and short words such as "gas".
    if (word.size() > 3 && word.endsWith(QLatin1Char('s')) && !word.endsWith(QLatin1String("ss")) &&
        !word.endsWith(QLatin1String("us")) && !word.endsWith(QLatin1String("is")))
        word.chop(1);
    return word;
}

const QStringList& units()
{
    static const QStringList list{"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                                  "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                                  "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    return list;
}

const QStringList& unitOrdinals()
{
    static const QStringList list{"zeroth",     "first",      "second",      "third",       "fourth",
                                  "fifth",      "sixth",      "seventh",     "eighth",      "ninth",
                                  "tenth",      "eleventh",   "twelfth",     "thirteenth",  "fourteenth",
                                  "fifteenth",  "sixteenth",  "seventeenth", "eighteenth", "nineteenth"};
    return list;
}

const QStringList& tens()
{
    // Indexes 0 and 1 are empty because only 2 to 9 are used.
    static const QStringList list{"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    return list;
}

// "twenty" -> "twentieth".
QString tenOrdinal(int t)
{
    // "forty" loses its "y" and gives "fortieth".
    return tens().at(t).chopped(1) + QLatin1String("ieth");
}

QString suffix(int n)
{
    // 11 to 13 in the last two digits take "th": 112 gives "112th", 21 gives "21st".
    if (n % 100 >= 11 && n % 100 <= 13)
        return QStringLiteral("th");
    switch (n % 10) {
    case 1: return QStringLiteral("st");
    case 2: return QStringLiteral("nd");
    case 3: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

// The number a word stands for ("7", "7th", "seven", "seventh", "twenty"), or -1.
int numberOf(const QString& word)
{
    // One or two digits with an optional suffix; the suffix is not checked against the number, and
    // three digits give no match.
    static const QRegularExpression digits(QStringLiteral("^(\\d{1,2})(st|nd|rd|th)?$"));
    if (const auto m = digits.match(word); m.hasMatch())
        return m.captured(1).toInt();
    for (int n = 0; n < 20; ++n)
        if (word == units().at(n) || word == unitOrdinals().at(n))
            return n;
    // Compound numbers never arrive here whole, because rawWords splits at hyphens.
    for (int t = 2; t < 10; ++t)
        if (word == tens().at(t) || word == tenOrdinal(t))
            return t * 10;
    return -1;
}

QStringList rawWords(const QString& text)
{
    // Anything but letters, digits and apostrophes separates words, so "twenty-one" gives two
    // words.
    static const QRegularExpression split(QStringLiteral("[^\\p{L}\\p{N}']+"));
    QStringList out;
    for (QString w : text.toLower().split(split, Qt::SkipEmptyParts)) {
        // Quotes at the edges go, while inner apostrophes stay, as in "lion's".
        while (w.startsWith(QLatin1Char('\'')))
            w.remove(0, 1);
        while (w.endsWith(QLatin1Char('\'')))
            w.chop(1);
        if (!w.isEmpty())
            out << w;
    }
    return out;
}

} // namespace

QStringList words(const QString& text)
{
    QStringList out;
    for (const QString& w : rawWords(text)) {
        const QString s = stem(w);
        if (!littleWords().contains(w) && !littleWords().contains(s))
            out << s;
    }
    return out;
}

QStringList numberForms(int n)
{
    // For 21 this gives "21", "21st", "twenty-one", "twenty", "one" and "first"; numbers from 100
    // up get the two digit forms only.
    QStringList forms{QString::number(n), QString::number(n) + suffix(n)};
    if (n >= 0 && n < 20) {
        forms << units().at(n) << unitOrdinals().at(n);
    } else if (n < 100) {
        const QString ten = tens().at(n / 10);
        if (n % 10 == 0) {
            // 40 adds "forty" and "fortieth".
            forms << ten << tenOrdinal(n / 10);
        } else {
            forms << ten + QLatin1Char('-') + units().at(n % 10) << ten << units().at(n % 10)
                  << unitOrdinals().at(n % 10);
        }
    }
    return forms;
}

QSet<QString> expandedWords(const QStringList& texts)
{
    QSet<QString> set;
    for (const QString& text : texts)
        for (const QString& w : words(text)) {
            set.insert(w);
            // Each number word brings all forms of its number, e.g. "seventh" adds "7", "7th",
            // "seven" and "seventh".
            if (const int n = numberOf(w); n >= 0)
                for (const QString& form : numberForms(n))
                    for (const QString& part : words(form))
                        set.insert(part);
        }
    return set;
}

namespace {

// The expanded words of an option text, worked out once per text: whole test runs show the
// same texts over and over.
const QSet<QString>& optionWords(const QString& option)
{
    static QHash<QString, QSet<QString>> known;
    auto it = known.constFind(option);
    if (it == known.constEnd())
        it = known.insert(option, expandedWords({option}));
    return it.value();
}

int sharedWords(const QSet<QString>& question, const QString& option)
{
    int count = 0;
    for (const QString& w : optionWords(option))
        if (question.contains(w))
            ++count;
    return count;
}

// Expected right ticks of one question, divided by the ticks.
double guessOne(const Question& q)
{
    const QSet<QString> asked = expandedWords(q.shown);
    std::vector<int> scores;
    for (const QString& option : q.options)
        scores.push_back(sharedWords(asked, option));
    std::vector<int> order(scores.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal scores in option order; ties are then shared out below regardless
    // of that order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] > scores[b]; });
    // Picks are capped at the number of options; no picks or no options scores 0.
    const int picks = std::min<int>(q.picks, int(order.size()));
    if (picks <= 0)
        return 0.0;
    // The score of the last option picked; options above it are surely ticked and options equal to
    // it share the rest.
    const int threshold = scores[order[picks - 1]];
    double right = 0.0;
    int above = 0;
    int tied = 0;
    int tiedRight = 0;
    for (int i = 0; i < int(scores.size()); ++i) {
        if (scores[i] > threshold) {
            ++above;
            right += q.correct.contains(i) ? 1.0 : 0.0;
        } else if (scores[i] == threshold) {
            ++tied;
            tiedRight += q.correct.contains(i) ? 1 : 0;
        }
    }
    // tied is at least 1, since the last pick has the threshold score. With 2 picks, scores
    // [3,1,1,0] and only option 2 correct: above is 1 with no right tick, tied 2, tiedRight 1, so
    // right is 0.5 and the result 0.25.
    right += double(picks - above) * tiedRight / tied;
    return right / picks;
}

} // namespace

double guesserScore(const std::vector<Question>& questions)
{
    if (questions.empty())
        return 0.0;
    double sum = 0.0;
    for (const Question& q : questions)
        sum += guessOne(q);
    // Each question counts equally, with a value from 0 to 1.
    return sum / double(questions.size());
}

double chanceScore(const std::vector<Question>& questions)
{
    if (questions.empty())
        return 0.0;
    double sum = 0.0;
    for (const Question& q : questions)
        sum += q.options.isEmpty() ? 0.0 : double(q.correct.size()) / double(q.options.size());
    return sum / double(questions.size());
}

QStringList namedWords(const QString& text, const QStringList& forbidden)
{
    // Both sides are expanded, so "7" in the text matches "seven" among the forbidden.
    const QSet<QString> banned = expandedWords(forbidden);
    QStringList found;
    for (const QString& w : expandedWords({text}))
        if (banned.contains(w))
            found << w;
    // Sorted because a set's order of iteration is arbitrary.
    found.sort();
    return found;
}

} // namespace word_guesser
