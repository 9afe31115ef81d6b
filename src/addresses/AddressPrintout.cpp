/*
 * Turns the phone records visible to one user into the text lines of a printed listing and hands
 * them to the shared listing printer. An eight-line heading comes first, then seven lines for each
 * visible record.
 */
#include "addresses/AddressPrintout.h"

#include "addresses/RecordVisibility.h"
#include "shell/lists/PrintDocument.h"

namespace ves {

namespace {

const QString Indent(11, u' '); // as wide as the captions: the values stand in one column

} // namespace

QStringList addressListingLines(const QString& user, const std::vector<PhoneRecord>& records)
{
    QStringList lines{QString(), QString(), QStringLiteral("Address/Phone Records/Vesmarin v1.5"),
                      QString(), QString(), QStringLiteral("Records for: ") + user,
                      QString(), QString()};
    for (const PhoneRecord& record : records) {
        // Records the user may not see leave no lines at all, not even their two blank ones.
        if (!isVisibleTo(record, user))
            continue;
        lines << QStringLiteral("Name:      ") + record.Name << QStringLiteral("Address:   ") + record.Address
              << Indent + record.CityStateZip << Indent + record.CountryOther
              << QStringLiteral("Telephone: ") + record.Telephone << QString() << QString();
    }
    // The final empty line is added even when no record was visible.
    lines << QString();
    return lines;
}

bool printAddressListing(Printer& printer, const QString& user, const std::vector<PhoneRecord>& records)
{
    return printListing(printer, addressListingLines(user, records));
}

} // namespace ves
