/*
 * Tests replaceByRewrite, replaceContents and appendByRewrite, which change a record file by
 * writing a temporary file and putting it in place of the data file. The fixture writes three
 * users and opens book. Each test then runs a rewrite whose rule gets each record's number and
 * bytes and returns whether to keep it. The checks cover the data file's bytes, that the temporary
 * file is gone, and which other handles stay open. Failure tests show that a failed write, create
 * or rename leaves the data file as it was and the handle usable.
 */
#include "FileSizeLimit.h"
#include "StoreTest.h"

#include "store/Records.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include <unistd.h>

namespace ves::test {
namespace {

// The users-book record length, matching UserRecord's encoded size.
constexpr int UserLength = 135;

class ReplaceTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        writeFile("Book.dat", users({"Ann", "Bob", "Cy"}));
        ASSERT_TRUE(book.open());
    }

    static auto allBut(int dropped)
    {
        // A keep rule that drops only record number dropped; numbers are 1-based, so allBut(1)
        // drops the first record.
        return [dropped](int n, QByteArrayView) { return n != dropped; };
    }

    RecordFile book{QStringLiteral("Book.dat"), UserLength};
};

// One row of the delete table: the names before, the record number to drop, and the names expected
// after.
struct DeleteCase {
    QStringList before;
    int dropped;
    QStringList after;
};

class DeleteByRewrite : public ReplaceTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteByRewrite, KeepsTheOtherRecordsInOrderAndLeavesNoTemporaryFile)
{
    writeFile("Book.dat", users(GetParam().before));
    // The file is rewritten after SetUp opened book, and the rewrite works on the bytes there now;
    // count is the number of records kept.
    auto count = replaceByRewrite(book, QStringLiteral("book.tem"), allBut(GetParam().dropped));
    ASSERT_TRUE(count) << count.error().message().toStdString();

    EXPECT_EQ(count.value(), GetParam().after.size());
    EXPECT_EQ(fileBytes("Book.dat"), users(GetParam().after));
    EXPECT_FALSE(QFile::exists(path("book.tem")));
    EXPECT_TRUE(book.isOpen());
    EXPECT_EQ(book.count().value(), GetParam().after.size());
}

// The last two rows delete the only record and rewrite an empty file; both end with an empty file.
INSTANTIATE_TEST_SUITE_P(Table, DeleteByRewrite,
                         ::testing::Values(DeleteCase{{"Ann", "Bob", "Cy"}, 2, {"Ann", "Cy"}},
                                           DeleteCase{{"Ann", "Bob", "Cy"}, 1, {"Bob", "Cy"}},
                                           DeleteCase{{"Ann", "Bob", "Cy"}, 3, {"Ann", "Bob"}},
                                           DeleteCase{{"Ann"}, 1, {}}, DeleteCase{{}, 1, {}}));

// A file of several pieces of the rewrite's walk (about 970 users a piece): the records go
// where they are, at the start or end of a piece, in a later piece, or in every piece.
struct ManyCase {
    // The case's name, which the name generator below uses as the test's suffix.
    const char* what;
    // Returns true for each record number that is to be dropped.
    std::function<bool(int n)> goes;
};

class DeleteFromABigFile : public ReplaceTest, public ::testing::WithParamInterface<ManyCase> {};

TEST_P(DeleteFromABigFile, KeepsEveryOtherRecordInOrderAndAsksOnceForEach)
{
    constexpr int Users = 3000;
    QStringList before;
    QStringList after;
    for (int n = 1; n <= Users; ++n) {
        before << QStringLiteral("User %1").arg(n);
        if (!GetParam().goes(n))
            after << before.back();
    }
    writeFile("Book.dat", users(before));
    // 3000 users at about 970 a piece make several pieces for the rewrite's walk.
    ASSERT_EQ(book.count().value(), Users);
    QList<int> seen;
    // Besides collecting numbers, the rule checks that the bytes it gets for number n are user n's
    // record.
    auto count = replaceByRewrite(book, QStringLiteral("book.tem"), [&](int n, QByteArrayView record) {
        seen << n;
        EXPECT_EQ(record, QByteArrayView(users({before[n - 1]}))) << n;
        return !GetParam().goes(n);
    });
    ASSERT_TRUE(count) << count.error().message().toStdString();
    EXPECT_EQ(count.value(), after.size());
    EXPECT_EQ(fileBytes("Book.dat"), users(after));
    // Every record reaches the rule once, in ascending order, across all the pieces.
    ASSERT_EQ(seen.size(), Users);
    for (int n = 1; n <= Users; ++n)
        ASSERT_EQ(seen[n - 1], n);
}

// The cases drop the first or last record, records 970 to 972 around the first piece's end, record
// 1500, every even record, all but record 2222, or all records; the last lambda names each case by
// its what field.
INSTANTIATE_TEST_SUITE_P(Table, DeleteFromABigFile,
                         ::testing::Values(ManyCase{"none", [](int) { return false; }},
                                           ManyCase{"first", [](int n) { return n == 1; }},
                                           ManyCase{"last", [](int n) { return n == 3000; }},
                                           ManyCase{"aroundAPieceEnd", [](int n) { return n >= 970 && n <= 972; }},
                                           ManyCase{"inTheSecondPiece", [](int n) { return n == 1500; }},
                                           ManyCase{"everyOther", [](int n) { return n % 2 == 0; }},
                                           ManyCase{"allButOne", [](int n) { return n != 2222; }},
                                           ManyCase{"all", [](int) { return true; }}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ReplaceTest, TheRuleSeesEachRecordWithItsNumber)
{
    // The phone log's rule: drop every record with a given content, wherever it stands.
    writeFile("Book.dat", users({"Ann", "Bob", "Ann", "Cy"}) + "tail");
    QList<int> seen;
    auto count = replaceByRewrite(book, QStringLiteral("book.tem"), [&](int n, QByteArrayView record) {
        seen << n;
        // The bytes the rule gets for number n equal what read(n) gives from the data file, which
        // is still unchanged during the walk.
        EXPECT_EQ(record, book.read(n).value());
        // Names are padded with blanks, so "Ann " matches both Ann records but would not match a
        // longer name that begins with Ann.
        return !record.startsWith("Ann ");
    });
    ASSERT_TRUE(count);
    // The "tail" bytes form no record and never reach the rule; they are also absent from the
    // result.
    EXPECT_EQ(seen, QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(fileBytes("Book.dat"), users({"Bob", "Cy"}));
}

TEST_F(ReplaceTest, AStaleTemporaryFileBringsNoOldRecordsBack)
{
    // Records left in an old temporary file must not end up in the new data file.
    writeFile("book.tem", users({"Old", "Older"}));
    ASSERT_TRUE(replaceByRewrite(book, QStringLiteral("book.tem"), allBut(1)));
    EXPECT_EQ(fileBytes("Book.dat"), users({"Bob", "Cy"}));
    EXPECT_FALSE(QFile::exists(path("book.tem")));
}

TEST_F(ReplaceTest, ARewrittenDataFileIsPrivateWhateverItsModeWas)
{
    // The users book holds passwords: a rewrite never keeps a mode that lets others read it.
    ASSERT_EQ(::chmod("Book.dat", 0666), 0);
    ASSERT_TRUE(replaceByRewrite(book, QStringLiteral("book.tem"), allBut(1)));
    // 0600 is owner read and write only, although the file was 0666 before the rewrite.
    EXPECT_EQ(modeOf("Book.dat"), 0600);
}

// The users book, address window and phone log close every file of the program; the memo
// window closes only its own. A handle on the rewritten file is closed either way: it would
// otherwise go on reading the old file.
TEST_F(ReplaceTest, TheScopeDecidesWhichOtherHandlesAreClosed)
{
    RecordFile phone(QStringLiteral("Phone.dat"), 160);
    RecordFile otherBook(QStringLiteral("Book.dat"), UserLength);

    // Each scope runs with both other handles freshly opened and the file rewritten to the same
    // three users.
    for (CloseScope scope : {CloseScope::AllFiles, CloseScope::OwnFiles}) {
        ASSERT_TRUE(phone.open());
        ASSERT_TRUE(otherBook.open());
        writeFile("Book.dat", users({"Ann", "Bob", "Cy"}));

        ASSERT_TRUE(replaceByRewrite(book, QStringLiteral("book.tem"), allBut(1), scope));
        EXPECT_TRUE(book.isOpen());
        // Phone.dat's handle is closed only under AllFiles, while the other Book.dat handle is
        // closed under both scopes.
        EXPECT_EQ(phone.isOpen(), scope == CloseScope::OwnFiles);
        EXPECT_FALSE(otherBook.isOpen());
        // When it reopens on its next use, the other handle sees the rewritten file: two records,
        // with Bob first.
        EXPECT_EQ(otherBook.count().value(), 2);
        EXPECT_EQ(otherBook.readRecord<UserRecord>(1).value().Name.trimmed(), "Bob");
        EXPECT_TRUE(otherBook.takeReopened());
    }
}

// The temporary file cannot be written completely (as on a full disk), or cannot be made at
// all: the data file stays as it was, no temporary file remains, and the handle goes on.
TEST_F(ReplaceTest, AFailedRewriteChangesNothing)
{
    {
        // 200 bytes is less than the 270 needed for the two kept records, so writing the temporary
        // file fails with EFBIG.
        FileSizeLimit limit(200);
        auto count = replaceByRewrite(book, QStringLiteral("book.tem"), allBut(3));
        ASSERT_FALSE(count);
        // The error names the temporary file, not the data file.
        EXPECT_EQ(count.error().message(), "book.tem: " + qt_error_string(EFBIG));
    }
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob", "Cy"}));
    EXPECT_FALSE(QFile::exists(path("book.tem")));
    EXPECT_EQ(book.count().value(), 3);

    // A temporary path inside a missing folder cannot be created at all.
    auto count = replaceByRewrite(book, QStringLiteral("missing/book.tem"), allBut(3));
    ASSERT_FALSE(count);
    EXPECT_EQ(count.error().fileName, "missing/book.tem");
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob", "Cy"}));
    // The handle still appends after both failures.
    EXPECT_TRUE(book.append("Dee"));
}

TEST_F(ReplaceTest, AFailedRenameLeavesTheDataFileAndReopensIt)
{
    // A temporary file on another file system cannot be renamed over the data file.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/vesmarin-XXXXXX"));
    // The test needs the temporary folder on a different file system from the working folder;
    // otherwise the rename would succeed, so the test is skipped.
    if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()) == QStorageInfo(QDir::currentPath()))
        GTEST_SKIP() << "needs a second file system";
    RecordFile phone(QStringLiteral("Phone.dat"), 160);
    ASSERT_TRUE(phone.open());
    const QString temp = elsewhere.filePath(QStringLiteral("phone.tem"));

    auto count = replaceByRewrite(book, temp, allBut(1));
    ASSERT_FALSE(count);
    // A rename across file systems fails with EXDEV, and the error is reported under the data
    // file's name.
    EXPECT_EQ(count.error().message(), "Book.dat: " + qt_error_string(EXDEV));
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob", "Cy"}));
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_TRUE(book.isOpen());
    EXPECT_EQ(book.count().value(), 3);
    // The phone handle was closed by the attempt even though the rename failed, and it stays
    // closed until its next use.
    EXPECT_FALSE(phone.isOpen()) << "other files reopen on their next use";
}

TEST_F(ReplaceTest, ReplaceContentsPutsTheRecordsInTheGivenOrder)
{
    RecordFile otherBook(QStringLiteral("Book.dat"), UserLength);
    ASSERT_TRUE(otherBook.open());

    // replaceContents puts the given bytes in place in their given order, and the other Book.dat
    // handle then reads Cy as record 1.
    ASSERT_TRUE(replaceContents(book, QStringLiteral("book.tem"), users({"Cy", "Ann", "Bob"})));
    EXPECT_EQ(fileBytes("Book.dat"), users({"Cy", "Ann", "Bob"}));
    EXPECT_FALSE(QFile::exists(path("book.tem")));
    EXPECT_EQ(otherBook.readRecord<UserRecord>(1).value().Name.trimmed(), "Cy");

    // 135 + 1 bytes is not a whole number of records, so the call is refused and the file is left
    // unchanged.
    auto partial = replaceContents(book, QStringLiteral("book.tem"), users({"Ann"}) + "x");
    ASSERT_FALSE(partial);
    EXPECT_EQ(partial.error().fileName, "Book.dat");
    EXPECT_EQ(fileBytes("Book.dat"), users({"Cy", "Ann", "Bob"}));
}

TEST_F(ReplaceTest, AppendByRewriteKeepsWhatTheFileHoldsThenAddsAndStopsAtTheLimit)
{
    RecordFile otherBook(QStringLiteral("Book.dat"), UserLength);
    ASSERT_TRUE(otherBook.open());
    // Dan is added through another handle after book was opened, and the rewrite must keep Dan.
    ASSERT_TRUE(otherBook.append(users({"Dan"}))); // another window's add since the count

    auto count = appendByRewrite(book, QStringLiteral("book.tem"), users({"Eve", "Fay"}));
    ASSERT_TRUE(count) << count.error().message().toStdString();
    // Six records: the three from SetUp, Dan, and the two appended here.
    EXPECT_EQ(count.value(), 6);
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob", "Cy", "Dan", "Eve", "Fay"}));
    EXPECT_FALSE(QFile::exists(path("book.tem")));

    // The file is set to exactly MaxRecords records, so any further append would pass the limit.
    ASSERT_EQ(::truncate(QFile::encodeName(path("Book.dat")).constData(), qint64(MaxRecords) * UserLength), 0);
    auto full = appendByRewrite(book, QStringLiteral("book.tem"), users({"Gus"}));
    ASSERT_FALSE(full);
    // The refusal is an OverLimit error, and the file keeps its size.
    EXPECT_EQ(full.error().kind, StoreError::Kind::OverLimit);
    EXPECT_EQ(QFileInfo(path("Book.dat")).size(), qint64(MaxRecords) * UserLength);
}

} // namespace
} // namespace ves::test
