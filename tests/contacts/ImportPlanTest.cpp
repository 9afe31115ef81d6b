// Which contacts become records, and what the summary tells.

#include "contacts/ContactRecords.h"
#include "shell/widgets/Entries.h"
#include "store/RecordFile.h"

#include <gtest/gtest.h>

using namespace ves;
using namespace ves::contacts;

namespace {

// Turns a QString into a std::string so that gtest compares and prints the values as plain text.
std::string str(const QString& text)
{
    return text.toStdString();
}

// The rules every test here imports with: the owner given, rate "0.10", rate period "0", "011" (a
// leading "+" becomes this, so "+49 170 1" is stored as "01149 170 1"), and isValidPhoneNumber to
// judge which numbers can be dialed.
ImportRules rulesFor(const QString& owner)
{
    return {owner, QStringLiteral("0.10"), QStringLiteral("0"), QStringLiteral("011"), isValidPhoneNumber};
}

// Sets only the formatted name and leaves given and family empty, so the stored name comes from
// that text alone.
Contact named(const QString& name, std::vector<ContactPhone> phones, std::vector<ContactAddress> addresses = {})
{
    Contact contact;
    contact.formattedName = name;
    contact.phones = std::move(phones);
    contact.addresses = std::move(addresses);
    return contact;
}

// A record Bob already holds, with fields in the order Name, Telephone, Rate, RatePeriod, then
// address, city/state/zip and country left empty, then Owner.
PhoneRecord held(const QString& name, const QString& number)
{
    return {name, number, QStringLiteral("0.10"), QStringLiteral("0"), {}, {}, {}, QStringLiteral("Bob")};
}

// The record takes given and family name joined with a blank, since no formatted name is set, and
// takes the home address over the work one.
TEST(ImportPlan, MapsAContactAsTheAddCommandWouldStoreIt)
{
    ImportPlan plan(rulesFor(QStringLiteral("Bob")), {}, 0);
    Contact contact;
    contact.givenName = QStringLiteral("Jürgen");
    contact.familyName = QStringLiteral("Wałęsa");
    contact.phones = {{QStringLiteral("555-9"), Kind::Work, true},
                      {QStringLiteral("555-8"), Kind::Home, false}, // a home fax is no voice number
                      {QStringLiteral("+49 170 1"), Kind::Cell, true},
                      {QStringLiteral("555-7"), Kind::Other, true}};
    contact.addresses = {{QStringLiteral("1 Work Rd"), {}, {}, {}, {}, Kind::Work},
                         {QStringLiteral("2 Home Ln"), QStringLiteral("Springfield"), QStringLiteral("IL"),
                          QStringLiteral("62701"), QStringLiteral("USA"), Kind::Home}};
    plan.add(contact);
    ASSERT_EQ(plan.records().size(), 1u);
    const PhoneRecord& record = plan.records()[0];
    EXPECT_EQ(str(record.Name), "Jürgen Walesa");
    EXPECT_EQ(str(record.Telephone), "01149 170 1"); // the cell number: no home voice number
    EXPECT_EQ(str(record.Address), "2 Home Ln");
    EXPECT_EQ(str(record.CityStateZip), "Springfield, IL 62701");
    EXPECT_EQ(str(record.CountryOther), "USA");
    EXPECT_EQ(str(record.Rate), "0.10");
    EXPECT_EQ(str(record.RatePeriod), "0");
    EXPECT_EQ(str(record.Owner), "Bob");
    // "ł" and "ę" fold to "l" and "e", so 2 are counted, while "ü" in "Jürgen" is kept as it
    // stands.
    EXPECT_EQ(plan.replacedCharacters(), 2);
    EXPECT_EQ(plan.shortened(), 0);
}

TEST(ImportPlan, SkipsShortensAndSummarises)
{
    // The third argument is how many records the file already holds; 2 leaves the record limit far
    // off.
    ImportPlan plan(rulesFor(QStringLiteral("Bob")), {held(QStringLiteral("Ann Lee"), QStringLiteral("555-0100"))}, 2);
    // The test expects "555.0100" to count as the same number as the held "555-0100".
    plan.add(named(QStringLiteral("Ann Lee"), {{QStringLiteral("555.0100"), Kind::Home, true}})); // Bob has her
    plan.add(named(QStringLiteral("Cy"), {}));
    plan.add(named(QStringLiteral("Di"), {{QStringLiteral("555 ext 2"), Kind::Home, true}}));
    // No name and no address: the summary names it "contact 4", its place among the contacts
    // added.
    plan.add(named({}, {{QStringLiteral("555"), Kind::Home, true}}));
    plan.add(
        named(QStringLiteral("Maximilian Alexander Longname-Smith"), {{QStringLiteral("555-1"), Kind::Other, true}}));
    // A repeat of the contact just imported is a duplicate too, so records made by this plan count
    // as held; the summary lists it by its full name, not the cut one.
    plan.add(
        named(QStringLiteral("Maximilian Alexander Longname-Smith"), {{QStringLiteral("555-1"), Kind::Other, true}}));
    // Imported with no name at all, because it has a street.
    plan.add(named({}, {{QStringLiteral("555-2"), Kind::Other, true}},
                   {{QStringLiteral("9 Elm St"), {}, {}, {}, {}, Kind::Other}}));

    ASSERT_EQ(plan.records().size(), 2u);
    EXPECT_EQ(str(plan.records()[0].Name), "Maximilian Alexander Long"); // cut to 25
    EXPECT_EQ(str(plan.records()[1].Address), "9 Elm St");               // an address without a name will do
    EXPECT_EQ(plan.shortened(), 1);
    EXPECT_EQ(str(plan.summary()),
              "Imported for Bob: 2\r\n"
              "Shortened to fit their fields: Name 1\r\n"
              "Skipped: 5\r\n"
              "    Ann Lee: Bob already has this name and number\r\n"
              "    Cy: no phone number\r\n"
              "    Di: no phone number that can be dialed\r\n"
              "    contact 4: no name and no street\r\n"
              "    Maximilian Alexander Longname-Smith: Bob already has this name and number");
    // summary(2) lists 2 of the 5 skipped contacts and ends with a line for the remaining 3.
    EXPECT_EQ(str(plan.summary(2)).substr(str(plan.summary(2)).rfind("\r\n") + 2), "    and 3 more");
}

TEST(ImportPlan, TextsAreStoredTrimmedAfterFolding)
{
    // A space character outside the code page folds to a blank, which a field never keeps at its ends.
    ImportPlan plan(rulesFor(QStringLiteral("Bob")), {}, 0);
    // U+2003 and U+2002 are an em space and an en space.
    plan.add(named(QStringLiteral("Ann Lee\u2003"), {{QStringLiteral("555-0100"), Kind::Home, true}},
                   {{QStringLiteral("\u20021 Main St"), {}, {}, {}, {}, Kind::Home}}));
    ASSERT_EQ(plan.records().size(), 1u);
    EXPECT_EQ(str(plan.records()[0].Name), "Ann Lee");
    EXPECT_EQ(str(plan.records()[0].Address), "1 Main St");
}

TEST(ImportPlan, NothingPastTheRecordLimit)
{
    // Room is left for one record: "A" is imported, and "B" and "C" are counted past the limit, 2.
    ImportPlan plan(rulesFor(QStringLiteral("All")), {}, MaxRecords - 1);
    for (const char* name : {"A", "B", "C"})
        plan.add(named(QString::fromLatin1(name), {{QStringLiteral("555"), Kind::Home, true}}));
    ASSERT_EQ(plan.records().size(), 1u);
    EXPECT_EQ(plan.pastLimit(), 2);
    EXPECT_EQ(str(plan.summary()), "Imported for All: 1\r\nNot imported, as Phone.dat holds at most 32767 records: 2");
}

// A split is kept only when joining the parts gives the stored text back: "Mom" becomes a family
// name, "Doe, Jane" is read family first, and "Leeds, West Yorkshire" stays whole as the locality.
TEST(ContactOfRecord, SplitsOnlyWhatReadsBackTheSame)
{
    const struct {
        const char* name;
        const char* city;
        const char* given;
        const char* family;
        const char* locality;
        const char* region;
        const char* code;
    } cases[] = {
        {"John Q Public", "Springfield, IL 62701", "John Q", "Public", "Springfield", "IL", "62701"},
        {"Doe, Jane", "Rio de Janeiro, RJ 20000-000", "Jane", "Doe", "Rio de Janeiro", "RJ", "20000-000"},
        {"Mom", "Paris 75001", "", "Mom", "Paris 75001", "", ""},
        {"Al Bo", "Leeds, West Yorkshire", "Al", "Bo", "Leeds, West Yorkshire", "", ""},
        // Postal codes with a blank stay whole.
        {"Marie Tremblay", "Montréal, QC H2X 1Y4", "Marie", "Tremblay", "Montréal", "QC", "H2X 1Y4"},
        {"Jo Lee", "London, SW1A 1AA", "Jo", "Lee", "London", "", "SW1A 1AA"},
        {"An de Vries", "Amsterdam, NH 1012 AB", "An de", "Vries", "Amsterdam", "NH", "1012 AB"},
        {"Jan Novak", "Praha, 120 00", "Jan", "Novak", "Praha", "", "120 00"},
    };
    for (const auto& c : cases) {
        // The name is padded to 25 and the number ends in blanks, as stored fields can be; the
        // checks below expect both without the trailing blanks.
        PhoneRecord record{QString::fromUtf8(c.name).leftJustified(25),
                           QStringLiteral("555  "),
                           {},
                           {},
                           QStringLiteral("1 Main St"),
                           QString::fromUtf8(c.city),
                           QStringLiteral("USA"),
                           {}};
        const Contact contact = contactOfRecord(record);
        EXPECT_EQ(str(contact.formattedName), c.name);
        EXPECT_EQ(str(contact.givenName), c.given) << c.name;
        EXPECT_EQ(str(contact.familyName), c.family) << c.name;
        ASSERT_EQ(contact.addresses.size(), 1u);
        const ContactAddress& address = contact.addresses[0];
        EXPECT_EQ(str(address.locality), c.locality) << c.city;
        EXPECT_EQ(str(address.region), c.region) << c.city;
        EXPECT_EQ(str(address.postalCode), c.code) << c.city;
        // The round trip: joining the split parts again must give the stored city/state/zip
        // exactly.
        EXPECT_EQ(str(cityStateZip(address.locality, address.region, address.postalCode)), c.city);
        EXPECT_EQ(str(contact.phones.at(0).number), "555");
    }
}

} // namespace
