#pragma once

#include "shell/FieldSpan.h"
#include "shell/GridRows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

namespace ves {

// Grid rows for some of the records stored back to back in a data file's bytes: one row for
// each record listed, in file order. The bytes are kept as read (shared, not copied) and a
// listed record only by its place, so that listing costs one pass over the bytes; a record's
// cells are decoded when the grid shows them.
class StoredRows : public GridRows {
public:
    // Makes one cell of a listed record from its stored bytes and its position in the list
    // (1 = the first listed).
    using Cell = std::function<QString(QByteArrayView record, int position)>;

    // The position: "1", "2", ...
    static Cell position();
    // The field decoded from Windows-1252 as stored, padding kept.
    static Cell field(FieldSpan span);
    // The field decoded as stored and then put through `shown`.
    static Cell field(FieldSpan span, QString (*shown)(const QString& stored));

    // Lists the whole records of `records` (a partial one at the end never) for which
    // listed(record) is true; `columns` makes the cells, one maker a column.
    template <class Listed>
    StoredRows(QByteArray records, int recordLength, std::vector<Cell> columns, Listed listed)
        : m_records(std::move(records))
        , m_length(recordLength)
        , m_columns(std::move(columns))
    {
        const QByteArrayView all(m_records);
        m_listed.reserve(static_cast<size_t>(all.size() / m_length));
        int number = 0;
        for (qsizetype at = 0; at + m_length <= all.size(); at += m_length, ++number) {
            if (listed(all.sliced(at, m_length)))
                m_listed.push_back(number);
        }
    }

    int rowCount() const override { return static_cast<int>(m_listed.size()); }
    QString cell(int row, int column) const override;

private:
    QByteArray m_records;
    int m_length;
    std::vector<Cell> m_columns;
    std::vector<int> m_listed;  // the listed records' numbers, 0 = the first stored
};

} // namespace ves
