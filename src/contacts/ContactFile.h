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

// The contacts of a file: read as its name's format, or, for another name, as what its
// first line looks like.
ContactsRead readContactsFile(const QString& fileName, const QByteArray& bytes);

// The contacts in the format the file name asks for.
QByteArray writeContactsFile(ContactFormat format, const std::vector<Contact>& contacts);

} // namespace ves::contacts
