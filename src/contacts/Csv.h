#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace ves::contacts {

// One line of a CSV file (RFC 4180) in UTF-8, ended by CR LF: fields separated by commas; a
// field with a comma, a double quote, a line break or a blank at either end is put in double
// quotes, its double quotes doubled.
QByteArray csvLine(const QStringList& fields);

// The rows of a CSV file as mail and contact programs write them: UTF-8 with or without a
// byte-order mark (bytes that are not UTF-8 read as Windows-1252), fields separated by commas
// or by semicolons (whichever the first line uses more), RFC 4180 quoting with line breaks
// inside quotes, CR LF or LF line ends. Blank lines are passed over.
struct CsvRead {
    std::vector<QStringList> rows;
    QString error;  // a quoted field never closed, or a binary file
    bool ok() const { return error.isEmpty(); }
};
CsvRead readCsv(const QByteArray& file);

} // namespace ves::contacts
