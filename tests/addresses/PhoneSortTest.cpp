#include "addresses/PhoneSort.h"
#include "AddressRecordsTest.h"
#include "addresses/PhoneFind.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace ves::test {

namespace {

// The exchange passes the window's order is defined by: from the last record down to the
// second, a record whose key is less than its neighbour's above changes places with it;
// passes repeat until one makes no exchange.
QByteArray exchangeSorted(const QByteArray& records)
{
    std::vector<QByteArray> list;
    for (qsizetype at = 0; at + 160 <= records.size(); at += 160)
        list.push_back(records.mid(at, 160));
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (std::size_t n = list.size(); n >= 2; --n) {
            if (phoneSortKey(list[n - 1]) < phoneSortKey(list[n - 2])) {
                std::swap(list[n - 1], list[n - 2]);
                exchanged = true;
            }
        }
    }
    QByteArray joined;
    for (const QByteArray& record : list)
        joined += record;
    return joined;
}

} // namespace

TEST(PhoneSortKey, IsNameAddressTelephoneRateAndPeriodAsStored)
{
    const QByteArray record = stored({"Ann", "555", "1 Elm", "Bob", "Town", "Land", "0.25", "1"});
    const QByteArray key = phoneSortKey(record);
    EXPECT_EQ(key,
              QByteArray("Ann").leftJustified(25) + QByteArray("1 Elm").leftJustified(25)
                  + QByteArray("555").leftJustified(25) + QByteArray("0.25").leftJustified(9) + "1");
}

TEST(PhoneSort, GivesTheOrderOfTheExchangePasses)
{
    // Few distinct values, so that many keys are equal and the owner tells equal records apart.
    std::mt19937 random(20240607);
    const QStringList names{"Al", "Alan", "al", "Zed", "bob", " Al", QString::fromLatin1("\xe9ve")};
    const QStringList phones{"1", "12", "2"};
    QByteArray records;
    for (int i = 0; i < 300; ++i) {
        StoredPhone record{names[random() % names.size()], phones[random() % phones.size()],
                           random() % 2 ? QStringLiteral("Elm") : QString(), QString::number(i)};
        record.period = random() % 2 ? QStringLiteral("1") : QStringLiteral("0");
        records += stored(record);
    }
    EXPECT_EQ(sortedPhoneRecords(records), exchangeSorted(records));
}

TEST(PhoneSort, KeysAlikeInTheirFirstBytesAndBytesAboveSevenBitsCompareByByteValue)
{
    // Names that agree well past their beginning, and stored bytes 0x80 to 0xFF (0x80 to 0x9F
    // included) both at the start of the key and further on.
    const QStringList names{"Margaret Smith", "Margaret Smyth", "Margaret", "Margaret Smith Jr", "Margare"};
    const char highBytes[] = {'\x80', '\x83', '\x8a', '\x9f', '\xa0', '\xe9', '\xff', 'z'};
    std::mt19937 random(20240611);
    QByteArray records;
    for (int i = 0; i < 200; ++i) {
        const StoredPhone fields{names[random() % names.size()], QString::number(random() % 3),
                                 random() % 2 ? QStringLiteral("Elm") : QStringLiteral("Oak"), QString::number(i)};
        QByteArray record = stored(fields);
        if (random() % 3 == 0)
            record[0] = highBytes[random() % std::size(highBytes)];
        if (random() % 3 == 0)
            record[10] = highBytes[random() % std::size(highBytes)];
        records += record;
    }
    EXPECT_EQ(sortedPhoneRecords(records), exchangeSorted(records));
}

TEST(PhoneFindMatch, SearchesTheStoredFieldsButNotTheOwnerOrPeriod)
{
    PhoneRecord record;
    record.Name = QStringLiteral("John Smith").leftJustified(25);
    record.Telephone = QStringLiteral("555-0123").leftJustified(25);
    record.Rate = QStringLiteral("0.10").leftJustified(9);
    record.RatePeriod = QStringLiteral("1");
    record.Address = QStringLiteral("1 Elm").leftJustified(25);
    record.CityStateZip = QStringLiteral("Springfield").leftJustified(30);
    record.CountryOther = QStringLiteral("USA").leftJustified(20);
    record.Owner = QStringLiteral("Carol").leftJustified(25);

    const std::pair<const char*, bool> cases[] = {
        {"SMITH", true}, {"smith   ", true}, // the padding is searched too
        {"0123", true},  {"0.1", true},      {"elm", true},          {"field ", true},
        {"usa", true},   {"Carol", false},   {"John  Smith", false}, {"Springfield                    x", false},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(phoneRecordMatches(record, QString::fromLatin1(text)), found) << text;
}

} // namespace ves::test
