#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace ves {

// The dialer's order of the phone records: by Name, Telephone, Rate and RatePeriod as stored,
// blank padding included, so "Smith" comes before "Smithson" and capitals before small
// letters (RecordSort.h). Records with equal keys keep their order.
QByteArray sortedByNameAndNumber(QByteArrayView records);

} // namespace ves
