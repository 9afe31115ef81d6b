// The record counts a window keeps of its open data files: opening and counting, and counting
// again after another window closed every file.
#include "WindowTest.h"
#include "shell/lists/FileCounts.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace ves::test {
namespace {

const QString BookFile = QStringLiteral("Book.dat");
const QString Failed = QStringLiteral("The users could not be counted.");

class FileCountsTest : public WindowTest {
protected:
    // Book.dat holding `users` records.
    void writeUsers(int users) const
    {
        QByteArray bytes;
        for (int n = 1; n <= users; ++n)
            bytes += encodeRecord(UserRecord{QStringLiteral("User %1").arg(n), {}, {}, {}, {}, {}});
        writeFile(BookFile, bytes);
    }
    // Book.dat turned into a folder: opening it fails.
    void makeBookAFolder() const
    {
        QFile::remove(path(BookFile));
        ASSERT_TRUE(QDir(path(QString())).mkdir(BookFile));
    }

    RecordFile book{BookFile, RecordTraits<UserRecord>::Length};
};

TEST_F(FileCountsTest, OpenAndCountGivesTheRecordsOfTheFile)
{
    writeUsers(3);
    EXPECT_EQ(openAndCount(book, prompter, Failed), 3);
    EXPECT_TRUE(book.isOpen());
}

TEST_F(FileCountsTest, OpenAndCountOnAFolderTellsTheFailureAndGivesNoRecords)
{
    makeBookAFolder();
    prompter.expectMessage(Failed + QStringLiteral("\r\nBook.dat: ") + qt_error_string(EISDIR));
    EXPECT_EQ(openAndCount(book, prompter, Failed), 0);
}

TEST_F(FileCountsTest, RecountsOnlyWhenAnotherWindowClosedTheFile)
{
    writeUsers(2);
    int count = openAndCount(book, prompter, Failed);
    ASSERT_EQ(count, 2);

    // Still open: the count is kept as the window has it, even when the file grew meanwhile.
    writeUsers(4);
    auto state = recountIfReopened(book, count);
    ASSERT_TRUE(state.ok());
    EXPECT_EQ(state.value(), RecordFile::OpenState::WasOpen);
    EXPECT_EQ(count, 2);

    // Closed by another window: opened again and counted afresh, once.
    closeAllFiles();
    state = recountIfReopened(book, count);
    ASSERT_TRUE(state.ok());
    EXPECT_EQ(state.value(), RecordFile::OpenState::Reopened);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(book.isOpen());

    state = recountIfReopened(book, count);
    ASSERT_TRUE(state.ok());
    EXPECT_EQ(state.value(), RecordFile::OpenState::WasOpen);
    EXPECT_EQ(count, 4);
}

TEST_F(FileCountsTest, AFileThatCannotBeReopenedLeavesTheCountAsItWas)
{
    writeUsers(2);
    int count = openAndCount(book, prompter, Failed);
    ASSERT_EQ(count, 2);

    closeAllFiles();
    makeBookAFolder();
    const auto state = recountIfReopened(book, count);
    ASSERT_FALSE(state.ok());
    EXPECT_EQ(state.error().fileName, BookFile);
    EXPECT_EQ(state.error().reason, qt_error_string(EISDIR));
    EXPECT_EQ(count, 2);
}

} // namespace
} // namespace ves::test
