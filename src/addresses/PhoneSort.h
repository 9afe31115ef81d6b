#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace ves {

// The order of the address records: Name, Address, Telephone, Rate and RatePeriod as stored,
// blank padding included, joined in that order (85 bytes). Keys compare byte by byte by
// character code, so capitals come before small letters and "Al" before "Alan". Owner,
// CityStateZip and CountryOther take no part.
QByteArray phoneSortKey(QByteArrayView record);

// The given stored address records (whole records back to back) in key order; records with
// equal keys keep their order. A trailing part of a record is left out.
QByteArray sortedPhoneRecords(QByteArrayView records);

} // namespace ves
