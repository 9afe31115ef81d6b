// Which users the users book's Find matches.
#include "UsersBookTest.h"

#include "store/Cp1252.h"
#include "store/Records.h"
#include "users/UserFind.h"

namespace ves::test {

TEST(UserFind, MatchesAnyShownFieldAsStoredIgnoringCaseButNeverThePassword)
{
    const UserRecord user = decodeRecord<UserRecord>(stored({.name = "Blacksmith",
                                                             .phone = "555-0104",
                                                             .address = "Mill Lane",
                                                             .city = "Leeds",
                                                             .country = "UK",
                                                             .password = "secret"}));
    struct Case {
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"smith", true},       {"SMITH", true},
        {"mill l", true},      {"leeds", true},
        {"uk", true},          {"0104", true},
        {"secret", false},     {"smithmill", false},
        {"uk  ", true},                                                // the padding takes part
        {"Lane       ", true}, {"Blacksmith                X", false}, // no match across fields
    };
    for (const Case& c : cases)
        EXPECT_EQ(userMatches(user, QString::fromLatin1(c.text)), c.matches) << c.text;
}

// The search on the stored bytes finds exactly what a search of the decoded fields finds, with
// Qt's case-insensitive comparison, also for letters outside ASCII and texts that Windows-1252
// cannot store.
TEST(UserFind, StoredBytesMatchAsTheDecodedFieldsWould)
{
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray made;
        for (int value : values)
            made += char(value);
        return made;
    };
    const QByteArray users[] = {
        stored({.name = "Blacksmith",
                .phone = "555-0104",
                .address = "Mill Lane",
                .city = "Leeds",
                .country = "UK",
                .password = "secret"}),
        // Stra\xdfe, \xb5 (micro sign), \x8a/\x9a (S and s with caron), \x9f (Y with diaeresis),
        // \x81 (undefined: reads as the control character), '?' stored for a lost character.
        fitField(QString(), 0) + bytes({'S', 't', 'r', 'a', 0xDF, 'e'}).leftJustified(25, ' ')
            + bytes({0xB5, 'F', ' ', 0x8A, 'x'}).leftJustified(25, ' ')
            + bytes({0x9F, 'u', 0x81}).leftJustified(25, ' ') + QByteArray("sk?").leftJustified(30, ' ')
            + QByteArray().leftJustified(20, ' ') + QByteArray("pw").leftJustified(10, ' '),
    };
    const QString texts[] = {
        QStringLiteral("smith"),
        QStringLiteral("SMITH"),
        QStringLiteral("uk  "),
        QStringLiteral("secret"),
        QStringLiteral("Lane       "),
        QStringLiteral("Blacksmith                X"),
        QStringLiteral("STRA\u00DFE"),
        QStringLiteral("stra\u1E9Ee"), // capital sharp s folds to sharp s
        QStringLiteral("\u03BCf"),     // Greek mu finds the micro sign
        QStringLiteral("\u0161X"),
        QStringLiteral("\u00FFU"),
        QStringLiteral("\u0081"),
        QStringLiteral("\u017Fk"), // long s folds to s
        QStringLiteral("\u212A?"), // Kelvin sign folds to k
        QStringLiteral("\U0001F600"),
        QStringLiteral("?"),
        QStringLiteral(" "),
        QStringLiteral("pw"),
        QString(60, u' '),
        QStringLiteral("\u20AC"),
    };
    for (const QByteArray& user : users) {
        const UserRecord decoded = decodeRecord<UserRecord>(user);
        const QString shown[] = {decoded.Name, decoded.Telephone, decoded.Address, decoded.CityStateZip,
                                 decoded.CountryOther};
        for (const QString& text : texts) {
            bool expected = false;
            for (const QString& field : shown)
                expected = expected || field.contains(text, Qt::CaseInsensitive);
            EXPECT_EQ(storedUserMatches(QByteArrayView(user).first(UserSearchedWidth), StoredTextSearch(text)),
                      expected)
                << decoded.Name.toStdString() << " / " << text.toStdString();
        }
    }
}

} // namespace ves::test
