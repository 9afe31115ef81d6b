#include "contacts/Csv.h"

#include "contacts/TextDecoding.h"

namespace ves::contacts {

namespace {

bool needsQuotes(const QString& field)
{
    if (field.isEmpty())
        return false;
    return field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')
        || field.contains(u';') || field.front().isSpace() || field.back().isSpace();
}

// The separator that the first line uses more often outside quotes: ',' unless ';' wins.
QChar separatorOf(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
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
    return row.size() == 1 && row.front().trimmed().isEmpty();
}

} // namespace

QByteArray csvLine(const QStringList& fields)
{
    QStringList written;
    for (const QString& field : fields) {
        if (needsQuotes(field))
            written.append(u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"');
        else
            written.append(field);
    }
    return written.join(u',').toUtf8() + "\r\n";
}

CsvRead readCsv(const QByteArray& file)
{
    CsvRead read;
    const QByteArray bytes = withoutByteOrderMark(file);
    if (looksBinary(bytes)) {
        read.error = QStringLiteral("The file is not a CSV file: it holds bytes that are not text.");
        return read;
    }
    const QString text = decodeText(bytes);
    const QChar separator = separatorOf(text);

    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldWasQuoted = false;
    int line = 1;
    int quoteLine = 0;
    auto endRow = [&] {
        row.append(field);
        if (!isBlankRow(row))
            read.rows.push_back(row);
        row.clear();
        field.clear();
        fieldWasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                if (c == u'\n')
                    ++line;
                if (c != u'\r' || i + 1 >= text.size() || text[i + 1] != u'\n')
                    field += c;   // a CR LF inside quotes is kept as a line feed
            }
        } else if (c == u'"' && field.trimmed().isEmpty() && !fieldWasQuoted) {
            quoted = true;
            fieldWasQuoted = true;
            quoteLine = line;
            field.clear();  // blanks before the opening quote
        } else if (c == separator) {
            row.append(field);
            field.clear();
            fieldWasQuoted = false;
        } else if (c == u'\n') {
            endRow();
            ++line;
        } else if (c == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n') {
                endRow();  // a lone CR ends a line too
                ++line;
            }
        } else if (!fieldWasQuoted || !c.isSpace()) {
            field += c;  // a quote inside an unquoted field is taken as it stands
        }
    }
    if (quoted) {
        read.rows.clear();
        read.error = QStringLiteral("The file is not a valid CSV file: the quoted field that begins on line %1 is never closed.")
                         .arg(quoteLine);
        return read;
    }
    if (!field.isEmpty() || !row.isEmpty())
        endRow();
    return read;
}

} // namespace ves::contacts
