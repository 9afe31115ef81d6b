/*
 * Sets the users book's order from four stored fields, leaving the key building and the stable
 * sort to sortKey and sortedByKey.
 */
#include "users/UserSort.h"

#include "shell/lists/RecordSort.h"

#include <array>

namespace ves {

namespace {

constexpr std::array KeyFields{
    fieldSpan(&UserRecord::Name),
    fieldSpan(&UserRecord::Address),
    fieldSpan(&UserRecord::CityStateZip),
    fieldSpan(&UserRecord::Telephone),
};

} // namespace

QByteArray userSortKey(QByteArrayView record)
{
    return sortKey(record, KeyFields);
}

QByteArray sortedUserRecords(QByteArrayView records)
{
    return sortedByKey(records, RecordTraits<UserRecord>::Length, KeyFields);
}

} // namespace ves
