#pragma once

#include "shell/RecordFind.h"
#include "store/Records.h"

#include <QByteArrayView>
#include <QString>

#include <array>

namespace ves {

// The users book's Find, decided on the stored bytes: no user is decoded. A user matches when
// the text, exactly as typed (blanks included), occurs in his Name, Telephone, Address,
// CityStateZip or CountryOther as stored (padding included; never across two fields), capitals
// and small letters alike - the Unicode case folding that Qt compares with, so "Straße" finds
// "STRAßE" and the Greek mu finds the micro sign. The password is never searched.
class UserTextSearch {
public:
    // The bytes searched in each record: all fields before the password, which comes last.
    static const int SearchedWidth;

    explicit UserTextSearch(const QString& text);

    const QString& text() const { return m_text; }
    // `searched`: the first SearchedWidth bytes of a stored user.
    bool matches(QByteArrayView searched) const;

private:
    bool fieldContains(QByteArrayView field) const;

    QString m_text;
    std::u16string m_folded;            // the text case-folded; empty when it can match nothing
    std::array<bool, 256> m_startsMatch{};   // the stored bytes that fold to its first character
};

// The same rule for one user as stored (its fields hold only what Windows-1252 can store).
bool userMatches(const UserRecord& user, const QString& text);

// What the users book's Find asks and says.
extern const FindTexts UserFindTexts;

} // namespace ves
