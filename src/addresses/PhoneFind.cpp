#include "addresses/PhoneFind.h"

#include "shell/FieldSpan.h"

#include <array>

namespace ves {

namespace {

constexpr std::array SearchedFields{
    fieldSpan(&PhoneRecord::Name),    fieldSpan(&PhoneRecord::Telephone),    fieldSpan(&PhoneRecord::Rate),
    fieldSpan(&PhoneRecord::Address), fieldSpan(&PhoneRecord::CountryOther), fieldSpan(&PhoneRecord::CityStateZip),
};

} // namespace

bool storedPhoneMatches(QByteArrayView record, const StoredTextSearch& search)
{
    return search.anyFieldContains(record, SearchedFields);
}

bool phoneRecordMatches(const PhoneRecord& record, const QString& text)
{
    return storedPhoneMatches(encodeRecord(record), StoredTextSearch(text));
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
