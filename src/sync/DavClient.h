#pragma once

#include "sync/DavTypes.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;

namespace ves::sync {

// One answer of the server. A transport failure, a refused address, a timeout or a cancel has
// no status and says why in `failure`; a status outside 2xx is left to the caller, who knows
// which ones it expects (a 412, a 404).
struct DavReply {
    int status = 0;
    QByteArray body;     // empty when the answer went to a BodyReader
    QByteArray etag;     // the ETag header, as sent (quotes and all)
    QByteArray location; // the Location header
    QString failure;     // empty when the server answered
    bool cancelled = false;

    bool answered() const { return failure.isEmpty() && !cancelled; }
    bool success() const { return answered() && status >= 200 && status < 300; }
};

// The WebDAV requests of a sync, one at a time, over Qt Network. A request waits for its answer
// in a local event loop, so the program's windows go on while it runs. Basic authentication is
// sent with every request; https checks the server's certificate against the system's
// certificates (a certificate that does not check out fails the request and names the server);
// plain http is refused unless the server is this computer.
class DavClient {
public:
    explicit DavClient(ServerAccount account);
    ~DavClient();
    DavClient(const DavClient&) = delete;
    DavClient& operator=(const DavClient&) = delete;

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // A request waits this long for the next bytes of its answer (30 s unless set).
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    // A listing of a whole collection waits this long for the first bytes of its answer (10
    // minutes unless set): a server may think long over a big collection before it says a word.
    // Once the answer comes, the wait between its pieces is setTimeout's again.
    void setListingTimeout(int milliseconds) { m_listingTimeout = milliseconds; }
    // Ends the request under way and every later one as cancelled.
    void cancel();
    // A request waits for its answer taking no clicks or keys (they wait in the queue), so that
    // no window acts in the middle of a sync. Once a modal box holds the windows (the progress
    // box with its Cancel), the waits take them, the wait under way included.
    void letInputThrough();
    bool cancelled() const { return m_cancelled; }

    // Sends one request and waits for its answer. Follows up to five redirects (the
    // /.well-known addresses redirect), to addresses that pass the same check; the login goes
    // only to the server the request was meant for, never to another one a redirect names.
    DavReply send(const QByteArray& verb, const QUrl& url, const QByteArray& body = {}, const Headers& headers = {});

    // Takes the bytes of an answer piece by piece, as they come.
    using BodyReader = std::function<void(const QByteArray& piece)>;
    // A request that lists a whole collection, sent as send() does, with the listing's patience
    // for the first bytes. The body of a 2xx answer goes to `read` as it comes, never into the
    // reply, so a long listing is never held whole; another answer keeps its body in the reply.
    DavReply list(const QByteArray& verb, const QUrl& url, const QByteArray& body, const Headers& headers,
                  const BodyReader& read);

    DavReply propfind(const QUrl& url, int depth, const QByteArray& body);
    DavReply report(const QUrl& url, int depth, const QByteArray& body);
    DavReply get(const QUrl& url);
    // A PUT of a changed resource goes with If-Match on its ETag; a new one (empty etag) with
    // If-None-Match: *, so that neither overwrites what another client put there meanwhile.
    DavReply put(const QUrl& url, const QByteArray& body, const QByteArray& contentType, const QByteArray& etag);
    DavReply remove(const QUrl& url, const QByteArray& etag);
    DavReply mkcol(const QUrl& url, const QByteArray& body);

    const ServerAccount& account() const { return m_account; }
    // The server as the messages name it: "dav.example.org" or "127.0.0.1:5232".
    QString serverName() const;
    // Why a request to this address is refused (plain http to another computer, an address
    // that is neither http nor https), or an empty text.
    static QString refusal(const QUrl& url);
    // Whether both addresses name the same server (scheme, host and port).
    static bool sameServer(const QUrl& a, const QUrl& b);
    // The message for an answer that is not what the request wanted: a failure as told, or
    // the status in words (401: the login; 5xx: the server's error).
    QString problem(const DavReply& reply) const;

private:
    // How a request waits and where its answer goes.
    struct Receiving {
        int firstBytesTimeout = 0;
        const BodyReader* read = nullptr; // none: the answer into DavReply::body
    };
    DavReply sendFollowingRedirects(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                                    const Headers& headers, const Receiving& receiving);
    DavReply sendOnce(const QByteArray& verb, const QUrl& url, const QByteArray& body, const Headers& headers,
                      bool withLogin, const Receiving& receiving);

    ServerAccount m_account;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply* m_running = nullptr;
    QEventLoop* m_waiting = nullptr; // the wait of the request under way
    bool m_inputThrough = false;
    int m_timeout = 30000;
    int m_listingTimeout = 600000;
    bool m_cancelled = false;
};

} // namespace ves::sync
