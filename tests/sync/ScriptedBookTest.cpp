// Against an address book the test plays: the vCard version of a new card (the one the address
// book lists first among those it takes), the requests of a sync with nothing to do, and a
// listing the server thinks long over.

#include "ScriptedServer.h"
#include "SyncFixture.h"

#include <QDir>

namespace ves::sync::testing {
namespace {

// An address book that starts empty, lists the vCard versions it takes as `supported` (the inside
// of its supported-address-data), and keeps the body of each PUT.
struct AddressBook {
    explicit AddressBook(QByteArray supported)
        : server([this, supported](const QByteArray& request) {
            requests << request.left(request.indexOf(' '));
            if (request.startsWith("REPORT"))
                return multistatus("<d:sync-token>t1</d:sync-token>");
            if (request.startsWith("PROPFIND"))
                return multistatus("<d:response><d:href>/c/</d:href><d:propstat><d:prop>" + supported
                                   + "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>");
            if (request.startsWith("PUT")) {
                puts << request.mid(request.indexOf("\r\n\r\n") + 4);
                return QByteArray("HTTP/1.1 201 Created\r\nETag: \"e") + QByteArray::number(puts.size())
                    + "\"\r\nContent-Length: 0\r\n\r\n";
            }
            return QByteArray("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
        })
    {}
    SyncTarget target() const
    {
        return {SyncTarget::Kind::AddressRecords,
                "Mary",
                {server.url(), "alice", "secret"},
                server.url().resolved(QUrl("/c/"))};
    }
    QByteArrayList puts;
    QByteArrayList requests; // the verbs, in order
    ScriptedServer server;
};

class ScriptedBookTest : public SyncFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        add<PhoneRecord>({address("Ann Lee", "555-0100", "Mary")});
    }
};

TEST_F(ScriptedBookTest, ANewCardIsWrittenInTheVersionTheAddressBookListsFirst)
{
    const auto type = [](const char* version) {
        return QByteArray("<card:address-data-type content-type=\"text/vcard\" version=\"") + version + "\"/>";
    };
    const auto supported = [](const QByteArray& types) {
        return "<card:supported-address-data xmlns:card=\"urn:ietf:params:xml:ns:carddav\">" + types
            + "</card:supported-address-data>";
    };
    const struct {
        QByteArray listed;
        const char* version;
        const char* numberLine;
    } cases[] = {
        {supported(type("4.0") + type("3.0")), "VERSION:4.0", "TEL;VALUE=text;TYPE=home,voice:555-0100"},
        {supported("<card:address-data-type content-type=\"application/vcard+json\" version=\"4.0\"/>" + type("4.0")),
         "VERSION:4.0", "TEL;VALUE=text;TYPE=home,voice:555-0100"},
        {supported(type("3.0") + type("4.0")), "VERSION:3.0", "TEL;TYPE=HOME,VOICE:555-0100"},
        // No attributes: a vCard 3.0.
        {supported("<card:address-data-type/>" + type("4.0")), "VERSION:3.0", "TEL;TYPE=HOME,VOICE:555-0100"},
        // An address book that does not say.
        {"", "VERSION:3.0", "TEL;TYPE=HOME,VOICE:555-0100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed.toStdString());
        QFile::remove(folder() + "/Sync.state");
        AddressBook book(c.listed);
        const SyncSummary summary = syncNow(folder(), {book.target()}, {}, 5000);
        EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
        ASSERT_EQ(book.puts.size(), 1);
        const QByteArrayList lines = book.puts.front().split('\n');
        EXPECT_TRUE(lines.contains(QByteArray(c.version) + '\r')) << book.puts.front().toStdString();
        EXPECT_TRUE(lines.contains(QByteArray(c.numberLine) + '\r')) << book.puts.front().toStdString();
    }
}

// The server's sync token says nothing changed there, and nothing changed here: one request.
TEST_F(ScriptedBookTest, ASyncWithNothingChangedMakesOneRequest)
{
    AddressBook book("");
    SyncSummary summary = syncNow(folder(), {book.target()}, {}, 5000);
    ASSERT_TRUE(summary.error.isEmpty()) << describe(summary);
    ASSERT_EQ(book.puts.size(), 1);
    book.requests.clear();
    summary = syncNow(folder(), {book.target()}, {}, 5000);
    EXPECT_EQ(describe(summary), describe(SyncSummary{}));
    EXPECT_EQ(book.requests, QByteArrayList({"REPORT"}));
}

// A big collection the server has not read yet: it thinks over its first listing longer than the
// wait between an answer's pieces, and the sync waits for it.
TEST_F(ScriptedBookTest, AListingTheServerThinksLongOverIsWaitedFor)
{
    AddressBook book("");
    ASSERT_TRUE(syncNow(folder(), {book.target()}, {}, 5000).error.isEmpty());
    book.requests.clear();
    book.server.setPace({.firstBytesMs = 1500});
    const SyncSummary summary = syncNow(folder(), {book.target()}, {}, 1000);
    EXPECT_EQ(describe(summary), describe(SyncSummary{}));
    EXPECT_EQ(book.requests, QByteArrayList({"REPORT"}));
}

// A server that names a card twice in one listing: it is one card, and it comes here once.
TEST_F(ScriptedBookTest, ACardListedTwiceComesOnce)
{
    const QByteArray member = "<d:response><d:href>/c/b.vcf</d:href><d:propstat><d:prop><d:getetag>\"1\"</d:getetag>"
                              "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    ScriptedServer server([&member](const QByteArray& request) -> QByteArray {
        if (request.contains("sync-collection"))
            return multistatus(member + member + "<d:sync-token>t1</d:sync-token>");
        if (request.contains("addressbook-multiget"))
            return multistatus("<d:response><d:href>/c/b.vcf</d:href><d:propstat><d:prop><d:getetag>\"1\"</d:getetag>"
                               "<card:address-data xmlns:card=\"urn:ietf:params:xml:ns:carddav\">BEGIN:VCARD\r\n"
                               "VERSION:3.0\r\nUID:b\r\nFN:Bob Hill\r\nN:Hill;Bob;;;\r\nTEL:555-0199\r\nEND:VCARD\r\n"
                               "</card:address-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
                               "</d:response>");
        if (request.startsWith("PUT"))
            return "HTTP/1.1 201 Created\r\nETag: \"2\"\r\nContent-Length: 0\r\n\r\n";
        return "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n";
    });
    const SyncTarget target{SyncTarget::Kind::AddressRecords,
                            "Mary",
                            {server.url(), "alice", "secret"},
                            server.url().resolved(QUrl("/c/"))};
    const SyncSummary summary = syncNow(folder(), {target}, {}, 5000);
    EXPECT_TRUE(summary.error.isEmpty()) << describe(summary);
    EXPECT_EQ(summary.received, 1);
    EXPECT_EQ(namesOf("Mary"), QStringList({"Ann Lee", "Bob Hill"}));
}

} // namespace
} // namespace ves::sync::testing
