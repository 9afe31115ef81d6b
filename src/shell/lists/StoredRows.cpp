/*
 * Builds grid rows from records as they stream past. The constructor merges the byte ranges that
 * the field columns need into as few kept spans as it can, and it moves each column's span so that
 * it points into one row's kept bytes. list() then appends those spans of each accepted record to
 * one flat buffer, m_keptWidth bytes a row. cell() slices a field back out and decodes it only
 * when the grid asks. clear() and reusing() keep the buffer's memory for the next listing.
 */
#include "shell/lists/StoredRows.h"

#include "store/Cp1252.h"

#include <algorithm>

namespace ves {

StoredRows::StoredRows(int recordLength, std::vector<Column> columns)
    : m_length(recordLength)
    , m_columns(std::move(columns))
{
    // The fields shown, joined where they touch or overlap, so that a record is kept in as few
    // copies as it can be.
    std::vector<FieldSpan> shown;
    for (const Column& column : m_columns) {
        if (column.isField && column.span.width > 0)
            shown.push_back(column.span);
    }
    std::sort(shown.begin(), shown.end(), [](FieldSpan a, FieldSpan b) { return a.offset < b.offset; });
    for (const FieldSpan& span : shown) {
        // Sorted by offset, a span that starts at or before the end of the last kept one joins it:
        // {10,5} then {12,8} become {10,10}, while {16,4} after {10,5} starts past byte 15 and
        // stays apart.
        if (!m_kept.empty() && span.offset <= m_kept.back().offset + m_kept.back().width) {
            FieldSpan& last = m_kept.back();
            // The max stops a span lying wholly inside the last one from shrinking it: {10,10}
            // then {12,3} stays {10,10}.
            last.width = std::max(last.width, span.offset + span.width - last.offset);
        } else {
            m_kept.push_back(span);
        }
    }
    for (Column& column : m_columns) {
        if (!column.isField)
            continue;
        // A zero-width field keeps no bytes, and {0,0} makes cell() decode an empty view.
        if (column.span.width <= 0) {
            column.span = {0, 0};
            continue;
        }
        // Where the field lies in a listed record's kept bytes.
        int keptBefore = 0;
        // Merging only grows spans, so each field lies inside one of them. Its new offset is the
        // width of the kept spans before that one plus its distance into it: with kept {2,4} and
        // {10,10}, field {12,3} moves to 4 + 2 = 6.
        for (const FieldSpan& kept : m_kept) {
            if (column.span.offset >= kept.offset
                && column.span.offset + column.span.width <= kept.offset + kept.width) {
                column.span.offset = keptBefore + column.span.offset - kept.offset;
                break;
            }
            keptBefore += kept.width;
        }
    }
    for (const FieldSpan& kept : m_kept)
        m_keptWidth += kept.width;
}

std::shared_ptr<StoredRows> StoredRows::reusing(std::shared_ptr<StoredRows>&& previous, int recordLength,
                                                std::vector<Column> columns)
{
    auto rows = std::make_shared<StoredRows>(recordLength, std::move(columns));
    // The buffer is taken only when this pointer is the sole owner, so a grid still holding the
    // old rows keeps its bytes.
    if (previous && previous.use_count() == 1) {
        rows->m_bytes = std::move(previous->m_bytes);
        rows->m_bytes.clear();
    }
    previous.reset();
    return rows;
}

void StoredRows::makeRoom(qsizetype records)
{
    // Growing to at least twice the capacity means a file listed piece by piece reallocates only a
    // few times.
    const size_t needed = m_bytes.size() + size_t(records) * size_t(m_keptWidth);
    if (needed > m_bytes.capacity())
        m_bytes.reserve(std::max(needed, 2 * m_bytes.capacity()));
}

void StoredRows::clear()
{
    m_bytes.clear();
    m_rows = 0;
}

QString StoredRows::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(m_columns.size()))
        return {};
    const Column& shown = m_columns[static_cast<size_t>(column)];
    if (!shown.isField)
        return QString::number(row + 1);
    // Row r's kept bytes start at r * m_keptWidth, and the column's offset is already relative to
    // them.
    const char* at = m_bytes.data() + qsizetype(row) * m_keptWidth + shown.span.offset;
    const QString text = fromCp1252(QByteArrayView(at, shown.span.width));
    return shown.shown ? shown.shown(text) : text;
}

} // namespace ves
