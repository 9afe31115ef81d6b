// The import and export commands as the address window runs them: file dialog, messages,
// progress, and the bytes of Phone.dat.

#include "addresses/ContactCommands.h"
#include "addresses/ContactCharsetDialog.h"
#include "addresses/ContactColumnsDialog.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include "WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace ves;
using namespace ves::test;

namespace {

// Builds a seeded record in which only the name, the number and the owner vary. The other five
// fields are the same fixed texts, so the three records in SetUp differ only where the tests look.
PhoneRecord record(const char* name, const char* number, const char* owner)
{
    return {QString::fromUtf8(name), QString::fromUtf8(number),   QStringLiteral("0.25"),
            QStringLiteral("1"),     QStringLiteral("1 Main St"), QStringLiteral("Springfield, IL 62701"),
            QStringLiteral("USA"),   QString::fromUtf8(owner)};
}

// Answers the import's dialogs as they come up: `answer` gets each modal dialog and does with it
// what a user would (it must close it).
class DialogAnswers {
public:
    // Modal dialogs run their own event loop inside importContacts, so the test cannot reach them
    // after the call. This timer keeps firing inside that nested loop and hands over each modal
    // dialog it finds.
    explicit DialogAnswers(std::function<void(QDialog&)> answer)
        : m_answer(std::move(answer))
    {
        // Progress dialogs are passed over, so only the questions are answered. If `answer` leaves
        // the dialog open, the next tick answers it again and `seen` gets a second entry for it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                dialog && dialog->isVisible() && !dialog->inherits("QProgressDialog")) {
                seen.append(dialog->objectName());
                m_answer(*dialog);
            }
        });
        // The timer is a member, so it stops polling when the object is destroyed. It therefore
        // never calls through a dangling `this` after a test block ends.
        m_timer.start(5);
    }
    // The tests compare these object names to learn which step asked, such as contactCharsetDialog
    // or contactColumnsDialog, and how often it asked.
    QStringList seen; // the object names of the dialogs answered, in order

private:
    std::function<void(QDialog&)> m_answer;
    QTimer m_timer;
};

// Each test starts with Phone.dat holding three records, owned by Bob, by All and by Eve.
// `admitted` is the user the password step lets in, and `reloads` counts how often the window was
// told to reload.
class ContactCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QByteArray existing;
        for (const PhoneRecord& r : {record("Ann Lee", "555-0100", "Bob"), record("Cy Ho", "555-0200", "All"),
                                     record("Di Ma", "555-0300", "Eve")})
            existing += encodeRecord(r);
        // The export test shows that Bob sees his own record and the one owned by All (Ann Lee and
        // Cy Ho, 2). Eve sees Cy Ho and Di Ma, so "All" records belong to every user.
        writeFile(QStringLiteral("Phone.dat"), existing);
    }

    // A fresh ContactCommands is built for each call, so a test can change `admitted` between
    // calls. The "0.10" and "0" defaults reappear in imported records. The "011" prefix replaces a
    // leading "+" in numbers, so "+48 22 555 01 02" is stored as "01148 22 555 01 02".
    ContactCommands commands()
    {
        return ContactCommands(
            platform, parent, phone, {QStringLiteral("0.10"), QStringLiteral("0")},
            {[this] { return admitted; }, [this] { ++reloads; }, [] { return QStringLiteral("011"); }});
    }

    // Returns the full path, because the file chooser answers with paths, not names.
    QString contactsFile(const QString& name, const QByteArray& bytes)
    {
        writeFile(name, bytes);
        return path(name);
    }

    QWidget parent;
    // Each record takes 160 bytes, which is why the tests measure appended data in steps of 160.
    RecordFile phone{QStringLiteral("Phone.dat"), RecordTraits<PhoneRecord>::Length};
    // An empty optional stands for a refused password: no command goes on to the file dialog.
    std::optional<QString> admitted = QStringLiteral("Bob");
    int reloads = 0;
};

// Of the three cards, the first is new. Ann Lee's 555.0100 counts as the number 555-0100 that Bob
// already has. Fax Only has only a fax number. So one record is imported and two are skipped.
TEST_F(ContactCommandsTest, ImportAddsTheUsersRecordsInOneRewrite)
{
    const QByteArray before = fileBytes(QStringLiteral("Phone.dat"));
    fileChooser.answers = {contactsFile(
        QStringLiteral("phone.vcf"),
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Wa=C5=82=C4=99sa;Lech;;;\r\n"
        "TEL;CELL:+48 22 555 01 02\r\nADR;HOME;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;;Ul. D=C5=82uga "
        "5;Gda=C5=84sk;;80-001;Polska\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nTEL;TYPE=HOME:555.0100\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Fax Only\r\nTEL;TYPE=FAX:555\r\nEND:VCARD\r\n")};
    // Four characters are replaced: ł and ę in Wałęsa, ł in Długa, and ń in Gdańsk. Each becomes
    // its plain letter, as the expected record shows.
    prompter.expectMessage(QStringLiteral("Imported for Bob: 1\r\n"
                                          "Characters replaced by the nearest plain letter or \"?\": 4\r\n"
                                          "Skipped: 2\r\n"
                                          "    Ann Lee: Bob already has this name and number\r\n"
                                          "    Fax Only: no phone number"),
                           ContactCommands::ImportTitle, Buttons::Ok, Icon::Information);
    commands().importContacts();

    const QByteArray after = fileBytes(QStringLiteral("Phone.dat"));
    // Exactly one record of 160 bytes is appended, and the seeded bytes before it stay as they
    // were.
    ASSERT_EQ(after.size(), before.size() + 160);
    EXPECT_EQ(after.left(before.size()), before);
    // The given name comes before the family name from N. The locality and the postal code are
    // joined as "Gdansk, 80-001" because the region is empty. The price fields take the defaults
    // passed in commands().
    EXPECT_EQ(
        after.mid(before.size()),
        encodeRecord(PhoneRecord{QStringLiteral("Lech Walesa"), QStringLiteral("01148 22 555 01 02"),
                                 QStringLiteral("0.10"), QStringLiteral("0"), QStringLiteral("Ul. Dluga 5"),
                                 QStringLiteral("Gdansk, 80-001"), QStringLiteral("Polska"), QStringLiteral("Bob")}));
    EXPECT_EQ(fileChooser.titles, std::vector<QString>{QStringLiteral("Import Contacts")});
    // One reload means the whole import went into Phone.dat in a single write, not one write per
    // contact.
    EXPECT_EQ(reloads, 1);
    // The temporary phone.tem used for the rewrite must not be left behind.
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
    // verifyDone after each case ties the expected message to that file alone. The unchanged bytes
    // show that a refused file writes nothing at all.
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

// Without an admitted user, neither command shows the file dialog, so no titles are recorded.
TEST_F(ContactCommandsTest, RefusedPasswordOrCancelledDialogDoNothing)
{
    admitted.reset();
    commands().importContacts();
    commands().exportContacts();
    EXPECT_TRUE(fileChooser.titles.empty());

    admitted = QStringLiteral("Bob");
    // The chooser has no answers queued, so it counts as cancelled; the import then stops without
    // a message or a reload.
    commands().importContacts(); // the file dialog is cancelled
    EXPECT_EQ(fileChooser.unanswered, 1);
    EXPECT_EQ(reloads, 0);
}

TEST_F(ContactCommandsTest, CancellingTheProgressWritesNothing)
{
    QByteArray many;
    // 2000 cards make the import last long enough for its progress dialog to be shown and
    // cancelled.
    for (int i = 0; i < 2000; ++i)
        many +=
            "BEGIN:VCARD\nFN:Person " + QByteArray::number(i) + "\nTEL:555-" + QByteArray::number(i) + "\nEND:VCARD\n";
    fileChooser.answers = {contactsFile(QStringLiteral("many.vcf"), many)};
    const QByteArray before = fileBytes(QStringLiteral("Phone.dat"));
    bool sawProgress = false;
    // The single shot runs once the event loop turns, which here happens inside importContacts. It
    // finds the progress dialog by its object name as a child of the window.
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
    // After a cancel, Phone.dat keeps its old bytes even though some cards were already read.
    EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), before);
    EXPECT_EQ(reloads, 0);
}

TEST_F(ContactCommandsTest, ExportWritesWhatTheUserSeesAndAsksBeforeReplacing)
{
    const QString target = path(QStringLiteral("out.csv"));
    fileChooser.answers = {target};
    prompter.expectMessage(QStringLiteral("Exported for Bob to out.csv: 2"), ContactCommands::ExportTitle, Buttons::Ok,
                           Icon::Information);
    commands().exportContacts();
    // The export begins with a UTF-8 byte-order mark and ends each row with CR LF. The stored
    // "Springfield, IL 62701" is split into City, State and Postal Code.
    EXPECT_EQ(fileBytes(QStringLiteral("out.csv")),
              QByteArray("\xEF\xBB\xBFName,Phone,Street,City,State,Postal Code,Country\r\n"
                         "Ann Lee,555-0100,1 Main St,Springfield,IL,62701,USA\r\n"
                         "Cy Ho,555-0200,1 Main St,Springfield,IL,62701,USA\r\n"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &info), 0);
    // The exported file may be read and written only by its owner (mode 0600).
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    fileChooser.answers = {target};
    // Answering No leaves Bob's file in place, and no export message follows. That is why only one
    // message is expected.
    prompter.expectMessage(QStringLiteral("out.csv already exists.\r\nDo you want to replace it?"),
                           ContactCommands::ExportTitle, Buttons::YesNo, Icon::None, Answer::No);
    admitted = QStringLiteral("Eve");
    commands().exportContacts();
    EXPECT_TRUE(fileBytes(QStringLiteral("out.csv")).contains("Ann Lee"));

    fileChooser.answers = {target};
    prompter.expectMessage(QStringLiteral("out.csv already exists.\r\nDo you want to replace it?"),
                           ContactCommands::ExportTitle, Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(QStringLiteral("Exported for Eve to out.csv: 2"), ContactCommands::ExportTitle, Buttons::Ok,
                           Icon::Information);
    commands().exportContacts();
    // After Yes, the file holds Eve's view: Cy Ho and Di Ma, but not Bob's Ann Lee.
    EXPECT_FALSE(fileBytes(QStringLiteral("out.csv")).contains("Ann Lee"));
    EXPECT_TRUE(fileBytes(QStringLiteral("out.csv")).contains("Di Ma"));
}

TEST_F(ContactCommandsTest, OnlyAPlainFileIsReadAndAnythingElseIsRefusedAtOnce)
{
    // A FIFO with no writer would block a read. /dev/zero and /dev/urandom never end. The links
    // are followed, so what counts is the kind of file they lead to.
    const QString fifo = path(QStringLiteral("pipe.vcf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, path(QStringLiteral("to-pipe.vcf"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), path(QStringLiteral("random.csv"))));
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("folder.vcf"))));
    const struct {
        QString file;
        const char* shown;
    } cases[] = {
        {fifo, "pipe.vcf"},
        {path(QStringLiteral("to-pipe.vcf")), "to-pipe.vcf"},
        {QStringLiteral("/dev/zero"), "zero"},
        {path(QStringLiteral("random.csv")), "random.csv"},
        {path(QStringLiteral("folder.vcf")), "folder.vcf"},
    };
    const QByteArray before = fileBytes(QStringLiteral("Phone.dat"));
    for (const auto& c : cases) {
        fileChooser.answers = {c.file};
        // The message shows only the last part of the path, so /dev/zero is shown as "zero".
        prompter.expectMessage(QString::fromLatin1(c.shown)
                                   + QStringLiteral(" could not be read: It is not a plain file (a folder, pipe or "
                                                    "device is never read).\r\nNothing was imported."),
                               ContactCommands::ImportTitle);
        QElapsedTimer took;
        took.start();
        commands().importContacts();
        // The one-second limit catches a read that blocks or runs on, instead of refusing at once.
        EXPECT_LT(took.elapsed(), 1000) << c.shown;
        prompter.verifyDone();
    }
    EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), before);
    EXPECT_EQ(reloads, 0);
}

TEST_F(ContactCommandsTest, ATextThatDeclaresNoCharacterSetIsAskedForWithThePreview)
{
    // A CSV file and a phone's vCard in Windows-1251 that say nothing of it.
    const struct {
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {"russian.csv", "Name,Phone\r\n\xCF\xE5\xF2\xF0\xEE\xE2 \xC8\xE2\xE0\xED,555-0100\r\n"},
        {"russian.vcf",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:\xCF\xE5\xF2\xF0\xEE\xE2 \xC8\xE2\xE0\xED\r\nTEL:555-0100\r\nEND:VCARD\r\n"},
    };
    for (const auto& c : cases) {
        // Phone.dat is emptied for each case, so the first 50 bytes of the file belong to the
        // imported record.
        writeFile(QStringLiteral("Phone.dat"), {});
        fileChooser.answers = {contactsFile(QString::fromLatin1(c.file), c.bytes)};
        QStringList preview;
        DialogAnswers answers([&](QDialog& dialog) {
            if (auto* charsets = dialog.findChild<QComboBox*>(QStringLiteral("charsetBox"))) {
                // The character set is chosen before the preview is read, so the preview shows the
                // names as decoded with windows-1251.
                charsets->setEditText(QStringLiteral("windows-1251"));
                const auto* names = dialog.findChild<QListWidget*>(QStringLiteral("charsetPreview"));
                for (int i = 0; i < names->count(); ++i)
                    preview.append(names->item(i)->text());
            }
            dialog.accept();
        });
        // "Петров Иван" has ten letters, and each one is written in Latin letters, giving 10
        // replacements. The space is not counted.
        prompter.expectMessage(QStringLiteral("Imported for Bob: 1\r\nNames written in Latin letters: 1\r\n"
                                              "Characters replaced by the nearest plain letter or \"?\": 10"),
                               ContactCommands::ImportTitle, Buttons::Ok, Icon::Information);
        commands().importContacts();
        prompter.verifyDone();
        ASSERT_FALSE(answers.seen.isEmpty()) << c.file;
        EXPECT_EQ(answers.seen.front(), QStringLiteral("contactCharsetDialog")) << c.file;
        EXPECT_EQ(preview, QStringList{QStringLiteral("Петров Иван")}) << c.file;
        // The name and the number each take 25 bytes padded with spaces: "Petrov Ivan" plus 14
        // spaces, then "555-0100" plus 17 spaces.
        EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")).left(50),
                  QByteArray("Petrov Ivan              555-0100                 "))
            << c.file;
    }
}

TEST_F(ContactCommandsTest, TheColumnStepMapsAHeaderItDoesNotUnderstandAndRemembersIt)
{
    // The semicolon-separated header names no column the reader recognises, so the column step is
    // shown.
    const QByteArray header = "Spalte A;Spalte B;E-Mail\r\n";
    QString told;
    // The dialog's text is kept to check that it explains that the header was not understood. Then
    // the first two columns are mapped; the third is left as it is.
    const auto mapNameAndNumber = [&](QDialog& dialog) {
        told = dialog.findChild<QLabel*>(QStringLiteral("columnsText"))->text();
        dialog.findChild<QComboBox*>(QStringLiteral("column0"))->setCurrentText(QStringLiteral("Name"));
        dialog.findChild<QComboBox*>(QStringLiteral("column1"))->setCurrentText(QStringLiteral("Mobile phone"));
        dialog.accept();
    };
    {
        fileChooser.answers = {
            contactsFile(QStringLiteral("a.csv"), header + "Eva Berg;0170 5550100;eva@example.org\r\n")};
        DialogAnswers answers(mapNameAndNumber);
        prompter.expectMessage(QStringLiteral("Imported for Bob: 1"), ContactCommands::ImportTitle, Buttons::Ok,
                               Icon::Information);
        commands().importContacts();
        prompter.verifyDone();
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("contactColumnsDialog")});
        EXPECT_EQ(told, ContactColumnsDialog::NotUnderstood);
    }
    {
        // The next file with this header: the columns as the user chose them last time.
        QStringList chosen;
        fileChooser.answers = {
            contactsFile(QStringLiteral("b.csv"), header + "Tom Ek;0171 5550101;tom@example.org\r\n")};
        // On the second file only the current choices are read. They must be the ones chosen for
        // the same header on the first file.
        DialogAnswers answers([&](QDialog& dialog) {
            for (const char* name : {"column0", "column1", "column2"})
                chosen.append(dialog.findChild<QComboBox*>(QLatin1String(name))->currentText());
            dialog.accept();
        });
        prompter.expectMessage(QStringLiteral("Imported for Bob: 1"), ContactCommands::ImportTitle, Buttons::Ok,
                               Icon::Information);
        commands().importContacts();
        prompter.verifyDone();
        EXPECT_EQ(
            chosen,
            (QStringList{QStringLiteral("Name"), QStringLiteral("Mobile phone"), QStringLiteral("(not imported)")}));
    }
    // The first 3 × 160 bytes are the seeded records; the two imported ones follow in order.
    const QByteArray added = fileBytes(QStringLiteral("Phone.dat")).mid(3 * 160);
    EXPECT_EQ(added.mid(0, 50), QByteArray("Eva Berg                 0170 5550100             "));
    EXPECT_EQ(added.mid(160, 50), QByteArray("Tom Ek                   0171 5550101             "));

    // Cancelling the column step imports nothing.
    fileChooser.answers = {contactsFile(QStringLiteral("c.csv"), header + "Al Bo;555;al@example.org\r\n")};
    // Rejecting the column dialog ends the import with no message expected and no write.
    DialogAnswers cancel([](QDialog& dialog) { dialog.reject(); });
    const QByteArray before = fileBytes(QStringLiteral("Phone.dat"));
    commands().importContacts();
    EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), before);
}

TEST_F(ContactCommandsTest, ARowOfTooManyColumnsIsRefusedAtOnce)
{
    // A header of a million columns: refused at its thousand-and-first, before anything is built.
    QByteArray wide = "Name";
    // The header ends up with 1,000,001 columns. The expected error names the limit of 1000, and
    // the row is refused as soon as it passes that limit.
    for (int i = 0; i < 1'000'000; ++i)
        wide += ",x";
    fileChooser.answers = {contactsFile(QStringLiteral("wide.csv"), wide + "\r\nAnn,555\r\n")};
    prompter.expectMessage(
        QStringLiteral("wide.csv cannot be imported.\r\nThe file is not a contacts file this program "
                       "can read: line 1 has more than 1000 columns.\r\nNothing was imported."),
        ContactCommands::ImportTitle);
    commands().importContacts();
}

} // namespace
