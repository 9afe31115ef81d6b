/*
 * Builds the printed lines of the user list and passes them to printListing: two title lines, five
 * lines per user and a closing line. Each user's last line carries two extra breaks, which leave a
 * gap before the next user.
 */
#include "users/UserPrintout.h"

#include "shell/lists/PrintDocument.h"

#include <QStringList>

namespace ves {

namespace {

const QString LineBreak = QStringLiteral("\r\n");
// Eleven spaces, the width of "User Name: " and "Address:   ", so city and country line up under
// the address.
const QString Indent = QStringLiteral("           "); // as wide as the labels: values in one column

QStringList printedLines(const std::vector<UserRecord>& users)
{
    QStringList lines{
        LineBreak + LineBreak + QStringLiteral("User Records/Vesmarin v1.5"),
        LineBreak + QStringLiteral("User Records") + LineBreak + LineBreak,
    };
    for (const UserRecord& user : users) {
        lines << QStringLiteral("User Name: ") + user.Name << QStringLiteral("Address:   ") + user.Address
              << Indent + user.CityStateZip << Indent + user.CountryOther
              << QStringLiteral("Telephone: ") + user.Telephone + LineBreak + LineBreak;
    }
    lines << LineBreak + QStringLiteral("Printed with Vesmarin v1.5");
    return lines;
}

} // namespace

bool printUsers(Printer& printer, const std::vector<UserRecord>& users)
{
    return printListing(printer, printedLines(users));
}

} // namespace ves
