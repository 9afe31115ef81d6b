#pragma once

#include "shell/RecordFind.h"
#include "store/Records.h"

#include <QString>

namespace ves {

// True when the text, blanks included, occurs in the user's Name, Address, CityStateZip,
// CountryOther or Telephone as stored (padding included), capitals and small letters alike.
// The password is never searched.
bool userMatches(const UserRecord& user, const QString& text);

// What the users book's Find asks and says.
extern const FindTexts UserFindTexts;

} // namespace ves
