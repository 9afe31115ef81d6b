// Files in the forms real phones, mail programs and address books write (tests/contacts/corpus,
// its README says how each was made): what each imports as, and what the summary tells.

#include "contacts/ContactFile.h"
#include "contacts/ContactRecords.h"
#include "shell/widgets/Entries.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ves;
using namespace ves::contacts;

namespace {

QByteArray corpusFile(const char* name)
{
    QFile file(QStringLiteral(VES_CONTACTS_CORPUS "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// name|telephone|address|city/state/zip|country of each record, one per line.
std::string recordsText(const std::vector<PhoneRecord>& records)
{
    std::string text;
    for (const PhoneRecord& r : records)
        text +=
            QStringList{r.Name, r.Telephone, r.Address, r.CityStateZip, r.CountryOther}.join(u'|').toStdString() + "\n";
    return text;
}

TEST(Corpus, EachFileImportsAsExpected)
{
    const struct {
        const char* file;
        const char* charset; // the one the user chose for text that declares none
        const char* records;
        const char* summary;
        const char* error = ""; // instead of records and summary
    } cases[] = {
        // CR CR LF line ends; the cell number before the work number.
        {"iphone-cr-cr-lf.vcf", "",
         "John Appleseed|0111 (555) 010-0199|1 Infinite Loop|Cupertino, CA 95014|United States\n"
         "Kate Bell|555-0142|||\n",
         "Imported for All: 2"},
        {"mac-cr.vcf", "", "Anna Smith|555-0101|||\n", "Imported for All: 1"},
        // Declared character sets, and UTF-16 without a byte-order mark; other scripts in Latin letters.
        {"nokia-windows-1251.vcf", "", "Ivan Petrov|0117 495 123-45-67|||\n",
         "Imported for All: 1\r\nNames written in Latin letters: 1\r\n"
         "Characters replaced by the nearest plain letter or \"?\": 10"},
        {"shift-jis-qp.vcf", "", "tarou yamada|03-1234-5678|||\n",
         "Imported for All: 1\r\nNames written in Latin letters: 1\r\n"
         "Characters replaced by the nearest plain letter or \"?\": 6"},
        {"iso-8859-2.vcf", "", "Jirí Dvorák|011420 221 234 567|Námestí Míru 15|Praha, 120 00|Cesko\n",
         "Imported for All: 1\r\nCharacters replaced by the nearest plain letter or \"?\": 4"},
        {"koi8-r.vcf", "", "Sergej Smirnov|8 (812) 555-12-34|||\n",
         "Imported for All: 1\r\nNames written in Latin letters: 1\r\n"
         "Characters replaced by the nearest plain letter or \"?\": 13"},
        {"utf-16le-no-bom.vcf", "", "Giorgos Papadopoulos|01130 210 123 4567|||\n",
         "Imported for All: 1\r\nNames written in Latin letters: 1\r\n"
         "Characters replaced by the nearest plain letter or \"?\": 19"},
        // "(0)" after a country code dropped; a number and a street written more compactly; what
        // still does not fit skipped, never cut.
        {"long-fields.vcf", "",
         "Heidelberg Office|01149 6221 - 54 - 12345|Im Neuenheimer Feld 2|Heidelberg, 69120|Deutschland\n"
         "Long Number|01115550100100223344|221 Sunset Blvd, Ste 12|Los Angeles, CA 90028|USA\n",
         "Imported for All: 2\r\n"
         "Written more compactly to fit their fields: Telephone 1, Address 1\r\n"
         "Skipped: 2\r\n"
         "    Far Too Long: the phone number is longer than the 25 characters of the Telephone field\r\n"
         "    Long Street: the address line is longer than the 25 characters of the Address field"},
        // Postal codes with a blank; a post office box where there is no street.
        {"post-codes.vcf", "",
         "Marie Tremblay|0111-514-555-0188|350 Rue Sherbrooke O|Montréal, QC H2X 1Y4|Canada\n"
         "Yukon Lodge|867-555-0110|PO Box 4021|Whitehorse, YT Y1A 3S9|Canada\n"
         "Box Only|555-0111|PO Box 1234|Springfield, IL 62701|USA\n",
         "Imported for All: 3"},
        // CSV exports of the common mail programs, in seven languages: the columns recognised.
        // the home number and address before the business ones
        {"outlook-de.csv", "", "Jürgen Schäfer|01149 228 555020|Gartenweg 2|Bonn, NRW 53111|Deutschland\n",
         "Imported for All: 1"},
        {"outlook-fr.csv", "", "Amélie Lefèvre|01133 6 12 34 56 78|12 rue de Rivoli|Paris, 75004|France\n",
         "Imported for All: 1"},
        {"outlook-es.csv", "", "José García López|01134 91 555 01 02|Calle Mayor 10|Madrid, 28013|España\n",
         "Imported for All: 1"},
        {"outlook-it.csv", "", "Giulia Bianchi|333 555 0101|Via Roma 1|Milano, 20121|Italia\n", "Imported for All: 1"},
        {"outlook-pt.csv", "", "João Silva|(11) 5555-0101|Rua Augusta 100|São Paulo, 01304-000|Brasil\n",
         "Imported for All: 1"},
        {"outlook-nl.csv", "", "Sanne de Vries|020 555 0101|Damrak 1|Amsterdam, 1012 LG|Nederland\n",
         "Imported for All: 1"},
        // the mobile number before the work one
        {"google-contacts.csv", "", "Ann Lee|555-0199|1 Main St|Springfield, IL 62701|USA\n", "Imported for All: 1"},
        {"email-only.csv", "", "", "",
         "The program does not understand the header of this file: none of its column names is one it knows."},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = corpusFile(c.file);
        const ContactsRead read = readContactsFile(QString::fromLatin1(c.file), bytes);
        EXPECT_EQ(read.error.toStdString(), c.error) << c.file;
        if (!read.ok())
            continue;
        ImportPlan plan({QStringLiteral("All"), QStringLiteral("0.10"), QStringLiteral("0"), QStringLiteral("011"),
                         isValidPhoneNumber},
                        {}, 0);
        for (const Contact& contact : read.contacts)
            plan.add(contact);
        EXPECT_EQ(recordsText(plan.records()), c.records) << c.file;
        EXPECT_EQ(plan.summary().toStdString(), c.summary) << c.file;
    }
}

} // namespace
