#pragma once

#include "shell/lists/FieldSpan.h"

#include <QByteArray>
#include <QByteArrayView>

#include <span>

namespace ves {

// A sort key: the given fields of a stored record as stored, blank padding included, joined
// in the given order.
QByteArray sortKey(QByteArrayView record, std::span<const FieldSpan> keyFields);

// Stored records (whole records of `length` bytes back to back) in the order of their keys,
// compared byte by byte by character code: capitals before small letters, and the padding
// blank before letters and digits, so "Ann" comes before "Anne". Records with equal keys keep
// their order, as with exchange passes that swap neighbours until none is out of place. A
// trailing part of a record is left out.
QByteArray sortedByKey(QByteArrayView records, qsizetype length, std::span<const FieldSpan> keyFields);

} // namespace ves
