/*
 * Decides the users book's Find on encoded bytes. The fields before the password go to
 * StoredTextSearch, which checks only the listed spans. userMatches encodes one record and applies
 * the same test, so a user in memory and a stored one match alike. UserFindTexts holds the
 * messages the Find shows.
 */
#include "users/UserFind.h"
#include "platform/TranslatedText.h"

#include "shell/lists/FieldSpan.h"

#include <array>

namespace ves {

namespace {

constexpr std::array SearchedFields{
    fieldSpan(&UserRecord::Name),         fieldSpan(&UserRecord::Address),   fieldSpan(&UserRecord::CityStateZip),
    fieldSpan(&UserRecord::CountryOther), fieldSpan(&UserRecord::Telephone),
};

constexpr FieldSpan PasswordSpan = fieldSpan(&UserRecord::Password);
// The assert keeps the password out of the searched bytes: a field placed after the password fails
// the build instead of being silently cut off by UserSearchedWidth.
static_assert(PasswordSpan.offset + PasswordSpan.width == RecordTraits<UserRecord>::Length,
              "the password is the last field: the searched fields are the bytes before it");

} // namespace

const int UserSearchedWidth = PasswordSpan.offset;

bool storedUserMatches(QByteArrayView searched, const StoredTextSearch& search)
{
    return search.anyFieldContains(searched, SearchedFields);
}

bool userMatches(const UserRecord& user, const QString& text)
{
    // Only the first UserSearchedWidth bytes of the encoding are passed, just as for a stored
    // user.
    return storedUserMatches(QByteArrayView(encodeRecord(user)).first(UserSearchedWidth), StoredTextSearch(text));
}

// The found, noFurther and noneFound texts end open so that a record number or the searched text
// can follow them.
const FindTexts UserFindTexts{
    .found = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Displayed is User Record Number ")),
    .questionBreak = QStringLiteral("\r\n"),
    .findNext =
        TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Would you like to find the next user containing this Text?")),
    .foundTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "User found,  Find next?")),
    .noFurther = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No further users found containing the Text '")),
    .noFurtherTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Further Matching Users Found.")),
    .noneFound = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No users found containing the Text '")),
    .noneFoundTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Matching Users Found.")),
};

} // namespace ves
