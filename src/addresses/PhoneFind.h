#pragma once

#include "shell/lists/RecordFind.h"
#include "shell/lists/StoredTextSearch.h"
#include "store/Records.h"

#include <QByteArrayView>
#include <QString>

namespace ves {

// The address window's Find, decided on the stored bytes: a record matches when its Name,
// Telephone, Rate, Address, CountryOther or CityStateZip contains the text as StoredTextSearch
// decides (as typed, blanks and padding included, capitals and small letters alike). The owner
// and the rate period are not searched.
bool storedPhoneMatches(QByteArrayView record, const StoredTextSearch& search);

// The same rule for one record as stored (its fields hold only what Windows-1252 can store).
bool phoneRecordMatches(const PhoneRecord& record, const QString& text);

// What the address window's Find asks and says.
extern const FindTexts PhoneFindTexts;

} // namespace ves
