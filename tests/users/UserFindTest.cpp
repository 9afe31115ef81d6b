// Which users the users book's Find matches.
#include "UsersBookTest.h"

#include "store/Records.h"
#include "users/UserFind.h"

namespace ves::test {

TEST(UserFind, MatchesAnyShownFieldAsStoredIgnoringCaseButNeverThePassword)
{
    const UserRecord user = decodeRecord<UserRecord>(stored(
        {.name = "Blacksmith", .phone = "555-0104", .address = "Mill Lane", .city = "Leeds", .country = "UK",
         .password = "secret"}));
    struct Case {
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"smith", true},  {"SMITH", true},    {"mill l", true}, {"leeds", true}, {"uk", true},
        {"0104", true},   {"secret", false},  {"smithmill", false},
        {"uk  ", true},   // the padding takes part
        {"Lane       ", true},
        {"Blacksmith                X", false},  // no match across fields
    };
    for (const Case& c : cases)
        EXPECT_EQ(userMatches(user, QString::fromLatin1(c.text)), c.matches) << c.text;
}

} // namespace ves::test
