// One copy per working folder, in process: which lock files are taken over, which are refused
// and with what message, and where the hand-over socket goes. The real program's starts, two
// copies and another user's answers are in tests/x11/ProgramStartX11Test.cpp.
#include "SingleInstance.h"
#include "FolderLock.h"
#include "OtherUserProcess.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace ves::test {
namespace {

// The uid the checks expect on files made by the user "nobody" that OtherUserProcess runs as; the
// last test also gives a folder to this uid with chown.
constexpr uid_t NobodyUid = 65534;

// The mode of what stands at a name, links not followed.
std::optional<struct stat> statusAt(const QString& path)
{
    struct stat status {};
    // Any lstat failure yields nullopt, not only a missing name; the tests read an empty result as
    // "nothing stands at this path any more".
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives this marker rather than empty bytes, so a failed read
    // never passes for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void setMode(const QString& path, mode_t mode)
{
    // As a gtest ASSERT inside a void helper, a failure returns only from the helper; the test
    // goes on, with the failure recorded.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << qPrintable(path);
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(contents), contents.size());
}

// "process <pid> on <host>", as a lock file of this process records it.
QString thisProcess()
{
    // The holder text FolderLock::holder() is expected to give for a lock taken in this same
    // process.
    return QStringLiteral("process %1 on %2").arg(::getpid()).arg(QSysInfo::machineHostName());
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // Every test plants its files in this temporary folder, so none can run without it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The canonical path, so that the expected messages built from it name the folder by the same
    // resolved path as the code under test.
    QString folder() const { return QDir(dir.path()).canonicalPath(); }
    QString lockPath() const { return QDir(folder()).filePath(QStringLiteral("Vesmarin.lock")); }

    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, LockFilesThatNoLiveProcessHoldsAreTakenOver)
{
    const QString elsewhere = QDir(folder()).filePath(QStringLiteral("elsewhere.txt"));
    const QString nowhere = QDir(folder()).filePath(QStringLiteral("nowhere"));
    // Each case leaves something at the lock name that no live process holds: odd contents, a
    // record naming another host, loose permissions, an empty folder, or symbolic links whose
    // targets must survive the take-over.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"an empty file", [&] { writeFile(lockPath(), ""); }},
        {"garbage", [&] { writeFile(lockPath(), QByteArray("\x01\xff\xfe no lock\n\n", 14)); }},
        {"a copy on another computer", [&] { writeFile(lockPath(), "4242\nvesmarin\nfaraway\n"); }},
        {"a file that others may read",
         [&] {
             writeFile(lockPath(), "1\n");
             setMode(lockPath(), 0644);
         }},
        {"an empty folder", [&] { ASSERT_TRUE(QDir().mkdir(lockPath())); }},
        {"a link to nowhere", [&] { ASSERT_TRUE(QFile::link(nowhere, lockPath())); }},
        {"a link to another file",
         [&] {
             writeFile(elsewhere, "keep");
             ASSERT_TRUE(QFile::link(elsewhere, lockPath()));
         }},
        {"a link to a device", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), lockPath())); }},
    };
    // The FolderLock goes out of scope inside each pass, and its lock file is removed then
    // (checked below), so every plant starts again from a bare folder.
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        plant();
        {
            FolderLock lock(folder());
            ASSERT_EQ(lock.take(), FolderLock::Outcome::Taken);
            const auto status = statusAt(lockPath());
            ASSERT_TRUE(status);
            EXPECT_TRUE(S_ISREG(status->st_mode));
            // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops
            // the file type, so exactly 0600 is required.
            EXPECT_EQ(status->st_mode & 07777, 0600u);
            EXPECT_EQ(contentsOf(lockPath()),
                      QByteArray::number(qint64(::getpid())) + "\nvesmarin\n" + QSysInfo::machineHostName().toUtf8()
                          + "\n");

            // Held now: another start finds it held, by this process.
            FolderLock second(folder());
            // A second take from the same process, while the first lock still lives, must report
            // the lock as held by this user and name this process as the holder.
            EXPECT_EQ(second.take(), FolderLock::Outcome::HeldByThisUser);
            EXPECT_EQ(second.holder(), thisProcess());
        }
        EXPECT_FALSE(statusAt(lockPath())) << "the lock file is removed when the holder lets go";
    }
    // The target of the planted link is unchanged and the dangling link's target was never
    // created: the take-over replaced the link itself rather than writing through it.
    EXPECT_EQ(contentsOf(elsewhere), QByteArray("keep"));
    EXPECT_FALSE(statusAt(nowhere));
}

TEST_F(SingleInstanceTest, LockNameThatIsNoPlainFileIsRefusedByNameAndLeftAlone)
{
    QLocalServer socket;
    std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath()).constData(), 0600), 0); }},
        {"a socket", [&] { ASSERT_TRUE(socket.listen(lockPath())) << qPrintable(socket.errorString()); }},
        {"a folder",
         [&] {
             ASSERT_TRUE(QDir().mkdir(lockPath()));
             writeFile(QDir(lockPath()).filePath(QStringLiteral("notes.txt")), "mine");
         }},
    };
    // The device case goes first, so the folder case stays last. A leftover folder cannot be
    // removed by unlink, and any plant after it would fail.
    if (::geteuid() == 0) { // only root may make a device node: one like /dev/zero
        cases.emplace(cases.begin(), "a device", [&] {
            ASSERT_EQ(::mknod(QFile::encodeName(lockPath()).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        });
    }
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        plant();
        const auto before = statusAt(lockPath());
        ASSERT_TRUE(before);

        SingleInstance instance(folder());
        EXPECT_EQ(instance.claim(), SingleInstance::Start::Refused);
        // The case label is also the word the refusal uses for the kind of file, so the labels
        // must match the message wording exactly.
        EXPECT_EQ(instance.refusal(),
                  QStringLiteral("The lock file of this folder is %1, not a plain file:\r\n%2\r\n\r\n"
                                 "Remove or rename it, then start Vesmarin again; or start Vesmarin in another folder.")
                      .arg(QString::fromLatin1(what), lockPath()));
        const auto after = statusAt(lockPath());
        ASSERT_TRUE(after);
        // An equal inode and mode show that the refused node was neither replaced nor changed.
        EXPECT_EQ(after->st_ino, before->st_ino);
        EXPECT_EQ(after->st_mode, before->st_mode);

        // The server is closed before the name is unlinked; unlink clears the pipe and device, but
        // not the folder, which stays for the check after the loop.
        socket.close();
        ::unlink(QFile::encodeName(lockPath()).constData());
    }
    EXPECT_EQ(contentsOf(QDir(lockPath()).filePath(QStringLiteral("notes.txt"))), QByteArray("mine"));
}

TEST_F(SingleInstanceTest, HeldLockWhoseHolderDoesNotAnswerIsNamedWithItsHolder)
{
    // The lock is held in this process, but no hand-over server listens, so the claim below finds
    // a holder that does not answer.
    FolderLock holder(folder());
    ASSERT_EQ(holder.take(), FolderLock::Outcome::Taken);

    SingleInstance instance(folder());
    EXPECT_EQ(instance.claim(), SingleInstance::Start::Refused);
    EXPECT_EQ(instance.refusal(),
              QStringLiteral("Vesmarin is already running in this folder, but it does not answer:\r\n%1\r\n\r\n"
                             "Its lock file %2 is held by %3. Close that copy, or start Vesmarin in another folder.")
                  .arg(folder(), lockPath(), thisProcess()));
}

TEST_F(SingleInstanceTest, AnotherUsersLockIsNamedWithItsOwnerWhileHeldAndTakenOverOnceLeft)
{
    if (!canActAsAnotherUser())
        GTEST_SKIP() << "needs root, to act as a second user (nobody)";
    // A folder that both users may write in.
    setMode(folder(), 0777);
    OtherUserProcess other(QStringLiteral("nobody"), QStringLiteral("hold"), lockPath());
    ASSERT_TRUE(other.ready());
    ASSERT_EQ(statusAt(lockPath())->st_uid, NobodyUid);
    {
        SingleInstance instance(folder());
        EXPECT_EQ(instance.claim(), SingleInstance::Start::Refused);
        EXPECT_EQ(instance.refusal(),
                  QStringLiteral("The lock file of this folder belongs to another user (nobody):\r\n%1\r\n\r\n"
                                 "Vesmarin may be running here for that user. If it is not, that user or the "
                                 "computer's administrator can delete the file; or start Vesmarin in another folder.")
                      .arg(lockPath()));
        EXPECT_EQ(statusAt(lockPath())->st_uid, NobodyUid);
    }

    // The other user's copy has ended and left its file: this user may remove it, so it is taken over.
    other.end();
    SingleInstance instance(folder());
    EXPECT_EQ(instance.claim(), SingleInstance::Start::Holding);
    const auto status = statusAt(lockPath());
    ASSERT_TRUE(status);
    EXPECT_EQ(status->st_uid, ::geteuid());
    EXPECT_EQ(status->st_mode & 07777, 0600u);
}

// What another user meets in a folder both share: this user's lock file, left behind or held. That
// user may not open it to see whether it is held, so it is named, with its owner.
TEST_F(SingleInstanceTest, LockFileIsNamedToAnotherUserWhoCannotTakeItOver)
{
    if (!canActAsAnotherUser())
        GTEST_SKIP() << "needs root, to act as a second user (nobody)";
    struct Case {
        const char* what;
        mode_t folderMode;
        bool held;
    };
    const QString otherUsersMessage =
        QStringLiteral("The lock file of this folder belongs to another user (root):\r\n%1\r\n\r\n"
                       "Vesmarin may be running here for that user. If it is not, that user or the "
                       "computer's administrator can delete the file; or start Vesmarin in another folder.")
            .arg(lockPath());
    // The cases cover a sticky folder like /tmp, a folder anyone may change, and a lock still held
    // by this process. In each one, nobody must be refused with the same message.
    for (const Case& c : {Case{"left behind in a folder like /tmp", 01777, false},
                          Case{"left behind in a folder anyone may change", 0777, false}, Case{"held", 01777, true}}) {
        SCOPED_TRACE(c.what);
        setMode(folder(), c.folderMode);
        std::optional<FolderLock> holder;
        if (c.held) {
            ASSERT_EQ(holder.emplace(folder()).take(), FolderLock::Outcome::Taken);
        } else {
            // A left-behind record with mode 0600, so nobody cannot open the file to learn whether
            // it is held.
            writeFile(lockPath(), "1\nvesmarin\nhere\n");
            setMode(lockPath(), 0600);
        }
        const QByteArray before = contentsOf(lockPath());

        QProcess other;
        other.start(QStringLiteral(VES_OTHER_USER), {QStringLiteral("nobody"), QStringLiteral("claim"), folder()});
        // The claim mode prints its outcome and ends, so the whole of its output can be compared
        // once it finishes; stderr is shown on a mismatch.
        ASSERT_TRUE(other.waitForFinished(20000));
        // The two say() calls print "refused", then the message, each followed by a newline.
        EXPECT_EQ(QString::fromLocal8Bit(other.readAllStandardOutput()),
                  QStringLiteral("refused\n") + otherUsersMessage + QLatin1Char('\n'))
            << other.readAllStandardError().constData();
        EXPECT_EQ(contentsOf(lockPath()), before);
        // The file still belongs to root (uid 0): the other user's refused start neither rewrote
        // nor replaced it.
        EXPECT_EQ(statusAt(lockPath())->st_uid, 0u);

        // Resetting the holder lets go of the held lock; the unlink clears the file the
        // left-behind cases wrote by hand.
        holder.reset();
        ::unlink(QFile::encodeName(lockPath()).constData());
    }
}

// The socket goes to a folder that only the user can enter: the runtime folder when it is one,
// else a folder of the user's own in the temporary folder, made 0700; never into a folder that
// another user made.
TEST_F(SingleInstanceTest, SocketGoesToAFolderOnlyTheUserCanEnter)
{
    struct Environment {
        QByteArray name;
        std::optional<QByteArray> saved;
    };
    std::vector<Environment> saved;
    for (const QByteArray& name : {QByteArrayLiteral("XDG_RUNTIME_DIR"), QByteArrayLiteral("TMPDIR")})
        saved.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    // The scope guard puts both variables back, unset if they were unset, so the changes made
    // below do not leak into later tests.
    const auto restore = qScopeGuard([&] {
        for (const auto& variable : saved)
            variable.saved ? qputenv(variable.name, *variable.saved) : qunsetenv(variable.name);
    });

    const QString runtime = QDir(folder()).filePath(QStringLiteral("runtime"));
    const QString temporary = QDir(folder()).filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(runtime));
    ASSERT_TRUE(QDir().mkdir(temporary));
    // Sticky and writable by all, like /tmp, so a per-user folder inside it could have been made
    // by anyone.
    setMode(temporary, 01777);
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const QString ownFolder = QDir(temporary).filePath(QStringLiteral("vesmarin-%1").arg(::geteuid()));
    // The server name is expected to be the chosen folder followed by this prefix, which holds the
    // effective uid.
    const QString socketName = QStringLiteral("/vesmarin-%1-").arg(::geteuid());

    struct RuntimeCase {
        mode_t mode;
        QString socketFolder;
    };
    // A runtime folder is used only at 0700. With 0755 or 0770, others or the group can enter it,
    // so the name falls back to the user's own folder in TMPDIR.
    for (const RuntimeCase& c :
         {RuntimeCase{0700, runtime}, RuntimeCase{0755, ownFolder}, RuntimeCase{0770, ownFolder}}) {
        SCOPED_TRACE(c.mode);
        setMode(runtime, c.mode);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString name = SingleInstance::serverName(folder());
        EXPECT_TRUE(name.startsWith(c.socketFolder + socketName)) << qPrintable(name);
    }
    // With no runtime folder, serverName makes the own folder itself, at 0700, as the following
    // check shows.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(SingleInstance::serverName(folder()).startsWith(ownFolder + socketName));
    EXPECT_EQ(statusAt(ownFolder)->st_mode & 07777, 0700u);

    if (!canActAsAnotherUser())
        return;
    // Another user made the folder first: no socket at all rather than one that user can reach.
    ASSERT_TRUE(QDir(ownFolder).removeRecursively());
    ASSERT_TRUE(QDir().mkdir(ownFolder));
    ASSERT_EQ(::chown(QFile::encodeName(ownFolder).constData(), NobodyUid, NobodyUid), 0);
    setMode(ownFolder, 0700);
    EXPECT_EQ(SingleInstance::serverName(folder()), QString());
}

} // namespace
} // namespace ves::test
