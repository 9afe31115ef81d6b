#pragma once

#include "platform/Printer.h"

#include <QStringList>

namespace ves {

// Prints the lines, one print line each, and ends the document: one print job. False when the
// printer failed (it stops at the first failure); the printer then says why.
inline bool printDocument(Printer& printer, const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!printer.printLine(line))
            return false;
    }
    return printer.endDocument();
}

} // namespace ves
