/*
 * Orders stored address records by a key of five fields' bytes; phoneSortKey and
 * sortedPhoneRecords share one field list, so a single key always matches the sort's order.
 */
#include "addresses/PhoneSort.h"

#include "shell/lists/RecordSort.h"

#include <array>

namespace ves {

namespace {

constexpr std::array KeyFields{
    fieldSpan(&PhoneRecord::Name), fieldSpan(&PhoneRecord::Address),    fieldSpan(&PhoneRecord::Telephone),
    fieldSpan(&PhoneRecord::Rate), fieldSpan(&PhoneRecord::RatePeriod),
};

} // namespace

QByteArray phoneSortKey(QByteArrayView record)
{
    return sortKey(record, KeyFields);
}

QByteArray sortedPhoneRecords(QByteArrayView records)
{
    return sortedByKey(records, RecordTraits<PhoneRecord>::Length, KeyFields);
}

} // namespace ves
