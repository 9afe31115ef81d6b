#pragma once

#include "contacts/Contact.h"

#include <QByteArray>

#include <vector>

namespace ves::contacts {

// The contacts of a CSV file whose first row names its columns, as mail and contact programs
// export them: a full name ("Name", "Display Name") or its parts ("Given Name"/"First Name",
// "Middle Name", "Family Name"/"Last Name"); phones ("Phone", "Home Phone", "Mobile Phone",
// "Business Phone", "Phone 1 - Value" with its "Phone 1 - Type"); address parts, with or
// without "Home"/"Work"/"Business" before them or "Address 1 -" groups ("Street", "Address",
// "City", "State"/"Region", "Postal Code"/"ZIP", "Country"). Case, blanks and punctuation in
// the names do not matter. A file whose first row names none of these columns has no header
// row and gives an error.
ContactsRead readCsvContacts(const QByteArray& file);

// The contacts as CSV with a header row, UTF-8 with a byte-order mark (spreadsheets need it to
// see UTF-8): Name, Phone, Street, City, State, Postal Code, Country; the first number and
// address of each.
QByteArray writeCsvContacts(const std::vector<Contact>& contacts);

} // namespace ves::contacts
