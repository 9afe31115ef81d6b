#pragma once

#include "platform/Printer.h"
#include "store/Records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ves {

// The dialer's listing of phone records: the heading, the title for the user in the user box,
// the column heading, one numbered line per listed record with its fields as stored (padding
// included, so the columns line up) and a closing line.
QStringList phoneRecordsPrintout(const std::vector<PhoneRecord>& listed, const QString& user);

// Prints the listing as one document. False when the printer failed; it then says why, and
// the document is abandoned.
bool printPhoneRecords(Printer& printer, const std::vector<PhoneRecord>& listed, const QString& user);

} // namespace ves
