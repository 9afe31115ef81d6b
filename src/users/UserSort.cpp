#include "users/UserSort.h"

#include "users/UserFields.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ves {

namespace {

constexpr std::array KeyFields{
    userFieldSpan(&UserRecord::Name),
    userFieldSpan(&UserRecord::Address),
    userFieldSpan(&UserRecord::CityStateZip),
    userFieldSpan(&UserRecord::Telephone),
};

struct KeyedRecord {
    QByteArray key;
    QByteArrayView record;
};

} // namespace

QByteArray userSortKey(QByteArrayView record)
{
    QByteArray key;
    for (const FieldSpan& span : KeyFields)
        key.append(record.sliced(span.offset, span.width));
    return key;
}

QByteArray sortedUserRecords(QByteArrayView records)
{
    const qsizetype length = RecordTraits<UserRecord>::Length;
    std::vector<KeyedRecord> keyed;
    keyed.reserve(records.size() / length);
    for (qsizetype at = 0; at + length <= records.size(); at += length) {
        const QByteArrayView record = records.sliced(at, length);
        keyed.push_back({userSortKey(record), record});
    }

    // QByteArray compares its bytes as unsigned values: the order of the character codes.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const KeyedRecord& a, const KeyedRecord& b) { return a.key < b.key; });

    QByteArray sorted;
    sorted.reserve(keyed.size() * length);
    for (const KeyedRecord& entry : keyed)
        sorted.append(entry.record);
    return sorted;
}

} // namespace ves
