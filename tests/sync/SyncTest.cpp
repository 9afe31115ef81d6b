// Address records and memos kept in step with a real server, with python3-caldav playing a
// phone on the server's side.

#include "SyncFixture.h"

#include "store/Blanks.h"
#include "sync/RecordKind.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ves::sync::testing {
namespace {

// A card as a phone writes it; without a UID the phone keeps the one the card has.
QByteArray vcard(const QString& name, const QString& number, const QByteArray& extra = {}, bool withUid = true)
{
    // N takes everything after the first space as the family name and the first word as the given
    // name: "Carl Brown" gives N:Brown;Carl;;;. The UID is the hex of the UTF-8 name, so the same
    // name always yields the same UID. extra lines go before the UID.
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() + "\r\nN:" + name.section(' ', 1).toUtf8() + ";"
        + name.section(' ', 0, 0).toUtf8() + ";;;\r\nTEL;TYPE=CELL:" + number.toUtf8() + "\r\n" + extra
        + (withUid ? "UID:" + name.toUtf8().toHex() + "\r\n" : QByteArray()) + "END:VCARD\r\n";
}

// The card or task whose `key` is `value`.
QJsonObject itemWith(const QJsonArray& items, const char* key, const QString& value)
{
    // Returns the first match only. With no match it gives an empty object, so later value lookups
    // yield empty strings and the expectations fail instead of crashing.
    for (const QJsonValue& item : items)
        if (item.toObject().value(key).toString() == value)
            return item.toObject();
    return {};
}

QJsonObject cardNamed(const QJsonArray& cards, const QString& name)
{
    return itemWith(cards, "fn", name);
}

// gtest builds a new fixture, and with it a new temporary folder and server, for each test and
// each server kind.
class SyncTest : public SyncFixture, public ::testing::WithParamInterface<Kind> {
protected:
    // Each test starts the server kind it was instantiated with.
    void SetUp() override { startServer(GetParam()); }
};

TEST_P(SyncTest, AddressRecordsGoToThePhoneAndComeBackChanged)
{
    // Only Mary's two records belong to the target. The "All" and "Bob" records must stay local
    // and unchanged. The city line is expected to split into city, region and code on the card.
    add<PhoneRecord>({address("Mary Smith", "555-0101", "Mary", "1 Elm St", "Springfield, IL 62701", "USA"),
                      address("Shared Plumber", "555-0199", "All"), address("Bob Jones", "555-0102", "Mary"),
                      address("Other Owner", "555-0103", "Bob")});
    const SyncTarget mary = cardsOf("Mary");
    SyncSummary summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(summary.sent, 2);

    QJsonArray onPhone = cards(mary.collection);
    ASSERT_EQ(onPhone.size(), 2);
    const QJsonObject smith = cardNamed(onPhone, "Mary Smith");
    EXPECT_EQ(smith.value("tel").toArray().first().toString(), "555-0101");
    const QJsonObject where = smith.value("adr").toArray().first().toObject();
    EXPECT_EQ(where.value("street").toString(), "1 Elm St");
    EXPECT_EQ(where.value("city").toString(), "Springfield");
    EXPECT_EQ(where.value("region").toString(), "IL");
    EXPECT_EQ(where.value("code").toString(), "62701");
    EXPECT_EQ(where.value("country").toString(), "USA");

    // The phone adds one, changes one and deletes one.
    putCard(mary.collection, "new", vcard("Carl Brown", "555-0300"));
    // Without its own UID, the changed card keeps the one the phone already has, so this changes
    // Mary Smith rather than adding a card. The e-mail is a property the record cannot hold.
    phone(server->account(), {"change-card", smith.value("href").toString()},
          vcard("Mary Smith", "555-0111", "EMAIL:mary@example.org\r\n", false));
    phone(server->account(), {"delete", cardNamed(onPhone, "Bob Jones").value("href").toString()});

    summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    // Two received: Carl Brown is new and Mary Smith is changed. One deleted: Bob Jones.
    EXPECT_EQ(summary.received, 2) << describe(summary);
    EXPECT_EQ(summary.deleted, 1) << describe(summary);
    EXPECT_EQ(namesOf("Mary"), QStringList({"Carl Brown", "Mary Smith"}));
    EXPECT_EQ(namesOf("All"), QStringList({"Shared Plumber"}));
    EXPECT_EQ(namesOf("Bob"), QStringList({"Other Owner"}));
    for (const PhoneRecord& record : stored<PhoneRecord>())
        if (trimBlanks(record.Name) == "Mary Smith") {
            EXPECT_EQ(trimBlanks(record.Telephone), "555-0111");
            // The rate is never sent, so reading the changed card back must not touch it.
            EXPECT_EQ(trimBlanks(record.Rate), "0.25"); // the rate stays on this computer
        }

    // A change here goes into the phone's card, which keeps what a record cannot hold.
    RecordFile file(path<PhoneRecord>(), RecordTraits<PhoneRecord>::Length);
    ASSERT_TRUE(file.open());
    auto all = file.readAll<PhoneRecord>();
    ASSERT_TRUE(all.ok());
    // Record numbers given to writeRecord start at 1, hence n runs from 1 and indexes n - 1.
    for (int n = 1; n <= int(all.value().size()); ++n)
        if (trimBlanks(all.value()[n - 1].Name) == "Mary Smith") {
            PhoneRecord changed = all.value()[n - 1];
            changed.Address = "2 Oak Ave";
            ASSERT_TRUE(file.count());
            ASSERT_TRUE(file.writeRecord(n, changed));
        }
    summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    // Only the edited record is sent. The card keeps the phone's e-mail and the number changed on
    // the phone.
    EXPECT_EQ(summary.sent, 1) << describe(summary);
    const QJsonObject changed = cardNamed(cards(mary.collection), "Mary Smith");
    EXPECT_EQ(changed.value("adr").toArray().first().toObject().value("street").toString(), "2 Oak Ave");
    EXPECT_EQ(changed.value("email").toArray(), QJsonArray({"mary@example.org"}));
    EXPECT_EQ(changed.value("tel").toArray(), QJsonArray({"555-0111"}));

    // Nothing changed: nothing moves.
    summary = sync({mary});
    // A fourth sync with no change on either side must leave every count zero and every list
    // empty.
    EXPECT_EQ(describe(summary), describe(SyncSummary{}));
}

QJsonObject todoWith(const QJsonArray& todos, const QString& summary)
{
    return itemWith(todos, "summary", summary);
}

// A number the phone wrote with "+" is dialed from here with the user's own international
// prefix, and goes back to the phone as the phone wrote it.
TEST_P(SyncTest, APhonesInternationalNumberTakesTheUsersPrefix)
{
    SyncTarget mary = cardsOf("Mary");
    // With "00" set, a number stored with "+" on the phone is read as "00" followed by its digits.
    mary.internationalPrefix = QStringLiteral("00");
    putCard(mary.collection, "ann", vcard("Ann Lee", "+44 20 7946 0000"));
    SyncSummary summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(fieldOfRecordsOf(&PhoneRecord::Owner, "Mary", &PhoneRecord::Telephone),
              QStringList({"0044 20 7946 0000"}));

    RecordFile file(path<PhoneRecord>(), RecordTraits<PhoneRecord>::Length);
    ASSERT_TRUE(file.open() && file.count());
    // Record 1 is Ann Lee, the record the first sync brought in. Changing only the address forces
    // a send, and the card's number must still be "+44 ...".
    PhoneRecord changed = file.readRecord<PhoneRecord>(1).value();
    changed.Address = QStringLiteral("2 Oak Ave");
    ASSERT_TRUE(file.writeRecord(1, changed));
    summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(summary.sent, 1) << describe(summary);
    EXPECT_EQ(cardNamed(cards(mary.collection), "Ann Lee").value("tel").toArray(), QJsonArray({"+44 20 7946 0000"}));
}

TEST_P(SyncTest, MemosBecomeTasksThatRingAndComeBackChanged)
{
    // The first memo has an alarm time and date, which gives one alarm and no repeat. The second
    // has a time but no date, which gives a daily repeat. The "All" memo is not Mary's, so two are
    // sent.
    add<MemoRecord>({memo("Mary", "Buy milk\r\nand bread", "12/20/26 8:15:00 AM", "09:30 AM", "12/24/26"),
                     memo("Mary", "Take the pills", "12/1/26 7:00:00 AM", "07:00 AM"),
                     memo("All", "Family dinner Sunday", "12/2/26 6:00:00 PM")});
    const SyncTarget mary = memosTo("Mary");
    SyncSummary summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(summary.sent, 2);

    QJsonArray onPhone = todos(mary.collection);
    ASSERT_EQ(onPhone.size(), 2) << QJsonDocument(onPhone).toJson().toStdString();
    const QJsonObject milk = todoWith(onPhone, "Buy milk");
    EXPECT_EQ(milk.value("description").toString(), "Buy milk\nand bread");
    EXPECT_EQ(milk.value("alarms").toArray().size(), 1);
    EXPECT_TRUE(milk.value("rrule").toString().isEmpty());
    const QJsonObject pills = todoWith(onPhone, "Take the pills");
    EXPECT_TRUE(pills.value("rrule").toString().contains("FREQ=DAILY"))
        << pills.value("rrule").toString().toStdString();
    EXPECT_EQ(pills.value("alarms").toArray().size(), 1);

    // The phone adds a task, changes one and deletes one.
    phone(server->account(), {"add-todo", mary.collection.toString()},
          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VTODO\r\nUID:call-bob\r\n"
          "DTSTAMP:20261215T100000Z\r\nCREATED:20261215T100000Z\r\nSUMMARY:Call Bob\r\nDESCRIPTION:Call Bob\r\n"
          "CATEGORIES:Family\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    // Summary and description are changed in two separate calls.
    phone(server->account(),
          {"change-todo", mary.collection.toString(), milk.value("uid").toString(), "summary", "Buy oat milk"});
    phone(server->account(),
          {"change-todo", mary.collection.toString(), milk.value("uid").toString(), "description",
           "Buy oat milk\nand bread"});
    phone(server->account(), {"delete-todo", mary.collection.toString(), pills.value("uid").toString()});

    summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    // "Take the pills" is gone because the phone deleted its task. "Call Bob" comes from the task
    // the phone added.
    EXPECT_EQ(memoTextsTo("Mary"), QStringList({"Buy oat milk\r\nand bread", "Call Bob"})) << describe(summary);
    EXPECT_EQ(memoTextsTo("All"), QStringList({"Family dinner Sunday"}));

    // A memo changed here keeps the phone's own properties of the task.
    RecordFile file(path<MemoRecord>(), RecordTraits<MemoRecord>::Length);
    ASSERT_TRUE(file.open());
    auto all = file.readAll<MemoRecord>();
    ASSERT_TRUE(all.ok() && file.count());
    for (int n = 1; n <= int(all.value().size()); ++n)
        if (trimBlanks(all.value()[n - 1].MemoText) == "Call Bob") {
            MemoRecord changed = all.value()[n - 1];
            changed.MemoText = "Call Bob about the roof";
            ASSERT_TRUE(file.writeRecord(n, changed));
        }
    summary = sync({mary});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    // After a text change here, the task keeps the phone's UID and categories, so the memo was
    // merged into the phone's task rather than sent as a new one.
    const QJsonObject bob = todoWith(todos(mary.collection), "Call Bob about the roof");
    EXPECT_EQ(bob.value("uid").toString(), "call-bob");
    EXPECT_EQ(bob.value("categories").toArray(), QJsonArray({"Family"}));
}

// The phone changed a task that tells neither its start nor its creation (stamping it anew):
// the memo it replaces keeps its date, so the memo is not changed by a mere read.
TEST(MemoKind, ATaskWithoutStartOrCreationKeepsTheDateOfItsMemo)
{
    SyncTarget target;
    target.kind = SyncTarget::Kind::Memos;
    // RecordKind::of picks the memo mapping from the target's kind; no server or file is used
    // here.
    const std::unique_ptr<RecordKind> memos = RecordKind::of(target);
    const QByteArray local = encodeRecord(memo("Mary", "Milk", "12/24/26 6:30:00 PM"));
    const QByteArray task = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:t\r\n"
                            "DTSTAMP:20270107T150000Z\r\nSUMMARY:Oat milk\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    // The task has only DTSTAMP. Passing the stored record lets fromServer keep its MemoDate,
    // while the text is taken from SUMMARY.
    const ServerRecord read = memos->fromServer(task, QStringLiteral("Mary"), local);
    ASSERT_TRUE(read.record) << read.whyNot.toStdString();
    EXPECT_EQ(trimBlanks(decodeRecord<MemoRecord>(*read.record).MemoDate), "12/24/26 6:30:00 PM");
    EXPECT_EQ(trimBlanks(decodeRecord<MemoRecord>(*read.record).MemoText), "Oat milk");
}

// Each TEST_P runs once per listed server, with DavServer::name as the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Servers, SyncTest, ::testing::Values(Kind::Radicale, Kind::Xandikos),
                         [](const auto& info) { return std::string(DavServer::name(info.param)); });

} // namespace
} // namespace ves::sync::testing
