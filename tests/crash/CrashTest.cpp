// Every store operation that changes a data file, killed (SIGKILL) at each file system call it
// makes, before or after the call or in the middle of a write. After each kill every file must
// be exactly as it was or exactly as the operation leaves it, and whatever the killed run left
// behind must not change the outcome of the next run.
// GCC 12 warns wrongly about overlapping copies inside std::string concatenation (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "CrashFiles.h"
#include "SyscallHook.h"

#include "store/RecordFile.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ves::crash {
namespace {

using Files = std::map<QString, std::optional<QByteArray>>; // nullopt: no such file

struct Scenario {
    std::string name;
    Files before;                    // the folder before the operation (data files, stale temporary files)
    Files after;                     // the data files once it has run: each must be old or new after a kill
    std::function<bool()> operation; // opens its own handles; true on success
    bool multiPage = false;          // its writes span pages, so a kill can tear them
};

struct Layout {
    const char* data;
    const char* temp;
    int length;
};

constexpr Layout Layouts[] = {
    {RecordTraits<UserRecord>::DataFile, RecordTraits<UserRecord>::TempFile, RecordTraits<UserRecord>::Length},
    {RecordTraits<PhoneRecord>::DataFile, RecordTraits<PhoneRecord>::TempFile, RecordTraits<PhoneRecord>::Length},
    {RecordTraits<MemoRecord>::DataFile, RecordTraits<MemoRecord>::TempFile, RecordTraits<MemoRecord>::Length},
    {RecordTraits<LogRecord>::DataFile, RecordTraits<LogRecord>::TempFile, RecordTraits<LogRecord>::Length},
};

void setUp(const Files& files)
{
    for (const auto& [name, bytes] : files) {
        if (bytes)
            putFile(name, *bytes);
        else
            ::unlink(QFile::encodeName(name).constData());
    }
}

// Describes how the folder differs from the expected files; empty when it does not.
std::string differences(const Files& expected, bool exact)
{
    std::string found;
    for (const auto& [name, bytes] : expected) {
        const auto actual = contentsOf(name);
        if (actual != bytes)
            found += " " + name.toStdString()
                + (actual ? " holds " + std::to_string(actual->size()) + " bytes" : " is missing")
                + (bytes ? " instead of " + std::to_string(bytes->size()) : " instead of missing") + ";";
    }
    if (exact) {
        for (const QString& name : filesHere()) {
            if (!expected.count(name))
                found += " " + name.toStdString() + " is left over;";
        }
    }
    return found;
}

// Each data file must be its old or its new self, never anything in between.
std::string mixedFiles(const Scenario& scenario)
{
    std::string found;
    for (const auto& [name, newBytes] : scenario.after) {
        const auto actual = contentsOf(name);
        const auto at = scenario.before.find(name);
        const std::optional<QByteArray> oldBytes = at == scenario.before.end() ? std::nullopt : at->second;
        if (actual != oldBytes && actual != newBytes)
            found += " " + name.toStdString() + " is neither old nor new ("
                + (actual ? std::to_string(actual->size()) + " bytes" : std::string("missing")) + ");";
    }
    return found;
}

std::string modes(const Files& expected)
{
    std::string found;
    for (const auto& [name, bytes] : expected) {
        struct stat info;
        if (bytes && ::stat(QFile::encodeName(name).constData(), &info) == 0 && (info.st_mode & 07777) != 0600)
            found += " " + name.toStdString() + " has mode " + std::to_string(info.st_mode & 07777) + ";";
    }
    return found;
}

// The program starting again after the kill: every data file there is opened once (with its
// own record length, as the windows open it), which finishes an update in place that the kill
// interrupted.
void startAgain(const Scenario& scenario)
{
    for (const auto& [name, bytes] : scenario.after) {
        if (!contentsOf(name))
            continue;
        for (const Layout& layout : Layouts) {
            if (name != QLatin1String(layout.data))
                continue;
            RecordFile file(name, layout.length);
            (void)file.open();
        }
    }
}

struct Tally {
    int killPoints = 0;
};

// Runs the scenario once per kill point: killed before each of its calls, after its last call,
// and, where its files span several pages, in the middle of each write. Checks each outcome and
// the run that follows it.
void sweep(const Scenario& scenario, const WorkFolder& folder, Tally& tally)
{
    int lastCall = 0;
    const auto killAt = [&](int at, Action action) -> bool { // false: the operation ran to its end
        folder.clear();
        setUp(scenario.before);
        const pid_t child = ::fork();
        if (child == 0) {
            bool ok;
            {
                Armed armed(at, action);
                ok = scenario.operation();
            }
            if (!plan().nameChangeNotDurable.empty())
                std::fprintf(stderr, "%s\n", plan().nameChangeNotDurable.c_str());
            ::_exit(!plan().orderViolation.empty() ? 3 : !plan().nameChangeNotDurable.empty() ? 4 : ok ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            EXPECT_TRUE(WIFEXITED(status));
            EXPECT_NE(WEXITSTATUS(status), 3)
                << scenario.name << ": a file was renamed into place before it was synced";
            EXPECT_NE(WEXITSTATUS(status), 4) << scenario.name << ": a power cut could take back a name it changed";
            EXPECT_EQ(WEXITSTATUS(status), 0) << scenario.name << ": the operation failed";
            EXPECT_EQ(differences(scenario.after, true), "") << scenario.name;
            EXPECT_EQ(modes(scenario.after), "") << scenario.name;
            return false;
        }
        ++tally.killPoints;
        const std::string where = scenario.name + ", killed at call " + std::to_string(at)
            + (action == Action::KillBefore      ? " (before)"
                   : action == Action::KillAfter ? " (after)"
                                                 : " (mid-write)");
        startAgain(scenario);
        EXPECT_EQ(mixedFiles(scenario), "") << where;

        // Back to the old data files, with whatever else the killed run left behind.
        for (const auto& [name, bytes] : scenario.after) {
            const auto old = scenario.before.find(name);
            setUp({{name, old == scenario.before.end() ? std::nullopt : old->second}});
        }
        EXPECT_TRUE(scenario.operation()) << where << ": the next run failed";
        EXPECT_EQ(differences(scenario.after, true), "") << where << ", then run again";
        return true;
    };

    for (int at = 1; killAt(at, Action::KillBefore); ++at) {
        ASSERT_LT(at, 200) << scenario.name << ": the operation never completes";
        lastCall = at;
        if (::testing::Test::HasFailure())
            return;
    }
    ASSERT_GT(lastCall, 0) << scenario.name << ": no call was seen; the hook is not in place";
    EXPECT_TRUE(killAt(lastCall, Action::KillAfter));
    if (scenario.multiPage) {
        for (int at = 1; at <= lastCall && !::testing::Test::HasFailure(); ++at)
            EXPECT_TRUE(killAt(at, Action::KillMidWrite));
    }
}

QString name(const char* fileName)
{
    return QString::fromLatin1(fileName);
}

// A window deletes a record while another window holds the same file open.
std::function<bool()> deleteOperation(const Layout& layout, int deleted, CloseScope scope)
{
    return [layout, deleted, scope] {
        RecordFile file(name(layout.data), layout.length);
        RecordFile otherWindow(name(layout.data), layout.length);
        if (!file.open() || !otherWindow.open())
            return false;
        auto remaining = replaceByRewrite(
            file, name(layout.temp), [deleted](int n, QByteArrayView) { return n != deleted; }, scope);
        return remaining.ok() && file.count().ok() && otherWindow.count().ok();
    };
}

// Under AddressSanitizer every fork is slow: the sanitizer run, which looks for memory faults
// rather than for crash safety, sweeps the users' file and the copies only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

TEST(CrashSafety, EveryStoreOperationKilledAtEveryCallLeavesOldOrNewFiles)
{
    std::vector<Scenario> scenarios;
    for (const Layout& layout : Layouts) {
        if (Sanitized && &layout != &Layouts[0])
            continue;
        const QString data = name(layout.data);
        const QString temp = name(layout.temp);
        const QByteArray stale = makeRecords(3, layout.length, 99);

        // Deletion by rewrite: first, middle and last record, with and without a temporary file
        // left by an earlier run, closing all files or only the window's own.
        for (const int count : {1, 2, 3, 80}) {
            const QByteArray records = makeRecords(count, layout.length, count);
            for (const int deleted : std::set<int>{1, 2, (count + 1) / 2, count - 1, count}) {
                if (deleted < 1 || deleted > count)
                    continue;
                for (const bool staleTemp : {false, true}) {
                    for (const CloseScope scope : {CloseScope::AllFiles, CloseScope::OwnFiles}) {
                        Files before{{data, records}};
                        if (staleTemp)
                            before[temp] = stale;
                        scenarios.push_back({"delete record " + std::to_string(deleted) + " of " + std::to_string(count)
                                                 + " in " + layout.data
                                                 + (staleTemp ? " with a stale " + std::string(layout.temp) : "")
                                                 + (scope == CloseScope::AllFiles ? ", closing all" : ", closing own"),
                                             before,
                                             {{data, without(records, layout.length, deleted)}},
                                             deleteOperation(layout, deleted, scope),
                                             count == 80});
                    }
                }
            }
        }

        // A file of several read pieces (128 KB each): the kept records of one piece are
        // written before the next is read.
        if (layout.length == RecordTraits<MemoRecord>::Length) {
            const QByteArray records = makeRecords(300, layout.length, 300);
            for (const int deleted : {1, 150, 300}) {
                scenarios.push_back({"delete record " + std::to_string(deleted) + " of 300 in " + layout.data,
                                     {{data, records}},
                                     {{data, without(records, layout.length, deleted)}},
                                     deleteOperation(layout, deleted, CloseScope::OwnFiles),
                                     true});
            }
        }

        // Sorting: the whole contents replaced through the temporary file.
        for (const int count : {2, 80}) {
            const QByteArray records = makeRecords(count, layout.length, 7);
            const QByteArray sorted = reversed(records, layout.length);
            for (const bool staleTemp : {false, true}) {
                Files before{{data, records}};
                if (staleTemp)
                    before[temp] = stale;
                scenarios.push_back({"sort of " + std::to_string(count) + " records of " + layout.data
                                         + (staleTemp ? " with a stale temporary file" : ""),
                                     before,
                                     {{data, sorted}},
                                     [layout, sorted] {
                                         RecordFile file(name(layout.data), layout.length);
                                         return file.open().ok()
                                             && replaceContents(file, name(layout.temp), sorted).ok();
                                     },
                                     count == 80});
            }
        }

        // Appending one record, to an empty file and to one with records.
        for (const int count : {0, 3}) {
            const QByteArray old = makeRecords(count, layout.length, 3);
            const QByteArray added = makeRecords(1, layout.length, 5);
            scenarios.push_back({"append to " + std::to_string(count) + " records of " + layout.data,
                                 {{data, old}},
                                 {{data, old + added}},
                                 [layout, added] {
                                     RecordFile file(name(layout.data), layout.length);
                                     return file.open().ok() && file.append(added).ok();
                                 }});
        }

        // Updating a record in place.
        const QByteArray old = makeRecords(3, layout.length, 11);
        const QByteArray changed = makeRecords(1, layout.length, 12);
        QByteArray updated = old;
        updated.replace(layout.length, layout.length, changed);
        scenarios.push_back(
            {"update in place in " + std::string(layout.data), {{data, old}}, {{data, updated}}, [layout, changed] {
                 RecordFile file(name(layout.data), layout.length);
                 return file.open().ok() && file.write(2, changed).ok();
             }});

        // Updating the record that crosses the first page boundary: a kill between its two
        // pages must not leave half of it.
        const int crossing = 4096 / layout.length + 1;
        const QByteArray page = makeRecords(crossing + 2, layout.length, 13);
        QByteArray pageUpdated = page;
        pageUpdated.replace(qsizetype(crossing - 1) * layout.length, layout.length, changed);
        scenarios.push_back({"update in place across a page boundary in " + std::string(layout.data),
                             {{data, page}},
                             {{data, pageUpdated}},
                             [layout, changed, crossing] {
                                 RecordFile file(name(layout.data), layout.length);
                                 return file.open().ok() && file.write(crossing, changed).ok();
                             },
                             true});
    }

    // Backup and restore copy whole files, over an older copy or none, also past a stale part.
    const QString book = QStringLiteral("Book.dat");
    const QString backup = QStringLiteral("Book.bak");
    const QString part = QStringLiteral("Book.bak.part");
    const QByteArray current = makeRecords(80, RecordTraits<UserRecord>::Length, 1);
    const QByteArray older = makeRecords(30, RecordTraits<UserRecord>::Length, 2);
    const auto copy = [](QString from, QString to) { return [from, to] { return copyFile(from, to).ok(); }; };
    // Every copy writes whole files of several pages.
    scenarios.push_back({"backup without an earlier one",
                         {{book, current}},
                         {{book, current}, {backup, current}},
                         copy(book, backup),
                         true});
    scenarios.push_back({"backup over an earlier one",
                         {{book, current}, {backup, older}},
                         {{book, current}, {backup, current}},
                         copy(book, backup),
                         true});
    scenarios.push_back({"backup past a stale part file",
                         {{book, current}, {backup, older}, {part, older.left(100)}},
                         {{book, current}, {backup, current}},
                         copy(book, backup),
                         true});
    scenarios.push_back({"restore over the data file",
                         {{book, current}, {backup, older}},
                         {{book, older}, {backup, older}},
                         copy(backup, book),
                         true});
    const QByteArray bigBook = makeRecords(1000, RecordTraits<UserRecord>::Length, 3); // two pieces
    scenarios.push_back({"backup of a book of several pieces",
                         {{book, bigBook}, {backup, older}},
                         {{book, bigBook}, {backup, bigBook}},
                         copy(book, backup),
                         true});
    scenarios.push_back({"restore of a missing data file",
                         {{backup, older}},
                         {{book, older}, {backup, older}},
                         copy(backup, book),
                         true});

    // The whole backup and restore commands: the four files copied one after the other.
    Files dataFiles;
    Files backups;
    Files backedUp;
    Files restored;
    std::vector<std::pair<QString, QString>> pairs;
    for (const Layout& layout : Layouts) {
        const QString data = name(layout.data);
        const QString bak = data.left(data.size() - 3) + QStringLiteral("bak");
        const QByteArray now = makeRecords(40, layout.length, 21);
        const QByteArray then = makeRecords(20, layout.length, 22);
        dataFiles[data] = now;
        backups[bak] = then;
        backedUp[data] = now;
        backedUp[bak] = now;
        restored[data] = then;
        restored[bak] = then;
        pairs.emplace_back(data, bak);
    }
    Files both = dataFiles;
    both.insert(backups.begin(), backups.end());
    const auto copyAll = [pairs](bool toBackup) {
        return [pairs, toBackup] {
            for (const auto& [data, bak] : pairs) {
                if (!(toBackup ? copyFile(data, bak) : copyFile(bak, data)).ok())
                    return false;
            }
            return true;
        };
    };
    scenarios.push_back({"backup of all four files", both, backedUp, copyAll(true), true});
    scenarios.push_back({"restore of all four files", both, restored, copyAll(false), true});

    WorkFolder folder;
    ASSERT_TRUE(folder.valid());
    Tally tally;
    for (const Scenario& scenario : scenarios) {
        sweep(scenario, folder, tally);
        if (HasFailure())
            return;
    }
    RecordProperty("kill_points", tally.killPoints);
    std::printf("%zu operations, %d kill points\n", scenarios.size(), tally.killPoints);
    EXPECT_GT(tally.killPoints, Sanitized ? 400 : 1500); // the sweep really ran (a broken hook kills nothing)
}

} // namespace
} // namespace ves::crash
