#pragma once

#include "store/Records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ves {

class Printer;

// The print lines of "Print This User's Records": the heading, "Records for: " with the user
// box's text as it stands, then seven lines for each record visible to that user, in file
// order, with the fields as stored (padding included; rate, period and owner left out), and a
// closing empty line.
QStringList addressListingLines(const QString& user, const std::vector<PhoneRecord>& records);

// Prints those lines as one document, in a fixed-pitch font that keeps the values in their
// column. False when the printer failed; it then says why.
bool printAddressListing(Printer& printer, const QString& user, const std::vector<PhoneRecord>& records);

} // namespace ves
