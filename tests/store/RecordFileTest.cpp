/*
 * Exercises RecordFile, a handle on a file of fixed-length records numbered from 1, inside a
 * StoreTest fixture that gives each test a fresh working folder and helpers to write and inspect
 * files. Each test writes a file's bytes directly, opens the fixture's book handle on 135-byte
 * user records, and checks counts, reads, writes and appends against the raw bytes. Several tests
 * open a second handle on the same file to show that writes through one are seen by the other.
 * Others show that closeAllFiles closes every handle, and that each handle reopens on its next use
 * and reports this once through takeReopened or ensureOpen. Failure tests check that errors carry
 * the file's name and leave the file's bytes unchanged.
 */
#include "FileSizeLimit.h"
#include "StoreTest.h"

#include "store/Records.h"

#include <QDir>

namespace ves::test {
namespace {

// Length of one users-book record, the 135 bytes encodeRecord gives a UserRecord (fields of 25,
// 25, 25, 30, 20 and 10).
constexpr int UserLength = 135;

class RecordFileTest : public StoreTest {
protected:
    // The handle under test is not opened here, so each test first writes the file it needs and
    // then calls open().
    RecordFile book{QStringLiteral("Book.dat"), UserLength};
};

TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmptyAndPrivate)
{
    ASSERT_TRUE(book.open());
    EXPECT_TRUE(book.isOpen());
    EXPECT_TRUE(QFile::exists(path("Book.dat")));
    // The mask 0077 keeps the group and other permission bits, so zero means only the owner may
    // read or write the new file.
    EXPECT_EQ(modeOf("Book.dat") & 0077, 0);
    EXPECT_EQ(book.count().value(), 0);
}

TEST_F(RecordFileTest, CountIgnoresAPartialRecordAtTheEnd)
{
    // The expected count is the size divided by 135 and rounded down: 134 bytes give 0 records,
    // and 404 bytes give 2 records plus 134 stray bytes.
    const struct {
        int size;
        int records;
    } cases[] = {{0, 0}, {134, 0}, {135, 1}, {270, 2}, {271, 2}, {404, 2}};
    for (const auto& c : cases) {
        writeFile("Book.dat", QByteArray(c.size, 'x'));
        // Opened again after each rewrite, so each count is taken on that case's bytes.
        ASSERT_TRUE(book.open());
        EXPECT_EQ(book.count().value(), c.records) << c.size << " bytes";
    }
}

TEST_F(RecordFileTest, AppendWritesTheNextRecordAfterTheLastWholeOne)
{
    // A stray byte after two records: the third record starts at byte 270 all the same.
    writeFile("Book.dat", users({"Ann", "Bob"}) + "z");
    // The file holds 271 bytes: two whole records and one byte.
    ASSERT_TRUE(book.open());

    // appendRecord returns the new record's 1-based number; with two whole records before it, that
    // number is 3.
    auto n = book.appendRecord(UserRecord{"Cy", {}, {}, {}, {}, {}});
    ASSERT_TRUE(n) << n.error().message().toStdString();
    EXPECT_EQ(n.value(), 3);

    const QByteArray bytes = fileBytes("Book.dat");
    // 405 = 3 × 135, so the stray byte at 270 was overwritten by the new record rather than kept
    // in front of it.
    ASSERT_EQ(bytes.size(), 405);
    EXPECT_EQ(bytes.mid(270, UserLength), encodeRecord(UserRecord{"Cy", {}, {}, {}, {}, {}}));
    EXPECT_EQ(namesIn(bytes), QStringList({"Ann", "Bob", "Cy"}));
}

TEST_F(RecordFileTest, WriteReplacesOneRecordInPlaceAndFitsItToTheRecordLength)
{
    writeFile("Book.dat", users({"Ann", "Bob", "Cy"}));
    ASSERT_TRUE(book.open());

    // write takes raw bytes; the 3 bytes of "Bea" are padded with blanks to 135, which is how the
    // expected bytes below are built.
    ASSERT_TRUE(book.write(2, "Bea"));
    QByteArray expected = users({"Ann", "Bob", "Cy"});
    // Record 2 starts at byte (2 − 1) × 135 = 135.
    expected.replace(UserLength, UserLength, QByteArray("Bea").leftJustified(UserLength, ' '));
    EXPECT_EQ(fileBytes("Book.dat"), expected);

    // The 145-byte value is cut to 135 bytes, so the file stays at 3 records instead of growing by
    // 10 bytes.
    ASSERT_TRUE(book.write(1, QByteArray(UserLength + 10, 'L')));
    EXPECT_EQ(fileBytes("Book.dat").size(), 3 * UserLength);
    EXPECT_EQ(book.read(1).value(), QByteArray(UserLength, 'L'));
}

TEST_F(RecordFileTest, RecordNumbersOutsideTheFileAreRefusedAndNothingIsWritten)
{
    writeFile("Book.dat", users({"Ann", "Bob"}));
    ASSERT_TRUE(book.open());

    // The file has two records: 0 and −1 lie before the first and 3 lies past the last; the writes
    // are tried at 0 and at 4, two past the end.
    for (int n : {0, -1, 3}) {
        auto read = book.read(n);
        ASSERT_FALSE(read) << "read " << n;
        EXPECT_EQ(read.error().fileName, "Book.dat");
    }
    for (int n : {0, 4}) {
        auto written = book.write(n, "Zed");
        ASSERT_FALSE(written) << "write " << n;
        EXPECT_EQ(written.error().fileName, "Book.dat");
    }
    // None of the refused reads or writes changed a byte.
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob"}));
}

TEST_F(RecordFileTest, ReadAllGivesTheWholeRecordsInOrder)
{
    // The trailing "partial" bytes are shorter than a record, so both readAll and readAllRecords
    // leave them out.
    writeFile("Book.dat", users({"Ann", "Bob", "Cy"}) + "partial");
    ASSERT_TRUE(book.open());

    // readAll decodes each whole record into a UserRecord; users() gives every record the
    // telephone 555-0100, which the check on index 0 relies on.
    auto all = book.readAll<UserRecord>();
    ASSERT_TRUE(all);
    ASSERT_EQ(all.value().size(), 3u);
    EXPECT_EQ(all.value()[2].Name.trimmed(), "Cy");
    EXPECT_EQ(all.value()[0].Telephone.trimmed(), "555-0100");
    EXPECT_EQ(book.readAllRecords().value(), users({"Ann", "Bob", "Cy"}));
}

// Enough users for the read to go through the file in several pieces, each with its own name
// and a password of its own, and a partial record behind the last whole one.
TEST_F(RecordFileTest, ReadFieldGivesOneFieldOfEveryWholeRecordInOrder)
{
    QStringList names;
    QByteArray bytes;
    // 2500 records of 135 bytes make 337,500 bytes, enough for the read to take several pieces.
    for (int n = 1; n <= 2500; ++n) {
        names << QStringLiteral("User %1").arg(n);
        bytes += encodeRecord(UserRecord{names.last(), {}, {}, {}, {}, QStringLiteral("pw%1").arg(n)});
    }
    writeFile("Book.dat", bytes + "partial");
    ASSERT_TRUE(book.open());

    // readField(offset, width) joins the bytes at that offset of every whole record; offset 0 with
    // width 25 is the name field.
    auto nameFields = book.readField(0, 25);
    ASSERT_TRUE(nameFields) << nameFields.error().message().toStdString();
    ASSERT_EQ(nameFields.value().size(), 2500 * 25);
    // Offset 125 with width 10 is the password field, the last in the record (125 + 10 = 135).
    auto passwords = book.readField(125, 10);
    ASSERT_TRUE(passwords);
    ASSERT_EQ(passwords.value().size(), 2500 * 10);
    for (int n = 1; n <= 2500; ++n) {
        ASSERT_EQ(nameFields.value().mid((n - 1) * 25, 25), names[n - 1].toLatin1().leftJustified(25, ' ')) << n;
        ASSERT_EQ(passwords.value().mid((n - 1) * 10, 10),
                  QStringLiteral("pw%1").arg(n).toLatin1().leftJustified(10, ' '))
            << n;
    }
    // The whole record as the field: the same bytes as readAllRecords(), the partial one left out.
    EXPECT_EQ(book.readField(0, UserLength).value(), bytes);

    // A file shorter than one record has no whole records, so the field read gives empty bytes
    // rather than an error.
    writeFile("Book.dat", QByteArray("partial"));
    ASSERT_TRUE(book.open());
    EXPECT_EQ(book.readField(0, 25).value(), QByteArray());
}

TEST_F(RecordFileTest, ReadFieldReopensAfterCloseAllFilesAndSeesOtherHandlesWrites)
{
    // A second handle on the same file, so that writes can come from outside the handle under
    // test.
    RecordFile other(QStringLiteral("Book.dat"), UserLength);
    writeFile("Book.dat", users({"Ann", "Bob"}));
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(other.open());

    // After closeAllFiles, other's append reopens other, and book's readField must reopen book and
    // see the file as it now is, with three records.
    closeAllFiles();
    ASSERT_TRUE(other.appendRecord(UserRecord{"Cy", {}, {}, {}, {}, {}}));
    auto names = book.readField(0, 25);
    ASSERT_TRUE(names);
    EXPECT_TRUE(book.isOpen());
    // takeReopened reports the reopening that readField did, so the caller knows any count it kept
    // may be out of date.
    EXPECT_TRUE(book.takeReopened());
    EXPECT_EQ(names.value(),
              QByteArray("Ann").leftJustified(25, ' ') + QByteArray("Bob").leftJustified(25, ' ')
                  + QByteArray("Cy").leftJustified(25, ' '));

    // A write through the other handle while both are open shows up in record 2's 25 bytes on
    // book's next field read.
    ASSERT_TRUE(other.writeRecord(2, UserRecord{"Bea", {}, {}, {}, {}, {}}));
    EXPECT_EQ(book.readField(0, 25).value().mid(25, 25), QByteArray("Bea").leftJustified(25, ' '));
}

TEST_F(RecordFileTest, HandlesOnTheSameFileSeeEachOthersWrites)
{
    RecordFile other(QStringLiteral("Book.dat"), UserLength);
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(other.open());

    ASSERT_TRUE(book.appendRecord(UserRecord{"Ann", {}, {}, {}, {}, {}}));
    // The count through other includes the record that book has just appended.
    EXPECT_EQ(other.count().value(), 1);
    ASSERT_TRUE(other.writeRecord(1, UserRecord{"Bob", {}, {}, {}, {}, {}}));
    EXPECT_EQ(book.readRecord<UserRecord>(1).value().Name.trimmed(), "Bob");
}

TEST_F(RecordFileTest, AFullFileRefusesAnotherRecordButStillTakesUpdates)
{
    // Log records are 105 bytes, and the file is filled with exactly MaxRecords of them.
    RecordFile log(QStringLiteral("Log.dat"), 105);
    writeFile("Log.dat", QByteArray(MaxRecords * 105, ' '));
    ASSERT_TRUE(log.open());
    ASSERT_EQ(log.count().value(), MaxRecords);

    auto appended = log.append("one too many");
    ASSERT_FALSE(appended);
    EXPECT_EQ(appended.error().fileName, "Log.dat");
    // The refusal's reason must contain the text 32767.
    EXPECT_TRUE(appended.error().reason.contains("32767")) << appended.error().reason.toStdString();
    // Writing one past the last record would grow the file, so it is refused as well; the size
    // check below confirms that nothing was written.
    EXPECT_FALSE(log.write(MaxRecords + 1, "one too many"));
    EXPECT_EQ(QFileInfo(path("Log.dat")).size(), qint64(MaxRecords) * 105);

    // Replacing the last existing record stays within the limit and is accepted.
    EXPECT_TRUE(log.write(MaxRecords, "the last one"));
}

// A failing write (here: past the size this process may write, as on a full disk) is
// reported with the file's name, and a failed append leaves no trace of the record.
TEST_F(RecordFileTest, AFailedAppendIsReportedAndLeavesTheFileAsItWas)
{
    writeFile("Book.dat", users({"Ann", "Bob"}));
    ASSERT_TRUE(book.open());
    {
        // FileSizeLimit caps the size this process may write at 300 bytes for this block. Two
        // records take 270 bytes, so writing the third one, up to byte 405, fails with EFBIG.
        FileSizeLimit limit(300);
        auto appended = book.append("Cy");
        ASSERT_FALSE(appended);
        // The message is the file's name, a colon, and the system's text for EFBIG.
        EXPECT_EQ(appended.error().message(), "Book.dat: " + qt_error_string(EFBIG));
    }
    // Once the limit's scope has ended, the file still holds exactly the two records, with no
    // partial third.
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob"}));
    // Without the limit, the same append succeeds as record 3.
    EXPECT_EQ(book.append("Cy").value(), 3);
}

// After closeAllFiles from another window, a handle reopens itself on its next use and its
// owner learns of it once, to count again.
TEST_F(RecordFileTest, CloseAllFilesClosesEveryHandleAndEachReopensOnItsNextUse)
{
    // A handle on another file with 160-byte records, to show that closeAllFiles reaches handles
    // on other files too.
    RecordFile phone(QStringLiteral("Phone.dat"), 160);
    writeFile("Book.dat", users({"Ann"}));
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(phone.open());

    closeAllFiles();
    EXPECT_FALSE(book.isOpen());
    EXPECT_FALSE(phone.isOpen());

    // Another program's change while closed is seen.
    writeFile("Book.dat", users({"Ann", "Bob"}));
    // Reading record 2 reopens book and sees the two records written while it was closed.
    EXPECT_EQ(book.readRecord<UserRecord>(2).value().Name.trimmed(), "Bob");
    EXPECT_TRUE(book.isOpen());
    ASSERT_TRUE(book.appendRecord(UserRecord{"Cy", {}, {}, {}, {}, {}}));
    EXPECT_EQ(namesIn(fileBytes("Book.dat")), QStringList({"Ann", "Bob", "Cy"}));
    // takeReopened is true once after the reopening and false afterwards, because reading it
    // clears it.
    EXPECT_TRUE(book.takeReopened());
    EXPECT_FALSE(book.takeReopened());

    // ensureOpen on a closed handle reopens it and reports Reopened; the next call finds it open
    // and reports WasOpen.
    EXPECT_EQ(phone.ensureOpen().value(), RecordFile::OpenState::Reopened);
    EXPECT_EQ(phone.ensureOpen().value(), RecordFile::OpenState::WasOpen);
    EXPECT_TRUE(phone.isOpen());
}

TEST_F(RecordFileTest, EnsureOpenReportsAReopeningThatAnOperationDid)
{
    ASSERT_TRUE(book.open());
    closeAllFiles();
    // count reopens the handle, and the ensureOpen that follows still reports Reopened, so the
    // caller learns of the reopening that count did.
    ASSERT_TRUE(book.count());
    EXPECT_EQ(book.ensureOpen().value(), RecordFile::OpenState::Reopened);
    EXPECT_EQ(book.ensureOpen().value(), RecordFile::OpenState::WasOpen);
}

TEST_F(RecordFileTest, CloseClosesOnlyItsOwnHandle)
{
    RecordFile other(QStringLiteral("Book.dat"), UserLength);
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(other.open());
    // close affects only this handle, unlike closeAllFiles.
    book.close();
    EXPECT_FALSE(book.isOpen());
    EXPECT_TRUE(other.isOpen());
}

TEST_F(RecordFileTest, AFileThatCannotBeOpenedIsReportedByName)
{
    // A folder with a data file's name cannot be opened as a file; in the second case the folder
    // "missing" does not exist.
    ASSERT_TRUE(QDir().mkdir("Memos.dat"));
    const struct {
        QString name;
    } cases[] = {{"Memos.dat"}, {"missing/Book.dat"}};
    for (const auto& c : cases) {
        RecordFile file(c.name, 1080);
        auto opened = file.open();
        ASSERT_FALSE(opened) << c.name.toStdString();
        EXPECT_EQ(opened.error().fileName, c.name);
        EXPECT_FALSE(opened.error().reason.isEmpty());
        EXPECT_FALSE(file.isOpen());
        // A handle whose open failed stays closed, and count on it fails rather than giving zero.
        EXPECT_FALSE(file.count()) << "an operation on it fails too";
    }
}

TEST_F(RecordFileTest, AReadOnlyFileIsShownButItsWritesAreRefused)
{
    // The superuser passes permission checks, so the refusals this test expects would not happen.
    if (runningAsSuperuser())
        GTEST_SKIP() << "the superuser writes read-only files";
    writeFile("Book.dat", users({"Ann"}));
    // Owner read only: open must still succeed and reads must work.
    ASSERT_TRUE(QFile::setPermissions(path("Book.dat"), QFile::ReadOwner));

    ASSERT_TRUE(book.open());
    EXPECT_EQ(book.readRecord<UserRecord>(1).value().Name.trimmed(), "Ann");
    auto appended = book.append("Bob");
    ASSERT_FALSE(appended);
    EXPECT_EQ(appended.error().fileName, "Book.dat");
    EXPECT_FALSE(book.write(1, "Bob"));
    // A rewrite, even one whose rule keeps nothing, must fail, leave the data file as it was, and
    // leave no temporary file.
    EXPECT_FALSE(replaceByRewrite(book, QStringLiteral("book.tem"), [](int, QByteArrayView) { return false; }));
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann"}));
    EXPECT_FALSE(QFile::exists(path("book.tem")));
}

TEST_F(RecordFileTest, AMissingFileInAReadOnlyFolderIsReported)
{
    if (runningAsSuperuser())
        GTEST_SKIP() << "the superuser writes in read-only folders";
    ASSERT_TRUE(QDir().mkdir("locked"));
    // Read and search rights without write, so nothing can be created inside the folder.
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner));

    RecordFile file(QStringLiteral("locked/Book.dat"), UserLength);
    auto opened = file.open();
    ASSERT_FALSE(opened);
    // The expected message is the path, a colon, and the system's text for EACCES.
    EXPECT_EQ(opened.error().message(), "locked/Book.dat: " + qt_error_string(EACCES));
    // Write permission is given back so the folder can be removed with the rest of the working
    // folder.
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace ves::test
