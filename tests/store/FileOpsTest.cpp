/*
 * Exercises the store's file operations in the current folder, which holds only the test's files.
 * copyFile must replace its destination whole and leave no other file behind, and it must refuse
 * while either file is open through a RecordFile. On failure it must name the file and keep the
 * destination as it was. fileExists and removeFile must treat a folder as no data file.
 */
#include "FileSizeLimit.h"
#include "StoreTest.h"

#include <QDir>

namespace ves::test {
namespace {

class FileOpsTest : public StoreTest {};

TEST_F(FileOpsTest, CopyReplacesTheDestinationWhole)
{
    writeFile("Book.dat", users({"Ann"}));
    writeFile("Book.bak", users({"Old", "Older", "Oldest"}));
    ASSERT_TRUE(copyFile("Book.dat", "Book.bak"));
    EXPECT_EQ(fileBytes("Book.bak"), users({"Ann"}));
    // Exactly two names in the folder show that no temporary file stayed after the copy.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList({"Book.bak", "Book.dat"})) << "no file left behind";
}

TEST_F(FileOpsTest, ANewCopyIsAsPrivateAsItsSource)
{
    RecordFile book(QStringLiteral("Book.dat"), 135);
    // Opening creates Book.dat, since nothing wrote it first; the copy below depends on it
    // existing.
    ASSERT_TRUE(book.open());
    book.close();
    ASSERT_TRUE(copyFile("Book.dat", "Book.bak"));
    // Neither group nor other permission bits may be set on the new copy.
    EXPECT_EQ(modeOf("Book.bak") & 0077, 0);
}

// Backup and restore rely on this refusal to find the files a window holds.
TEST_F(FileOpsTest, CopyIsRefusedWhileEitherFileIsOpenInTheProgram)
{
    writeFile("Book.dat", users({"Ann"}));
    writeFile("Book.bak", users({"Old"}));
    RecordFile book(QStringLiteral("Book.dat"), 135);
    RecordFile backup(QStringLiteral("Book.bak"), 135);

    const struct {
        RecordFile* held;
        QString refusedName;
    } cases[] = {{&book, "Book.dat"}, {&backup, "Book.bak"}};
    // Each file is held open in turn; a copy in either direction is refused, and the error names
    // the held file.
    for (const auto& c : cases) {
        ASSERT_TRUE(c.held->open());
        for (const auto& [from, to] : {std::pair{"Book.dat", "Book.bak"}, std::pair{"Book.bak", "Book.dat"}}) {
            auto copied = copyFile(from, to);
            ASSERT_FALSE(copied) << from << " to " << to;
            EXPECT_EQ(copied.error().fileName, c.refusedName);
        }
        c.held->close();
    }
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann"}));
    EXPECT_EQ(fileBytes("Book.bak"), users({"Old"}));

    // Closed by another window's closeAllFiles: no longer in use.
    ASSERT_TRUE(book.open());
    // closeAllFiles drops book's open handle, so the copy then goes through.
    closeAllFiles();
    EXPECT_TRUE(copyFile("Book.dat", "Book.bak"));
    EXPECT_EQ(fileBytes("Book.bak"), users({"Ann"}));
}

TEST_F(FileOpsTest, AFailedCopyNamesTheFileAndLeavesTheDestination)
{
    writeFile("Book.bak", users({"Old"}));
    auto missing = copyFile("Book.dat", "Book.bak");
    ASSERT_FALSE(missing);
    // The message is the missing file's name followed by the system's text for ENOENT.
    EXPECT_EQ(missing.error().message(), "Book.dat: " + qt_error_string(ENOENT));

    writeFile("Book.dat", users({"Ann", "Bob"}));
    {
        // With a 200-byte size limit in scope, writing two 135-byte records (270 bytes) fails with
        // EFBIG.
        FileSizeLimit limit(200);
        auto tooBig = copyFile("Book.dat", "Book.bak");
        ASSERT_FALSE(tooBig);
        EXPECT_EQ(tooBig.error().reason, qt_error_string(EFBIG));
    }
    // After both failures the backup still holds its old record, and no extra file exists.
    EXPECT_EQ(fileBytes("Book.bak"), users({"Old"}));
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList({"Book.bak", "Book.dat"}));
}

TEST_F(FileOpsTest, ExistsAndRemove)
{
    writeFile("Log.dat", "");
    ASSERT_TRUE(QDir().mkdir("Memos.dat"));
    EXPECT_TRUE(fileExists("Log.dat"));
    EXPECT_FALSE(fileExists("Phone.dat"));
    // A folder at a data file's name counts as no file.
    EXPECT_FALSE(fileExists("Memos.dat")) << "a folder is no data file";

    EXPECT_TRUE(removeFile("Log.dat"));
    EXPECT_FALSE(fileExists("Log.dat"));
    // Removing a file that is already gone still succeeds.
    EXPECT_TRUE(removeFile("Log.dat")) << "already gone";
    // Removing a folder fails, and the error names it.
    auto folder = removeFile("Memos.dat");
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().fileName, "Memos.dat");
}

} // namespace
} // namespace ves::test
