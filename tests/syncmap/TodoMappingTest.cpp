// Memos <-> tasks: what a memo becomes, what a task from a phone becomes, and that a change
// made here leaves everything the memo cannot hold as the server had it.

#include "sync/mapping/RecordMapping.h"

#include "store/Blanks.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace ves;
using namespace ves::sync;

namespace {

// Converts to std::string so failure output shows the text.
std::string str(const QString& text)
{
    return text.toStdString();
}

// Every memo built here is to Bob; the fields follow the MemoRecord order: to, from/about, date,
// text, alarm time, alarm date.
MemoRecord memo(const QString& text, const QString& date, const QString& alarmTime = {}, const QString& alarmDate = {},
                const QString& fromAbout = {})
{
    return {QStringLiteral("Bob"), fromAbout, date, text, alarmTime, alarmDate};
}

// Only FromAbout and MemoText of `got` pass through trimBlanks; the other four fields must match
// exactly as stored.
void expectSameFields(const MemoRecord& got, const MemoRecord& want)
{
    EXPECT_EQ(str(got.MemoTo), str(want.MemoTo));
    EXPECT_EQ(str(trimBlanks(got.FromAbout)), str(want.FromAbout));
    EXPECT_EQ(str(got.MemoDate), str(want.MemoDate));
    EXPECT_EQ(str(trimBlanks(got.MemoText)), str(want.MemoText));
    EXPECT_EQ(str(got.AlarmTime), str(want.AlarmTime));
    EXPECT_EQ(str(got.AlarmDate), str(want.AlarmDate));
}

// The lines of a calendar object, unfolded.
QByteArrayList linesOf(const QByteArray& calendar)
{
    QByteArray unfolded = calendar;
    unfolded.replace("\r\n ", "").replace("\n ", "");
    QByteArrayList lines;
    for (const QByteArray& line : unfolded.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines;
}

// Local times here are New York's, so that a time written as UTC where local time belongs (or
// the other way round) shows.
class TodoMapping : public ::testing::Test {
protected:
    // tzset makes the C library read the new TZ; the previous value is kept for TearDown.
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
    }
    void TearDown() override
    {
        // A null saved value means TZ was not set at all, so it is removed rather than set to an
        // empty string.
        if (m_oldZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldZone);
        tzset();
    }

private:
    QByteArray m_oldZone;
};

// A task as a phone's task program keeps it.
const QByteArray PhoneTask = "BEGIN:VCALENDAR\r\n"
                             "VERSION:2.0\r\n"
                             "PRODID:-//Phone//Tasks 3//EN\r\n"
                             "BEGIN:VTODO\r\n"
                             "UID:task-1\r\n"
                             "DTSTAMP:20261201T120000Z\r\n"
                             "CREATED:20261201T140433Z\r\n"
                             "DTSTART:20261201T090433\r\n"
                             "SUMMARY:Call the plumber\r\n"
                             "DESCRIPTION:Call the plumber\\nabout the boiler\r\n"
                             "PRIORITY:1\r\n"
                             "CATEGORIES:House,Urgent\r\n"
                             "STATUS:NEEDS-ACTION\r\n"
                             "X-APPLE-SORT-ORDER:42\r\n"
                             "X-VESMARIN-FROM-ABOUT:Ann\r\n"
                             "BEGIN:VALARM\r\n"
                             "ACTION:DISPLAY\r\n"
                             "DESCRIPTION:Plumber\r\n"
                             "TRIGGER;VALUE=DATE-TIME:20261202T150000Z\r\n"
                             "X-PHONE-SNOOZE:5\r\n"
                             "END:VALARM\r\n"
                             "BEGIN:VALARM\r\n"
                             "ACTION:AUDIO\r\n"
                             "TRIGGER:-PT1H\r\n"
                             "END:VALARM\r\n"
                             "END:VTODO\r\n"
                             "END:VCALENDAR\r\n";

TEST_F(TodoMapping, AMemoGoesToANewTaskAndComesBackTheSame)
{
    const std::vector<MemoRecord> memos{
        memo(QStringLiteral("Milk"), QStringLiteral("12/15/26 9:04:33 AM")),
        memo(QStringLiteral("Buy milk\r\nand bread, eggs; butter\r\n\r\nat the café"),
             QStringLiteral("1/2/27 11:59:00 PM"), QStringLiteral("07:30 AM"), QStringLiteral("1/3/27"),
             QStringLiteral("Ann, about the party")),
        memo(QStringLiteral("Pills"), QStringLiteral("3/8/27 10:00:00 PM"), QStringLiteral("08:15 AM")), // every day
        memo(QStringLiteral("Late"), QStringLiteral("3/8/27 6:00:00 AM"),
             QStringLiteral("05:00 AM")), // before DTSTART's time
    };
    for (const MemoRecord& given : memos) {
        SCOPED_TRACE(str(given.MemoText));
        // Passing no previous task makes a fresh task from the memo alone; the UID given is the
        // one it carries.
        const QByteArray task = todoOfMemo(given, "uid-9", {});
        EXPECT_EQ(uidOfTodo(task), "uid-9");
        const FromServer<MemoRecord> back = memoOfTodo(task, QStringLiteral("Bob"));
        ASSERT_TRUE(back.record) << str(back.whyNot) << task.toStdString();
        expectSameFields(*back.record, given);
        // Nothing of these memos has to be cut or replaced on the way back.
        EXPECT_TRUE(back.shortened.isEmpty());
    }
}

TEST_F(TodoMapping, TheFieldsGoWhereTaskProgramsLookForThem)
{
    // Wanted entries must appear as whole unfolded lines; unwanted ones must not appear anywhere
    // in the task text.
    const struct {
        MemoRecord given;
        QByteArrayList wanted;
        QByteArrayList unwanted;
    } cases[]{
        {memo(QStringLiteral("Buy milk\r\nand bread"), QStringLiteral("12/15/26 9:04:33 AM"),
              QStringLiteral("07:30 AM"), QStringLiteral("12/16/26"), QStringLiteral("Ann")),
         {"SUMMARY:Buy milk", "DESCRIPTION:Buy milk\\nand bread", "DTSTART:20261215T090433", "CREATED:20261215T140433Z",
          "BEGIN:VALARM", "ACTION:DISPLAY", "TRIGGER;VALUE=DATE-TIME:20261216T123000Z", "X-VESMARIN-FROM-ABOUT:Ann"},
         {"RRULE:FREQ=DAILY"}},
        // Every day at 8:15: the task repeats daily and rings 1 hour 10 minutes after its start.
        {memo(QStringLiteral("Pills"), QStringLiteral("3/8/27 7:05:00 AM"), QStringLiteral("08:15 AM")),
         {"RRULE:FREQ=DAILY", "TRIGGER:PT1H10M", "DTSTART:20270308T070500"},
         {"X-VESMARIN-FROM-ABOUT"}},
        {memo(QStringLiteral("No alarm"), QStringLiteral("3/8/27 7:05:00 AM")),
         {"SUMMARY:No alarm"},
         {"BEGIN:VALARM", "RRULE"}},
    };
    for (const auto& c : cases) {
        // In the first case the start is written as local time, 09:04:33, while CREATED is UTC,
        // 14:04:33Z, five hours later in December in New York; the alarm at 07:30 on 12/16 becomes
        // 12:30Z.
        const QByteArray task = todoOfMemo(c.given, "u", {});
        const QByteArrayList lines = linesOf(task);
        for (const QByteArray& line : c.wanted)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << task.toStdString();
        for (const QByteArray& part : c.unwanted)
            EXPECT_FALSE(task.contains(part)) << part.toStdString() << "\n" << task.toStdString();
    }
}

TEST_F(TodoMapping, APhonesTaskBecomesAMemo)
{
    // The text comes from the description, whose first line equals the summary; the alarm time
    // 10:00 AM on 12/2/26 is the first alarm's 15:00Z in New York time.
    const FromServer<MemoRecord> read = memoOfTodo(PhoneTask, QStringLiteral("All"));
    ASSERT_TRUE(read.record) << str(read.whyNot);
    MemoRecord wanted =
        memo(QStringLiteral("Call the plumber\r\nabout the boiler"), QStringLiteral("12/1/26 9:04:33 AM"),
             QStringLiteral("10:00 AM"), QStringLiteral("12/2/26"), QStringLiteral("Ann"));
    wanted.MemoTo = QStringLiteral("All");
    expectSameFields(*read.record, wanted);

    const auto task = [](const QByteArray& body) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:t\r\nDTSTAMP:20270101T000000Z\r\n"
            + body + "END:VTODO\r\nEND:VCALENDAR\r\n";
    };
    struct Case {
        QByteArray task;
        const char* text;
        const char* date;
        const char* alarmTime;
        const char* alarmDate;
    };
    // Worked values: 15:00Z is 10:00 AM here; 18:00 in Berlin is 17:00Z, or 12:00 PM; the due time
    // 15:00Z less 30 minutes gives 09:30 AM on 1/6/27.
    const std::vector<Case> cases{
        // Only the summary: it is the text. No start: the creation.
        {task("SUMMARY:Dentist\r\nCREATED:20270105T150000Z\r\n"), "Dentist", "1/5/27 10:00:00 AM", "", ""},
        // The summary changed on the phone, the old description stays below it.
        {task("SUMMARY:Dentist Friday\r\nDESCRIPTION:Dentist\\nbring the card\r\nDTSTART:20270105T080000\r\n"),
         "Dentist Friday\r\nDentist\r\nbring the card", "1/5/27 8:00:00 AM", "", ""},
        // A start in a named zone (Berlin) and an alarm 30 minutes before the due time.
        {task("SUMMARY:Call\r\nDTSTART;TZID=Europe/Berlin:20270105T180000\r\nDUE:20270106T150000Z\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;RELATED=END:-PT30M\r\nEND:VALARM\r\n"),
         "Call", "1/5/27 12:00:00 PM", "09:30 AM", "1/6/27"},
        // Every second day is no every-day alarm: the first one, on its date.
        {task("SUMMARY:Water\r\nDTSTART:20270105T080000\r\nRRULE:FREQ=DAILY;INTERVAL=2\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n"),
         "Water", "1/5/27 8:00:00 AM", "08:00 AM", "1/5/27"},
        // A whole-day start.
        {task("SUMMARY:Bins\r\nDTSTART;VALUE=DATE:20270105\r\n"), "Bins", "1/5/27 12:00:00 AM", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task.toStdString());
        const FromServer<MemoRecord> memoRead = memoOfTodo(c.task, QStringLiteral("Bob"));
        ASSERT_TRUE(memoRead.record) << str(memoRead.whyNot);
        EXPECT_EQ(str(memoRead.record->MemoText), c.text);
        EXPECT_EQ(str(memoRead.record->MemoDate), c.date);
        EXPECT_EQ(str(memoRead.record->AlarmTime), c.alarmTime);
        EXPECT_EQ(str(memoRead.record->AlarmDate), c.alarmDate);
    }
}

TEST_F(TodoMapping, AChangeHereKeepsWhatTheMemoCannotHold)
{
    // Each variant below changes a single thing of the memo read from the phone's task, which is
    // then passed back as the previous task.
    const MemoRecord onServer = *memoOfTodo(PhoneTask, QStringLiteral("Bob")).record;
    MemoRecord text = onServer, alarm = onServer, daily = onServer, none = onServer, from = onServer;
    text.MemoText = QStringLiteral("Call the electrician");
    alarm.AlarmTime = QStringLiteral("11:00 AM");
    daily.AlarmDate = QString();
    none.AlarmTime = none.AlarmDate = QString();
    from.FromAbout = QString();
    // Properties that the memo cannot hold must survive every change; the categories are looked up
    // as one line per value, so they must come out as separate CATEGORIES lines.
    const QByteArrayList kept{"PRIORITY:1",
                              "CATEGORIES:House",
                              "CATEGORIES:Urgent",
                              "STATUS:NEEDS-ACTION",
                              "X-APPLE-SORT-ORDER:42",
                              "UID:task-1",
                              "CREATED:20261201T140433Z",
                              "DTSTART:20261201T090433"};
    // The second, audio alarm is kept in every case except when the memo has no alarm at all.
    const QByteArrayList secondAlarm{"ACTION:AUDIO", "TRIGGER:-PT1H"};
    const struct {
        const char* what;
        MemoRecord changed;
        QByteArrayList wanted;
        QByteArrayList gone;
    } cases[]{
        {"nothing",
         onServer,
         secondAlarm
             + QByteArrayList{"SUMMARY:Call the plumber", "TRIGGER;VALUE=DATE-TIME:20261202T150000Z",
                              "X-PHONE-SNOOZE:5"},
         {}},
        {"text",
         text,
         secondAlarm
             + QByteArrayList{"SUMMARY:Call the electrician", "DESCRIPTION:Call the electrician", "X-PHONE-SNOOZE:5"},
         {"SUMMARY:Call the plumber"}},
        // The phone's own alarm keeps its snooze; only its moment changes.
        {"alarm",
         alarm,
         secondAlarm
             + QByteArrayList{"TRIGGER;VALUE=DATE-TIME:20261202T160000Z", "X-PHONE-SNOOZE:5", "DESCRIPTION:Plumber"},
         {"20261202T150000Z"}},
        {"every day",
         daily,
         secondAlarm + QByteArrayList{"RRULE:FREQ=DAILY", "TRIGGER:PT55M27S"},
         {"20261202T150000Z"}},
        {"no alarm", none, {}, {"BEGIN:VALARM", "RRULE"}},
        {"from/about", from, secondAlarm + QByteArrayList{"SUMMARY:Call the plumber"}, {"X-VESMARIN-FROM-ABOUT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Although "other" is passed as the UID, the previous task's UID:task-1 is expected, as
        // listed in `kept`.
        const QByteArray task = todoOfMemo(c.changed, "other", PhoneTask);
        const QByteArrayList lines = linesOf(task);
        for (const QByteArray& line : kept + c.wanted)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << task.toStdString();
        for (const QByteArray& part : c.gone)
            EXPECT_FALSE(task.contains(part)) << part.toStdString() << "\n" << task.toStdString();
        const FromServer<MemoRecord> back = memoOfTodo(task, QStringLiteral("Bob"));
        ASSERT_TRUE(back.record) << str(back.whyNot);
        // Each written task must read back as the changed memo.
        expectSameFields(*back.record, c.changed);
    }

    // A daily alarm that becomes a dated one drops the daily rule it brought.
    const QByteArray dailyTask = todoOfMemo(daily, "u", PhoneTask);
    // Made with the daily task as the previous one, so the RRULE that task brought must not
    // survive.
    const QByteArray datedAgain = todoOfMemo(alarm, "u", dailyTask);
    EXPECT_FALSE(datedAgain.contains("RRULE")) << datedAgain.toStdString();
    expectSameFields(*memoOfTodo(datedAgain, QStringLiteral("Bob")).record, alarm);
}

// A task that tells neither its start nor its creation: the same date on every read, the one its
// memo already has, else the moment it was stamped or last changed.
TEST_F(TodoMapping, ATaskWithoutStartOrCreationGetsTheSameDateOnEveryRead)
{
    const auto task = [](const QByteArray& body) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:t\r\nSUMMARY:Milk\r\n" + body
            + "END:VTODO\r\nEND:VCALENDAR\r\n";
    };
    struct Case {
        QByteArray task;
        const char* knownDate;
        const char* date;
    };
    // With no known date, DTSTAMP wins over LAST-MODIFIED; a known date wins over DTSTAMP, but
    // CREATED wins over the known date. 15:00Z is 10:00 AM here.
    const std::vector<Case> cases{
        {task("LAST-MODIFIED:20270105T150000Z\r\n"), "", "1/5/27 10:00:00 AM"},
        {task("DTSTAMP:20270107T150000Z\r\nLAST-MODIFIED:20270105T150000Z\r\n"), "", "1/7/27 10:00:00 AM"},
        // The phone stamps the task anew with each change; the memo keeps its date.
        {task("DTSTAMP:20270107T150000Z\r\n"), "12/24/26 6:30:00 PM", "12/24/26 6:30:00 PM"},
        {task(""), "12/24/26 6:30:00 PM", "12/24/26 6:30:00 PM"},
        // A start or a creation still decides.
        {task("CREATED:20270105T150000Z\r\n"), "12/24/26 6:30:00 PM", "1/5/27 10:00:00 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task.toStdString());
        // The third argument is the date the memo already has; an empty string means none.
        const FromServer<MemoRecord> read = memoOfTodo(c.task, QStringLiteral("Bob"), QString::fromLatin1(c.knownDate));
        ASSERT_TRUE(read.record) << str(read.whyNot);
        EXPECT_EQ(str(read.record->MemoDate), c.date);
    }
}

TEST_F(TodoMapping, ATaskTheMemoCannotHoldIsRefusedAndACutFromAboutIsNamed)
{
    const auto task = [](const QByteArray& body) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:t\r\nDTSTAMP:20270101T000000Z\r\n"
            + body + "END:VTODO\r\nEND:VCALENDAR\r\n";
    };
    // 941 characters is one over the 940 a memo holds; a VEVENT or text that is no calendar gives
    // the same refusal.
    const std::vector<std::pair<QByteArray, const char*>> refusals{
        {task("SUMMARY:" + QByteArray(941, 'x') + "\r\n"), "its text is longer than the 940 characters of a memo"},
        {task("PRIORITY:1\r\n"), "it has no text"},
        {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:e\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "it holds no task"},
        {"not a calendar", "it holds no task"},
    };
    for (const auto& [given, why] : refusals) {
        const FromServer<MemoRecord> read = memoOfTodo(given, QStringLiteral("Bob"));
        EXPECT_FALSE(read.record);
        EXPECT_EQ(str(read.whyNot), why);
    }

    // The ł has no place in a memo and the from/about is too long; both changes are reported in
    // `shortened` instead of refusing the task.
    const QByteArray longFrom = task("SUMMARY:Hi ł\r\nX-VESMARIN-FROM-ABOUT:Maximilian Alexander von Hohenberg\r\n");
    FromServer<MemoRecord> read = memoOfTodo(longFrom, QStringLiteral("Bob"));
    ASSERT_TRUE(read.record);
    EXPECT_EQ(str(read.record->FromAbout), "Maximilian Alexander von");
    EXPECT_EQ(str(read.record->MemoText), "Hi l");
    EXPECT_EQ(read.shortened,
              (QStringList{QStringLiteral("from/about"),
                           QStringLiteral("characters replaced by the nearest plain letter or \"?\": 1")}));
    // Sent back unchanged, the server keeps its own spelling of both.
    read.record->AlarmTime = QStringLiteral("09:00 AM");
    const QByteArray sent = todoOfMemo(*read.record, "u", longFrom);
    EXPECT_TRUE(sent.contains("SUMMARY:Hi ł")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("X-VESMARIN-FROM-ABOUT:Maximilian Alexander von Hohenberg")) << sent.toStdString();
}

} // namespace
