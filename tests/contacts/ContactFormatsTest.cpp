// Reading and writing vCard and CSV as phones and contact programs write them.

#include "contacts/Cp1252Folding.h"
#include "contacts/Csv.h"
#include "contacts/CsvContacts.h"
#include "contacts/NumberForm.h"
#include "contacts/TextDecoding.h"
#include "contacts/VCardReader.h"
#include "contacts/VCardWriter.h"
#include "dialer/CallsExport.h"
#include "shell/widgets/Entries.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace ves;
using namespace ves::contacts;

namespace {

// Converts to std::string so that gtest prints readable text when a comparison fails.
std::string str(const QString& text)
{
    return text.toStdString();
}

// Kind::Other leaves the switch and reaches the return after it, so every path returns a name.
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Home:
        return "home";
    case Kind::Cell:
        return "cell";
    case Kind::Work:
        return "work";
    case Kind::Other:
        break;
    }
    return "other";
}

// A contact as one line: its formatted name, its given/middle/family name, its organisation, then
// each number and each address (street/locality/region/postal code/country) with its kind.
std::string described(const Contact& contact)
{
    // The fields are joined with "/" inside a name or address and with " | " between parts. An
    // empty part therefore shows as an empty slot, as in " | Anna// |  |".
    const QString slash = QStringLiteral("/");
    QStringList parts{contact.formattedName,
                      QStringList{contact.givenName, contact.middleName, contact.familyName}.join(slash),
                      contact.organisation};
    for (const ContactPhone& phone : contact.phones) {
        // A number that is not for voice, such as a fax, is marked "no-voice" so the tests can
        // tell it apart.
        parts.append(QString::fromLatin1(kindName(phone.kind))
                     + (phone.voice ? QStringLiteral(" ") : QStringLiteral(" no-voice ")) + phone.number);
    }
    for (const ContactAddress& address : contact.addresses) {
        const QStringList lines{address.street, address.locality, address.region, address.postalCode, address.country};
        parts.append(QString::fromLatin1(kindName(address.kind)) + QStringLiteral(" address ") + lines.join(slash));
    }
    return str(parts.join(QStringLiteral(" | ")));
}

enum class Format { VCard, Csv };

// One table of cases can then cover both readers.
ContactsRead readAs(Format format, const QByteArray& file)
{
    return format == Format::VCard ? readVCards(file) : readCsvContacts(file);
}

// Cases worth tracing: "M=C3=BC=" followed by "ller" is one soft-broken value read as "Müller".
// The PHOTO continuation line and the blank line inside the card are ignored. "555-01" folded with
// " 99" becomes 555-0199. The ADR extended address "Apt 2" follows the street. "tel:" and ";ext=9"
// are stripped from the URI. "* Mobile" counts as a cell phone. The quoted two-line street is
// joined with ", ". "Telephone" and "Address" become the Other kind.
TEST(ContactFiles, ReadAsTheProgramsThatWroteThemMeantThem)
{
    const struct {
        const char* what;
        Format format;
        QByteArray file;
        std::vector<std::string> contacts;
    } cases[] = {
        // As phones export them: QP values with soft line breaks, bare types, CR LF.
        {"vCard 2.1 of a phone",
         Format::VCard,
         "BEGIN:VCARD\r\n"
         "VERSION:2.1\r\n"
         "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;\r\n"
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BC=\r\n"
         "ller\r\n"
         "TEL;WORK;VOICE:+49 30 1234\r\n"
         "TEL;CELL;PREF:0170/555.666\r\n"
         "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Stra=C3=9Fe 1;K=C3=B6ln;;50667;Deutschland\r\n"
         "PHOTO;ENCODING=BASE64;JPEG:/9j/4AAQ\r\n"
         " SkZJRgABAQ==\r\n"
         "\r\n"
         "END:VCARD\r\n"
         "BEGIN:VCARD\r\n"
         "VERSION:2.1\r\n"
         "N:;Anna;;;\r\n"
         "TEL;HOME;FAX:555-1\r\n"
         "END:VCARD\r\n",
         {"Jürgen Müller | Jürgen//Müller |  | work +49 30 1234 | cell 0170/555.666 "
          "| home address Straße 1/Köln//50667/Deutschland",
          " | Anna// |  | home no-voice 555-1"}},
        // LF line ends, a byte-order mark, folding, escapes, groups, quoted TYPE lists, tel: links,
        // and a card with no VERSION (abook writes none).
        {"vCard 3.0 and 4.0",
         Format::VCard,
         "\xEF\xBB\xBF"
         "BEGIN:VCARD\nVERSION:3.0\nFN:Doe\\, John \\; Jr.\nN:Doe;John;;;\n"
         "item1.TEL;TYPE=WORK,VOICE:555-0100\nTEL;TYPE=HOME:555-01\n 99\n"
         "ADR;TYPE=HOME:;Apt 2;1 Main St\\, Rear;Springfield;IL;62701;USA\nEND:VCARD\n"
         "BEGIN:VCARD\nVERSION:4.0\nFN:Ann Lee\nTEL;VALUE=uri;TYPE=\"voice,cell\":tel:+1-555-0123;ext=9\nEND:VCARD\n"
         "BEGIN:VCARD\nFN:Old Style\nTEL;HOME:555\nEND:VCARD\n",
         {"Doe, John ; Jr. | John//Doe |  | work 555-0100 | home 555-0199 "
          "| home address 1 Main St, Rear, Apt 2/Springfield/IL/62701/USA",
          "Ann Lee | // |  | cell +1-555-0123", "Old Style | // |  | home 555"}},
        // A mail program's export: BOM, CR LF, a street over two lines inside quotes, numbered
        // phone groups with a type column, a header that repeats kinds.
        {"CSV of a mail program",
         Format::Csv,
         "\xEF\xBB\xBF"
         "First Name,Last Name,Display Name,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,"
         "Home Street,Home City,Home State,Home Postal Code,Home Country/Region,Business Phone\r\n"
         "Zoë,Ørsted,,Work,555-0001,* Mobile,+45 20 30 40 50,\"Nørregade 1\r\nBaghus\",København,,1165,Danmark,\r\n"
         "Bob,Smith,Bobby S.,Home Fax,555-9,,,,,,,,555.0002\r\n",
         {" | Zoë//Ørsted |  | work 555-0001 | cell +45 20 30 40 50 | home address Nørregade 1, "
          "Baghus/København//1165/Danmark",
          "Bobby S. | Bob//Smith |  | home no-voice 555-9 | work 555.0002"}},
        {"CSV with semicolons in Windows-1252",
         Format::Csv,
         "Name;Telephone;Address;City;ZIP\n\"Ren\xE9\";555;\"Rue 1; bis\";Paris;75001\n",
         {"René | // |  | other 555 | other address Rue 1; bis/Paris//75001/"}},
    };
    for (const auto& c : cases) {
        const ContactsRead read = readAs(c.format, c.file);
        // On failure the reader's own error is printed, so a broken case names what went wrong.
        ASSERT_TRUE(read.ok()) << c.what << ": " << str(read.error);
        std::vector<std::string> contacts;
        for (const Contact& contact : read.contacts)
            contacts.push_back(described(contact));
        EXPECT_EQ(contacts, c.contacts) << c.what;
    }
}

TEST(ContactFiles, BadInputGivesAClearError)
{
    const struct {
        const char* what;
        Format format;
        QByteArray file;
        const char* error;
    } cases[] = {
        {"empty vCard file", Format::VCard, "", "The file is empty: it holds no contacts."},
        {"vCard file of blank lines", Format::VCard, "\r\n\r\n", "The file is empty: it holds no contacts."},
        {"a picture as a vCard file", Format::VCard, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "The file is not a vCard file: it holds bytes that are not text."},
        {"CSV as a vCard file", Format::VCard, "Name,Phone\r\nAnn,555\r\n",
         "The file is not a vCard file: it does not begin with BEGIN:VCARD."},
        {"no END:VCARD", Format::VCard, "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n\r\nBEGIN:VCARD\r\nFN:B\r\nTEL:5\r\n",
         "The file is not a complete vCard file: the card that begins on line 5 has no END:VCARD."},
        {"text between cards", Format::VCard, "BEGIN:VCARD\nFN:A\nEND:VCARD\nhello\n",
         "The file is not a valid vCard file: line 4 stands outside a card."},
        {"empty CSV file", Format::Csv, "", "The file is empty: it holds no contacts."},
        {"CSV file of only a byte-order mark", Format::Csv, "\xEF\xBB\xBF", "The file is empty: it holds no contacts."},
        {"an archive as a CSV file", Format::Csv, QByteArray("PK\x03\x04\0\0\x08\0", 8),
         "The file is not a CSV file: it holds bytes that are not text."},
        {"no header row", Format::Csv, "\"Jürgen Müller\",\"\",\"555-1234\",\"\",\"\"\r\n",
         "The file has no header row: its first line must name the columns, such as Name, Phone, Address, City, "
         "State, Postal Code and Country."},
        {"quote never closed", Format::Csv, "Name,Phone\r\n\"Ann,555\r\n",
         "The file is not a valid CSV file: the quoted field that begins on line 2 is never closed."},
    };
    // When there is an error, no contacts are returned with it, not even the ones read before it.
    for (const auto& c : cases) {
        const ContactsRead read = readAs(c.format, c.file);
        EXPECT_EQ(str(read.error), c.error) << c.what;
        EXPECT_TRUE(read.contacts.empty()) << c.what;
    }
}

// The street of 40 "ä" is 80 bytes in UTF-8, so it must be folded across lines. It still reads
// back unchanged. Semicolons and commas in FN are escaped with a backslash, but quotes are not.
TEST(VCardWriter, EscapesFoldsAndReadsBack)
{
    Contact contact;
    contact.formattedName = QStringLiteral("Łukasz Żółć; \"Jr\", Ünal");
    contact.familyName = QStringLiteral("Żółć");
    contact.givenName = QStringLiteral("Łukasz");
    contact.phones.push_back({QStringLiteral("555-0100"), Kind::Other, true});
    contact.addresses.push_back({QString(40, QChar(u'ä')), QStringLiteral("Springfield"), QStringLiteral("IL"),
                                 QStringLiteral("62701"), QStringLiteral("USA"), Kind::Other});
    const QByteArray file = writeVCards({contact});
    // Splitting on LF leaves each CR on its line, so the limit is 76 bytes, not 75.
    for (const QByteArray& line : file.split('\n'))
        EXPECT_LE(line.size(), 76) << line.toStdString(); // 75 bytes and the CR
    EXPECT_TRUE(QString::fromUtf8(file).isValidUtf16());
    EXPECT_TRUE(file.contains("VERSION:3.0\r\n"));
    EXPECT_TRUE(file.contains("FN:Łukasz Żółć\\; \"Jr\"\\, Ünal\r\n"));

    const ContactsRead read = readVCards(file);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.contacts.size(), 1u);
    EXPECT_EQ(read.contacts[0].formattedName, contact.formattedName);
    EXPECT_EQ(read.contacts[0].addresses[0].street, contact.addresses[0].street);
    EXPECT_EQ(str(read.contacts[0].phones[0].number), "555-0100");
}

TEST(Csv, LineQuotesOnlyWhereNeeded)
{
    // A field is quoted only if it holds a comma, a quote or a line break, or begins with a space.
    // Quotes inside are doubled, and an empty field is nothing between two commas.
    EXPECT_EQ(csvLine({QStringLiteral("Ann"), QStringLiteral("a,b"), QStringLiteral("say \"hi\""),
                       QStringLiteral("two\nlines"), QString(), QStringLiteral(" pad")}),
              QByteArray("Ann,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",,\" pad\"\r\n"));
    // The CR LF inside the second field reads back as a bare LF.
    const CsvRead read = readCsv(csvLine({QStringLiteral("x,y"), QStringLiteral("\"q\"\r\nz")}));
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(str(read.rows[0][0]), "x,y");
    EXPECT_EQ(str(read.rows[0][1]), "\"q\"\nz");
}

// A cell is prefixed with an apostrophe when it begins with =, +, -, @, a tab or a CR. The CR case
// is also quoted because it holds a line break. "a=1" and "555-0100" stay as they are, since only
// the first character counts.
TEST(Csv, CellsASpreadsheetWouldRunAreWrittenAsText)
{
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"=1+2", "'=1+2\r\n"}, {"+1 555 0100", "'+1 555 0100\r\n"},
        {"-2+3", "'-2+3\r\n"}, {"@SUM(A1:A9)", "'@SUM(A1:A9)\r\n"},
        {"\tx", "'\tx\r\n"},   {"\r=1", "\"'\r=1\"\r\n"},
        {"a=1", "a=1\r\n"},    {"555-0100", "555-0100\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvLine({QString::fromLatin1(c.cell)}).toStdString(), c.written) << c.cell;

    // Both exports write through it, and the import reads our own cells back as they were.
    const QByteArray calls = callsCsv({{QStringLiteral("Bob"), QStringLiteral("=HYPERLINK(\"http://x\")"),
                                        QStringLiteral("-555"), QStringLiteral("12/15/96 9:04:33 AM")}});
    // The HYPERLINK cell gets its apostrophe and then quotes, because it holds quotes. "-555" gets
    // only the apostrophe.
    EXPECT_TRUE(calls.contains("Bob,\"'=HYPERLINK(\"\"http://x\"\")\",'-555,")) << calls.toStdString();
    Contact contact;
    contact.formattedName = QStringLiteral("=1+2");
    contact.phones.push_back({QStringLiteral("@555"), Kind::Home, true});
    const QByteArray contacts = writeCsvContacts({contact});
    EXPECT_TRUE(contacts.contains("\r\n'=1+2,'@555,")) << contacts.toStdString();
    // Reading back drops the apostrophe this writer added, so "'=1+2" and "'@555" return as "=1+2"
    // and "@555".
    const ContactsRead read = readCsvContacts(contacts);
    ASSERT_EQ(read.contacts.size(), 1u);
    EXPECT_EQ(str(read.contacts[0].formattedName), "=1+2");
    EXPECT_EQ(str(read.contacts[0].phones.at(0).number), "@555");
}

// The count is one per source character replaced. "Ǆ" becomes the two letters "DZ" but counts 1,
// and a space in Cyrillic text counts nothing. A composed accent is not a replacement, since é is
// in the code page.
TEST(Cp1252Folding, NearestPlainLetterOrLatinLettersElseQuestionMark)
{
    const struct {
        const char* text;
        const char* folded;
        int replaced;
    } cases[] = {
        {"Café Müller", "Café Müller", 0}, // the code page holds these
        {"Łódź", "Lódz", 2},               // ó is in the code page, Ł and ź are not
        {"Dvořák", "Dvorák", 1},
        {"Cafe\u0301", "Café", 0}, // a combining accent composes into é
        {"Œuvre €5 “x”", "Œuvre €5 “x”", 0},
        {"Ǆ ﬁ", "DZ fi", 2},
        {"Иван", "Ivan", 4}, // other scripts in Latin letters
        {"Петров Иван", "Petrov Ivan", 10},
        {"Παπαδόπουλος", "Papadopoulos", 12},
        {"😀", "?", 1},
        {"555\u2011123", "555-123", 1},
    };
    for (const auto& c : cases) {
        const FoldedText folded = foldToCp1252(QString::fromUtf8(c.text));
        EXPECT_EQ(str(folded.text), c.folded) << c.text;
        EXPECT_EQ(folded.replaced, c.replaced) << c.text;
    }
}

TEST(TextDecoding, Utf8IsToldFromOtherBytes)
{
    const struct {
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"Caf\xC3\xA9", true},
        {"\xE2\x82\xAC 5", true},
        {"\xF0\x9F\x98\x80", true},
        {"Ren\xE9", false},          // Windows-1252
        {"Caf\xC3", false},          // cut short at the end
        {"\xC0\x80", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xC3\x28", false},         // a lead byte without its continuation
    };
    // On failure the bytes are printed in hex, since many cases are not printable.
    for (const auto& c : cases)
        EXPECT_EQ(isUtf8(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
}

// The same Cyrillic text is encoded in two different character sets, and each must be told apart.
// Text that is only ASCII gets no suggestion at all.
TEST(TextDecoding, TheLikelyCharacterSetOfAnUndeclaredExport)
{
    // What the character set question chooses first, for exports of a few contacts.
    const struct {
        const char* encoding;
        const char* text;
        const char* likely;
    } cases[] = {
        {"windows-1251",
         "Имя,Телефон\r\nПетров Иван,555-0100\r\nСмирнова Анна,555-0101\r\nКузнецов Сергей,555-0102\r\n",
         "windows-1251"},
        {"KOI8-R", "Имя,Телефон\r\nПетров Иван,555-0100\r\nСмирнова Анна,555-0101\r\nКузнецов Сергей,555-0102\r\n",
         "KOI8-R"},
        {"windows-1252",
         "Name,Telefon\r\nJürgen Müller,555-0100\r\nRené Lefèvre,555-0101\r\nAndré Schäfer,555-0102\r\n",
         "windows-1252"},
    };
    for (const auto& c : cases) {
        QStringEncoder encode(c.encoding);
        // The bytes are made by Qt's encoder for the named set, so the test does not hold
        // hand-written byte tables.
        const QByteArray bytes = encode(QString::fromUtf8(c.text));
        EXPECT_EQ(likelyCharset(bytes).value_or(QStringLiteral("<none>")).toStdString(), c.likely) << c.encoding;
    }
    EXPECT_FALSE(likelyCharset("plain ASCII, 555-0100"));
}

// A leading "+" becomes the "011" prefix, so " +1-555-0100 " is trimmed and becomes
// "0111-555-0100". Dots and the slash become dashes, while parentheses and spaces stay. Extension
// text, a "+" that does not lead, a number with no digits, or an empty number gives no result.
TEST(NumberForm, BroughtToTheAcceptedFormOnlyWhereNothingDialedChanges)
{
    const struct {
        const char* number;
        std::optional<const char*> dialable;
    } cases[] = {
        {"(555) 123-4567", "(555) 123-4567"},
        {"555.123.4567", "555-123-4567"},
        {"0170/555 666", "0170-555 666"},
        {"+49 30 1234", "01149 30 1234"},
        {" +1-555-0100 ", "0111-555-0100"},
        {"555-0123 ext 4", std::nullopt},
        {"1+2", std::nullopt},
        {"--", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // isValidPhoneNumber decides whether the changed form is accepted. A number it rejects
        // gives no result rather than being stored as it was.
        const auto dialable = dialableNumber(QString::fromUtf8(c.number), QStringLiteral("011"), isValidPhoneNumber);
        if (c.dialable)
            EXPECT_EQ(str(dialable.value_or(QStringLiteral("<none>"))), *c.dialable) << c.number;
        else
            EXPECT_FALSE(dialable) << c.number;
    }
}

} // namespace
