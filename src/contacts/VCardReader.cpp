#include "contacts/VCardReader.h"

#include "contacts/TextDecoding.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

namespace ves::contacts {

namespace {

struct LogicalLine {
    QByteArray text;
    int lineNumber = 0;  // of its first physical line
};

// The part before the first ':' that is not inside double quotes; the name and parameters.
qsizetype valueColon(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

bool isQuotedPrintable(QByteArrayView line)
{
    const qsizetype colon = valueColon(line);
    return colon > 0 && line.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// Physical lines joined into logical ones: a line that starts with a blank or a TAB continues
// the one before (the blank is dropped); a QUOTED-PRINTABLE value ending in "=" goes on in the
// next line.
std::vector<LogicalLine> logicalLines(const QByteArray& file)
{
    std::vector<LogicalLine> lines;
    const QList<QByteArray> physical = file.split('\n');
    bool softBreak = false;
    for (int i = 0; i < physical.size(); ++i) {
        QByteArray line = physical[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (softBreak && !lines.empty()) {
            lines.back().text.chop(1);  // the "=" of the soft break
            lines.back().text += line;
        } else if (!lines.empty() && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t')
                   && !lines.back().text.isEmpty()) {
            lines.back().text += line.mid(1);
        } else {
            lines.push_back({line, i + 1});
        }
        const QByteArray& current = lines.back().text;
        softBreak = current.endsWith('=') && isQuotedPrintable(current);
    }
    return lines;
}

// Splits at `separator` outside double quotes.
QList<QByteArray> splitOutsideQuotes(QByteArrayView text, char separator)
{
    QList<QByteArray> parts;
    QByteArray part;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.append(part);
    return parts;
}

struct Property {
    QByteArray name;        // upper case, without its group
    QSet<QByteArray> types; // upper case: TYPE values and 2.1's bare parameters
    QByteArray encoding;    // upper case
    QString charset;
    QByteArray valueKind;   // VALUE=..., upper case
    QByteArray rawValue;
};

QByteArray unquoted(QByteArray value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

std::optional<Property> parseProperty(const QByteArray& line)
{
    const qsizetype colon = valueColon(line);
    if (colon <= 0)
        return std::nullopt;
    Property property;
    property.rawValue = line.mid(colon + 1);
    const QList<QByteArray> head = splitOutsideQuotes(QByteArrayView(line).first(colon), ';');
    QByteArray name = head.front().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.mid(dot + 1);
    property.name = name;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray parameter = head[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0) {  // 2.1: a bare type or encoding
            const QByteArray bare = parameter.toUpper();
            if (bare == "QUOTED-PRINTABLE" || bare == "BASE64" || bare == "8BIT" || bare == "7BIT")
                property.encoding = bare;
            else
                property.types.insert(bare);
            continue;
        }
        const QByteArray key = parameter.first(equals).trimmed().toUpper();
        const QByteArray value = unquoted(parameter.mid(equals + 1).trimmed());
        if (key == "TYPE") {
            for (const QByteArray& type : value.split(','))
                property.types.insert(unquoted(type.trimmed()).toUpper());
        } else if (key == "ENCODING") {
            property.encoding = value.toUpper();
        } else if (key == "CHARSET") {
            property.charset = QString::fromLatin1(value);
        } else if (key == "VALUE") {
            property.valueKind = value.toUpper();
        }
    }
    return property;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(QByteArrayView value)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size() && hexValue(value[i + 1]) >= 0 && hexValue(value[i + 2]) >= 0) {
            bytes += static_cast<char>(hexValue(value[i + 1]) * 16 + hexValue(value[i + 2]));
            i += 2;
        } else if (value[i] == '=' && i + 1 == value.size()) {
            // a soft break at the very end
        } else {
            bytes += value[i];
        }
    }
    return bytes;
}

// The value as text; its escapes are still in place.
QString valueText(const Property& property)
{
    if (property.encoding == "QUOTED-PRINTABLE")
        return decodeText(decodeQuotedPrintable(property.rawValue), property.charset);
    return decodeText(property.rawValue, property.charset);
}

// Splits a structured value (N, ADR) at the semicolons that are not escaped.
QStringList components(const QString& value)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            part += value[i];
            part += value[++i];
        } else if (value[i] == u';') {
            parts.append(part);
            part.clear();
        } else {
            part += value[i];
        }
    }
    parts.append(part);
    return parts;
}

// Resolves \\, \, \; \: and \n; line breaks inside a value become ", ".
QString unescaped(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            text += (next == u'n' || next == u'N') ? QStringLiteral(", ") : QString(next);
        } else if (value[i] == u'\r' || value[i] == u'\n') {
            if (!text.endsWith(QStringLiteral(", ")))
                text += QStringLiteral(", ");
        } else {
            text += value[i];
        }
    }
    return text.trimmed();
}

QString component(const QStringList& parts, int index)
{
    return index < parts.size() ? unescaped(parts[index]) : QString();
}

Kind kindOf(const QSet<QByteArray>& types)
{
    if (types.contains("HOME"))
        return Kind::Home;
    if (types.contains("CELL") || types.contains("MOBILE") || types.contains("IPHONE"))
        return Kind::Cell;
    if (types.contains("WORK"))
        return Kind::Work;
    return Kind::Other;
}

bool isVoice(const QSet<QByteArray>& types)
{
    if (types.contains("VOICE"))
        return true;
    for (const char* other : {"FAX", "PAGER", "MODEM", "BBS", "VIDEO"}) {
        if (types.contains(other))
            return false;
    }
    return true;
}

// "tel:+1-555-0100;ext=7" -> "+1-555-0100"
QString telephoneNumber(const Property& property, const QString& value)
{
    QString number = unescaped(value);
    if (property.valueKind == "URI" || number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive)) {
        if (number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        number = number.section(u';', 0, 0);
    }
    return number.trimmed();
}

void takeProperty(Contact& contact, const Property& property)
{
    if (property.encoding == "BASE64" || property.encoding == "B")
        return;
    const QByteArray& name = property.name;
    if (name != "FN" && name != "N" && name != "ORG" && name != "TEL" && name != "ADR")
        return;
    const QString value = valueText(property);
    if (name == "FN") {
        contact.formattedName = unescaped(value);
    } else if (name == "N") {
        const QStringList parts = components(value);
        contact.familyName = component(parts, 0);
        contact.givenName = component(parts, 1);
        contact.middleName = component(parts, 2);
    } else if (name == "ORG") {
        contact.organisation = component(components(value), 0);
    } else if (name == "TEL") {
        contact.phones.push_back({telephoneNumber(property, value), kindOf(property.types), isVoice(property.types)});
    } else {  // ADR: post office box; extended address; street; locality; region; postal code; country
        const QStringList parts = components(value);
        QString street = component(parts, 2);
        const QString extended = component(parts, 1);
        if (!extended.isEmpty())
            street = street.isEmpty() ? extended : street + QStringLiteral(", ") + extended;
        ContactAddress address{street, component(parts, 3), component(parts, 4), component(parts, 5),
                               component(parts, 6), kindOf(property.types)};
        if (!address.isEmpty())
            contact.addresses.push_back(address);
    }
}

bool isLine(const QByteArray& line, const char* wanted)
{
    return line.trimmed().toUpper() == wanted;
}

QString lineText(int lineNumber)
{
    return QStringLiteral("line %1").arg(lineNumber);
}

} // namespace

bool looksLikeVCard(const QByteArray& file)
{
    for (const QByteArray& line : withoutByteOrderMark(file).split('\n')) {
        if (!line.trimmed().isEmpty())
            return isLine(line, "BEGIN:VCARD");
    }
    return false;
}

ContactsRead readVCards(const QByteArray& file)
{
    ContactsRead read;
    const QByteArray text = withoutByteOrderMark(file);
    if (text.trimmed().isEmpty()) {
        read.error = QStringLiteral("The file is empty: it holds no contacts.");
        return read;
    }
    if (looksBinary(text)) {
        read.error = QStringLiteral("The file is not a vCard file: it holds bytes that are not text.");
        return read;
    }
    Contact contact;
    int depth = 0;       // 1 inside a card; more inside a card nested in it (AGENT)
    int cardLine = 0;
    for (const LogicalLine& line : logicalLines(text)) {
        if (line.text.trimmed().isEmpty())
            continue;
        if (isLine(line.text, "BEGIN:VCARD")) {
            if (depth++ == 0) {
                contact = Contact();
                cardLine = line.lineNumber;
            }
            continue;
        }
        if (depth == 0) {
            read.contacts.clear();
            read.error = read.contacts.empty() && cardLine == 0
                ? QStringLiteral("The file is not a vCard file: it does not begin with BEGIN:VCARD.")
                : QStringLiteral("The file is not a valid vCard file: %1 stands outside a card.")
                      .arg(lineText(line.lineNumber));
            return read;
        }
        if (isLine(line.text, "END:VCARD")) {
            if (--depth == 0)
                read.contacts.push_back(contact);
            continue;
        }
        if (depth == 1) {
            if (const auto property = parseProperty(line.text))
                takeProperty(contact, *property);
        }
    }
    if (depth > 0) {
        read.contacts.clear();
        read.error = QStringLiteral("The file is not a complete vCard file: the card that begins on %1 has no END:VCARD.")
                         .arg(lineText(cardLine));
    }
    return read;
}

} // namespace ves::contacts
