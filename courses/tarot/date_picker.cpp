/*
 * A date picker made of three combo lists whose current positions are the only record of the date.
 * value() reads the date from the list indices, and setValue sets all three with signals blocked
 * and then emits DateChanged once if the date changed. A change the user makes in any list runs
 * AdjustDays and then emits DateChanged. The constructor fills the lists and picks today before it
 * lays them out, because the layout measures the filled lists and caches their sizes per font,
 * locale and style.
 */
#include "courses/tarot/date_picker.h"

#include <QComboBox>
#include <QHash>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "courses/tarot/logic/goals_format.h"
#include "platform/clock.h"
#include "platform/twips.h"
#include "shell/combo_value.h"
#include "shell/course_widgets.h"

namespace {

// With strong focus the list takes the focus both by Tab and by click.
QComboBox* makeList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

// The lists' natural sizes (day, month, year), which depend only on the font, the style and
// the month names. A list measures every item for them, so they are measured once per font
// and locale and shared by every picker.
struct ListSizes {
    QSize day, month, year;
};

// The first picker for a key measures its own lists, and later pickers with the same font, locale
// and style reuse those sizes. The static hash keeps every key seen for the rest of the program.
const ListSizes& listSizes(const QComboBox* day, const QComboBox* month, const QComboBox* year)
{
    static QHash<QString, ListSizes> known;
    const QString key = day->font().key() + QLatin1Char('|') + QLocale::system().name() + QLatin1Char('|') +
                        day->style()->name();
    auto found = known.constFind(key);
    if (found == known.constEnd())
        found = known.insert(key, {day->sizeHint(), month->sizeHint(), year->sizeHint()});
    return *found;
}

} // namespace

UserControl1::UserControl1(QWidget* parent) : QWidget(parent)
{
    cboDate = makeList(this, "cboDate");
    cboMonth = makeList(this, "cboMonth");
    cboYear = makeList(this, "cboYear");
    // The day list always has 31 entries, and AdjustDays keeps the picked day within the picked
    // month.
    cboDate->addItems(course_widgets::numberTexts(1, 31));
    // Giving the picker the focus moves it to the day list.
    setFocusProxy(cboDate);
    // An empty caption names the lists "Day", "Month" and "Year".
    setAccessibleCaption(QString());
    // The lists must be filled before UserControl_Resize, because their size hints are measured
    // there and cached under the key.
    UserControl_Initialize();
    UserControl_Resize();
    // The lists are connected only after the first setValue, so filling them and picking today
    // does not run AdjustDays.
    connect(cboDate, &QComboBox::currentIndexChanged, this, &UserControl1::cboDate_Click);
    connect(cboMonth, &QComboBox::currentIndexChanged, this, &UserControl1::cboMonth_Click);
    connect(cboYear, &QComboBox::currentIndexChanged, this, &UserControl1::cboYear_Click);
}

void UserControl1::UserControl_Initialize()
{
    const QLocale locale = QLocale::system();
    QStringList months;
    // Month names come from the system locale in long form; list index 0 is January.
    for (int month = 1; month <= 12; ++month)
        months << locale.monthName(month, QLocale::LongFormat);
    cboMonth->addItems(months);
    // Year index i stands for FirstPickerYear + i, which value() and setValue both rely on.
    cboYear->addItems(course_widgets::numberTexts(modGoals::FirstPickerYear, modGoals::LastPickerYear));
    setValue(platform::Now().date());
}

// For example, with a 2-pixel margin, a 3-pixel gap and lists of 40, 100 and 60 pixels, the lists
// need 210 pixels in all. If 3200 twips come to 213 pixels, the month list gets 213 − 4 − 6 − 40 −
// 60 = 103.
void UserControl1::UserControl_Resize()
{
    using platform::twipsToPixels;
    // The lists stand 30 twips in and 45 apart. The day and year lists get the width their
    // texts need in the system font and the month list the rest, so no month name is cut.
    // The control keeps its 3200 x 400 twips unless a larger desktop font needs more room.
    const int margin = twipsToPixels(30);
    const int gap = twipsToPixels(45);
    const ListSizes& sizes = listSizes(cboDate, cboMonth, cboYear);
    const int dayWidth = sizes.day.width();
    const int yearWidth = sizes.year.width();
    const int listsWidth = dayWidth + sizes.month.width() + yearWidth;
    setFixedSize(std::max(twipsToPixels(3200), 2 * margin + 2 * gap + listsWidth),
                 std::max(twipsToPixels(400), sizes.month.height() + 2 * margin));
    // The list height is the month list's natural height, capped to the room left inside the
    // margins.
    const int height = std::min(sizes.month.height(), this->height() - 2 * margin);
    const int monthWidth = width() - 2 * margin - 2 * gap - dayWidth - yearWidth;
    cboDate->setGeometry(margin, margin, dayWidth, height);
    // right() + 1 is the first pixel past the list before, so exactly gap pixels separate the two
    // lists.
    cboMonth->setGeometry(cboDate->geometry().right() + 1 + gap, margin, monthWidth, height);
    cboYear->setGeometry(cboMonth->geometry().right() + 1 + gap, margin, yearWidth, height);
}

QColor UserControl1::ForeColor() const { return cboDate->palette().color(QPalette::Text); }

void UserControl1::setForeColor(const QColor& color)
{
    for (QComboBox* list : {cboDate, cboMonth, cboYear}) {
        QPalette p = list->palette();
        p.setColor(QPalette::Text, color);
        p.setColor(QPalette::ButtonText, color);
        list->setPalette(p);
    }
}

void UserControl1::setEnabledValue(bool enabled)
{
    m_enabled = enabled;
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        list->setEnabled(enabled);
}

// For example, year index 29, month index 11 and day index 11 give 12 December of FirstPickerYear
// + 29.
QDate UserControl1::value() const
{
    return QDate(modGoals::FirstPickerYear + cboYear->currentIndex(), cboMonth->currentIndex() + 1,
                 cboDate->currentIndex() + 1);
}

void UserControl1::setValue(const QDate& date)
{
    if (!date.isValid())
        return;
    // Dates outside the picker's range are moved to its first or last date.
    const QDate shown = std::clamp(date, modGoals::firstPickerDate(), modGoals::lastPickerDate());
    // The date before the change is kept so that DateChanged fires once, and only when the date
    // really changed.
    const QDate before = value();
    {
        // All three parts first, so no day fit runs against the month or year shown before.
        const QSignalBlocker blockDay(cboDate);
        const QSignalBlocker blockMonth(cboMonth);
        const QSignalBlocker blockYear(cboYear);
        cboYear->setCurrentIndex(shown.year() - modGoals::FirstPickerYear);
        cboMonth->setCurrentIndex(shown.month() - 1);
        cboDate->setCurrentIndex(shown.day() - 1);
    }
    if (value() != before)
        emit DateChanged();
}

void UserControl1::setAccessibleCaption(const QString& caption)
{
    const QString name = caption.trimmed();
    setAccessibleName(name);
    const auto listCaption = [&name](const QString& part) {
        // With no caption the part is capitalised, so "day" becomes "Day"; with the caption "Goal
        // start" it becomes "Goal start day".
        return name.isEmpty() ? part.left(1).toUpper() + part.mid(1) : name + QLatin1Char(' ') + part;
    };
    combo_value::announce(cboDate, listCaption(QStringLiteral("day")));
    combo_value::announce(cboMonth, listCaption(QStringLiteral("month")));
    combo_value::announce(cboYear, listCaption(QStringLiteral("year")));
}

// For example, with day 31 picked and the month switched to April, daysInMonth is 30 and the day
// index moves to 29, which is day 30. The index test returns early while the month list is still
// empty.
void UserControl1::AdjustDays()
{
    if (cboMonth->currentIndex() < 0)
        return;
    const int days = QDate(modGoals::FirstPickerYear + cboYear->currentIndex(), cboMonth->currentIndex() + 1, 1).daysInMonth();
    if (cboDate->currentIndex() + 1 > days) {
        // The block keeps the fit from calling cboDate_Click again and emitting a second
        // DateChanged.
        const QSignalBlocker block(cboDate);
        cboDate->setCurrentIndex(days - 1);
    }
}

void UserControl1::cboDate_Click()
{
    AdjustDays();
    // Each list's handler fits the day first, so DateChanged is raised only after the day is
    // valid.
    emit DateChanged();
}

void UserControl1::cboMonth_Click()
{
    AdjustDays();
    emit DateChanged();
}

void UserControl1::cboYear_Click()
{
    AdjustDays();
    emit DateChanged();
}
