#pragma once
// A test-wise guesser that knows nothing of the subject: it ticks the options that share the
// most words with the question. A course's test must not let it do better than chance, and no
// teaching text may name the item it belongs to.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace word_guesser {

// The words of a text, lower case, split at everything but letters and digits, each reduced to
// a simple stem ("pinnacles" and "pinnacle" meet); common little words are left out.
QStringList words(const QString& text);

// The ways a whole number is written: "5", "5th", "five", "fifth" (0 to 99).
QStringList numberForms(int n);

// The words of the texts with every form of each number among them ("2nd" brings "2", "two",
// "second"), stemmed as words() does.
QSet<QString> expandedWords(const QStringList& texts);

struct Question {
    // What the question shows (the asked item's name, the test's heading), and further words a
    // guesser would try: the item's name variants, the subject's key word.
    QStringList shown;
    QStringList options;
    QList<int> correct; // indices into options
    int picks = 1;      // how many options the learner ticks
};

// The guesser's expected share of right ticks over the questions: it ticks the options with the
// most words in common with the question; ties are broken at random, counted by expectation.
double guesserScore(const std::vector<Question>& questions);
// The share of right ticks of ticking at random.
double chanceScore(const std::vector<Question>& questions);

// The words of text that are forms of the given words (the item's name, its number, the
// subject's key word); empty when the text names none of them.
QStringList namedWords(const QString& text, const QStringList& forbidden);

} // namespace word_guesser
