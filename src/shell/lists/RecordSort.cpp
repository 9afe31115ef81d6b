#include "shell/lists/RecordSort.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ves {

namespace {

// A record's place in the input and the first bytes of its key as one number: comparing two
// such numbers compares those bytes one by one as unsigned values, so most comparisons end
// there and only keys that share their first eight bytes compare the rest.
struct KeyHead {
    quint64 head;
    int index;
};

constexpr qsizetype HeadBytes = 8;

quint64 headOf(const char* key, qsizetype keyLength)
{
    quint64 head = 0;
    for (qsizetype i = 0; i < HeadBytes; ++i)
        head = (head << 8) | (i < keyLength ? static_cast<unsigned char>(key[i]) : 0u);
    return head;
}

} // namespace

QByteArray sortKey(QByteArrayView record, std::span<const FieldSpan> keyFields)
{
    QByteArray key;
    for (const FieldSpan& span : keyFields)
        key.append(fieldOf(record, span));
    return key;
}

QByteArray sortedByKey(QByteArrayView records, qsizetype length, std::span<const FieldSpan> keyFields)
{
    const qsizetype count = records.size() / length;
    qsizetype keyLength = 0;
    for (const FieldSpan& span : keyFields)
        keyLength += span.width;

    // Every key once, back to back in one buffer, and the head of each.
    QByteArray keys(count * keyLength, Qt::Uninitialized);
    std::vector<KeyHead> order;
    order.reserve(count);
    char* key = keys.data();
    for (qsizetype n = 0; n < count; ++n) {
        const char* record = records.data() + n * length;
        char* at = key;
        for (const FieldSpan& span : keyFields) {
            std::memcpy(at, record + span.offset, span.width);
            at += span.width;
        }
        order.push_back({headOf(key, keyLength), static_cast<int>(n)});
        key += keyLength;
    }

    // Byte by byte as unsigned values, which is the order of the character codes; a stable
    // sort keeps records with equal keys in their order.
    const char* keyData = keys.constData();
    const qsizetype restLength = std::max<qsizetype>(keyLength - HeadBytes, 0);
    const qsizetype restOffset = keyLength - restLength;
    std::stable_sort(order.begin(), order.end(), [=](const KeyHead& a, const KeyHead& b) {
        if (a.head != b.head)
            return a.head < b.head;
        return std::memcmp(keyData + a.index * keyLength + restOffset, keyData + b.index * keyLength + restOffset,
                           restLength)
            < 0;
    });

    QByteArray sorted(count * length, Qt::Uninitialized);
    char* out = sorted.data();
    for (const KeyHead& entry : order) {
        std::memcpy(out, records.data() + entry.index * length, length);
        out += length;
    }
    return sorted;
}

} // namespace ves
