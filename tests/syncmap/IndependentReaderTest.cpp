// What we send, read by a parser no one here wrote (python3-vobject): the card's name, number
// and address and the task's summary, description, start, repetition and alarm, field by field.

#include "sync/mapping/RecordMapping.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <ctime>

using namespace ves;
using namespace ves::sync;

namespace {

// The reader runs as a separate interpreter at this fixed path; the test below skips when the path
// is missing or cannot import vobject.
const QString Python = QStringLiteral("/usr/bin/python3");

// Reads one vCard or iCalendar object from standard input and prints the fields as JSON.
const char* const Reader = R"(
import json, sys, vobject
text = sys.stdin.buffer.read().decode('utf-8')
item = vobject.readOne(text)
out = {}
if item.name == 'VCARD':
    out['version'] = item.version.value
    out['fn'] = item.fn.value
    out['family'] = item.n.value.family
    out['given'] = item.n.value.given
    out['tel'] = [t.value for t in item.contents.get('tel', [])]
    out['email'] = [e.value for e in item.contents.get('email', [])]
    a = item.adr.value
    out['adr'] = [a.street, a.city, a.region, a.code, a.country]
else:
    todo = item.vtodo
    out['summary'] = todo.summary.value
    out['description'] = todo.description.value
    out['dtstart'] = todo.dtstart.value.isoformat()
    out['created'] = todo.created.value.isoformat()
    out['rrule'] = todo.rrule.value if hasattr(todo, 'rrule') else ''
    out['trigger'] = str(todo.valarm.trigger.value) if hasattr(todo, 'valarm') else ''
    out['action'] = todo.valarm.action.value if hasattr(todo, 'valarm') else ''
    out['from'] = todo.contents['x-vesmarin-from-about'][0].value if 'x-vesmarin-from-about' in todo.contents else ''
print(json.dumps(out))
)";

// Feeds `text` to the Python reader on standard input and parses the one JSON line it prints.
// Closing the write channel ends the script's read of standard input; without it the child would
// wait until the timeout. A child that fails or prints no JSON gives an empty object, so every
// field read from it compares as an empty string and the checks report the mismatch.
QJsonObject readByVobject(const QByteArray& text)
{
    QProcess process;
    process.start(Python, {QStringLiteral("-c"), QString::fromUtf8(Reader)});
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "python3 did not start";
        return {};
    }
    process.write(text);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // On a nonzero exit the reader's error output is printed with the input text, so a parse
    // failure shows exactly what was sent.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString() << text.toStdString();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Turns a JSON array field into a string list; a missing key gives an empty list.
QStringList strings(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toVariant().toStringList();
}

TEST(IndependentReader, ReadsOurCardsAndTasksFieldByField)
{
    // `execute` gives the child's exit code, which is nonzero when the import fails, so the test
    // skips instead of failing.
    if (!QFile::exists(Python)
        || QProcess::execute(Python, {QStringLiteral("-c"), QStringLiteral("import vobject")}) != 0)
        GTEST_SKIP() << "python3-vobject is not installed (scripts/install-deps.sh --tests installs it)";

    // The accented letters and the semicolon in the street test escaping. The city line "Köln, NRW
    // 50667" must come back split into city, region and postal code, and the name into given and
    // family parts.
    const PhoneRecord record{QStringLiteral("Jürgen Müller"),
                             QStringLiteral("(555) 123-4567"),
                             {},
                             {},
                             QStringLiteral("Hauptstraße 5; Hof"),
                             QStringLiteral("Köln, NRW 50667"),
                             QStringLiteral("Deutschland"),
                             QStringLiteral("Bob")};
    const QByteArray serverCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:c\r\nFN:J\r\nTEL:1\r\n"
                                  "EMAIL;TYPE=INTERNET:j@example.org\r\nEND:VCARD\r\n";
    // Each card is checked twice: built from the record alone, and built over a server card whose
    // own FN and TEL must give way to the record's values.
    for (const QByteArray& card :
         {cardOfRecord(record, "u", {}, CardVersion::V3), cardOfRecord(record, "u", serverCard, CardVersion::V3)}) {
        const QJsonObject read = readByVobject(card);
        EXPECT_EQ(read.value(QStringLiteral("fn")).toString(), QStringLiteral("Jürgen Müller"));
        EXPECT_EQ(read.value(QStringLiteral("family")).toString(), QStringLiteral("Müller"));
        EXPECT_EQ(read.value(QStringLiteral("given")).toString(), QStringLiteral("Jürgen"));
        EXPECT_EQ(strings(read, "tel"), QStringList{QStringLiteral("(555) 123-4567")});
        EXPECT_EQ(strings(read, "adr"),
                  (QStringList{QStringLiteral("Hauptstraße 5; Hof"), QStringLiteral("Köln"), QStringLiteral("NRW"),
                               QStringLiteral("50667"), QStringLiteral("Deutschland")}));
    }
    // The e-mail read here exists only in the server card, so building over it must carry that
    // property through.
    EXPECT_EQ(strings(readByVobject(cardOfRecord(record, "u", serverCard, CardVersion::V3)), "email"),
              QStringList{QStringLiteral("j@example.org")});

    // Local time is UTC here, so that the start and the creation read the same.
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "UTC");
    // `tzset` makes the C library reread TZ; without it the process could keep its old zone and
    // the expected times would shift.
    tzset();
    const MemoRecord dated{QStringLiteral("Bob"),
                           QStringLiteral("Ann"),
                           QStringLiteral("12/15/26 9:04:33 AM"),
                           QStringLiteral("Buy milk\r\nand bread, eggs; café"),
                           QStringLiteral("07:30 AM"),
                           QStringLiteral("12/16/26")};
    // The first line of the text becomes the summary, and its CRLF reads back as a single newline
    // in the description. The start is written without a zone, while the creation stamp carries a
    // UTC offset.
    QJsonObject task = readByVobject(todoOfMemo(dated, "t", {}));
    EXPECT_EQ(task.value(QStringLiteral("summary")).toString(), QStringLiteral("Buy milk"));
    EXPECT_EQ(task.value(QStringLiteral("description")).toString(), QStringLiteral("Buy milk\nand bread, eggs; café"));
    EXPECT_EQ(task.value(QStringLiteral("dtstart")).toString(), QStringLiteral("2026-12-15T09:04:33"));
    EXPECT_EQ(task.value(QStringLiteral("created")).toString(), QStringLiteral("2026-12-15T09:04:33+00:00"));
    // With an alarm date, the trigger is an absolute date and time: 07:30 AM on 12/16/26.
    EXPECT_EQ(task.value(QStringLiteral("trigger")).toString(), QStringLiteral("2026-12-16 07:30:00+00:00"));
    EXPECT_EQ(task.value(QStringLiteral("action")).toString(), QStringLiteral("DISPLAY"));
    EXPECT_EQ(task.value(QStringLiteral("from")).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(task.value(QStringLiteral("rrule")).toString(), QString());

    // Clearing the alarm date gives a task that repeats daily, with an alarm relative to the
    // start.
    MemoRecord everyDay = dated;
    everyDay.AlarmDate = QString();
    task = readByVobject(todoOfMemo(everyDay, "t", {}));
    EXPECT_EQ(task.value(QStringLiteral("rrule")).toString(), QStringLiteral("FREQ=DAILY"));
    // Python prints a negative timedelta as minus whole days plus a positive rest: 24:00:00 less
    // 1:34:33 is 22:25:27.
    EXPECT_EQ(task.value(QStringLiteral("trigger")).toString(),
              QStringLiteral("-1 day, 22:25:27")); // 1:34:33 before the start
    // Puts back the earlier TZ, or removes it if it was unset, so later tests run in the zone they
    // started with.
    if (oldZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldZone);
    tzset();
}

} // namespace
