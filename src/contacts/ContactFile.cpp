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

ContactFormat formatOfFile(const QString& fileName, const QByteArray& bytes)
{
    if (const auto format = formatOfName(fileName))
        return *format;
    return looksLikeVCard(bytes) ? ContactFormat::VCard : ContactFormat::Csv;
}

ContactsRead readContactsFile(const QString& fileName, const QByteArray& bytes, const QString& charset)
{
    if (formatOfFile(fileName, bytes) == ContactFormat::VCard)
        return readVCards(bytes, charset);
    return readCsvContacts(bytes, charset);
}

QByteArray writeContactsFile(ContactFormat format, const std::vector<Contact>& contacts)
{
    return format == ContactFormat::VCard ? writeVCards(contacts) : writeCsvContacts(contacts);
}

} // namespace ves::contacts
