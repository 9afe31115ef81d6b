// Backup and restore meet links, pipes, old copies that others may read and files past the
// record limit; and the shared count of a loaded file tells of the last.
#include "WindowTest.h"
#include "shell/frame/BackupRestore.h"
#include "shell/lists/FileCounts.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QDir>
#include <QFile>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace ves::test {
namespace {

class BackupFilesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // linkToSecret and secretBytes need this separate folder, which lies outside the working
        // folder.
        ASSERT_TRUE(outside.isValid());
        for (const BackupPair& pair : backupPairs()) {
            // Each data file holds one record of 'd' and each backup one record of 'b', so the
            // letter a destination holds shows whether it was copied over.
            writeFile(pair.dataFile, QByteArray(pair.recordLength, 'd'));
            writeFile(pair.backupFile, QByteArray(pair.recordLength, 'b'));
        }
        QFile secret(outside.filePath("secret"));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("root only");
    }

    int modeOf(const QString& fileName) const
    {
        struct stat info;
        // Keeps the permission bits together with setuid, setgid and sticky (mask 07777), so a
        // result compares directly with 0600; gives -1 if stat fails.
        return ::stat(QFile::encodeName(path(fileName)).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }

    void linkToSecret(const QString& fileName) const
    {
        // symlink fails when the name already exists, so the file is removed first.
        QFile::remove(path(fileName));
        ASSERT_EQ(::symlink(QFile::encodeName(outside.filePath("secret")).constData(),
                            QFile::encodeName(path(fileName)).constData()),
                  0);
    }

    QByteArray secretBytes() const
    {
        QFile secret(outside.filePath("secret"));
        // Gives an empty array if the secret cannot be opened, so a comparison with "root only"
        // still fails.
        return secret.open(QIODevice::ReadOnly) ? secret.readAll() : QByteArray();
    }

    static QString cannotCopy(const char* lead, const QString& source, const QString& destination,
                              const QString& refused)
    {
        // Only the backup lead contains "backup", so it picks the backup closing sentence; the
        // restore lead gets the data-file one.
        const bool backup = QString::fromLatin1(lead).contains("backup");
        // `refused` is the file the reason applies to, which need not be the source: for a backup
        // it can be the destination Book.bak.
        return QString::fromLatin1(lead) + source + " could not be copied to " + destination + ".\r\n" + refused + ": "
            + notPlainFileReason() + "\r\n"
            + (backup ? "No backup copy was replaced; the last backup is kept whole."
                      : "No data file was replaced; all four are as they were.");
    }

    QTemporaryDir outside;
};

TEST_F(BackupFilesTest, ALinkedBackupIsNeitherRestoredFromNorWrittenThrough)
{
    // Book.bak points at a file the user must not see: restore copies nothing out of it.
    linkToSecret("Book.bak");
    prompter.expectMessage(cannotCopy("File restore cancelled because ", "Book.bak", "Book.dat", "Book.bak"),
                           "Restore Cancelled");
    restoreDataFiles(prompter);
    // Book.dat still holds its one record of 'd', so nothing came out of the link.
    EXPECT_EQ(fileBytes("Book.dat"), QByteArray(RecordTraits<UserRecord>::Length, 'd'));

    // Nor does a backup write the passwords through it.
    prompter.expectMessage(cannotCopy("File backup cancelled because ", "Book.dat", "Book.bak", "Book.bak"),
                           "Backup Cancelled");
    backUpDataFiles(prompter);
    EXPECT_EQ(secretBytes(), "root only");
    // No partial copy stays next to the link either.
    EXPECT_FALSE(QFile::exists(path("Book.bak.part")));
}

TEST_F(BackupFilesTest, APipeAtEitherEndIsRefusedWithoutWaiting)
{
    QFile::remove(path("Book.bak"));
    // A pipe opened for writing blocks until a reader appears, so the command returning at all
    // shows it refused the pipe before opening it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Book.bak")).constData(), 0600), 0);
    prompter.expectMessage(cannotCopy("File backup cancelled because ", "Book.dat", "Book.bak", "Book.bak"),
                           "Backup Cancelled");
    backUpDataFiles(prompter);
    EXPECT_FALSE(QFile::exists(path("Book.bak.part")));

    QFile::remove(path("Book.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Book.dat")).constData(), 0600), 0);
    // Book.bak is still the pipe made above, so the message names it rather than the piped
    // Book.dat.
    prompter.expectMessage(cannotCopy("File restore cancelled because ", "Book.bak", "Book.dat", "Book.bak"),
                           "Restore Cancelled");
    restoreDataFiles(prompter);
}

TEST_F(BackupFilesTest, EveryBackupCopyIsPrivateWhateverTheOldCopyAllowed)
{
    for (const BackupPair& pair : backupPairs())
        ASSERT_EQ(::chmod(QFile::encodeName(path(pair.backupFile)).constData(), 0666), 0);
    prompter.expectMessage("BackUp Successful", "BackUp Complete");
    backUpDataFiles(prompter);
    for (const BackupPair& pair : backupPairs()) {
        // Each new copy is 0600 and holds the data file's bytes.
        EXPECT_EQ(modeOf(pair.backupFile), 0600) << pair.backupFile.toStdString();
        EXPECT_EQ(fileBytes(pair.backupFile), fileBytes(pair.dataFile));
    }
}

TEST_F(BackupFilesTest, AFileFarPastTheRecordLimitIsToldOnceAndNotCopied)
{
    // 50 × 1024³ = 53,687,091,200 bytes; the LL suffix keeps the product in 64 bits, where int
    // would overflow. truncate extends the file without writing its contents.
    constexpr qint64 Huge = 50LL * 1024 * 1024 * 1024;
    ASSERT_EQ(::truncate(QFile::encodeName(path("Log.dat")).constData(), Huge), 0);

    RecordFile log(QStringLiteral("Log.dat"), RecordTraits<LogRecord>::Length);
    prompter.expectMessage(overLimitText("Log.dat"));
    // The count is capped at MaxRecords, and the over-limit message is shown once.
    EXPECT_EQ(openAndCount(log, prompter, QStringLiteral("The log could not be read.")), MaxRecords);
    // Closed before the backup, since a file held open would stop the command as in use instead.
    log.close();

    // Refused before a byte is copied, and none of the other three copies is made either.
    const QByteArray memosBackup = fileBytes("Memos.bak");
    prompter.expectMessage(QStringLiteral("File backup cancelled because Log.dat could not be copied to Log.bak.\r\n"
                                          "Log.dat: ")
                               + overLimitReason()
                               + QStringLiteral("\r\nNo backup copy was replaced; the last backup is kept whole."),
                           "Backup Cancelled");
    backUpDataFiles(prompter);
    // Log.bak keeps its one record from SetUp.
    EXPECT_EQ(QFileInfo(path("Log.bak")).size(), RecordTraits<LogRecord>::Length);
    EXPECT_EQ(fileBytes("Memos.bak"), memosBackup);
}

// A window's recount before a command: a file that another program replaced is counted again
// and reported as changed elsewhere, so that the window reads it again rather than go on with
// record numbers that may now point at other records.
TEST_F(BackupFilesTest, TheRecountBeforeACommandTellsOfAFileReplacedByAnotherProgram)
{
    RecordFile log(QStringLiteral("Log.dat"), RecordTraits<LogRecord>::Length);
    int count = openAndCount(log, prompter, QStringLiteral("The log could not be read."));
    // SetUp wrote one log record.
    ASSERT_EQ(count, 1);
    // An unchanged file reports WasOpen, with no error.
    EXPECT_EQ(recountIfReopened(log, count).value(), RecordFile::OpenState::WasOpen);

    writeFile("other.new", QByteArray(3 * RecordTraits<LogRecord>::Length, 'n'));
    ASSERT_EQ(
        ::rename(QFile::encodeName(path("other.new")).constData(), QFile::encodeName(path("Log.dat")).constData()), 0);
    const auto state = recountIfReopened(log, count);
    ASSERT_FALSE(state);
    EXPECT_EQ(state.error().kind, StoreError::Kind::ChangedElsewhere);
    EXPECT_EQ(state.error().message(), "Log.dat: " + changedElsewhereReason());
    // The error comes with the new count of 3 written back through `count`.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(recountIfReopened(log, count).value(), RecordFile::OpenState::WasOpen) << "told once";
    // Appending works afterwards, so the file was taken up again after the recount.
    EXPECT_TRUE(log.append(QByteArray(RecordTraits<LogRecord>::Length, 'a')));
}

} // namespace
} // namespace ves::test
