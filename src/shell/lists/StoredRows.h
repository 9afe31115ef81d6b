#pragma once

#include "shell/lists/FieldSpan.h"
#include "shell/lists/GridRows.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace ves {

// Grid rows for some of the records of a data file, listed while the file's bytes pass by (in
// pieces or whole): one row for each record listed, in file order. Of a listed record only
// the fields its cells show are kept, back to back in one buffer; a record's cells are decoded
// when the grid shows them. Listing costs one pass over the bytes and one copy of the fields
// kept.
class StoredRows : public GridRows {
public:
    // What one column shows of a listed record.
    class Column {
    public:
        // The position: "1", "2", ... (1 = the first listed).
        static Column position() { return Column(); }
        // The field decoded from Windows-1252 as stored, padding kept.
        static Column field(FieldSpan span, QString (*shown)(const QString& stored) = nullptr)
        {
            return Column(span, shown);
        }

    private:
        friend class StoredRows;
        Column() = default;
        Column(FieldSpan span, QString (*shown)(const QString&))
            : isField(true)
            , span(span)
            , shown(shown)
        {}
        bool isField = false;
        FieldSpan span{0, 0}; // in the stored record; in the kept bytes once the rows take it
        QString (*shown)(const QString& stored) = nullptr; // none: shown as decoded
    };

    // No rows yet, for records of `recordLength` bytes; `columns` make the cells, one a column.
    StoredRows(int recordLength, std::vector<Column> columns);

    // Rows as above whose kept bytes go into the buffer of `previous` when nothing else holds
    // those rows any more (a grid let go of them): a window that lists again and again then
    // writes into memory it already has.
    static std::shared_ptr<StoredRows> reusing(std::shared_ptr<StoredRows>&& previous, int recordLength,
                                               std::vector<Column> columns);

    // Lists the whole records of `records` (a partial one at the end never) for which
    // listed(record) is true, after the rows listed so far.
    template <class Listed>
    void list(QByteArrayView records, const Listed& listed)
    {
        // Room for every record of the piece, so that keeping one never reallocates.
        makeRoom(records.size() / m_length);
        for (qsizetype at = 0; at + m_length <= records.size(); at += m_length) {
            const QByteArrayView record = records.sliced(at, m_length);
            if (listed(record))
                keep(record);
        }
    }
    // No rows again; the buffer stays for the next listing.
    void clear();

    int rowCount() const override { return m_rows; }
    QString cell(int row, int column) const override;

private:
    void makeRoom(qsizetype records);
    void keep(QByteArrayView record)
    {
        for (const FieldSpan& span : m_kept)
            m_bytes.insert(m_bytes.end(), record.data() + span.offset, record.data() + span.offset + span.width);
        ++m_rows;
    }

    int m_length;
    std::vector<Column> m_columns;
    std::vector<FieldSpan> m_kept; // the parts of a record kept, in record order
    int m_keptWidth = 0;           // their bytes together: one listed record's share of m_bytes
    std::vector<char> m_bytes;
    int m_rows = 0;
};

} // namespace ves
