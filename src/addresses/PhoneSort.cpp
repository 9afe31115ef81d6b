#include "addresses/PhoneSort.h"

#include "store/Records.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ves {

namespace {

struct KeyPart {
    int offset;
    int width;
};

constexpr KeyPart keyPartOf(QString PhoneRecord::*member)
{
    int offset = 0;
    for (const auto& field : RecordTraits<PhoneRecord>::Fields) {
        if (field.member == member)
            return {offset, field.width};
        offset += field.width;
    }
    return {offset, 0};
}

constexpr std::array KeyParts{
    keyPartOf(&PhoneRecord::Name),
    keyPartOf(&PhoneRecord::Address),
    keyPartOf(&PhoneRecord::Telephone),
    keyPartOf(&PhoneRecord::Rate),
    keyPartOf(&PhoneRecord::RatePeriod),
};

struct KeyedRecord {
    QByteArray key;
    QByteArrayView record;
};

} // namespace

QByteArray phoneSortKey(QByteArrayView record)
{
    QByteArray key;
    key.reserve(85);
    for (const KeyPart& part : KeyParts)
        key.append(record.sliced(part.offset, part.width));
    return key;
}

QByteArray sortedPhoneRecords(QByteArrayView records)
{
    const qsizetype length = RecordTraits<PhoneRecord>::Length;
    std::vector<KeyedRecord> keyed;
    keyed.reserve(records.size() / length);
    for (qsizetype at = 0; at + length <= records.size(); at += length) {
        const QByteArrayView record = records.sliced(at, length);
        keyed.push_back({phoneSortKey(record), record});
    }

    // QByteArray compares its bytes as unsigned values, the order of the character codes.
    // A stable sort gives the same order as exchanging neighbours until none is out of place.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const KeyedRecord& a, const KeyedRecord& b) { return a.key < b.key; });

    QByteArray sorted;
    sorted.reserve(static_cast<qsizetype>(keyed.size()) * length);
    for (const KeyedRecord& entry : keyed)
        sorted.append(entry.record);
    return sorted;
}

} // namespace ves
