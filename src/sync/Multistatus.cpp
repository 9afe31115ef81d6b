#include "sync/Multistatus.h"

#include <QXmlStreamReader>

namespace ves::sync {

QString propertyKey(const char* ns, const char* name)
{
    return QLatin1String(ns) + QLatin1Char('|') + QLatin1String(name);
}

const DavProperty* DavResponse::property(const char* ns, const char* name) const
{
    const QString key = propertyKey(ns, name);
    for (const auto& [found, property] : properties)
        if (found == key)
            return &property;
    return nullptr;
}

QUrl resolveHref(const QUrl& base, const QString& href)
{
    return base.resolved(QUrl(href.trimmed()));
}

QByteArray xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

namespace {

bool is(const QXmlStreamReader& xml, const char* ns, const char* name)
{
    return xml.namespaceUri() == QLatin1String(ns) && xml.name() == QLatin1String(name);
}

int statusOf(const QString& line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

} // namespace

// The reader goes token by token, so that it can stop wherever a piece ends and go on with the
// next one. Each open element has a frame saying what it is to the answer.
struct MultistatusReader::Private {
    enum class Frame {
        Root,           // <multistatus>
        Response,       // <response>
        Propstat,       // <propstat> of a response
        Prop,           // <prop> of a propstat
        Property,       // one property
        Inner,          // an element inside a property
        PropertyHref,   // an <href> inside a property, read with the text of what it holds
        HrefInner,      // an element inside such an <href>
        ResponseHref,   // the texts: an element that holds only text
        ResponseStatus, //
        PropstatStatus, //
        SyncToken,      //
        Skipped,        // anything else, with what it holds
    };

    explicit Private(OnResponse callback)
        : onResponse(std::move(callback))
    {}

    OnResponse onResponse;
    QXmlStreamReader xml;
    std::vector<Frame> open;
    bool ended = false;   // the root's end was read, or the answer is not a multistatus
    bool damaged = false; // not well-formed, or not a multistatus
    QString syncToken;

    DavResponse response;                                  // the <response> being read
    std::vector<std::pair<QString, DavProperty>> propstat; // the properties of its <propstat>
    int propstatStatus = 200;
    QString text;     // of the text element being read
    QString hrefText; // of the <href> inside a property being read

    DavProperty& property() { return propstat.back().second; }

    static bool isText(Frame frame)
    {
        return frame == Frame::ResponseHref || frame == Frame::ResponseStatus || frame == Frame::PropstatStatus
            || frame == Frame::SyncToken;
    }

    void read()
    {
        while (!ended && !xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                start();
                break;
            case QXmlStreamReader::EndElement:
                end();
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                characters();
                break;
            default:
                break;
            }
        }
        // Running out of bytes only means the next piece has not come yet.
        if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            damaged = true;
            ended = true;
        }
    }

    void start()
    {
        if (open.empty()) {
            const bool multistatus = is(xml, DavNs, "multistatus");
            damaged = !multistatus;
            ended = !multistatus;
            open.push_back(Frame::Root);
            return;
        }
        if (isText(open.back())) {
            // An href, a status or a token holds text only.
            damaged = true;
            ended = true;
            return;
        }
        open.push_back(childOf(open.back()));
        switch (open.back()) {
        case Frame::Response:
            response = {};
            break;
        case Frame::Propstat:
            propstat.clear();
            propstatStatus = 200;
            break;
        case Frame::Property:
            propstat.emplace_back(xml.namespaceUri().toString() + QLatin1Char('|') + xml.name().toString(),
                                  DavProperty());
            break;
        case Frame::PropertyHref:
        case Frame::Inner:
            startInProperty();
            break;
        default:
            if (isText(open.back()))
                text.clear();
            break;
        }
    }

    // What an element is, by where it lies.
    Frame childOf(Frame parent) const
    {
        switch (parent) {
        case Frame::Root:
            return is(xml, DavNs, "response")  ? Frame::Response
                : is(xml, DavNs, "sync-token") ? Frame::SyncToken
                                               : Frame::Skipped;
        case Frame::Response:
            return is(xml, DavNs, "href")    ? Frame::ResponseHref
                : is(xml, DavNs, "status")   ? Frame::ResponseStatus
                : is(xml, DavNs, "propstat") ? Frame::Propstat
                                             : Frame::Skipped;
        case Frame::Propstat:
            return is(xml, DavNs, "prop")  ? Frame::Prop
                : is(xml, DavNs, "status") ? Frame::PropstatStatus
                                           : Frame::Skipped;
        case Frame::Prop:
            return Frame::Property;
        case Frame::Property:
        case Frame::Inner:
            return is(xml, DavNs, "href") ? Frame::PropertyHref : Frame::Inner;
        case Frame::PropertyHref:
        case Frame::HrefInner:
            return Frame::HrefInner;
        default:
            return Frame::Skipped;
        }
    }

    // An element inside a property: what a sync wants of it.
    void startInProperty()
    {
        DavProperty& found = property();
        if (open[open.size() - 2] == Frame::Property)
            found.children << xml.namespaceUri().toString() + QLatin1Char('|') + xml.name().toString();
        if (open.back() == Frame::PropertyHref) {
            hrefText.clear();
        } else if (is(xml, CalNs, "comp")) {
            found.components << xml.attributes().value(QLatin1String("name")).toString().toUpper();
        } else if (is(xml, CardNs, "address-data-type")) {
            // Without attributes an address data type is a vCard 3.0.
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString type = attributes.hasAttribute(QLatin1String("content-type"))
                ? attributes.value(QLatin1String("content-type")).toString()
                : QStringLiteral("text/vcard");
            if (type.trimmed().compare(QLatin1String("text/vcard"), Qt::CaseInsensitive) == 0)
                found.cardVersions << (attributes.hasAttribute(QLatin1String("version"))
                                           ? attributes.value(QLatin1String("version")).toString().trimmed()
                                           : QStringLiteral("3.0"));
        }
    }

    void characters()
    {
        if (open.empty())
            return;
        const Frame in = open.back();
        if (isText(in))
            text += xml.text();
        else if (in == Frame::Property)
            property().text += xml.text();
        else if (in == Frame::PropertyHref || in == Frame::HrefInner)
            hrefText += xml.text();
    }

    void end()
    {
        const Frame closed = open.back();
        open.pop_back();
        switch (closed) {
        case Frame::Root:
            ended = true;
            break;
        case Frame::Response:
            if (onResponse)
                onResponse(std::move(response));
            response = {};
            break;
        case Frame::Propstat:
            if (propstatStatus >= 200 && propstatStatus < 300)
                std::move(propstat.begin(), propstat.end(), std::back_inserter(response.properties));
            propstat.clear();
            break;
        case Frame::PropertyHref:
            property().hrefs << hrefText.trimmed();
            break;
        case Frame::ResponseHref:
            response.href = text.trimmed();
            break;
        case Frame::ResponseStatus:
            response.status = statusOf(text);
            break;
        case Frame::PropstatStatus:
            propstatStatus = statusOf(text);
            break;
        case Frame::SyncToken:
            syncToken = text.trimmed();
            break;
        default:
            break;
        }
    }
};

MultistatusReader::MultistatusReader(OnResponse onResponse)
    : d(std::make_unique<Private>(std::move(onResponse)))
{}

MultistatusReader::~MultistatusReader() = default;

void MultistatusReader::addData(const QByteArray& piece)
{
    // The XML reader holds what it is given twice over (the bytes and their text), so a big piece
    // goes in in slices, each read before the next.
    constexpr qsizetype Slice = 16 * 1024;
    for (qsizetype at = 0; at < piece.size() && !d->ended; at += Slice) {
        d->xml.addData(piece.mid(at, Slice));
        d->read();
    }
}

bool MultistatusReader::finish()
{
    // An answer that stops before the root's end is cut short.
    return d->ended && !d->damaged;
}

const QString& MultistatusReader::syncToken() const
{
    return d->syncToken;
}

Multistatus parseMultistatus(const QByteArray& body)
{
    Multistatus result;
    MultistatusReader reader([&result](DavResponse&& response) { result.responses.push_back(std::move(response)); });
    reader.addData(body);
    result.valid = reader.finish();
    result.syncToken = reader.syncToken();
    return result;
}

} // namespace ves::sync
