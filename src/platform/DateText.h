#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// Dates and times are stored and compared only as the texts the program writes:
//   short date    M/d/yy          12/15/96
//   long time     h:mm:ss AP      9:04:33 AM
//   general form  short date, a blank, long time
//   medium time   hh:mm AP        09:04 AM
// The AM/PM designators are always "AM" and "PM", whatever the locale. An invalid date or time
// gives an empty text.
namespace ves::datetext {

QString shortDate(const QDate& date);
QString longTime(const QTime& time);
QString mediumTime(const QTime& time);
QString general(const QDateTime& moment);

// Reads a text as a date (the short date form and the other common spellings a user types,
// such as 12/15/1996, 1996-12-15, December 15, 1996, Dec 15 1996 or 15 December 1996; month
// names in English, any case). A two-digit year 00-29 is read as 2000-2029, 30-99 as 1930-1999.
// Fails on any other text and on a day the calendar does not have (2/30/97).
std::optional<QDate> readDate(const QString& text);

// Reads a text as a time of day: h, h:mm or h:mm:ss, with or without AM/PM in any case,
// surrounding blanks allowed (9:4 pm, 21:04, 09:04 AM, 9 a). Hours 1-12 with a designator, 0-23
// without one. Fails on any other text.
std::optional<QTime> readTime(const QString& text);

// The text put into the medium time form, when it reads as a time.
std::optional<QString> toMediumTime(const QString& text);

QDate addDays(const QDate& date, int days);

// How many minute (second) boundaries lie between two moments: the number of times the
// minute (second) of the clock changes going from `from` to `to`; negative when `to` is earlier.
// 9:04:59 to 9:05:00 is one minute boundary, 9:04:00 to 9:04:59 none. 0 when either is invalid.
qint64 minuteBoundaries(const QDateTime& from, const QDateTime& to);
qint64 secondBoundaries(const QDateTime& from, const QDateTime& to);
// Minute boundaries between two times of the same day.
int minuteBoundaries(const QTime& from, const QTime& to);

} // namespace ves::datetext
