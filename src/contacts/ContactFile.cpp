#include "contacts/ContactFile.h"

#include "contacts/CsvContacts.h"
#include "contacts/VCardReader.h"
#include "contacts/VCardWriter.h"

#include <QFileInfo>

namespace ves::contacts {

std::optional<ContactFormat> formatOfName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"vcf" || suffix == u"vcard")
        return ContactFormat::VCard;
    if (suffix == u"csv")
        return ContactFormat::Csv;
    return std::nullopt;
}

ContactsRead readContactsFile(const QString& fileName, const QByteArray& bytes)
{
    const auto format = formatOfName(fileName);
    if (format == ContactFormat::VCard || (!format && looksLikeVCard(bytes)))
        return readVCards(bytes);
    return readCsvContacts(bytes);
}

QByteArray writeContactsFile(ContactFormat format, const std::vector<Contact>& contacts)
{
    return format == ContactFormat::VCard ? writeVCards(contacts) : writeCsvContacts(contacts);
}

} // namespace ves::contacts
