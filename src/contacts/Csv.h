#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <vector>

namespace ves::contacts {

// A cell as a spreadsheet may safely open it: a cell that begins with "=", "+", "-", "@", a TAB
// or a CR would be taken as a formula, so it gets a leading "'" (which spreadsheets show as
// text and do not run).
QString spreadsheetSafe(const QString& cell);
// The cell as written before spreadsheetSafe(): its "'" before one of those characters dropped.
QString withoutSpreadsheetGuard(const QString& cell);

// One line of a CSV file (RFC 4180) in UTF-8, ended by CR LF: fields separated by commas; a
// field with a comma, a double quote, a line break or a blank at either end is put in double
// quotes, its double quotes doubled. Every field is made spreadsheetSafe() first.
QByteArray csvLine(const QStringList& fields);

// The rows of a CSV file as mail and contact programs write them, one at a time: UTF-8 with or
// without a byte-order mark, UTF-16, or the character set given (without one, bytes that are not
// UTF-8 read as Windows-1252); fields separated by commas or by semicolons (whichever the first
// line uses more), RFC 4180 quoting with line breaks inside quotes, LF, CR LF, CR or CR CR LF line
// ends. Blank lines are passed over. The text is decoded a piece at a time; a field is kept up to
// MaxFieldLength characters, and a row of more than MaxColumns columns ends the reading with an
// error.
class CsvRows {
public:
    static constexpr qsizetype MaxColumns = 1000;
    static constexpr qsizetype MaxFieldLength = 4096;

    explicit CsvRows(const QByteArray& file, const QString& charset = {});

    // The next row, or nothing at the end or at an error (error() then says what).
    std::optional<QStringList> next();
    const QString& error() const { return m_error; }
    int lineNumber() const { return m_line; }

    // How far the reading has come, in bytes of size().
    qsizetype position() const { return m_decoded; }
    qsizetype size() const { return m_bytes.size(); }

private:
    bool available(qsizetype ahead); // at least `ahead` more characters, unless the file ends
    QChar at(qsizetype ahead) const;

    QByteArray m_bytes;
    QStringDecoder m_decoder;
    qsizetype m_decoded = 0; // bytes given to the decoder
    QString m_text;          // decoded, not yet read
    qsizetype m_i = 0;       // the next character of m_text
    QChar m_separator = u',';
    int m_line = 1;
    QString m_error;
};

// All rows of a CSV file, or the reason it cannot be read (then no rows).
struct CsvRead {
    std::vector<QStringList> rows;
    QString error; // a quoted field never closed, too many columns, or a binary file
    bool ok() const { return error.isEmpty(); }
};
CsvRead readCsv(const QByteArray& file, const QString& charset = {});

} // namespace ves::contacts
