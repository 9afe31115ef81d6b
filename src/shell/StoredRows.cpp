/*
 * Builds the cell makers and decodes one listed record's cell when the grid asks for it.
 */
#include "shell/StoredRows.h"

#include "store/Cp1252.h"

namespace ves {

StoredRows::Cell StoredRows::position()
{
    return [](QByteArrayView, int position) { return QString::number(position); };
}

StoredRows::Cell StoredRows::field(FieldSpan span)
{
    return [span](QByteArrayView record, int) { return fromCp1252(fieldOf(record, span)); };
}

StoredRows::Cell StoredRows::field(FieldSpan span, QString (*shown)(const QString& stored))
{
    return [span, shown](QByteArrayView record, int) {
        return shown(fromCp1252(fieldOf(record, span)));
    };
}

// An out-of-range row or column gives an empty string; otherwise row 0 listing stored record 3
// with length 50 reads bytes 150 to 199 and passes position 1.
QString StoredRows::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(m_columns.size()))
        return {};
    const qsizetype at = qsizetype(m_listed[static_cast<size_t>(row)]) * m_length;
    return m_columns[static_cast<size_t>(column)](QByteArrayView(m_records).sliced(at, m_length), row + 1);
}

} // namespace ves
