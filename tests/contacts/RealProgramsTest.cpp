// Our vCard files against address-book programs that no one here wrote: abook and python3-vobject
// read what we export, and what they export imports back to the same records.

#include "contacts/ContactFile.h"
#include "contacts/ContactRecords.h"
#include "contacts/VCardReader.h"
#include "contacts/VCardWriter.h"
#include "shell/widgets/Entries.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ves;
using namespace ves::contacts;

namespace {

// The interpreter that runs the vobject scripts; hasVobject checks both that it exists and that
// the module imports.
const QString Vobject = QStringLiteral("/usr/bin/python3");

// name, number, street, city/state/zip, country: as the window stores them.
const std::vector<PhoneRecord> Records{
    {QStringLiteral("Jürgen Müller"),
     QStringLiteral("(555) 123-4567"),
     {},
     {},
     QStringLiteral("Hauptstraße 5"),
     QStringLiteral("Köln, NRW 50667"),
     QStringLiteral("Deutschland"),
     QStringLiteral("All")},
    {QStringLiteral("Ann Lee"),
     QStringLiteral("555-0100"),
     {},
     {},
     QStringLiteral("1 Main St"),
     QStringLiteral("Springfield, IL 62701"),
     QStringLiteral("USA"),
     QStringLiteral("All")},
};

// Runs a program to its end; gives its output, or fails the test.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    // When the program cannot start, the test fails and an empty output is returned.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program.toStdString() << " did not start";
        return {};
    }
    process.write(input);
    // Closing the write channel ends the program's input, so a script that reads its standard
    // input to the end can finish.
    process.closeWriteChannel();
    // The exit code is checked below whether or not the wait ran out, and standard error is shown
    // when it is not 0.
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Each test gets a new temporary directory, and SetUp stops the test if it could not be made.
class RealProgramsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Looks for abook on the search path; the tests skip rather than fail without it.
    static bool hasAbook() { return !QStandardPaths::findExecutable(QStringLiteral("abook")).isEmpty(); }
    static bool hasVobject()
    {
        // QProcess::execute returns the exit code, which is not 0 when the import of vobject
        // fails.
        return QFile::exists(Vobject)
            && QProcess::execute(Vobject, {QStringLiteral("-c"), QStringLiteral("import vobject")}) == 0;
    }

    // abook's conversion of the file `in`, in its format `from`, to the file `out` in `to`.
    static void convertWithAbook(const QString& from, const QString& in, const QString& to, const QString& out)
    {
        run(QStringLiteral("abook"),
            {QStringLiteral("--convert"), QStringLiteral("--informat"), from, QStringLiteral("--infile"), in,
             QStringLiteral("--outformat"), to, QStringLiteral("--outfile"), out});
    }

    // Returns the full path; the QFile closes, and with that writes its bytes out, when it goes
    // out of scope at the return, before the caller hands the path to a program.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Reads with readVCards and imports for "All" into an empty file; any skipped contact fails
    // the test and shows the summary.
    std::vector<PhoneRecord> imported(const QByteArray& vcards)
    {
        const ContactsRead read = readVCards(vcards);
        EXPECT_TRUE(read.ok()) << read.error.toStdString();
        ImportPlan plan({QStringLiteral("All"), QStringLiteral("0.10"), QStringLiteral("0"), QStringLiteral("011"),
                         isValidPhoneNumber},
                        {}, 0);
        for (const Contact& contact : read.contacts)
            plan.add(contact);
        EXPECT_TRUE(plan.skipped().empty()) << plan.summary().toStdString();
        return plan.records();
    }

    // Only the five text fields are compared, because imported records carry rate "0.10" and
    // period "0" while Records leaves them empty.
    static void expectSameRecords(const std::vector<PhoneRecord>& got)
    {
        ASSERT_EQ(got.size(), Records.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Name, Records[i].Name);
            EXPECT_EQ(got[i].Telephone, Records[i].Telephone);
            EXPECT_EQ(got[i].Address, Records[i].Address);
            EXPECT_EQ(got[i].CityStateZip, Records[i].CityStateZip);
            EXPECT_EQ(got[i].CountryOther, Records[i].CountryOther);
        }
    }

    // Turns each record into a contact with contactOfRecord and writes all of them as one vCard
    // text.
    static QByteArray ourExport()
    {
        std::vector<Contact> contacts;
        for (const PhoneRecord& record : Records)
            contacts.push_back(contactOfRecord(record));
        return writeVCards(contacts);
    }

    QTemporaryDir dir;
};

TEST_F(RealProgramsTest, AbookReadsOurExportAndItsExportImportsBack)
{
    if (!hasAbook())
        GTEST_SKIP() << "abook is not installed (scripts/install-deps.sh installs it)";
    const QString ours = write(QStringLiteral("ours.vcf"), ourExport());
    const QString native = dir.filePath(QStringLiteral("book.abook"));
    convertWithAbook(QStringLiteral("vcard"), ours, QStringLiteral("abook"), native);
    QFile book(native);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(book.readAll());
    // Each line ends in '\n' so that a value does not match as the start of a longer one; "Köln,
    // NRW 50667" must reach abook as a separate city, state and zip.
    for (const char* line : {"name=Jürgen Müller", "phone=(555) 123-4567", "address=Hauptstraße 5", "city=Köln",
                             "state=NRW", "zip=50667", "country=Deutschland", "name=Ann Lee", "phone=555-0100",
                             "address=1 Main St", "city=Springfield", "state=IL", "zip=62701", "country=USA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line) + u'\n')) << line << "\n" << text.toStdString();

    // abook's own vCard export of that address book.
    const QString theirs = dir.filePath(QStringLiteral("theirs.vcf"));
    convertWithAbook(QStringLiteral("abook"), native, QStringLiteral("vcard"), theirs);
    QFile exported(theirs);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    expectSameRecords(imported(exported.readAll()));
}

TEST_F(RealProgramsTest, VobjectReadsOurExportAndItsExportImportsBack)
{
    if (!hasVobject())
        GTEST_SKIP() << "python3-vobject is not installed (scripts/install-deps.sh installs it)";
    // The script reads our vCards as UTF-8 from its standard input and prints, for each card, the
    // name, the split name, the number and the address parts, joined by '|'.
    const QByteArray read = run(Vobject, {QStringLiteral("-c"), QStringLiteral(R"(
import sys, vobject
for card in vobject.readComponents(sys.stdin.buffer.read().decode('utf-8')):
    a = card.adr.value
    print('|'.join([card.fn.value, card.n.value.given, card.n.value.family, card.tel.value,
                    a.street, a.city, a.region, a.code, a.country]))
)")},
                                ourExport());
    EXPECT_EQ(QString::fromUtf8(read).toStdString(),
              "Jürgen Müller|Jürgen|Müller|(555) 123-4567|Hauptstraße 5|Köln|NRW|50667|Deutschland\n"
              "Ann Lee|Ann|Lee|555-0100|1 Main St|Springfield|IL|62701|USA\n");

    // Each card has a home number and a work number "999"; getting Records back shows that the
    // home number is the one chosen.
    const QByteArray theirs = run(Vobject, {QStringLiteral("-c"), QStringLiteral(R"(
import sys, vobject
rows = [('Jürgen', 'Müller', '(555) 123-4567', 'Hauptstraße 5', 'Köln', 'NRW', '50667', 'Deutschland'),
        ('Ann', 'Lee', '555-0100', '1 Main St', 'Springfield', 'IL', '62701', 'USA')]
for given, family, tel, street, city, region, code, country in rows:
    c = vobject.vCard()
    c.add('n').value = vobject.vcard.Name(family=family, given=given)
    c.add('fn').value = given + ' ' + family
    t = c.add('tel'); t.value = tel; t.type_param = 'HOME'
    w = c.add('tel'); w.value = '999'; w.type_param = 'WORK'
    a = c.add('adr'); a.value = vobject.vcard.Address(street=street, city=city, region=region, code=code, country=country)
    sys.stdout.buffer.write(c.serialize().encode('utf-8'))
)")});
    expectSameRecords(imported(theirs));
}

TEST_F(RealProgramsTest, VobjectDecodesTheCorpusNamesAsWeDo)
{
    if (!hasVobject())
        GTEST_SKIP() << "python3-vobject is not installed (scripts/install-deps.sh installs it)";
    // vobject takes text: each file in the one character set all of its bytes are in.
    const struct {
        const char* file;
        const char* encoding;
    } files[] = {
        {"iphone-cr-cr-lf.vcf", "utf-8"},     {"mac-cr.vcf", "utf-8"},          {"nokia-windows-1251.vcf", "cp1251"},
        {"shift-jis-qp.vcf", "ascii"},        {"iso-8859-2.vcf", "iso-8859-2"}, {"koi8-r.vcf", "koi8-r"},
        {"utf-16le-no-bom.vcf", "utf-16-le"}, {"post-codes.vcf", "utf-8"},
    };
    for (const auto& f : files) {
        const QString path = QStringLiteral(VES_CONTACTS_CORPUS "/") + QString::fromLatin1(f.file);
        const QByteArray theirs = run(Vobject,
                                      {QStringLiteral("-c"), QStringLiteral(R"(
import sys, vobject
for card in vobject.readComponents(open(sys.argv[1], 'rb').read().decode(sys.argv[2])):
    n = card.n.value if hasattr(card, 'n') else vobject.vcard.Name()
    print('|'.join([card.fn.value if hasattr(card, 'fn') else '', n.given, n.family]))
)"),
                                       path, QString::fromLatin1(f.encoding)});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.file;
        // Our reader gets the raw bytes and the path, with no encoding given, and must reach the
        // same names that vobject reaches with the encoding named above.
        const ContactsRead read = readContactsFile(path, file.readAll());
        ASSERT_TRUE(read.ok()) << f.file << ": " << read.error.toStdString();
        QString ours;
        for (const Contact& contact : read.contacts)
            ours += QStringList{contact.formattedName, contact.givenName, contact.familyName}.join(u'|') + u'\n';
        EXPECT_EQ(ours.toStdString(), QString::fromUtf8(theirs).toStdString()) << f.file;
    }
}

} // namespace
