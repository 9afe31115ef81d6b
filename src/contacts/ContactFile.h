#pragma once

#include "contacts/Contact.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace ves::contacts {

enum class ContactFormat { VCard, Csv };

// The format a file name asks for: .vcf and .vcard are vCard, .csv is CSV; nothing for others.
std::optional<ContactFormat> formatOfName(const QString& fileName);

// The format of a file: its name's, or, for another name, what its first line looks like.
ContactFormat formatOfFile(const QString& fileName, const QByteArray& bytes);

// The contacts of a file, read in formatOfFile(). `charset`: the character set of text that
// declares none and is not UTF-8 (empty: Windows-1252).
ContactsRead readContactsFile(const QString& fileName, const QByteArray& bytes, const QString& charset = {});

// The contacts in the format the file name asks for.
QByteArray writeContactsFile(ContactFormat format, const std::vector<Contact>& contacts);

} // namespace ves::contacts
