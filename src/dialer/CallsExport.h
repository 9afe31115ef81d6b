#pragma once

#include "store/Records.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace ves {

class FileChooser;
class Prompter;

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
