// The listing of a collection: its answer read as it streams in, piece by piece, and the patience
// for a server that thinks long before it answers a listing.

#include "ScriptedServer.h"

#include "sync/DavClient.h"
#include "sync/Multistatus.h"

#include <gtest/gtest.h>

namespace ves::sync::testing {
namespace {

// ---- the answer read in pieces

// A sync report with what the sync reads: encoded and non-ASCII hrefs, a property missing (404
// propstat), a member gone, the properties of discovery, a card in CDATA, entities, a response
// inside an unknown element (not a response of the answer) and the token.
const QByteArray Answer = R"(<?xml version="1.0" encoding="utf-8"?>
<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav" xmlns:card="urn:ietf:params:xml:ns:carddav">
 <d:response>
  <d:href> /c/Ren%C3%A9e.vcf </d:href>
  <d:propstat><d:prop><d:getetag>"é1"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
  <d:propstat><d:prop><d:displayname/></d:prop><d:status>HTTP/1.1 404 Not Found</d:status></d:propstat>
 </d:response>
 <d:response><d:href>/c/gone.vcf</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>
 <x:extra xmlns:x="urn:x"><d:response><d:href>/not-one</d:href></d:response></x:extra>
 <d:response><d:href>/c/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/><card:addressbook/></d:resourcetype><d:current-user-principal><d:href> /p/<x:b xmlns:x="urn:x">alice</x:b>/ </d:href></d:current-user-principal><c:supported-calendar-component-set><c:comp name="vtodo"/><c:comp name="VEVENT"/></c:supported-calendar-component-set><card:supported-address-data><card:address-data-type content-type="text/vcard" version="4.0"/><card:address-data-type content-type="application/vcard+json" version="4.0"/><card:address-data-type/></card:supported-address-data><card:address-data><![CDATA[BEGIN:VCARD
FN:Tom & Jerry
END:VCARD]]></card:address-data><d:displayname>Tom &amp; Jerry — Büro</d:displayname></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
 <d:sync-token> http://example.org/sync/42 </d:sync-token>
</d:multistatus>
)";

// The expected reading of Answer, one line per response and one indented line per property, in
// document order. The href is trimmed of its spaces. The 404 propstat and the response inside
// x:extra leave no trace. Entities and CDATA come out as plain text, and component names are
// upper-cased. The three address-data-type elements give versions [4.0,3.0], where the element
// with no attributes counts as 3.0.
const QStringList AnswerRead = {
    "valid, token http://example.org/sync/42",
    "/c/Ren%C3%A9e.vcf 200",
    "  DAV:|getetag text [\"é1\"] hrefs [] children [] components [] versions []",
    "/c/gone.vcf 404",
    "/c/ 200",
    "  DAV:|resourcetype text [] hrefs [] children [DAV:|collection,urn:ietf:params:xml:ns:carddav|addressbook] "
    "components [] versions []",
    "  DAV:|current-user-principal text [] hrefs [/p/alice/] children [DAV:|href] components [] versions []",
    "  urn:ietf:params:xml:ns:caldav|supported-calendar-component-set text [] hrefs [] children "
    "[urn:ietf:params:xml:ns:caldav|comp,urn:ietf:params:xml:ns:caldav|comp] components [VTODO,VEVENT] versions []",
    "  urn:ietf:params:xml:ns:carddav|supported-address-data text [] hrefs [] children "
    "[urn:ietf:params:xml:ns:carddav|address-data-type,urn:ietf:params:xml:ns:carddav|address-data-type,"
    "urn:ietf:params:xml:ns:carddav|address-data-type] components [] versions [4.0,3.0]",
    "  urn:ietf:params:xml:ns:carddav|address-data text [BEGIN:VCARD\nFN:Tom & Jerry\nEND:VCARD] hrefs [] "
    "children [] components [] versions []",
    "  DAV:|displayname text [Tom & Jerry — Büro] hrefs [] children [] components [] versions []",
};

// Flattens a Multistatus into lines so that one EXPECT_EQ compares a whole reading and a failure
// prints every difference.
QStringList describe(const Multistatus& answer)
{
    // An empty list prints as "[]", so a property with no hrefs or children still yields a
    // fixed-shape line.
    const auto list = [](const QStringList& items) { return "[" + items.join(',') + "]"; };
    QStringList lines{QStringLiteral("%1, token %2").arg(answer.valid ? "valid" : "invalid", answer.syncToken)};
    for (const DavResponse& response : answer.responses) {
        lines << QStringLiteral("%1 %2").arg(response.href).arg(response.status);
        // Each property key is "namespace|localname", as the expected lines show, e.g.
        // "DAV:|getetag".
        for (const auto& [key, p] : response.properties)
            lines << QStringLiteral("  %1 text [%2] hrefs %3 children %4 components %5 versions %6")
                         .arg(key, p.text, list(p.hrefs), list(p.children), list(p.components), list(p.cardVersions));
    }
    return lines;
}

// The answer given to the reader in pieces of `size` bytes (0: through parseMultistatus, whole).
Multistatus readInPieces(const QByteArray& xml, qsizetype size)
{
    // Size 0 runs the same answer through the one-shot parser, so both readers are held to one
    // expected reading.
    if (size == 0)
        return parseMultistatus(xml);
    Multistatus answer;
    // The reader hands each complete response to this callback as soon as it has read it; the
    // callback collects them just as parseMultistatus would.
    MultistatusReader reader([&answer](DavResponse&& response) { answer.responses.push_back(std::move(response)); });
    // The last piece may be shorter, e.g. size 7 over 10 bytes gives pieces of 7 and 3. An empty
    // answer runs the loop zero times, so finish() sees no data at all.
    for (qsizetype at = 0; at < xml.size(); at += size)
        reader.addData(xml.mid(at, size));
    // Validity is known only after finish(), because a cut-off answer looks fine until its end.
    answer.valid = reader.finish();
    answer.syncToken = reader.syncToken();
    return answer;
}

// Pieces of 1 and 2 bytes split every tag, entity and multi-byte UTF-8 character. 64 splits some,
// and 0 reads the answer whole.
constexpr qsizetype PieceSizes[] = {1, 2, 7, 64, 0};

TEST(MultistatusReaderTest, AnAnswerReadsTheSameInPiecesOfEverySize)
{
    for (const qsizetype size : PieceSizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(describe(readInPieces(Answer, size)), AnswerRead);
    }
}

TEST(MultistatusReaderTest, ADamagedAnswerIsInvalidInPiecesOfEverySize)
{
    const struct {
        QByteArray xml;
        // The count also shows that responses read before the damage are still handed over, though
        // the answer is invalid.
        int responses; // the whole ones before the damage
    } cases[] = {
        {Answer.left(Answer.indexOf("<d:response><d:href>/c/</d:href>") + 60), 2},
        {Answer.left(Answer.indexOf("</d:multistatus>") + 10), 3},
        {"<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a</d:href></d:propstat></d:response></d:multistatus>",
         0},
        {"<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a<d:b/></d:href></d:response></d:multistatus>", 0},
        {"<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a</d:href></d:response><d:response>&nope;"
         "</d:response></d:multistatus>",
         1},
        {"<d:error xmlns:d=\"DAV:\"><d:response><d:href>/a</d:href></d:response></d:error>", 0},
        {"<multistatus><response><href>/a</href></response></multistatus>", 0}, // no DAV: namespace
        {"Internal Server Error", 0},
        {"", 0},
    };
    // Every damaged case is read at every piece size, so the verdict cannot depend on where a
    // piece boundary falls.
    for (const auto& c : cases) {
        for (const qsizetype size : PieceSizes) {
            SCOPED_TRACE(c.xml.toStdString() + " in pieces of " + std::to_string(size));
            const Multistatus answer = readInPieces(c.xml, size);
            EXPECT_FALSE(answer.valid);
            EXPECT_EQ(answer.responses.size(), std::size_t(c.responses));
        }
    }
}

// ---- the listing through the client

constexpr int Ordinary = 500;  // ms between pieces, and before the first bytes of another request
// Above Thinking, so a listing survives the thinking; below the fixed 1000 ms sync deadline in
// ScriptedBookTest plus Thinking.
constexpr int Listing = 3000;  // ms before the first bytes of a listing
// 1300 ms lies between 500 and 3000, so it fails an ordinary request but passes a listing's first
// wait.
constexpr int Thinking = 1300; // ms a server thinks before it answers: past Ordinary, within Listing

// The expected failure text. The tests below expect 1 second for the 500 ms wait and 3 for the
// 3000 ms one.
QString silence(const ScriptedServer& server, int seconds)
{
    return QStringLiteral("The server %1 did not answer within %2 seconds. The records are as they were; the next "
                          "sync catches up.")
        .arg(server.url().authority())
        .arg(seconds);
}

class ListingWaitTest : public ::testing::Test {
protected:
    ListingWaitTest()
        : client({server.url(), "alice", "secret"})
    {
        client.setTimeout(Ordinary);
        client.setListingTimeout(Listing);
    }

    // A PROPFIND Depth 1 as the sync lists a collection; the pieces of the answer as they came.
    DavReply list(QByteArrayList& pieces)
    {
        // Only list() takes the piece callback, and it is the call that gets the longer wait for
        // first bytes.
        return client.list("PROPFIND", server.url().resolved(QUrl("/c/")), "<d:propfind xmlns:d=\"DAV:\"/>",
                           {{"Depth", "1"}}, [&pieces](const QByteArray& piece) { pieces << piece; });
    }

    // The body is 6000 bytes to match the Content-Length in the canned answer on the next line.
    static QByteArray body() { return QByteArray(6000, 'x'); }
    // The server is declared before client so that it is already listening when the constructor
    // reads server.url().
    ScriptedServer server{"HTTP/1.1 207 Multi-Status\r\nContent-Length: 6000\r\n\r\n" + body()};
    DavClient client;
};

TEST_F(ListingWaitTest, AListingTheServerThinksLongOverIsWaitedFor)
{
    server.setPace({.firstBytesMs = Thinking});
    QByteArrayList pieces;
    const DavReply reply = list(pieces);
    EXPECT_TRUE(reply.success()) << reply.failure.toStdString();
    EXPECT_EQ(reply.status, 207);
    // Joining the pieces must give back every body byte, so nothing is lost while the client
    // waits.
    EXPECT_EQ(pieces.join(), body());
}

TEST_F(ListingWaitTest, AnotherRequestThatSlowStillTimesOut)
{
    server.setPace({.firstBytesMs = Thinking});
    // A Depth 0 PROPFIND through propfind() gets only the Ordinary wait, so Thinking makes it fail
    // after 1 second.
    const DavReply reply = client.propfind(server.url().resolved(QUrl("/c/")), 0, "<d:propfind xmlns:d=\"DAV:\"/>");
    EXPECT_EQ(reply.failure, silence(server, 1));
}

TEST_F(ListingWaitTest, AListingSilentPastItsWaitTimesOutNamingIt)
{
    // An empty answer makes the server never reply; the test's own client and server leave the
    // fixture's unused.
    ScriptedServer silent(QByteArray{});
    DavClient toSilent({silent.url(), "alice", "secret"});
    toSilent.setTimeout(Ordinary);
    toSilent.setListingTimeout(Listing);
    const DavReply reply = toSilent.list("REPORT", silent.url(), "<x/>", {}, [](const QByteArray&) {});
    EXPECT_FALSE(reply.answered());
    EXPECT_EQ(reply.failure, silence(silent, 3));
}

TEST_F(ListingWaitTest, OnceTheAnswerComesTheOrdinaryWaitHoldsBetweenItsPieces)
{
    // The headers and a first piece after the server's thinking, then nothing more.
    server.setPace({.firstBytesMs = Thinking, .pieceBytes = 1000, .betweenMs = 2 * Listing});
    QByteArrayList pieces;
    const DavReply reply = list(pieces);
    EXPECT_FALSE(reply.answered());
    EXPECT_EQ(reply.failure, silence(server, 1));
}

TEST_F(ListingWaitTest, AListingIsHandedOverAsItComesAndKeepsNoBody)
{
    // About 6050 bytes in 1500-byte pieces make five writes, 50 ms apart.
    server.setPace({.pieceBytes = 1500, .betweenMs = 50});
    QByteArrayList pieces;
    const DavReply reply = list(pieces);
    EXPECT_TRUE(reply.success()) << reply.failure.toStdString();
    // A successful listing keeps no copy of its body; the caller has only what the callback got.
    EXPECT_TRUE(reply.body.isEmpty());
    // At least 3, not 5, because the socket may join writes that arrive close together.
    EXPECT_GE(pieces.size(), 3);
    EXPECT_EQ(pieces.join(), body());
}

TEST_F(ListingWaitTest, AnErrorAnswerKeepsItsBodyForTheCaller)
{
    ScriptedServer refusing("HTTP/1.1 403 Forbidden\r\nContent-Length: 4\r\n\r\nnope");
    QByteArrayList pieces;
    const DavReply reply =
        client.list("REPORT", refusing.url(), "<x/>", {}, [&pieces](const QByteArray& piece) { pieces << piece; });
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.body, "nope");
    // An error status goes to reply.body and never to the callback, so the caller can show the
    // server's text.
    EXPECT_TRUE(pieces.isEmpty());
}

// Qt reads a listing only so far ahead of its reader: what is longer still comes whole, to the
// reader or, for an error, as the body.
TEST_F(ListingWaitTest, AnswersLongerThanTheReadAheadComeWhole)
{
    // 3 MiB is larger than the answer the client can buffer ahead of its reader, so this checks
    // that nothing is dropped once that buffer fills.
    const QByteArray big(3 * 1024 * 1024, 'y');
    for (const int status : {207, 500}) {
        SCOPED_TRACE(status);
        ScriptedServer large("HTTP/1.1 " + QByteArray::number(status)
                             + " Whatever\r\nContent-Length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big);
        QByteArray handed;
        const DavReply reply =
            client.list("REPORT", large.url(), "<x/>", {}, [&handed](const QByteArray& piece) { handed += piece; });
        EXPECT_EQ(reply.status, status) << reply.failure.toStdString();
        // 207 hands every byte to the callback and keeps no body; 500 does the reverse.
        EXPECT_EQ(handed.size(), status == 207 ? big.size() : 0);
        EXPECT_EQ(reply.body.size(), status == 207 ? 0 : big.size());
    }
}

TEST_F(ListingWaitTest, AnAnswerBrokenOffIsAFailureNotAShortAnswer)
{
    // The connection closes with 2000 of the 6000 bytes sent.
    ScriptedServer breaking("HTTP/1.1 207 Multi-Status\r\nContent-Length: 6000\r\n\r\n" + body().left(2000));
    breaking.setPace({.thenClose = true});
    const QUrl at = breaking.url().resolved(QUrl("/c/a.vcf"));
    QByteArrayList pieces;
    // Both requests run before either is checked; a GET and a listing must each report the cut as
    // unreachable, not as a short success.
    for (const DavReply& reply :
         {client.get(at),
          client.list("PROPFIND", at, "<x/>", {}, [&pieces](const QByteArray& piece) { pieces << piece; })}) {
        EXPECT_FALSE(reply.answered());
        EXPECT_TRUE(
            reply.failure.startsWith(QStringLiteral("The server %1 cannot be reached").arg(breaking.url().authority())))
            << reply.failure.toStdString();
        // An empty body shows that the 2000 bytes that did arrive were not passed off as the
        // answer.
        EXPECT_TRUE(reply.body.isEmpty());
    }
}

} // namespace
} // namespace ves::sync::testing
