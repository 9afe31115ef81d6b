/*
 * Decides the address window's Find on a record's stored bytes and holds the texts its Find
 * dialogs show. phoneRecordMatches encodes a record and hands it to storedPhoneMatches, so a
 * record in memory and one read from the file are judged by the same field list and the same
 * search.
 */
#include "addresses/PhoneFind.h"
#include "platform/TranslatedText.h"

#include "shell/lists/FieldSpan.h"

#include <array>

namespace ves {

namespace {

// Byte spans worked out at compile time from the member pointers, so the search reads each field
// at its place in the stored record.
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
    // Encoding first means the fields are judged as stored, padding included, so the answer agrees
    // with a search of the file.
    return storedPhoneMatches(encodeRecord(record), StoredTextSearch(text));
}

// Each text is marked for translation under the "Vesmarin" context; found, noFurther and noneFound
// end in a blank or an opening quote, so they read as the start of a longer message.
const FindTexts PhoneFindTexts{
    .found = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Displayed is Address Record Number ")),
    // The question's two lines are parted by a line feed and a carriage return, in this order.
    .questionBreak = QStringLiteral("\n\r"),
    .findNext =
        TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Would you like to find the next address containing this Text?")),
    .foundTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Address found,  Find next?")),
    .noFurther = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No further addresses found containing the Text '")),
    .noFurtherTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Further Addresses Found.")),
    .noneFound = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No addresses found containing the Text '")),
    .noneFoundTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Address Records Found.")),
};

} // namespace ves
