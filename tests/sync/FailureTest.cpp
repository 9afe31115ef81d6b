// What the sync does when the server fails it: a clear message, the records untouched, and the
// next sync finishing the work.

#include "ScriptedServer.h"
#include "SyncFixture.h"

#include <QFile>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

#include "sync/SyncEngine.h"
#include "sync/SyncState.h"

#include <functional>
#include <memory>

namespace ves::sync::testing {
namespace {

// Reads a whole file, giving an empty array when it cannot be opened, so a missing file compares
// as empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FailureTest : public SyncFixture {
protected:
    // Sixty unsynced records. For example, i = 7 gives "Person 07" and "555-1007", so names sort
    // in numeric order and every number differs.
    void SetUp() override
    {
        startServer(Kind::Radicale);
        std::vector<PhoneRecord> many;
        for (int i = 0; i < 60; ++i)
            many.push_back(address(QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("555-%1").arg(1000 + i), "Mary"));
        add(many);
        target = cardsOf("Mary");
    }

    // The sync is complete: every record once on each side.
    void expectInStep()
    {
        // Both lists are compared whole, so a missing or doubled card on either side fails.
        EXPECT_EQ(namesOf("Mary").size(), 60);
        EXPECT_EQ(cardNames(target.collection), namesOf("Mary"));
    }

    // The last sync left one card of `server`'s collection /c/, and its record, as the only ones.
    SyncTarget oneCardSyncedWith(const ScriptedServer& server)
    {
        const QByteArray record = encodeRecord(address("Ann Lee", "555-0100", "Mary"));
        {
            RecordFile file(path<PhoneRecord>(), RecordTraits<PhoneRecord>::Length);
            EXPECT_TRUE(file.open());
            // The rewrite keeps no record because the predicate always returns false. The single
            // record is then appended.
            EXPECT_TRUE(replaceByRewrite(file, folder() + "/phone.tem", [](int, QByteArrayView) { return false; }));
            EXPECT_TRUE(file.count() && file.append(record));
        }
        SyncTarget synced{SyncTarget::Kind::AddressRecords,
                          "Mary",
                          {server.url(), "alice", "secret"},
                          server.url().resolved(QUrl("/c/"))};
        SyncStateFile state(folder());
        EXPECT_TRUE(state.load().isEmpty());
        // The saved state for this target is reset and given one entry linking href /c/a.vcf and
        // etag "e1" to the record bytes, as if the last sync had exchanged exactly that card.
        TargetState& kept = state.target(SyncEngine::stateKey(synced));
        kept = {};
        kept.entries.push_back({QStringLiteral("/c/a.vcf"), "\"e1\"", "a", record});
        EXPECT_TRUE(state.save().isEmpty());
        return synced;
    }
    // The collection and that card in a Depth 1 listing.
    static inline const QByteArray CollectionListed =
        "<d:response><d:href>/c/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/></d:resourcetype>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    static inline const QByteArray OneCardListed =
        "<d:response><d:href>/c/a.vcf</d:href><d:propstat><d:prop><d:getetag>\"e1\"</d:getetag><d:resourcetype/>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";

    SyncTarget target;
};

TEST_F(FailureTest, AWrongPasswordStopsWithTheLoginNamedAndNothingChanged)
{
    // Each failure path must leave the record file unchanged byte for byte.
    const QByteArray before = contents(path<PhoneRecord>());
    SyncTarget wrong = target;
    wrong.account.password = "not-it";
    const SyncSummary summary = sync({wrong});
    EXPECT_EQ(summary.error,
              QStringLiteral("The server %1 refused the login \"alice\": check the account's login "
                             "and password.")
                  .arg(server->url().authority()));
    EXPECT_EQ(summary.sent, 0);
    EXPECT_EQ(contents(path<PhoneRecord>()), before);
    // Nothing reached the server either.
    EXPECT_EQ(cards(target.collection).size(), 0);
}

TEST_F(FailureTest, AServerThatIsDownIsToldAndTheNextSyncCatchesUp)
{
    const QByteArray before = contents(path<PhoneRecord>());
    // A server killed before the sync gives "cannot be reached". After the restart, a plain sync
    // must bring all sixty into step.
    server->kill();
    SyncSummary summary = sync({target});
    EXPECT_TRUE(
        summary.error.startsWith(QStringLiteral("The server %1 cannot be reached").arg(server->url().authority())))
        << describe(summary);
    EXPECT_EQ(contents(path<PhoneRecord>()), before);

    QString why;
    ASSERT_TRUE(server->restart(why)) << why.toStdString();
    summary = sync({target});
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    expectInStep();
}

TEST_F(FailureTest, CancelLeavesBothSidesConsistentAndTheNextSyncFinishes)
{
    // Cancelling when ten items are reported allows for the item in flight, so at least nine but
    // fewer than sixty are sent, and the server holds exactly the sent count. The next sync sends
    // the rest, so the two counts add up to sixty.
    const SyncSummary summary = sync({target}, [](SyncRun& run, int done, int) {
        if (done == 10)
            run.cancel();
    });
    EXPECT_TRUE(summary.cancelled) << describe(summary);
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_GE(summary.sent, 9);
    EXPECT_LT(summary.sent, 60);
    EXPECT_EQ(cards(target.collection).size(), summary.sent);

    const SyncSummary next = sync({target});
    EXPECT_TRUE(next.error.isEmpty()) << describe(next);
    EXPECT_EQ(summary.sent + next.sent, 60) << describe(next);
    expectInStep();
}

TEST_F(FailureTest, AServerKilledInTheMiddleLosesAndDoublesNothing)
{
    // The phone has cards of its own to come down as well.
    for (int i = 0; i < 5; ++i)
        putCard(target.collection, QStringLiteral("phone%1").arg(i),
                QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Phone %1\r\nN:Phone %1;;;;\r\nTEL:555-9%1\r\n"
                               "UID:phone%1\r\nEND:VCARD\r\n")
                    .arg(i)
                    .toUtf8());
    // The server is killed when 25 items are done, so the first sync ends with an error naming the
    // server.
    const SyncSummary summary = sync({target}, [&](SyncRun&, int done, int) {
        if (done == 25)
            server->kill();
    });
    EXPECT_TRUE(summary.error.contains(server->url().authority())) << describe(summary);
    QString why;
    ASSERT_TRUE(server->restart(why)) << why.toStdString();

    const SyncSummary next = sync({target});
    EXPECT_TRUE(next.error.isEmpty()) << describe(next);
    const QStringList here = namesOf("Mary");
    EXPECT_EQ(here.size(), 65);
    EXPECT_EQ(cardNames(target.collection), here);
    // The set of names also has 65 entries, so no name appears twice.
    EXPECT_EQ(QSet<QString>(here.begin(), here.end()).size(), 65);
}

TEST_F(FailureTest, ACertificateThatDoesNotCheckOutStopsTheSyncAndNamesTheServer)
{
    QString why;
    // A second server run over https in its own subfolder. The sync must stop on its certificate
    // and leave the records alone.
    const auto secure = DavServer::start(Kind::Radicale, m_dir.filePath("secure"), why, {.https = true});
    ASSERT_TRUE(secure) << why.toStdString();
    SyncTarget overHttps = target;
    overHttps.account = secure->account();
    overHttps.collection = secure->url().resolved(QUrl("/alice/contacts/"));
    const QByteArray before = contents(path<PhoneRecord>());
    const SyncSummary summary = sync({overHttps});
    EXPECT_TRUE(summary.error.startsWith(
        QStringLiteral("The certificate of the server %1 does not check out").arg(secure->url().authority())))
        << describe(summary);
    EXPECT_EQ(contents(path<PhoneRecord>()), before);
}

TEST_F(FailureTest, PlainHttpToAnotherComputerIsRefusedBeforeAnythingIsSent)
{
    SyncTarget far = target;
    // A host that is not this machine, reached over plain http, must be refused, with the message
    // naming the host.
    far.account.server = QUrl("http://192.0.2.7/");
    far.collection = QUrl("http://192.0.2.7/alice/contacts/");
    const SyncSummary summary = sync({far});
    EXPECT_TRUE(summary.error.contains("plain http")) << describe(summary);
    EXPECT_TRUE(summary.error.contains("192.0.2.7")) << describe(summary);
}

TEST_F(FailureTest, AListCutShortByTheServerIsNotTakenForDeletions)
{
    // The server's sync report now ends early (507 for the collection) and names none, while the
    // full listing still has the card, unchanged.
    ScriptedServer truncating([](const QByteArray& request) {
        if (request.startsWith("REPORT"))
            return multistatus("<d:sync-token>t2</d:sync-token><d:response><d:href>/c/</d:href>"
                               "<d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>");
        return multistatus(CollectionListed + OneCardListed);
    });
    const SyncSummary summary = syncNow(folder(), {oneCardSyncedWith(truncating)}, {}, 5000);
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(summary.deleted, 0) << describe(summary);
    EXPECT_EQ(namesOf("Mary"), QStringList({"Ann Lee"}));
}

TEST_F(FailureTest, AListingBrokenOffOrDamagedIsNotTakenForDeletions)
{
    // A server without sync tokens (its report gives none) lists its members; the listing stops
    // after the collection.
    const QByteArray whole = multistatus(CollectionListed + OneCardListed);
    // Cut just before the card's response, so the listing ends after the collection.
    const QByteArray cut = whole.left(whole.indexOf("<d:response><d:href>/c/a.vcf"));
    const struct {
        QByteArray answer;
        bool thenClose;
        QString message;
    } cases[] = {
        {cut, true, "The server %1 cannot be reached"}, // the connection breaks
        {multistatus(CollectionListed + "<d:response><d:href>/c/a.vcf</d:href>"), false,
         "The server %1 gave an unexpected answer (207)."}, // not well-formed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // The pace is set for each request. Only the listing in the first case closes the
        // connection after answering. REPORT gets an empty multistatus, as from a server without
        // sync tokens.
        ScriptedServer breaking([&c, &breaking](const QByteArray& request) {
            const bool report = request.startsWith("REPORT");
            breaking.setPace({.thenClose = c.thenClose && !report});
            return report ? multistatus({}) : c.answer;
        });
        const SyncSummary summary = syncNow(folder(), {oneCardSyncedWith(breaking)}, {}, 5000);
        // Each case must give its own message, delete nothing and keep the one record.
        EXPECT_TRUE(summary.error.startsWith(c.message.arg(breaking.url().authority()))) << describe(summary);
        EXPECT_EQ(summary.deleted, 0) << describe(summary);
        EXPECT_EQ(namesOf("Mary"), QStringList({"Ann Lee"}));
    }
}

TEST_F(FailureTest, ServerErrorsAndSilenceGiveClearMessagesAndTouchNothing)
{
    const struct {
        QByteArray answer;
        QString message;
    } cases[] = {
        {"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n",
         "The server %1 has a problem of its own (503): nothing more was changed; the next sync finishes the work."},
        {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n\r\noops!",
         "The server %1 has a problem of its own (500): nothing more was changed; the next sync finishes the work."},
        // Silent: the listing that comes first waits longer than other requests, and says so.
        {{}, "The server %1 did not answer within 2 seconds. The records are as they were; the next sync catches up."},
    };
    const QByteArray before = contents(path<PhoneRecord>());
    for (const auto& c : cases) {
        ScriptedServer broken(c.answer);
        // This local target hides the fixture's one and points at the scripted server, which
        // answers every request with the same bytes.
        SyncTarget target{SyncTarget::Kind::AddressRecords,
                          "Mary",
                          {broken.url(), "alice", "secret"},
                          broken.url().resolved(QUrl("/alice/contacts/"))};
        const SyncSummary summary = syncNow(folder(), {target}, {}, 1000, 2000);
        EXPECT_EQ(summary.error, c.message.arg(broken.url().authority())) << describe(summary);
        // Every failure case must leave the record file unchanged.
        EXPECT_EQ(contents(path<PhoneRecord>()), before);
    }
}

TEST_F(FailureTest, ARedirectToAnotherServerGetsNoLogin)
{
    // The second server listens on another loopback address and tells what it was sent.
    QTcpServer elsewhere;
    // A second loopback address makes the redirect target a different host from the redirecting
    // server, while staying on this machine.
    ASSERT_TRUE(elsewhere.listen(QHostAddress("127.0.0.2"), 0));
    QByteArray seen;
    QObject::connect(&elsewhere, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = elsewhere.nextPendingConnection();
        // Records every byte the second server gets and answers 503 each time, so the sync ends
        // with that error.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&seen, socket] {
            seen += socket->readAll();
            socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
        });
    });
    ScriptedServer redirecting(QStringLiteral("HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.2:%1/alice/"
                                              "contacts/\r\nContent-Length: 0\r\n\r\n")
                                   .arg(elsewhere.serverPort())
                                   .toUtf8());
    SyncTarget target{SyncTarget::Kind::AddressRecords,
                      "Mary",
                      {redirecting.url(), "alice", "secret"},
                      redirecting.url().resolved(QUrl("/alice/contacts/"))};
    const SyncSummary summary = syncNow(folder(), {target}, {}, 5000);
    EXPECT_TRUE(summary.error.contains("503")) << describe(summary);
    // The request did follow the redirect, as a REPORT on the new path. After lowercasing, its
    // bytes contain no authorization header in any letter case.
    EXPECT_TRUE(seen.startsWith("REPORT /alice/contacts/")) << seen.toStdString();
    EXPECT_FALSE(seen.toLower().contains("authorization")) << seen.toStdString();
}

} // namespace
} // namespace ves::sync::testing
