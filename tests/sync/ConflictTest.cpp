// Both sides changed: nothing is lost, and the summary says what happened.

#include "SyncFixture.h"

#include "store/Blanks.h"

#include <QJsonObject>

namespace ves::sync::testing {
namespace {

// Builds a vCard 3.0 body with CRLF line ends. The name fills both FN and N, followed by one TEL
// line and a fixed EMAIL line.
QByteArray card(const QString& name, const QString& number)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() + "\r\nN:" + name.toUtf8()
        + ";;;;\r\nTEL:" + number.toUtf8() + "\r\nEMAIL:someone@example.org\r\nEND:VCARD\r\n";
}

// Each test starts from three address records of one owner, already synced once into that owner's
// address book, so every later difference comes from the test's own changes.
class ConflictTest : public SyncFixture {
protected:
    void SetUp() override
    {
        startServer(Kind::Radicale);
        add<PhoneRecord>({address("Ann Lee", "555-0100", "Mary"), address("Ben Ode", "555-0101", "Mary"),
                          address("Cy Pratt", "555-0102", "Mary")});
        target = cardsOf("Mary");
        const SyncSummary first = sync({target});
        // A failed first sync stops SetUp, so no test runs against a half-filled book.
        ASSERT_TRUE(first.error.isEmpty()) << describe(first);
    }

    QJsonObject onPhone(const QString& name)
    {
        // Cards are matched on "fn". With no match the object is empty, and the "href" read from
        // it is an empty string.
        for (const QJsonValue& found : cards(target.collection))
            if (found.toObject().value("fn").toString() == name)
                return found.toObject();
        return {};
    }
    // Name and number of every card, sorted.
    QStringList phoneBook()
    {
        QStringList all;
        // Only the first number of each card is used, which matches records() listing one
        // telephone per record, so the two sorted lists compare directly.
        for (const QJsonValue& found : cards(target.collection))
            all << found.toObject().value("fn").toString() + " "
                    + found.toObject().value("tel").toArray().first().toString();
        all.sort();
        return all;
    }
    QStringList records()
    {
        QStringList all;
        for (const PhoneRecord& record : stored<PhoneRecord>())
            all << trimBlanks(record.Name) + " " + trimBlanks(record.Telephone);
        all.sort();
        return all;
    }
    void changeHere(const QString& name, const QString& number)
    {
        RecordFile file(path<PhoneRecord>(), RecordTraits<PhoneRecord>::Length);
        ASSERT_TRUE(file.open());
        auto all = file.readAll<PhoneRecord>();
        ASSERT_TRUE(all.ok() && file.count());
        // writeRecord numbers records from 1, hence element n - 1. Every record with the name is
        // changed, not only the first.
        for (int n = 1; n <= int(all.value().size()); ++n)
            if (trimBlanks(all.value()[n - 1].Name) == name) {
                PhoneRecord changed = all.value()[n - 1];
                changed.Telephone = number;
                ASSERT_TRUE(file.writeRecord(n, changed));
            }
    }
    void deleteHere(const QString& name)
    {
        RecordFile file(path<PhoneRecord>(), RecordTraits<PhoneRecord>::Length);
        ASSERT_TRUE(file.open() && file.count());
        // The file is rewritten through a temporary file in the folder, keeping every record whose
        // trimmed name differs.
        ASSERT_TRUE(replaceByRewrite(file, folder() + "/phone.tem", [&](int, QByteArrayView record) {
            return trimBlanks(decodeRecord<PhoneRecord>(record).Name) != name;
        }));
    }
    void changeOnPhone(const QString& name, const QString& number)
    {
        // Replaces the body of the card at that card's href with a new vCard carrying the new
        // number.
        phone(server->account(), {"change-card", onPhone(name).value("href").toString()}, card(name, number));
    }
    void expectQuietNextSync()
    {
        const SyncSummary again = sync({target});
        // A second sync straight after must report nothing: its description must equal that of an
        // empty summary.
        EXPECT_EQ(describe(again), describe(SyncSummary{}));
    }

    SyncTarget target;
};

// One card is edited differently on each side. The result is exactly one conflict, named in
// quotes, and both numbers kept as two records and two cards.
TEST_F(ConflictTest, ChangedOnBothSidesKeepsBothVersionsAndNamesThem)
{
    changeOnPhone("Ann Lee", "555-0200");
    changeHere("Ann Lee", "555-0300");
    const SyncSummary summary = sync({target});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    ASSERT_EQ(summary.conflicts.size(), 1) << describe(summary);
    EXPECT_TRUE(summary.conflicts.front().contains("\"Ann Lee\"")) << describe(summary);
    const QStringList both{"Ann Lee 555-0200", "Ann Lee 555-0300", "Ben Ode 555-0101", "Cy Pratt 555-0102"};
    EXPECT_EQ(records(), both);
    EXPECT_EQ(phoneBook(), both);
    expectQuietNextSync();
}

// Each side deletes a record that the other side changes. Both come back with the change, each
// with its own cameBack line saying where it was deleted.
TEST_F(ConflictTest, DeletedOnOneSideAndChangedOnTheOtherComesBack)
{
    deleteHere("Ann Lee");
    changeOnPhone("Ann Lee", "555-0200");
    changeHere("Ben Ode", "555-0201");
    phone(server->account(), {"delete", onPhone("Ben Ode").value("href").toString()});

    const SyncSummary summary = sync({target});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    ASSERT_EQ(summary.cameBack.size(), 2) << describe(summary);
    EXPECT_TRUE(summary.cameBack.join(' ').contains("\"Ann Lee\" was deleted here but changed on the server"))
        << describe(summary);
    EXPECT_TRUE(summary.cameBack.join(' ').contains("\"Ben Ode\" was deleted on the server but changed here"))
        << describe(summary);
    const QStringList kept{"Ann Lee 555-0200", "Ben Ode 555-0201", "Cy Pratt 555-0102"};
    EXPECT_EQ(records(), kept);
    EXPECT_EQ(phoneBook(), kept);
    expectQuietNextSync();
}

TEST_F(ConflictTest, APhoneChangingTheCardDuringTheSyncMakesAConflictNotALoss)
{
    changeHere("Ann Lee", "555-0300");
    changeHere("Ben Ode", "555-0301");
    bool changed = false;
    // After the first card went up, the phone changes the second: its PUT meets 412.
    const SyncSummary summary = sync({target}, [&](SyncRun&, int done, int) {
        // The progress callback fires as items are done. The first time at least one is done, the
        // phone edits whichever of the two changed cards does not yet show its new number, so that
        // card's upload meets a card changed on the server.
        if (done >= 1 && !changed) {
            changed = true;
            const QStringList book = phoneBook();
            changeOnPhone(book.contains("Ann Lee 555-0300") ? "Ben Ode" : "Ann Lee", "555-0999");
        }
    });
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    ASSERT_TRUE(changed);
    EXPECT_EQ(summary.conflicts.size(), 1) << describe(summary);
    // Four entries, three people plus the conflict's second copy, and the same four on both sides.
    EXPECT_EQ(records(), phoneBook());
    EXPECT_EQ(records().size(), 4);
    EXPECT_TRUE(records().join(' ').contains("555-0999"));
    expectQuietNextSync();
}

TEST_F(ConflictTest, ARecordKeepsItsCardThroughASortAndAChangeByAnotherProgram)
{
    const QString annHref = onPhone("Ann Lee").value("href").toString();
    // Another program sorts the file backwards and changes Ann's number while this one is closed.
    RecordFile file(path<PhoneRecord>(), RecordTraits<PhoneRecord>::Length);
    ASSERT_TRUE(file.open() && file.count());
    auto all = file.readAll<PhoneRecord>();
    ASSERT_TRUE(all.ok());
    // Reversing and rewriting the file moves every record to a new position, so a record's link to
    // its card must not depend on position.
    std::reverse(all.value().begin(), all.value().end());
    QByteArray bytes;
    for (const PhoneRecord& record : all.value())
        bytes += encodeRecord(record);
    ASSERT_TRUE(replaceContents(file, folder() + "/phone.tem", bytes));
    file.close();
    changeHere("Ann Lee", "555-0777");

    const SyncSummary summary = sync({target});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    // One upload, no deletion and an unchanged href show that the record was matched to its old
    // card.
    EXPECT_EQ(summary.sent, 1) << describe(summary);
    EXPECT_EQ(summary.deleted, 0) << describe(summary);
    const QJsonObject ann = onPhone("Ann Lee");
    EXPECT_EQ(ann.value("href").toString(), annHref);
    EXPECT_EQ(ann.value("tel").toArray().first().toString(), "555-0777");
    EXPECT_EQ(cards(target.collection).size(), 3);
}

TEST_F(ConflictTest, TwoUsersOfOneFolderEachSyncTheirOwnRecordsToTheirOwnAccount)
{
    add<PhoneRecord>({address("Dan Bobson", "555-0400", "Bob")});
    add<MemoRecord>(
        {memo("Bob", "Water the plants", "12/3/26 9:00:00 AM"), memo("Mary", "Dentist", "12/3/26 9:00:00 AM")});
    // Four targets in one sync: each owner's cards and memos go to that owner's account. Targets
    // without a login use the account the checks below read under the default login.
    const SyncSummary summary = sync({cardsOf("Mary"), memosTo("Mary"), cardsOf("Bob", "bob"), memosTo("Bob", "bob")});
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(cards(addressBook("bob"), "bob").size(), 1);
    // Three cards are the ones from SetUp. The other owner's new record goes only to that owner's
    // book.
    EXPECT_EQ(cards(addressBook("alice")).size(), 3);
    EXPECT_EQ(todos(taskList("bob"), "bob").first().toObject().value("summary").toString(), "Water the plants");
    EXPECT_EQ(todos(taskList("alice")).first().toObject().value("summary").toString(), "Dentist");
}

} // namespace
} // namespace ves::sync::testing
