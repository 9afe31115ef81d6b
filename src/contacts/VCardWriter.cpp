/*
 * Writes contacts as vCard 3.0. writeVCards builds the content lines of each card; escaped
 * prepares each text field and structured joins escaped components with ';'. contentLine turns
 * each line into UTF-8, folds it at 75 bytes and ends it with CR LF.
 */
#include "contacts/VCardWriter.h"

#include <QStringList>

namespace ves::contacts {

namespace {

constexpr qsizetype MaxLineBytes = 75;

QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        // The backslash comes before the character so the reader's unescaping gives it back: "a,b"
        // becomes "a\,b"; CR is dropped and LF becomes "\n", so a CR LF comes out as one "\n".
        if (c == u'\\' || c == u',' || c == u';')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        if (c != u'\r')
            out += c;
    }
    return out;
}

bool startsCharacter(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// A content line, folded so that no line has more than 75 bytes; a fold never splits a
// character.
QByteArray contentLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = MaxLineBytes;
    // The first line has 75 bytes of room, and each continuation has 74 plus its leading blank;
    // 160 ASCII bytes give pieces of 75, 74 and 11.
    while (bytes.size() - start > room) {
        qsizetype end = start + room;
        // Moves back to a character start so a multi-byte character stays on one line; bytes[end]
        // exists because more than `room` bytes remain.
        while (end > start && !startsCharacter(bytes[end]))
            --end;
        out += bytes.mid(start, end - start) + "\r\n ";
        start = end;
        room = MaxLineBytes - 1; // the blank that starts a continuation
    }
    out += bytes.mid(start) + "\r\n";
    return out;
}

QString typeParameter(Kind kind)
{
    switch (kind) {
    case Kind::Home:
        return QStringLiteral(";TYPE=HOME,VOICE");
    case Kind::Cell:
        return QStringLiteral(";TYPE=CELL,VOICE");
    case Kind::Work:
        return QStringLiteral(";TYPE=WORK,VOICE");
    case Kind::Other:
        break;
    }
    // Other gets only VOICE; reading that back, kindOf gives Other and isVoice gives true.
    return QStringLiteral(";TYPE=VOICE");
}

QString structured(const QStringList& parts)
{
    QStringList escapedParts;
    for (const QString& part : parts)
        escapedParts.append(escaped(part));
    return escapedParts.join(u';');
}

} // namespace

QByteArray writeVCards(const std::vector<Contact>& contacts)
{
    QByteArray out;
    for (const Contact& contact : contacts) {
        out += contentLine(QStringLiteral("BEGIN:VCARD"));
        out += contentLine(QStringLiteral("VERSION:3.0"));
        out += contentLine(QStringLiteral("FN:") + escaped(contact.formattedName));
        out += contentLine(QStringLiteral("N:")
                           + structured({contact.familyName, contact.givenName, contact.middleName, {}, {}}));
        for (const ContactPhone& phone : contact.phones) {
            // Numbers that are empty are not written.
            if (!phone.number.isEmpty())
                out += contentLine(QStringLiteral("TEL") + typeParameter(phone.kind) + u':' + escaped(phone.number));
        }
        for (const ContactAddress& address : contact.addresses) {
            if (!address.isEmpty())
                out += contentLine(QStringLiteral("ADR:")
                                   + structured({{},
                                                 {},
                                                 address.street,
                                                 address.locality,
                                                 address.region,
                                                 address.postalCode,
                                                 address.country}));
        }
        out += contentLine(QStringLiteral("END:VCARD"));
    }
    return out;
}

} // namespace ves::contacts
