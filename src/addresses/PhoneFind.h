#pragma once

#include "shell/RecordFind.h"
#include "store/Records.h"

#include <QString>

namespace ves {

// True when the text, exactly as typed (blanks included), occurs in the record's Name,
// Telephone, Rate, Address, CountryOther or CityStateZip as stored (padding included),
// capitals and small letters alike. The owner and the rate period are not searched.
bool phoneRecordMatches(const PhoneRecord& record, const QString& text);

// What the address window's Find asks and says.
extern const FindTexts PhoneFindTexts;

} // namespace ves
