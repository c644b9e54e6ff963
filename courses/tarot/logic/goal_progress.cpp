/*
 * Builds the progress message for a goal by comparing the share of its time already passed with
 * the percentage the user reports as done. ProgressOf works out that share from day counts and
 * formats it through ShortestShare, which is locale-aware. A start after today gives only the
 * future-start message, and a goal whose end is not after its start gives an empty result.
 */
#include "courses/tarot/logic/goal_progress.h"

#include <cmath>

namespace modGoals {

QString ShortestShare(float share, const QLocale& locale)
{
    // The result is rounded to two decimals with halves going away from zero. For example, 33.333
    // becomes 33.33 and 12.5 stays 12.5.
    const double rounded = std::round(static_cast<double>(share) * 100.0) / 100.0;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(rounded, 'f', 2);
    const QString point = plain.decimalPoint();
    // Trailing zeros are stripped only when a decimal point is present, so a whole number written
    // without one, such as "100", keeps its zeros.
    if (text.contains(point)) {
        while (text.endsWith(plain.zeroDigit()))
            text.chop(plain.zeroDigit().size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // A share that rounds to zero from below is shown as 0, not -0.
    if (rounded == 0.0)
        text = plain.toString(0);
    return text;
}

GoalProgress ProgressOf(const QDate& start, const QDate& end, const QDate& today, int percentage,
                        bool showDaysRemaining, const QLocale& locale)
{
    GoalProgress progress;
    const qint64 total = start.daysTo(end);
    const qint64 elapsed = start.daysTo(today);
    // This check comes before the length check, so a future start gets the message even when the
    // end is not after the start.
    if (elapsed < 0) {
        progress.info = FutureStartMessage;
        return progress;
    }
    // An end on or before the start leaves both texts empty, which also avoids dividing by zero.
    if (total <= 0)
        return progress;
    if (showDaysRemaining)
        progress.daysRemaining = QString::number(today.daysTo(end));
    // For example, a 10-day goal on day 3 gives 30. After the end the share goes past 100, so day
    // 15 gives 150.
    const float expected = static_cast<float>(100.0 / static_cast<double>(total) * static_cast<double>(elapsed));
    progress.info = QStringLiteral("You should have achieved ") + ShortestShare(expected, locale) +
                    QStringLiteral("%. You have actually achieved ") + QString::number(percentage) +
                    QStringLiteral("%");
    return progress;
}

} // namespace modGoals
