#pragma once

#include "contacts/Contact.h"
#include "contacts/CsvContacts.h"
#include "contacts/VCardReader.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace ves::contacts {

enum class ContactFormat { VCard, Csv };

// A contacts file larger than this is not a contacts file this program could hold.
constexpr qint64 MaxContactsFileBytes = 64 * 1024 * 1024;

// The bytes of a contacts file, or why they cannot be read. Only a plain file is read (a name
// or a link that leads to a folder, a pipe or a device is refused at once, never waited on),
// and only up to MaxContactsFileBytes.
struct ContactFileBytes {
    QByteArray bytes;
    QString error; // "It is not a plain file ...", "It is too large ...", or the system's reason
    bool ok() const { return error.isEmpty(); }
};
ContactFileBytes readContactsBytes(const QString& fileName);

// The format a file name asks for: .vcf and .vcard are vCard, .csv is CSV; nothing for others.
std::optional<ContactFormat> formatOfName(const QString& fileName);

// The format of a file: its name's, or, for another name, what its first line looks like.
ContactFormat formatOfFile(const QString& fileName, const QByteArray& bytes);

// About how many contacts the file holds (cards begun, or lines), without reading them.
qsizetype estimatedContacts(ContactFormat format, const QByteArray& bytes);

// The contacts of a vCard or CSV file, one at a time. `charset`: the character set of text that
// declares none and is not UTF-8 (empty: Windows-1252). `columns`: for CSV, the user's column
// step (else the recognised columns).
class ContactStream {
public:
    ContactStream(ContactFormat format, const QByteArray& bytes, const QString& charset = {},
                  const std::optional<CsvColumns>& columns = {});

    std::optional<Contact> next();
    const QString& error() const;
    qsizetype position() const;
    qsizetype size() const;
    // vCard: up to 64 KiB of the values that declared no character set and were not UTF-8 (see
    // VCardStream); empty when there were none.
    QByteArray undeclaredText() const;

private:
    std::variant<VCardStream, CsvContactStream> m_stream;
};

// The contacts of a file, read in formatOfFile().
ContactsRead readContactsFile(const QString& fileName, const QByteArray& bytes, const QString& charset = {});

// The contacts in the format the file name asks for.
QByteArray writeContactsFile(ContactFormat format, const std::vector<Contact>& contacts);

} // namespace ves::contacts
