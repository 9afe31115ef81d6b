#pragma once

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "store/Records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ves {

// How a printed phone log begins: printed once it starts on the first line; each of the
// copies starts after two empty lines.
enum class LogHeading { OnFirstLine, AfterTwoEmptyLines };

// The print lines of one phone log: the heading, the title for `user` (trimmed), the column
// heading, one line per call in the order given with the fields at their stored widths, and
// the closing line.
QStringList phoneLogLines(const QString& user, const std::vector<LogRecord>& calls, LogHeading heading);

// Prints the phone log as one document. False when the printer failed; it then says why.
bool printPhoneLog(Printer& printer, const QString& user, const std::vector<LogRecord>& calls, LogHeading heading);

// The print command that asks how many copies: each copy is a print job of its own. An empty
// answer (or Cancel) and a count of 0 or less print nothing; an answer that is no number in
// the 16-bit range, or a failing printer, is reported and ends the command (copies already
// ended stay printed).
void printPhoneLogCopies(Prompter& prompter, Printer& printer, const QString& user,
                         const std::vector<LogRecord>& calls);

} // namespace ves
