/*
 * Reads and writes CSV text. CsvRows decodes the file's bytes a piece at a time into a sliding
 * buffer. next() walks that buffer character by character as a small state machine over quoted and
 * unquoted fields, returning one non-blank row per call. It stops at the end or at an error, and
 * once set the error stays. readCsv gathers all rows, and csvLine writes one row, guarding cells
 * that a spreadsheet would run as formulas.
 */
#include "contacts/Csv.h"

#include "contacts/TextDecoding.h"

#include <QCoreApplication>

namespace ves::contacts {

namespace {

// One mebibyte of bytes is decoded per step, so a large file is never decoded whole.
constexpr qsizetype PieceBytes = 1 << 20;

bool needsQuotes(const QString& field)
{
    if (field.isEmpty())
        return false;
    // A semicolon is quoted too, so a reader that chooses ';' as the separator still reads the
    // field whole.
    return field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')
        || field.contains(u';') || field.front().isSpace() || field.back().isSpace();
}

bool startsFormula(QStringView cell)
{
    return !cell.isEmpty()
        && (cell[0] == u'=' || cell[0] == u'+' || cell[0] == u'-' || cell[0] == u'@' || cell[0] == u'\t'
            || cell[0] == u'\r');
}

// The separator that the first line uses more often outside quotes: ',' unless ';' wins.
QChar separatorOf(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // Quotes toggle, so separators inside quoted text are not counted. The first line end
        // outside quotes stops the count. For "Name;Phone,Fax" both counts are 1, and ',' wins the
        // tie.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    return semicolons > commas ? u';' : u',';
}

bool isBlankRow(const QStringList& row)
{
    // A line of only blanks comes back as one blank field. ",," gives three empty fields and is
    // kept as a row.
    return row.size() == 1 && row.front().trimmed().isEmpty();
}

QStringDecoder decoderFor(const QByteArray& bytes, const QString& charset)
{
    // A charset this program knows wins. Otherwise the bytes decide between UTF-8 and
    // Windows-1252.
    if (knowsCharset(charset))
        return QStringDecoder(charset.trimmed().toLatin1().constData());
    return isUtf8(bytes) ? QStringDecoder(QStringDecoder::Utf8) : QStringDecoder("windows-1252");
}

} // namespace

QString spreadsheetSafe(const QString& cell)
{
    return startsFormula(cell) ? u'\'' + cell : cell;
}

QString withoutSpreadsheetGuard(const QString& cell)
{
    // Only a "'" that guards a formula character is dropped: "'=1" becomes "=1", while "'hello"
    // stays as it is.
    return cell.startsWith(u'\'') && startsFormula(QStringView(cell).sliced(1)) ? cell.mid(1) : cell;
}

QByteArray csvLine(const QStringList& fields)
{
    QStringList written;
    for (const QString& field : fields) {
        // The guard is added before quoting, so a guarded cell that also needs quotes gets its "'"
        // inside the quotes.
        const QString safe = spreadsheetSafe(field);
        if (needsQuotes(safe))
            written.append(u'"' + QString(safe).replace(u'"', QStringLiteral("\"\"")) + u'"');
        else
            written.append(safe);
    }
    return written.join(u',').toUtf8() + "\r\n";
}

CsvRows::CsvRows(const QByteArray& file, const QString& charset)
    : m_bytes(withoutByteOrderMark(file))
    , m_decoder(decoderFor(m_bytes, charset))
{
    // A binary file leaves m_error set, so every later next() returns nothing.
    if (looksBinary(m_bytes)) {
        m_error =
            QCoreApplication::translate("Vesmarin", "The file is not a CSV file: it holds bytes that are not text.");
        return;
    }
    // The first piece is decoded so the separator can be chosen from the first line. Only as much
    // of that line as the piece holds is counted.
    available(1);
    m_separator = separatorOf(m_text);
}

bool CsvRows::available(qsizetype ahead)
{
    while (m_text.size() - m_i < ahead && m_decoded < m_bytes.size()) {
        const qsizetype piece = std::min(PieceBytes, m_bytes.size() - m_decoded);
        // The part already read is dropped and the next decoded piece is appended. The decoder
        // keeps its state between calls, so a character split across two pieces comes out whole.
        m_text = m_text.mid(m_i) + m_decoder(QByteArrayView(m_bytes).sliced(m_decoded, piece));
        m_i = 0;
        m_decoded += piece;
    }
    return m_text.size() - m_i >= ahead;
}

QChar CsvRows::at(qsizetype ahead) const
{
    // Past the end it answers NUL, which matches none of the characters that next() looks for.
    return m_i + ahead < m_text.size() ? m_text[m_i + ahead] : QChar(u'\0');
}

std::optional<QStringList> CsvRows::next()
{
    if (!m_error.isEmpty())
        return std::nullopt;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldWasQuoted = false;
    int quoteLine = 0;
    const auto add = [&](QChar c) {
        // Characters past MaxFieldLength are dropped without notice; the row goes on being read.
        if (field.size() < MaxFieldLength)
            field += c;
    };
    const auto endField = [&] {
        row.append(field);
        field.clear();
        fieldWasQuoted = false;
        // Checked after each field, so the 1001st column ends the reading with an error for the
        // whole file.
        if (row.size() > MaxColumns)
            m_error =
                QCoreApplication::translate("Vesmarin",
                                            "The file is not a contacts file this program can read: line %1 has more "
                                            "than %2 columns.")
                    .arg(m_line)
                    .arg(MaxColumns);
        return m_error.isEmpty();
    };
    // Three characters of lookahead let a doubled quote or a three-character line end be seen
    // whole. Once the file is fully decoded, the loop still runs over whatever remains.
    while (available(3) || m_i < m_text.size()) {
        const QChar c = m_text[m_i];
        const qsizetype lineEnd = lineEndAt(QStringView(m_text), m_i);
        if (quoted) {
            if (c == u'"' && at(1) == u'"') {
                add(u'"');
                m_i += 2;
                continue;
            }
            if (c == u'"') {
                quoted = false;
            } else if (lineEnd > 0) {
                add(u'\n'); // a line break inside quotes is kept as a line feed
                ++m_line;
                m_i += lineEnd;
                continue;
            } else {
                add(c);
            }
        } else if (c == u'"' && field.trimmed().isEmpty() && !fieldWasQuoted) {
            quoted = true;
            fieldWasQuoted = true;
            quoteLine = m_line;
            field.clear(); // blanks before the opening quote
        } else if (c == m_separator) {
            if (!endField())
                return std::nullopt;
        } else if (lineEnd > 0) {
            m_i += lineEnd;
            if (!endField())
                return std::nullopt;
            ++m_line;
            // Blank lines do not end the call: the row is reset and reading goes on to the next
            // line.
            if (!isBlankRow(row))
                return row;
            row.clear();
            continue;
        } else if (!fieldWasQuoted || !c.isSpace()) {
            add(c); // a quote inside an unquoted field is taken as it stands
        }
        ++m_i;
    }
    // The line reported is the one where the quote opened, kept in quoteLine.
    if (quoted) {
        m_error = QCoreApplication::translate(
                      "Vesmarin",
                      "The file is not a valid CSV file: the quoted field that begins on line %1 is never closed.")
                      .arg(quoteLine);
        return std::nullopt;
    }
    // The last row may have no line end. fieldWasQuoted keeps a final "" as an empty field.
    if (!field.isEmpty() || !row.isEmpty() || fieldWasQuoted) {
        if (!endField())
            return std::nullopt;
        if (!isBlankRow(row))
            return row;
    }
    return std::nullopt;
}

CsvRead readCsv(const QByteArray& file, const QString& charset)
{
    CsvRead read;
    CsvRows rows(file, charset);
    while (auto row = rows.next())
        read.rows.push_back(std::move(*row));
    if (!rows.error().isEmpty()) {
        // Rows read before an error are dropped, so a caller gets either all rows or none.
        read.rows.clear();
        read.error = rows.error();
    }
    return read;
}

} // namespace ves::contacts
