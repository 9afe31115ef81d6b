/*
 * Reads vCard cards one at a time from a byte buffer that VCardStream owns after removing any
 * byte-order mark and turning UTF-16 into UTF-8. next() asks logicalLine for lines; logicalLine
 * joins the raw lines that physicalLine cuts, following folds and QUOTED-PRINTABLE soft breaks.
 * next() tracks BEGIN/END depth and hands lines of the properties read at the outer card to take.
 * take parses the line, resolves the encoding, chooses a character set and passes the decoded text
 * to takeProperty, which fills the Contact. Once m_error is set, next() gives nothing.
 */
#include "contacts/VCardReader.h"

#include "contacts/TextDecoding.h"
#include "contacts/VCardText.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <optional>

namespace ves::contacts {

namespace {

// The part before the first ':' that is not inside double quotes; the name and parameters.
qsizetype valueColon(QByteArrayView line)
{
    // Each '"' flips `quoted`, so a colon inside a quoted parameter value such as LABEL="a:b" is
    // passed over; with an unbalanced quote, every later colon counts as quoted and the result is
    // -1.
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
    // colon > 0 needs a non-empty head, and the search covers the whole upper-cased head, so both
    // ENCODING=QUOTED-PRINTABLE and 2.1's bare ;QUOTED-PRINTABLE match.
    return colon > 0 && line.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// Whether the line is one of the properties read, or a card's BEGIN or END: its name, before
// the first ';' or ':', without its group.
bool isTaken(QByteArrayView line)
{
    // "item1.TEL;TYPE=CELL:+1" gives "item1.TEL" here and "TEL" once the group before the last '.'
    // is cut.
    qsizetype end = 0;
    while (end < line.size() && line[end] != ';' && line[end] != ':')
        ++end;
    QByteArrayView name = line.first(end).trimmed();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.sliced(dot + 1);
    // BEGIN and END count as taken, so their text is kept whole with any continuation for next()
    // to compare.
    for (const char* wanted : {"FN", "N", "ORG", "TEL", "ADR", "BEGIN", "END"}) {
        if (name.compare(QByteArrayView(wanted), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Splits at `separator` outside double quotes.
QList<QByteArray> splitOutsideQuotes(QByteArrayView text, char separator)
{
    QList<QByteArray> parts;
    QByteArray part;
    bool quoted = false;
    // The quote characters stay in the part and are removed later by unquoted; there is always at
    // least one part, even for empty text, so head.front() in parseProperty has an element.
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
    QByteArray valueKind; // VALUE=..., upper case
    QByteArray rawValue;
};

QByteArray unquoted(QByteArray value)
{
    // Both ends must be quotes; a value with only a leading or trailing '"' comes back unchanged.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

// Nothing for a line with no unquoted colon or an empty head.
// "item1.TEL;TYPE=cell,voice;CHARSET=UTF-8:+1 555" gives name TEL, types {CELL, VOICE}, charset
// "UTF-8", raw value "+1 555"; a later ENCODING, CHARSET or VALUE overrides an earlier one.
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
        if (equals < 0) { // 2.1: a bare type or encoding
            const QByteArray bare = parameter.toUpper();
            if (bare == "QUOTED-PRINTABLE" || bare == "BASE64" || bare == "8BIT" || bare == "7BIT")
                property.encoding = bare;
            else
                property.types.insert(bare);
            continue;
        }
        const QByteArray key = parameter.first(equals).trimmed().toUpper();
        // TYPE="home,voice" is unquoted first and then split, and each split part is unquoted
        // again for TYPE="home","voice".
        const QByteArray value = unquoted(parameter.mid(equals + 1).trimmed());
        if (key == "TYPE") {
            for (const QByteArray& type : value.split(','))
                property.types.insert(unquoted(type.trimmed()).toUpper());
        } else if (key == "ENCODING") {
            property.encoding = value.toUpper();
        } else if (key == "CHARSET") {
            // Kept as written; decodeText decides whether the name is known.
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
        // Both hex digits must be present; "=C3=A9" gives bytes 0xC3 0xA9, while a '=' not
        // followed by two hex digits is kept as written.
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

// The bytes of the value, QUOTED-PRINTABLE resolved.
QByteArray valueBytes(const Property& property)
{
    // 8BIT, 7BIT and no encoding keep the raw bytes; take() has already left out BASE64 values.
    return property.encoding == "QUOTED-PRINTABLE" ? decodeQuotedPrintable(property.rawValue) : property.rawValue;
}

// Resolves \\, \, \; \: and \n; line breaks inside a value become ", ".
QString unescaped(const QString& value)
{
    // With joinBare, a decoded "=0D=0A" pair becomes a single ", ": "1 Main St\r\nApt 2" gives "1
    // Main St, Apt 2".
    return unescapedVCardText(value, {QStringLiteral(", "), true}).trimmed();
}

QString component(const QStringList& parts, int index)
{
    // A short value gives empty components: N:"Doe;John" leaves the middle name empty.
    return index < parts.size() ? unescaped(parts[index]) : QString();
}

Kind kindOf(const QSet<QByteArray>& types)
{
    // The order of the checks decides mixed types: TYPE=HOME,CELL is Home, and CELL,WORK is Cell.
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
    // VOICE wins over the others, so FAX,VOICE is a voice number; a number with no types is voice
    // too.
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
    // The "tel:" prefix and everything from the first ';' go; with VALUE=URI and no prefix, only
    // the part after ';' is cut.
    if (property.valueKind == "URI" || number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive)) {
        if (number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        number = number.section(u';', 0, 0);
    }
    return number.trimmed();
}

// "PO Box 12" for a box given as its number alone, else the box as the card gives it.
QString postOfficeBox(const QString& box)
{
    // Only a box made of digits alone gets the prefix: "12" gives "PO Box 12"; "Box 12" stays as
    // it is.
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    return number.match(box).hasMatch() ? QStringLiteral("PO Box ") + box : box;
}

// A repeated FN, N or ORG replaces the earlier value; TEL and ADR append until the caps, and
// numbers or addresses beyond them are dropped.
void takeProperty(Contact& contact, const Property& property, const QString& value)
{
    const QByteArray& name = property.name;
    if (name == "FN") {
        contact.formattedName = unescaped(value);
    } else if (name == "N") {
        // Components are split at unescaped ';' before unescaping, so "\;" stays inside its part.
        const QStringList parts = vCardComponents(value);
        contact.familyName = component(parts, 0);
        contact.givenName = component(parts, 1);
        contact.middleName = component(parts, 2);
    } else if (name == "ORG") {
        contact.organisation = component(vCardComponents(value), 0);
    } else if (name == "TEL") {
        if (contact.phones.size() < VCardStream::MaxNumbers)
            contact.phones.push_back(
                {telephoneNumber(property, value), kindOf(property.types), isVoice(property.types)});
    } else if (name == "ADR") { // post office box; extended address; street; locality; region; postal code; country
        const QStringList parts = vCardComponents(value);
        // The street falls back to the post office box and then gets the extended address: box
        // "12", extended "Flat 3", no street gives "PO Box 12, Flat 3".
        QString street = component(parts, 2);
        const QString extended = component(parts, 1);
        if (street.isEmpty())
            street = postOfficeBox(component(parts, 0));
        if (!extended.isEmpty())
            street = street.isEmpty() ? extended : street + QStringLiteral(", ") + extended;
        ContactAddress address{street,
                               component(parts, 3),
                               component(parts, 4),
                               component(parts, 5),
                               component(parts, 6),
                               kindOf(property.types)};
        if (!address.isEmpty() && contact.addresses.size() < VCardStream::MaxAddresses)
            contact.addresses.push_back(address);
    }
}

bool isLine(const QByteArray& line, const char* wanted)
{
    // The whole trimmed line must match, case-insensitively: "begin:vcard " matches,
    // "BEGIN:VCARD;X=1" does not.
    return line.trimmed().toUpper() == wanted;
}

QString lineText(int lineNumber)
{
    return QCoreApplication::translate("Vesmarin", "line %1").arg(lineNumber);
}

} // namespace

VCardStream::VCardStream(const QByteArray& file, const QString& fallbackCharset)
    : m_file(withoutByteOrderMark(file))
    , m_fallback(fallbackCharset)
{
    // An error moves the position to the end, so logicalLine ends at once and next() returns
    // nothing.
    if (isBlank(m_file))
        m_error = QCoreApplication::translate("Vesmarin", "The file is empty: it holds no contacts.");
    else if (looksBinary(m_file))
        m_error =
            QCoreApplication::translate("Vesmarin", "The file is not a vCard file: it holds bytes that are not text.");
    if (!m_error.isEmpty())
        m_pos = m_file.size();
}

QByteArrayView VCardStream::physicalLine()
{
    // The view points into m_file, which never changes after construction; each call counts one
    // line and steps over its line end, so "A\r\r\nB" gives "A" and leaves m_pos at 4.
    const QByteArrayView file(m_file);
    const qsizetype start = m_pos;
    qsizetype end = start;
    while (end < file.size() && file[end] != '\n' && file[end] != '\r')
        ++end;
    m_pos = end + lineEndAt(file, end);
    ++m_lineNumber;
    return file.sliced(start, end - start);
}

// Physical lines joined into a logical one: a line that starts with a blank or a TAB continues
// the one before (the blank is dropped); a QUOTED-PRINTABLE value ending in "=" goes on in the
// next line. Lines of properties not read are passed over without being copied.
bool VCardStream::logicalLine(LogicalLine& line)
{
    if (m_pos >= m_file.size())
        return false;
    QByteArrayView segment = physicalLine();
    line.lineNumber = m_lineNumber;
    line.taken = isTaken(segment);
    // Lines of properties not read keep only up to 256 bytes, enough for next() to see a blank
    // line or a line outside a card.
    line.text = segment.first(std::min<qsizetype>(segment.size(), line.taken ? MaxValueBytes : 256)).toByteArray();
    // Soft breaks apply only when the first raw line ends with '=' and its head declares
    // QUOTED-PRINTABLE.
    const bool quotedPrintable = segment.endsWith('=') && isQuotedPrintable(segment);
    bool softBreak = quotedPrintable;
    bool empty = segment.isEmpty();
    while (m_pos < m_file.size()) {
        // Saved so that a line that does not continue the logical line can be given back for the
        // next call.
        const qsizetype pos = m_pos;
        const int lineNumber = m_lineNumber;
        const QByteArrayView next = physicalLine();
        QByteArrayView more;
        if (softBreak) {
            // Text of lines not taken is never extended, so nothing is chopped there.
            if (line.taken && line.text.endsWith('='))
                line.text.chop(1); // the "=" of the soft break
            more = next;
        } else if (!empty && !next.isEmpty() && (next[0] == ' ' || next[0] == '\t')) {
            more = next.sliced(1);
        } else {
            m_pos = pos; // the start of the next logical line
            m_lineNumber = lineNumber;
            break;
        }
        // Past MaxValueBytes, continuations are still read, so the position moves past them, but
        // their bytes are dropped.
        if (line.taken && line.text.size() < MaxValueBytes)
            line.text += more.first(std::min(more.size(), MaxValueBytes - line.text.size()));
        // A soft break goes on only while each next raw line also ends with '='.
        softBreak = quotedPrintable && next.endsWith('=');
        empty = false;
    }
    return true;
}

void VCardStream::take(Contact& contact, const QByteArray& line)
{
    const auto property = parseProperty(line);
    if (!property || property->encoding == "BASE64" || property->encoding == "B")
        return;
    const QByteArray bytes = valueBytes(*property);
    QString charset = property->charset;
    // A declared charset is used as given. An undeclared value that is not UTF-8 is logged with a
    // '\n' (while the log is under 64 KiB) and decoded with the fallback; an empty fallback leaves
    // the choice to decodeText.
    if (charset.isEmpty() && !isUtf8(bytes)) {
        if (m_undeclared.size() < 64 * 1024)
            m_undeclared += bytes + '\n';
        charset = m_fallback;
    }
    takeProperty(contact, *property, decodeText(bytes, charset));
}

std::optional<Contact> VCardStream::next()
{
    if (!m_error.isEmpty())
        return std::nullopt;
    Contact contact;
    // Lines at depth 2 or more, such as those of a nested AGENT card, are skipped, and only the
    // outer END returns the card.
    int depth = 0; // 1 inside a card; more inside a card nested in it (AGENT)
    int cardLine = 0;
    LogicalLine line;
    while (logicalLine(line)) {
        // Blank lines are passed over anywhere, between cards as well.
        if (line.text.trimmed().isEmpty())
            continue;
        if (isLine(line.text, "BEGIN:VCARD")) {
            if (depth++ == 0) {
                cardLine = line.lineNumber;
                m_begun = true;
            }
            continue;
        }
        if (depth == 0) {
            // The first non-blank line must be BEGIN:VCARD; after a card has begun, any line
            // between cards is an error.
            m_error = !m_begun
                ? QCoreApplication::translate("Vesmarin",
                                              "The file is not a vCard file: it does not begin with BEGIN:VCARD.")
                : QCoreApplication::translate("Vesmarin",
                                              "The file is not a valid vCard file: %1 stands outside a card.")
                      .arg(lineText(line.lineNumber));
            return std::nullopt;
        }
        if (isLine(line.text, "END:VCARD")) {
            // The card is returned as soon as the outer END is read; m_pos is already at the next
            // line for the next call.
            if (--depth == 0)
                return contact;
            continue;
        }
        if (depth == 1 && line.taken)
            take(contact, line.text);
    }
    // At the end of the file, depth 0 is the normal end with no error; inside a card, the
    // unfinished card is discarded and the error names its BEGIN line.
    if (depth > 0)
        m_error = QCoreApplication::translate(
                      "Vesmarin", "The file is not a complete vCard file: the card that begins on %1 has no END:VCARD.")
                      .arg(lineText(cardLine));
    return std::nullopt;
}

bool looksLikeVCard(const QByteArray& file)
{
    // Only the first 64 KiB are examined, and the first non-blank line alone decides.
    const QByteArray head = withoutByteOrderMark(file.first(std::min<qsizetype>(file.size(), 64 * 1024)));
    qsizetype start = 0;
    while (start < head.size()) {
        qsizetype end = start;
        while (end < head.size() && head[end] != '\n' && head[end] != '\r')
            ++end;
        const QByteArray line = head.mid(start, end - start);
        if (!line.trimmed().isEmpty())
            return isLine(line, "BEGIN:VCARD");
        // At the end of the text lineEndAt gives 0, and the minimum of 1 moves start past the end
        // so the loop stops.
        start = end + std::max<qsizetype>(lineEndAt(head, end), 1);
    }
    return false;
}

ContactsRead readVCards(const QByteArray& file, const QString& fallbackCharset)
{
    VCardStream cards(file, fallbackCharset);
    return readAll(cards);
}

} // namespace ves::contacts
