#include "platform/DateText.h"

#include <QLatin1String>
#include <QRegularExpression>

#include <array>

namespace ves::datetext {
namespace {

// The texts are built by hand rather than through QLocale or a Qt format string, so that they
// stay the same whatever the user's locale says.

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int hourOf12HourClock(int hour)
{
    const int hour12 = hour % 12;
    return hour12 == 0 ? 12 : hour12;
}

QString designator(int hour)
{
    return hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
}

// Two-digit years: 00-29 are read as 2000-2029, 30-99 as 1930-1999. Four digits are taken as typed.
int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() != 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// English month names, whatever the locale; a name may be cut to its first three letters or more
// ("Dec", "Sept", "December").
std::optional<int> monthFromName(const QString& name)
{
    static const std::array<QLatin1String, 12> names{
        QLatin1String("january"),   QLatin1String("february"), QLatin1String("march"),    QLatin1String("april"),
        QLatin1String("may"),       QLatin1String("june"),     QLatin1String("july"),     QLatin1String("august"),
        QLatin1String("september"), QLatin1String("october"),  QLatin1String("november"), QLatin1String("december")};
    if (name.size() < 3)
        return std::nullopt;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index].startsWith(name, Qt::CaseInsensitive))
            return static_cast<int>(index) + 1;
    }
    return std::nullopt;
}

std::optional<int> readMonth(const QString& text)
{
    bool isNumber = false;
    const int month = text.toInt(&isNumber);
    if (isNumber)
        return month;
    return monthFromName(text);
}

std::optional<QDate> makeDate(const QString& year, const QString& month, const QString& day)
{
    const std::optional<int> monthNumber = readMonth(month);
    if (!monthNumber)
        return std::nullopt;
    const QDate date(fullYear(year), *monthNumber, day.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

enum class DateOrder { MonthDayYear, YearMonthDay, DayMonthYear };

struct DateForm {
    QRegularExpression pattern;
    DateOrder order;
};

QRegularExpression wholeTextPattern(const QString& body)
{
    return QRegularExpression(QLatin1Char('^') + body + QLatin1Char('$'), QRegularExpression::CaseInsensitiveOption);
}

// The spellings of a date that are read: 12/15/96, 12/15/1996, 1996-12-15, December 15, 1996,
// Dec 15 1996, 15 December 1996.
const std::array<DateForm, 4>& dateForms()
{
    static const std::array<DateForm, 4> forms = [] {
        const QString day = QStringLiteral("([0-9]{1,2})");
        const QString numericMonth = day;
        const QString year = QStringLiteral("([0-9]{2}|[0-9]{4})");
        const QString monthName = QStringLiteral("([a-z]{3,})\\.?");
        const QString blanks = QStringLiteral("\\s+");
        const QString gap = QStringLiteral("(?:\\s*,\\s*|\\s+)");
        const QLatin1Char slash('/');
        const QLatin1Char dash('-');
        return std::array<DateForm, 4>{
            DateForm{wholeTextPattern(numericMonth + slash + day + slash + year), DateOrder::MonthDayYear},
            DateForm{wholeTextPattern(QStringLiteral("([0-9]{4})") + dash + numericMonth + dash + day),
                     DateOrder::YearMonthDay},
            DateForm{wholeTextPattern(monthName + blanks + day + gap + year), DateOrder::MonthDayYear},
            DateForm{wholeTextPattern(day + blanks + monthName + gap + year), DateOrder::DayMonthYear},
        };
    }();
    return forms;
}

std::optional<QDate> dateFromMatch(const QRegularExpressionMatch& match, DateOrder order)
{
    switch (order) {
    case DateOrder::MonthDayYear:
        return makeDate(match.captured(3), match.captured(1), match.captured(2));
    case DateOrder::YearMonthDay:
        return makeDate(match.captured(1), match.captured(2), match.captured(3));
    case DateOrder::DayMonthYear:
        return makeDate(match.captured(3), match.captured(2), match.captured(1));
    }
    return std::nullopt;
}

// The hour of the 24-hour clock for an hour as typed: 1-12 with "a"/"p" (the designator's first
// letter, in small letters), 0-23 without one.
std::optional<int> hourOfDay(int typedHour, const QString& designatorLetter)
{
    if (designatorLetter.isEmpty())
        return typedHour <= 23 ? std::optional<int>(typedHour) : std::nullopt;
    if (typedHour < 1 || typedHour > 12)
        return std::nullopt;
    const int morningHour = typedHour % 12;
    return designatorLetter == QLatin1String("p") ? morningHour + 12 : morningHour;
}

constexpr qint64 MsecsPerSecond = 1000;
constexpr qint64 MsecsPerMinute = 60 * MsecsPerSecond;

qint64 floorDivide(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    const bool inexact = dividend % divisor != 0;
    return inexact && (dividend < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

// Each moment is cut down to the start of its unit (minute or second) and the difference counted
// in units. The count runs on the moments themselves, not on the local clock's reading, so a
// change to or from summer time adds or removes no boundaries.
qint64 unitBoundaries(const QDateTime& from, const QDateTime& to, qint64 unitMsecs)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return floorDivide(to.toMSecsSinceEpoch(), unitMsecs) - floorDivide(from.toMSecsSinceEpoch(), unitMsecs);
}

} // namespace

QString shortDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    const int yearOfCentury = (date.year() % 100 + 100) % 100;
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(twoDigits(yearOfCentury));
}

QString longTime(const QTime& time)
{
    if (!time.isValid())
        return {};
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hourOf12HourClock(time.hour()))
        .arg(twoDigits(time.minute()), twoDigits(time.second()), designator(time.hour()));
}

QString mediumTime(const QTime& time)
{
    if (!time.isValid())
        return {};
    return QStringLiteral("%1:%2 %3")
        .arg(twoDigits(hourOf12HourClock(time.hour())), twoDigits(time.minute()), designator(time.hour()));
}

QString general(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    return shortDate(moment.date()) + QLatin1Char(' ') + longTime(moment.time());
}

std::optional<QDate> readDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const DateForm& form : dateForms()) {
        const QRegularExpressionMatch match = form.pattern.match(trimmed);
        if (match.hasMatch())
            return dateFromMatch(match, form.order);
    }
    return std::nullopt;
}

std::optional<QTime> readTime(const QString& text)
{
    // h, h:mm or h:mm:ss (minutes and seconds of one or two digits), then an optional
    // designator: "a", "am", "p" or "pm" in any case, with or without a blank before it.
    static const QRegularExpression pattern =
        wholeTextPattern(QStringLiteral("([0-9]{1,2})(?::([0-9]{1,2})(?::([0-9]{1,2}))?)?\\s*(?:([ap])m?)?"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<int> hour = hourOfDay(match.captured(1).toInt(), match.captured(4).toLower());
    if (!hour)
        return std::nullopt;
    const QTime time(*hour, match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QString> toMediumTime(const QString& text)
{
    const std::optional<QTime> time = readTime(text);
    if (!time)
        return std::nullopt;
    return mediumTime(*time);
}

QDate addDays(const QDate& date, int days)
{
    return date.addDays(days);
}

qint64 minuteBoundaries(const QDateTime& from, const QDateTime& to)
{
    return unitBoundaries(from, to, MsecsPerMinute);
}

qint64 secondBoundaries(const QDateTime& from, const QDateTime& to)
{
    return unitBoundaries(from, to, MsecsPerSecond);
}

int minuteBoundaries(const QTime& from, const QTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    const auto minuteOfDay = [](const QTime& time) { return time.hour() * 60 + time.minute(); };
    return minuteOfDay(to) - minuteOfDay(from);
}

} // namespace ves::datetext
