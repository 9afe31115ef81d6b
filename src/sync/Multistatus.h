#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace ves::sync {

// One property of a WebDAV answer, as far as a sync needs it.
struct DavProperty {
    QString text;             // the element's text (an ETag, a display name, a card)
    QStringList hrefs;        // the <href> elements inside (home sets, principals)
    QStringList children;     // the inner elements as "namespace|name" (a resource type)
    QStringList components;   // the name="..." of <comp> elements (supported components)
    QStringList cardVersions; // the vCard versions of <address-data-type> elements, in their order
};

// One <response> of a 207 Multi-Status answer: its href, the properties found (status 200)
// and the status of a response without properties (404 for a member gone, in a sync report).
struct DavResponse {
    QString href;
    int status = 200;
    // By "namespace|name". A list, not a hash: a response holds a few properties, and a hash's
    // smallest table is kilobytes, which at thousands of responses is most of a sync's memory.
    std::vector<std::pair<QString, DavProperty>> properties;

    const DavProperty* property(const char* ns, const char* name) const;
};

struct Multistatus {
    std::vector<DavResponse> responses;
    QString syncToken;  // the report's new sync token, when it is a sync-collection answer
    bool valid = false; // the answer was a well-formed multistatus
};

// Reads a 207 answer as it comes, piece by piece: each <response> goes to the callback as soon as
// its end is read, so a long listing is never held whole. Responses handed over before a damage
// further on stay handed over: a caller that needs the whole answer keeps them aside until
// finish() says it was sound.
class MultistatusReader {
public:
    using OnResponse = std::function<void(DavResponse&& response)>;
    explicit MultistatusReader(OnResponse onResponse);
    ~MultistatusReader();
    MultistatusReader(const MultistatusReader&) = delete;
    MultistatusReader& operator=(const MultistatusReader&) = delete;

    void addData(const QByteArray& piece);
    // After the last piece: whether the answer was a whole, well-formed multistatus.
    bool finish();
    // The sync-collection report's new token (empty in other answers).
    const QString& syncToken() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Reads a whole 207 answer; never throws, a damaged answer gives valid == false (with the
// responses read before the damage).
Multistatus parseMultistatus(const QByteArray& xml);

inline constexpr const char* DavNs = "DAV:";
inline constexpr const char* CardNs = "urn:ietf:params:xml:ns:carddav";
inline constexpr const char* CalNs = "urn:ietf:params:xml:ns:caldav";

// The key of a property in DavResponse::properties.
QString propertyKey(const char* ns, const char* name);

// An href of an answer made absolute against the address it was asked at.
QUrl resolveHref(const QUrl& base, const QString& href);

// Text escaped for an XML element or attribute.
QByteArray xmlEscaped(const QString& text);

} // namespace ves::sync
