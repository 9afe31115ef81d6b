/*
 * Each memo's alarm key is read once, as it enters the table, into a small entry holding a kind, a
 * minute of the day and a packed date. Keys of neither exact form are kept aside as text, so key()
 * can give them back, but they never come due. The table is kept by record number through append,
 * replace and remove, where removal shifts the odd keys down with their records. AlarmScan builds
 * a window of day spans from its start minute to the present minute and compares entries against
 * it as plain numbers. It rebuilds that window only when the minute read from the clock has
 * changed. The alarm display texts close the file.
 */
#include "memos/AlarmSchedule.h"
#include "platform/TranslatedText.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <QTime>

#include <algorithm>
#include <array>

namespace ves {

namespace {

constexpr int MinutesPerDay = 24 * 60;
// "09:04 AM": a date-time key ends in a time key of this length.
constexpr qsizetype TimeKeyLength = 8;

// The assert lets rebuildFromStored() slice one block per record, with AlarmTime at its start and
// AlarmDate directly after it.
constexpr FieldSpan AlarmTimeField = fieldSpan(&MemoRecord::AlarmTime);
constexpr FieldSpan AlarmDateField = fieldSpan(&MemoRecord::AlarmDate);
static_assert(AlarmDateField.offset == AlarmTimeField.offset + AlarmTimeField.width,
              "the alarm fields are read together: AlarmTime, then AlarmDate");

// A stored field without the blanks at its ends.
QByteArrayView trimmedField(QByteArrayView field)
{
    // Only the blank character is stripped; tabs and other characters stay part of the key.
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    return field.sliced(begin, end - begin);
}

int minuteOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr int digitAt(QByteArrayView text, qsizetype at)
{
    return text[at] - '0';
}

// The minute of the day whose time key (the medium time form, "09:04 AM") is exactly `text`;
// nothing for any other spelling.
std::optional<int> minuteOfTimeKey(QByteArrayView text)
{
    // The layout must be exact: two hour digits, ':', two minute digits, a blank, 'A' or 'P', then
    // 'M'. A shorter form such as "9:04 AM" is rejected.
    if (text.size() != TimeKeyLength || text[2] != ':' || text[5] != ' ' || text[7] != 'M'
        || (text[6] != 'A' && text[6] != 'P'))
        return std::nullopt;
    for (const qsizetype at : {0, 1, 3, 4}) {
        if (!isDigit(text[at]))
            return std::nullopt;
    }
    const int hour = digitAt(text, 0) * 10 + digitAt(text, 1);
    const int minute = digitAt(text, 3) * 10 + digitAt(text, 4);
    if (hour < 1 || hour > 12 || minute > 59)
        return std::nullopt;
    // Examples: "12:05 AM" gives 0 * 60 + 5 = 5, "12:05 PM" gives 12 * 60 + 5 = 725, and "09:04
    // PM" gives 21 * 60 + 4 = 1264.
    return (hour % 12 + (text[6] == 'P' ? 12 : 0)) * 60 + minute;
}

// A number of one or two digits without a leading zero, from `at`; moves `at` past it.
std::optional<int> shortNumber(QByteArrayView text, qsizetype& at)
{
    // A leading zero is refused, so "01/15/96" is not a date key, while "1/15/96" is.
    if (at >= text.size() || !isDigit(text[at]) || text[at] == '0')
        return std::nullopt;
    int value = digitAt(text, at++);
    if (at < text.size() && isDigit(text[at]))
        value = value * 10 + digitAt(text, at++);
    return value;
}

int packedDate(int month, int day, int yearOfCentury)
{
    // Example: 12/15/96 packs to (12 * 100 + 15) * 100 + 96 = 121596.
    return (month * 100 + day) * 100 + yearOfCentury;
}

// The date whose short date form (M/d/yy, "12/15/96") is exactly `text`; nothing for any
// other spelling.
std::optional<int> dateOfDateKey(QByteArrayView text)
{
    qsizetype at = 0;
    const std::optional<int> month = shortNumber(text, at);
    // Month 1 to 12 and day 1 to 31 are checked without regard to the month's length. The year
    // must be exactly two digits with nothing after them.
    if (!month || *month > 12 || at >= text.size() || text[at++] != '/')
        return std::nullopt;
    const std::optional<int> day = shortNumber(text, at);
    if (!day || *day > 31 || at >= text.size() || text[at++] != '/')
        return std::nullopt;
    if (text.size() - at != 2 || !isDigit(text[at]) || !isDigit(text[at + 1]))
        return std::nullopt;
    return packedDate(*month, *day, digitAt(text, at) * 10 + digitAt(text, at + 1));
}

} // namespace

QString alarmKeyOf(const QString& alarmDate, const QString& alarmTime)
{
    // The date comes first, so an every-day key is just the time.
    return trimBlanks(alarmDate) + trimBlanks(alarmTime);
}

QString alarmKeyOf(const MemoRecord& memo)
{
    return alarmKeyOf(memo.AlarmDate, memo.AlarmTime);
}

QString alarmTimeKey(const QDateTime& moment)
{
    return datetext::mediumTime(moment.time());
}

QString alarmDateTimeKey(const QDateTime& moment)
{
    return datetext::shortDate(moment.date()) + alarmTimeKey(moment);
}

bool isDatedKey(const QString& key)
{
    // Only the length is tested: a valid every-day key has 8 characters, and the shortest valid
    // dated key ("1/1/00" plus a time) has 14.
    return key.size() >= DatedKeyLength;
}

// ---- AlarmTable ----

int alarmDateOf(const QDate& date)
{
    // Adding 100 before the second remainder keeps the year of the century between 0 and 99 for
    // negative years too. 2005 gives 5, which is the same value the key "05" parses to.
    return packedDate(date.month(), date.day(), (date.year() % 100 + 100) % 100);
}

AlarmTable::ReadKey AlarmTable::entryFor(QByteArrayView key, const std::function<QString()>& text)
{
    ReadKey read;
    Entry& entry = read.entry;
    // An empty key gives a None entry with a null odd key, meaning no alarm at all.
    if (key.isEmpty())
        return read;
    if (key.size() < DatedKeyLength) {
        if (const std::optional<int> minute = minuteOfTimeKey(key)) {
            entry.kind = Entry::Kind::EveryDay;
            entry.minuteOfDay = static_cast<short>(*minute);
            return read;
        }
    } else {
        // Example: "12/15/9609:04 AM" splits into the date "12/15/96" and the time "09:04 AM".
        const std::optional<int> minute = minuteOfTimeKey(key.last(TimeKeyLength));
        const std::optional<int> date = minute ? dateOfDateKey(key.chopped(TimeKeyLength)) : std::nullopt;
        if (date) {
            entry.kind = Entry::Kind::Dated;
            entry.minuteOfDay = static_cast<short>(*minute);
            entry.date = *date;
            return read;
        }
    }
    // The text is built only here, so valid keys cost no string.
    read.oddKey = text();
    return read;
}

AlarmTable::ReadKey AlarmTable::entryFor(const QString& key)
{
    // The program's own forms are plain ASCII: any other character makes an odd key.
    const bool ascii = std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Non-ASCII text is kept as an odd key without parsing, and toLatin1() below is exact for the
    // ASCII that remains.
    if (!ascii)
        return {Entry{}, key};
    return entryFor(key.toLatin1(), [&key] { return key; });
}

void AlarmTable::put(int recordNumber, ReadKey key)
{
    // Callers keep recordNumber between 1 and size() + 1. Only size() + 1 grows the table.
    if (recordNumber == size() + 1)
        m_entries.push_back(key.entry);
    else
        m_entries[recordNumber - 1] = key.entry;
    // A key that parsed clears any odd key left over from the record's earlier text.
    if (key.oddKey.isNull())
        m_oddKeys.erase(recordNumber);
    else
        m_oddKeys[recordNumber] = std::move(key.oddKey);
}

void AlarmTable::rebuild(const std::vector<MemoRecord>& memos)
{
    clear();
    m_entries.reserve(memos.size());
    for (const MemoRecord& memo : memos)
        append(memo);
}

void AlarmTable::rebuildFromStored(QByteArrayView alarmFields)
{
    clear();
    m_entries.reserve(alarmFields.size() / AlarmFieldsWidth);
    std::array<char, AlarmFieldsWidth> key;
    // The loop stops when fewer than AlarmFieldsWidth bytes remain, which drops a partial record.
    for (qsizetype at = 0; at + AlarmFieldsWidth <= alarmFields.size(); at += AlarmFieldsWidth) {
        const QByteArrayView fields = alarmFields.sliced(at, AlarmFieldsWidth);
        // The date is stored after the time but leads the key. The two trimmed fields together
        // never exceed the buffer's AlarmFieldsWidth bytes.
        const QByteArrayView date = trimmedField(fields.sliced(AlarmTimeField.width, AlarmDateField.width));
        const QByteArrayView time = trimmedField(fields.first(AlarmTimeField.width));
        std::copy(time.begin(), time.end(), std::copy(date.begin(), date.end(), key.begin()));
        const QByteArrayView whole(key.data(), date.size() + time.size());
        // fromCp1252() runs only if the key turns out odd; the lambda holds a view of `key`, which
        // is still alive when entryFor calls it.
        put(size() + 1, entryFor(whole, [whole] { return fromCp1252(whole); }));
    }
}

void AlarmTable::clear()
{
    m_entries.clear();
    m_oddKeys.clear();
}

void AlarmTable::append(const MemoRecord& memo)
{
    put(size() + 1, entryFor(alarmKeyOf(memo)));
}

void AlarmTable::replace(int recordNumber, const MemoRecord& memo)
{
    // A record number outside the table is ignored.
    if (recordNumber >= 1 && recordNumber <= size())
        put(recordNumber, entryFor(alarmKeyOf(memo)));
}

void AlarmTable::remove(int recordNumber)
{
    // An out-of-range number changes nothing.
    if (recordNumber < 1 || recordNumber > size())
        return;
    m_entries.erase(m_entries.begin() + (recordNumber - 1));
    m_oddKeys.erase(recordNumber);
    // The odd keys behind it move down one place with their records, in order.
    for (auto behind = m_oddKeys.upper_bound(recordNumber); behind != m_oddKeys.end();) {
        // Each node is taken out and put back one key lower, which places it before `behind`, so
        // the loop never meets it again. Keys cannot collide, because the slot just below was
        // freed first.
        auto moved = m_oddKeys.extract(behind++);
        --moved.key();
        m_oddKeys.insert(std::move(moved));
    }
}

QString AlarmTable::key(int recordNumber) const
{
    // A None entry without an odd key gives a null string.
    const Entry* found = entry(recordNumber);
    if (!found)
        return {};
    if (found->kind == Entry::Kind::None) {
        const auto odd = m_oddKeys.find(recordNumber);
        return odd == m_oddKeys.end() ? QString() : odd->second;
    }
    const QString time = datetext::mediumTime(QTime(found->minuteOfDay / 60, found->minuteOfDay % 60));
    if (found->kind == Entry::Kind::EveryDay)
        return time;
    const int yearOfCentury = found->date % 100;
    // Example: date 121596 and minute 544 give "12/15/96" and "09:04 AM". The year of the century
    // is written as two digits, so 5 becomes "05".
    return QString::number(found->date / 10000) + u'/' + QString::number(found->date / 100 % 100) + u'/'
        + QString::number(yearOfCentury / 10) + QString::number(yearOfCentury % 10) + time;
}

const AlarmTable::Entry* AlarmTable::entry(int recordNumber) const
{
    if (recordNumber < 1 || recordNumber > size())
        return nullptr;
    return &m_entries[recordNumber - 1];
}

// ---- AlarmScan ----

AlarmScan::AlarmScan(const AlarmTable& table, const Clock& clock, const std::optional<QDateTime>& since,
                     std::optional<int> lastRecord)
    : m_table(table)
    , m_clock(clock)
    , m_lastRecord(std::min(table.size(), lastRecord.value_or(table.size())))
{
    // Only the minute of the start counts; its seconds are dropped.
    const QDateTime start = since.value_or(clock.now());
    m_startDate = start.date();
    m_startMinute = minuteOfDay(start.time());
}

std::optional<int> AlarmScan::nextDue()
{
    bool presentTaken = false;
    while (m_recordInHand < m_lastRecord) {
        ++m_recordInHand;
        const AlarmTable::Entry* entry = m_table.entry(m_recordInHand);
        if (!entry)
            return std::nullopt; // the table lost records while the scan waited
        // Records without a valid alarm are passed over without reading the clock.
        if (entry->kind == AlarmTable::Entry::Kind::None)
            continue;
        if (!presentTaken) {
            takePresentMoment();
            presentTaken = true;
        }
        if (isDue(*entry))
            return m_recordInHand;
    }
    return std::nullopt;
}

// The window runs from the start's minute to the present minute, both as the clock reads them,
// as the keys do. It is rebuilt only when the present minute has changed; a clock set back
// behind the start leaves it empty.
void AlarmScan::takePresentMoment()
{
    const QDateTime present = m_clock.now();
    const QDate presentDate = present.date();
    const int presentMinute = minuteOfDay(present.time());
    // If the minute has not changed, the window built for it still holds.
    if (presentDate == m_presentDate && presentMinute == m_presentMinute)
        return;
    m_presentDate = presentDate;
    m_presentMinute = presentMinute;
    m_window.clear();
    // Example: a start at 11:58 PM on 12/15/96 and a present of 12:01 AM on 12/16/96 give the
    // spans {121596, 1438, 1439} and {121696, 0, 1}.
    for (QDate day = m_startDate; day.isValid() && day <= presentDate; day = day.addDays(1)) {
        const int first = day == m_startDate ? m_startMinute : 0;
        const int last = day == presentDate ? presentMinute : MinutesPerDay - 1;
        // On a day that is both start and present, a clock set back makes first exceed last, and
        // that span is dropped.
        if (first <= last)
            m_window.push_back({alarmDateOf(day), first, last});
    }
}

bool AlarmScan::isDue(const AlarmTable::Entry& entry) const
{
    for (const DaySpan& span : m_window) {
        // An every-day entry fits any span of the window; a dated one only the span of its own
        // date.
        const bool rightDay = entry.kind == AlarmTable::Entry::Kind::EveryDay || entry.date == span.date;
        if (rightDay && span.firstMinute <= entry.minuteOfDay && entry.minuteOfDay <= span.lastMinute)
            return true;
    }
    return false;
}

// ---- texts ----

namespace alarmtexts {

QString announcement(const QString& memoTo)
{
    return QCoreApplication::translate("Vesmarin", "There is an Alarm Memo for ") + trimBlanks(memoTo)
        + QLatin1Char('!');
}

QString notShown(const QString& addressee)
{
    // The addressee is used as given; the caller passes it trimmed, as announced.
    return QCoreApplication::translate("Vesmarin", "The Alarm Memo for ") + addressee
        + QCoreApplication::translate("Vesmarin",
                                      " can not be shown because of an incorrect password!\r\n"
                                      "  Switching back to Memo Input Mode.");
}

QString invalidAlarm(int recordNumber)
{
    return QCoreApplication::translate("Vesmarin", "There is an invalid alarm in memo number ")
        + QString::number(recordNumber) + QCoreApplication::translate("Vesmarin", " fix as soon as possible!");
}

QString alarmLine(const QString& aldate, const QString& altime)
{
    // The joined text is empty only when both parts are. A lone time gives the date's place as
    // empty, hence the extra blanks.
    if ((aldate + altime).isEmpty())
        return NotSet;
    return QCoreApplication::translate("Vesmarin", "Alarm: ") + aldate + QStringLiteral("  ") + altime;
}

} // namespace alarmtexts

} // namespace ves
