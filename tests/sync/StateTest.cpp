// The sync state beside the data files, and what a record cannot hold.

#include "SyncFixture.h"

#include "FileSizeLimit.h"
#include "store/Blanks.h"
#include "sync/BodySpool.h"
#include "sync/SyncState.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

namespace ves::sync::testing {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that is missing or cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A card as a phone writes it; without a UID the phone keeps the one the card has.
QByteArray card(const QString& name, const QString& number, bool withUid = true)
{
    // The UID is the hex of the name's UTF-8, so each name gets its own stable UID; withUid false
    // leaves the line out.
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() + "\r\nN:" + name.toUtf8()
        + ";;;;\r\nTEL:" + number.toUtf8() + "\r\n" + (withUid ? "UID:" + name.toUtf8().toHex() + "\r\n" : QByteArray())
        + "END:VCARD\r\n";
}

class StateTest : public SyncFixture {
protected:
    void SetUp() override
    {
        // These tests run against a real Radicale server, and target is Mary's address book on it.
        startServer(Kind::Radicale);
        target = cardsOf("Mary");
    }
    QString statePath() const { return folder() + "/" + SyncStateFile::FileName; }
    // Phone.dat written whole by another program: 32767 records of another owner, then `after`.
    void fillAsAnotherProgram(const std::vector<PhoneRecord>& after)
    {
        QFile file(path<PhoneRecord>());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray other = encodeRecord(address("Someone Else", "555-0000", "Bob"));
        QByteArray all;
        // MaxRecords copies of another owner's record fill the file, so any record in `after` lies
        // past the limit.
        for (int i = 0; i < MaxRecords; ++i)
            all += other;
        for (const PhoneRecord& record : after)
            all += encodeRecord(record);
        ASSERT_EQ(file.write(all), all.size());
    }
    SyncTarget target;
};

// The state is written in pieces as it is made: what is read back is what was saved, whatever
// the texts hold, and more than one piece of it.
TEST(SyncStateFile, WhatIsSavedIsReadBackWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SyncStateFile saved(dir.path());
    // The text holds a quote, a backslash, a tab, a control character and non-Latin letters, each
    // of which must survive escaping in the saved file.
    const QString odd = QStringLiteral("Zo\u00eb \"quoted\" back\\slash\ttab \u0001 \u4e2d");
    TargetState& first = saved.target(QStringLiteral("addresses|") + odd);
    first.syncToken = QStringLiteral("http://radicale.org/ns/sync/") + odd;
    for (int i = 0; i < 2000; ++i)
        first.entries.push_back({QStringLiteral("/alice/c/%1 %2.vcf").arg(i).arg(odd),
                                 // A server that gave no ETag after a PUT: an empty one.
                                 i % 7 == 0 ? QByteArray() : "\"etag-" + QByteArray::number(i) + '"',
                                 QByteArray::number(i), QByteArray("\0\xff", 2) + QByteArray(250, char(i % 256))});
    // A target with an empty token and no entries must also load, as an empty target.
    saved.target(QStringLiteral("memos|All|alice|/t/")).syncToken = QString();
    ASSERT_EQ(saved.save(), QString());
    // The file must exceed 4 × 128 KiB = 524288 bytes, which 2000 entries of over 250 bytes each
    // reach.
    ASSERT_GT(QFileInfo(saved.path()).size(), 4 * 128 * 1024);

    SyncStateFile read(dir.path());
    ASSERT_EQ(read.load(), QString());
    const TargetState& back = read.target(QStringLiteral("addresses|") + odd);
    EXPECT_EQ(back.syncToken, first.syncToken);
    EXPECT_TRUE(back.entries == first.entries);
    ASSERT_EQ(back.entries.size(), 2000u);
    EXPECT_EQ(back.entries[7].href(), QStringLiteral("/alice/c/7 ") + odd + QStringLiteral(".vcf"));
    EXPECT_TRUE(back.entries[7].etag().isEmpty());
    EXPECT_EQ(back.entries[7].uid(), "7");
    EXPECT_EQ(back.entries[8].etag(), "\"etag-8\"");
    EXPECT_EQ(back.entries[8].record(), QByteArray("\0\xff", 2) + QByteArray(250, char(8)));
    EXPECT_TRUE(read.target(QStringLiteral("memos|All|alice|/t/")).entries.empty());
}

// A state that earlier versions of the program wrote is read as it was: JSON with the bytes in
// base64, and the length-prefixed form that also held the server's copy of each record.
TEST(SyncStateFile, AStateInAnEarlierFormIsRead)
{
    const auto prefixed = [](std::initializer_list<QByteArray> parts) {
        QByteArray out;
        for (const QByteArray& part : parts) {
            char size[4];
            // Each part is written as a 4-byte little-endian length followed by its bytes.
            qToLittleEndian<quint32>(quint32(part.size()), size);
            out += QByteArray(size, 4) + part;
        }
        return out;
    };
    // A little-endian count of 1 comes before the single target and again before its single entry.
    const QByteArray one("\1\0\0\0", 4);
    const QByteArray json =
        R"({"targets":{"addresses|Mary|alice|http://h/c/":{"entries":[{"etag":"ImUxIg==","href":"/c/a.vcf",)"
        R"("record":"QW5u","server":"QkVHSU46VkNBUkQ=","uid":"YQ=="}],"token":"t\"1"}},"version":1})";
    const QByteArray withCopies = "Vesmarin sync state 2\n" + one
        + prefixed({"addresses|Mary|alice|http://h/c/", "t\"1"}) + one
        + prefixed({"/c/a.vcf", "\"e1\"", "a", "BEGIN:VCARD", "Ann"});
    for (const QByteArray& written : {json, withCopies}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(SyncStateFile::FileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written);
        file.close();
        SyncStateFile read(dir.path());
        // 22 bytes is exactly the header line of the prefixed form, enough to tell which form
        // failed.
        ASSERT_EQ(read.load(), QString()) << written.left(22).constData();
        const TargetState& target = read.target(QStringLiteral("addresses|Mary|alice|http://h/c/"));
        EXPECT_EQ(target.syncToken, QStringLiteral("t\"1"));
        ASSERT_EQ(target.entries.size(), 1u);
        EXPECT_TRUE(target.entries.front() == (SyncEntry{QStringLiteral("/c/a.vcf"), "\"e1\"", "a", "Ann"}));
    }
}

// The cards a sync fetched wait in a temporary file; when the disk fills on the way, the rest are
// held in memory, and every one comes back whole.
TEST(BodySpool, EveryBodyComesBackWholeThoughTheDiskFillsOnTheWay)
{
    BodySpool spool;
    std::vector<std::pair<BodySpool::Place, QByteArray>> put;
    {
        // Writes past 64 KiB fail while this object lives. The 100 bodies of about 1520 bytes each
        // total about 150 KB, so the spool fills its file partway through, and the limit is lifted
        // before the reads.
        const ves::test::FileSizeLimit fullAfter(64 * 1024);
        for (int i = 0; i < 100; ++i) {
            const QByteArray body =
                "BEGIN:VCARD\r\nFN:" + QByteArray::number(i) + "\r\n" + QByteArray(1500, char('a' + i % 26));
            put.emplace_back(spool.put(body), body);
        }
    }
    int inFile = 0;
    for (const auto& [place, body] : put) {
        EXPECT_EQ(spool.get(place), body);
        // held < 0 marks a body kept in the file; the two checks below require that some bodies
        // are in the file and some in memory.
        inFile += place.held < 0 ? 1 : 0;
    }
    EXPECT_GT(inFile, 0);
    EXPECT_LT(inFile, 100);
}

TEST_F(StateTest, TheStateIsPrivateAndADamagedOneIsToldAndLosesOrDoublesNothing)
{
    add<PhoneRecord>({address("Ann Lee", "555-0100", "Mary"), address("Ben Ode", "555-0101", "Mary")});
    ASSERT_TRUE(sync({target}).error.isEmpty());
    struct stat state {};
    ASSERT_EQ(::stat(QFile::encodeName(statePath()).constData(), &state), 0);
    // Only the owner may read or write the state file, since it holds hrefs and record bytes.
    EXPECT_EQ(state.st_mode & 07777, 0600u);

    // Damaged while the program was closed; meanwhile the phone adds a card.
    QByteArray damaged = contents(statePath());
    // Half a file cannot be read back, so the next sync must treat the state as damaged.
    damaged.truncate(damaged.size() / 2);
    QFile file(statePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();
    putCard(target.collection, "carl", card("Carl Brown", "555-0300"));
    const QByteArray before = contents(path<PhoneRecord>());

    SyncSummary summary = sync({target});
    EXPECT_EQ(summary.error,
              QStringLiteral("Sync.state is damaged, so it was set aside as Sync.state.damaged. No "
                             "record was changed; the next sync pairs the records with the server's "
                             "by their contents."));
    // A damaged state changes no phone record; the sync stops before pairing.
    EXPECT_EQ(contents(path<PhoneRecord>()), before);
    EXPECT_EQ(contents(folder() + "/" + SyncStateFile::DamagedName), damaged);

    summary = sync({target});
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    // Without a state, the second sync pairs Ann and Ben by content. It sends none of them again
    // and fetches only Carl, so the address book and the phone each end with three.
    EXPECT_EQ(summary.sent, 0) << describe(summary);
    EXPECT_EQ(summary.received, 1) << describe(summary);
    EXPECT_EQ(namesOf("Mary"), QStringList({"Ann Lee", "Ben Ode", "Carl Brown"}));
    EXPECT_EQ(cards(target.collection).size(), 3);
}

TEST_F(StateTest, ATokenTheServerNoLongerKnowsFallsBackToComparingETags)
{
    add<PhoneRecord>({address("Ann Lee", "555-0100", "Mary"), address("Ben Ode", "555-0101", "Mary")});
    ASSERT_TRUE(sync({target}).error.isEmpty());
    QString annHref, benHref;
    for (const QJsonValue& found : cards(target.collection))
        (found.toObject().value("fn").toString() == "Ann Lee" ? annHref : benHref) =
            found.toObject().value("href").toString();
    phone(server->account(), {"delete", annHref});
    // The changed card has no UID, so the phone keeps Ben's old one and the change stays paired
    // with Ben's record.
    phone(server->account(), {"change-card", benHref}, card("Ben Ode", "555-0222", false));

    SyncStateFile state(folder());
    ASSERT_TRUE(state.load().isEmpty());
    bool tampered = false;
    // The loop runs once over the one key; tampered shows the key was there.
    for (const QString& key : {QStringLiteral("addresses|Mary|alice|") + target.collection.toString()}) {
        TargetState& kept = state.target(key);
        ASSERT_FALSE(kept.syncToken.isEmpty());
        // A token the server never issued forces a full comparison of ETags.
        kept.syncToken = "http://radicale.org/ns/sync/0000";
        tampered = true;
    }
    ASSERT_TRUE(tampered && state.save().isEmpty());

    const SyncSummary summary = sync({target});
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(summary.deleted, 1) << describe(summary);
    EXPECT_EQ(summary.received, 1) << describe(summary);
    // Ann is deleted here because the server lacks her card, and Ben's new ETag brings the changed
    // card back.
    EXPECT_EQ(namesOf("Mary"), QStringList({"Ben Ode"}));
}

TEST_F(StateTest, WhatARecordCannotHoldStaysOnTheServerAndIsNamed)
{
    // This number is too long for a record, so the card is named in leftOnServer and not imported.
    putCard(target.collection, "long", card("Long Number", "+1 555 0100 0101 0102 0103 0104 0105"));
    putCard(target.collection, "fits", card("Fits Fine", "555-0100"));
    SyncSummary summary = sync({target});
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(namesOf("Mary"), QStringList({"Fits Fine"}));
    ASSERT_EQ(summary.leftOnServer.size(), 1) << describe(summary);
    EXPECT_TRUE(summary.leftOnServer.front().startsWith("The card \"Long Number\" was left on the server"))
        << describe(summary);
    EXPECT_EQ(cards(target.collection).size(), 2); // nothing deleted on the server for it
}

TEST_F(StateTest, AFullFileLeavesTheNewCardsOnTheServerAndNamesThem)
{
    // The file already holds the most records it can, so the new card from the server has no room.
    fillAsAnotherProgram({});
    putCard(target.collection, "carl", card("Carl Brown", "555-0300"));
    const QByteArray before = contents(path<PhoneRecord>());
    const SyncSummary summary = sync({target});
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    ASSERT_EQ(summary.leftOnServer.size(), 1) << describe(summary);
    EXPECT_EQ(summary.leftOnServer.front(),
              "The address record \"Carl Brown\" was left on the server: Phone.dat holds "
              "32767 records, the most it can.");
    // The file is byte-for-byte unchanged and the card stays on the server, so a later sync can
    // still bring it.
    EXPECT_EQ(contents(path<PhoneRecord>()), before);
    EXPECT_EQ(cards(target.collection).size(), 1);
}

TEST_F(StateTest, AFileOverTheLimitIsNotSyncedSoNothingPastTheLimitLooksDeleted)
{
    std::vector<PhoneRecord> marys;
    for (int i = 0; i < 3; ++i)
        marys.push_back(address(QStringLiteral("Person %1").arg(i), "555-0100", "Mary"));
    add(marys);
    ASSERT_TRUE(sync({target}).error.isEmpty());
    // Another program puts the file past the limit, with Mary's records at its end.
    fillAsAnotherProgram(marys);
    const SyncSummary summary = sync({target});
    EXPECT_EQ(summary.error,
              "Phone.dat holds more records than the program can use, so it is not synchronized; "
              "nothing was changed.");
    EXPECT_EQ(summary.deleted, 0);
    // All three of Mary's cards remain on the server.
    EXPECT_EQ(cards(target.collection).size(), 3);
}

} // namespace
} // namespace ves::sync::testing
