#include "FolderLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves {

namespace {

// How often a take looks again when another start changed the name under it meanwhile.
constexpr int MaxAttempts = 20;
// The most of a lock file read for its holder's process id and computer.
constexpr int MaxRecordBytes = 256;

constexpr int OpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Vesmarin", "a folder");
    if (S_ISLNK(mode))
        return QCoreApplication::translate("Vesmarin", "a link");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Vesmarin", "a pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("Vesmarin", "a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Vesmarin", "a device");
    return QCoreApplication::translate("Vesmarin", "not a plain file");
}

// The file at `name` is still the one open as `fd`.
bool stillAtName(int fd, const QByteArray& name)
{
    struct stat opened {};
    struct stat atName {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &atName) == 0 && sameFile(opened, atName);
}

// What the lock file records: the holder's process id, the program and the computer, a line each
// (the layout QLockFile uses, so that either can tell the other's holder).
QByteArray record()
{
    return QByteArray::number(qint64(::getpid())) + "\nvesmarin\n" + QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

FolderLock::FolderLock(const QString& folder)
    : m_path(QDir(folder).filePath(FileName))
{}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    if (stillAtName(m_fd, QFile::encodeName(m_path)))
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

FolderLock::Outcome FolderLock::take()
{
    const QByteArray name = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | OpenFlags, 0600);
        if (fd >= 0) {
            if (holdFile(fd))
                return Outcome::Taken;
            continue; // another start opened the new file first and holds it
        }
        if (errno != EEXIST)
            return Outcome::NoLockFile;
        Outcome outcome = Outcome::NoLockFile;
        if (takeExisting(outcome) == Step::Done)
            return outcome;
    }
    // Starts that keep replacing the file: one of them holds it by now.
    return Outcome::HeldByThisUser;
}

FolderLock::Step FolderLock::takeExisting(Outcome& outcome)
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat atName {};
    if (::lstat(name.constData(), &atName) != 0) {
        outcome = Outcome::NoLockFile;
        return errno == ENOENT ? Step::Again : Step::Done;
    }
    // A link (never followed) or an empty folder holds nothing: it goes, and the file is made anew.
    if (S_ISLNK(atName.st_mode) || S_ISDIR(atName.st_mode)) {
        const int removed = S_ISLNK(atName.st_mode) ? ::unlink(name.constData()) : ::rmdir(name.constData());
        if (removed == 0 || errno == ENOENT)
            return Step::Again;
    }
    if (!S_ISREG(atName.st_mode)) {
        m_kindAtName = kindOf(atName.st_mode);
        outcome = Outcome::NotPlainFile;
        return Step::Done;
    }
    return takePlainFile(atName, outcome);
}

FolderLock::Step FolderLock::takePlainFile(const struct stat& atName, Outcome& outcome)
{
    const QByteArray name = QFile::encodeName(m_path);
    int fd = ::open(name.constData(), O_RDWR | OpenFlags);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_RDONLY | OpenFlags);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return Step::Again; // replaced meanwhile
        // Another user's file may be held for all this user can tell. A file of this user's that
        // no copy of the program could have opened to hold goes.
        if (atName.st_uid == ::geteuid() && (::unlink(name.constData()) == 0 || errno == ENOENT))
            return Step::Again;
        outcome = refusal(atName, Outcome::NoLockFile);
        return Step::Done;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !sameFile(opened, atName)) {
        ::close(fd);
        return Step::Again;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        noteHolder(fd);
        ::close(fd);
        outcome = refusal(atName, Outcome::HeldByThisUser);
        return Step::Done;
    }

    // Nobody holds it: left behind.
    if (atName.st_uid == ::geteuid() && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR) {
        if (!holdFile(fd))
            return Step::Again;
        outcome = Outcome::Taken;
        return Step::Done;
    }
    // Another user's file, or one this user may only read: removed while it is held here, and
    // made anew. A start that opened it meanwhile finds it gone from the name once it holds it.
    const bool gone = !stillAtName(fd, name) || ::unlink(name.constData()) == 0;
    ::close(fd);
    if (gone)
        return Step::Again;
    outcome = refusal(atName, Outcome::NoLockFile);
    return Step::Done;
}

FolderLock::Outcome FolderLock::refusal(const struct stat& atName, Outcome ofThisUsersFile)
{
    if (atName.st_uid == ::geteuid())
        return ofThisUsersFile;
    noteOwner(atName.st_uid);
    return Outcome::OtherUsersFile;
}

bool FolderLock::holdFile(int fd)
{
    const QByteArray text = record();
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillAtName(fd, QFile::encodeName(m_path));
    if (!held) {
        ::close(fd);
        return false;
    }
    // What a taken-over file said is replaced. The record is for a person reading the file; the
    // flock alone keeps the folder, so a failed write changes nothing.
    [[maybe_unused]] const bool recorded =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    m_fd = fd;
    return true;
}

void FolderLock::noteHolder(int fd)
{
    char buffer[MaxRecordBytes];
    const ssize_t size = ::pread(fd, buffer, sizeof buffer, 0);
    const QList<QByteArray> lines = QByteArray(buffer, size > 0 ? qsizetype(size) : 0).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return;
    const QString host = QString::fromUtf8(lines.value(2).trimmed());
    m_holder = host.isEmpty() ? QCoreApplication::translate("Vesmarin", "process %1").arg(pid)
                              : QCoreApplication::translate("Vesmarin", "process %1 on %2").arg(pid).arg(host);
}

void FolderLock::noteOwner(uid_t owner)
{
    const struct passwd* entry = ::getpwuid(owner);
    m_ownerName =
        entry ? QString::fromLocal8Bit(entry->pw_name) : QCoreApplication::translate("Vesmarin", "user %1").arg(owner);
}

} // namespace ves
