#include "memos/AlarmSchedule.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <QTime>

#include <algorithm>

namespace ves {

namespace {

constexpr int MinutesPerDay = 24 * 60;

constexpr FieldSpan AlarmTimeField = fieldSpan(&MemoRecord::AlarmTime);
constexpr FieldSpan AlarmDateField = fieldSpan(&MemoRecord::AlarmDate);
static_assert(AlarmDateField.offset == AlarmTimeField.offset + AlarmTimeField.width,
              "the alarm fields are read together: AlarmTime, then AlarmDate");

// A stored field trimmed of its blanks, decoded.
QString trimmedField(QByteArrayView field)
{
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    return fromCp1252(field.sliced(begin, end - begin));
}

int minuteOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

// The minute of the day whose time key is exactly `text`; nothing for any other spelling.
std::optional<int> minuteOfTimeKey(const QString& text)
{
    const std::optional<QTime> time = datetext::readTime(text);
    if (!time || datetext::mediumTime(*time) != text)
        return std::nullopt;
    return minuteOfDay(*time);
}

} // namespace

QString alarmKeyOf(const QString& alarmDate, const QString& alarmTime)
{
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
    return key.size() >= DatedKeyLength;
}

// ---- AlarmTable ----

AlarmTable::Entry AlarmTable::entryFor(const QString& key)
{
    Entry entry;
    entry.key = key;
    if (key.isEmpty())
        return entry;
    if (!isDatedKey(key)) {
        if (const std::optional<int> minute = minuteOfTimeKey(key)) {
            entry.kind = Entry::Kind::EveryDay;
            entry.minuteOfDay = *minute;
        }
        return entry;
    }
    // A date-time key ends in a time key, which always has the length of "09:04 AM".
    const qsizetype timeLength = datetext::mediumTime(QTime(0, 0)).size();
    if (const std::optional<int> minute = minuteOfTimeKey(key.right(timeLength))) {
        entry.kind = Entry::Kind::Dated;
        entry.minuteOfDay = *minute;
        entry.date = key.chopped(timeLength);
    }
    return entry;
}

void AlarmTable::rebuild(const std::vector<MemoRecord>& memos)
{
    m_entries.clear();
    m_entries.reserve(memos.size());
    for (const MemoRecord& memo : memos)
        append(memo);
}

void AlarmTable::rebuildFromStored(QByteArrayView alarmFields)
{
    m_entries.clear();
    m_entries.reserve(alarmFields.size() / AlarmFieldsWidth);
    for (qsizetype at = 0; at + AlarmFieldsWidth <= alarmFields.size(); at += AlarmFieldsWidth) {
        const QByteArrayView fields = alarmFields.sliced(at, AlarmFieldsWidth);
        const QString key = trimmedField(fields.sliced(AlarmTimeField.width, AlarmDateField.width))
            + trimmedField(fields.first(AlarmTimeField.width));
        m_entries.push_back(entryFor(key));
    }
}

void AlarmTable::clear()
{
    m_entries.clear();
}

void AlarmTable::append(const MemoRecord& memo)
{
    m_entries.push_back(entryFor(alarmKeyOf(memo)));
}

void AlarmTable::replace(int recordNumber, const MemoRecord& memo)
{
    if (recordNumber >= 1 && recordNumber <= size())
        m_entries[recordNumber - 1] = entryFor(alarmKeyOf(memo));
}

void AlarmTable::remove(int recordNumber)
{
    if (recordNumber >= 1 && recordNumber <= size())
        m_entries.erase(m_entries.begin() + (recordNumber - 1));
}

QString AlarmTable::key(int recordNumber) const
{
    const Entry* found = entry(recordNumber);
    return found ? found->key : QString();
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
            return std::nullopt;  // the table lost records while the scan waited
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
    if (presentDate == m_presentDate && presentMinute == m_presentMinute)
        return;
    m_presentDate = presentDate;
    m_presentMinute = presentMinute;
    m_window.clear();
    for (QDate day = m_startDate; day.isValid() && day <= presentDate; day = day.addDays(1)) {
        const int first = day == m_startDate ? m_startMinute : 0;
        const int last = day == presentDate ? presentMinute : MinutesPerDay - 1;
        if (first <= last)
            m_window.push_back({datetext::shortDate(day), first, last});
    }
}

bool AlarmScan::isDue(const AlarmTable::Entry& entry) const
{
    for (const DaySpan& span : m_window) {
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
    return QStringLiteral("There is an Alarm Memo for ") + trimBlanks(memoTo) + QLatin1Char('!');
}

QString notShown(const QString& addressee)
{
    return QStringLiteral("The Alarm Memo for ") + addressee
        + QStringLiteral(" can not be shown because of an incorrect password!\r\n"
                         "  Switching back to Memo Input Mode.");
}

QString invalidAlarm(int recordNumber)
{
    return QStringLiteral("There is an invalid alarm in memo number ") + QString::number(recordNumber)
        + QStringLiteral(" fix as soon as possible!");
}

QString alarmLine(const QString& aldate, const QString& altime)
{
    if ((aldate + altime).isEmpty())
        return NotSet;
    return QStringLiteral("Alarm: ") + aldate + QStringLiteral("  ") + altime;
}

} // namespace alarmtexts

} // namespace ves
