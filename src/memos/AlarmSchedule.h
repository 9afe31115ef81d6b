#pragma once

// The memo alarms' schedule: one alarm key per memo record, and the scan that finds the alarms
// due at a tick of the memo window's timer. Works in memory only: a tick reads no file.
//
// Usage: the memo window's alarm clock (AlarmClock) holds the table and runs the scan; the
// window keeps the table as it changes Memos.dat:
//
//     AlarmTable& alarms = alarmClock.alarms();
//     alarms.rebuildFromStored(fields);      // load: the alarm fields of Memos.dat, in file order
//     alarms.append(savedMemo);              // saveNewMemo(), once the record is written
//     alarms.replace(recordNumber, memo);    // updateCurrentMemo(), once the record is written
//     alarms.remove(recordNumber);           // deletion: the entries behind move down one place
//
//     // every AlarmTickMs, unless a scan is still running (hold the tick back):
//     AlarmScan scan(alarms, platform.clock);
//     while (const std::optional<int> n = scan.nextDue())
//         showAlarm(*n);                     // may take minutes: the scan reads the clock again
//                                            // before it examines the records after n
//     // a failure while showing: alarmtexts::invalidAlarm(scan.recordInHand())

#include "platform/TranslatedText.h"
#include "shell/lists/FieldSpan.h"
#include "store/Records.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ves {

class Clock;

// The memo window's timer interval.
inline constexpr int AlarmTickMs = 56000;

// A memo's alarm key: its alarm date trimmed, followed directly by its alarm time trimmed:
// "12/15/9609:04 AM" on a date, "09:04 AM" every day, empty for no alarm.
QString alarmKeyOf(const QString& alarmDate, const QString& alarmTime);
QString alarmKeyOf(const MemoRecord& memo);

// The keys of a moment: its time in the medium time form ("09:04 AM"), and its short date
// followed directly by that ("12/15/9609:04 AM").
QString alarmTimeKey(const QDateTime& moment);
QString alarmDateTimeKey(const QDateTime& moment);

// A key shorter than 12 characters is an alarm every day, matched against time keys; a longer
// one is an alarm on a date, matched against date-time keys.
inline constexpr int DatedKeyLength = 12;
bool isDatedKey(const QString& key);

// One alarm key per memo record, entry n for record n (1 to size()).
class AlarmTable {
public:
    // Entry n becomes the key of memos[n - 1]; the table has as many entries as memos.
    void rebuild(const std::vector<MemoRecord>& memos);
    // The same from the alarm fields as Memos.dat stores them: each record's AlarmTime and
    // AlarmDate (AlarmFieldsWidth bytes, in this order), back to back for records 1, 2, ...
    // as RecordFile::readField() gives them. A partial entry at the end is left out.
    void rebuildFromStored(QByteArrayView alarmFields);
    static constexpr int AlarmFieldsOffset = fieldSpan(&MemoRecord::AlarmTime).offset;
    static constexpr int AlarmFieldsWidth =
        fieldSpan(&MemoRecord::AlarmTime).width + fieldSpan(&MemoRecord::AlarmDate).width;
    void clear();
    // The key of a new record, which becomes the last entry.
    void append(const MemoRecord& memo);
    // Entry n becomes the key of the memo written as record n (1 <= n <= size()).
    void replace(int recordNumber, const MemoRecord& memo);
    // Record n was deleted: its entry goes, and the entries behind it move down one place.
    void remove(int recordNumber);

    int size() const { return static_cast<int>(m_entries.size()); }
    // The key of record n as text; empty for no alarm or a number outside the table.
    QString key(int recordNumber) const;

private:
    friend class AlarmScan;

    // A key read once, when it enters the table, into the minute it names, so that a tick
    // compares numbers and parses nothing. Read from the key's bytes: no text is made for it.
    struct Entry {
        enum class Kind : unsigned char { None, EveryDay, Dated };
        Kind kind = Kind::None; // None also for a key that names no minute the clock can show
        short minuteOfDay = 0;  // 0 (12:00 AM) to 1439 (11:59 PM)
        int date = 0;           // Dated: the short date's month, day and year of the century
    };
    struct ReadKey {
        Entry entry;
        QString oddKey; // a key of neither form, kept as it stands; null otherwise
    };
    // `key` as the bytes of its trimmed fields, date first; `text` makes the key's text when
    // it is an odd one.
    static ReadKey entryFor(QByteArrayView key, const std::function<QString()>& text);
    static ReadKey entryFor(const QString& key);
    // Puts the key of record n (1 <= n <= size() + 1; size() + 1 adds it at the end).
    void put(int recordNumber, ReadKey key);
    const Entry* entry(int recordNumber) const;

    std::vector<Entry> m_entries;
    // The odd keys by record number: there are few if any, so they are kept apart and an entry
    // stays a few bytes (a full table holds tens of thousands).
    std::map<int, QString> m_oddKeys;
};

// The short date M/d/yy of a day as AlarmTable::Entry::date holds it.
int alarmDateOf(const QDate& date);

// One scan of the alarm table at one tick.
//
// An alarm is due when its key is the key of a minute from the scan's start to the present
// moment: the start keys are taken once, the present keys again each time the scan goes on
// after a due record, because showing an alarm waits for the user and the clock moves on
// meanwhile. Between two due records the scan only compares keys in memory, in well under a
// millisecond for a full table, so one reading of the clock serves that whole stretch. So an alarm
// comes up at every tick whose window takes in its minute: once at the first tick inside its
// minute, twice when two ticks fall inside it (one in its first four seconds and one 56 seconds
// later). A dated alarm's minute passes once; a date not written in the short date form is the
// key of no minute and never comes due.
class AlarmScan {
public:
    // Starts the scan over records 1 to the table's size at this moment (at most to
    // `lastRecord`), its window opening now, or at `since` when a tick came earlier and had to
    // wait (its minute is then not skipped). The table must outlive the scan; entries changed
    // while it runs are seen with their new keys.
    AlarmScan(const AlarmTable& table, const Clock& clock, const std::optional<QDateTime>& since = std::nullopt,
              std::optional<int> lastRecord = std::nullopt);

    // Examines the records after the last one given, in record order, and gives the number of
    // the first that is due; nothing once the scan has passed its last record. The clock is
    // read once a call, at the first record with an alarm.
    std::optional<int> nextDue();

    // The record examined last (0 before the first): the memo number an invalid-alarm message names.
    int recordInHand() const { return m_recordInHand; }

private:
    // The part of one day that the scan's window covers, in minutes of the day.
    struct DaySpan {
        int date; // as alarmDateOf() gives it
        int firstMinute;
        int lastMinute;
    };
    void takePresentMoment();
    bool isDue(const AlarmTable::Entry& entry) const;

    const AlarmTable& m_table;
    const Clock& m_clock;
    int m_lastRecord;
    int m_recordInHand = 0;
    QDate m_startDate;
    int m_startMinute;
    QDate m_presentDate;
    int m_presentMinute = -1;
    std::vector<DaySpan> m_window;
};

// The texts of the alarm's display in the memo window and of its Alarm command.
namespace alarmtexts {

// "There is an Alarm Memo for Tom!": memoTo is trimmed.
QString announcement(const QString& memoTo);
inline const TranslatedText AnnouncementTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Incoming Alarm Memo!"));

inline const TranslatedText WrongPassword = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin", "Incorrect password, Click OK then enter the correct password when prompted"));
inline const TranslatedText WrongPasswordTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Incorrect password"));

// After the second wrong password; addressee as announced (trimmed).
QString notShown(const QString& addressee);
inline const TranslatedText NotShownTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Alarm memo not shown!"));

inline const TranslatedText Displayed =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The Alarm Memo is displayed, Click OK when done viewing"));
inline const TranslatedText DisplayedTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Alarm Memo Displayed!"));

// "There is an invalid alarm in memo number 7 fix as soon as possible!"
QString invalidAlarm(int recordNumber);
inline const TranslatedText InvalidAlarmTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid Alarm"));

// The Alarm command while the memo window is idle.
inline const TranslatedText NothingToAttachTo = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin", "Not Entering a Memo or Viewing Memos, thus can not attach an alarm!"));
inline const TranslatedText NothingToAttachToTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Alarm not set!"));

// The memo window's alarm line (alarmLabel): "Alarm: 12/15/96  09:04 AM", "Alarm:   09:04 AM" for
// every day, "Alarm Not Set" when both are empty.
QString alarmLine(const QString& aldate, const QString& altime);
inline const TranslatedText NotSet = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Alarm Not Set"));

} // namespace alarmtexts

} // namespace ves
