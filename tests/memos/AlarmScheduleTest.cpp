/*
 * Checks how memo alarms become keys, how AlarmTable keeps one key per record, and when an
 * AlarmScan reports a record as due against a fake clock. A table is filled either from decoded
 * memos with rebuild or from the raw stored alarm fields with rebuildFromStored, and it then
 * follows append, replace and remove. A scan is made over a table and a clock, and nextDue is
 * called until it returns nothing, giving 1-based record numbers in record order. The scan's
 * window runs from the moment the scan was made to the clock's present reading, so a display that
 * moves the clock widens the window. The file also checks the display texts built by alarmtexts.
 */
#include "memos/AlarmSchedule.h"

#include "Doubles.h"
#include "store/RecordFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace ves {
namespace {

// The alarm fields go in untrimmed, so tests can pass padded or malformed text through the real
// key-building code.
MemoRecord memoWithAlarm(const QString& alarmDate, const QString& alarmTime)
{
    MemoRecord memo;
    memo.MemoTo = QStringLiteral("All");
    memo.AlarmDate = alarmDate;
    memo.AlarmTime = alarmTime;
    return memo;
}

// Builds a local date-time. Keys compare clock readings, so the time zone does not matter here.
QDateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

QDateTime on15Dec96(int hour, int minute, int second)
{
    return at(1996, 12, 15, hour, minute, second);
}

// The alarms a scan brings up when every display takes `display` (which may move the clock).
std::vector<int> scanWith(const AlarmTable& table, test::FakeClock& clock, const std::function<void(int)>& display = {})
{
    // The scan keeps its state across nextDue calls. Each call to this helper makes a fresh scan
    // whose window starts at the clock's current reading.
    std::vector<int> shown;
    AlarmScan scan(table, clock);
    // This stops at the first empty result. A display that advances the clock lets later nextDue
    // calls see alarms whose minute has passed in the meantime.
    while (const std::optional<int> n = scan.nextDue()) {
        shown.push_back(*n);
        if (display)
            display(*n);
    }
    return shown;
}

// A key is the trimmed date joined directly to the trimmed time, with no separator: "12/15/96
// " and "09:04 AM    " give "12/15/9609:04 AM".
TEST(AlarmKey, DateTrimmedThenTimeTrimmed)
{
    EXPECT_EQ(alarmKeyOf(memoWithAlarm(QStringLiteral("12/15/96      "), QStringLiteral("09:04 AM    "))),
              QStringLiteral("12/15/9609:04 AM"));
    // With a blank date, only the time remains, and the key is an every-day alarm. If both fields
    // are blank, the key is empty and never matches.
    EXPECT_EQ(alarmKeyOf(memoWithAlarm(QString(30, u' '), QStringLiteral("09:04 AM"))), QStringLiteral("09:04 AM"));
    EXPECT_EQ(alarmKeyOf(memoWithAlarm(QString(30, u' '), QString(30, u' '))), QString());
}

TEST(AlarmKey, KeysOfTheMoment)
{
    // Seconds are dropped and the hour is written in 12-hour form with two digits: 21:04:59
    // becomes "09:04 PM".
    EXPECT_EQ(alarmTimeKey(on15Dec96(21, 4, 59)), QStringLiteral("09:04 PM"));
    // The date part has no leading zeros and a two-digit year, and midnight is shown as 12. So
    // 1997-01-05 00:30 becomes "1/5/9712:30 AM".
    EXPECT_EQ(alarmDateTimeKey(at(1997, 1, 5, 0, 30, 0)), QStringLiteral("1/5/9712:30 AM"));
    EXPECT_FALSE(isDatedKey(QStringLiteral("09:04 AM")));
    EXPECT_TRUE(isDatedKey(QStringLiteral("1/5/9712:30 AM")));
}

// Ticks 56 seconds apart across the alarm's minute.
TEST(AlarmScan, EveryDayAlarmComesAtEachTickInsideItsMinute)
{
    AlarmTable table;
    table.rebuild({memoWithAlarm({}, QStringLiteral("09:04 AM"))});
    test::FakeClock clock;

    struct Case {
        QTime tick;
        bool due;
    };
    // The ticks come in groups: three ticks where only one falls in 09:04, three where two do,
    // then ticks past the minute and at 9:04 PM. Each tick gets a new scan, so the alarm fires at
    // every tick inside its minute.
    const Case ticks[] = {
        {QTime(9, 3, 30), false}, {QTime(9, 4, 26), true},   {QTime(9, 5, 22), false}, // once
        {QTime(9, 3, 58), false}, {QTime(9, 4, 2), true},    {QTime(9, 4, 58), true},  // twice
        {QTime(9, 5, 54), false}, {QTime(21, 4, 10), false},                           // not at PM
    };
    for (const Case& tick : ticks) {
        clock.set(QDateTime(QDate(1996, 12, 15), tick.tick));
        EXPECT_EQ(scanWith(table, clock), tick.due ? std::vector<int>{1} : std::vector<int>{})
            << tick.tick.toString().toStdString();
    }
    // An undated key ignores the date, so the same minute on the next day fires again.
    clock.set(at(1996, 12, 16, 9, 4, 40));
    EXPECT_EQ(scanWith(table, clock), std::vector<int>{1}) << "again the next day";
}

TEST(AlarmScan, DatedAlarmComesOnItsDayOnly)
{
    AlarmTable table;
    table.rebuild({memoWithAlarm(QStringLiteral("12/15/96"), QStringLiteral("09:04 AM"))});
    test::FakeClock clock;

    clock.set(on15Dec96(9, 4, 20));
    EXPECT_EQ(scanWith(table, clock), std::vector<int>{1});
    // The next minute, the next day and the same day a year later all miss, because the dated key
    // includes the two-digit year.
    for (const QDateTime& later : {on15Dec96(9, 5, 16), at(1996, 12, 16, 9, 4, 20), at(1997, 12, 15, 9, 4, 20)}) {
        clock.set(later);
        EXPECT_TRUE(scanWith(table, clock).empty()) << later.toString().toStdString();
    }
    // Firing does not clear the key. The table still holds it afterwards.
    EXPECT_EQ(table.key(1), QStringLiteral("12/15/9609:04 AM")) << "the alarm stays in the memo";
}

// A key only matches if it is written exactly as the program's own keys are: short date with a
// two-digit year, a two-digit hour, and AM/PM.
TEST(AlarmScan, KeysNotInTheProgramsOwnFormsNeverComeDue)
{
    AlarmTable table;
    table.rebuild({
        memoWithAlarm(QStringLiteral("Dec 15, 1996"), QStringLiteral("09:04 AM")),
        memoWithAlarm(QStringLiteral("12/15/1996"), QStringLiteral("09:04 AM")),
        memoWithAlarm({}, QStringLiteral("9:04 AM")),
        memoWithAlarm({}, QStringLiteral("09:04")),
    });
    test::FakeClock clock;
    clock.set(on15Dec96(9, 4, 0));
    // This display would advance the clock 30 seconds for each alarm shown. Since none of these
    // keys ever matches, it never runs.
    EXPECT_TRUE(scanWith(table, clock, [&](int) { clock.advanceSeconds(30); }).empty());
}

TEST(AlarmScan, TwoMemosInOneScanComeInRecordOrder)
{
    AlarmTable table;
    table.rebuild({
        memoWithAlarm({}, QStringLiteral("09:04 AM")),
        memoWithAlarm({}, QStringLiteral("10:00 AM")),
        memoWithAlarm(QStringLiteral("12/15/96"), QStringLiteral("09:04 AM")),
        memoWithAlarm({}, QString()),
        memoWithAlarm({}, QStringLiteral("09:04 AM")),
    });
    test::FakeClock clock;
    clock.set(on15Dec96(9, 4, 10));
    // At 9:04:10, records 1, 3 (dated today) and 5 are due. Record 2 (10:00 AM) and record 4
    // (empty key) are not.
    EXPECT_EQ(scanWith(table, clock), (std::vector<int>{1, 3, 5}));
}

// Showing an alarm waits for the user; alarms whose minute passed meanwhile still come up in
// the same scan, those of minutes still ahead do not.
TEST(AlarmScan, WindowWidensWhileAnAlarmIsShown)
{
    // The scan starts at 9:04:50. The first display moves the clock to 9:06:50, so 09:06 enters
    // the window. The second display moves it to 9:08:50, which is still before 09:09.
    AlarmTable table;
    table.rebuild({
        memoWithAlarm({}, QStringLiteral("09:04 AM")),
        memoWithAlarm({}, QStringLiteral("09:06 AM")),
        memoWithAlarm({}, QStringLiteral("09:09 AM")),
    });
    test::FakeClock clock;
    clock.set(on15Dec96(9, 4, 50));
    EXPECT_EQ(scanWith(table, clock, [&](int) { clock.advanceSeconds(120); }), (std::vector<int>{1, 2}));
}

// The window is the minutes from the start to the present moment as the clock shows them: the
// same hour and minute of the other half of the day lies outside it, and a window that passes
// noon, one o'clock or midnight still takes in the minutes on both sides.
TEST(AlarmScan, WindowIsMinutesOfTheClockNotARangeOfTexts)
{
    struct Case {
        const char* what;
        QDateTime start;
        int waitSeconds;
        QString alarmDate;
        QString alarmTime;
        bool due;
    };
    // Each case gives a start and a wait, so the window is start to start plus wait. 09:04 PM
    // misses a 9:04 AM window even though its text matches. The 11:58:59 to 12:01:59 window takes
    // in 11:59 AM but not 11:59 PM. A window across midnight spans two dates. A clock set back one
    // hour, from 10:00 to 9:00, gives no window at all.
    const Case cases[] = {
        {"the evening alarm at morning", on15Dec96(9, 4, 59), 2, {}, QStringLiteral("09:04 PM"), false},
        {"the same at its own time", on15Dec96(21, 4, 59), 2, {}, QStringLiteral("09:04 PM"), true},
        {"past one o'clock", on15Dec96(12, 59, 59), 2, {}, QStringLiteral("01:00 PM"), true},
        {"at noon before one", on15Dec96(12, 59, 59), 2, {}, QStringLiteral("12:59 PM"), true},
        {"before noon, the late evening", on15Dec96(11, 58, 59), 180, {}, QStringLiteral("11:59 PM"), false},
        {"past midnight, dated", on15Dec96(23, 59, 59), 2, QStringLiteral("12/16/96"), QStringLiteral("12:00 AM"),
         true},
        {"past midnight, the day before", on15Dec96(23, 59, 59), 2, QStringLiteral("12/15/96"),
         QStringLiteral("11:59 PM"), true},
        {"clock set back", on15Dec96(10, 0, 0), -3600, {}, QStringLiteral("09:30 AM"), false},
    };
    for (const Case& c : cases) {
        AlarmTable table;
        // Record 1 (10:30 PM) falls in none of the windows, so any due result must be record 2.
        table.rebuild({memoWithAlarm({}, QStringLiteral("10:30 PM")), memoWithAlarm(c.alarmDate, c.alarmTime)});
        test::FakeClock clock;
        clock.set(c.start);
        // The scan is made before the clock moves, which fixes the window's start at c.start.
        AlarmScan scan(table, clock);
        clock.advanceSeconds(c.waitSeconds);
        EXPECT_EQ(scan.nextDue(), c.due ? std::optional<int>(2) : std::nullopt) << c.what;
    }
}

// The load reads the table from the stored alarm fields: it must agree with the table of the
// decoded memos, key for key and alarm for alarm.
TEST(AlarmTable, FromTheStoredFieldsAsFromTheMemos)
{
    // The pairs mix well-formed alarms, padded ones, empty fields, malformed dates and times, and
    // non-ASCII text. Both ways of building the table must treat all of them alike.
    const std::vector<std::pair<QString, QString>> alarms{
        {{}, QStringLiteral("09:04 AM")},
        {QStringLiteral("12/15/96"), QStringLiteral("09:04 AM")},
        {QStringLiteral("  12/15/96  "), QStringLiteral("   09:04 AM  ")},
        {QStringLiteral("1/5/97"), QStringLiteral("12:30 AM")},
        {QStringLiteral("12/15/96"), QStringLiteral("12:04 PM")},
        {{}, QStringLiteral("11:59 PM")},
        {{}, {}},
        {QStringLiteral("Dec 15, 1996"), QStringLiteral("09:04 AM")},
        {QStringLiteral("12/15/1996"), QStringLiteral("09:04 AM")},
        {QStringLiteral("01/5/97"), QStringLiteral("09:04 AM")},
        {QStringLiteral("12/15/96"), QStringLiteral("9:04 AM")},
        {{}, QStringLiteral("09:04")},
        {{}, QStringLiteral("13:04 PM")},
        {{}, QStringLiteral("00:04 AM")},
        {{}, QStringLiteral("09:60 AM")},
        {{}, QStringLiteral("09:04 am")},
        {{}, QStringLiteral("09:04 AM xx")},
        {QStringLiteral("12/15/96"), {}},
        {QStringLiteral("Noël"), QStringLiteral("09:04 AM")},
        {QStringLiteral("12/15/96"), QStringLiteral("O9:04 AM")},
    };
    std::vector<MemoRecord> memos;
    QByteArray stored;
    for (const auto& [date, time] : alarms) {
        memos.push_back(memoWithAlarm(date, time));
        // Only the alarm slice of each encoded record is kept. The slices are concatenated at a
        // fixed width, one per record, in record order.
        stored += encodeRecord(memos.back()).mid(AlarmTable::AlarmFieldsOffset, AlarmTable::AlarmFieldsWidth);
    }
    AlarmTable fromMemos;
    fromMemos.rebuild(memos);
    AlarmTable fromStored;
    fromStored.rebuildFromStored(stored);
    // Equal sizes show that the stored bytes were split into exactly one entry per record.
    ASSERT_EQ(fromStored.size(), fromMemos.size());
    for (int n = 1; n <= fromMemos.size(); ++n)
        EXPECT_EQ(fromStored.key(n), fromMemos.key(n)) << n;
    // The padded pair in record 3 trims to the same key as record 2.
    EXPECT_EQ(fromMemos.key(3), QStringLiteral("12/15/9609:04 AM"));
    // A date in neither form is kept as it stands, which keeps the record from ever coming due.
    EXPECT_EQ(fromMemos.key(8), QStringLiteral("Dec 15, 199609:04 AM"));

    test::FakeClock clock;
    // Each moment is chosen so that the memo-built table has something due there. Both tables must
    // then report the same records.
    for (const QDateTime& moment : {on15Dec96(9, 4, 0), at(1997, 1, 5, 0, 30, 0), on15Dec96(12, 4, 0),
                                    on15Dec96(23, 59, 0), at(2096, 12, 15, 9, 4, 0)}) {
        clock.set(moment);
        const std::vector<int> due = scanWith(fromMemos, clock);
        EXPECT_EQ(scanWith(fromStored, clock), due) << moment.toString().toStdString();
        EXPECT_FALSE(due.empty()) << moment.toString().toStdString();
    }
    clock.set(on15Dec96(9, 4, 0));
    // At 9:04 AM on 12/15/96, only the first three records come up. The malformed variants of the
    // same moment (records 8 onward) do not.
    EXPECT_EQ(scanWith(fromStored, clock), (std::vector<int>{1, 2, 3}));
}

TEST(AlarmTable, FollowsAddUpdateAndDelete)
{
    AlarmTable table;
    table.rebuild({
        memoWithAlarm({}, QStringLiteral("08:00 AM")),
        memoWithAlarm({}, QStringLiteral("09:04 AM")),
        memoWithAlarm({}, {}),
    });
    // append adds the dated alarm as record 4, and replace changes record 3 in place.
    table.append(memoWithAlarm(QStringLiteral("12/15/96"), QStringLiteral("09:04 AM")));
    table.replace(3, memoWithAlarm({}, QStringLiteral("07:00 PM")));
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table.key(3), QStringLiteral("07:00 PM"));

    // Removing record 2 shifts every later key down one number.
    table.remove(2);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table.key(1), QStringLiteral("08:00 AM"));
    EXPECT_EQ(table.key(2), QStringLiteral("07:00 PM"));
    EXPECT_EQ(table.key(3), QStringLiteral("12/15/9609:04 AM"));

    // The deleted memo's alarm is gone; the one behind it comes up under its new number.
    test::FakeClock clock;
    clock.set(on15Dec96(9, 4, 0));
    // The undated 09:04 AM memo was removed, so only the dated one, now record 3, is due.
    EXPECT_EQ(scanWith(table, clock), std::vector<int>{3});

    table.remove(3);
    table.remove(1);
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(table.key(1), QStringLiteral("07:00 PM"));
}

TEST(AlarmTable, KeysOfNeitherFormStayWithTheirRecords)
{
    const QString oddDate = QStringLiteral("Dec 15, 1996");
    AlarmTable table;
    table.rebuild({
        memoWithAlarm(oddDate, QStringLiteral("09:04 AM")),
        memoWithAlarm({}, QStringLiteral("08:00 AM")),
        memoWithAlarm({}, QStringLiteral("9:04")),
        memoWithAlarm({}, {}),
        memoWithAlarm(QStringLiteral("Noël"), QStringLiteral("07:00 PM")),
    });
    // The record now holds a well-formed key, so it is treated like any other.
    table.replace(3, memoWithAlarm({}, QStringLiteral("10:00 AM"))); // mended
    table.replace(4, memoWithAlarm({}, QStringLiteral("ten o'clock")));
    table.append(memoWithAlarm({}, QStringLiteral("10:00")));
    const QStringList keys{
        QStringLiteral("Dec 15, 199609:04 AM"), QStringLiteral("08:00 AM"),     QStringLiteral("10:00 AM"),
        QStringLiteral("ten o'clock"),          QStringLiteral("Noël07:00 PM"), QStringLiteral("10:00")};
    // Collects the keys in order, from record 1 to size().
    const auto keysOf = [](const AlarmTable& alarms) {
        QStringList all;
        for (int n = 1; n <= alarms.size(); ++n)
            all << alarms.key(n);
        return all;
    };
    EXPECT_EQ(keysOf(table), keys);

    // Deleting moves the keys behind, odd ones and others alike, down one place.
    table.remove(2);
    EXPECT_EQ(keysOf(table), QStringList({keys[0], keys[2], keys[3], keys[4], keys[5]}));
    // Removing 1 leaves keys[2] to keys[5]. Removing the new record 4 then drops keys[5].
    table.remove(1);
    table.remove(4);
    EXPECT_EQ(keysOf(table), QStringList({keys[2], keys[3], keys[4]}));
    // Replacing a record with a memo that has no alarm leaves an empty key in its place.
    table.replace(2, memoWithAlarm({}, {}));
    EXPECT_EQ(keysOf(table), QStringList({keys[2], QString(), keys[4]}));
}

// A tick over a full table with nothing due only compares the table with the clock: no data
// file is opened or created, and the last record is still examined.
TEST(AlarmScan, FullTableWithNothingDueReadsNoFile)
{
    // The test works in an empty temporary folder, so any file a scan opens or creates would show
    // up there. closeAllFiles drops handles left from earlier tests.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    closeAllFiles();

    std::vector<MemoRecord> memos;
    memos.reserve(MaxRecords);
    const QString nearMisses[] = {QStringLiteral("09:05 AM"), QStringLiteral("09:04 PM"), QString(),
                                  QStringLiteral("12/14/9609:04 AM")};
    for (int n = 1; n <= MaxRecords; ++n) {
        // n % 4 cycles through the near misses: record 1 gets 09:04 PM, record 2 an empty key,
        // record 3 the previous day, and record 4 09:05 AM. Every one misses 9:04 AM on 12/15/96.
        const QString& key = nearMisses[n % 4];
        // A dated key is split back into fields. The time is its last 8 characters ("09:04 AM"),
        // and the date is everything before them.
        memos.push_back(isDatedKey(key) ? memoWithAlarm(key.chopped(8), key.right(8)) : memoWithAlarm({}, key));
    }
    AlarmTable table;
    table.rebuild(memos);
    test::FakeClock clock;
    clock.set(on15Dec96(9, 4, 0));

    AlarmScan scan(table, clock);
    EXPECT_EQ(scan.nextDue(), std::nullopt);
    // recordInHand shows the scan got through to the last record even though nothing matched.
    EXPECT_EQ(scan.recordInHand(), MaxRecords);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // Only the last record is made due. It must be reported, still without touching any file.
    table.replace(MaxRecords, memoWithAlarm({}, QStringLiteral("09:04 AM")));
    EXPECT_EQ(scanWith(table, clock), std::vector<int>{MaxRecords});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    QDir::setCurrent(previous);
}

TEST(AlarmTexts, DisplayTexts)
{
    EXPECT_EQ(alarmtexts::announcement(QStringLiteral("Tom                      ")),
              QStringLiteral("There is an Alarm Memo for Tom!"));
    // A blank addressee is trimmed to nothing, which leaves "for !".
    EXPECT_EQ(alarmtexts::announcement(QString(25, u' ')), QStringLiteral("There is an Alarm Memo for !"));
    EXPECT_EQ(alarmtexts::notShown(QStringLiteral("Tom")),
              QStringLiteral("The Alarm Memo for Tom can not be shown because of an incorrect password!\r\n"
                             "  Switching back to Memo Input Mode."));
    EXPECT_EQ(alarmtexts::invalidAlarm(7),
              QStringLiteral("There is an invalid alarm in memo number 7 fix as soon as possible!"));
    // The date and time are joined by two spaces. An empty date leaves three spaces after
    // "Alarm:", and with both fields empty the text is "Alarm Not Set".
    EXPECT_EQ(alarmtexts::alarmLine(QStringLiteral("12/15/96"), QStringLiteral("09:04 AM")),
              QStringLiteral("Alarm: 12/15/96  09:04 AM"));
    EXPECT_EQ(alarmtexts::alarmLine({}, QStringLiteral("09:04 AM")), QStringLiteral("Alarm:   09:04 AM"));
    EXPECT_EQ(alarmtexts::alarmLine({}, {}), QStringLiteral("Alarm Not Set"));
}

} // namespace
} // namespace ves
