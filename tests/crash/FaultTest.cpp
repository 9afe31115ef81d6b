// The record store meeting a full disk, I/O errors, a directory where a file belongs and a file
// that shrinks while it is read: each operation gives an error that names the file and the
// reason, and no data is lost.
#include "CrashFiles.h"
#include "SyscallHook.h"

#include "store/RecordFile.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>

namespace ves::crash {
namespace {

constexpr int UserLength = RecordTraits<UserRecord>::Length;
const QString Book = QStringLiteral("Book.dat");
const QString BookTemp = QStringLiteral("book.tem");
const QString Backup = QStringLiteral("Book.bak");

// Files may not grow past `bytes` while it lives; a write past the limit fails with EFBIG, as
// on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

class StoreFaults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }

    static void expectError(const StoreError& error, const QString& fileName, int errorNumber)
    {
        EXPECT_EQ(error.fileName, fileName);
        EXPECT_EQ(error.reason, QString::fromLocal8Bit(std::strerror(errorNumber))) << error.message().toStdString();
    }

    // A folder where a plain file belongs is told in the system's words.
    static void expectNotPlain(const StoreError& error, const QString& fileName)
    {
        expectError(error, fileName, EISDIR);
        EXPECT_EQ(error.kind, StoreError::Kind::NotPlainFile);
    }

    WorkFolder folder;
    const QByteArray users = makeRecords(1000, UserLength, 1);
};

// --- A full disk ------------------------------------------------------------------------------

TEST_F(StoreFaults, FullDiskLeavesEveryFileAsItWas)
{
    putFile(Book, users);
    putFile(Backup, users.left(10 * UserLength));
    RecordFile book(Book, UserLength);
    ASSERT_TRUE(book.open());

    struct Case {
        const char* what;
        std::function<StoreError()> run;
        QString failingFile;
    };
    const Case cases[] = {
        {"delete by rewrite",
         [&] { return replaceByRewrite(book, BookTemp, [](int n, QByteArrayView) { return n != 1; }).error(); },
         BookTemp},
        {"sort", [&] { return replaceContents(book, BookTemp, reversed(users, UserLength)).error(); }, BookTemp},
        {"backup",
         [&] {
             book.close();
             const StoreError error = copyFile(Book, Backup).error();
             book.open();
             return error;
         },
         QStringLiteral("Book.bak.part")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StoreError error;
        {
            FileSizeLimit full(64 * 1024);
            error = test.run();
        }
        expectError(error, test.failingFile, EFBIG);
        EXPECT_EQ(contentsOf(Book), users);
        EXPECT_EQ(contentsOf(Backup), users.left(10 * UserLength));
        EXPECT_EQ(filesHere(), QStringList({Backup, Book}));
        EXPECT_EQ(book.count().value(), 1000) << "the handle stays usable";
    }
}

TEST_F(StoreFaults, AppendOnAFullDiskAddsNothingNotEvenPartOfARecord)
{
    putFile(Book, users);
    RecordFile book(Book, UserLength);
    ASSERT_TRUE(book.open());
    // The limit falls inside the new record: part of it could be written.
    for (const rlim_t room : {rlim_t(0), rlim_t(UserLength / 2)}) {
        StoreResult<int> added = 0;
        {
            FileSizeLimit full(users.size() + room);
            added = book.append(makeRecords(1, UserLength, 2));
        }
        ASSERT_FALSE(added);
        expectError(added.error(), Book, EFBIG);
        EXPECT_EQ(contentsOf(Book), users);
    }
}

// --- I/O errors at every step ---------------------------------------------------------------

// Makes the k-th changing call of the operation fail with EIO, for every k until the operation
// succeeds. A failed operation leaves the old file; a successful one the new file; neither
// leaves a temporary file, and the handle goes on working.
TEST_F(StoreFaults, AnIoErrorAtAnyStepLosesNothing)
{
    const QByteArray few = makeRecords(5, UserLength, 3);
    struct Case {
        const char* what;
        std::function<StoreStatus(RecordFile&)> run;
        QByteArray after;
        bool oldOrNewOnFailure; // an update may be on disk though its sync failed
    };
    const Case cases[] = {
        {"delete",
         [](RecordFile& book) {
             auto kept = replaceByRewrite(book, BookTemp, [](int n, QByteArrayView) { return n != 3; });
             return kept ? StoreStatus{} : StoreStatus{kept.error()};
         },
         without(few, UserLength, 3), false},
        {"sort", [&](RecordFile& book) { return replaceContents(book, BookTemp, reversed(few, UserLength)); },
         reversed(few, UserLength), false},
        {"append",
         [](RecordFile& book) {
             auto n = book.append(makeRecords(1, UserLength, 4));
             return n ? StoreStatus{} : StoreStatus{n.error()};
         },
         few + makeRecords(1, UserLength, 4), false},
        {"update", [](RecordFile& book) { return book.write(2, makeRecords(1, UserLength, 5)); },
         QByteArray(few).replace(UserLength, UserLength, makeRecords(1, UserLength, 5)), true},
    };
    int faults = 0;
    for (const Case& test : cases) {
        for (int at = 1;; ++at) {
            SCOPED_TRACE(std::string(test.what) + ", I/O error at call " + std::to_string(at));
            ASSERT_LT(at, 50);
            folder.clear();
            putFile(Book, few);
            RecordFile book(Book, UserLength);
            ASSERT_TRUE(book.open());
            StoreStatus status;
            int calls = 0;
            {
                Armed failing(at, Action::Fail, EIO);
                status = test.run(book);
                finishFolderSyncs();
                calls = plan().calls;
            }
            EXPECT_EQ(filesHere(), QStringList{Book});
            ASSERT_TRUE(book.count().ok());
            if (status) {
                EXPECT_EQ(contentsOf(Book), test.after);
                if (calls < at)
                    break; // no failure was injected: every step has been tried
                continue;  // the failed step was one the store may pass over (syncing the folder)
            }
            ++faults;
            EXPECT_FALSE(status.error().fileName.isEmpty());
            EXPECT_EQ(status.error().reason, QString::fromLocal8Bit(std::strerror(EIO)));
            if (test.oldOrNewOnFailure)
                EXPECT_TRUE(contentsOf(Book) == few || contentsOf(Book) == test.after);
            else
                EXPECT_EQ(contentsOf(Book), few);
        }
    }
    EXPECT_GT(faults, 8);
}

// --- A directory where a file belongs ---------------------------------------------------------

TEST_F(StoreFaults, ADirectoryInPlaceOfAFileIsReportedByName)
{
    // The data file itself.
    ASSERT_TRUE(QDir::current().mkdir(Book));
    RecordFile book(Book, UserLength);
    const StoreStatus opened = book.open();
    ASSERT_FALSE(opened);
    expectNotPlain(opened.error(), Book);
    EXPECT_FALSE(copyFile(Book, Backup)) << "a folder is not backed up";
    EXPECT_FALSE(QFileInfo::exists(Backup));
    ASSERT_TRUE(QDir::current().rmdir(Book));

    // The temporary file of a delete, and the destination of a backup.
    putFile(Book, users);
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(QDir::current().mkdir(BookTemp));
    auto deleted = replaceByRewrite(book, BookTemp, [](int n, QByteArrayView) { return n != 1; });
    ASSERT_FALSE(deleted);
    expectNotPlain(deleted.error(), BookTemp);
    EXPECT_EQ(contentsOf(Book), users);
    EXPECT_EQ(book.count().value(), 1000);

    book.close();
    ASSERT_TRUE(QDir::current().mkdir(Backup));
    const StoreStatus copied = copyFile(Book, Backup);
    ASSERT_FALSE(copied);
    expectNotPlain(copied.error(), Backup);
    EXPECT_EQ(filesHere(), QStringList({Backup, Book, BookTemp})) << "no part file is left";
    EXPECT_EQ(contentsOf(Book), users);
}

// --- Changes after a rewrite ------------------------------------------------------------------

TEST_F(StoreFaults, NoChangeReachesTheDiskBeforeTheRenameOfTheRewriteBeforeIt)
{
    putFile(Book, users);
    RecordFile book(Book, UserLength);
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(book.count());
    const auto allBut = [](int dropped) { return [dropped](int n, QByteArrayView) { return n != dropped; }; };
    {
        Armed watching(0, Action::None);
        plan().slowFolderSyncMs = 50; // the folder's sync is still going when the next change comes
        ASSERT_TRUE(replaceByRewrite(book, BookTemp, allBut(1)));
        ASSERT_TRUE(book.append(makeRecords(1, UserLength, 2)));
        ASSERT_TRUE(replaceByRewrite(book, BookTemp, allBut(1)));
        ASSERT_TRUE(book.write(1, makeRecords(1, UserLength, 3)));
        ASSERT_TRUE(replaceContents(book, BookTemp, contentsOf(Book).value()));
        book.close();
        ASSERT_TRUE(copyFile(Book, Backup));
        ASSERT_TRUE(removeFile(Backup));
        EXPECT_EQ(plan().changeBeforeFolderSync, "");
        EXPECT_EQ(plan().orderViolation, "");
    }
    EXPECT_EQ(contentsOf(Book),
              makeRecords(1, UserLength, 3) + users.mid(3 * UserLength) + makeRecords(1, UserLength, 2));
}

// A first data file, made by the first window that opens it, and a removed file keep their names
// through a power cut: their folder is synced before the operation is over.
TEST_F(StoreFaults, ANewDataFileAndARemovedOneOutlastAPowerCut)
{
    {
        Armed watching(0, Action::None);
        RecordFile book(Book, UserLength);
        ASSERT_TRUE(book.open());
        ASSERT_TRUE(book.append(makeRecords(1, UserLength, 1)));
    }
    EXPECT_EQ(plan().nameChangeNotDurable, "");
    EXPECT_EQ(contentsOf(Book), makeRecords(1, UserLength, 1));
    {
        Armed watching(0, Action::None);
        ASSERT_TRUE(removeFile(Book));
    }
    EXPECT_EQ(plan().nameChangeNotDurable, "");
}

// --- A file that shrinks between count and read -----------------------------------------------

TEST_F(StoreFaults, AFileThatShrinksWhileItIsReadGivesAnErrorNotGarbage)
{
    putFile(Book, users);
    RecordFile book(Book, UserLength);
    ASSERT_TRUE(book.open());
    const QByteArray shrunk = users.left(400 * UserLength);
    const auto shrinkOnRead = [&] {
        plan().beforeFirstPread = [&] { ::truncate(QFile::encodeName(Book).constData(), shrunk.size()); };
    };

    {
        Armed watching(0, Action::None);
        shrinkOnRead();
        auto all = book.readAllRecords();
        ASSERT_FALSE(all) << "records past the new end must not read as blanks or zeros";
        EXPECT_EQ(all.error().fileName, Book);
        EXPECT_FALSE(all.error().reason.isEmpty());
    }
    putFile(Book, users);
    {
        Armed watching(0, Action::None);
        shrinkOnRead();
        auto kept = replaceByRewrite(book, BookTemp, [](int n, QByteArrayView) { return n != 1; });
        ASSERT_FALSE(kept);
        EXPECT_EQ(kept.error().fileName, Book);
    }
    EXPECT_EQ(contentsOf(Book), shrunk) << "the delete gave up without touching the file";
    EXPECT_EQ(filesHere(), QStringList{Book});
    EXPECT_EQ(book.count().value(), 400);
}

} // namespace
} // namespace ves::crash
