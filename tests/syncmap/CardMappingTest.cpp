// Address records <-> vCards: what a record becomes, what a card becomes, and that a change
// made here leaves every property the record cannot hold as the server had it.

#include "sync/mapping/RecordMapping.h"

#include "store/Blanks.h"

#include <gtest/gtest.h>

using namespace ves;
using namespace ves::sync;

namespace {

std::string str(const QString& text)
{
    // Comparing std::string values makes gtest print the texts readably when an expectation fails.
    return text.toStdString();
}

PhoneRecord record(const QString& name, const QString& number, const QString& street = {}, const QString& city = {},
                   const QString& country = {})
{
    // Rate and the next field are fixed. The owner is always "Bob", the same owner every test
    // passes to recordOfCard.
    return {name, number, QStringLiteral("0.10"), QStringLiteral("0"), street, city, country, QStringLiteral("Bob")};
}

void expectSameFields(const PhoneRecord& got, const PhoneRecord& want)
{
    // Fields read from a card come back padded, so they are trimmed before comparing. Owner is
    // compared as it is.
    EXPECT_EQ(str(trimBlanks(got.Name)), str(want.Name));
    EXPECT_EQ(str(trimBlanks(got.Telephone)), str(want.Telephone));
    EXPECT_EQ(str(trimBlanks(got.Address)), str(want.Address));
    EXPECT_EQ(str(trimBlanks(got.CityStateZip)), str(want.CityStateZip));
    EXPECT_EQ(str(trimBlanks(got.CountryOther)), str(want.CountryOther));
    EXPECT_EQ(str(got.Owner), str(want.Owner));
}

// The card's content lines, unfolded, without BEGIN and END.
QList<QByteArray> linesOf(const QByteArray& card)
{
    QByteArray unfolded = card;
    // Removing CRLF followed by a space or tab joins folded lines: the PHOTO line and its "
    // DhIQ..." continuation become one line. trimmed() below strips the CR left after each split
    // on LF.
    unfolded.replace("\r\n ", "").replace("\r\n\t", "");
    QList<QByteArray> lines = unfolded.split('\n');
    QList<QByteArray> content;
    for (QByteArray& line : lines) {
        line = line.trimmed();
        if (!line.isEmpty() && line != "BEGIN:VCARD" && line != "END:VCARD")
            content.append(line);
    }
    return content;
}

// A card as a phone keeps it: much more than a record holds.
const QByteArray PhoneCard =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "PRODID:-//Phone//Contacts 7//EN\r\n"
    "UID:card-1\r\n"
    "FN:Ann Lee\r\n"
    "N:Lee;Ann;Marie;Dr.;\r\n"
    "NICKNAME:Annie\r\n"
    "TEL;TYPE=CELL:555-0199\r\n"
    "TEL;TYPE=HOME,VOICE:555-0100\r\n"
    "item1.TEL:555-0142\r\n"
    "item1.X-ABLabel:boat\r\n"
    "EMAIL;TYPE=INTERNET:ann@example.org\r\n"
    "ADR;TYPE=WORK:;;9 Office Park;Chicago;IL;60601;USA\r\n"
    "ADR;TYPE=HOME:PO Box 7;Flat 2;1 Main St;Springfield;IL;62701;USA\r\n"
    "BDAY:1970-04-01\r\n"
    "CATEGORIES:Family,Choir\r\n"
    "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsN\r\n"
    " DhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2Q==\r\n"
    "X-CUSTOM-THING;X-PARAM=\"a;b\":kept as it was\r\n"
    "END:VCARD\r\n";

TEST(CardMapping, ARecordGoesToANewCardAndComesBackTheSame)
{
    // These values hold a comma in a name, semicolons and a comma in a street, a trailing
    // backslash and non-ASCII letters, all characters a card must escape.
    const std::vector<PhoneRecord> records{
        record(QStringLiteral("Ann Lee"), QStringLiteral("(555) 123-4567"), QStringLiteral("1 Main St"),
               QStringLiteral("Springfield, IL 62701"), QStringLiteral("USA")),
        record(QStringLiteral("Doe, John"), QStringLiteral("555-0100")),
        record(QStringLiteral("Cher"), QStringLiteral("01144 20 7946"), QStringLiteral("Flat 2; Rear, Left"),
               QStringLiteral("London SW1A 1AA"), QStringLiteral("UK")),
        record(QStringLiteral("Jürgen Müller"), QStringLiteral("555"), QStringLiteral("Hauptstraße 5\\"),
               QStringLiteral("Köln, NRW 50667"), QStringLiteral("Deutschland")),
    };
    // Each record must round-trip through both vCard versions with the given UID, the same fields
    // and nothing reported as shortened.
    for (const CardVersion version : {CardVersion::V3, CardVersion::V4}) {
        for (const PhoneRecord& given : records) {
            SCOPED_TRACE(str(given.Name));
            const QByteArray card = cardOfRecord(given, "uid-7", {}, version);
            EXPECT_TRUE(card.startsWith(version == CardVersion::V3 ? "BEGIN:VCARD\r\nVERSION:3.0\r\n"
                                                                   : "BEGIN:VCARD\r\nVERSION:4.0\r\n"))
                << card.toStdString();
            EXPECT_EQ(uidOfCard(card), "uid-7");
            const FromServer<PhoneRecord> back = recordOfCard(card, QStringLiteral("Bob"));
            ASSERT_TRUE(back.record) << str(back.whyNot);
            expectSameFields(*back.record, given);
            EXPECT_TRUE(back.shortened.isEmpty());
        }
    }
}

TEST(CardMapping, TheNameAndAddressPartsGoWhereCardsKeepThem)
{
    // With no server card given, the family name is the last word, the number is typed HOME,VOICE,
    // and "Springfield, IL 62701" splits into locality, region and postal code.
    const QList<QByteArray> lines =
        linesOf(cardOfRecord(record(QStringLiteral("Ann Lee"), QStringLiteral("555-0100"), QStringLiteral("1 Main St"),
                                    QStringLiteral("Springfield, IL 62701"), QStringLiteral("USA")),
                             "u", {}, CardVersion::V3));
    EXPECT_TRUE(lines.contains("FN:Ann Lee"));
    EXPECT_TRUE(lines.contains("N:Lee;Ann;;;"));
    EXPECT_TRUE(lines.contains("TEL;TYPE=HOME,VOICE:555-0100"));
    EXPECT_TRUE(lines.contains("ADR;TYPE=HOME:;;1 Main St;Springfield;IL;62701;USA"));
}

TEST(CardMapping, AChangeHereKeepsEveryPropertyTheRecordCannotHold)
{
    // The extended address ("Flat 2") is joined after the street with ", ".
    const PhoneRecord onServer = *recordOfCard(PhoneCard, QStringLiteral("Bob")).record;
    // The home number and the home address are the ones the record holds.
    EXPECT_EQ(str(onServer.Telephone), "555-0100");
    EXPECT_EQ(str(onServer.Address), "1 Main St, Flat 2"); // the extended address read as part of the street

    // For each change, the merged card must equal the server's lines minus gone, plus added,
    // compared after sorting, so every other line is kept.
    struct Case {
        const char* what;
        PhoneRecord changed;
        QList<QByteArray> gone;  // lines of the server's copy the change replaces
        QList<QByteArray> added; // the lines that replace them
    };
    PhoneRecord number = onServer, name = onServer, city = onServer, street = onServer;
    number.Telephone = QStringLiteral("555-0111");
    name.Name = QStringLiteral("Ann Lee-Park");
    city.CityStateZip = QStringLiteral("Shelbyville, IL 62565");
    street.Address = QStringLiteral("2 Elm St");
    const std::vector<Case> cases{
        {"nothing", onServer, {}, {}},
        {"number", number, {"TEL;TYPE=HOME,VOICE:555-0100"}, {"TEL;TYPE=HOME,VOICE:555-0111"}},
        {"name", name, {"FN:Ann Lee", "N:Lee;Ann;Marie;Dr.;"}, {"FN:Ann Lee-Park", "N:Lee-Park;Ann;;;"}},
        // The post office box stays: the record has no place for it.
        {"city",
         city,
         {"ADR;TYPE=HOME:PO Box 7;Flat 2;1 Main St;Springfield;IL;62701;USA"},
         {"ADR;TYPE=HOME:PO Box 7;Flat 2;1 Main St;Shelbyville;IL;62565;USA"}},
        {"street",
         street,
         {"ADR;TYPE=HOME:PO Box 7;Flat 2;1 Main St;Springfield;IL;62701;USA"},
         {"ADR;TYPE=HOME:PO Box 7;;2 Elm St;Springfield;IL;62701;USA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // V4 is asked for, but the expected lines still contain PhoneCard's VERSION:3.0 and
        // UID:card-1, so the server card's version and UID win over the arguments.
        const QByteArray card = cardOfRecord(c.changed, "other-uid", PhoneCard, CardVersion::V4);
        QList<QByteArray> expected = linesOf(PhoneCard);
        for (const QByteArray& line : c.gone)
            expected.removeOne(line);
        QList<QByteArray> got = linesOf(card);
        for (const QByteArray& line : c.added)
            EXPECT_TRUE(got.removeOne(line)) << line.toStdString() << "\n" << card.toStdString();
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << card.toStdString();
        // Reading the merged card back must give the changed record.
        ASSERT_TRUE(recordOfCard(card, QStringLiteral("Bob")).record);
        expectSameFields(*recordOfCard(card, QStringLiteral("Bob")).record, c.changed);
    }
    // Untouched lines keep their bytes, folding included.
    EXPECT_TRUE(cardOfRecord(number, "u", PhoneCard, CardVersion::V3)
                    .contains("PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/"
                              "2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsN\r\n"
                              " DhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2Q==\r\n"));
    // An unchanged record gives the server's card byte for byte, whatever UID and version are
    // passed.
    EXPECT_EQ(cardOfRecord(onServer, "u", PhoneCard, CardVersion::V3), PhoneCard);
}

TEST(CardMapping, ANewNumberOrAddressOnACardWithoutOneIsAddedAndAClearedAddressRemoved)
{
    // A version 4 card with a tel: URI number, no address and an e-mail.
    const QByteArray bare = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:b\r\nFN:Bo\r\nTEL;VALUE=uri;TYPE=cell:tel:555-0101\r\n"
                            "EMAIL:bo@example.org\r\nEND:VCARD\r\n";
    PhoneRecord moved = *recordOfCard(bare, QStringLiteral("Bob")).record;
    moved.Address = QStringLiteral("3 Oak St");
    moved.Telephone = QStringLiteral("555-0102");
    // The new ADR is added with TYPE=home, since the card had none. The number stays cell-typed
    // but changes from a tel: URI to a text value.
    const QByteArray card = cardOfRecord(moved, "u", bare, CardVersion::V3);
    const QList<QByteArray> lines = linesOf(card);
    EXPECT_TRUE(lines.contains("VERSION:4.0")); // the server's card keeps its version
    EXPECT_TRUE(lines.contains("ADR;TYPE=home:;;3 Oak St;;;;"));
    EXPECT_TRUE(lines.contains("TEL;VALUE=text;TYPE=cell:555-0102")) << card.toStdString();
    EXPECT_TRUE(lines.contains("EMAIL:bo@example.org"));

    PhoneRecord cleared = *recordOfCard(PhoneCard, QStringLiteral("Bob")).record;
    // Clearing all three address fields empties every part of the HOME address except the post
    // office box, and leaves the WORK address alone.
    cleared.Address = cleared.CityStateZip = cleared.CountryOther = QString();
    const QList<QByteArray> without = linesOf(cardOfRecord(cleared, "u", PhoneCard, CardVersion::V3));
    EXPECT_FALSE(without.contains("ADR;TYPE=HOME:PO Box 7;Flat 2;1 Main St;Springfield;IL;62701;USA"));
    EXPECT_TRUE(without.contains("ADR;TYPE=HOME:PO Box 7;;;;;;"));
    EXPECT_TRUE(without.contains("ADR;TYPE=WORK:;;9 Office Park;Chicago;IL;60601;USA"));
}

TEST(CardMapping, ANameCutToItsFieldIsNamedAndTheServersLongNameSurvivesAChangeHere)
{
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:l\r\n"
                            "FN:Maximilian Alexander von Hohenberg-Lichtenstein\r\n"
                            "N:von Hohenberg-Lichtenstein;Maximilian;Alexander;;\r\n"
                            "TEL:555-0100\r\nEND:VCARD\r\n";
    // The full name is longer than the Name field, so it is cut to "Maximilian Alexander von", and
    // shortened names the field.
    FromServer<PhoneRecord> read = recordOfCard(card, QStringLiteral("Bob"));
    ASSERT_TRUE(read.record);
    EXPECT_EQ(str(trimBlanks(read.record->Name)), "Maximilian Alexander von");
    EXPECT_EQ(read.shortened, QStringList{QStringLiteral("name")});

    // Only the number changes, and the card must keep the server's full FN rather than the cut
    // name.
    read.record->Telephone = QStringLiteral("555-0199");
    const QList<QByteArray> lines = linesOf(cardOfRecord(*read.record, "u", card, CardVersion::V3));
    EXPECT_TRUE(lines.contains("FN:Maximilian Alexander von Hohenberg-Lichtenstein"));
    EXPECT_TRUE(lines.contains("TEL:555-0199"));
}

TEST(CardMapping, ACardTheRecordCannotHoldIsRefusedWithAReason)
{
    const auto card = [](const QByteArray& body) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + body + "END:VCARD\r\n"; };
    // Each card must be refused with exactly this text. The Telephone and Address fields hold 25
    // characters, an extension makes a number undialable, and two cards in one body are refused.
    const std::vector<std::pair<QByteArray, const char*>> cases{
        {card("FN:Ann\r\nTEL:555 0100 0101 0102 0103 0104 0105\r\n"),
         "the phone number is longer than the 25 characters of the Telephone field"},
        {card("FN:Ann\r\nTEL:555-0100\r\nADR:;;1 Very Long Street Name Avenue West;;;;\r\n"),
         "the address line is longer than the 25 characters of the Address field"},
        {card("FN:Ann\r\nADR:;;1 Main St;;;;\r\nEMAIL:ann@example.org\r\n"), "no phone number"},
        {card("FN:Ann\r\nTEL:555-0100 ext. 7\r\n"), "no phone number that can be dialed"},
        {card("TEL:555-0100\r\n"), "no name and no street"},
        {card("FN:Ann\r\nTEL:1\r\n") + card("FN:Bo\r\nTEL:2\r\n"), "it holds 2 cards instead of one"},
    };
    for (const auto& [given, why] : cases) {
        const FromServer<PhoneRecord> read = recordOfCard(given, QStringLiteral("Bob"));
        EXPECT_FALSE(read.record) << given.toStdString();
        EXPECT_EQ(str(read.whyNot), why) << given.toStdString();
    }
    // A calendar is not a card; only the start of the message is fixed.
    const FromServer<PhoneRecord> garbage = recordOfCard("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", QStringLiteral("Bob"));
    EXPECT_FALSE(garbage.record);
    EXPECT_TRUE(garbage.whyNot.startsWith(QStringLiteral("the card cannot be read"))) << str(garbage.whyNot);
}

TEST(CardMapping, TheInternationalPrefixOfTheSettingsReadsAndMatchesTheServersNumber)
{
    const QByteArray card =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:p\r\nFN:Ann\r\nTEL;TYPE=CELL:+44 20 7946 0000\r\nEND:VCARD\r\n";
    // The same CardRules go to both reading and writing: "+44" is read as "0044", and writing
    // turns it back, keeping TYPE=CELL.
    CardRules rules;
    rules.internationalPrefix = QStringLiteral("00");
    PhoneRecord read = *recordOfCard(card, QStringLiteral("Bob"), rules).record;
    EXPECT_EQ(str(read.Telephone), "0044 20 7946 0000");
    read.Name = QStringLiteral("Ann Lee");
    EXPECT_TRUE(
        linesOf(cardOfRecord(read, "u", card, CardVersion::V3, rules)).contains("TEL;TYPE=CELL:+44 20 7946 0000"));
}

} // namespace
