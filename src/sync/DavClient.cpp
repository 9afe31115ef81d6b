/*
 * Carries each WebDAV request of a sync through Qt Network and turns what comes back into a
 * DavReply. send() and list() both go through sendFollowingRedirects(), which calls sendOnce()
 * once per address, checks each redirect target and gives the login only to the server first
 * asked. sendOnce() refuses cancelled or disallowed addresses, waits in a local event loop under a
 * silence timer, and hands 2xx listing bodies to the reader as they come. It then sorts the
 * finished reply into timeout, cancel, certificate failure, transport failure or a plain status.
 * m_running and m_waiting point at the request under way, so cancel() and letInputThrough() can
 * reach it from inside that wait.
 */
#include "sync/DavClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QStringList>
#include <QTimer>

namespace ves::sync {

namespace {

// Counts redirects followed, not requests: the sixth 3xx in a row ends the chain with a failure,
// so at most six requests go out for one send().
constexpr int MaxRedirects = 5;
// How far Qt's network thread reads a listing ahead of its reader. At the record limit a server on
// this computer sends a listing of megabytes at once, which the thread would otherwise hold whole
// while the reader goes through it.
constexpr qint64 ListingReadAhead = 256 * 1024;

// Localhost by name in any case, or an IP literal that QHostAddress parses and reports as loopback
// (127.x.x.x, ::1); any other name, even one that resolves to this computer, is not loopback.
bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString hostOf(const QUrl& url)
{
    return url.port() > 0 ? url.host() + QLatin1Char(':') + QString::number(url.port()) : url.host();
}

// The connection failed after the answer had begun: what came is not the whole answer.
bool brokenOff(QNetworkReply::NetworkError error)
{
    // Takes two ranges of QNetworkReply's error enum, the connection errors and the protocol
    // errors, by their order in Qt's declaration; content and HTTP-status errors such as
    // ContentNotFoundError fall outside both.
    return (error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::UnknownNetworkError)
        || (error >= QNetworkReply::ProtocolUnknownError && error <= QNetworkReply::ProtocolFailure);
}

} // namespace

DavClient::DavClient(ServerAccount account)
    : m_account(std::move(account))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are followed here, so that a PROPFIND stays a PROPFIND and each address is checked.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// A request still waiting is aborted, so its reply ends before the network manager that made it is
// destroyed with this client.
DavClient::~DavClient()
{
    if (m_running)
        m_running->abort();
}

void DavClient::cancel()
{
    // Set before the abort, so that sendOnce() reads the ended reply as cancelled rather than as a
    // transport failure, and every later sendOnce() returns at once without sending.
    m_cancelled = true;
    if (m_running)
        m_running->abort();
}

void DavClient::letInputThrough()
{
    // Stays set for the rest of the client's life: the quit wakes the loop, sendOnce() finds the
    // reply not finished and calls exec() again, this time with AllEvents.
    m_inputThrough = true;
    if (m_waiting)
        m_waiting->quit();
}

QString DavClient::serverName() const
{
    return hostOf(m_account.server);
}

// Checks in order: a valid URL with a host and an http or https scheme (any case), then plain http
// only to a loopback host; https passes with any host. Static, since it needs no account.
QString DavClient::refusal(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QCoreApplication::translate("Vesmarin", "\"%1\" is not a server address (https://server/...).")
            .arg(url.toDisplayString());
    if (scheme == QLatin1String("http") && !isLoopback(url.host()))
        return QCoreApplication::translate(
                   "Vesmarin",
                   "The server %1 would be reached over plain http, which sends the password "
                   "unprotected; plain http is only used with this computer (localhost). Use an "
                   "https address.")
            .arg(hostOf(url));
    return {};
}

// Checks in order: a cancel first, then a failure text as sendOnce() or a redirect wrote it, then
// the known statuses; 500 and above share one message, and anything else, a 2xx included, gets the
// unexpected-answer text with its number.
QString DavClient::problem(const DavReply& reply) const
{
    if (reply.cancelled)
        return QCoreApplication::translate("Vesmarin", "The sync was cancelled.");
    if (!reply.failure.isEmpty())
        return reply.failure;
    const QString server = serverName();
    switch (reply.status) {
    case 401:
        return QCoreApplication::translate(
                   "Vesmarin", "The server %1 refused the login \"%2\": check the account's login and password.")
            .arg(server, m_account.login);
    case 403:
        return QCoreApplication::translate("Vesmarin",
                                           "The server %1 does not allow this account to do that (403 Forbidden).")
            .arg(server);
    case 404:
        return QCoreApplication::translate(
                   "Vesmarin", "The server %1 does not have the address book or task list any more (404 Not Found).")
            .arg(server);
    case 412:
        return QCoreApplication::translate(
                   "Vesmarin", "The record was changed on the server %1 meanwhile (412 Precondition Failed).")
            .arg(server);
    default:
        break;
    }
    if (reply.status >= 500)
        return QCoreApplication::translate("Vesmarin",
                                           "The server %1 has a problem of its own (%2): nothing more was changed; "
                                           "the next sync finishes the work.")
            .arg(server)
            .arg(reply.status);
    return QCoreApplication::translate("Vesmarin", "The server %1 gave an unexpected answer (%2).")
        .arg(server)
        .arg(reply.status);
}

// The ordinary wait for the first bytes and no reader: the whole body lands in DavReply::body.
DavReply DavClient::send(const QByteArray& verb, const QUrl& url, const QByteArray& body, const Headers& headers)
{
    return sendFollowingRedirects(verb, url, body, headers, {m_timeout, nullptr});
}

// The listing's longer wait for the first bytes; `read` is passed by address, which holds because
// sendOnce() has finished with it before list() returns.
DavReply DavClient::list(const QByteArray& verb, const QUrl& url, const QByteArray& body, const Headers& headers,
                         const BodyReader& read)
{
    return sendFollowingRedirects(verb, url, body, headers, {m_listingTimeout, &read});
}

// `url` stays the first address for the whole chain: each hop is compared with it, so a redirect
// back to the first server gets the login again.
DavReply DavClient::sendFollowingRedirects(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                                           const Headers& headers, const Receiving& receiving)
{
    QUrl at = url;
    for (int redirects = 0;; ++redirects) {
        DavReply reply = sendOnce(verb, at, body, headers, sameServer(at, url), receiving);
        // A 304 Not Modified, or a 3xx without Location, is returned as it is, so the caller sees
        // that status.
        const bool redirect = reply.answered() && reply.status >= 300 && reply.status < 400 && reply.status != 304
            && !reply.location.isEmpty();
        if (!redirect)
            return reply;
        if (redirects == MaxRedirects) {
            reply.failure = QCoreApplication::translate(
                                "Vesmarin", "The server %1 sends the request round in circles (too many redirects).")
                                .arg(serverName());
            return reply;
        }
        // A relative Location is resolved against the address just asked, not the first one: /a/b
        // redirecting to ../c leads to /c.
        const QUrl next = at.resolved(QUrl::fromEncoded(reply.location));
        // Only a step down from https is stopped here; an http target still meets refusal() in the
        // next sendOnce(), so http to another computer fails there.
        if (at.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
            reply.failure =
                QCoreApplication::translate("Vesmarin",
                                            "The server %1 redirects from https to an unprotected address (%2); "
                                            "the sync was stopped.")
                    .arg(serverName(), next.toDisplayString());
            return reply;
        }
        at = next;
    }
}

bool DavClient::sameServer(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

DavReply DavClient::sendOnce(const QByteArray& verb, const QUrl& url, const QByteArray& body, const Headers& headers,
                             bool withLogin, const Receiving& receiving)
{
    DavReply result;
    // A cancelled client sends nothing: the result is marked cancelled with status 0 before any
    // network use.
    if (m_cancelled) {
        result.cancelled = true;
        return result;
    }
    // Every address of a redirect chain passes this check again here, not only the first one.
    if (const QString refused = refusal(url); !refused.isEmpty()) {
        result.failure = refused;
        return result;
    }

    QNetworkRequest request(url);
    // Basic credentials are login:password in UTF-8, base64-coded; an empty login sends no
    // Authorization header at all, and withLogin false keeps it from any server other than the one
    // first asked.
    const QByteArray credentials = (m_account.login + QLatin1Char(':') + m_account.password).toUtf8();
    if (withLogin && !m_account.login.isEmpty())
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    request.setRawHeader("User-Agent", "Vesmarin");
    // The caller's headers are set after the defaults, so a caller's User-Agent replaces this one;
    // the XML Content-Type is added only when a body goes out and the caller named no type.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    if (!body.isEmpty() && !request.hasRawHeader("Content-Type"))
        request.setRawHeader("Content-Type", "application/xml; charset=utf-8");

    // m_running is what cancel() and the destructor abort while the event loop below runs.
    QNetworkReply* reply = m_network->sendCustomRequest(request, verb, body);
    m_running = reply;
    QStringList certificateErrors;
    // The slot calls no ignoreSslErrors(), so Qt lets the handshake fail; it only gathers the
    // texts for the message after the wait.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&certificateErrors](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            certificateErrors << error.errorString();
    });

    // A server that stops answering: the wait restarts with every piece that comes or goes. Until
    // the answer's first bytes the wait is the request's own (a listing's is longer), then the
    // ordinary one between pieces.
    bool timedOut = false;
    int timedOutAfter = 0; // ms: the wait that ran out (an abort may restart the timer)
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(receiving.firstBytesTimeout);
    // Connected with the reply as context, so the slot cannot run once the reply is deleted.
    QObject::connect(&silence, &QTimer::timeout, reply, [&timedOut, &timedOutAfter, &silence, reply] {
        timedOut = true;
        timedOutAfter = silence.interval();
        reply->abort();
    });
    // m_timeout is copied when the request starts, so a setTimeout() during the wait takes effect
    // only with the next request.
    const auto answerCame = [&silence, ordinary = m_timeout] {
        silence.setInterval(ordinary);
        silence.start();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &silence, answerCame);
    // Qt does not always tell a connection closed before the announced length as an error.
    qint64 received = 0, announced = -1;
    // downloadProgress gives -1 as the total when no length was announced, and no count is below
    // that, so received < announced later means only a connection closed short of an announced
    // length.
    QObject::connect(reply, &QNetworkReply::downloadProgress, &silence,
                     [&received, &announced, &answerCame](qint64 bytes, qint64 total) {
                         received = bytes;
                         announced = total;
                         answerCame();
                     });
    // Each piece sent restarts the timer with its current interval, so a slow upload of a large
    // body does not count as silence.
    QObject::connect(reply, &QNetworkReply::uploadProgress, &silence, qOverload<>(&QTimer::start));
    silence.start();

    // A successful answer goes to the reader as it comes; another one is kept for the caller.
    const auto readerTakes = [reply, &receiving] {
        // The status is looked up at each call, so once a 4xx listing's headers have come its body
        // is left unread here and read whole into the reply after the wait.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return receiving.read && status >= 200 && status < 300;
    };
    if (receiving.read) {
        // The read buffer limit makes Qt stop reading from the socket once this many bytes wait
        // unread; the readyRead slot drains them at every signal.
        reply->setReadBufferSize(ListingReadAhead);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &receiving, &readerTakes] {
            if (readerTakes())
                (*receiving.read)(reply->readAll());
        });
    }

    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // m_waiting lets letInputThrough() quit this loop; it is cleared right after the wait, so no
    // pointer to this stack loop outlives the call.
    m_waiting = &wait;
    // letInputThrough() ends a wait that holds input back, and it goes on taking it.
    while (!reply->isFinished())
        wait.exec(m_inputThrough ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    m_waiting = nullptr;
    // The timer stops before the reply is read or deleted, so no timeout slot can reach a finished
    // reply.
    silence.stop();
    m_running = nullptr;

    // No status attribute means no HTTP answer at all, which gives 0.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.status = status.isValid() ? status.toInt() : 0;
    // An aborted reply is closed, and then nothing is read from it.
    if (reply->isOpen()) {
        if (readerTakes()) {
            if (const QByteArray rest = reply->readAll(); !rest.isEmpty())
                (*receiving.read)(rest);
        } else {
            result.body = reply->readAll();
        }
    }
    // Headers are taken even from a failed reply; the branches below clear only the status, and
    // the body only in the transport-failure branch.
    result.etag = reply->rawHeader("ETag");
    result.location = reply->rawHeader("Location");
    const QString server = hostOf(url);
    // The first case that holds decides: a timeout, then a cancel, then a certificate failure,
    // then a transport failure; when none holds the HTTP status stands as it came.
    if (timedOut) {
        result.status = 0;
        // Seconds rounded up: a wait of 30000 ms reads 30, one of 1500 ms reads 2.
        result.failure =
            QCoreApplication::translate("Vesmarin",
                                        "The server %1 did not answer within %2 seconds. The records are as they "
                                        "were; the next sync catches up.")
                .arg(server)
                .arg((timedOutAfter + 999) / 1000);
    } else if (m_cancelled) {
        result.status = 0;
        result.cancelled = true;
    } else if (!certificateErrors.isEmpty() || reply->error() == QNetworkReply::SslHandshakeFailedError) {
        result.status = 0;
        result.failure =
            QCoreApplication::translate("Vesmarin",
                                        "The certificate of the server %1 does not check out (%2), so the sync "
                                        "was stopped and nothing was sent to it.")
                .arg(server,
                     certificateErrors.isEmpty() ? reply->errorString() : certificateErrors.join(QStringLiteral("; ")));
    } else if (result.status == 0 || brokenOff(reply->error()) || received < announced) {
        // Reached with no status, a broken-off connection or fewer bytes than announced; the
        // partial body is dropped so the caller never parses part of an answer.
        result.status = 0;
        result.body.clear();
        result.failure =
            QCoreApplication::translate("Vesmarin",
                                        "The server %1 cannot be reached (%2). The records are as they were; the "
                                        "next sync catches up.")
                .arg(server, reply->errorString());
    }
    // Deleted now, not later: a later delete would wait for the end of the whole sync, which runs
    // inside one event, and keep every answer of it in memory until then.
    delete reply;
    return result;
}

DavReply DavClient::propfind(const QUrl& url, int depth, const QByteArray& body)
{
    // Depth goes as a number: 0 asks about the address itself, 1 about it and its direct members.
    return send("PROPFIND", url, body, {{"Depth", QByteArray::number(depth)}});
}

DavReply DavClient::report(const QUrl& url, int depth, const QByteArray& body)
{
    return send("REPORT", url, body, {{"Depth", QByteArray::number(depth)}});
}

DavReply DavClient::get(const QUrl& url)
{
    return send("GET", url);
}

DavReply DavClient::put(const QUrl& url, const QByteArray& body, const QByteArray& contentType, const QByteArray& etag)
{
    // The caller names the Content-Type here, so sendOnce() adds no XML type of its own.
    Headers headers{{"Content-Type", contentType}};
    // With If-None-Match: * the server answers 412 when something already sits at the address.
    if (etag.isEmpty())
        headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    else
        headers.append(qMakePair(QByteArray("If-Match"), etag));
    return send("PUT", url, body, headers);
}

DavReply DavClient::remove(const QUrl& url, const QByteArray& etag)
{
    // With no etag the DELETE carries no condition and removes whatever is there.
    Headers headers;
    if (!etag.isEmpty())
        headers.append(qMakePair(QByteArray("If-Match"), etag));
    return send("DELETE", url, {}, headers);
}

DavReply DavClient::mkcol(const QUrl& url, const QByteArray& body)
{
    return send("MKCOL", url, body);
}

} // namespace ves::sync
