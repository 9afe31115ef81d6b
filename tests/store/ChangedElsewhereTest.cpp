// Another program changes a data file while a window holds it open: the window's next change
// writes nothing and says so; the handle goes on with the file at the name once counted.
#include "StoreTest.h"

#include "store/Records.h"

#include <cstdio>

namespace ves::test {
namespace {

constexpr int UserLength = 135;

class ChangedElsewhereTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        writeFile("Book.dat", users({"Ann", "Bob", "Cy"}));
        ASSERT_TRUE(book.open());
        ASSERT_EQ(book.count().value(), 3);
    }

    // Another copy of the program rewrites the file (as its delete or sort does): a new file
    // renamed over the old one.
    void replacedElsewhere(const QStringList& names)
    {
        writeFile("other.tem", users(names));
        ASSERT_EQ(std::rename(QFile::encodeName(path("other.tem")).constData(),
                              QFile::encodeName(path("Book.dat")).constData()),
                  0);
    }

    static void expectChangedElsewhere(const StoreError& error)
    {
        EXPECT_EQ(error.kind, StoreError::Kind::ChangedElsewhere) << error.message().toStdString();
        EXPECT_EQ(error.message(), "Book.dat: " + changedElsewhereReason());
    }

    RecordFile book{QStringLiteral("Book.dat"), UserLength};
};

// Every kind of change refuses after another copy deleted Ann; the file stays as that copy
// left it, and once counted again the handle works on it.
TEST_F(ChangedElsewhereTest, NoChangeGoesThroughAHandleOnAFileRenamedAway)
{
    const std::function<StoreError(RecordFile&)> changes[] = {
        [](RecordFile& file) { return file.append(users({"Dan"})).error(); },
        [](RecordFile& file) { return file.write(2, users({"Bea"})).error(); },
        [](RecordFile& file) {
            return replaceByRewrite(file, QStringLiteral("book.tem"), [](int n, QByteArrayView) { return n != 1; })
                .error();
        },
        [](RecordFile& file) {
            return replaceContents(file, QStringLiteral("book.tem"), users({"Cy", "Bob", "Ann"})).error();
        },
    };
    for (const auto& change : changes) {
        writeFile("Book.dat", users({"Ann", "Bob", "Cy"}));
        ASSERT_TRUE(book.open());
        ASSERT_EQ(book.count().value(), 3);
        replacedElsewhere({"Bob", "Cy"});

        expectChangedElsewhere(change(book));
        EXPECT_EQ(fileBytes("Book.dat"), users({"Bob", "Cy"}));
        EXPECT_FALSE(QFile::exists(path("book.tem")));
        EXPECT_FALSE(book.append(users({"Dan"}))) << "no write before the window counts again";

        EXPECT_EQ(book.count().value(), 2) << "the handle reads the file now at the name";
        ASSERT_TRUE(book.append(users({"Dan"})));
        EXPECT_EQ(fileBytes("Book.dat"), users({"Bob", "Cy", "Dan"}));
    }
}

TEST_F(ChangedElsewhereTest, ReadsFollowTheFileNowAtTheName)
{
    replacedElsewhere({"Bob", "Cy"});
    EXPECT_EQ(namesIn(book.read(1).value()), QStringList{"Bob"});
    EXPECT_EQ(book.ensureOpen().value(), RecordFile::OpenState::Reopened) << "the window learns to count again";
    EXPECT_TRUE(book.takeChangedElsewhere()) << "and to read again, not just count";
    EXPECT_FALSE(book.takeChangedElsewhere());
    EXPECT_EQ(namesIn(book.readAllRecords().value()), QStringList({"Bob", "Cy"}));

    // ensureOpen() itself notices a file renamed away before anything was read.
    ASSERT_EQ(book.count().value(), 2);
    replacedElsewhere({"Cy"});
    EXPECT_EQ(book.ensureOpen().value(), RecordFile::OpenState::Reopened);
    EXPECT_TRUE(book.takeChangedElsewhere());
    EXPECT_EQ(book.count().value(), 1);
}

TEST_F(ChangedElsewhereTest, ARecordAddedElsewhereStopsAnUpdateCountedBeforeIt)
{
    QFile other(path("Book.dat"));
    ASSERT_TRUE(other.open(QIODevice::Append));
    ASSERT_TRUE(other.write(users({"Eve"})));
    other.close();

    expectChangedElsewhere(book.write(3, users({"Cyd"})).error());
    expectChangedElsewhere(book.append(users({"Dan"})).error());
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob", "Cy", "Eve"}));
    ASSERT_EQ(book.count().value(), 4);
    ASSERT_TRUE(book.append(users({"Dan"})));
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bob", "Cy", "Eve", "Dan"}));
}

// Another program reorders the records in place (same size, same file): an update that names
// the bytes it read does not write over someone else's record.
TEST_F(ChangedElsewhereTest, AnUpdateOfARecordReorderedInPlaceIsRefused)
{
    const QByteArray bobAsRead = book.read(2).value();
    writeFile("Book.dat", users({"Bob", "Ann", "Cy"})); // the same file, rewritten in place

    expectChangedElsewhere(book.write(2, users({"Robert"}), bobAsRead).error());
    EXPECT_EQ(fileBytes("Book.dat"), users({"Bob", "Ann", "Cy"}));

    // The window reads again and finds Bob at record 1.
    ASSERT_EQ(book.count().value(), 3);
    const QByteArray bobNow = book.read(1).value();
    ASSERT_TRUE(book.write(1, users({"Robert"}), bobNow));
    EXPECT_EQ(fileBytes("Book.dat"), users({"Robert", "Ann", "Cy"}));
    // The expected bytes are compared as a record: padded with blanks.
    QByteArray annWithoutPadding = users({"Ann"});
    while (annWithoutPadding.endsWith(' '))
        annWithoutPadding.chop(1);
    ASSERT_TRUE(book.write(2, users({"Anna"}), annWithoutPadding));
    EXPECT_EQ(namesIn(fileBytes("Book.dat")), QStringList({"Robert", "Anna", "Cy"}));
}

TEST_F(ChangedElsewhereTest, ASortRefusesWhenARecordChangedInPlaceSinceItWasRead)
{
    ASSERT_TRUE(book.readAllRecords());
    writeFile("Book.dat", users({"Ann", "Bea", "Cy"}));
    expectChangedElsewhere(replaceContents(book, QStringLiteral("book.tem"), users({"Cy", "Bob", "Ann"})).error());
    EXPECT_EQ(fileBytes("Book.dat"), users({"Ann", "Bea", "Cy"}));
    EXPECT_FALSE(QFile::exists(path("book.tem")));
}

// A delete names the record the user chose as it was shown: when another program reordered or
// changed the file in place (same file, same size), nothing is written and no record is lost.
TEST_F(ChangedElsewhereTest, ADeleteOfARecordChangedInPlaceSinceItWasShownIsRefused)
{
    struct Case {
        const char* change;
        QStringList inPlace; // the file once the other program is done; empty: untouched
        QStringList after;   // once Bob, shown as record 2, is deleted
    };
    const Case cases[] = {
        {"untouched", {}, {"Ann", "Cy"}},
        {"reordered", {"Bob", "Ann", "Cy"}, {"Bob", "Ann", "Cy"}},
        {"another user at his place", {"Ann", "Bea", "Cy"}, {"Ann", "Bea", "Cy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        writeFile("Book.dat", users({"Ann", "Bob", "Cy"}));
        ASSERT_TRUE(book.open());
        ASSERT_EQ(book.count().value(), 3);
        const ShownRecord bob{2, book.read(2).value()};
        if (!c.inPlace.isEmpty())
            writeFile("Book.dat", users(c.inPlace)); // the same file, rewritten in place

        QStringList othersSeen;
        auto left = deleteShownRecord(book, QStringLiteral("book.tem"), bob, CloseScope::AllFiles,
                                      [&](int, QByteArrayView record) {
                                          othersSeen += namesIn(record.toByteArray());
                                          return true;
                                      });
        EXPECT_EQ(namesIn(fileBytes("Book.dat")), c.after);
        EXPECT_FALSE(QFile::exists(path("book.tem")));
        if (c.inPlace.isEmpty()) {
            ASSERT_TRUE(left);
            EXPECT_EQ(left.value(), 2);
            EXPECT_EQ(othersSeen, QStringList({"Ann", "Cy"}));
        } else {
            ASSERT_FALSE(left);
            expectChangedElsewhere(left.error());
        }
    }

    // A record number past the end, as after another program shortened the file.
    ASSERT_EQ(book.count().value(), 3);
    auto past = deleteShownRecord(book, QStringLiteral("book.tem"), {4, users({"Dan"})}, CloseScope::AllFiles);
    ASSERT_FALSE(past);
    expectChangedElsewhere(past.error());
}

// The program's own windows keep their counts in step among themselves: an append through one
// handle is no change "elsewhere" for another handle of the program on the same file.
TEST_F(ChangedElsewhereTest, HandlesOfThisProgramFollowEachOthersAppends)
{
    RecordFile otherWindow(QStringLiteral("Book.dat"), UserLength);
    ASSERT_TRUE(otherWindow.open());
    ASSERT_EQ(otherWindow.count().value(), 3);
    ASSERT_TRUE(otherWindow.append(users({"Dan"})));
    ASSERT_TRUE(book.write(1, users({"Abe"})));
    ASSERT_TRUE(book.append(users({"Eve"})));
    EXPECT_EQ(namesIn(fileBytes("Book.dat")), QStringList({"Abe", "Bob", "Cy", "Dan", "Eve"}));
}

} // namespace
} // namespace ves::test
