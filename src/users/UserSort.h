#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace ves {

// The order of the users book: Name, Address, CityStateZip and Telephone as stored, blank
// padding included, joined in that order (105 bytes) and compared byte by byte, so capitals
// come before small letters and "Ann" before "Anne".
QByteArray userSortKey(QByteArrayView record);

// The given stored user records (whole records back to back) in key order; records with
// equal keys keep their order.
QByteArray sortedUserRecords(QByteArrayView records);

} // namespace ves
