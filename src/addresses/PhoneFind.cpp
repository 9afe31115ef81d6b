#include "addresses/PhoneFind.h"

#include <array>

namespace ves {

namespace {

constexpr std::array SearchedFields{
    &PhoneRecord::Name,    &PhoneRecord::Telephone,    &PhoneRecord::Rate,
    &PhoneRecord::Address, &PhoneRecord::CountryOther, &PhoneRecord::CityStateZip,
};

} // namespace

bool phoneRecordMatches(const PhoneRecord& record, const QString& text)
{
    return anyFieldContains(record, SearchedFields, text);
}

const FindTexts PhoneFindTexts{
    .found = QStringLiteral("Displayed is Address Record Number "),
    // The question's two lines are parted by a line feed and a carriage return, in this order.
    .questionBreak = QStringLiteral("\n\r"),
    .findNext = QStringLiteral("Would you like to find the next address containing this Text?"),
    .foundTitle = QStringLiteral("Address found,  Find next?"),
    .noFurther = QStringLiteral("No further addresses found containing the Text '"),
    .noFurtherTitle = QStringLiteral("No Further Addresses Found."),
    .noneFound = QStringLiteral("No addresses found containing the Text '"),
    .noneFoundTitle = QStringLiteral("No Address Records Found."),
};

} // namespace ves
