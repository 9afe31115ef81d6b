#pragma once

#include "store/Records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace ves {

class FileChooser;
class Prompter;

// One line of a CSV file (RFC 4180): the fields separated by commas, a field that holds a comma,
// a quote, a CR or a LF enclosed in quotes with its quotes doubled, the line ended by CR LF.
QByteArray csvLine(const QStringList& fields);

// The calls as a spreadsheet, for expense claims: UTF-8 (with a byte order mark, so that
// spreadsheet programs read names with accents right), a header line, then one line per call in
// the order given: From, To, Number, Date (as logged), and the date once more in ISO 8601
// (1996-12-15T09:04:33; empty when the logged text is not a date).
QByteArray callsCsv(const std::vector<LogRecord>& calls);

// The phone log's "Export Calls..." command on the calls listed for `user`: asks for the file,
// asks before replacing a file that exists, and writes the whole file or nothing (the old file
// stays when the write fails). Problems are told in a message box.
enum class ExportOutcome { Written, NothingToExport, Cancelled, Failed };
ExportOutcome exportCalls(const std::vector<LogRecord>& calls, const QString& user, FileChooser& fileChooser,
                          Prompter& prompter);

} // namespace ves
