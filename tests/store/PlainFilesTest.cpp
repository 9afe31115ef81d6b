// Only plain files of the working folder are read and written: a link, a pipe or a folder at a
// data, temporary or backup file's name is refused by name at once, never followed, never
// waited on, never copied from. And a file far past the record limit costs no more than one
// at the limit.
#include "StoreTest.h"

#include "store/Records.h"

#include <QDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves::test {
namespace {

constexpr int UserLength = 135;

class PlainFilesTest : public StoreTest {
protected:
    // Something that is no plain file at the name: a link to a file outside the folder, a pipe
    // or a folder. Gives what it is.
    std::string putInPlace(int kind, const QString& fileName)
    {
        const QByteArray name = QFile::encodeName(path(fileName));
        ::unlink(name.constData());
        switch (kind) {
        case 0:
            EXPECT_EQ(::symlink(QFile::encodeName(outside.filePath("secret")).constData(), name.constData()), 0);
            return "a link";
        case 1:
            EXPECT_EQ(::mkfifo(name.constData(), 0600), 0);
            return "a pipe";
        default:
            EXPECT_TRUE(QDir(path(".")).mkdir(fileName));
            return "a folder";
        }
    }

    // A folder is told in the system's words ("Is a directory"), a link or pipe in the store's.
    void expectNotPlain(const StoreError& error, const QString& fileName) const
    {
        EXPECT_EQ(error.kind, StoreError::Kind::NotPlainFile) << error.message().toStdString();
        const bool folder = QFileInfo(path(fileName)).isDir() && !QFileInfo(path(fileName)).isSymLink();
        EXPECT_EQ(error.message(), fileName + ": " + (folder ? qt_error_string(EISDIR) : notPlainFileReason()));
    }

    void SetUp() override
    {
        StoreTest::SetUp();
        ASSERT_TRUE(outside.isValid());
        QFile secret(outside.filePath("secret"));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write(users({"Root"}));
    }

    QByteArray secretBytes() const
    {
        QFile secret(outside.filePath("secret"));
        return secret.open(QIODevice::ReadOnly) ? secret.readAll() : QByteArray();
    }

    QTemporaryDir outside;
    RecordFile book{QStringLiteral("Book.dat"), UserLength};
};

TEST_F(PlainFilesTest, ADataFileThatIsNoPlainFileIsRefusedByName)
{
    for (int kind = 0; kind < 3; ++kind) {
        const std::string what = putInPlace(kind, "Book.dat");
        SCOPED_TRACE(what);
        const StoreStatus opened = book.open(); // a pipe must not hang here
        ASSERT_FALSE(opened);
        expectNotPlain(opened.error(), "Book.dat");
        expectNotPlain(copyFile("Book.dat", "Book.bak").error(), "Book.dat");
        EXPECT_FALSE(QFile::exists(path("Book.bak")));
        EXPECT_EQ(secretBytes(), users({"Root"}));
        QDir(path(".")).rmdir("Book.dat");
    }
}

TEST_F(PlainFilesTest, ABackupOrTemporaryFileThatIsNoPlainFileIsNeitherFollowedNorLeftAsAPart)
{
    for (int kind = 0; kind < 3; ++kind) {
        writeFile("Book.dat", users({"Ann", "Bob"}));
        // Restoring from it: nothing is read from the link, pipe or folder.
        const std::string what = putInPlace(kind, "Book.bak");
        SCOPED_TRACE(what);
        expectNotPlain(copyFile("Book.bak", "Book.dat").error(), "Book.bak");
        EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob"}));
        // Backing up to it: nothing is written through it, and no part file stays.
        expectNotPlain(copyFile("Book.dat", "Book.bak").error(), "Book.bak");
        EXPECT_EQ(secretBytes(), users({"Root"}));
        EXPECT_FALSE(QFile::exists(path("Book.bak.part")));
        QDir(path(".")).rmdir("Book.bak");
        ::unlink(QFile::encodeName(path("Book.bak")).constData());
    }
    // A link as the temporary file of a delete goes itself; its target stays as it was.
    writeFile("Book.dat", users({"Ann", "Bob"}));
    putInPlace(0, "book.tem");
    ASSERT_TRUE(book.open());
    ASSERT_EQ(replaceByRewrite(book, "book.tem", [](int n, QByteArrayView) { return n != 1; }).value(), 1);
    EXPECT_EQ(namesIn(fileBytes("Book.dat")), QStringList{"Bob"});
    EXPECT_EQ(secretBytes(), users({"Root"}));
}

TEST_F(PlainFilesTest, EveryFileWrittenIsPrivate)
{
    writeFile("Book.dat", users({"Ann", "Bob"}));
    writeFile("Book.bak", users({"Old"}));
    ASSERT_EQ(::chmod(QFile::encodeName(path("Book.bak")).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("Book.dat")).constData(), 0644), 0);
    ASSERT_TRUE(copyFile("Book.dat", "Book.bak"));
    EXPECT_EQ(modeOf("Book.bak"), 0600) << "the passwords in a backup are for its owner only";
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(replaceContents(book, "book.tem", users({"Bob", "Ann"})));
    EXPECT_EQ(modeOf("Book.dat"), 0600);
    book.close();
    ASSERT_TRUE(copyFile("Book.bak", "Book.dat"));
    EXPECT_EQ(modeOf("Book.dat"), 0600);
}

// A sparse file of 50 GB: every read stops at the record limit, nothing grows with the file,
// and nothing rewrites it (which would drop the records past the limit).
TEST_F(PlainFilesTest, AFileFarPastTheRecordLimitIsReadUpToTheLimitOnly)
{
    writeFile("Book.dat", users({"Ann"}));
    constexpr qint64 Huge = 50LL * 1024 * 1024 * 1024;
    ASSERT_EQ(::truncate(QFile::encodeName(path("Book.dat")).constData(), Huge), 0);
    ASSERT_TRUE(book.open());
    ASSERT_EQ(book.count().value(), MaxRecords);
    EXPECT_TRUE(book.overLimit());
    EXPECT_EQ(book.readAllRecords().value().size(), qsizetype(MaxRecords) * UserLength);
    EXPECT_EQ(book.readField(0, 2).value().size(), qsizetype(MaxRecords) * 2);
    qint64 seen = 0;
    ASSERT_TRUE(book.readInPieces([&](QByteArrayView piece) {
        seen += piece.size();
        return true;
    }));
    EXPECT_EQ(seen, qint64(MaxRecords) * UserLength);
    EXPECT_EQ(namesIn(book.read(1).value()), QStringList{"Ann"});

    EXPECT_FALSE(book.append(users({"Dan"})));
    const auto deleted = replaceByRewrite(book, "book.tem", [](int n, QByteArrayView) { return n != 1; });
    ASSERT_FALSE(deleted);
    EXPECT_EQ(deleted.error().kind, StoreError::Kind::OverLimit);
    book.close();
    const StoreStatus copied = copyFile("Book.dat", "Book.bak", UserLength);
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error().kind, StoreError::Kind::OverLimit);
    EXPECT_EQ(QFileInfo(path("Book.dat")).size(), Huge);
    EXPECT_FALSE(QFile::exists(path("Book.bak")));
    EXPECT_FALSE(QFile::exists(path("book.tem")));

    // Back under the limit, the mark goes.
    ASSERT_EQ(::truncate(QFile::encodeName(path("Book.dat")).constData(), UserLength), 0);
    ASSERT_TRUE(book.open());
    ASSERT_EQ(book.count().value(), 1);
    EXPECT_FALSE(book.overLimit());
}

} // namespace
} // namespace ves::test
