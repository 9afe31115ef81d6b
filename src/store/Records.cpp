/*
 * Turns each record type into its fixed-width bytes and back, following the field table in its
 * RecordTraits. Encoding appends every field in table order. Decoding slices the fields at the
 * same offsets. Compile-time checks keep the tables and record lengths in step, and explicit
 * instantiations give the four record types.
 */
#include "store/Records.h"

#include "store/Cp1252.h"

#include <algorithm>

namespace ves {

namespace {

// The layouts must add up to the record length; a mistake here would shift every field.
template <class R>
constexpr int sumOfWidths()
{
    int sum = 0;
    for (const auto& field : RecordTraits<R>::Fields)
        sum += field.width;
    return sum;
}

// For example, the user layout is 25+25+25+30+20+10 = 135 bytes.
static_assert(sumOfWidths<UserRecord>() == RecordTraits<UserRecord>::Length);
static_assert(sumOfWidths<PhoneRecord>() == RecordTraits<PhoneRecord>::Length);
static_assert(sumOfWidths<MemoRecord>() == RecordTraits<MemoRecord>::Length);
static_assert(sumOfWidths<LogRecord>() == RecordTraits<LogRecord>::Length);

} // namespace

template <class R>
QByteArray encodeRecord(const R& record)
{
    QByteArray bytes;
    bytes.reserve(RecordTraits<R>::Length);
    for (const auto& field : RecordTraits<R>::Fields)
        bytes.append(fitField(record.*field.member, field.width));
    return bytes;
}

template <class R>
R decodeRecord(QByteArrayView bytes)
{
    R record;
    qsizetype at = 0;
    for (const auto& field : RecordTraits<R>::Fields) {
        // Fields lying wholly inside the buffer are decoded straight from it.
        if (at + field.width <= bytes.size()) {
            record.*field.member = fromCp1252(bytes.sliced(at, field.width));
        } else {
            // A short buffer (never produced by the store) reads as blanks rather than past its end.
            const qsizetype available = std::clamp<qsizetype>(bytes.size() - at, 0, field.width);
            QByteArray stored = bytes.sliced(qMin(at, bytes.size()), available).toByteArray();
            stored.append(field.width - stored.size(), ' ');
            record.*field.member = fromCp1252(stored);
        }
        at += field.width;
    }
    return record;
}

// The templates are defined only in this file, so only these types link.
template QByteArray encodeRecord(const UserRecord&);
template QByteArray encodeRecord(const PhoneRecord&);
template QByteArray encodeRecord(const MemoRecord&);
template QByteArray encodeRecord(const LogRecord&);
template UserRecord decodeRecord<UserRecord>(QByteArrayView);
template PhoneRecord decodeRecord<PhoneRecord>(QByteArrayView);
template MemoRecord decodeRecord<MemoRecord>(QByteArrayView);
template LogRecord decodeRecord<LogRecord>(QByteArrayView);

} // namespace ves
