/*
 * Checks the date and time text helpers: the fixed written forms, reading typed dates and times
 * back, and counting minute and second boundaries between moments. Parameterised suites run case
 * tables, and round-trip tests write every date of the two-digit year window and every second of a
 * day, then require readDate and readTime to give back the same value, which ties each writer to
 * its reader. Moments are built in UTC by at, so results do not depend on the machine's zone.
 */
#include "platform/DateText.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace ves::datetext {
namespace {

// ---- Writing -------------------------------------------------------------------------------

struct MomentCase {
    QDateTime moment;
    const char* general;
    const char* medium;
};

class WrittenForms : public ::testing::TestWithParam<MomentCase> {};

TEST_P(WrittenForms, GeneralAndMediumTime)
{
    const MomentCase& c = GetParam();
    // General writes month and day without leading zeros, a two-digit year and a 12-hour clock
    // with seconds; medium keeps two-digit hours and drops seconds. In the table, hour 0 writes as
    // 12 AM and hour 12 as 12 PM, 2099 writes as 99, and 23:59:59.999 stays 11:59:59 PM, so
    // milliseconds are cut, not rounded.
    EXPECT_EQ(general(c.moment), QString::fromLatin1(c.general));
    EXPECT_EQ(mediumTime(c.moment.time()), QString::fromLatin1(c.medium));
}

// UTC keeps the expected texts fixed whatever zone the tests run in.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), QTimeZone::utc());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Moments, WrittenForms, ::testing::Values(
    MomentCase{at(1996, 12, 15, 9, 4, 33), "12/15/96 9:04:33 AM", "09:04 AM"},
    MomentCase{at(1996, 12, 15, 12, 0, 0), "12/15/96 12:00:00 PM", "12:00 PM"},
    MomentCase{at(1996, 12, 15, 0, 0, 0), "12/15/96 12:00:00 AM", "12:00 AM"},
    MomentCase{at(1997, 1, 5, 0, 30, 5), "1/5/97 12:30:05 AM", "12:30 AM"},
    MomentCase{at(2005, 3, 1, 13, 7, 9), "3/1/05 1:07:09 PM", "01:07 PM"},
    MomentCase{at(2000, 2, 29, 23, 59, 59, 999), "2/29/00 11:59:59 PM", "11:59 PM"},
    MomentCase{at(2099, 10, 31, 11, 59, 0), "10/31/99 11:59:00 AM", "11:59 AM"}));
// clang-format on

TEST(WrittenForms, IgnoreTheLocale)
{
    // The current default is kept and put back before checking, so later tests in the process
    // still see it whatever the result.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString written = general(at(1996, 12, 15, 21, 4, 33));
    QLocale::setDefault(saved);
    EXPECT_EQ(written, QStringLiteral("12/15/96 9:04:33 PM"));
}

TEST(WrittenForms, InvalidValuesGiveEmptyText)
{
    // Each writer gives empty text for an invalid value instead of a placeholder.
    EXPECT_TRUE(shortDate(QDate()).isEmpty());
    EXPECT_TRUE(longTime(QTime()).isEmpty());
    EXPECT_TRUE(mediumTime(QTime()).isEmpty());
    EXPECT_TRUE(general(QDateTime()).isEmpty());
}

// ---- Reading dates -------------------------------------------------------------------------

struct DateCase {
    const char* text;
    QDate expected;
};

class ReadDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReadDate, AcceptsCommonSpellings)
{
    const DateCase& c = GetParam();
    // A rejected text comes back as nullopt; the streamed text names the failing case.
    EXPECT_EQ(readDate(QString::fromLatin1(c.text)), std::optional<QDate>(c.expected)) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spellings, ReadDate, ::testing::Values(
    DateCase{"12/15/96", QDate(1996, 12, 15)},
    DateCase{" 1/5/97 ", QDate(1997, 1, 5)},
    DateCase{"01/05/1997", QDate(1997, 1, 5)},
    DateCase{"12/15/1996", QDate(1996, 12, 15)},
    DateCase{"1996-12-15", QDate(1996, 12, 15)},
    DateCase{"December 15, 1996", QDate(1996, 12, 15)},
    DateCase{"december 15,1996", QDate(1996, 12, 15)},
    DateCase{"Dec 15 1996", QDate(1996, 12, 15)},
    DateCase{"DEC. 15, 96", QDate(1996, 12, 15)},
    DateCase{"Sept 3 2001", QDate(2001, 9, 3)},
    DateCase{"15 December 1996", QDate(1996, 12, 15)},
    DateCase{"15 dec 1996", QDate(1996, 12, 15)},
    DateCase{"2/29/96", QDate(1996, 2, 29)},
    // the two-digit year window: 00-29 in the 2000s, 30-99 in the 1900s
    DateCase{"1/1/00", QDate(2000, 1, 1)},
    DateCase{"12/31/29", QDate(2029, 12, 31)},
    DateCase{"1/1/30", QDate(1930, 1, 1)},
    DateCase{"12/31/99", QDate(1999, 12, 31)}));
// clang-format on

TEST(ReadDate, RejectsOtherTexts)
{
    // Rejected: impossible days and months, a missing or three-digit year, dashes in month-first
    // order, slashes in year-first order, misspelled or too-short month names, a trailing time or
    // other characters, and a blank inside a number. "Sept" passes in the accepted table, but "De"
    // does not.
    for (const char* text : {"",
                             " ",
                             "2/30/97",
                             "2/29/97",
                             "13/1/96",
                             "0/1/96",
                             "1/0/96",
                             "1/32/96",
                             "12/15",
                             "12/15/996",
                             "12-15-96",
                             "1996-13-01",
                             "1996/12/15",
                             "Decembre 15, 1996",
                             "De 15 1996",
                             "Smarch 15 1996",
                             "December 32, 1996",
                             "12/15/96 9:04:33 AM",
                             "9:04 AM",
                             "today",
                             "12/15/96x",
                             "1 2/15/96"}) {
        EXPECT_EQ(readDate(QString::fromLatin1(text)), std::nullopt) << text;
    }
}

TEST(ReadDate, ReadsBackEveryShortDateOfTheWindow)
{
    // 1930 through 2029 is exactly the window in which a two-digit year reads back to the year it
    // was written from; ASSERT stops at the first failure rather than reporting thousands.
    for (QDate date(1930, 1, 1); date.year() < 2030; date = date.addDays(1)) {
        ASSERT_EQ(readDate(shortDate(date)), std::optional<QDate>(date)) << shortDate(date).toStdString();
    }
}

// ---- Reading times -------------------------------------------------------------------------

struct TimeCase {
    const char* text;
    QTime expected;
};

class ReadTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ReadTime, AcceptsCommonSpellings)
{
    const TimeCase& c = GetParam();
    // "12:00 am" reads as 0:00 and "12:00 PM" as noon; a bare hour or a lone a or p is accepted.
    EXPECT_EQ(readTime(QString::fromLatin1(c.text)), std::optional<QTime>(c.expected)) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spellings, ReadTime, ::testing::Values(
    TimeCase{"9:4 pm", QTime(21, 4)},
    TimeCase{"09:04 AM", QTime(9, 4)},
    TimeCase{"  9:04am  ", QTime(9, 4)},
    TimeCase{"9:04 P", QTime(21, 4)},
    TimeCase{"9 a", QTime(9, 0)},
    TimeCase{"9", QTime(9, 0)},
    TimeCase{"21:04", QTime(21, 4)},
    TimeCase{"0:00", QTime(0, 0)},
    TimeCase{"23:59:59", QTime(23, 59, 59)},
    TimeCase{"9:04:33 AM", QTime(9, 4, 33)},
    TimeCase{"12:00 am", QTime(0, 0)},
    TimeCase{"12:30 AM", QTime(0, 30)},
    TimeCase{"12:00 PM", QTime(12, 0)},
    TimeCase{"12:59:59 pM", QTime(12, 59, 59)},
    TimeCase{"1:05:07 pm", QTime(13, 5, 7)}));
// clang-format on

TEST(ReadTime, RejectsOtherTexts)
{
    // Rejected: hours outside 1-12 with a suffix, hours 24 and over, minutes or seconds of 60,
    // suffixes other than a, am, p or pm, empty parts around colons, dots, three-digit fields,
    // signs, two times, and a date.
    for (const char* text : {"",        "  ",  "13 pm",   "0 am",     "0:30 PM",      "25:00",   "24:00", "9:60",
                             "9:04:60", "abc", "9:04 xm", "9:04 amx", "9:04 m",       "9:",      "9::04", ":04",
                             "9.04",    "123", "9:004",   "-9:04",    "9:04 AM 9:05", "12/15/96"}) {
        EXPECT_EQ(readTime(QString::fromLatin1(text)), std::nullopt) << text;
    }
}

TEST(ReadTime, ReadsBackEveryLongAndMediumTime)
{
    // 86400 seconds; medium text has no seconds, so it is checked only at whole minutes, where
    // reading it back can match.
    for (int second = 0; second < 24 * 3600; ++second) {
        const QTime time = QTime(0, 0).addSecs(second);
        ASSERT_EQ(readTime(longTime(time)), std::optional<QTime>(time)) << longTime(time).toStdString();
        if (time.second() == 0) {
            ASSERT_EQ(readTime(mediumTime(time)), std::optional<QTime>(time)) << mediumTime(time).toStdString();
        }
    }
}

TEST(ToMediumTime, RewritesTypedTimesAndDropsSeconds)
{
    // Seconds are dropped, not rounded: 9:04:59 becomes 09:04 AM; 24-hour input comes out in
    // 12-hour form.
    const std::pair<const char*, const char*> cases[] = {
        {"9:4 pm", "09:04 PM"}, {"21:04", "09:04 PM"},   {"12:00 am", "12:00 AM"},
        {"0:05", "12:05 AM"},   {"9:04:59", "09:04 AM"}, {" 09:04 AM ", "09:04 AM"},
    };
    for (const auto& [typed, medium] : cases)
        EXPECT_EQ(toMediumTime(QString::fromLatin1(typed)), std::optional<QString>(QString::fromLatin1(medium)))
            << typed;
    // Anything readTime rejects, empty text included, gives nullopt.
    EXPECT_EQ(toMediumTime(QStringLiteral("13 pm")), std::nullopt);
    EXPECT_EQ(toMediumTime(QString()), std::nullopt);
}

TEST(AddDays, CrossesMonthsYearsAndLeapDays)
{
    // 1996 is a leap year and 1997 is not; the last two cases cross a year in both directions.
    EXPECT_EQ(addDays(QDate(1996, 2, 28), 1), QDate(1996, 2, 29));
    EXPECT_EQ(addDays(QDate(1997, 2, 28), 1), QDate(1997, 3, 1));
    EXPECT_EQ(addDays(QDate(1999, 12, 31), 1), QDate(2000, 1, 1));
    EXPECT_EQ(addDays(QDate(2000, 1, 1), -1), QDate(1999, 12, 31));
}

// ---- Boundaries ----------------------------------------------------------------------------

struct BoundaryCase {
    const char* name;
    QDateTime from;
    QDateTime to;
    qint64 minutes;
    qint64 seconds;
};

class Boundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(Boundaries, CountClockChangesNotElapsedTime)
{
    const BoundaryCase& c = GetParam();
    // Counts how often the minute or second field changes between the two moments, not elapsed
    // time. From 9:04:50.900 to 9:05:11.100: the minute changes once, and the second ticks from 50
    // to 11, 21 changes. Swapping the arguments must give the negated counts.
    EXPECT_EQ(minuteBoundaries(c.from, c.to), c.minutes) << c.name;
    EXPECT_EQ(secondBoundaries(c.from, c.to), c.seconds) << c.name;
    EXPECT_EQ(minuteBoundaries(c.to, c.from), -c.minutes) << c.name;
    EXPECT_EQ(secondBoundaries(c.to, c.from), -c.seconds) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Moments, Boundaries, ::testing::Values(
    BoundaryCase{"same moment", at(1996, 12, 15, 9, 4, 33), at(1996, 12, 15, 9, 4, 33), 0, 0},
    BoundaryCase{"one second over a minute", at(1996, 12, 15, 9, 4, 59), at(1996, 12, 15, 9, 5, 0), 1, 1},
    BoundaryCase{"a millisecond over a second", at(1996, 12, 15, 9, 4, 59, 999), at(1996, 12, 15, 9, 5, 0, 0), 1, 1},
    BoundaryCase{"most of a minute inside it", at(1996, 12, 15, 9, 4, 0), at(1996, 12, 15, 9, 4, 59, 999), 0, 59},
    BoundaryCase{"a part second inside it", at(1996, 12, 15, 9, 4, 1, 100), at(1996, 12, 15, 9, 4, 1, 900), 0, 0},
    BoundaryCase{"the 20-second guard", at(1996, 12, 15, 9, 4, 50, 900), at(1996, 12, 15, 9, 5, 11, 100), 1, 21},
    BoundaryCase{"over midnight", at(1996, 12, 31, 23, 59, 30), at(1997, 1, 1, 0, 1, 0), 2, 90},
    BoundaryCase{"before 1970", at(1960, 6, 1, 8, 59, 59, 500), at(1960, 6, 1, 9, 0, 0, 500), 1, 1},
    BoundaryCase{"over the epoch", at(1969, 12, 31, 23, 59, 59, 500), at(1970, 1, 1, 0, 0, 0, 500), 1, 1},
    BoundaryCase{"a day", at(1996, 12, 15, 9, 4, 33), at(1996, 12, 16, 9, 4, 33), 1440, 86400}));
// clang-format on

TEST(Boundaries, TheSameMomentInAnotherZoneIsNoBoundary)
{
    const QDateTime utc = at(1996, 12, 15, 9, 4, 33);
    // Same instant at an offset of 5:30, so the counts compare instants, not the clock fields each
    // value shows.
    const QDateTime elsewhere = utc.toOffsetFromUtc(5 * 3600 + 30 * 60);
    EXPECT_EQ(minuteBoundaries(utc, elsewhere), 0);
    EXPECT_EQ(secondBoundaries(utc, elsewhere), 0);
}

TEST(Boundaries, TimesOfOneDay)
{
    struct Case {
        QTime from;
        QTime to;
        int minutes;
    };
    // The QTime form stays within one day and does not wrap: 21:04:30 to 9:04 is minute 1264 back
    // to minute 544, -720; 0:00 to 23:59:59 is 1439.
    const Case cases[] = {
        {QTime(9, 4, 59), QTime(9, 5, 0), 1},   {QTime(9, 5, 0), QTime(9, 4, 59), -1},
        {QTime(9, 4, 0), QTime(9, 4, 59), 0},   {QTime(9, 4, 59), QTime(9, 4, 0), 0},
        {QTime(0, 0), QTime(23, 59, 59), 1439}, {QTime(21, 4, 30), QTime(9, 4), -720},
    };
    for (const Case& c : cases)
        EXPECT_EQ(minuteBoundaries(c.from, c.to), c.minutes)
            << c.from.toString().toStdString() << " -> " << c.to.toString().toStdString();
}

} // namespace
} // namespace ves::datetext
