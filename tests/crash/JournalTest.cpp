// The one-record journal beside a data file (<file>.jnl): only a journal this program could have
// written for that very file is replayed; a planted one (another user's, another mode, a record
// not on a record boundary or longer than one record, a link) is set aside and told once, and the
// data file is left as it was. A replayed journal's removal outlasts a power cut.
#include "CrashFiles.h"
#include "SyscallHook.h"

#include "store/RecordFile.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace ves::crash {
namespace {

constexpr int UserLength = RecordTraits<UserRecord>::Length;
const QString Book = QStringLiteral("Book.dat");
const QString Journal = QStringLiteral("Book.dat.jnl");
const QString SetAside = QStringLiteral("Book.dat.jnl.set-aside");

// What a journal says: where its bytes go in which file. Filled in from the data file as it is.
struct JournalHeader {
    char magic[8] = {'V', 'E', 'S', 'J', 'R', 'N', 'L', '1'};
    quint64 device = 0;
    quint64 inode = 0;
    qint64 fileSize = 0;
    qint64 offset = 0;
    qint64 length = 0;
};

quint64 fnv1a(const QByteArray& bytes)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : bytes)
        hash = (hash ^ quint8(byte)) * 1099511628211ULL;
    return hash;
}

// A whole journal (its checksum right) for Book.dat as it is now, putting `bytes` at `offset`;
// `adjust` may change the header first (another file, another size).
QByteArray journalFor(qint64 offset, const QByteArray& bytes, const std::function<void(JournalHeader&)>& adjust = {})
{
    struct stat data {};
    EXPECT_EQ(::stat(QFile::encodeName(Book).constData(), &data), 0);
    JournalHeader header;
    header.device = data.st_dev;
    header.inode = data.st_ino;
    header.fileSize = data.st_size;
    header.offset = offset;
    header.length = bytes.size();
    if (adjust)
        adjust(header);
    QByteArray journal(reinterpret_cast<const char*>(&header), sizeof header);
    journal += bytes;
    const quint64 sum = fnv1a(journal);
    journal.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    return journal;
}

// Opens Book.dat as a window does; gives what the store has to tell the user.
QStringList openBook()
{
    RecordFile book(Book, UserLength);
    EXPECT_TRUE(book.open());
    return takeStoreNotices();
}

QString setAsideNotice()
{
    return Journal + " was not written by this program for " + Book + ", so it was not used; it has been renamed "
        + SetAside + ".";
}

class PlantedJournals : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.valid());
        (void)takeStoreNotices();
    }

    WorkFolder folder;
    const QByteArray users = makeRecords(40, UserLength, 1); // records 31 and 32 cross a page
    const QByteArray changed = makeRecords(1, UserLength, 2);
};

TEST_F(PlantedJournals, OnlyAJournalThisProgramWroteForTheFileIsReplayed)
{
    const qint64 crossing = qint64(4096 / UserLength) * UserLength; // record 31
    struct Case {
        const char* what;
        std::function<void()> plant; // with Book.dat in place
        bool replayed;
        bool setAside; // else removed without a word: this program's own, torn or stale
    };
    const auto put = [](const QByteArray& bytes, mode_t mode = 0600) {
        putFile(Journal, bytes);
        ASSERT_EQ(::chmod(QFile::encodeName(Journal).constData(), mode), 0);
    };
    const std::vector<Case> cases{
        {"its own", [&] { put(journalFor(crossing, changed)); }, true, false},
        {"another user's",
         [&] {
             put(journalFor(crossing, changed));
             ASSERT_EQ(::chown(QFile::encodeName(Journal).constData(), 4242, 4242), 0);
         },
         false, true},
        {"readable by others", [&] { put(journalFor(crossing, changed), 0644); }, false, true},
        {"not on a record boundary", [&] { put(journalFor(crossing + 40, changed)); }, false, true},
        {"several records long", [&] { put(journalFor(0, makeRecords(12, UserLength, 3))); }, false, true},
        {"past the end of the file", [&] { put(journalFor(qint64(40) * UserLength, changed)); }, false, true},
        {"a link to a journal elsewhere",
         [&] {
             putFile(QStringLiteral("elsewhere"), journalFor(crossing, changed));
             ASSERT_EQ(::symlink("elsewhere", QFile::encodeName(Journal).constData()), 0);
         },
         false, true},
        {"for a file since replaced",
         [&] { put(journalFor(crossing, changed, [](JournalHeader& h) { h.inode += 1; })); }, false, false},
        {"torn", [&] { put(journalFor(crossing, changed).chopped(9)); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::strcmp(c.what, "another user's") == 0 && ::geteuid() != 0)
            continue; // only the superuser can give a file to another user
        folder.clear();
        putFile(Book, users);
        c.plant();

        const QStringList told = openBook();
        QByteArray expected = users;
        if (c.replayed)
            expected.replace(crossing, UserLength, changed);
        EXPECT_EQ(contentsOf(Book), expected);
        EXPECT_FALSE(QFile::exists(Journal) || QFileInfo(Journal).isSymLink());
        EXPECT_EQ(QFileInfo::exists(SetAside) || QFileInfo(SetAside).isSymLink(), c.setAside);
        EXPECT_EQ(told, c.setAside ? QStringList{setAsideNotice()} : QStringList());
        EXPECT_EQ(openBook(), QStringList()) << "told once";
    }
}

// A change (an update, a delete) finds the planted journal as an open does: it is set aside,
// not written into the file, and the change goes on.
TEST_F(PlantedJournals, AChangeSetsAPlantedJournalAsideAndGoesOn)
{
    putFile(Book, users);
    RecordFile book(Book, UserLength);
    ASSERT_TRUE(book.open());
    ASSERT_TRUE(book.count());
    putFile(Journal, journalFor(0, makeRecords(12, UserLength, 3)));

    ASSERT_TRUE(book.write(40, changed));
    QByteArray expected = users;
    expected.replace(39 * UserLength, UserLength, changed);
    EXPECT_EQ(contentsOf(Book), expected);
    EXPECT_TRUE(QFile::exists(SetAside));
    EXPECT_EQ(takeStoreNotices(), QStringList{setAsideNotice()});
}

TEST_F(PlantedJournals, TheRemovalOfAReplayedJournalIsMadeDurable)
{
    const qint64 crossing = qint64(4096 / UserLength) * UserLength;
    putFile(Book, users);
    putFile(Journal, journalFor(crossing, changed));
    {
        Armed watching(0, Action::None);
        EXPECT_EQ(openBook(), QStringList());
    }
    EXPECT_EQ(plan().nameChangeNotDurable, "");
    EXPECT_FALSE(QFile::exists(Journal));
}

} // namespace
} // namespace ves::crash
