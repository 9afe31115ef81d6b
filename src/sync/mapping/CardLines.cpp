/*
 * Splits a vCard's text into properties and writes it back, keeping the original bytes of every
 * line that was not changed. Parsing first joins folded lines, then skips to the first
 * BEGIN:VCARD, splits each line into group, name, parameters and value at separators outside
 * quotes, and stops at the matching END:VCARD. Writing emits a property's raw bytes while it still
 * has them and otherwise rebuilds and folds the line, so a caller that changes a property must
 * clear its raw bytes. The free helpers escape and unescape text values and split or join
 * structured values.
 */
#include "sync/mapping/CardLines.h"

#include "contacts/VCardText.h"

#include <cstring>

namespace ves::sync {

namespace {

// The logical lines of a text: folded lines (a line end followed by a blank or TAB) joined,
// each with the raw bytes it came from.
struct LogicalLine {
    QByteArray unfolded;
    // Every physical line this logical line came from, with their line ends, so an unchanged
    // property can be written back byte for byte.
    QByteArray raw;
};

std::vector<LogicalLine> logicalLines(const QByteArray& text)
{
    std::vector<LogicalLine> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        QByteArray physical = text.mid(at, next - at);
        QByteArray content = physical;
        while (content.endsWith('\n') || content.endsWith('\r'))
            content.chop(1);
        // A line starting with a blank or TAB continues the previous logical line, and only that
        // one leading character is dropped. A continuation with nothing before it is kept as an
        // ordinary line. Blank lines are dropped from both forms.
        const bool continuation = !content.isEmpty() && (content[0] == ' ' || content[0] == '\t');
        if (continuation && !lines.empty()) {
            lines.back().unfolded += content.mid(1);
            lines.back().raw += physical;
        } else if (!content.trimmed().isEmpty()) {
            lines.push_back({content, physical});
        }
        at = next;
    }
    // A last line without a line end gets CR LF, so joining raw lines one after another never runs
    // two lines together.
    for (LogicalLine& line : lines) {
        if (!line.raw.endsWith('\n'))
            line.raw += "\r\n";
    }
    return lines;
}

// The position of the first character outside double quotes that is one of `stops`, or -1.
qsizetype unquotedIndex(const QByteArray& text, const char* stops, qsizetype from = 0)
{
    bool quoted = false;
    // Each quote flips the state, so in TYPE="a:b":x the colon at index 7 is passed over and the
    // call returns 10.
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && std::strchr(stops, c) != nullptr)
            return i;
    }
    return -1;
}

std::optional<CardProperty> propertyOf(const LogicalLine& line)
{
    const qsizetype colon = unquotedIndex(line.unfolded, ":");
    // A line with no colon, or with a colon in the first position (no name), gives no property, so
    // the card drops that line.
    if (colon <= 0)
        return std::nullopt;
    const QByteArray head = line.unfolded.left(colon);
    CardProperty property;
    property.raw = line.raw;
    property.value = QString::fromUtf8(line.unfolded.mid(colon + 1));
    qsizetype semicolon = unquotedIndex(head, ";");
    QByteArray qualifiedName = semicolon < 0 ? head : head.left(semicolon);
    // Each unquoted semicolon starts a parameter, which is kept verbatim; the last parameter runs
    // to the end of the head.
    while (semicolon >= 0) {
        const qsizetype next = unquotedIndex(head, ";", semicolon + 1);
        property.params.append(head.mid(semicolon + 1, next < 0 ? -1 : next - semicolon - 1));
        semicolon = next;
    }
    // Example: item1.TEL;TYPE=HOME,VOICE:555-1234 gives group item1, name TEL, params
    // [TYPE=HOME,VOICE] and value 555-1234. The split is at the last dot of the name part.
    if (const qsizetype dot = qualifiedName.lastIndexOf('.'); dot >= 0) {
        property.group = qualifiedName.left(dot);
        qualifiedName = qualifiedName.mid(dot + 1);
    }
    property.name = qualifiedName.trimmed().toUpper();
    return property;
}

// A line folded at 75 bytes, never inside a UTF-8 sequence.
QByteArray folded(const QByteArray& line)
{
    QByteArray out;
    qsizetype at = 0;
    qsizetype room = 75;
    // Example: a 200-byte ASCII line is cut into 75 bytes, then 74, then the remaining 51, each
    // piece followed by CR LF and each later piece starting with a blank.
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Backs off over UTF-8 continuation bytes (10xxxxxx), so a multi-byte character moves
        // whole onto the next line.
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += line.mid(at, cut - at) + "\r\n ";
        at = cut;
        // Later pieces get 74 bytes because the blank that starts a continuation line counts
        // toward the 75.
        room = 74;
    }
    return out + line.mid(at) + "\r\n";
}

QByteArray lineOf(const CardProperty& property)
{
    // An untouched line comes back exactly as read, including its original folding and line ends.
    if (!property.raw.isEmpty())
        return property.raw;
    QByteArray head = property.group.isEmpty() ? property.name : property.group + '.' + property.name;
    for (const QByteArray& param : property.params)
        head += ';' + param;
    return folded(head + ':' + property.value.toUtf8());
}

} // namespace

std::optional<CardLines> CardLines::parse(const QByteArray& text)
{
    CardLines card;
    bool inside = false;
    int depth = 0;
    for (const LogicalLine& line : logicalLines(text)) {
        const QByteArray upper = line.unfolded.trimmed().toUpper();
        // Lines before the first BEGIN:VCARD are skipped. The BEGIN line itself does not become a
        // property.
        if (!inside) {
            inside = upper == "BEGIN:VCARD";
            continue;
        }
        // A card nested in a property value (vCard 2.1 AGENT) is kept as lines of its own.
        if (upper == "BEGIN:VCARD")
            ++depth;
        // depth is decremented only on an END line. The outermost END returns the card. An inner
        // END, like an inner BEGIN, is kept as a property line. Anything after the outer END is
        // ignored.
        if (upper == "END:VCARD" && depth-- == 0)
            return card;
        if (std::optional<CardProperty> property = propertyOf(line))
            card.properties.push_back(std::move(*property));
    }
    // Reaching the end of the text without the outer END:VCARD gives nothing, even if some
    // properties were read.
    return std::nullopt;
}

CardLines CardLines::fresh(const QByteArray& version)
{
    CardLines card;
    // This VERSION property has no raw bytes, so text() builds the line from its name and value.
    card.properties.push_back(newProperty("VERSION", {}, QString::fromLatin1(version)));
    return card;
}

QByteArray CardLines::text() const
{
    QByteArray out = "BEGIN:VCARD\r\n";
    for (const CardProperty& property : properties)
        out += lineOf(property);
    return out + "END:VCARD\r\n";
}

QByteArray CardLines::version() const
{
    const int at = indexOf("VERSION");
    return at < 0 ? QByteArray("3.0") : properties[at].value.trimmed().toLatin1();
}

int CardLines::indexOf(const QByteArray& name) const
{
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void CardLines::insert(CardProperty property)
{
    auto at = properties.end();
    // Example: with [VERSION, TEL, EMAIL, TEL], a new TEL goes to index 4, after the second TEL. A
    // name not present goes at the end.
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (it->name == property.name)
            at = it + 1;
    }
    properties.insert(at, std::move(property));
}

CardProperty newProperty(const QByteArray& name, const QList<QByteArray>& params, const QString& value)
{
    CardProperty property;
    property.name = name;
    property.params = params;
    property.value = value;
    return property;
}

QString escapedText(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Example: the text a;b, then CR LF, then c becomes a\;b\nc.
        if (c == u'\\' || c == u',' || c == u';') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            out += QStringLiteral("\\n");
            // CR LF counts as one break, so it gives a single \n rather than two.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString unescapedText(const QString& value)
{
    return contacts::unescapedVCardText(value);
}

QStringList components(const QString& value)
{
    // The split works on the still-escaped value, so an escaped semicolon stays inside its part;
    // each part is unescaped only afterwards.
    QStringList parts = contacts::vCardComponents(value);
    for (QString& part : parts)
        part = unescapedText(part);
    return parts;
}

QString joinedComponents(const QStringList& parts)
{
    QStringList escaped;
    // The reverse of components: each part is escaped before the join, so a semicolon inside a
    // part cannot start a new component.
    for (const QString& part : parts)
        escaped.append(escapedText(part));
    return escaped.join(u';');
}

} // namespace ves::sync
