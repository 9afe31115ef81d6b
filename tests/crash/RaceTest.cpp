// Two processes changing one data file at the same time, as two copies of the program (or a
// copy and a second computer on a shared folder) would: every record either process added is
// in the file or was deleted by the other, once, and nothing else is.
#include "CrashFiles.h"

#include "store/RecordFile.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ves::crash {
namespace {

constexpr int Length = RecordTraits<UserRecord>::Length;
const QString Book = QStringLiteral("Book.dat");
const QString BookTemp = QString::fromLatin1(RecordTraits<UserRecord>::TempFile);
const QString Deleted = QStringLiteral("deleted.log"); // what a deleting process took out

// What a process does; false ends it with a failure.
using Work = std::function<bool()>;

// A refusal because the other process changed the file: the window reads the file again and
// its user gives the command once more.
bool changedElsewhere(const StoreError& error)
{
    return error.kind == StoreError::Kind::ChangedElsewhere;
}

// Appends the records one by one through one handle that stays open, as a window does.
Work appendThroughHeldHandle(QByteArray records)
{
    return [records] {
        RecordFile file(Book, Length);
        if (!file.open() || !file.count())
            return false;
        for (qsizetype at = 0; at < records.size(); at += Length) {
            for (;;) {
                auto added = file.append(QByteArrayView(records).sliced(at, Length));
                if (added)
                    break;
                if (!changedElsewhere(added.error()) || !file.count())
                    return false;
            }
        }
        return true;
    };
}

// Appends each record through a handle opened for it alone, as the call log does.
Work appendOpeningAfresh(QByteArray records)
{
    return [records] {
        for (qsizetype at = 0; at < records.size(); at += Length) {
            for (;;) {
                RecordFile file(Book, Length);
                if (!file.open())
                    return false;
                auto added = file.append(QByteArrayView(records).sliced(at, Length));
                if (added)
                    break;
                if (!changedElsewhere(added.error()))
                    return false;
            }
        }
        return true;
    };
}

// Deletes the first record `times` times (waiting for records where there are none), noting
// each record it took out.
Work deleteFirstRecord(int times)
{
    return [times] {
        RecordFile file(Book, Length);
        if (!file.open())
            return false;
        for (int done = 0, attempts = 0; done < times; ++attempts) {
            if (attempts > 200000)
                return false;
            auto count = file.count();
            if (!count)
                return false;
            if (count.value() == 0) {
                ::usleep(200);
                continue;
            }
            QByteArray taken;
            auto kept = replaceByRewrite(file, BookTemp, [&](int n, QByteArrayView record) {
                if (n != 1)
                    return true;
                taken = record.toByteArray();
                return false;
            });
            if (!kept) {
                if (!changedElsewhere(kept.error()))
                    return false;
                continue;
            }
            const int fd = ::open("deleted.log", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            const bool noted = fd >= 0 && ::write(fd, taken.constData(), size_t(taken.size())) == Length;
            ::close(fd);
            if (!noted)
                return false;
            ++done;
        }
        return true;
    };
}

// Sorts the file `times` times, up and down in turn, as the sort command reads and replaces it.
Work sortRecords(int times)
{
    return [times] {
        RecordFile file(Book, Length);
        if (!file.open())
            return false;
        for (int done = 0; done < times;) {
            if (!file.count())
                return false;
            auto all = file.readAllRecords();
            if (!all)
                return false;
            std::vector<QByteArray> records;
            for (qsizetype at = 0; at < all.value().size(); at += Length)
                records.push_back(all.value().mid(at, Length));
            std::sort(records.begin(), records.end());
            if (done % 2)
                std::reverse(records.begin(), records.end());
            QByteArray sorted;
            for (const QByteArray& record : records)
                sorted += record;
            const StoreStatus replaced = replaceContents(file, BookTemp, sorted);
            if (!replaced && !changedElsewhere(replaced.error()))
                return false;
            if (replaced)
                ++done;
        }
        return true;
    };
}

// Runs both in processes of their own, started together; true when both succeeded.
bool runTogether(const Work& first, const Work& second)
{
    int start[2];
    if (::pipe(start) != 0)
        return false;
    std::vector<pid_t> children;
    for (const Work* work : {&first, &second}) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char go;
            (void)::read(start[0], &go, 1); // returns once the parent closes its end
            ::_exit((*work)() ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    bool ok = true;
    for (const pid_t child : children) {
        int status = 0;
        ok = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}

// How often each record occurs in the bytes (whole records).
std::map<QByteArray, int> tally(const QByteArray& bytes)
{
    std::map<QByteArray, int> seen;
    for (qsizetype at = 0; at + Length <= bytes.size(); at += Length)
        ++seen[bytes.mid(at, Length)];
    return seen;
}

// Describes how the file and the deleted records differ from exactly the expected records.
std::string accountFor(const QByteArray& expected)
{
    const QByteArray file = contentsOf(Book).value_or(QByteArray());
    if (file.size() % Length != 0)
        return "the file ends in part of a record";
    std::map<QByteArray, int> found = tally(file);
    for (const auto& [record, times] : tally(contentsOf(Deleted).value_or(QByteArray())))
        found[record] += times;
    int lost = 0;
    int doubled = 0;
    for (const auto& [record, times] : tally(expected)) {
        const auto at = found.find(record);
        const int present = at == found.end() ? 0 : at->second;
        lost += present == 0;
        doubled += present > 1;
        if (at != found.end())
            found.erase(at);
    }
    if (lost == 0 && doubled == 0 && found.empty())
        return "";
    return std::to_string(lost) + " lost, " + std::to_string(doubled) + " twice, " + std::to_string(found.size())
        + " unknown";
}

class RaceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }
    WorkFolder folder;
};

TEST_F(RaceTest, TwoProcessesAppendingLoseNoRecord)
{
    const QByteArray records = makeRecords(600, Length, 1);
    const QByteArray mine = records.left(300 * Length);
    const QByteArray theirs = records.mid(300 * Length);
    struct Case {
        const char* what;
        Work first;
        Work second;
    };
    const Case cases[] = {
        {"both through held handles", appendThroughHeldHandle(mine), appendThroughHeldHandle(theirs)},
        {"both opening afresh", appendOpeningAfresh(mine), appendOpeningAfresh(theirs)},
        {"one of each", appendThroughHeldHandle(mine), appendOpeningAfresh(theirs)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        folder.clear();
        putFile(Book, {});
        ASSERT_TRUE(runTogether(test.first, test.second));
        EXPECT_EQ(accountFor(records), "");
    }
}

TEST_F(RaceTest, AppendingWhileTheOtherProcessDeletesLosesNoRecord)
{
    const QByteArray records = makeRecords(400, Length, 2);
    for (const bool afresh : {false, true}) {
        SCOPED_TRACE(afresh ? "appending afresh" : "appending through a held handle");
        folder.clear();
        putFile(Book, {});
        ASSERT_TRUE(runTogether(afresh ? appendOpeningAfresh(records) : appendThroughHeldHandle(records),
                                deleteFirstRecord(150)));
        EXPECT_EQ(accountFor(records), "");
        EXPECT_EQ(contentsOf(Deleted).value_or(QByteArray()).size(), 150 * Length);
    }
}

TEST_F(RaceTest, AppendingWhileTheOtherProcessSortsLosesNoRecord)
{
    const QByteArray first = makeRecords(200, Length, 3);
    const QByteArray added = makeRecords(300, Length, 4);
    putFile(Book, first);
    ASSERT_TRUE(runTogether(appendThroughHeldHandle(added), sortRecords(40)));
    EXPECT_EQ(accountFor(first + added), "");
}

TEST_F(RaceTest, TwoProcessesSortingKeepEveryRecordOnce)
{
    const QByteArray records = makeRecords(500, Length, 5);
    putFile(Book, records);
    ASSERT_TRUE(runTogether(sortRecords(30), sortRecords(30)));
    EXPECT_EQ(accountFor(records), "");
}

} // namespace
} // namespace ves::crash
