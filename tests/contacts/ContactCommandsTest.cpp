// The import and export commands as the address window runs them: file dialog, messages,
// progress, and the bytes of Phone.dat.

#include "addresses/ContactCommands.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include "WindowTest.h"

#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

using namespace ves;
using namespace ves::test;

namespace {

PhoneRecord record(const char* name, const char* number, const char* owner)
{
    return {QString::fromUtf8(name), QString::fromUtf8(number), QStringLiteral("0.25"), QStringLiteral("1"),
            QStringLiteral("1 Main St"), QStringLiteral("Springfield, IL 62701"), QStringLiteral("USA"),
            QString::fromUtf8(owner)};
}

class ContactCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QByteArray existing;
        for (const PhoneRecord& r : {record("Ann Lee", "555-0100", "Bob"), record("Cy Ho", "555-0200", "All"),
                                     record("Di Ma", "555-0300", "Eve")})
            existing += encodeRecord(r);
        writeFile(QStringLiteral("Phone.dat"), existing);
    }

    ContactCommands commands()
    {
        return ContactCommands(platform, parent, phone, {QStringLiteral("0.10"), QStringLiteral("0")},
                               {[this] { return admitted; }, [this] { ++reloads; },
                                [] { return QStringLiteral("011"); }});
    }

    QString contactsFile(const QString& name, const QByteArray& bytes)
    {
        writeFile(name, bytes);
        return path(name);
    }

    QWidget parent;
    RecordFile phone{QStringLiteral("Phone.dat"), RecordTraits<PhoneRecord>::Length};
    std::optional<QString> admitted = QStringLiteral("Bob");
    int reloads = 0;
};

TEST_F(ContactCommandsTest, ImportAddsTheUsersRecordsInOneRewrite)
{
    const QByteArray before = fileBytes(QStringLiteral("Phone.dat"));
    fileChooser.answers = {contactsFile(QStringLiteral("phone.vcf"),
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Wa=C5=82=C4=99sa;Lech;;;\r\n"
        "TEL;CELL:+48 22 555 01 02\r\nADR;HOME;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;;Ul. D=C5=82uga 5;Gda=C5=84sk;;80-001;Polska\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nTEL;TYPE=HOME:555.0100\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Fax Only\r\nTEL;TYPE=FAX:555\r\nEND:VCARD\r\n")};
    prompter.expectMessage(QStringLiteral("Imported for Bob: 1\r\n"
                                          "Characters replaced by the nearest plain letter or \"?\": 4\r\n"
                                          "Skipped: 2\r\n"
                                          "    Ann Lee: Bob already has this name and number\r\n"
                                          "    Fax Only: no phone number"),
                           ContactCommands::ImportTitle, Buttons::Ok, Icon::Information);
    commands().importContacts();

    const QByteArray after = fileBytes(QStringLiteral("Phone.dat"));
    ASSERT_EQ(after.size(), before.size() + 160);
    EXPECT_EQ(after.left(before.size()), before);
    EXPECT_EQ(after.mid(before.size()),
              encodeRecord(PhoneRecord{QStringLiteral("Lech Walesa"), QStringLiteral("01148 22 555 01 02"),
                                       QStringLiteral("0.10"), QStringLiteral("0"), QStringLiteral("Ul. Dluga 5"),
                                       QStringLiteral("Gdansk, 80-001"), QStringLiteral("Polska"),
                                       QStringLiteral("Bob")}));
    EXPECT_EQ(fileChooser.titles, std::vector<QString>{QStringLiteral("Import Contacts")});
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("phone.tem"))));
}

TEST_F(ContactCommandsTest, BadInputIsNamedAndWritesNothing)
{
    const struct {
        const char* file;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"photo.vcf", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11),
         "The file is not a vCard file: it holds bytes that are not text."},
        {"empty.csv", "", "The file is empty: it holds no contacts."},
        {"cut.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL:555\r\n",
         "The file is not a complete vCard file: the card that begins on line 1 has no END:VCARD."},
        {"list.csv", "Ann Lee,555-0100\r\nCy Ho,555-0200\r\n",
         "The file has no header row: its first line must name the columns, such as Name, Phone, Address, City, "
         "State, Postal Code and Country."},
    };
    const QByteArray before = fileBytes(QStringLiteral("Phone.dat"));
    for (const auto& c : cases) {
        fileChooser.answers = {contactsFile(QString::fromLatin1(c.file), c.bytes)};
        prompter.expectMessage(QString::fromLatin1(c.file) + QStringLiteral(" cannot be imported.\r\n")
                                   + QString::fromUtf8(c.reason) + QStringLiteral("\r\nNothing was imported."),
                               ContactCommands::ImportTitle);
        commands().importContacts();
        prompter.verifyDone();
        EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), before) << c.file;
    }
    EXPECT_EQ(reloads, 0);
}

TEST_F(ContactCommandsTest, RefusedPasswordOrCancelledDialogDoNothing)
{
    admitted.reset();
    commands().importContacts();
    commands().exportContacts();
    EXPECT_TRUE(fileChooser.titles.empty());

    admitted = QStringLiteral("Bob");
    commands().importContacts();   // the file dialog is cancelled
    EXPECT_EQ(fileChooser.unanswered, 1);
    EXPECT_EQ(reloads, 0);
}

TEST_F(ContactCommandsTest, CancellingTheProgressWritesNothing)
{
    QByteArray many;
    for (int i = 0; i < 2000; ++i)
        many += "BEGIN:VCARD\nFN:Person " + QByteArray::number(i) + "\nTEL:555-" + QByteArray::number(i) + "\nEND:VCARD\n";
    fileChooser.answers = {contactsFile(QStringLiteral("many.vcf"), many)};
    const QByteArray before = fileBytes(QStringLiteral("Phone.dat"));
    bool sawProgress = false;
    QTimer::singleShot(0, [&] {
        if (auto* progress = parent.findChild<QProgressDialog*>(QStringLiteral("importProgressDialog"))) {
            sawProgress = progress->isVisible();
            progress->cancel();
        }
    });
    prompter.expectMessage(QStringLiteral("The import was cancelled.\r\nNothing was imported."),
                           ContactCommands::ImportTitle);
    commands().importContacts();
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), before);
    EXPECT_EQ(reloads, 0);
}

TEST_F(ContactCommandsTest, ExportWritesWhatTheUserSeesAndAsksBeforeReplacing)
{
    const QString target = path(QStringLiteral("out.csv"));
    fileChooser.answers = {target};
    prompter.expectMessage(QStringLiteral("Exported for Bob to out.csv: 2"), ContactCommands::ExportTitle,
                           Buttons::Ok, Icon::Information);
    commands().exportContacts();
    EXPECT_EQ(fileBytes(QStringLiteral("out.csv")),
              QByteArray("\xEF\xBB\xBFName,Phone,Street,City,State,Postal Code,Country\r\n"
                         "Ann Lee,555-0100,1 Main St,Springfield,IL,62701,USA\r\n"
                         "Cy Ho,555-0200,1 Main St,Springfield,IL,62701,USA\r\n"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    fileChooser.answers = {target};
    prompter.expectMessage(QStringLiteral("out.csv already exists.\r\nDo you want to replace it?"),
                           ContactCommands::ExportTitle, Buttons::YesNo, Icon::None, Answer::No);
    admitted = QStringLiteral("Eve");
    commands().exportContacts();
    EXPECT_TRUE(fileBytes(QStringLiteral("out.csv")).contains("Ann Lee"));

    fileChooser.answers = {target};
    prompter.expectMessage(QStringLiteral("out.csv already exists.\r\nDo you want to replace it?"),
                           ContactCommands::ExportTitle, Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(QStringLiteral("Exported for Eve to out.csv: 2"), ContactCommands::ExportTitle,
                           Buttons::Ok, Icon::Information);
    commands().exportContacts();
    EXPECT_FALSE(fileBytes(QStringLiteral("out.csv")).contains("Ann Lee"));
    EXPECT_TRUE(fileBytes(QStringLiteral("out.csv")).contains("Di Ma"));
}

} // namespace
