#pragma once

#include "platform/Printer.h"

#include <QStringList>

namespace ves {

// Prints the lines, one print line each, in the font given, and ends the document: one print
// job. False when the printer failed (it stops at the first failure); the printer then says why.
inline bool printDocument(Printer& printer, const QStringList& lines, Printer::Font font = Printer::Font::Default)
{
    printer.useFont(font);
    for (const QString& line : lines) {
        if (!printer.printLine(line))
            return false;
    }
    return printer.endDocument();
}

// The same for a listing whose values stand in columns counted in characters: in a fixed-pitch
// font, which keeps them there.
inline bool printListing(Printer& printer, const QStringList& lines)
{
    return printDocument(printer, lines, Printer::Font::FixedPitch);
}

} // namespace ves
