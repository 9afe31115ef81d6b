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

// Reads one property element (the reader stands on its start) to its end.
DavProperty readProperty(QXmlStreamReader& xml)
{
    DavProperty property;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2)
                property.children << xml.namespaceUri().toString() + QLatin1Char('|') + xml.name().toString();
            if (is(xml, DavNs, "href")) {
                property.hrefs << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                --depth;
            } else if (is(xml, CalNs, "comp")) {
                property.components << xml.attributes().value(QLatin1String("name")).toString().toUpper();
            } else if (is(xml, CardNs, "address-data-type")) {
                // Without attributes an address data type is a vCard 3.0.
                const QXmlStreamAttributes attributes = xml.attributes();
                const QString type = attributes.hasAttribute(QLatin1String("content-type"))
                    ? attributes.value(QLatin1String("content-type")).toString()
                    : QStringLiteral("text/vcard");
                if (type.trimmed().compare(QLatin1String("text/vcard"), Qt::CaseInsensitive) == 0)
                    property.cardVersions << (attributes.hasAttribute(QLatin1String("version"))
                                                  ? attributes.value(QLatin1String("version")).toString().trimmed()
                                                  : QStringLiteral("3.0"));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (depth == 1)
                property.text += xml.text();
            break;
        default:
            break;
        }
    }
    return property;
}

void readPropstat(QXmlStreamReader& xml, DavResponse& response)
{
    std::vector<std::pair<QString, DavProperty>> found;
    int status = 200;
    while (xml.readNextStartElement()) {
        if (is(xml, DavNs, "prop")) {
            while (xml.readNextStartElement()) {
                const QString key = xml.namespaceUri().toString() + QLatin1Char('|') + xml.name().toString();
                found.emplace_back(key, readProperty(xml));
            }
        } else if (is(xml, DavNs, "status")) {
            status = statusOf(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    if (status >= 200 && status < 300)
        std::move(found.begin(), found.end(), std::back_inserter(response.properties));
}

DavResponse readResponse(QXmlStreamReader& xml)
{
    DavResponse response;
    while (xml.readNextStartElement()) {
        if (is(xml, DavNs, "href"))
            response.href = xml.readElementText().trimmed();
        else if (is(xml, DavNs, "status"))
            response.status = statusOf(xml.readElementText());
        else if (is(xml, DavNs, "propstat"))
            readPropstat(xml, response);
        else
            xml.skipCurrentElement();
    }
    return response;
}

} // namespace

Multistatus parseMultistatus(const QByteArray& body)
{
    Multistatus result;
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || !is(xml, DavNs, "multistatus"))
        return result;
    while (xml.readNextStartElement()) {
        if (is(xml, DavNs, "response"))
            result.responses.push_back(readResponse(xml));
        else if (is(xml, DavNs, "sync-token"))
            result.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    result.valid = !xml.hasError();
    return result;
}

} // namespace ves::sync
