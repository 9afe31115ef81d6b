/*
 * Finds and makes the address books and task lists of a CardDAV/CalDAV account. start() and
 * create() each queue their work on the event loop, build a fresh DavClient in Private and walk
 * the same chain. principal() finds the current-user-principal, homes() reads the home sets from
 * it, then listCollections() lists each home or make() creates one collection in it. A step that
 * fails leaves its message in Private::failure, which failed() carries; found() and created()
 * report success. A QPointer checks after each blocking part that the Discovery was not deleted
 * during the nested event loops of the requests.
 */
#include "sync/Discovery.h"

#include "sync/DavClient.h"
#include "sync/Multistatus.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QUuid>

namespace ves::sync {

namespace {

// Asks only for the principal's address; the answer is read as a 207 multistatus by
// parseMultistatus().
const QByteArray PrincipalQuery = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:current-user-principal/></d:prop></d:propfind>)";

// Both home sets in one PROPFIND on the principal, one for each service.
const QByteArray HomesQuery = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:card="urn:ietf:params:xml:ns:carddav" xmlns:cal="urn:ietf:params:xml:ns:caldav">
<d:prop><card:addressbook-home-set/><cal:calendar-home-set/></d:prop></d:propfind>)";

// resourcetype tells address books from calendars; the component set lets listCollections() skip
// calendars that cannot hold VTODO.
const QByteArray CollectionsQuery = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav">
<d:prop><d:resourcetype/><d:displayname/><cal:supported-calendar-component-set/></d:prop></d:propfind>)";

// An empty URL means the server named no home of that kind.
struct Homes {
    QUrl addressBooks;
    QUrl calendars;
};

// A trailing slash makes a relative name resolve inside the folder: /dav/cards resolved with x
// gives /dav/x, while /dav/cards/ gives /dav/cards/x.
QUrl asFolder(QUrl url)
{
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        url.setPath(path + QLatin1Char('/'));
    return url;
}

} // namespace

struct Discovery::Private {
    std::unique_ptr<DavClient> client;
    QString failure;

    // The principal's address: asked at the well-known address of either service, then at the
    // address the user gave.
    QUrl principal(const QUrl& server)
    {
        // Three tries in order: /.well-known/carddav, /.well-known/caldav, then the given address;
        // setPath replaces the given path and keeps scheme, host and port.
        QList<QUrl> candidates;
        for (const char* service : {"/.well-known/carddav", "/.well-known/caldav"}) {
            QUrl wellKnown = server;
            wellKnown.setPath(QLatin1String(service));
            candidates << wellKnown;
        }
        candidates << server;
        for (const QUrl& at : candidates) {
            const DavReply reply = client->propfind(at, 0, PrincipalQuery);
            // A transport failure, a cancel or a refused login stops the search at once; any other
            // answer but 207 only moves on to the next candidate.
            if (!reply.answered() || reply.status == 401) {
                failure = client->problem(reply);
                return {};
            }
            if (reply.status != 207)
                continue;
            // The first response that names a principal wins; its href is resolved against the
            // address that answered, so a relative href stays on that server.
            for (const DavResponse& response : parseMultistatus(reply.body).responses) {
                const DavProperty* found = response.property(DavNs, "current-user-principal");
                if (found && !found->hrefs.isEmpty())
                    return resolveHref(at, found->hrefs.first());
            }
        }
        // Reached when no candidate gave a 207 that names a principal.
        failure = QCoreApplication::translate("Vesmarin",
                                              "The server %1 does not offer address books or task lists (no CardDAV or "
                                              "CalDAV account found there).")
                      .arg(client->serverName());
        return {};
    }

    std::optional<Homes> homes(const QUrl& server)
    {
        const QUrl principalUrl = principal(server);
        if (principalUrl.isEmpty())
            return std::nullopt;
        const DavReply reply = client->propfind(principalUrl, 0, HomesQuery);
        // Any answer but 207 ends discovery here, with the status in words from problem().
        if (reply.status != 207) {
            failure = client->problem(reply);
            return std::nullopt;
        }
        Homes found;
        for (const DavResponse& response : parseMultistatus(reply.body).responses) {
            // If several responses name a home, the last one seen is kept.
            if (const DavProperty* cards = response.property(CardNs, "addressbook-home-set");
                cards && !cards->hrefs.isEmpty())
                found.addressBooks = asFolder(resolveHref(principalUrl, cards->hrefs.first()));
            if (const DavProperty* tasks = response.property(CalNs, "calendar-home-set");
                tasks && !tasks->hrefs.isEmpty())
                found.calendars = asFolder(resolveHref(principalUrl, tasks->hrefs.first()));
        }
        // Either home alone is enough; only both missing is a failure.
        if (found.addressBooks.isEmpty() && found.calendars.isEmpty()) {
            failure = QCoreApplication::translate(
                          "Vesmarin", "The server %1 names no place for address books or task lists for \"%2\".")
                          .arg(client->serverName(), client->account().login);
            return std::nullopt;
        }
        return found;
    }

    // Appends to `into`, so both homes fill one list; a false return leaves in it what was added
    // before.
    bool listCollections(const QUrl& home, std::vector<Collection>& into)
    {
        // Depth 1 lists the home itself and its members; the home's own response falls out below
        // unless it carries one of the two types.
        const DavReply reply = client->propfind(home, 1, CollectionsQuery);
        if (reply.status != 207) {
            failure = client->problem(reply);
            return false;
        }
        for (const DavResponse& response : parseMultistatus(reply.body).responses) {
            const DavProperty* type = response.property(DavNs, "resourcetype");
            if (!type)
                continue;
            const DavProperty* name = response.property(DavNs, "displayname");
            const DavProperty* components = response.property(CalNs, "supported-calendar-component-set");
            Collection collection;
            collection.url = asFolder(resolveHref(home, response.href));
            // An address book is taken without looking at components; a resource with both types
            // counts as an address book.
            if (type->children.contains(propertyKey(CardNs, "addressbook"))) {
                collection.kind = Collection::Kind::AddressBook;
            } else if (type->children.contains(propertyKey(CalNs, "calendar"))) {
                // A calendar that names no components takes every kind.
                if (components && !components->components.isEmpty()
                    && !components->components.contains(QLatin1String("VTODO")))
                    continue;
                collection.kind = Collection::Kind::TaskList;
            } else {
                continue;
            }
            // Without a display name the last path segment stands in: /dav/cards/family/ gives
            // "family".
            collection.displayName = name && !name->text.trimmed().isEmpty()
                ? name->text.trimmed()
                : collection.url.path().section(QLatin1Char('/'), -2, -2);
            // Duplicates by URL are dropped, so a collection seen under both homes is listed once.
            if (std::none_of(into.begin(), into.end(), [&](const Collection& c) { return c.url == collection.url; }))
                into.push_back(collection);
        }
        return true;
    }

    std::optional<Collection> make(const QUrl& home, Collection::Kind kind, const QString& displayName)
    {
        // A random UUID names the new folder inside the home, which homes() already ended with a
        // slash; asFolder() then adds the new folder's own slash.
        Collection collection{kind, asFolder(home.resolved(QUrl(QUuid::createUuid().toString(QUuid::WithoutBraces)))),
                              displayName};
        // The display name is escaped before it goes into the XML body.
        const QByteArray name = xmlEscaped(displayName);
        const bool tasks = kind == Collection::Kind::TaskList;
        const QByteArray type = tasks ? "<cal:calendar/>" : "<card:addressbook/>";
        const QByteArray components = tasks
            ? "<cal:supported-calendar-component-set><cal:comp name=\"VTODO\"/></cal:supported-calendar-component-set>"
            : "";
        const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<d:mkcol xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\" "
                                "xmlns:cal=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
                                "<d:resourcetype><d:collection/>"
            + type
            + "</d:resourcetype>"
              "<d:displayname>"
            + name + "</d:displayname>" + components + "</d:prop></d:set></d:mkcol>";
        DavReply reply = client->mkcol(collection.url, body);
        // Only a task list falls back, and only on a server answer that is neither a success nor a
        // 401; a 401, a cancel or a transport failure goes straight to the message.
        if (tasks && reply.answered() && !reply.success() && reply.status != 401) {
            // Servers without the extended MKCOL make calendars with MKCALENDAR.
            QByteArray calendar = body;
            calendar.replace("<d:mkcol ", "<cal:mkcalendar ").replace("</d:mkcol>", "</cal:mkcalendar>");
            // MKCALENDAR takes the same properties without resourcetype, so the exact resourcetype
            // text built above is cut out.
            calendar.replace("<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>", "");
            reply = client->send("MKCALENDAR", collection.url, calendar);
        }
        if (!reply.success()) {
            // A server refusal below 500 gets a message naming the collection and status; a
            // failure, a 401 or a 5xx is worded by problem().
            failure = reply.answered() && reply.status != 401 && reply.status < 500
                ? (tasks ? QCoreApplication::translate("Vesmarin",
                                                       "The server %1 did not make the new task list \"%2\" (%3).")
                         : QCoreApplication::translate("Vesmarin",
                                                       "The server %1 did not make the new address book \"%2\" (%3)."))
                      .arg(client->serverName(), displayName, QString::number(reply.status))
                : client->problem(reply);
            return std::nullopt;
        }
        return collection;
    }
};

Discovery::Discovery(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{}

Discovery::~Discovery()
{
    // Cancels the client, so a request still waiting ends as cancelled and later ones are not
    // sent.
    if (d->client)
        d->client->cancel();
}

void Discovery::start(const ServerAccount& account)
{
    // Queued with a zero timer, so the work starts after start() has returned; the account is
    // copied into the lambda.
    QTimer::singleShot(0, this, [this, account] {
        // Each run gets a new client, replacing any previous one.
        d->client = std::make_unique<DavClient>(account);
        // The requests wait in nested event loops, during which this object may be deleted; alive
        // turns null then, and the lambda returns without touching d or emitting.
        QPointer<Discovery> alive(this);
        const std::optional<Homes> homes = d->homes(account.server);
        if (!alive)
            return;
        std::vector<Collection> collections;
        // Listing stops at the first home that fails; a home the server did not name is skipped.
        bool ok = homes.has_value();
        if (ok && !homes->addressBooks.isEmpty())
            ok = d->listCollections(homes->addressBooks, collections);
        if (ok && !homes->calendars.isEmpty())
            ok = d->listCollections(homes->calendars, collections);
        if (!alive)
            return;
        if (ok)
            emit found(collections);
        else
            emit failed(d->failure);
    });
}

void Discovery::create(const ServerAccount& account, Collection::Kind kind, const QString& displayName)
{
    QTimer::singleShot(0, this, [this, account, kind, displayName] {
        d->client = std::make_unique<DavClient>(account);
        QPointer<Discovery> alive(this);
        const std::optional<Homes> homes = d->homes(account.server);
        if (!alive)
            return;
        std::optional<Collection> made;
        if (homes) {
            // Only the home of the wanted kind is needed; its absence is a failure with its own
            // message.
            const QUrl home = kind == Collection::Kind::AddressBook ? homes->addressBooks : homes->calendars;
            if (home.isEmpty())
                d->failure =
                    (kind == Collection::Kind::AddressBook
                         ? QCoreApplication::translate("Vesmarin", "The server %1 has no place for a new address book.")
                         : QCoreApplication::translate("Vesmarin", "The server %1 has no place for a new task list."))
                        .arg(d->client->serverName());
            else
                made = d->make(home, kind, displayName);
        }
        if (!alive)
            return;
        if (made)
            emit created(*made);
        else
            emit failed(d->failure);
    });
}

} // namespace ves::sync
