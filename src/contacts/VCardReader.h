#pragma once

#include "contacts/Contact.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace ves::contacts {

// Reads the cards of a vCard file (2.1, 3.0 or 4.0) as phones and address-book programs write
// them: folded lines, QUOTED-PRINTABLE values with their soft line breaks, CHARSET parameters of
// any character set the converter knows, escaped commas and semicolons, groups ("item1.TEL"),
// tel: links, several cards in a file, a byte-order mark, UTF-16, and LF, CR LF, CR or CR CR LF
// line ends. Only FN, N, ORG, TEL and ADR are taken.
//
// One card at a time, so that a large file is never held twice: no line is copied but those of
// the five properties taken, a value is taken up to MaxValueBytes, a card up to MaxNumbers
// numbers and MaxAddresses addresses.
class VCardStream {
public:
    static constexpr qsizetype MaxValueBytes = 64 * 1024;
    static constexpr std::size_t MaxNumbers = 100;
    static constexpr std::size_t MaxAddresses = 100;

    // `fallbackCharset`: the character set of values that declare none and are not UTF-8
    // (empty: Windows-1252).
    explicit VCardStream(const QByteArray& file, const QString& fallbackCharset = {});

    // The next card, or nothing at the end of the file or at an error (error() then says what).
    // After an error the cards given before are not to be used.
    std::optional<Contact> next();
    const QString& error() const { return m_error; }

    // How far the reading has come, in bytes of size().
    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_file.size(); }

    // Whether a value that declares no character set was not UTF-8 (so that fallbackCharset, or
    // Windows-1252, was a guess), and up to 64 KiB of those values' bytes.
    bool metUndeclaredText() const { return !m_undeclared.isEmpty(); }
    const QByteArray& undeclaredText() const { return m_undeclared; }

private:
    struct LogicalLine {
        QByteArray text;
        int lineNumber = 0;
        bool taken = false; // one of the properties read (or BEGIN and END): its whole text
    };
    QByteArrayView physicalLine();
    bool logicalLine(LogicalLine& line);
    void take(Contact& contact, const QByteArray& line);

    QByteArray m_file;
    QString m_fallback;
    qsizetype m_pos = 0;
    int m_lineNumber = 0;
    bool m_begun = false; // a card has begun
    QString m_error;
    QByteArray m_undeclared;
};

// All cards of a file. A file that is empty, binary, not a vCard, or has a card without
// END:VCARD gives an error and no contacts.
ContactsRead readVCards(const QByteArray& file, const QString& fallbackCharset = {});

// Whether the text starts (after a byte-order mark and blank lines) as a vCard file does.
bool looksLikeVCard(const QByteArray& file);

} // namespace ves::contacts
