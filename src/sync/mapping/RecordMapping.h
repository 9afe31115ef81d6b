#pragma once

// Address records <-> vCards and memos <-> tasks (VTODO) of a CardDAV/CalDAV server.
//
// Both directions are pure functions on bytes. Writing always starts from the server's copy
// (empty for a new card or task): only what the record holds is put in, every other property
// (e-mail, photos, further numbers, birthdays, categories, other programs' X- properties,
// further alarms) stays exactly as the server gave it, and a record field whose value the
// server's copy already gives (as far as the field can hold it) leaves that property untouched.
// Reading refuses, with a reason, what a record cannot hold without changing its meaning (a
// number or an address longer than its field); a name or a from/about cut to its field is named
// in `shortened`.
//
// Where a memo's fields go in a task:
//   first line of the text   SUMMARY
//   the text                 DESCRIPTION (LF line breaks)
//   the date it was begun    DTSTART (local time) and CREATED (UTC); read from DTSTART, else
//                            CREATED, else the memo's date so far, else DTSTAMP or LAST-MODIFIED
//   a dated alarm            a VALARM with TRIGGER;VALUE=DATE-TIME at that moment (UTC)
//   an every-day alarm       RRULE:FREQ=DAILY on the task and a VALARM whose TRIGGER is the
//                            alarm's time of day after DTSTART's, so it rings at that time each day
//   no alarm                 no VALARM at all: a memo whose alarm was cleared removes them all
//                            (another one would otherwise come back as the memo's alarm)
//   from/about               X-VESMARIN-FROM-ABOUT (task programs keep X- properties they do
//                            not know; the text and the summary stay the memo's own)
//   to                       not stored: the task list it lives in says whose it is

#include "shell/settings/DialingSettings.h"
#include "store/Records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ves::sync {

template <class R>
struct FromServer {
    std::optional<R> record; // nothing when the card or task cannot become a record
    QString whyNot;          // then: why, in the program's own words
    QStringList shortened;   // the fields cut to their width ("name", "from/about"), or characters replaced
};

enum class CardVersion { V3, V4 };

// The version a new card is written in, from the vCard versions an address book lists as the
// ones it takes (its supported-address-data, in the server's order): the first of them that
// this program writes, as a server lists first what it prefers; 3.0 when it lists neither
// (every CardDAV server takes 3.0).
CardVersion preferredCardVersion(const QStringList& versionsTaken);

// How a card becomes an address record: what the entries accept as a number, the international
// access prefix that replaces a leading "+" (the sync passes the user's dialing setting), and the
// rate a new record gets. The defaults are the address window's: the entries' phone check, the
// dialing settings' default prefix, 0.10 per minute.
struct CardRules {
    QString internationalPrefix = dialingsettings::InternationalPrefixDefault;
    std::function<bool(const QString&)> acceptsNumber; // empty: the entries' phone check
    QString rate = QStringLiteral("0.10");
    QString ratePeriod = QStringLiteral("0");
};

// The server's copy (empty for a new card) with the record's fields put in, every other
// property kept. A new card is written in `version`; an existing one keeps its own VERSION.
// The card's UID is kept; `uid` is written where the card has none.
QByteArray cardOfRecord(const PhoneRecord& record, const QByteArray& uid, const QByteArray& serverCard,
                        CardVersion version, const CardRules& rules = {});
FromServer<PhoneRecord> recordOfCard(const QByteArray& card, const QString& owner, const CardRules& rules = {});
QByteArray uidOfCard(const QByteArray& card);

// The server's calendar object (empty for a new task) with the memo put into its first VTODO,
// every other property and component kept.
QByteArray todoOfMemo(const MemoRecord& memo, const QByteArray& uid, const QByteArray& serverCalendar);
// `knownDate`: the date of the memo the task replaces, which a task that tells neither its start
// nor its creation keeps.
FromServer<MemoRecord> memoOfTodo(const QByteArray& calendar, const QString& addressee, const QString& knownDate = {});
QByteArray uidOfTodo(const QByteArray& calendar);

} // namespace ves::sync
