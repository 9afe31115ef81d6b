#pragma once

#include "shell/lists/RecordFind.h"
#include "shell/lists/StoredTextSearch.h"
#include "store/Records.h"

#include <QByteArrayView>
#include <QString>

namespace ves {

// The users book's Find, decided on the stored bytes: no user is decoded. A user matches when
// his Name, Telephone, Address, CityStateZip or CountryOther contains the text as
// StoredTextSearch decides. The password is never searched.

// The bytes searched in each stored user: all fields before the password, which comes last.
extern const int UserSearchedWidth;

// `searched`: the first UserSearchedWidth bytes of a stored user.
bool storedUserMatches(QByteArrayView searched, const StoredTextSearch& search);

// The same rule for one user as stored (its fields hold only what Windows-1252 can store).
bool userMatches(const UserRecord& user, const QString& text);

// What the users book's Find asks and says.
extern const FindTexts UserFindTexts;

} // namespace ves
