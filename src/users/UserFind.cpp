#include "users/UserFind.h"

#include <array>

namespace ves {

namespace {

constexpr std::array SearchedFields{
    &UserRecord::Name, &UserRecord::Address, &UserRecord::CityStateZip,
    &UserRecord::CountryOther, &UserRecord::Telephone,
};

} // namespace

bool userMatches(const UserRecord& user, const QString& text)
{
    return anyFieldContains(user, SearchedFields, text);
}

const FindTexts UserFindTexts{
    .found = QStringLiteral("Displayed is User Record Number "),
    .questionBreak = QStringLiteral("\r\n"),
    .findNext = QStringLiteral("Would you like to find the next user containing this Text?"),
    .foundTitle = QStringLiteral("User found,  Find next?"),
    .noFurther = QStringLiteral("No further users found containing the Text '"),
    .noFurtherTitle = QStringLiteral("No Further Matching Users Found."),
    .noneFound = QStringLiteral("No users found containing the Text '"),
    .noneFoundTitle = QStringLiteral("No Matching Users Found."),
};

} // namespace ves
