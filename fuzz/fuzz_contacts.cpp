// The contacts import on arbitrary files: reading a vCard or CSV file never crashes or runs away,
// and every record the import would store fits its fields, with a number the phone check accepts.
#include "contacts/ContactFile.h"
#include "contacts/ContactRecords.h"
#include "shell/widgets/Entries.h"
#include "store/Blanks.h"
#include "store/RecordFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ves;
    using namespace ves::contacts;
    if (size == 0)
        return 0;
    // The first byte: the format, and whether a character set was chosen for undeclared text.
    const ContactFormat format = (data[0] & 1) ? ContactFormat::Csv : ContactFormat::VCard;
    const QString charset = (data[0] & 2) ? QStringLiteral("windows-1251") : QString();
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    ImportPlan plan(
        {QStringLiteral("All"), QStringLiteral("0.10"), QStringLiteral("0"), QStringLiteral("011"), isValidPhoneNumber},
        {}, 0);
    ContactStream stream(format, bytes, charset);
    while (const auto contact = stream.next())
        plan.add(*contact);
    for (const PhoneRecord& record : plan.records()) {
        if (!isValidPhoneNumber(record.Telephone) || record.Telephone.size() > 25 || record.Name.size() > 25
            || record.Address.size() > 25 || record.CityStateZip.size() > 30 || record.CountryOther.size() > 20)
            std::abort();
        if (trimBlanks(decodeRecord<PhoneRecord>(encodeRecord(record)).Name) != record.Name)
            std::abort();
    }
    return 0;
}
