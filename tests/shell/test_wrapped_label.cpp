// Wrapped labels answer layouts from measures they share, and the answers stay those of a
// plain label for what each label holds now.
#include <QTest>

#include "shell/wrapped_label.h"
#include "test_main.h"

namespace {
// Long enough that a wrapped label needs several lines at the narrower widths the checks ask
// about.
const QString Long = QStringLiteral(
    "Here you can select the cards you want to practice or memorize. You can change these whenever you want, "
    "or when you have cleared one objective.");

// Builds the plain label from what the wrapped label holds at the moment of the call, so a
// comparison made after a setText, setFont or setMargin is checked against the new values. The
// caller owns the returned label.
QLabel* plainLike(const WrappedLabel& label)
{
    auto* plain = new QLabel(label.text());
    plain->setWordWrap(label.wordWrap());
    plain->setFont(label.font());
    plain->setContentsMargins(label.contentsMargins());
    plain->setMargin(label.margin());
    return plain;
}

// Checks both size hints and heightForWidth at widths from narrow to wide, so a shared measure
// that is right at one width but wrong at another still fails.
void expectPlainAnswers(const WrappedLabel& label)
{
    std::unique_ptr<QLabel> plain(plainLike(label));
    QCOMPARE(label.sizeHint(), plain->sizeHint());
    QCOMPARE(label.minimumSizeHint(), plain->minimumSizeHint());
    for (int width : {60, 150, 320, 700})
        QCOMPARE(label.heightForWidth(width), plain->heightForWidth(width));
}
} // namespace

class TestWrappedLabel : public QObject {
    Q_OBJECT
private slots:
    // The empty row uses a null QString, so an empty text must measure like a plain label's empty
    // text.
    void answersAreThoseOfAPlainLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::newRow("long, wrapped") << Long << true;
        QTest::newRow("long, one line") << Long << false;
        QTest::newRow("short") << QStringLiteral("Keywords (same for both)") << true;
        QTest::newRow("empty") << QString() << true;
    }
    void answersAreThoseOfAPlainLabel()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        WrappedLabel label(text);
        label.setWordWrap(wrap);
        expectPlainAnswers(label);
        // Asked again, from what is kept.
        expectPlainAnswers(label);
    }

    // A kept answer never stands for another text, font or margin.
    void changesAreMeasuredAnew()
    {
        WrappedLabel label(Long);
        label.setWordWrap(true);
        // Measured at width 200 before the text doubles; the taller answer afterwards shows the
        // kept answer for the old text was not reused.
        const int before = label.heightForWidth(200);
        label.setText(Long + QLatin1Char(' ') + Long);
        QVERIFY(label.heightForWidth(200) > before);
        expectPlainAnswers(label);
        // The point size is doubled from whatever the default font has, so the check holds on any
        // platform font.
        QFont big = label.font();
        big.setPointSizeF(big.pointSizeF() * 2);
        label.setFont(big);
        expectPlainAnswers(label);
        label.setMargin(9);
        expectPlainAnswers(label);
    }

    // Two labels of the same text share one measure; changing texts do not pile up.
    void measuresAreSharedAndBounded()
    {
        // Measuring once puts this text's measure in the shared store, so the count read next
        // already includes it.
        WrappedLabel first(Long);
        first.setWordWrap(true);
        first.heightForWidth(240);
        const int kept = WrappedLabel::keptMeasures();
        // Same text, same wrap, same width: the answer must match and the count must not grow,
        // which shows the second label reused the first one's measure.
        WrappedLabel second(Long);
        second.setWordWrap(true);
        QCOMPARE(second.heightForWidth(240), first.heightForWidth(240));
        QCOMPARE(WrappedLabel::keptMeasures(), kept);
        // 2000 distinct texts, each measured through sizeHint, must leave at most 512 measures
        // kept.
        for (int i = 0; i < 2000; ++i) {
            first.setText(QStringLiteral("Question %1 of 78").arg(i));
            first.sizeHint();
        }
        QVERIFY(WrappedLabel::keptMeasures() <= 512);
        // After the store has been churned, the label still answers as a plain label for its last
        // text.
        expectPlainAnswers(first);
    }
};

ORVANEL_TEST_MAIN(TestWrappedLabel)
#include "test_wrapped_label.moc"
