/*
 * Orders Phone.dat's records with sortedByKey on four stored field spans; the order of KeyFields
 * is the key priority: Name, then Telephone, Rate and RatePeriod.
 */
#include "dialer/DialerSort.h"

#include "shell/lists/RecordSort.h"
#include "store/Records.h"

#include <array>

namespace ves {

namespace {

constexpr std::array KeyFields{
    fieldSpan(&PhoneRecord::Name),
    fieldSpan(&PhoneRecord::Telephone),
    fieldSpan(&PhoneRecord::Rate),
    fieldSpan(&PhoneRecord::RatePeriod),
};

} // namespace

QByteArray sortedByNameAndNumber(QByteArrayView records)
{
    return sortedByKey(records, RecordTraits<PhoneRecord>::Length, KeyFields);
}

} // namespace ves
