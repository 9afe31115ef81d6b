/*
 * Sorts fixed-length records by a key made of chosen fields, comparing the raw stored bytes.
 */
#include "shell/RecordSort.h"

#include <algorithm>
#include <vector>

namespace ves {

namespace {

struct KeyedRecord {
    QByteArray key;
    QByteArrayView record;
};

} // namespace

// Fields are joined in the order given, so the first span decides and later ones only break ties.
QByteArray sortKey(QByteArrayView record, std::span<const FieldSpan> keyFields)
{
    QByteArray key;
    for (const FieldSpan& span : keyFields)
        key.append(record.sliced(span.offset, span.width));
    return key;
}

QByteArray sortedByKey(QByteArrayView records, qsizetype length, std::span<const FieldSpan> keyFields)
{
    std::vector<KeyedRecord> keyed;
    keyed.reserve(records.size() / length);
    // A partial record at the end is dropped: with length 10 and 25 bytes, two records are sorted
    // and 5 bytes are lost.
    for (qsizetype at = 0; at + length <= records.size(); at += length) {
        const QByteArrayView record = records.sliced(at, length);
        keyed.push_back({sortKey(record, keyFields), record});
    }

    // QByteArray compares its bytes as unsigned values: the order of the character codes.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const KeyedRecord& a, const KeyedRecord& b) { return a.key < b.key; });

    QByteArray sorted;
    sorted.reserve(static_cast<qsizetype>(keyed.size()) * length);
    for (const KeyedRecord& entry : keyed)
        sorted.append(entry.record);
    return sorted;
}

} // namespace ves
