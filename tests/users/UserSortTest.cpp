// The order of the users book's Sort.
#include "UsersBookTest.h"

#include "users/UserSort.h"

namespace ves::test {

namespace {
// Splits sorted records into 135-byte users and reads two of their fields as Latin-1 with the
// blanks trimmed: the name is bytes 0 to 24, and the address is bytes 50 to 74, after the 25-byte
// name and 25-byte phone. For example, a record for Ann with address "a" gives "Ann/a", and one
// with no address gives "Ann/".
QStringList namesAndAddresses(const QByteArray& records)
{
    QStringList out;
    for (qsizetype at = 0; at < records.size(); at += 135)
        out << QString::fromLatin1(records.mid(at, 25)).trimmed() + u'/'
                + QString::fromLatin1(records.mid(at + 50, 25)).trimmed();
    return out;
}
} // namespace

// Sorting compares raw byte values. "Ann" (A is 65) and "Zeta" (Z is 90) come before "adams" (a is
// 97). A blank (32) pads "Ann" and sorts before the 'e' of "Anne". The byte 0xE9 is above 'z'
// (0x7A), so it comes after it.
TEST(UserSort, OrdersByNameThenAddressByCharacterCode)
{
    struct Case {
        const char* what;
        std::vector<StoredUser> users;
        QStringList expected;
    };
    const Case cases[] = {
        {"capitals before small letters",
         {{.name = "adams"}, {.name = "Zeta"}, {.name = "Ann"}},
         {"Ann/", "Zeta/", "adams/"}},
        {"shorter name first", {{.name = "Anne"}, {.name = "Ann"}}, {"Ann/", "Anne/"}},
        {"same name by address",
         {{.name = "Ann", .address = "b"}, {.name = "Ann", .address = "a"}},
         {"Ann/a", "Ann/b"}},
        {"byte values above 127 after letters",
         {{.name = QString(QChar(0xE9))}, {.name = "z"}},
         {"z/", QString(QChar(0xE9)) + "/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray records;
        for (const StoredUser& user : c.users)
            records += stored(user);
        const QByteArray sorted = sortedUserRecords(records);
        // Checking the size first shows that the sort neither drops nor duplicates record bytes,
        // so the name comparison that follows covers every user.
        ASSERT_EQ(sorted.size(), records.size());
        EXPECT_EQ(namesAndAddresses(sorted), c.expected);
    }
}

// Each pair would come out the other way if the phone decided first. In the first pair, the city X
// puts phone 2 ahead of phone 1. Only when the city also matches, as in the third pair, does phone
// 1 come first.
TEST(UserSort, AddressCityThenPhoneBreakTiesAndEqualKeysKeepTheirOrder)
{
    // The phone is stored before the address and the city, yet decides only after them.
    const StoredUser townY{.name = "Ann", .phone = "1", .city = "Y"};
    const StoredUser townX{.name = "Ann", .phone = "2", .city = "X"};
    EXPECT_EQ(sortedUserRecords(stored({townY, townX})), stored({townX, townY}));

    const StoredUser roadB{.name = "Ann", .phone = "1", .address = "b"};
    const StoredUser roadA{.name = "Ann", .phone = "2", .address = "a"};
    EXPECT_EQ(sortedUserRecords(stored({roadB, roadA})), stored({roadA, roadB}));

    const StoredUser phone2{.name = "Ann", .phone = "2", .city = "X"};
    const StoredUser phone1{.name = "Ann", .phone = "1", .city = "X"};
    EXPECT_EQ(sortedUserRecords(stored({phone2, phone1})), stored({phone1, phone2}));

    // Country and password take no part: these keep their order.
    const QByteArray equalKeys = stored({{.name = "Ann", .country = "Z", .password = "z"},
                                         {.name = "Ann", .country = "A", .password = "a"},
                                         {.name = "Ann", .country = "M"}});
    // The three records share the name and have a blank address, city and phone, so their sort
    // keys are equal. The input comes back unchanged only if the sort is stable.
    EXPECT_EQ(sortedUserRecords(equalKeys), equalKeys);
}

TEST(UserSort, KeyIsNameAddressCityAndPhoneAsStored)
{
    // The key is 105 bytes: the name (25), address (25), city (30) and phone (25), each kept with
    // its stored padding and not trimmed.
    const QByteArray key = userSortKey(stored({.name = "Ann", .phone = "555", .address = "Road", .city = "Town"}));
    EXPECT_EQ(key,
              QByteArray("Ann").leftJustified(25) + QByteArray("Road").leftJustified(25)
                  + QByteArray("Town").leftJustified(30) + QByteArray("555").leftJustified(25));
}

} // namespace ves::test
